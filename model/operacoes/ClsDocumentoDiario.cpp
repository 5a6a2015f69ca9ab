/*
 * Ties a loaded diary file to its shared XML document and starts it with an empty diary list. Both
 * constructors end in the one that checks the document.
 */
#include "ClsDocumentoDiario.h"

TDocumentoDiario::TDocumentoDiario(std::shared_ptr<TDocumentoXMLCompartilhado> documento, const QString& versao,
                                   QTime hora, TData data)
    : m_documentoXML(std::move(documento))
    , m_dataCriacao(data)
    , m_horaCriacao(hora)
    , m_versao(versao)
    , m_diarios(std::make_unique<TListaDiarios>())
{
    // Tests the member because the parameter was already moved from. It must come before the file
    // name is read through the pointer.
    if (!m_documentoXML)
        throw EErroDocumentoXML(QStringLiteral("Documento XML ausente."));
    m_caminhoArquivo = m_documentoXML->NomeArquivo();
}

// Wraps the parsed document in a new counted reference, then delegates.
TDocumentoDiario::TDocumentoDiario(std::unique_ptr<TDocumentoXML> documento, const QString& versao, QTime hora,
                                   TData data)
    : TDocumentoDiario(std::make_shared<TDocumentoXMLCompartilhado>(std::move(documento)), versao, hora, data)
{
}

TDocumentoDiario::~TDocumentoDiario() = default;

void TDocumentoDiario::SetDiarios(std::unique_ptr<TListaDiarios> diarios)
{
    m_diarios = diarios ? std::move(diarios) : std::make_unique<TListaDiarios>();
}
