/*
 * Reads the installation's XML settings file into a TValoresCustomConfig owned by the caller.
 * Carregar does the gatekeeping in a fixed order: existence, bytes and size, type marks, schema,
 * then parsing, with an exception of its own kind for each sort of failure. Ler walks the
 * resulting document in three parts, each of which leaves its fields untouched when its element is
 * absent. GetDocumento runs the same checks but hands over the document without touching the
 * settings.
 */
#include "ClsXMLCustomReader.h"

#include "ClsXMLUtils.h"
#include "UntExcecoes.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kCaminhoDocumentos = QStringLiteral("/CONFIGURACOES/DOCSIMPRESSOS");

QString MensagemInexistente()
{
    return QStringLiteral("O sistema não pôde encontrar o arquivo de configuração na pasta do sistema. "
                          "Certifique-se de que o arquivo não tenha sido removido.");
}

QString MensagemTipoInvalido()
{
    return QStringLiteral("O arquivo de configuração do sistema é inválido ou é incompatível com esta versão do software.");
}

QString MensagemCorrompido()
{
    return QStringLiteral("Os dados do arquivo de configuração não estão estruturados de acordo com o formato "
                          "padrão estabelecido. Se esse arquivo foi editado manualmente ou através de outro "
                          "software ele pode ter sido corrompido.");
}

QString MensagemImpossivelAbrir()
{
    return QStringLiteral("Não foi possível abrir o arquivo especificado. Verifique se o caminho informado está "
                          "correto ou se o arquivo já está aberto em outro programa.");
}

}

// The reader keeps a reference to destino, not a copy, so that object must outlive it. No file is
// touched until a load is asked for.
TXMLCustomReader::TXMLCustomReader(TValoresCustomConfig& destino, const QString& arquivo, const QString& arquivoXsd)
    : m_destino(destino), m_arquivo(arquivo), m_arquivoXsd(arquivoXsd)
{
}

void TXMLCustomReader::Ler()
{
    // Carregar raises before the first field is assigned, so a refused file leaves the settings as
    // they were. The document stays in this local because the nodes handed to the three methods
    // belong to it.
    const std::unique_ptr<TDocumentoXML> documento = Carregar();
    if (!documento)
        return;
    LerDocumentosImpressos(documento->Raiz());
    LerDiarioEletronico(documento->Raiz());
    LerMatricula(documento->Raiz());
}

std::unique_ptr<TDocumentoXML> TXMLCustomReader::GetDocumento()
{
    return Carregar();
}

std::unique_ptr<TDocumentoXML> TXMLCustomReader::Carregar()
{
    // Tested first so that a missing file gets its own message; LerConteudo would report it as a
    // file that cannot be opened.
    if (!QFileInfo::exists(m_arquivo))
        throw ArquivoInexistenteException(MensagemInexistente());
    const QByteArray conteudo = LerConteudo();
    // Comes before the schema, so a file of another kind or version is reported as such and not as
    // corrupted.
    if (!TipoValido(conteudo))
        throw TipoArquivoInvalidoException(MensagemTipoInvalido());
    // A DTD is refused by the parser itself (XmlUtils), in any encoding.
    try {
        XmlUtils::ValidarXSD(m_arquivo, m_arquivoXsd);
        return XmlUtils::CriarDocumento(m_arquivo, false);
    } catch (const ParserErrorException&) {
        // A malformed text and a breach of the schema end in the same exception for the caller;
        // exceptions of other types pass through unchanged.
        throw ArquivoCorrompidoException(MensagemCorrompido());
    } catch (const EDOMParseError&) {
        throw ArquivoCorrompidoException(MensagemCorrompido());
    }
}

// Reads the file afresh and skips the existence test of Carregar, so here a missing file raises
// ImpossivelAbrirException instead of ArquivoInexistenteException.
bool TXMLCustomReader::VerificarTipoArquivo() const
{
    return TipoValido(LerConteudo());
}

QByteArray TXMLCustomReader::LerConteudo() const
{
    QFile arquivo(m_arquivo);
    // A device or a pipe has no size to check and may never end.
    if (!QFileInfo(m_arquivo).isFile() || !arquivo.open(QIODevice::ReadOnly))
        throw ImpossivelAbrirException(MensagemImpossivelAbrir());
    // The installed file has a few kilobytes; one far larger is not it.
    if (arquivo.size() > kTamanhoMaximo)
        throw ArquivoCorrompidoException(MensagemCorrompido());
    // The bound caps the read at 1,048,577 bytes even if the file grows after its size was
    // checked.
    return arquivo.read(kTamanhoMaximo + 1);
}

// The match is exact in case, quotes and spacing: VERSAO='1.1' or VERSAO = "1.1" does not pass,
// although both are valid XML.
bool TXMLCustomReader::TipoValido(const QByteArray& conteudo)
{
    // Plain byte searches: both texts are ASCII in every encoding the file may use.
    return conteudo.contains("CONFIGURACOES") && conteudo.contains("VERSAO=\"1.1\"");
}

void TXMLCustomReader::LerDocumentosImpressos(xmlNodePtr raiz)
{
    if (!XmlUtils::SelecionarNo(raiz, kCaminhoDocumentos))
        return;
    // Takes a path relative to DOCSIMPRESSOS, starting with a slash, and puts the common prefix
    // before it.
    auto booleano = [&](const QString& caminho) { return XmlUtils::LerBooleano(raiz, kCaminhoDocumentos + caminho); };
    m_destino.FormatoTimbre = TValoresCustomConfig::StrToFormatoTimbre(
        XmlUtils::LerTexto(raiz, kCaminhoDocumentos + QStringLiteral("/GERAL/TIMBRE/@FORMATO")));
    m_destino.InserirResultadoFinalDisciplinas = booleano(QStringLiteral("/HISTORICO/INSERIRRESULTADOFINALDISCIPLINAS/@HABILITADO"));
    m_destino.InserirTracosCamposSemNota = booleano(QStringLiteral("/HISTORICO/INSERIRTRACOSCAMPOSSEMNOTA/@HABILITADO"));
    const QStringList& sessoes = TValoresCustomConfig::NomesSessoesFicha();
    // The index ties three things together: i = 4 takes the name "ENDERECO", reads
    // FICHAMATRICULA/SESSOES/ENDERECO and fills SessoesFicha[4], which is what the enumeration's
    // Endereco selects. The list of names must therefore hold at least kQuantidadeSessoesFicha
    // entries.
    for (int i = 0; i < kQuantidadeSessoesFicha; ++i) {
        const QString caminho = QStringLiteral("/FICHAMATRICULA/SESSOES/") + sessoes.at(i);
        m_destino.SessoesFicha[size_t(i)].Habilitado = booleano(caminho + QStringLiteral("/@HABILITADO"));
        m_destino.SessoesFicha[size_t(i)].QuebraPagina = booleano(caminho + QStringLiteral("/@QUEBRAPAGINA"));
    }
    m_destino.ConverterEmHoras = booleano(QStringLiteral("/FICHAINDIVIDUAL/CONVERTEREMHORAS/@HABILITADO"));
    m_destino.ExibirDadosEscola = booleano(QStringLiteral("/FICHAINDIVIDUAL/EXIBIRDADOSESCOLA/@HABILITADO"));
    m_destino.FormatoCabecalhoAta = TValoresCustomConfig::StrToFormatoCabecalhoAta(
        XmlUtils::LerTexto(raiz, kCaminhoDocumentos + QStringLiteral("/ATARESULTADO/CABECALHO/@FORMATO")));
}

void TXMLCustomReader::LerDiarioEletronico(xmlNodePtr raiz)
{
    if (!XmlUtils::SelecionarNo(raiz, QStringLiteral("/CONFIGURACOES/DIARIOELETRONICO")))
        return;
    // An ID outside the known models sets 0, replacing whatever model was there; only a missing
    // DIARIOELETRONICO element keeps the former value.
    m_destino.ModeloDiarioXml = TValoresCustomConfig::StrToModeloDiarioXml(
        XmlUtils::LerTexto(raiz, QStringLiteral("/CONFIGURACOES/DIARIOELETRONICO/GERAL/MODELO/@ID")));
}

void TXMLCustomReader::LerMatricula(xmlNodePtr raiz)
{
    if (!XmlUtils::SelecionarNo(raiz, QStringLiteral("/CONFIGURACOES/MATRICULA")))
        return;
    m_destino.MatriculaWeb = XmlUtils::LerBooleano(raiz, QStringLiteral("/CONFIGURACOES/MATRICULA/MATRICULAWEB/@HABILITADO"));
}
