/*
 * Lists minutes in a grid, narrows them by school and hands alter, view and print requests to the
 * logic object. The current view decides the path: in the not-finalised view prints are built as
 * previews from the class or course of the selected row, while in the others the stored record is
 * fetched by its code and type. The school box works through the filter manager of the shared
 * window, replacing one column filter at each choice. Changing the view resets the box before the
 * schools are listed again.
 */
#include "UntUIConsultaAtas.h"

#include "ClsMensagem.h"
#include "NxqGradeConsulta.h"
#include "UntColunasAtas.h"
#include "UntConfiguracaoConsultas.h"
#include "UntLGAtas.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
// Serves both as the first item of the school box and as the value FiltrarEscola compares with, so
// the two uses must stay the same text.
const QString kTodas = QStringLiteral("TODAS");
const QString kTituloEscola = QStringLiteral("Escola");
// Both numbers are compared with VisaoAtual(), so they must keep matching what it returns for
// these views.
constexpr int kVisaoNaoFinalizadas = 2;
constexpr int kVisaoPrincipalNoa = 1;
}  // namespace

TUIConsultaAtas::TUIConsultaAtas(TLGAtas& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    // The two prints of minutes under Imprimir (itself the grid print), and
    // on the grid's pop-up menu.
    QAction* imprimir = Acao("ActImprimir");
    auto* menuImprimir = new QMenu(this);
    menuImprimir->setObjectName(QStringLiteral("MnuImprimir"));
    QAction* individual = NovaAcao("ActImprimirAtaIndividual", QStringLiteral("Imprimir a ata selecionada"),
                                   Qt::CTRL | Qt::ALT | Qt::Key_P);
    QAction* unificadas = NovaAcao("ActImprimirAtasUnificadas",
                                   QStringLiteral("Imprimir atas unificadas do curso selecionado"),
                                   Qt::CTRL | Qt::ALT | Qt::Key_U);
    menuImprimir->addActions({individual, unificadas});
    imprimir->setMenu(menuImprimir);
    // With this mode a click on the button still runs the grid print, and only its arrow opens the
    // menu.
    if (auto* botao = qobject_cast<QToolButton*>(Barra()->widgetForAction(imprimir)))
        botao->setPopupMode(QToolButton::MenuButtonPopup);
    // Connects an action to a member function, checking at trigger time that the action is enabled
    // and the grid has rows, since the prints read the selected row. The inner lambda copies all
    // it needs, because ligar and its parameters are gone when the action fires.
    const auto ligar = [this](QAction* acao, const QString& operacao, void (TUIConsultaAtas::*slot)()) {
        connect(acao, &QAction::triggered, this, [this, acao, operacao, slot] {
            if (acao->isEnabled() && Grade()->TemLinhas())
                Executar(operacao, [this, slot] { (this->*slot)(); });
        });
    };
    ligar(individual, QStringLiteral("imprimir a ata selecionada"), &TUIConsultaAtas::ImprimirAtaSelecionada);
    ligar(unificadas, QStringLiteral("imprimir as atas unificadas"), &TUIConsultaAtas::ImprimirUnificadasDoCurso);
    // The pop-up items trigger the original actions instead of calling the prints, so the row
    // check in ligar covers them too.
    for (const auto& [item, origem] : {std::pair{"PmiImprimirAta", individual},
                                       std::pair{"PmiImprimirAtasUnificadas", unificadas}}) {
        QAction* pmi = PmOpcao()->addAction(origem->text());
        pmi->setObjectName(QLatin1String(item));
        connect(pmi, &QAction::triggered, origem, &QAction::trigger);
    }
    Acao("ActExportar")->setText(QStringLiteral("Exportar dados..."));

    // The school box, before the view box.
    m_lblEscola = new QLabel(QStringLiteral("Escola:"), this);
    m_lblEscola->setObjectName(QStringLiteral("LblEscola"));
    m_cboEscolas = new QComboBox(this);
    m_cboEscolas->setObjectName(QStringLiteral("CboEscolas"));
    m_cboEscolas->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cboEscolas->setMaxVisibleItems(20);
    if (auto* barra = findChild<QHBoxLayout*>(QStringLiteral("LayBarra"))) {
        // Both inserts use the same index, so the second one lands to the left of the first. With
        // the view label at 3, the box goes to 3, then the school label takes 3 and pushes the box
        // to 4 and the view label to 5.
        const int visoes = barra->indexOf(findChild<QWidget*>(QStringLiteral("LblVisoes")));
        barra->insertWidget(visoes, m_cboEscolas);
        barra->insertWidget(visoes, m_lblEscola);
    }
    // The activated signal comes from a user's choice, not from setCurrentIndex, so refilling or
    // resetting the box in code does not run the filter.
    connect(m_cboEscolas, &QComboBox::activated, this,
            [this] { Executar(QStringLiteral("filtrar as atas da escola"), [this] { CboEscolasSelect(); }); });
    // After the shared window has cleared the filters and opened the new view.
    connect(CboVisoes(), &QComboBox::activated, this, [this] {
        Executar(QStringLiteral("mudar a visão"), [this] {
            // Must come before CarregarEscolas, which keeps the current text: otherwise the former
            // school could stay selected after its filter was cleared.
            m_cboEscolas->setCurrentIndex(0);
            AjustarAcoesVisao();
            CarregarEscolas();
        });
    });
    // Clearing every filter clears the school's too.
    for (QAction* limpar : {Acao("ActLimparFiltros"), findChild<QAction*>(QStringLiteral("PmiRemoverTodos"))})
        if (limpar)
            connect(limpar, &QAction::triggered, this, [this] { m_cboEscolas->setCurrentIndex(0); });

    TConfiguracaoConsulta c = ConfiguracaoConsultaModulo(EnModulos::ModuloAtas, &m_logica.Dados());
    // A view setting that names none of the views leaves the box empty and
    // shows the classes whose minutes are not final.
    c.VisaoForaDaLista = QStringLiteral("NÃO FINALIZADAS");
    // The configuration is moved away here, so every setting has to be made on it before this
    // line.
    Configurar(std::move(c));
    // The module's name has blanks: the window goes by its class name.
    setObjectName(QStringLiteral("TUIConsultaAtas"));
    // The state of the shared print action is copied once, to the two actions and then to their
    // pop-up items; a later change to it does not reach them.
    for (QAction* acao : {individual, unificadas})
        acao->setEnabled(imprimir->isEnabled());
    for (const char* item : {"PmiImprimirAta", "PmiImprimirAtasUnificadas"})
        findChild<QAction*>(QLatin1String(item))->setEnabled(imprimir->isEnabled());
    AjustarAcoesVisao();
    CarregarEscolas();
}

TUIConsultaAtas::~TUIConsultaAtas() = default;

QAction* TUIConsultaAtas::NovaAcao(const char* nome, const QString& texto, const QKeySequence& atalho)
{
    auto* acao = new QAction(texto, this);
    acao->setObjectName(QLatin1String(nome));
    acao->setShortcut(atalho);
    // The shortcut works while the focus is in this window or one of its children, which also
    // needs the action to be added to the window below.
    acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(acao);
    return acao;
}

bool TUIConsultaAtas::VisaoNaoFinalizadas() const
{
    return VisaoAtual() == kVisaoNaoFinalizadas;
}

void TUIConsultaAtas::AjustarAcoesVisao()
{
    const bool armazenadas = !VisaoNaoFinalizadas();
    Acao("ActAlterar")->setVisible(armazenadas);
    Acao("ActVisualizar")->setVisible(armazenadas);
    Grade()->setFocus();
}

// Rebuilds the list for the current view and restores the earlier choice by name, since its
// position may have changed. A name no longer listed, or the empty text of the first call, gives
// index -1 and falls back to the first item.
void TUIConsultaAtas::CarregarEscolas()
{
    const QString atual = m_cboEscolas->currentText();
    m_cboEscolas->clear();
    m_cboEscolas->addItem(kTodas);
    m_cboEscolas->addItems(m_logica.ListarEscolas(VisaoAtual()));
    // One school or none: nothing to choose.
    const bool varias = m_cboEscolas->count() >= 3;
    m_lblEscola->setVisible(varias);
    m_cboEscolas->setVisible(varias);
    const int indice = m_cboEscolas->findText(atual);
    m_cboEscolas->setCurrentIndex(indice < 0 ? 0 : indice);
}

void TUIConsultaAtas::CboEscolasSelect()
{
    FiltrarEscola(m_cboEscolas->currentText().trimmed());
    AtualizarFiltros();
}

void TUIConsultaAtas::FiltrarEscola(const QString& escola)
{
    TGerenciadorFiltros* filtros = Filtros();
    if (!filtros)
        return;
    // Removing the former filter first makes a new choice replace it. Choosing school A and then B
    // leaves one filter, for B; choosing TODAS afterwards leaves none.
    filtros->ExcluiFiltrosColuna(kTituloEscola);
    if (escola == kTodas)
        return;
    // The name is the filter's value, sent as a query parameter.
    auto filtro = std::make_unique<TFiltro>();
    filtro->SetAtivo(true);
    filtro->SetNomeColuna(kTituloEscola);
    filtro->SetCampoBD(QStringLiteral("NOMEESCOLA"));
    filtro->SetTipoDados(Filtros::kTexto);
    filtro->SetOperador(Filtros::Igual);
    filtro->SetValor(escola);
    filtro->SetOperadorLogico(Filtros::E);
    // Ownership passes to the manager, so filtro is null after this call.
    filtros->AdicionaFiltro(std::move(filtro));
}

void TUIConsultaAtas::Atualizar()
{
    CarregarEscolas();
    if (Filtros())
        Filtros()->AplicaFiltros();
    AtualizarFiltros();
}

// The type is read from the row only in the view numbered 1; in any other view the result is
// AtaPrincipal whatever the row holds.
EnTipoAta::Valores TUIConsultaAtas::TipoAtaSelecionada() const
{
    if (VisaoAtual() != kVisaoPrincipalNoa)
        return EnTipoAta::AtaPrincipal;
    return EnTipoAta::StrToTipoAta(CampoAtual(QStringLiteral("TIPOATA")).toString().trimmed());
}

int TUIConsultaAtas::CampoInteiro(const char* campo) const
{
    // A null or non-numeric value becomes 0, so callers cannot tell it from a real zero.
    return CampoAtual(QLatin1String(campo)).toInt();
}

// ----- alter and view -----

void TUIConsultaAtas::Editar(EnAcao::Valores acao)
{
    // Checked here as well as by hiding the actions, because rows of this view are handled by
    // class code and not by record code.
    if (VisaoNaoFinalizadas())
        return;
    m_logica.EditarAta(acao, CampoInteiro("CODIGOATA"), TipoAtaSelecionada());
}

void TUIConsultaAtas::ActAlterarExecute()
{
    Editar(EnAcao::Alteracao);
}

void TUIConsultaAtas::ActVisualizarExecute()
{
    Editar(EnAcao::Visualizacao);
}

// ----- prints -----

void TUIConsultaAtas::ImprimirAtaSelecionada()
{
    if (VisaoNaoFinalizadas()) {
        // The class's minutes as they would be now; the signers are not needed.
        const std::unique_ptr<TAta> previa = m_logica.MontarAtaPrevia(CampoInteiro("CODIGOTURMA"));
        m_logica.ImprimirAta(previa.get(), true);
        return;
    }
    const std::unique_ptr<TAta> ata = m_logica.RecuperarAta(CampoInteiro("CODIGOATA"), TipoAtaSelecionada());
    // The order matters: the null test protects the dereferences after it, and the first check
    // that fails stops the print. The record stays owned here, so it lives until ImprimirAta
    // returns.
    if (ata && m_logica.ResponsaveisPreenchidos(*ata) && m_logica.DataAvaliacaoNoaInformada(*ata))
        m_logica.ImprimirAta(ata.get(), false);
}

void TUIConsultaAtas::ImprimirUnificadasDoCurso()
{
    // In the not-finalised view the type is AtaPrincipal, so this refusal can only stop rows of
    // the view numbered 1.
    if (TipoAtaSelecionada() != EnTipoAta::AtaPrincipal) {
        TMensagem::Informacao(
            QStringLiteral("Não é possível imprimir atas unificadas para o tipo da ata selecionado."));
        return;
    }
    EnModeloAta::Valores modelo = EnModeloAta::SemModeloAta;
    if (VisaoNaoFinalizadas()) {
        // The calendar, school and course of the selected row pick the previews, and the first
        // preview then stands for the whole set in the model check and the options.
        const std::unique_ptr<TAtasUnificadas> previas = m_logica.ListarAtasPreviasUnificadas(
            CampoInteiro("CODIGOCALENDARIO"), CampoInteiro("CODIGOESCOLA"), CampoInteiro("CODIGOCURSO"));
        if (previas && m_logica.VerificarModeloUnificado(*previas->GetItem(0), modelo))
            m_logica.AbrirOpcoesImpressaoUnificada(*previas->GetItem(0), modelo, true);
        return;
    }
    const std::unique_ptr<TAta> ata = m_logica.RecuperarAta(CampoInteiro("CODIGOATA"), TipoAtaSelecionada());
    // The model check comes first because modelo is passed on to the options; the signers are
    // required here but not for previews.
    if (ata && m_logica.VerificarModeloUnificado(*ata, modelo) && m_logica.ResponsaveisPreenchidos(*ata))
        m_logica.AbrirOpcoesImpressaoUnificada(*ata, modelo, false);
}
