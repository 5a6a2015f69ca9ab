// Custom.config: each failure with its message, and a valid file read whole.
#include "ClsXMLCustomReader.h"
#include "ClsXMLUtils.h"
#include "PastaTeste.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"

#include <libxml/tree.h>

#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

const char* const kMensagemInexistente =
    "O sistema não pôde encontrar o arquivo de configuração na pasta do sistema. "
    "Certifique-se de que o arquivo não tenha sido removido.";
const char* const kMensagemTipo =
    "O arquivo de configuração do sistema é inválido ou é incompatível com esta versão do software.";
const char* const kMensagemCorrompido =
    "Os dados do arquivo de configuração não estão estruturados de acordo com o formato padrão estabelecido. "
    "Se esse arquivo foi editado manualmente ou através de outro software ele pode ter sido corrompido.";
const char* const kMensagemAbrir =
    "Não foi possível abrir o arquivo especificado. Verifique se o caminho informado está correto ou se o "
    "arquivo já está aberto em outro programa.";

// The message of the exception of class E that creating the settings raises.
template <class E>
QString MensagemAoCriar()
{
    try {
        TLGConfiguracoes::Criar();
    } catch (const E& e) {
        EXPECT_EQ(TLGConfiguracoes::Instancia(), nullptr);
        return e.Mensagem();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "another exception: " << e.what();
        return QString();
    }
    ADD_FAILURE() << "no exception";
    TLGConfiguracoes::Liberar();
    return QString();
}

const QByteArray kCompleto = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<CONFIGURACOES VERSAO="1.1">
  <MATRICULA><MATRICULAWEB HABILITADO="true"/></MATRICULA>
  <DIARIOELETRONICO><GERAL><MODELO ID="fozendra"/></GERAL></DIARIOELETRONICO>
  <DOCSIMPRESSOS>
    <ATARESULTADO><CABECALHO FORMATO="simplificado"/></ATARESULTADO>
    <GERAL><TIMBRE FORMATO="LadoALado"/></GERAL>
    <HISTORICO>
      <INSERIRRESULTADOFINALDISCIPLINAS HABILITADO="1"/>
      <INSERIRTRACOSCAMPOSSEMNOTA HABILITADO="sim"/>
    </HISTORICO>
    <FICHAMATRICULA><SESSOES>
      <IDENTIFICACAOESCOLA HABILITADO="TRUE" QUEBRAPAGINA="FALSE"/>
      <ENDERECO HABILITADO="TRUE" QUEBRAPAGINA="TRUE"/>
      <OBSERVACOES HABILITADO="2" QUEBRAPAGINA="0"/>
    </SESSOES></FICHAMATRICULA>
    <FICHAINDIVIDUAL>
      <CONVERTEREMHORAS HABILITADO="True"/>
      <EXIBIRDADOSESCOLA HABILITADO="false"/>
    </FICHAINDIVIDUAL>
  </DOCSIMPRESSOS>
</CONFIGURACOES>
)";

class CustomConfig : public ::testing::Test {
protected:
    void TearDown() override { TLGConfiguracoes::Liberar(); }
    TPastaTeste m_pasta;
};

}

TEST_F(CustomConfig, ArquivoCompletoPreencheCadaValor)
{
    m_pasta.Gravar(QStringLiteral("Custom.config"), kCompleto);
    const TLGConfiguracoes& c = TLGConfiguracoes::Criar();
    EXPECT_EQ(c.FormatoTimbre(), 2);
    EXPECT_TRUE(c.InserirResultadoFinalDisciplinas());     // "1"
    EXPECT_FALSE(c.InserirTracosCamposSemNota());          // "sim" is not a boolean
    EXPECT_TRUE(c.SessaoFichaHabilitada(EnSessaoFichaMatricula::IdentificacaoEscola));
    EXPECT_FALSE(c.SessaoFichaQuebraPagina(EnSessaoFichaMatricula::IdentificacaoEscola));
    EXPECT_TRUE(c.SessaoFichaQuebraPagina(EnSessaoFichaMatricula::Endereco));
    EXPECT_TRUE(c.SessaoFichaHabilitada(EnSessaoFichaMatricula::Observacoes));
    EXPECT_FALSE(c.SessaoFichaQuebraPagina(EnSessaoFichaMatricula::Observacoes));
    EXPECT_FALSE(c.SessaoFichaHabilitada(EnSessaoFichaMatricula::VacinasTomadas));  // missing
    EXPECT_TRUE(c.ConverterEmHoras());
    EXPECT_FALSE(c.ExibirDadosEscola());
    EXPECT_EQ(c.FormatoCabecalhoAta(), 0);
    EXPECT_EQ(c.ModeloDiarioXml(), 3);
    EXPECT_TRUE(c.MatriculaWeb());
}

TEST_F(CustomConfig, ArquivoPadraoDaInstalacaoEhValido)
{
    const TLGConfiguracoes& c = TLGConfiguracoes::Criar();
    EXPECT_EQ(c.FormatoTimbre(), 0);
    EXPECT_EQ(c.FormatoCabecalhoAta(), 1);
    for (int i = 0; i < kQuantidadeSessoesFicha; ++i)
        EXPECT_TRUE(c.SessaoFichaHabilitada(EnSessaoFichaMatricula(i))) << i;
    EXPECT_FALSE(c.MatriculaWeb());
}

TEST_F(CustomConfig, SemSecoesOpcionaisFicamOsPadroes)
{
    m_pasta.Gravar(QStringLiteral("Custom.config"), "<CONFIGURACOES VERSAO=\"1.1\"/>");
    const TLGConfiguracoes& c = TLGConfiguracoes::Criar();
    EXPECT_EQ(c.FormatoTimbre(), 0);
    EXPECT_EQ(c.FormatoCabecalhoAta(), 1);
    EXPECT_FALSE(c.InserirResultadoFinalDisciplinas());
    EXPECT_FALSE(c.SessaoFichaHabilitada(EnSessaoFichaMatricula::IdentificacaoAluno));
    EXPECT_EQ(c.ModeloDiarioXml(), 0);
    EXPECT_FALSE(c.MatriculaWeb());
}

TEST_F(CustomConfig, CadaFalhaComSuaMensagem)
{
    QFile::remove(m_pasta.Caminho(QStringLiteral("Custom.config")));
    EXPECT_EQ(MensagemAoCriar<ArquivoInexistenteException>(), QString::fromUtf8(kMensagemInexistente));

    // Version 1.0 is refused as the wrong type, before the schema is looked at.
    m_pasta.Gravar(QStringLiteral("Custom.config"), "<CONFIGURACOES VERSAO=\"1.0\"><NADA/></CONFIGURACOES>");
    EXPECT_EQ(MensagemAoCriar<TipoArquivoInvalidoException>(), QString::fromUtf8(kMensagemTipo));
    m_pasta.Gravar(QStringLiteral("Custom.config"), "texto qualquer");
    EXPECT_EQ(MensagemAoCriar<TipoArquivoInvalidoException>(), QString::fromUtf8(kMensagemTipo));

    // Right type, against the schema.
    m_pasta.Gravar(QStringLiteral("Custom.config"),
                   "<CONFIGURACOES VERSAO=\"1.1\"><DOCSIMPRESSOS><DESCONHECIDO/></DOCSIMPRESSOS></CONFIGURACOES>");
    EXPECT_EQ(MensagemAoCriar<ArquivoCorrompidoException>(), QString::fromUtf8(kMensagemCorrompido));
    // Right type, not XML at all.
    m_pasta.Gravar(QStringLiteral("Custom.config"), "CONFIGURACOES VERSAO=\"1.1\" <<< quebrado");
    EXPECT_EQ(MensagemAoCriar<ArquivoCorrompidoException>(), QString::fromUtf8(kMensagemCorrompido));
    m_pasta.Gravar(QStringLiteral("Custom.config"), "<CONFIGURACOES VERSAO=\"1.1\"><MATRICULA></CONFIGURACOES>");
    EXPECT_EQ(MensagemAoCriar<ArquivoCorrompidoException>(), QString::fromUtf8(kMensagemCorrompido));

    // A file that cannot be opened.
    QFile::remove(m_pasta.Caminho(QStringLiteral("Custom.config")));
    QDir(m_pasta.Caminho(QString())).mkdir(QStringLiteral("Custom.config"));
    EXPECT_EQ(MensagemAoCriar<ImpossivelAbrirException>(), QString::fromUtf8(kMensagemAbrir));
}

// The file never needs a DTD: any is refused before parsing, like a file far
// larger than the installed one. The hostile case is an internal entity
// repeated in an attribute, which kept the start-up busy for minutes.
TEST_F(CustomConfig, DTDOuTamanhoExcessivoSaoRecusadosSemLerOArquivo)
{
    const QByteArray inicio = "<?xml version=\"1.0\"?>\n";
    const QByteArray corpo = "<CONFIGURACOES VERSAO=\"1.1\"><MATRICULA><MATRICULAWEB HABILITADO=\"true\"/>"
                             "</MATRICULA></CONFIGURACOES>\n";
    QByteArray hostil = inicio + "<!DOCTYPE CONFIGURACOES [<!ENTITY a \"" + QByteArray(1000, 'A') +
                        "\">]>\n<CONFIGURACOES VERSAO=\"1.1\"><MATRICULA><MATRICULAWEB HABILITADO=\"";
    while (hostil.size() < 160 * 1024)
        hostil += "&a;";
    hostil += "\"/></MATRICULA></CONFIGURACOES>\n";
    const struct {
        const char* nome;
        QByteArray conteudo;
    } casos[] = {
        {"entidade interna repetida num atributo (160 KB)", hostil},
        {"DTD interna sem entidades", inicio + "<!DOCTYPE CONFIGURACOES [<!ELEMENT CONFIGURACOES ANY>]>\n" + corpo},
        {"DTD externa", inicio + "<!DOCTYPE CONFIGURACOES SYSTEM \"custom.dtd\">\n" + corpo},
        {"acima do limite de tamanho",
         inicio + corpo + "<!--" + QByteArray(TXMLCustomReader::kTamanhoMaximo, ' ') + "-->\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        m_pasta.Gravar(QStringLiteral("Custom.config"), caso.conteudo);
        EXPECT_EQ(MensagemAoCriar<ArquivoCorrompidoException>(), QString::fromUtf8(kMensagemCorrompido));
    }
    // The same file without its DTD is read.
    m_pasta.Gravar(QStringLiteral("Custom.config"), inicio + corpo);
    EXPECT_TRUE(TLGConfiguracoes::Criar().MatriculaWeb());
}

// What is not a regular file is not read at all: a device or a pipe would
// keep the start-up reading or waiting for ever.
TEST_F(CustomConfig, DispositivoOuFilaNaoSaoLidos)
{
    const QString arquivo = m_pasta.Caminho(QStringLiteral("Custom.config"));
    QFile::remove(arquivo);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), arquivo));
    EXPECT_EQ(MensagemAoCriar<ImpossivelAbrirException>(), QString::fromUtf8(kMensagemAbrir));
    QFile::remove(arquivo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo).constData(), 0600), 0);
    EXPECT_EQ(MensagemAoCriar<ImpossivelAbrirException>(), QString::fromUtf8(kMensagemAbrir));
}

// The parser itself refuses a DTD, so no encoding carries one past it.
TEST(XmlUtils, DTDRecusadaEmQualquerCodificacao)
{
    TPastaTeste pasta;
    QByteArray ascii = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<!DOCTYPE CONFIGURACOES [<!ENTITY a \"" +
                       QByteArray(1000, 'A') + "\">]>\n<CONFIGURACOES VERSAO=\"1.1\" X=\"";
    for (int i = 0; i < 50000; ++i)
        ascii += "&a;";
    ascii += "\"/>\n";
    for (const bool bigEndian : {false, true}) {
        QByteArray utf16 = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (char c : ascii)
            utf16 += bigEndian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
        pasta.Gravar(QStringLiteral("utf16.xml"), utf16);
        try {
            XmlUtils::CriarDocumento(pasta.Caminho(QStringLiteral("utf16.xml")), false);
            ADD_FAILURE() << "read";
        } catch (const EDOMParseError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("DTD"))) << e.what();
        }
    }
}

TEST_F(CustomConfig, EsquemaAusenteNaoEhArquivoCorrompido)
{
    QFile::remove(m_pasta.Caminho(QStringLiteral("schemas/SchemaCustomConfig11.xsd")));
    try {
        TLGConfiguracoes::Criar();
        ADD_FAILURE() << "no exception";
    } catch (const ArquivoCorrompidoException&) {
        ADD_FAILURE() << "a missing schema is not the file's fault";
    } catch (const Excecao& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("SchemaCustomConfig11.xsd")));
    }
}

TEST_F(CustomConfig, EntidadesExternasNaoSaoLidas)
{
    m_pasta.Gravar(QStringLiteral("segredo.txt"), "TRUE");
    const QByteArray xml = "<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE CONFIGURACOES [<!ENTITY segredo SYSTEM \"segredo.txt\">]>\n"
                           "<CONFIGURACOES VERSAO=\"1.1\"><MATRICULA><MATRICULAWEB>&segredo;</MATRICULAWEB>"
                           "</MATRICULA></CONFIGURACOES>";
    m_pasta.Gravar(QStringLiteral("externo.xml"), xml);
    // The document is refused at its DTD, before the entity could be read.
    EXPECT_THROW(XmlUtils::CriarDocumento(m_pasta.Caminho(QStringLiteral("externo.xml")), false), EDOMParseError);
}

TEST(XmlUtils, LeiturasTipadasEEscritaDeBooleano)
{
    TPastaTeste pasta(TPastaTeste::SoEsquema);
    pasta.Gravar(QStringLiteral("dados.xml"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                 "<DIARIO><AULA DATA=\"2021-03-15\" HORA=\"07:30:00\" NOTA=\"7,5\" QTD=\"12\">Matemática</AULA>"
                 "<AULA DATA=\"2021-02-30\" HORA=\"25:00:00\" NOTA=\"x\" QTD=\"doze\"/><VAZIO/></DIARIO>");
    const auto doc = XmlUtils::CriarDocumento(pasta.Caminho(QStringLiteral("dados.xml")), false);
    xmlNodePtr raiz = doc->Raiz();
    EXPECT_EQ(XmlUtils::LerTexto(raiz, QStringLiteral("/DIARIO/AULA[1]")), QStringLiteral("Matemática"));
    EXPECT_EQ(XmlUtils::LerData(raiz, QStringLiteral("/DIARIO/AULA[1]/@DATA")), QDate(2021, 3, 15));
    EXPECT_EQ(XmlUtils::LerHora(raiz, QStringLiteral("/DIARIO/AULA[1]/@HORA")), QTime(7, 30));
    EXPECT_DOUBLE_EQ(XmlUtils::LerReal(raiz, QStringLiteral("/DIARIO/AULA[1]/@NOTA")), 7.5);
    EXPECT_EQ(XmlUtils::LerInteiro(raiz, QStringLiteral("/DIARIO/AULA[1]/@QTD")), 12);
    EXPECT_FALSE(XmlUtils::LerData(raiz, QStringLiteral("/DIARIO/AULA[2]/@DATA")).isValid());
    EXPECT_FALSE(XmlUtils::LerHora(raiz, QStringLiteral("/DIARIO/AULA[2]/@HORA")).isValid());
    EXPECT_DOUBLE_EQ(XmlUtils::LerReal(raiz, QStringLiteral("/DIARIO/AULA[2]/@NOTA")), 0.0);
    EXPECT_EQ(XmlUtils::LerInteiro(raiz, QStringLiteral("/DIARIO/AULA[2]/@QTD")), 0);
    EXPECT_EQ(XmlUtils::LerTexto(raiz, QStringLiteral("/DIARIO/NADA")), QString());
    EXPECT_EQ(XmlUtils::LerTexto(nullptr, QStringLiteral("/DIARIO")), QString());
    EXPECT_EQ(XmlUtils::SelecionarNos(raiz, QStringLiteral("/DIARIO/AULA")).size(), 2);
    EXPECT_EQ(XmlUtils::SelecionarNo(raiz, QStringLiteral("///[[")), nullptr);

    xmlNodePtr vazio = XmlUtils::SelecionarNo(raiz, QStringLiteral("/DIARIO/VAZIO"));
    XmlUtils::EscreverBooleano(vazio, true);
    EXPECT_EQ(XmlUtils::LerTexto(raiz, QStringLiteral("/DIARIO/VAZIO")), QStringLiteral("TRUE"));
    XmlUtils::EscreverBooleano(vazio, false);
    EXPECT_EQ(XmlUtils::LerTexto(raiz, QStringLiteral("/DIARIO/VAZIO")), QStringLiteral("FALSE"));
    xmlNodePtr atributo = XmlUtils::SelecionarNo(raiz, QStringLiteral("/DIARIO/AULA[1]/@QTD"));
    XmlUtils::EscreverBooleano(atributo, true);
    EXPECT_EQ(XmlUtils::LerTexto(raiz, QStringLiteral("/DIARIO/AULA[1]/@QTD")), QStringLiteral("TRUE"));

    doc->Salvar(pasta.Caminho(QStringLiteral("salvo.xml")));
    const auto relido = XmlUtils::CriarDocumento(pasta.Caminho(QStringLiteral("salvo.xml")), false);
    EXPECT_EQ(XmlUtils::LerTexto(relido->Raiz(), QStringLiteral("/DIARIO/VAZIO")), QStringLiteral("FALSE"));
    EXPECT_EQ(XmlUtils::LerTexto(relido->Raiz(), QStringLiteral("/DIARIO/AULA[1]")), QStringLiteral("Matemática"));

    struct Caso {
        const char* texto;
        bool valor;
    } casos[] = {{"TRUE", true}, {"true", true}, {"False", false}, {"1", true}, {"-3", true},
                 {"0", false}, {"sim", false}, {"", false}, {" 2 ", true}};
    for (const Caso& caso : casos)
        EXPECT_EQ(XmlUtils::TextoParaBooleano(QString::fromLatin1(caso.texto)), caso.valor) << caso.texto;

    EXPECT_THROW(XmlUtils::CriarDocumento(pasta.Caminho(QStringLiteral("nada.xml")), false), EDOMParseError);
}
