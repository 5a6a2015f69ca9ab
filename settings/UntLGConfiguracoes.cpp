/*
 * Creates and holds the single settings object and moves its values between memory,
 * Configuracao.ini and Custom.config. Criar reads both files into a new object and publishes it
 * only when that succeeds; other code then reaches it through Instancia until Liberar. Scalar
 * options map one to one to keys, while the grids' order and view live in a map of key texts,
 * completed by the defaults the grids declare. Database transactions take effect only once the
 * object is marked as connected.
 */
#include "UntLGConfiguracoes.h"

#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "ClsChavesIni.h"
#include "IntDialogos.h"
#include "ClsTexto.h"
#include "ClsXMLCustomReader.h"
#include "NxqRegistroConsultas.h"
#include "NxqUtilsGrade.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoesTimbre.h"
#include "UntLGModelosDocumentos.h"

namespace {

std::unique_ptr<TLGConfiguracoes> g_instancia;

}

using ChavesIni::Gravar;
using ChavesIni::Ler;

TLGConfiguracoes& TLGConfiguracoes::Criar()
{
    // Works on a local object so that an exception from LerCustomConfig destroys it and leaves
    // g_instancia null; a later call can then try again.
    if (!g_instancia) {
        std::unique_ptr<TLGConfiguracoes> nova(new TLGConfiguracoes());
        nova->LerArquivoIni();
        nova->LerCustomConfig();
        // Once, at start: the settings are read only here.
        if (!nova->AvisoArquivoIni().isEmpty())
            Dialogos::Mensagem(Dialogos::IconeAviso, nova->AvisoArquivoIni(), Dialogos::BotaoOk, Dialogos::BotaoOk);
        // The object is in place before the letterhead source is installed, so that Instancia
        // already answers from there on.
        g_instancia = std::move(nova);
        InstalarFonteTimbreConfiguracoes();
    }
    return *g_instancia;
}

// Null before a successful Criar and after Liberar, so callers must test it.
TLGConfiguracoes* TLGConfiguracoes::Instancia()
{
    return g_instancia.get();
}

// Runs the destructor, and references obtained from Criar are invalid afterwards.
void TLGConfiguracoes::Liberar()
{
    g_instancia.reset();
}

TLGConfiguracoes::TLGConfiguracoes() : m_dados(std::make_unique<TDataAccess>())
{
}

// The rollback runs in the body, while m_dados still exists. It depends on Conectado, so clearing
// that flag beforehand skips it.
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
    return Aplicacao::PastaPrograma() + QStringLiteral("schemas/SchemaCustomConfig11.xsd");
}

// Begin, commit and rollback pass the same name so that they address the same logical transaction.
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

namespace {
const QString kCampo = QStringLiteral("Campo");
const QString kOrdem = QStringLiteral("Ordem");
const QString kVisao = QStringLiteral("Visao");

// Builds the look-up key of m_modulos: "Campo" and "Alunos" give "CAMPOALUNOS". Reading, setting
// and loading all pass through here, which is why the case of a key in the file does not matter.
QString ChaveIni(const QString& prefixo, const QString& chave)
{
    return Texto::MaiusculaWin1252((prefixo + chave).trimmed());
}
}  // namespace

// Gathered anew at each call because grids may register at different times; grids without an order
// key are left out.
QStringList TLGConfiguracoes::ChavesModulos()
{
    QStringList chaves;
    for (const TDeclaracaoConsulta* consulta : RegistroConsultas::Consultas())
        if (!consulta->Ordem.Chave.isEmpty())
            chaves << consulta->Ordem.Chave;
    return chaves;
}

QString TLGConfiguracoes::ValorModulo(const QString& prefixo, const QString& chave, const QString& padrao) const
{
    // The default applies only when the key is absent. A key present with an empty value gives
    // that empty value.
    const auto it = m_modulos.constFind(ChaveIni(prefixo, chave));
    return it != m_modulos.cend() ? *it : padrao;
}

void TLGConfiguracoes::SetValorModulo(const QString& prefixo, const QString& chave, const QString& valor)
{
    // The map takes the value in either case. A key with no registered grid is also remembered in
    // its original spelling, prefix included, because GravarArquivoIni goes through the registered
    // keys and would otherwise leave it out.
    m_modulos.insert(ChaveIni(prefixo, chave), valor);
    if (!RegistroConsultas::PorChave(chave) && !m_chavesAvulsas.contains(prefixo + chave))
        m_chavesAvulsas << prefixo + chave;
}

QString TLGConfiguracoes::CampoModulo(const QString& chave) const
{
    const TDeclaracaoConsulta* consulta = RegistroConsultas::PorChave(chave);
    return ValorModulo(kCampo, chave, consulta ? consulta->Ordem.Campo : QString());
}

QString TLGConfiguracoes::OrdemModulo(const QString& chave) const
{
    const TDeclaracaoConsulta* consulta = RegistroConsultas::PorChave(chave);
    return ValorModulo(kOrdem, chave, consulta ? consulta->Ordem.Direcao : QString());
}

QString TLGConfiguracoes::VisaoModulo(const QString& chave) const
{
    // The default is worked out even when the map holds a view, so a registered grid must declare
    // at least one.
    const TDeclaracaoConsulta* consulta = RegistroConsultas::PorChave(chave);
    return ValorModulo(kVisao, chave, consulta ? consulta->Visoes.first().Nome : QString());
}

void TLGConfiguracoes::SetCampoModulo(const QString& chave, const QString& valor)
{
    SetValorModulo(kCampo, chave, valor);
}

void TLGConfiguracoes::SetOrdemModulo(const QString& chave, const QString& valor)
{
    SetValorModulo(kOrdem, chave, valor);
}

void TLGConfiguracoes::SetVisaoModulo(const QString& chave, const QString& valor)
{
    SetValorModulo(kVisao, chave, valor);
}

void TLGConfiguracoes::LerArquivoIni()
{
    // Loading replaces the fields in memory, so unsaved changes are lost when this is called
    // again.
    const TArquivoIni ini(CaminhoArquivoIni());
    m_avisoIni = ini.Danificado();

    m_CaminhoBanco = Ler(ini, ChavesIni::CaminhoBanco);
    m_ValidarCPF_CNPJ = Ler(ini, ChavesIni::ValidarCPF_CNPJ);
    m_VerificarDocsRepetidos = Ler(ini, ChavesIni::VerificarDocsRepetidos);
    m_PreencherCidades_UFs = Ler(ini, ChavesIni::PreencherCidades_UFs);
    m_CaminhoLogoEstabelecimento = Ler(ini, ChavesIni::CaminhoLogoEstabelecimento);
    m_CaminhoLogoEntidade = Ler(ini, ChavesIni::CaminhoLogoEntidade);
    m_EnderecoNotasVersao = Ler(ini, ChavesIni::EnderecoNotasVersao);
    m_EnderecoAjuda = Ler(ini, ChavesIni::EnderecoAjuda);

    m_CorCampoSelecionado = Ler(ini, ChavesIni::CorCampoSelecionado);
    m_Nome = Ler(ini, ChavesIni::Nome);
    m_Tamanho = Ler(ini, ChavesIni::Tamanho);
    m_Cor = Ler(ini, ChavesIni::Cor);
    m_Negrito = Ler(ini, ChavesIni::Negrito);
    m_Italico = Ler(ini, ChavesIni::Italico);
    m_Sublinhado = Ler(ini, ChavesIni::Sublinhado);
    m_FecharJanelas = Ler(ini, ChavesIni::FecharJanelas);

    // The whole section: the grids may register after the file is read, and
    // their declared defaults fill what it lacks.
    const QString secao = QString::fromLatin1(ChavesIni::SecaoModulos);
    // Both are emptied together: the list of loose keys refers to values in the map.
    m_modulos.clear();
    m_chavesAvulsas.clear();
    // The key from the file already carries its prefix, so the prefix passed is empty. When two
    // keys differ only in case, the first one listed wins.
    for (const QString& chave : ini.Chaves(secao))
        if (!m_modulos.contains(ChaveIni(QString(), chave)))
            m_modulos.insert(ChaveIni(QString(), chave), ini.LerTexto(secao, chave));

    m_ImprimirBoletim = Ler(ini, ChavesIni::ImprimirBoletim);
    m_ImprimirTransferencia = Ler(ini, ChavesIni::ImprimirTransferencia);
    m_ImprimirHistorico = Ler(ini, ChavesIni::ImprimirHistorico);
    m_ImprimirAta = Ler(ini, ChavesIni::ImprimirAta);
    m_BoletinsImpressos = Ler(ini, ChavesIni::BoletinsImpressos);
    m_OrdemPreenchimento = Ler(ini, ChavesIni::OrdemPreenchimento);
    m_ValidadeCarteiraTermino = Ler(ini, ChavesIni::ValidadeCarteiraTermino);
    m_ValidadeCarteiraInformada = Ler(ini, ChavesIni::ValidadeCarteiraInformada);

    m_SaidaConsumido = Ler(ini, ChavesIni::SaidaConsumido);
    m_SaidaSaldoAtual = Ler(ini, ChavesIni::SaidaSaldoAtual);
}

// EnderecoNotasVersao and EnderecoAjuda are read by LerArquivoIni but left out here, so changing
// them in memory does not reach the file.
void TLGConfiguracoes::GravarArquivoIni()
{
    TArquivoIni ini(CaminhoArquivoIni());

    Gravar(ini, ChavesIni::CaminhoBanco, m_CaminhoBanco);
    Gravar(ini, ChavesIni::ValidarCPF_CNPJ, m_ValidarCPF_CNPJ);
    Gravar(ini, ChavesIni::VerificarDocsRepetidos, m_VerificarDocsRepetidos);
    Gravar(ini, ChavesIni::PreencherCidades_UFs, m_PreencherCidades_UFs);
    Gravar(ini, ChavesIni::CaminhoLogoEstabelecimento, m_CaminhoLogoEstabelecimento);
    Gravar(ini, ChavesIni::CaminhoLogoEntidade, m_CaminhoLogoEntidade);

    Gravar(ini, ChavesIni::CorCampoSelecionado, m_CorCampoSelecionado);
    Gravar(ini, ChavesIni::Nome, m_Nome);
    Gravar(ini, ChavesIni::Tamanho, m_Tamanho);
    Gravar(ini, ChavesIni::Cor, m_Cor);
    Gravar(ini, ChavesIni::Negrito, m_Negrito);
    Gravar(ini, ChavesIni::Italico, m_Italico);
    Gravar(ini, ChavesIni::Sublinhado, m_Sublinhado);
    Gravar(ini, ChavesIni::FecharJanelas, m_FecharJanelas);

    const QString secao = QString::fromLatin1(ChavesIni::SecaoModulos);
    // Key "Alunos" writes CampoAlunos, OrdemAlunos and VisaoAlunos. Declared defaults are written
    // too, so after a save the file's value applies even if the grid's declaration changes later.
    for (const QString& chave : ChavesModulos()) {
        ini.GravarTexto(secao, kCampo + chave, CampoModulo(chave));
        ini.GravarTexto(secao, kOrdem + chave, OrdemModulo(chave));
        ini.GravarTexto(secao, kVisao + chave, VisaoModulo(chave));
    }
    // Each entry is already a full key such as "VisaoRefeicoes", hence the empty prefix.
    for (const QString& avulsa : m_chavesAvulsas)
        ini.GravarTexto(secao, avulsa, ValorModulo(QString(), avulsa, QString()));

    Gravar(ini, ChavesIni::ImprimirBoletim, m_ImprimirBoletim);
    Gravar(ini, ChavesIni::ImprimirTransferencia, m_ImprimirTransferencia);
    Gravar(ini, ChavesIni::ImprimirHistorico, m_ImprimirHistorico);
    Gravar(ini, ChavesIni::ImprimirAta, m_ImprimirAta);
    Gravar(ini, ChavesIni::BoletinsImpressos, m_BoletinsImpressos);
    Gravar(ini, ChavesIni::OrdemPreenchimento, m_OrdemPreenchimento);
    Gravar(ini, ChavesIni::ValidadeCarteiraTermino, m_ValidadeCarteiraTermino);
    Gravar(ini, ChavesIni::ValidadeCarteiraInformada, m_ValidadeCarteiraInformada);

    Gravar(ini, ChavesIni::SaidaConsumido, m_SaidaConsumido);
    Gravar(ini, ChavesIni::SaidaSaldoAtual, m_SaidaSaldoAtual);

    ini.Salvar();
}

// The query windows keep these strings; one reader and writer for both.
void TLGConfiguracoes::LerColunas(const QString& secao)
{
    // One field serves all grids, and reading another section overwrites it; use the value before
    // the next call.
    m_ColunasGrade = ColunasVisiveis::Ler(secao);
}

void TLGConfiguracoes::GravarColunas(const QString& secao)
{
    // Writes whatever ColunasGrade holds at that moment, so it must first be set for this same
    // section or another grid's flags end up in it.
    if (!ColunasVisiveis::Gravar(secao, m_ColunasGrade))
        throw Excecao(QStringLiteral("Não foi possível gravar as colunas visíveis de %1.").arg(secao));
}

IXMLReaderCustom& TLGConfiguracoes::LeitorCustomConfig()
{
    // Created on first use and then reused. The reader writes straight into m_custom through a
    // reference, so the getters of the Custom.config values see a new reading at once.
    if (!m_leitorXml)
        m_leitorXml = std::make_unique<TXMLCustomReader>(m_custom, CaminhoCustomConfig(), CaminhoEsquemaCustomConfig());
    return *m_leitorXml;
}

void TLGConfiguracoes::LerCustomConfig()
{
    // Exceptions of the reader are not caught here, which is how they reach the caller of Criar.
    LeitorCustomConfig().Ler();
}
