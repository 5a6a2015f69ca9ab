#include "UntUIConsultaMovEstoque.h"

#include "ClsConjuntoDados.h"
#include "ClsCores.h"
#include "ClsCoresQt.h"
#include "ClsDialogos.h"
#include "ClsGenericListener.h"
#include "ClsMensagem.h"
#include "EnumTipoOperacao.h"
#include "NxqGradeConsulta.h"
#include "NxqMorUtils.h"
#include "UntColunasMovEstoque.h"
#include "UntConfiguracaoConsultas.h"
#include "UntLGMovEstoque.h"
#include "UntUIRelatorioMovimentacaoEstoque.h"

#include "ui_UntUITotaisMovEstoque.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace {
const QString kCampoTipo = QStringLiteral("TIPO");

// "#,##0.00;-#,##0.00", blue above 0, black at 0, red below.
void MostrarTotal(QLabel* rotulo, double valor)
{
    rotulo->setText(MorUtils::FormatarNumero(2, valor));
    const char* cor = valor > 0 ? "blue" : valor < 0 ? "red" : "black";
    rotulo->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(QLatin1String(cor)));
}
}  // namespace

TUIConsultaMovEstoque::TUIConsultaMovEstoque(TLGMovEstoque& logica, QWidget* pai)
    : TUIConsulta(pai), m_logica(logica)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The totals of the items shown, under the grid: a panel of its own form.
    m_totais = new QGroupBox(this);  // owned by the window
    Ui::TotaisMovEstoque totais;
    totais.setupUi(m_totais);
    m_entradas = totais.LblValorEntradas;
    m_saidas = totais.LblValorSaidas;
    m_diferenca = totais.LblValorDiferenca;
    layout()->addWidget(m_totais);

    // The module's own actions.
    m_incluirSaida = new QAction(QStringLiteral("Incluir saída de produtos"), this);
    m_incluirSaida->setObjectName(QStringLiteral("ActIncluirSaida"));
    m_incluirSaida->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    m_relatorio = new QAction(QStringLiteral("Impressão do relatório de controle de estoque"), this);
    m_relatorio->setObjectName(QStringLiteral("ActRelatorioControleEstoque"));
    Barra()->insertAction(Acao("ActAlterar"), m_incluirSaida);
    Barra()->insertAction(Acao("ActFerramentas"), m_relatorio);
    // The tool bar shows short captions, so all of it fits a 1366-pixel
    // screen; the whole names stay in the tips and menus.
    if (QAction* incluir = Acao("ActIncluir")) {
        incluir->setText(QStringLiteral("Incluir entrada de produtos"));
        incluir->setIconText(QStringLiteral("Entrada"));
    }
    m_incluirSaida->setIconText(QStringLiteral("Saída"));
    m_relatorio->setIconText(QStringLiteral("Relatório"));
    connect(m_incluirSaida, &QAction::triggered, this, [this] {
        if (m_incluirSaida->isEnabled())
            Cadastrar(EnAcao::Inclusao * 10 + EnTipoOperacao::OperacaoSaida);
    });
    connect(m_relatorio, &QAction::triggered, this, [this] {
        if (m_relatorio->isEnabled())
            ImprimirRelatorio();
    });

    TConfiguracaoConsulta c = ConfiguracaoConsultaModulo(EnModulos::ModuloMovimentacaoEstoque, &m_logica.Dados());
    c.TemPermissao = &TLGMovEstoque::TemPermissao;
    Configurar(std::move(c));
    m_incluirSaida->setEnabled(TLGMovEstoque::TemPermissao(QStringLiteral("Incluir")));
    m_relatorio->setEnabled(TLGMovEstoque::TemPermissao(QStringLiteral("Imprimir")));
    MostrarPainelTotais();

    // The legend filters by type; the totals follow every change of the rows shown.
    connect(this, &TUIConsulta::LegendaClicada, this, [this](int entrada) {
        FiltrarTipo(entrada);
        DispararTotais();
    });
    connect(CboVisoes(), &QComboBox::activated, this, [this] {
        MostrarPainelTotais();
        DispararTotais();
    });
    for (const char* nome : {"ActFiltros", "ActLimparFiltros"})
        if (QAction* acao = Acao(nome))
            connect(acao, &QAction::triggered, this, &TUIConsultaMovEstoque::DispararTotais);
    const auto conectarMenu = [this](QMenu* menu, const auto& proprio) -> void {
        for (QAction* acao : menu->actions()) {
            if (acao->menu())
                proprio(acao->menu(), proprio);
            else
                connect(acao, &QAction::triggered, this, &TUIConsultaMovEstoque::DispararTotais);
        }
    };
    conectarMenu(PmFiltro(), conectarMenu);
}

TUIConsultaMovEstoque::~TUIConsultaMovEstoque()
{
    m_logica.SetAoAlterar({});
}

void TUIConsultaMovEstoque::showEvent(QShowEvent* evento)
{
    TUIConsulta::showEvent(evento);
    if (m_ouvinte)
        return;
    // Named after the stock's event: another workstation's change brings new
    // totals as it brings new rows; the window and the logic fire it too.
    m_ouvinte = std::make_unique<TGenericListener>(
        TLGMovEstoque::kOrigemConsulta, false, [](void* janela) { static_cast<TUIConsultaMovEstoque*>(janela)->AtualizarTotais(); },
        this);
    m_logica.SetAoAlterar([this] { DispararTotais(); });
}

void TUIConsultaMovEstoque::closeEvent(QCloseEvent* evento)
{
    m_logica.SetAoAlterar({});
    m_ouvinte.reset();
    if (m_janelaRelatorio)
        m_janelaRelatorio->reject();
    TUIConsulta::closeEvent(evento);
}

void TUIConsultaMovEstoque::DispararTotais()
{
    if (m_ouvinte)
        m_ouvinte->Disparar();
}

void TUIConsultaMovEstoque::MostrarPainelTotais()
{
    m_totais->setVisible(VisaoAtual() == 1);
}

void TUIConsultaMovEstoque::AtualizarTotais()
{
    try {
        const TTotaisMovEstoque totais = m_logica.CalcularTotais(VisaoAtual());
        MostrarTotal(m_entradas, totais.Entradas);
        MostrarTotal(m_saidas, totais.Saidas);
        MostrarTotal(m_diferenca, totais.Diferenca);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& erro) {
        qWarning("Totais do estoque não calculados: %s", erro.what());
    }
}

void TUIConsultaMovEstoque::FiltrarTipo(int tipo)
{
    TGerenciadorFiltros* filtros = Filtros();
    if (!filtros)
        return;
    const QString texto = EnTipoOperacao::ToStr(EnTipoOperacao::Valores(tipo));
    bool mantido = false;
    for (const auto& filtro : filtros->Filtros())
        mantido = mantido || (tipo > 0 && filtro->Ativo() && filtro->CampoBD() == kCampoTipo && filtro->Valor() == texto);
    if (mantido)
        return;
    const QString titulo = TListaColunas(DeclaracaoConsultaMovEstoque().Colunas).ColunaPorCampo(kCampoTipo)->Titulo;
    filtros->ExcluiFiltrosColuna(titulo);
    if (tipo > 0) {
        auto filtro = std::make_unique<TFiltro>();
        filtro->SetAtivo(true);
        filtro->SetNomeColuna(titulo);
        filtro->SetCampoBD(kCampoTipo);
        filtro->SetTipoDados(Filtros::kTexto);
        filtro->SetOperador(Filtros::Igual);
        filtro->SetValor(texto);
        filtro->SetOperadorLogico(Filtros::E);
        filtros->AdicionaFiltro(std::move(filtro));
    }
    AtualizarFiltros();
}

void TUIConsultaMovEstoque::Cadastrar(int acaoTipo)
{
    const auto acao = EnAcao::Valores(acaoTipo / 10);
    const auto tipo = EnTipoOperacao::Valores(acaoTipo % 10);
    try {
        const int codigo = acao == EnAcao::Inclusao ? 0 : CampoAtual(QStringLiteral("CODIGOMOVESTOQUE")).toInt();
        m_logica.CadastrarMovimentacao(acao, codigo, tipo, this);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("cadastrar a movimentação"));
    }
    // The logic refreshed the grid and fired the totals when the dialog ended.
}

void TUIConsultaMovEstoque::ActIncluirExecute()
{
    Cadastrar(EnAcao::Inclusao * 10 + EnTipoOperacao::OperacaoEntrada);
}

void TUIConsultaMovEstoque::ActAlterarExecute()
{
    const auto tipo = EnTipoOperacao::StrToTipoOperacao(CampoAtual(kCampoTipo).toString());
    Cadastrar(EnAcao::Alteracao * 10 + tipo);
}

void TUIConsultaMovEstoque::ActVisualizarExecute()
{
    const auto tipo = EnTipoOperacao::StrToTipoOperacao(CampoAtual(kCampoTipo).toString());
    Cadastrar(EnAcao::Visualizacao * 10 + tipo);
}

void TUIConsultaMovEstoque::ActExcluirExecute()
{
    const int codigo = CampoAtual(QStringLiteral("CODIGOMOVESTOQUE")).toInt();
    if (CampoAtual(kCampoTipo).toString() == QLatin1String("ENTRADA")) {
        if (!m_logica.PodeExcluirEntrada(codigo)) {
            TMensagem::Informacao(QStringLiteral("A movimentação de entrada não pode ser excluída pois já houve saída "
                                                 "de um ou mais itens do estoque."));
            return;
        }
        DispararTotais();
    }
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir a movimentação"), QString::number(codigo)),
                                Dialogos::BotaoNao))
        return;
    m_logica.ExcluirMovimentacao(codigo);
}

void TUIConsultaMovEstoque::ImprimirRelatorio()
{
    // At most one report window.
    if (m_janelaRelatorio)
        return;
    TUIRelatorioMovimentacaoEstoque janela(m_logica, this);
    m_janelaRelatorio = &janela;
    Dialogos::Executar(&janela);
}
