#pragma once
// The XML helpers of the settings reader and of the class-diary reader and
// writer, over libxml2: loading a document, validating a file against an
// XSD, XPath selection and typed reads of node text. Files are parsed with
// network access off and external entities neither loaded nor substituted.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <memory>

struct _xmlDoc;
struct _xmlNode;
using xmlDocPtr = _xmlDoc*;
using xmlNodePtr = _xmlNode*;

// An XML document in memory, freed with its owner.
class TDocumentoXML {
public:
    explicit TDocumentoXML(xmlDocPtr documento);
    ~TDocumentoXML();
    TDocumentoXML(const TDocumentoXML&) = delete;
    TDocumentoXML& operator=(const TDocumentoXML&) = delete;

    xmlDocPtr Documento() const { return m_documento; }
    xmlNodePtr Raiz() const;
    // Writes the document back in the encoding it was read with (indented).
    // Raises Excecao when it cannot be written.
    void Salvar(const QString& arquivo) const;

private:
    xmlDocPtr m_documento;
};

namespace XmlUtils {

// The first node the XPath expression selects from the node; null when the
// node is null or nothing matches (an invalid expression matches nothing).
xmlNodePtr SelecionarNo(xmlNodePtr no, const QString& xpath);
QList<xmlNodePtr> SelecionarNos(xmlNodePtr no, const QString& xpath);

// Typed reads: the text read is the value of the first child of the selected
// node (an element's text, an attribute's value).
QString LerTexto(xmlNodePtr no, const QString& xpath);
// 0 when missing or not an integer.
int LerInteiro(xmlNodePtr no, const QString& xpath);
// In the program's number format (decimal comma; a point is accepted too);
// 0 when missing or not a number.
double LerReal(xmlNodePtr no, const QString& xpath);
// "YYYY-MM-DD"; a null date when missing or invalid.
QDate LerData(xmlNodePtr no, const QString& xpath);
// "HH:MM:SS"; a null time when missing or invalid.
QTime LerHora(xmlNodePtr no, const QString& xpath);
// "TRUE"/"FALSE" in any letter case, a number (zero false, other true);
// anything else, and a missing node, false.
bool LerBooleano(xmlNodePtr no, const QString& xpath);
bool TextoParaBooleano(const QString& texto, bool padrao = false);

// Gives the node the text "TRUE" or "FALSE" (creating its text child when it
// has none).
void EscreverBooleano(xmlNodePtr no, bool valor);

// Loads the file; with `validar`, also checks it against the DTD it declares
// (a local one only). A file that is not well formed, or fails that check,
// raises EDOMParseError with the parser's reason.
std::unique_ptr<TDocumentoXML> CriarDocumento(const QString& arquivo, bool validar);

// Validates the XML file against the XSD file. A file that does not parse or
// does not follow the schema raises ParserErrorException with the reason; a
// schema that cannot be loaded raises Excecao.
void ValidarXSD(const QString& arquivoXml, const QString& arquivoXsd);

}
