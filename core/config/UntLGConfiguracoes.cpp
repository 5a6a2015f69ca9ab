/*
 * Holds the program's settings in one shared instance that is created on demand and filled from
 * the ini file and the custom configuration. Criar loads both, Instancia only looks the object up,
 * and Liberar destroys it. Changed settings stay in memory until GravarArquivoIni runs. Grid
 * columns take a separate route, read and written per section through a single shared field. The
 * transaction methods act only while the object is marked as connected.
 */
#include "UntLGConfiguracoes.h"

#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "ClsDialogos.h"
#include "ClsXMLCustomReader.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "UntLGConfiguracoesTimbre.h"
#include "UntUISobre.h"

namespace {

// Sole owner of the settings. It is null before Criar and after Liberar, and references obtained
// from Criar must not be used past Liberar.
std::unique_ptr<TLGConfiguracoes> g_instancia;

const QString kGeral = QStringLiteral("GERAL");
const QString kExibir = QStringLiteral("EXIBIR");
const QString kModulos = QStringLiteral("MODULOS");
const QString kDocumentos = QStringLiteral("DOCUMENTOS");
const QString kMerenda = QStringLiteral("MERENDA");

// View 0 of every module's query window.
const QString kVisaoPadrao = QStringLiteral("PADRÃO");
// Fallback for the Colunas entry of a section that has none yet: forty letters T.
const QString kColunasPadrao = QString(40, QLatin1Char('T'));

}

// The new object is filled while still local and published afterwards. If either read throws,
// g_instancia stays null and the next call starts afresh. Later calls return the same object
// without reading the files again.
TLGConfiguracoes& TLGConfiguracoes::Criar()
{
    if (!g_instancia) {
        std::unique_ptr<TLGConfiguracoes> nova(new TLGConfiguracoes());
        nova->LerArquivoIni();
        nova->LerCustomConfig();
        g_instancia = std::move(nova);
        InstalarFonteTimbreConfiguracoes();
    }
    return *g_instancia;
}

// Does not create anything, so callers must be ready for null.
TLGConfiguracoes* TLGConfiguracoes::Instancia()
{
    return g_instancia.get();
}

void TLGConfiguracoes::Liberar()
{
    g_instancia.reset();
}

TLGConfiguracoes::TLGConfiguracoes() : m_dados(std::make_unique<TDataAccess>())
{
}

// Abandons a transaction still pending when the settings go away; it has no effect unless
// m_Conectado is set.
TLGConfiguracoes::~TLGConfiguracoes()
{
    if (m_dados)
        CancelarTransacao();
}

QString TLGConfiguracoes::CaminhoArquivoIni()
{
    return ::CaminhoConfiguracaoIni();
}

QString TLGConfiguracoes::CaminhoEsquemaCustomConfig()
{
    // Joined without a separator, so PastaPrograma has to end in one; the default logo paths in
    // LerArquivoIni rely on the same.
    return Aplicacao::PastaPrograma() + QStringLiteral("schemas/SchemaCustomConfig11.xsd");
}

// Without a connection this and the two methods below do nothing and give the caller no sign of
// it. All three must use the same transaction name.
void TLGConfiguracoes::IniciarTransacao()
{
    if (m_Conectado && m_dados)
        m_dados->IniciaTransacao(QStringLiteral("Configuracoes"));
}

void TLGConfiguracoes::ConfirmarTransacao()
{
    if (m_Conectado && m_dados)
        m_dados->ConfirmaTransacao(QStringLiteral("Configuracoes"));
}

void TLGConfiguracoes::CancelarTransacao()
{
    if (m_Conectado && m_dados)
        m_dados->CancelaTransacao(QStringLiteral("Configuracoes"));
}

// These names are both the keys of m_modulos and the endings of the ini keys: Alunos gives
// CampoAlunos, OrdemAlunos and VisaoAlunos. Renaming one would leave its saved choices unread, and
// a module missing here is neither loaded nor saved.
const QStringList& TLGConfiguracoes::ModulosOrdenacao()
{
    static const QStringList modulos = {
        QStringLiteral("Alunos"),  QStringLiteral("Servidores"),     QStringLiteral("Escolas"),
        QStringLiteral("Cursos"),  QStringLiteral("Turmas"),         QStringLiteral("Atas"),
        QStringLiteral("Livros"),  QStringLiteral("Produtos"),       QStringLiteral("Estoque"),
        QStringLiteral("Refeicoes"), QStringLiteral("Transferencias"), QStringLiteral("Historicos"),
        QStringLiteral("Calendarios")};
    return modulos;
}

QString TLGConfiguracoes::CampoPadraoModulo(const QString& modulo)
{
    if (modulo == QLatin1String("Transferencias"))
        return QStringLiteral("Código transferência");
    if (modulo == QLatin1String("Historicos"))
        return QStringLiteral("Código histórico");
    if (modulo == QLatin1String("Calendarios"))
        return QStringLiteral("Ano letivo");
    return QStringLiteral("Código");
}

// Calendars are sorted by school year by default, so descending order puts the latest year first.
QString TLGConfiguracoes::OrdemPadraoModulo(const QString& modulo)
{
    return modulo == QLatin1String("Calendarios") ? QStringLiteral("Decrescente") : QStringLiteral("Crescente");
}

// Each value has its own default, so a missing file or a partly filled one still gives a full set
// of settings. Section, key and type must match those in GravarArquivoIni. EnderecoNotasVersao is
// the exception, as it is read here but not written there.
void TLGConfiguracoes::LerArquivoIni()
{
    const TArquivoIni ini(CaminhoArquivoIni());
    const QString pasta = Aplicacao::PastaPrograma();

    m_CaminhoBanco = ini.LerTexto(kGeral, QStringLiteral("CaminhoBanco"), CaminhoBancoPadrao());
    m_ValidarCPF_CNPJ = ini.LerBooleano(kGeral, QStringLiteral("ValidarCPF_CNPJ"), true);
    m_VerificarDocsRepetidos = ini.LerBooleano(kGeral, QStringLiteral("VerificarDocsRepetidos"), true);
    m_PreencherCidades_UFs = ini.LerBooleano(kGeral, QStringLiteral("PreencherCidades_UFs"), true);
    m_CaminhoLogoEstabelecimento =
        ini.LerTexto(kGeral, QStringLiteral("CaminhoLogoEstabelecimento"), pasta + QStringLiteral("LogoDefault.jpg"));
    m_CaminhoLogoEntidade =
        ini.LerTexto(kGeral, QStringLiteral("CaminhoLogoEntidade"), pasta + QStringLiteral("LogoDefaultEntidade.jpg"));
    m_EnderecoNotasVersao = ini.LerTexto(kGeral, QStringLiteral("EnderecoNotasVersao"));

    m_CorCampoSelecionado = ini.LerCor(kExibir, QStringLiteral("CorCampoSelecionado"), Cores::CorFocoPadrao);
    m_Nome = ini.LerTexto(kExibir, QStringLiteral("Nome"), QStringLiteral("Calibri"));
    m_Tamanho = ini.LerInteiro(kExibir, QStringLiteral("Tamanho"), 10);
    m_Cor = ini.LerCor(kExibir, QStringLiteral("Cor"), 0x0059544A);
    m_Negrito = ini.LerBooleano(kExibir, QStringLiteral("Negrito"), false);
    m_Italico = ini.LerBooleano(kExibir, QStringLiteral("Italico"), false);
    m_Sublinhado = ini.LerBooleano(kExibir, QStringLiteral("Sublinhado"), false);
    m_FecharJanelas = ini.LerBooleano(kExibir, QStringLiteral("FecharJanelas"), true);

    for (const QString& modulo : ModulosOrdenacao()) {
        // Indexing creates the entry on the first read; on a later one the three fields are simply
        // overwritten.
        TOrdemModulo& m = m_modulos[modulo];
        m.Campo = ini.LerTexto(kModulos, QStringLiteral("Campo") + modulo, CampoPadraoModulo(modulo));
        m.Ordem = ini.LerTexto(kModulos, QStringLiteral("Ordem") + modulo, OrdemPadraoModulo(modulo));
        m.Visao = ini.LerTexto(kModulos, QStringLiteral("Visao") + modulo, kVisaoPadrao);
    }

    m_ImprimirBoletim = ini.LerBooleano(kDocumentos, QStringLiteral("ImprimirBoletim"), true);
    m_ImprimirTransferencia = ini.LerBooleano(kDocumentos, QStringLiteral("ImprimirTransferencia"), true);
    m_ImprimirHistorico = ini.LerBooleano(kDocumentos, QStringLiteral("ImprimirHistorico"), true);
    m_ImprimirAta = ini.LerBooleano(kDocumentos, QStringLiteral("ImprimirAta"), true);
    m_BoletinsImpressos = ini.LerInteiro(kDocumentos, QStringLiteral("BoletinsImpressos"), 2);
    m_OrdemPreenchimento = ini.LerInteiro(kDocumentos, QStringLiteral("OrdemPreenchimento"), 2);
    m_ValidadeCarteiraTermino = ini.LerBooleano(kDocumentos, QStringLiteral("ValidadeCarteiraTermino"), true);
    m_ValidadeCarteiraInformada = ini.LerBooleano(kDocumentos, QStringLiteral("ValidadeCarteiraInformada"), false);

    m_SaidaConsumido = ini.LerBooleano(kMerenda, QStringLiteral("SaidaConsumido"), true);
    m_SaidaSaldoAtual = ini.LerBooleano(kMerenda, QStringLiteral("SaidaSaldoAtual"), false);
}

// Writes the settings currently in memory, including those that still have their default, so a
// default becomes a stored value after the first save. The grid columns are not included;
// GravarColunas takes care of them.
void TLGConfiguracoes::GravarArquivoIni()
{
    TArquivoIni ini(CaminhoArquivoIni());

    ini.GravarTexto(kGeral, QStringLiteral("CaminhoBanco"), m_CaminhoBanco);
    ini.GravarBooleano(kGeral, QStringLiteral("ValidarCPF_CNPJ"), m_ValidarCPF_CNPJ);
    ini.GravarBooleano(kGeral, QStringLiteral("VerificarDocsRepetidos"), m_VerificarDocsRepetidos);
    ini.GravarBooleano(kGeral, QStringLiteral("PreencherCidades_UFs"), m_PreencherCidades_UFs);
    ini.GravarTexto(kGeral, QStringLiteral("CaminhoLogoEstabelecimento"), m_CaminhoLogoEstabelecimento);
    ini.GravarTexto(kGeral, QStringLiteral("CaminhoLogoEntidade"), m_CaminhoLogoEntidade);

    ini.GravarCor(kExibir, QStringLiteral("CorCampoSelecionado"), m_CorCampoSelecionado);
    ini.GravarTexto(kExibir, QStringLiteral("Nome"), m_Nome);
    ini.GravarInteiro(kExibir, QStringLiteral("Tamanho"), m_Tamanho);
    ini.GravarCor(kExibir, QStringLiteral("Cor"), m_Cor);
    ini.GravarBooleano(kExibir, QStringLiteral("Negrito"), m_Negrito);
    ini.GravarBooleano(kExibir, QStringLiteral("Italico"), m_Italico);
    ini.GravarBooleano(kExibir, QStringLiteral("Sublinhado"), m_Sublinhado);
    ini.GravarBooleano(kExibir, QStringLiteral("FecharJanelas"), m_FecharJanelas);

    for (const QString& modulo : ModulosOrdenacao()) {
        // Unlike indexing, value() adds no entry to the map and gives a default-constructed one if
        // the module is absent.
        const TOrdemModulo m = m_modulos.value(modulo);
        ini.GravarTexto(kModulos, QStringLiteral("Campo") + modulo, m.Campo);
        ini.GravarTexto(kModulos, QStringLiteral("Ordem") + modulo, m.Ordem);
        ini.GravarTexto(kModulos, QStringLiteral("Visao") + modulo, m.Visao);
    }

    ini.GravarBooleano(kDocumentos, QStringLiteral("ImprimirBoletim"), m_ImprimirBoletim);
    ini.GravarBooleano(kDocumentos, QStringLiteral("ImprimirTransferencia"), m_ImprimirTransferencia);
    ini.GravarBooleano(kDocumentos, QStringLiteral("ImprimirHistorico"), m_ImprimirHistorico);
    ini.GravarBooleano(kDocumentos, QStringLiteral("ImprimirAta"), m_ImprimirAta);
    ini.GravarInteiro(kDocumentos, QStringLiteral("BoletinsImpressos"), m_BoletinsImpressos);
    ini.GravarInteiro(kDocumentos, QStringLiteral("OrdemPreenchimento"), m_OrdemPreenchimento);
    ini.GravarBooleano(kDocumentos, QStringLiteral("ValidadeCarteiraTermino"), m_ValidadeCarteiraTermino);
    ini.GravarBooleano(kDocumentos, QStringLiteral("ValidadeCarteiraInformada"), m_ValidadeCarteiraInformada);

    ini.GravarBooleano(kMerenda, QStringLiteral("SaidaConsumido"), m_SaidaConsumido);
    ini.GravarBooleano(kMerenda, QStringLiteral("SaidaSaldoAtual"), m_SaidaSaldoAtual);

    // Must stay last, after all the values have been handed to ini.
    ini.Salvar();
}

// m_ColunasGrade holds the columns of one section at a time, so each call replaces those read
// before.
void TLGConfiguracoes::LerColunas(const QString& secao)
{
    m_ColunasGrade = TArquivoIni(CaminhoArquivoIni()).LerTexto(secao, QStringLiteral("Colunas"), kColunasPadrao);
}

// Stores whatever m_ColunasGrade holds now. If another section was read in between, its columns
// would be saved under this one, so load or set the field for the same section first.
void TLGConfiguracoes::GravarColunas(const QString& secao)
{
    TArquivoIni ini(CaminhoArquivoIni());
    ini.GravarTexto(secao, QStringLiteral("Colunas"), m_ColunasGrade);
    ini.Salvar();
}

// The reader is built on first use and then kept, so both paths are worked out once and a later
// change to them is not noticed.
IXMLReaderCustom& TLGConfiguracoes::LeitorCustomConfig()
{
    if (!m_leitorXml)
        m_leitorXml = std::make_unique<TXMLCustomReader>(m_custom, CaminhoCustomConfig(), CaminhoEsquemaCustomConfig());
    return *m_leitorXml;
}

void TLGConfiguracoes::LerCustomConfig()
{
    LeitorCustomConfig().Ler();
}

void TLGConfiguracoes::ExibirSobre()
{
    // The dialog lives on the stack and is destroyed on return, so Executar has to last until it
    // is closed.
    TUISobre sobre;
    Dialogos::Executar(&sobre);
}
