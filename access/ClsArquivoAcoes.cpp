#include "ClsArquivoAcoes.h"

#include "UntExcecoes.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {
QString Atributo(xmlNode* no, const char* nome)
{
    // xmlGetProp returns a new string that the caller must release with xmlFree, hence the copy
    // into a QString first.
    xmlChar* valor = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
    if (!valor)
        return QString();
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(valor));
    xmlFree(valor);
    return texto;
}

void LerFilhos(xmlNode* pai, std::vector<std::unique_ptr<TNoAcao>>& destino)
{
    for (xmlNode* filho = pai->children; filho; filho = filho->next) {
        // Line breaks and indentation between elements are text nodes, and comments are nodes too;
        // neither becomes an action.
        if (filho->type != XML_ELEMENT_NODE)
            continue;
        auto no = std::make_unique<TNoAcao>();
        no->ID = Atributo(filho, "ID");
        no->Descricao = Atributo(filho, "Descricao");
        LerFilhos(filho, no->Filhos);
        destino.push_back(std::move(no));
    }
}

// Searches the siblings from no onwards, going into each one's children before the next sibling,
// so the first Acoes in file order wins at whatever depth.
xmlNode* ElementoAcoes(xmlNode* no)
{
    for (; no; no = no->next) {
        if (no->type != XML_ELEMENT_NODE)
            continue;
        if (xmlStrcmp(no->name, reinterpret_cast<const xmlChar*>("Acoes")) == 0)
            return no;
        if (xmlNode* achado = ElementoAcoes(no->children))
            return achado;
    }
    return nullptr;
}

// Puts a parent before its children. The pointers stay owned by the tree and must not outlive it.
void Coletar(const std::vector<std::unique_ptr<TNoAcao>>& nos, std::vector<const TNoAcao*>& destino)
{
    for (const auto& no : nos) {
        destino.push_back(no.get());
        Coletar(no->Filhos, destino);
    }
}
}

std::unique_ptr<TArquivoAcoes> TArquivoAcoes::Carregar(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EDOMParseError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(caminho));
    return Ler(arquivo.readAll());
}

std::unique_ptr<TArquivoAcoes> TArquivoAcoes::Ler(const QByteArray& conteudo)
{
    // No network and no external entities: the file is data, never a fetcher.
    xmlDoc* documento = xmlReadMemory(conteudo.constData(), int(conteudo.size()), "Acoes.xml", nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!documento)
        throw EDOMParseError(QStringLiteral("O arquivo de ações não é um documento XML válido."));
    auto resultado = std::make_unique<TArquivoAcoes>();
    // A valid document without Acoes gives an empty tree, not an error.
    if (xmlNode* acoes = ElementoAcoes(xmlDocGetRootElement(documento)))
        LerFilhos(acoes, resultado->m_nos);
    xmlFreeDoc(documento);
    return resultado;
}

std::vector<const TNoAcao*> TArquivoAcoes::TodosOsNos() const
{
    std::vector<const TNoAcao*> nos;
    Coletar(m_nos, nos);
    return nos;
}
