/*
 * Parses XML files with libxml2, checks them against a DTD or an XSD, and reads or writes node
 * values. CriarDocumento and ValidarXSD both load through Ler, which decides whether a DOCTYPE is
 * accepted and turns the parser's error into a Portuguese reason that they throw. The typed
 * readers share one path: SelecionarNos evaluates the XPath, ValorDoNo takes the text, and the
 * reader converts it, giving 0, false or a null date or time when that fails. Node pointers belong
 * to their document, so they must not be used after its TDocumentoXML is destroyed.
 */
#include "ClsXMLUtils.h"

#include "ClsTexto.h"
#include "UntExcecoes.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>

#include <mutex>

namespace {

// NOERROR and NOWARNING only silence libxml2's own printing; the last error stays in the parser
// context, where Ler picks it up. XML_PARSE_NOENT is left out on purpose of the rule that entities
// are not substituted.
constexpr int kOpcoesLeitura = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// No schema import, include or DTD is ever fetched from the network.
void PrepararLibxml()
{
    // The flag makes the setup run once even when several threads load their first document
    // together.
    static std::once_flag feito;
    std::call_once(feito, [] {
        xmlInitParser();
        // The loader is global to the process. It is what covers schema includes and imports,
        // because the schema parser takes no option like XML_PARSE_NONET.
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    });
}

QByteArray Local(const QString& arquivo)
{
    // The result is a temporary: callers must use its constData() within the same statement, as
    // the bytes are gone after it.
    return QFile::encodeName(arquivo);
}

QString Texto(const xmlChar* texto)
{
    return texto ? QString::fromUtf8(reinterpret_cast<const char*>(texto)) : QString();
}

// Collects the messages libxml2 reports through its structured handler.
struct TColetorErros {
    QStringList Mensagens;
    // Static so that it can serve as a C callback; dados is the collector given at registration,
    // which must outlive the parse or validation that reports to it.
    static void Coletar(void* dados, xmlErrorPtr erro)
    {
        if (!erro || !erro->message)
            return;
        auto* coletor = static_cast<TColetorErros*>(dados);
        QString msg = QString::fromUtf8(erro->message).trimmed();
        // A line of 0 or less means the error has no position, so none is shown.
        if (erro->line > 0)
            msg += QStringLiteral(" (linha %1)").arg(erro->line);
        coletor->Mensagens << msg;
    }
    // Only the first message is given, since later ones are often consequences of it; empty when
    // nothing was reported.
    QString Motivo() const { return Mensagens.isEmpty() ? QString() : Mensagens.first(); }
};

struct TLiberaParser {
    void operator()(xmlParserCtxtPtr c) const { xmlFreeParserCtxt(c); }
};
struct TLiberaDocumento {
    void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};

// A document type declaration stops the parser where it starts, before its
// internal subset: files from outside never need one, and its entities are
// the way to keep the parser busy for minutes. Seen by the parser itself, so
// it holds in every encoding.
void RecusarDtd(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*)
{
    // libxml2 hands the parser context itself to this handler. Its _private must point to a live
    // bool, so Ler sets the pointer and the handler together.
    auto* ctx = static_cast<xmlParserCtxtPtr>(contexto);
    *static_cast<bool*>(ctx->_private) = true;
    xmlStopParser(ctx);
}

// The parser's reason for refusing a document, said to the user in
// Portuguese: libxml2 writes its messages in English.
QString MotivoEmPortugues(const xmlError* erro)
{
    // The parse can fail without a recorded error, and the user still needs a reason.
    if (!erro)
        return QStringLiteral("o arquivo não pôde ser lido");
    const QString mensagem = erro->message ? QString::fromUtf8(erro->message) : QString();
    QString motivo;
    switch (erro->code) {
    case XML_ERR_DOCUMENT_EMPTY:
        motivo = QStringLiteral("o arquivo está vazio");
        break;
    case XML_ERR_DOCUMENT_START:
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT:
        motivo = QStringLiteral("há conteúdo fora do elemento principal do documento");
        break;
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_HEX_CHARREF:
        motivo = QStringLiteral("o arquivo contém um caractere não permitido em XML");
        break;
    case XML_ERR_INVALID_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
        motivo = QStringLiteral("o texto do arquivo não está na codificação que ele declara");
        break;
    case XML_ERR_TAG_NAME_MISMATCH:
    case XML_ERR_LTSLASH_REQUIRED:
        motivo = QStringLiteral("uma marca de fechamento não corresponde à marca aberta");
        break;
    case XML_ERR_TAG_NOT_FINISHED:
        motivo = QStringLiteral("o arquivo termina antes de fechar todas as suas marcas");
        break;
    case XML_ERR_GT_REQUIRED:
    case XML_ERR_NAME_REQUIRED:
    case XML_ERR_SPACE_REQUIRED:
    case XML_ERR_EQUAL_REQUIRED:
        motivo = QStringLiteral("uma marca está escrita de forma incorreta");
        break;
    case XML_ERR_LT_IN_ATTRIBUTE:
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_STRING_NOT_STARTED:
    case XML_ERR_STRING_NOT_CLOSED:
        motivo = QStringLiteral("o valor de um atributo está escrito de forma incorreta");
        break;
    case XML_ERR_ATTRIBUTE_REDEFINED:
        motivo = QStringLiteral("um atributo aparece duas vezes na mesma marca");
        break;
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
        motivo = QStringLiteral("o arquivo usa uma entidade (&...;) desconhecida ou incompleta");
        break;
    case XML_ERR_ENTITY_LOOP:
        motivo = QStringLiteral("uma entidade do arquivo refere-se a si mesma");
        break;
    case XML_ERR_COMMENT_NOT_FINISHED:
        motivo = QStringLiteral("um comentário do arquivo não foi fechado");
        break;
    case XML_ERR_RESERVED_XML_NAME:
        motivo = QStringLiteral("a declaração XML não está no início do arquivo");
        break;
    case XML_ERR_NO_MEMORY:
        motivo = QStringLiteral("memória insuficiente para ler o arquivo");
        break;
    case XML_IO_LOAD_ERROR:
    case XML_IO_ENOENT:
    case XML_IO_EACCES:
        motivo = QStringLiteral("o arquivo não pôde ser aberto");
        break;
    // Codes without a text of their own keep their number in the message, so the cause can still
    // be looked up.
    default:
        // libxml2 raises its depth limit as an internal error.
        if (mensagem.startsWith(QLatin1String("Excessive depth")))
            motivo = QStringLiteral("o documento tem elementos aninhados em níveis demais");
        else
            motivo = QStringLiteral("o arquivo não está bem formado (erro %1 do leitor de XML)").arg(erro->code);
        break;
    }
    if (erro->line > 0 && erro->int2 > 0)
        motivo += QStringLiteral(" (linha %1, coluna %2)").arg(erro->line).arg(erro->int2);
    else if (erro->line > 0)
        motivo += QStringLiteral(" (linha %1)").arg(erro->line);
    return motivo;
}

// Parses the file; on failure gives null and the parser's reason. Unless the
// caller validates against a DTD, a document that declares one is refused.
xmlDocPtr Ler(const QString& arquivo, int opcoes, QString& motivo)
{
    // Must come before the first context is created, so that the network-free loader is already in
    // place.
    PrepararLibxml();
    std::unique_ptr<xmlParserCtxt, TLiberaParser> ctx(xmlNewParserCtxt());
    if (!ctx) {
        motivo = QStringLiteral("memória insuficiente para ler o XML");
        return nullptr;
    }
    bool comDtd = false;
    // XML_PARSE_DTDLOAD doubles as the sign that the caller wants DTD validation. Without it the
    // handler is replaced and a DOCTYPE ends the parse.
    if (!(opcoes & XML_PARSE_DTDLOAD)) {
        ctx->_private = &comDtd;
        // The context has its own copy of the handler table, so the change affects this parse
        // alone.
        ctx->sax->internalSubset = &RecusarDtd;
    }
    std::unique_ptr<xmlDoc, TLiberaDocumento> doc(xmlCtxtReadFile(ctx.get(), Local(arquivo).constData(), nullptr, opcoes));
    // Tested before the general failure below, so that the user is told about the DTD and not
    // about whatever state the stopped parser left.
    if (comDtd) {
        motivo = QStringLiteral("o arquivo declara um DTD (<!DOCTYPE>), o que não é aceito");
        return nullptr;
    }
    // A well-formed document that breaks its DTD still comes back non-null, so ctx->valid has to
    // be tested too. That flag counts only when validation was requested.
    if (!doc || !ctx->wellFormed || ((opcoes & XML_PARSE_DTDVALID) && !ctx->valid)) {
        motivo = MotivoEmPortugues(xmlCtxtGetLastError(ctx.get()));
        return nullptr;
    }
    // Ownership passes to the caller, which must free the document.
    return doc.release();
}

// Reads the first child only: <a>x<b/>y</a> gives "x", while <a><b/>x</a> gives an empty text
// because its first child is an element. Attributes also keep their value in a child text node, so
// they need no separate path.
QString ValorDoNo(xmlNodePtr no)
{
    if (!no || !no->children)
        return QString();
    xmlNodePtr filho = no->children;
    if (filho->type != XML_TEXT_NODE && filho->type != XML_CDATA_SECTION_NODE)
        return QString();
    return Texto(filho->content);
}

}

// Takes ownership of the pointer, which nothing else may free afterwards; null is accepted and
// handled by the other methods.
TDocumentoXML::TDocumentoXML(xmlDocPtr documento) : m_documento(documento) {}

TDocumentoXML::~TDocumentoXML()
{
    // Frees the whole tree, so nodes obtained from Raiz or the XPath functions become dangling
    // here.
    if (m_documento)
        xmlFreeDoc(m_documento);
}

xmlNodePtr TDocumentoXML::Raiz() const
{
    return m_documento ? xmlDocGetRootElement(m_documento) : nullptr;
}

void TDocumentoXML::Salvar(const QString& arquivo) const
{
    // The encoding is null when the document declared none; UTF-8 is then used.
    const char* codificacao = m_documento && m_documento->encoding
        ? reinterpret_cast<const char*>(m_documento->encoding) : "UTF-8";
    // The save function returns the byte count, or -1 on failure. A null document is reported as
    // the same write error.
    if (!m_documento || xmlSaveFormatFileEnc(Local(arquivo).constData(), m_documento, codificacao, 1) < 0)
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo '%1'.").arg(arquivo));
}

namespace XmlUtils {

// Evaluates the expression and copies the matching node pointers into a list. No namespace prefix
// is registered, so a prefixed name makes the expression fail, and a plain name does not match
// elements that are in a namespace.
QList<xmlNodePtr> SelecionarNos(xmlNodePtr no, const QString& xpath)
{
    QList<xmlNodePtr> nos;
    if (!no || !no->doc)
        return nos;
    xmlXPathContextPtr ctx = xmlXPathNewContext(no->doc);
    if (!ctx)
        return nos;
    // Relative expressions start at this node, but one that begins with "/" or "//" still searches
    // from the document root.
    ctx->node = no;
    // Kept in a variable because the evaluation reads these bytes through a raw pointer.
    const QByteArray expressao = xpath.toUtf8();
    xmlXPathObjectPtr resultado = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expressao.constData()), ctx);
    // An expression such as count(item) yields a number, not nodes, and gives an empty list. The
    // node set itself can be null when nothing matched.
    if (resultado && resultado->type == XPATH_NODESET && resultado->nodesetval)
        for (int i = 0; i < resultado->nodesetval->nodeNr; ++i)
            nos << resultado->nodesetval->nodeTab[i];
    // Frees the result and its table but not the nodes, which belong to the document, so the
    // copied pointers stay valid.
    xmlXPathFreeObject(resultado);
    xmlXPathFreeContext(ctx);
    return nos;
}

xmlNodePtr SelecionarNo(xmlNodePtr no, const QString& xpath)
{
    const QList<xmlNodePtr> nos = SelecionarNos(no, xpath);
    return nos.isEmpty() ? nullptr : nos.first();
}

QString LerTexto(xmlNodePtr no, const QString& xpath)
{
    return ValorDoNo(SelecionarNo(no, xpath));
}

int LerInteiro(xmlNodePtr no, const QString& xpath)
{
    bool ok = false;
    // The whole text must be an integer: "12abc" gives 0, not 12. Callers cannot tell that 0 from
    // one that was really in the file.
    const int valor = LerTexto(no, xpath).trimmed().toInt(&ok);
    return ok ? valor : 0;
}

double LerReal(xmlNodePtr no, const QString& xpath)
{
    QString texto = LerTexto(no, xpath).trimmed();
    // Points are not dropped as thousands marks here, unlike in MorUtils: "7,5" gives 7.5 and
    // "1.500" gives 1.5.
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok && qIsFinite(valor) ? valor : 0;
}

QDate LerData(xmlNodePtr no, const QString& xpath)
{
    // The text must match the pattern in full; a date followed by a time gives a null date.
    return QDate::fromString(LerTexto(no, xpath).trimmed(), QStringLiteral("yyyy-MM-dd"));
}

QTime LerHora(xmlNodePtr no, const QString& xpath)
{
    // Seconds are required: "10:30" gives a null time.
    return QTime::fromString(LerTexto(no, xpath).trimmed(), QStringLiteral("HH:mm:ss"));
}

// Tries the words first and then a number: "true" is true, "0,0" is false and "-1" is true. An
// empty text or another word gives padrao.
bool TextoParaBooleano(const QString& texto, bool padrao)
{
    const QString t = Texto::MaiusculaAZ(texto.trimmed());
    if (t == QLatin1String("TRUE"))
        return true;
    if (t == QLatin1String("FALSE"))
        return false;
    QString numero = t;
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    if (ok && qIsFinite(valor))
        return valor != 0;
    return padrao;
}

bool LerBooleano(xmlNodePtr no, const QString& xpath)
{
    return TextoParaBooleano(LerTexto(no, xpath), false);
}

void EscreverBooleano(xmlNodePtr no, bool valor)
{
    if (!no)
        return;
    const xmlChar* texto = reinterpret_cast<const xmlChar*>(valor ? "TRUE" : "FALSE");
    // The text is written to the first child, the same place LerBooleano reads, so an empty
    // element needs a child before it can be set.
    if (!no->children) {
        xmlNodePtr filho = xmlNewDocText(no->doc, nullptr);
        xmlAddChild(no, filho);
    }
    xmlNodeSetContent(no->children, texto);
}

std::unique_ptr<TDocumentoXML> CriarDocumento(const QString& arquivo, bool validar)
{
    QString motivo;
    // Asking for validation also lets a DOCTYPE through, because Ler refuses one only when
    // XML_PARSE_DTDLOAD is absent.
    const int opcoes = kOpcoesLeitura | (validar ? (XML_PARSE_DTDLOAD | XML_PARSE_DTDVALID) : 0);
    xmlDocPtr doc = Ler(arquivo, opcoes, motivo);
    if (!doc)
        throw EDOMParseError(motivo);
    return std::make_unique<TDocumentoXML>(doc);
}

void ValidarXSD(const QString& arquivoXml, const QString& arquivoXsd)
{
    // Ler would do this as well, but the schema is parsed first and needs the loader in place.
    PrepararLibxml();
    TColetorErros errosEsquema;
    xmlSchemaParserCtxtPtr ctxEsquema = xmlSchemaNewParserCtxt(Local(arquivoXsd).constData());
    if (!ctxEsquema)
        throw Excecao(QStringLiteral("O esquema '%1' não pôde ser carregado.").arg(arquivoXsd));
    // Registered before the parse, or the reason for a broken schema would be lost.
    xmlSchemaSetParserStructuredErrors(ctxEsquema, &TColetorErros::Coletar, &errosEsquema);
    xmlSchemaPtr esquema = xmlSchemaParse(ctxEsquema);
    // Freed before the result is tested, so the throw below leaks nothing; the parsed schema does
    // not depend on this context.
    xmlSchemaFreeParserCtxt(ctxEsquema);
    if (!esquema)
        throw Excecao(QStringLiteral("O esquema '%1' não pôde ser carregado: %2").arg(arquivoXsd, errosEsquema.Motivo()));

    // An empty motivo means success at the end, so each failure must leave a text in it. Ler does
    // so whenever it returns null.
    QString motivo;
    std::unique_ptr<xmlDoc, TLiberaDocumento> doc(Ler(arquivoXml, kOpcoesLeitura, motivo));
    if (doc) {
        TColetorErros errosValidacao;
        xmlSchemaValidCtxtPtr ctxValidacao = xmlSchemaNewValidCtxt(esquema);
        xmlSchemaSetValidStructuredErrors(ctxValidacao, &TColetorErros::Coletar, &errosValidacao);
        const int resultado = xmlSchemaValidateDoc(ctxValidacao, doc.get());
        xmlSchemaFreeValidCtxt(ctxValidacao);
        // Zero means valid, a positive value is a validation error and -1 an internal failure. The
        // general text covers a failure without messages, which would otherwise pass as success.
        if (resultado != 0)
            motivo = errosValidacao.Motivo().isEmpty() ? QStringLiteral("o arquivo não segue o esquema")
                                                       : errosValidacao.Motivo();
    }
    // Released before the throw, so the schema is freed on both outcomes; its validation context
    // is already gone by then.
    xmlSchemaFree(esquema);
    if (!motivo.isEmpty())
        throw ParserErrorException(motivo);
}

}
