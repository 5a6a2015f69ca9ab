/*
 * Loads a census layout and answers lookups on it. Carregar reads the file under a size cap,
 * parses it, validates it against the schema in the same folder and only then lets
 * TLeitorXmlLayout turn the nodes into records and columns. A failed step throws
 * LayoutCensoException, so a caller never gets half a layout. The libxml2 documents, contexts and
 * schema are held by unique_ptr and are freed on those throws too. Afterwards the layout is
 * searched by record code, by role or, inside a record, by column name.
 */
#include "ClsLayoutCenso.h"
#include "ClsValidacaoCenso.h"

#include "UntExcecoesExportacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <memory>

// Texts that end up in objects handed back to the program are built at run
// time (never compile-time literals of this package), since the package is
// unloaded while those objects live on.

using ValidacaoCenso::Texto;

namespace {

// A layout is a few hundred kilobytes at most; anything far larger is not one.
constexpr qint64 TamanhoMaximoArquivo = 4 * 1024 * 1024;

// Being [[noreturn]], it lets callers continue after a failed check without an else or a return.
[[noreturn]] void Recusar(const QString& ArquivoLayout, const QString& Motivo)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the reason or the
    // file name is left as it is.
    throw LayoutCensoException(
        Texto("O arquivo de layout do censo escolar \"%1\" é inválido. %2")
            .arg(QFileInfo(ArquivoLayout).fileName(), Motivo));
}

// Caminho is the file to read and ArquivoLayout the one blamed for an excessive size. They differ
// when the schema is read: a failed open names the schema, an oversized one names the layout.
QByteArray LerArquivo(const QString& Caminho, const QString& ArquivoLayout)
{
    QFile Arquivo(Caminho);
    if (!Arquivo.open(QIODevice::ReadOnly))
        throw LayoutCensoException(
            Texto("O arquivo de layout do censo escolar \"%1\" não foi encontrado ou não pôde ser lido.")
                .arg(Caminho));
    if (Arquivo.size() > TamanhoMaximoArquivo)
        Recusar(ArquivoLayout, Texto("O arquivo é grande demais."));
    // The size test above avoids reading a huge file; this bounded read covers one whose reported
    // size was too small. Asking for one byte beyond the cap shows the excess: exactly 4194304
    // bytes pass, 4194305 do not.
    QByteArray Conteudo = Arquivo.read(TamanhoMaximoArquivo + 1);
    if (Conteudo.size() > TamanhoMaximoArquivo)
        Recusar(ArquivoLayout, Texto("O arquivo é grande demais."));
    return Conteudo;
}

// libxml2 has a separate release function for each kind of object, hence one deleter for each.
struct LiberarDocumento { void operator()(xmlDoc* D) const { xmlFreeDoc(D); } };
struct LiberarEsquema { void operator()(xmlSchema* E) const { xmlSchemaFree(E); } };
struct LiberarContextoEsquema { void operator()(xmlSchemaParserCtxt* C) const { xmlSchemaFreeParserCtxt(C); } };
struct LiberarContextoValidacao { void operator()(xmlSchemaValidCtxt* C) const { xmlSchemaFreeValidCtxt(C); } };
using Documento = std::unique_ptr<xmlDoc, LiberarDocumento>;

// The first problem libxml2 reports, for the message.
void GuardarErro(void* Destino, xmlErrorPtr Erro)
{
    // Destino is the address of the Mensagem that ValidarEsquema registers along with this
    // handler.
    auto* Mensagem = static_cast<QString*>(Destino);
    if (Mensagem->isEmpty() && Erro && Erro->message)
        *Mensagem = QString::fromUtf8(Erro->message).trimmed()
                    + Texto(" (linha %1)").arg(Erro->line);
}

// No network, no external entities, no entity substitution, and a document
// with a document type declaration is refused outright.
Documento LerXml(const QByteArray& Conteudo, const QString& ArquivoLayout)
{
    // NOERROR and NOWARNING only keep libxml2 from printing to stderr. Adding XML_PARSE_NOENT or
    // XML_PARSE_DTDLOAD would turn on the substitution and external loading ruled out above.
    const int Opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // The cast to int cannot overflow, because LerArquivo never returns more than 4 MiB.
    Documento Doc(xmlReadMemory(Conteudo.constData(), static_cast<int>(Conteudo.size()), nullptr,
                                nullptr, Opcoes));
    if (!Doc)
        Recusar(ArquivoLayout, Texto("O conteúdo não é um XML bem formado."));
    // libxml2 creates an internal subset for a DOCTYPE even when it declares nothing, so testing
    // the pointers is enough.
    if (Doc->intSubset || Doc->extSubset)
        Recusar(ArquivoLayout, Texto("Declarações de tipo de documento não são aceitas."));
    return Doc;
}

void ValidarEsquema(xmlDoc* Layout, const QString& ArquivoLayout)
{
    const QString CaminhoEsquema =
        QFileInfo(ArquivoLayout).absoluteDir().absoluteFilePath(TLayoutCenso::NomeArquivoEsquema());
    const QByteArray ConteudoEsquema = LerArquivo(CaminhoEsquema, ArquivoLayout);
    // Declared before the parser context and the schema so that it is destroyed after them: both
    // are built from this tree, and libxml2 leaves its ownership to the caller.
    Documento DocEsquema = LerXml(ConteudoEsquema, CaminhoEsquema);

    // Both contexts below hold a pointer to this text, so it must outlive them.
    QString Mensagem;
    std::unique_ptr<xmlSchemaParserCtxt, LiberarContextoEsquema> Contexto(
        xmlSchemaNewDocParserCtxt(DocEsquema.get()));
    if (!Contexto)
        Recusar(ArquivoLayout, Texto("O esquema do layout não pôde ser lido."));
    xmlSchemaSetParserStructuredErrors(Contexto.get(), GuardarErro, &Mensagem);
    std::unique_ptr<xmlSchema, LiberarEsquema> Esquema(xmlSchemaParse(Contexto.get()));
    if (!Esquema)
        Recusar(ArquivoLayout, Texto("O esquema do layout é inválido: %1").arg(Mensagem));

    std::unique_ptr<xmlSchemaValidCtxt, LiberarContextoValidacao> Validacao(
        xmlSchemaNewValidCtxt(Esquema.get()));
    if (!Validacao)
        Recusar(ArquivoLayout, Texto("O esquema do layout não pôde ser usado."));
    xmlSchemaSetValidStructuredErrors(Validacao.get(), GuardarErro, &Mensagem);
    // Zero means valid; a positive result is a validation error and -1 an internal failure, and
    // both refuse the layout. Defaults declared in the schema are not added to the tree, which
    // would need XML_SCHEMA_VAL_VC_I_CREATE, so the reader sees just the attributes the layout
    // spells out.
    if (xmlSchemaValidateDoc(Validacao.get(), Layout) != 0)
        Recusar(ArquivoLayout, Texto("O layout não segue o seu esquema: %1").arg(Mensagem));
}

// A missing attribute gives a null text and an empty one a text that is empty but not null; the
// reader uses this difference for the module.
QString Atributo(xmlNode* No, const char* Nome)
{
    // xmlGetProp returns a copy that the caller must release with xmlFree.
    xmlChar* Valor = xmlGetProp(No, reinterpret_cast<const xmlChar*>(Nome));
    if (!Valor)
        return QString();
    const QString Resultado = QString::fromUtf8(reinterpret_cast<const char*>(Valor));
    xmlFree(Valor);
    return Resultado;
}

// The schema boolean type spells true as "true" or "1" and allows spaces around it. Anything else,
// a missing attribute included, is false.
bool AtributoVerdadeiro(xmlNode* No, const char* Nome)
{
    const QString Valor = Atributo(No, Nome).trimmed();
    return Valor == QLatin1String("true") || Valor == QLatin1String("1");
}

bool Elemento(xmlNode* No, const char* Nome)
{
    // Child lists also hold the text and comments between elements, so the node type is checked
    // before the name.
    return No->type == XML_ELEMENT_NODE
           && xmlStrEqual(No->name, reinterpret_cast<const xmlChar*>(Nome));
}

// Characters a census file can never carry inside a value: the separator,
// line breaks and other control characters, and anything outside ISO-8859-1.
bool CaractereProibido(QChar Caractere)
{
    // For example "é" (0xE9) is accepted, while a tab (0x09) and the euro sign (0x20AC) are
    // refused.
    const ushort Codigo = Caractere.unicode();
    return Codigo < 0x20 || (Codigo >= 0x7F && Codigo <= 0x9F) || Codigo > 0xFF
           || Caractere == QLatin1Char('|');
}

}

// A friend of TLayoutCenso, so that it can fill the private year and record list. It expects a
// document that has already passed ValidarEsquema.
class TLeitorXmlLayout {
public:
    static TLayoutCenso Ler(xmlDoc* Doc, const QString& ArquivoLayout)
    {
        TLayoutCenso Layout;
        xmlNode* Raiz = xmlDocGetRootElement(Doc);
        Layout.m_ano = Atributo(Raiz, "ano").trimmed();

        // The sets are collected in a pass of their own, so a record may use a set declared after
        // it.
        QHash<QString, QString> Conjuntos;
        for (xmlNode* No = Raiz->children; No; No = No->next) {
            if (Elemento(No, "Caracteres")) {
                const QString Valor = Atributo(No, "valor");
                for (QChar Caractere : Valor)
                    if (CaractereProibido(Caractere))
                        Recusar(ArquivoLayout,
                                Texto("O conjunto de caracteres \"%1\" tem um caractere que o arquivo do censo não pode conter.")
                                    .arg(Atributo(No, "id")));
                Conjuntos.insert(Atributo(No, "id"), Valor);
            }
        }

        int Escolas = 0;
        int Fins = 0;
        for (xmlNode* No = Raiz->children; No; No = No->next) {
            if (!Elemento(No, "Registro"))
                continue;
            TRegistroLayout Registro;
            Registro.Codigo = Atributo(No, "codigo");
            Registro.Modulo = Atributo(No, "modulo");
            Registro.Chave = Atributo(No, "chave");
            const QString Papel = Atributo(No, "papel");
            // Any other role, or none, leaves the default, Linha.
            if (Papel == QLatin1String("escola")) {
                Registro.Papel = PapelRegistro::Escola;
                ++Escolas;
            } else if (Papel == QLatin1String("fim")) {
                Registro.Papel = PapelRegistro::Fim;
                ++Fins;
            }
            for (xmlNode* Filho = No->children; Filho; Filho = Filho->next) {
                if (!Elemento(Filho, "Campo"))
                    continue;
                const QString Conjunto = Atributo(Filho, "caracteres");
                const QString Caracteres = Conjunto.isEmpty() ? QString() : Conjuntos.value(Conjunto);
                TColunaLayout Coluna;
                // A missing size reads as 0 through toInt(), and a missing flag as false.
                Coluna.Definicao = TDefinicaoCampo::Criar(
                    Atributo(Filho, "nome"), EnTipoCampo::StrToTipoCampo(Atributo(Filho, "tipo")),
                    Caracteres, Atributo(Filho, "tamanho").toInt(), AtributoVerdadeiro(Filho, "fixo"),
                    AtributoVerdadeiro(Filho, "obrigatorio"));
                if (Caracteres.isEmpty())
                    Coluna.Permitidos.set();
                // The codes fit the table of 256 because the first pass refused any set with a
                // character above 0xFF.
                for (QChar Caractere : Caracteres)
                    Coluna.Permitidos.set(Caractere.unicode());
                // The size is taken before the append, so it equals the position the column is
                // about to get: 0 for the first.
                Registro.Indices.insert(Coluna.Nome(), static_cast<int>(Registro.Colunas.size()));
                Registro.Colunas.append(Coluna);
            }
            // The writer puts the record code in column 0 and the reader finds the record by it,
            // so both depend on this.
            if (Registro.Colunas.first().Nome() != QLatin1String("TIPO REGISTRO"))
                Recusar(ArquivoLayout,
                        Texto("A primeira coluna do registro %1 deve ser \"TIPO REGISTRO\".").arg(Registro.Codigo));
            // A record that names no key keeps -1, which the reader and the writer test before
            // using it; only a key that matches no column is refused.
            Registro.IndiceChave = Registro.IndiceColuna(Registro.Chave);
            if (!Registro.Chave.isEmpty() && Registro.IndiceChave < 0)
                Recusar(ArquivoLayout,
                        Texto("A chave do registro %1 não é uma de suas colunas.").arg(Registro.Codigo));
            Registro.IndiceEscola = Registro.IndiceColuna(Texto("CODIGO ESCOLA INEP"));
            // Links are stored as column positions, so they are made only once every column is in
            // the list.
            Registro.LigarSubstituta(Texto("CODIGO PESSOA ENTIDADE"), Texto("CODIGO INEP"));
            Registro.LigarSubstituta(Texto("CODIGO TURMA ENTIDADE"), Texto("CODIGO TURMA INEP"));
            std::vector<TDefinicaoCampoPtr> Definicoes;
            for (const TColunaLayout& Coluna : Registro.Colunas)
                Definicoes.push_back(Coluna.Definicao);
            // LeitorCenso writes a record's values in this same order, with the module's place
            // empty and the line number last, so a change here must be made there too.
            Definicoes.push_back(TDefinicaoCampo::Criar(Texto("MODULOREGISTRO"), TipoCampo::FtString));
            Definicoes.push_back(TDefinicaoCampo::Criar(Texto("NUMEROLINHA"), TipoCampo::FtInteiro));
            // One null entry for each column, then the module: with 3 columns there are 5
            // definitions, entries 0 to 2 are null and the module is entry 3. The line number gets
            // no entry.
            std::vector<QString> Constantes(Definicoes.size() - 2);
            // A missing module becomes an empty text that is not null, which keeps it distinct
            // from the column entries.
            Constantes.push_back(Registro.Modulo.isNull() ? Texto("") : Registro.Modulo);
            Registro.DefinicaoLeitura =
                TDefinicaoRegistro::Criar(Registro.Codigo, std::move(Definicoes), Constantes);
            Layout.m_registros.append(Registro);
        }
        // The reader accepts only files that begin with a school record, so a layout without one
        // could read nothing.
        if (Escolas < 1)
            Recusar(ArquivoLayout, Texto("Nenhum registro de escola foi declarado."));
        // Having no closing record is allowed; RegistroFim then returns null.
        if (Fins > 1)
            Recusar(ArquivoLayout, Texto("Mais de um registro de fim de arquivo foi declarado."));
        return Layout;
    }
};

int TRegistroLayout::IndiceColuna(const QString& Nome) const
{
    return Indices.value(Nome, -1);
}

void TRegistroLayout::LigarSubstituta(const QString& Propria, const QString& Censo)
{
    const int IndicePropria = IndiceColuna(Propria);
    const int IndiceCenso = IndiceColuna(Censo);
    // A record lacking either column is left alone, and IndiceSubstituta stays -1.
    if (IndicePropria >= 0 && IndiceCenso >= 0)
        Colunas[IndicePropria].IndiceSubstituta = IndiceCenso;
}

QString TLayoutCenso::NomeArquivoEsquema()
{
    return Texto("LayoutCenso.xsd");
}

TLayoutCenso TLayoutCenso::Carregar(const QString& ArquivoLayout)
{
    // Sets up libxml2's global state; calling it again has no effect.
    xmlInitParser();
    const QByteArray Conteudo = LerArquivo(ArquivoLayout, ArquivoLayout);
    Documento Doc = LerXml(Conteudo, ArquivoLayout);
    ValidarEsquema(Doc.get(), ArquivoLayout);
    // The result holds copies of the texts and no XML node, so the document can be freed on
    // return.
    return TLeitorXmlLayout::Ler(Doc.get(), ArquivoLayout);
}

QString TLayoutCenso::Ano() const { return m_ano; }

// The match is exact, spaces included, and null means an unknown code. The pointer leads into
// m_registros, so it must not be used after the layout is gone.
const TRegistroLayout* TLayoutCenso::Registro(QStringView Codigo) const
{
    for (const TRegistroLayout& Registro : m_registros)
        if (QStringView(Registro.Codigo) == Codigo)
            return &Registro;
    return nullptr;
}

const TRegistroLayout* TLayoutCenso::RegistroFim() const
{
    for (const TRegistroLayout& Registro : m_registros)
        if (Registro.Papel == PapelRegistro::Fim)
            return &Registro;
    return nullptr;
}

const QList<TRegistroLayout>& TLayoutCenso::Registros() const { return m_registros; }
