/*
 * Guards one libxml2 tree with a mutex, so that using, saving and copying it never overlap. The
 * constructor refuses a wrapper without a tree and keeps the document's URL as text, so the name
 * can be read later without the lock. Salvar and Copiar take the same lock as Usar, and the mutex
 * is not recursive: the function given to Usar must not call them.
 */
#include "ClsDocumentoXMLCompartilhado.h"

#include <QSaveFile>

#include <libxml/tree.h>

TDocumentoXMLCompartilhado::TDocumentoXMLCompartilhado(std::unique_ptr<TDocumentoXML> documento)
    : m_documento(std::move(documento))
{
    if (!m_documento || !m_documento->Documento())
        throw EErroDocumentoXML(QStringLiteral("Documento XML ausente."));
    const xmlChar* url = m_documento->Documento()->URL;
    if (url)
        m_nomeArquivo = QString::fromUtf8(reinterpret_cast<const char*>(url));
}

TDocumentoXMLCompartilhado::~TDocumentoXMLCompartilhado() = default;

void TDocumentoXMLCompartilhado::Salvar(const QString& arquivo)
{
    std::lock_guard<std::mutex> trava(m_trava);
    xmlDocPtr documento = m_documento->Documento();
    const char* codificacao = documento->encoding ? reinterpret_cast<const char*>(documento->encoding) : "UTF-8";
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpFormatMemoryEnc(documento, &texto, &tamanho, codificacao, 1);
    const bool gerado = texto && tamanho > 0;
    // The bytes are copied before xmlFree releases libxml2's buffer; when the dump gave nothing,
    // the output is never opened.
    const QByteArray conteudo = gerado ? QByteArray(reinterpret_cast<const char*>(texto), tamanho) : QByteArray();
    xmlFree(texto);

    QSaveFile saida(arquivo);
    const bool gravado = gerado && saida.open(QIODevice::WriteOnly)
        && saida.write(conteudo) == conteudo.size() && saida.commit();
    if (!gravado)
        throw EErroDocumentoXML(QStringLiteral("Não foi possível gravar o arquivo '%1'.").arg(arquivo));
}

std::unique_ptr<TDocumentoXML> TDocumentoXMLCompartilhado::Copiar()
{
    std::lock_guard<std::mutex> trava(m_trava);
    xmlDocPtr copia = xmlCopyDoc(m_documento->Documento(), 1);
    if (!copia)
        throw EErroDocumentoXML(QStringLiteral("Não foi possível copiar o documento XML."));
    return std::make_unique<TDocumentoXML>(copia);
}
