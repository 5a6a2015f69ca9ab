#include "UntLGConfiguracoes.h"

#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "ClsChavesIni.h"
#include "ClsXMLCustomReader.h"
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
    if (!g_instancia) {
        std::unique_ptr<TLGConfiguracoes> nova(new TLGConfiguracoes());
        nova->LerArquivoIni();
        nova->LerCustomConfig();
        g_instancia = std::move(nova);
        InstalarFonteTimbreConfiguracoes();
    }
    return *g_instancia;
}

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

const QStringList& TLGConfiguracoes::ModulosOrdenacao()
{
    static const QStringList modulos = [] {
        QStringList lista;
        for (const TModuloIni& m : ChavesIni::Modulos)
            lista << QString::fromLatin1(m.Modulo);
        return lista;
    }();
    return modulos;
}

QString TLGConfiguracoes::CampoPadraoModulo(const QString& modulo)
{
    const TModuloIni* m = ChavesIni::Modulo(modulo);
    return m ? QString::fromUtf8(m->CampoPadrao) : QString();
}

QString TLGConfiguracoes::OrdemPadraoModulo(const QString& modulo)
{
    const TModuloIni* m = ChavesIni::Modulo(modulo);
    return m ? QString::fromUtf8(m->OrdemPadrao) : QString();
}

void TLGConfiguracoes::LerArquivoIni()
{
    const TArquivoIni ini(CaminhoArquivoIni());

    m_CaminhoBanco = Ler(ini, ChavesIni::CaminhoBanco);
    m_ValidarCPF_CNPJ = Ler(ini, ChavesIni::ValidarCPF_CNPJ);
    m_VerificarDocsRepetidos = Ler(ini, ChavesIni::VerificarDocsRepetidos);
    m_PreencherCidades_UFs = Ler(ini, ChavesIni::PreencherCidades_UFs);
    m_CaminhoLogoEstabelecimento = Ler(ini, ChavesIni::CaminhoLogoEstabelecimento);
    m_CaminhoLogoEntidade = Ler(ini, ChavesIni::CaminhoLogoEntidade);
    m_EnderecoNotasVersao = Ler(ini, ChavesIni::EnderecoNotasVersao);

    m_CorCampoSelecionado = Ler(ini, ChavesIni::CorCampoSelecionado);
    m_Nome = Ler(ini, ChavesIni::Nome);
    m_Tamanho = Ler(ini, ChavesIni::Tamanho);
    m_Cor = Ler(ini, ChavesIni::Cor);
    m_Negrito = Ler(ini, ChavesIni::Negrito);
    m_Italico = Ler(ini, ChavesIni::Italico);
    m_Sublinhado = Ler(ini, ChavesIni::Sublinhado);
    m_FecharJanelas = Ler(ini, ChavesIni::FecharJanelas);

    const QString secao = QString::fromLatin1(ChavesIni::SecaoModulos);
    for (const TModuloIni& modulo : ChavesIni::Modulos) {
        const QString nome = QString::fromLatin1(modulo.Modulo);
        TOrdemModulo& m = m_modulos[nome];
        m.Campo = ini.LerTexto(secao, QStringLiteral("Campo") + nome, QString::fromUtf8(modulo.CampoPadrao));
        m.Ordem = ini.LerTexto(secao, QStringLiteral("Ordem") + nome, QString::fromUtf8(modulo.OrdemPadrao));
        m.Visao = ini.LerTexto(secao, QStringLiteral("Visao") + nome, QString::fromUtf8(ChavesIni::VisaoPadrao));
    }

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
    for (const TModuloIni& modulo : ChavesIni::Modulos) {
        const QString nome = QString::fromLatin1(modulo.Modulo);
        const TOrdemModulo m = m_modulos.value(nome);
        ini.GravarTexto(secao, QStringLiteral("Campo") + nome, m.Campo);
        ini.GravarTexto(secao, QStringLiteral("Ordem") + nome, m.Ordem);
        ini.GravarTexto(secao, QStringLiteral("Visao") + nome, m.Visao);
    }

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
    m_ColunasGrade = ColunasVisiveis::Ler(secao);
}

void TLGConfiguracoes::GravarColunas(const QString& secao)
{
    if (!ColunasVisiveis::Gravar(secao, m_ColunasGrade))
        throw Excecao(QStringLiteral("Não foi possível gravar as colunas visíveis de %1.").arg(secao));
}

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
