/*
 * Drives the list of classes: it builds the actions, menus, legend filters and school box, then
 * sends each command to TLGTurmas. Row commands read the current row when they run, and its type
 * decides which logic call is made or whether the command is refused. Commands that change data
 * ask first where something is deleted, closed or reopened, and end in Atualizar, which reloads
 * the schools and reapplies the filters. Actions are looked up by object name, so the name tables
 * tie tools, pop-up items, permissions and visibility together. The constructor must therefore
 * create the actions before it connects, enables or hides them.
 */
#include "UntUIConsultaTurmas.h"

#include "ClsCurso.h"
#include "ClsMensagem.h"
#include "EnumResultado.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoMulti.h"
#include "NxqGradeConsulta.h"
#include "UntColunasTurmas.h"
#include "UntConfiguracaoConsultas.h"
#include "UntExcecoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGTurmas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

namespace {

// First entry of the school box. CboEscolasSelect turns it into an empty value, which Filtrar
// takes as no filter.
const QString kTodas = QStringLiteral("TODAS");
// The view names are compared with the text of the view box, so they must match it letter by
// letter.
const QString kVisaoCenso = QStringLiteral("CENSO INICIAL");
const QString kVisaoDisciplinas = QStringLiteral("DISCIPLINA X PROFESSOR");
// %1 takes the operation and %2 the class name: "excluir a turma" and "5A" give "Tem certeza que
// deseja excluir a turma '5A'?".
const QString kConfirmarOperacao = QStringLiteral("Tem certeza que deseja %1 '%2'?");

// The tools of the tools module, each with the permission it needs there.
struct TFerramenta {
    const char* Nome;
    const char* Texto;
    // Looked up in the tools module and not always equal to the menu text: "Lançar notas" needs
    // "Lançar notas e aulas dadas".
    const char* Permissao;
    QKeyCombination Atalho;
};

// The order here is the order in the menu, and ActFinalizar marks where the separator goes. An
// entry added here also gets its permission test in HabilitarAcoes, but still has to be connected
// in the constructor.
const TFerramenta kFerramentas[] = {
    {"ActLancarNotas", "Lançar notas", "Lançar notas e aulas dadas", Qt::CTRL | Qt::Key_N},
    {"ActRemanejarAlunos", "Remanejar alunos", "Remanejar alunos", Qt::CTRL | Qt::Key_R},
    {"ActImportacaoDiario", "Importar diários de classe", "Importar diários de classe", {}},
    {"ActFinalizar", "Finalizar período letivo", "Finalizar período letivo da turma", Qt::CTRL | Qt::Key_Z},
    {"ActFinalizarTurmasComp", "Finalizar turmas de atividades complementares",
     "Finalizar turmas de atividades complementares", Qt::CTRL | Qt::ALT | Qt::Key_C},
    {"ActFinalizarTurmasAEE", "Finalizar turmas de AEE", "Finalizar turmas de AEE", Qt::CTRL | Qt::ALT | Qt::Key_E},
    {"ActCancelarFinalizacao", "Cancelar finalização do período letivo",
     "Cancelar finalização do período letivo da turma", Qt::CTRL | Qt::ALT | Qt::Key_Z},
};

// The tools hidden in the census view.
const char* const kSomentePadrao[] = {"ActLancarNotas", "ActFinalizar", "ActFinalizarTurmasComp",
                                      "ActFinalizarTurmasAEE", "ActCancelarFinalizacao"};

// The grid's pop-up items, each bound to its tool.
const std::pair<const char*, const char*> kItensGrade[] = {
    {"PmiLancarNotas", "ActLancarNotas"},
    {"PmiRemanejar", "ActRemanejarAlunos"},
    {nullptr, nullptr},
    {"PmiFinalizar", "ActFinalizar"},
    {"PmiCancelarFinalizacao", "ActCancelarFinalizacao"},
};

// Without an access control instance the answer is no, so the tools stay disabled.
bool PermissaoFerramenta(const QString& acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(EnModulos::ModuloFerramentas, acao);
}

}  // namespace

TUIConsultaTurmas::TUIConsultaTurmas(TLGTurmas& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    // Inclusion of each kind, under Incluir.
    QAction* incluir = Acao("ActIncluir");
    incluir->setText(QStringLiteral("Incluir turma regular"));
    auto* menuIncluir = new QMenu(this);
    menuIncluir->setObjectName(QStringLiteral("MnuIncluir"));
    QAction* regular = NovaAcao("ActTurmaRegular", QStringLiteral("Incluir turma regular"), Qt::CTRL | Qt::Key_I);
    QAction* complementar = NovaAcao("ActTurmaComplementar", QStringLiteral("Incluir turma de atividade complementar"),
                                     Qt::CTRL | Qt::ALT | Qt::Key_I);
    QAction* aee = NovaAcao("ActTurmaAEE", QStringLiteral("Incluir turma de AEE"), Qt::CTRL | Qt::ALT | Qt::Key_A);
    menuIncluir->addActions({regular, complementar, aee});
    incluir->setMenu(menuIncluir);
    // With this mode a click on the button itself includes a regular class and only the arrow
    // opens the menu. The cast gives null if the bar has no tool button for the action.
    if (auto* botao = qobject_cast<QToolButton*>(Barra()->widgetForAction(incluir)))
        botao->setPopupMode(QToolButton::MenuButtonPopup);
    // The regular item only triggers ActIncluir, so the menu and the button share one path.
    connect(regular, &QAction::triggered, incluir, &QAction::trigger);
    // `false` because an inclusion needs no current row and must work on an empty list.
    Ligar(complementar, QStringLiteral("incluir a turma de atividade complementar"), false,
          &TUIConsultaTurmas::ActTurmaComplementarExecute);
    Ligar(aee, QStringLiteral("incluir a turma de AEE"), false, &TUIConsultaTurmas::ActTurmaAEEExecute);

    // The tools, before "Exportar dados...".
    QMenu* ferramentas = MenuFerramentas();
    QAction* exportar = Acao("ActExportar");
    for (const TFerramenta& f : kFerramentas) {
        // Each tool is inserted before ActExportar, so the export entry stays last and the tools
        // keep the order of the table.
        QAction* acao = NovaAcao(f.Nome, QString::fromUtf8(f.Texto), QKeySequence(f.Atalho));
        // The closing tools come after a separator the census view hides.
        if (qstrcmp(f.Nome, "ActFinalizar") == 0)
            m_separadorDiario = ferramentas->insertSeparator(exportar);
        ferramentas->insertAction(exportar, acao);
    }
    ferramentas->insertSeparator(exportar);
    exportar->setText(QStringLiteral("Exportar dados..."));
    Ligar(Acao("ActLancarNotas"), QStringLiteral("lançar as notas da turma"), true,
          &TUIConsultaTurmas::ActLancarNotasExecute);
    Ligar(Acao("ActRemanejarAlunos"), QStringLiteral("remanejar os alunos da turma"), true,
          &TUIConsultaTurmas::ActRemanejarAlunosExecute);
    Ligar(Acao("ActImportacaoDiario"), QStringLiteral("importar os diários de classe"), false,
          &TUIConsultaTurmas::ActImportacaoDiarioExecute);
    Ligar(Acao("ActFinalizar"), QStringLiteral("finalizar o período letivo da turma"), true,
          &TUIConsultaTurmas::ActFinalizarExecute);
    Ligar(Acao("ActCancelarFinalizacao"), QStringLiteral("cancelar a finalização do período letivo da turma"), true,
          &TUIConsultaTurmas::ActCancelarFinalizacaoExecute);
    // These two are connected by hand because Ligar takes a method without arguments and
    // FinalizarTodas needs to know the kind. The enabled test is the same as there.
    for (const bool aee : {false, true}) {
        QAction* acao = Acao(aee ? "ActFinalizarTurmasAEE" : "ActFinalizarTurmasComp");
        connect(acao, &QAction::triggered, this, [this, acao, aee] {
            if (acao->isEnabled())
                Executar(QStringLiteral("finalizar as turmas"), [this, aee] { FinalizarTodas(aee); });
        });
    }
    for (const auto& [item, ferramenta] : kItensGrade) {
        // A null name in the table stands for a separator.
        if (!item) {
            PmOpcao()->addSeparator();
            continue;
        }
        QAction* origem = Acao(ferramenta);
        QAction* pmi = PmOpcao()->addAction(origem->text());
        pmi->setObjectName(QLatin1String(item));
        // The pop-up item triggers the tool instead of calling the method, so the tests for
        // enabled and for rows made in Ligar hold here too.
        connect(pmi, &QAction::triggered, origem, &QAction::trigger);
    }

    // The legend filters.
    const struct {
        const char* Nome;
        std::function<void()> Filtrar;
    } legendas[] = {
        {"ActTodasTurmas", [this] { FiltrarTipo(QString()); }},
        {"ActRegular", [this] { FiltrarTipo(QStringLiteral("REGULAR")); }},
        {"ActAtividadeComplementar", [this] { FiltrarTipo(QStringLiteral("ATIVIDADE COMPLEMENTAR")); }},
        {"ActAEE", [this] { FiltrarTipo(QStringLiteral("AEE")); }},
        {"ActEnviadaCensoInicial", [this] { FiltrarCenso(QStringLiteral("SIM")); }},
        {"ActNaoEnviadaCensoInicial", [this] { FiltrarCenso(QStringLiteral("NÃO")); }},
    };
    for (const auto& l : legendas) {
        QAction* acao = NovaAcao(l.Nome, QString());
        // The filter function is copied into the connection because `legendas` is gone when the
        // constructor ends.
        connect(acao, &QAction::triggered, this, [this, acao, filtrar = l.Filtrar] {
            if (acao->isEnabled())
                Executar(QStringLiteral("filtrar as turmas"), [this, filtrar] {
                    filtrar();
                    AtualizarFiltros();
                });
        });
    }

    // The school box, before the view box.
    m_lblEscola = new QLabel(QStringLiteral("Escola:"), this);
    m_lblEscola->setObjectName(QStringLiteral("LblEscola"));
    m_cboEscolas = new QComboBox(this);
    m_cboEscolas->setObjectName(QStringLiteral("CboEscolas"));
    m_cboEscolas->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (auto* barra = findChild<QHBoxLayout*>(QStringLiteral("LayBarra"))) {
        // Both widgets go in at the same index, so the second pushes the first to the right. If
        // the view label is at 3, the combo enters at 3, then the label takes 3 and the combo
        // moves to 4: label, combo, views.
        const int visoes = barra->indexOf(findChild<QWidget*>(QStringLiteral("LblVisoes")));
        barra->insertWidget(visoes, m_cboEscolas);
        barra->insertWidget(visoes, m_lblEscola);
    }
    // `activated` fires only on a choice by the user, so the setCurrentIndex calls elsewhere in
    // this class move the box without filtering.
    connect(m_cboEscolas, &QComboBox::activated, this,
            [this] { Executar(QStringLiteral("filtrar as turmas da escola"), [this] { CboEscolasSelect(); }); });
    // After the shared window has opened the new view.
    connect(CboVisoes(), &QComboBox::activated, this, [this] {
        // Qt calls the slots of a signal in the order they were connected, and this one counts on
        // coming after the base window's.
        Executar(QStringLiteral("mudar a visão"), [this] {
            // Only puts the box back on "TODAS"; no filter is changed by this line.
            m_cboEscolas->setCurrentIndex(0);
            AjustarVisao();
        });
    });
    if (QAction* limpar = Acao("ActLimparFiltros"))
        connect(limpar, &QAction::triggered, this, [this] { m_cboEscolas->setCurrentIndex(0); });

    // Configurar comes first because HabilitarAcoes reads the permission function from the
    // configuration.
    TConfiguracaoConsulta c = ConfiguracaoConsultaModulo(EnModulos::ModuloTurmas, &m_logica.Dados());
    Configurar(std::move(c));
    HabilitarAcoes();
    PreencherEscolas();
    AjustarVisao();
}

TUIConsultaTurmas::~TUIConsultaTurmas() = default;

// The window owns the action. One with a shortcut is also added to the window, since Qt listens
// for a shortcut only through a widget that holds the action; the context limits it to focus
// inside this window.
QAction* TUIConsultaTurmas::NovaAcao(const char* nome, const QString& texto, const QKeySequence& atalho)
{
    auto* acao = new QAction(texto, this);
    acao->setObjectName(QLatin1String(nome));
    if (!atalho.isEmpty()) {
        acao->setShortcut(atalho);
        acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(acao);
    }
    return acao;
}

// Wraps a command in its guards, tested when it is triggered and not when it is connected. With
// `exigeLinhas`, an empty grid stops the command before its method reads fields of the current
// row.
void TUIConsultaTurmas::Ligar(QAction* acao, const QString& operacao, bool exigeLinhas,
                              void (TUIConsultaTurmas::*slot)())
{
    connect(acao, &QAction::triggered, this, [this, acao, operacao, exigeLinhas, slot] {
        if (!acao->isEnabled() || (exigeLinhas && !Grade()->TemLinhas()))
            return;
        // The method runs inside Executar, which receives the text naming the operation.
        Executar(operacao, [this, slot] { (this->*slot)(); });
    });
}

void TUIConsultaTurmas::HabilitarAcoes()
{
    const auto& permissao = Configuracao().TemPermissao;
    // With no permission function configured, everything is allowed.
    const auto tem = [&](const char* acao) { return !permissao || permissao(QString::fromLatin1(acao)); };
    // One permission, "Incluir", covers the three kinds of class.
    for (const char* nome : {"ActTurmaRegular", "ActTurmaComplementar", "ActTurmaAEE"})
        Acao(nome)->setEnabled(tem("Incluir"));
    // The type filters follow "Filtros"; the AEE and census legend buttons
    // filter for every user.
    for (const char* nome : {"ActTodasTurmas", "ActRegular", "ActAtividadeComplementar"})
        Acao(nome)->setEnabled(Acao("ActFiltros")->isEnabled());
    for (const char* nome : {"ActAEE", "ActEnviadaCensoInicial", "ActNaoEnviadaCensoInicial"})
        Acao(nome)->setEnabled(true);
    const bool ferramentas = Acao("ActFerramentas")->isEnabled();
    // A tool needs both the tools menu enabled and its own permission in the tools module.
    for (const TFerramenta& f : kFerramentas)
        Acao(f.Nome)->setEnabled(ferramentas && PermissaoFerramenta(QString::fromUtf8(f.Permissao)));
    // Comes last because the pop-up items copy the state just given to their tools. The items must
    // already exist, as the result of findChild is used without a test.
    for (const auto& [item, ferramenta] : kItensGrade)
        if (item)
            findChild<QAction*>(QLatin1String(item))->setEnabled(Acao(ferramenta)->isEnabled());
}

// Treats three cases: the census view, the disciplines view, and the remaining ones as the
// standard view. Visibility follows the view here, while HabilitarAcoes handles permissions
// separately.
void TUIConsultaTurmas::AjustarVisao()
{
    const QString visao = CboVisoes()->currentText();
    const bool censo = visao == kVisaoCenso;
    Acao("ActFerramentas")->setVisible(visao != kVisaoDisciplinas);
    // In the census view, of the seven tools only moving students and importing diaries remain.
    for (const char* nome : kSomentePadrao)
        Acao(nome)->setVisible(!censo);
    if (m_separadorDiario)
        m_separadorDiario->setVisible(!censo);
    // PmiRemanejar is left out on purpose of this list, as its tool stays visible in the census
    // view.
    for (const char* item : {"PmiLancarNotas", "PmiFinalizar", "PmiCancelarFinalizacao"})
        findChild<QAction*>(QLatin1String(item))->setVisible(!censo);
    if (censo)
        MontaLegenda(EnLegendaTurmasCenso::Entradas(), {Acao("ActLimparFiltros"), Acao("ActEnviadaCensoInicial"),
                                                         Acao("ActNaoEnviadaCensoInicial")});
    else if (visao != kVisaoDisciplinas)
        MontaLegenda(EnLegendaTurmas::Entradas(),
                     {Acao("ActTodasTurmas"), Acao("ActRegular"), Acao("ActAtividadeComplementar"), Acao("ActAEE")});
    else
        MontaLegenda({});
    Grade()->setFocus();
}

void TUIConsultaTurmas::PreencherEscolas()
{
    // Read before clear() so the chosen school can be found again. On the first call it is empty.
    const QString atual = m_cboEscolas->currentText();
    m_cboEscolas->clear();
    m_cboEscolas->addItem(kTodas);
    m_cboEscolas->addItems(m_logica.ListarNomesEscolasComTurmas());
    // One school or none: nothing to choose.
    const bool varias = m_cboEscolas->count() >= 3;
    m_lblEscola->setVisible(varias);
    m_cboEscolas->setVisible(varias);
    // A school no longer in the list sends the box back to "TODAS".
    const int indice = m_cboEscolas->findText(atual);
    m_cboEscolas->setCurrentIndex(indice < 0 ? 0 : indice);
}

void TUIConsultaTurmas::CboEscolasSelect()
{
    const QString escola = m_cboEscolas->currentText().trimmed();
    Filtrar(QStringLiteral("ESCOLA"), escola == kTodas ? QString() : escola);
    AtualizarFiltros();
}

// Replaces the filter of one column: what the column had is removed, then the new value is added.
// Choosing "SIM" and then "NÃO" for the census leaves only "NÃO", while filters on other columns
// stay.
void TUIConsultaTurmas::Filtrar(const QString& campo, const QString& valor)
{
    TGerenciadorFiltros* filtros = Filtros();
    if (!filtros)
        return;
    const TListaColunas colunas(DeclaracaoConsultaTurmas().Colunas);
    const TColunaGrade* coluna = colunas.ColunaPorCampo(campo);
    // An unknown field changes nothing, because the test comes before the removal.
    if (!coluna)
        return;
    // Filters are removed by the column's title, so the new one below must carry that same title
    // to be replaced next time.
    filtros->ExcluiFiltrosColuna(coluna->Titulo);
    // An empty value ends here, with the column left unfiltered.
    if (valor.isEmpty())
        return;
    auto filtro = std::make_unique<TFiltro>();
    filtro->SetAtivo(true);
    filtro->SetNomeColuna(coluna->Titulo);
    filtro->SetCampoBD(campo);
    filtro->SetTipoDados(Filtros::kTexto);
    filtro->SetOperador(Filtros::Igual);
    filtro->SetValor(valor);
    // Joined with "and", so this filter narrows the others: a school and a type together list only
    // that type in that school.
    filtro->SetOperadorLogico(Filtros::E);
    filtros->AdicionaFiltro(std::move(filtro));
}

void TUIConsultaTurmas::FiltrarTipo(const QString& tipo)
{
    // The comparison is by equality, so the texts passed by the legend must be those the column
    // holds.
    Filtrar(QStringLiteral("TIPOTURMA"), tipo);
}

void TUIConsultaTurmas::FiltrarCenso(const QString& enviada)
{
    Filtrar(QStringLiteral("ENVIADACENSOINICIAL"), enviada);
}

void TUIConsultaTurmas::Atualizar()
{
    // The schools come first, because a class just included or deleted may add a school to the box
    // or take one away.
    PreencherEscolas();
    if (Filtros())
        Filtros()->AplicaFiltros();
    AtualizarFiltros();
}

// ----- the row -----

EnTipoTurma::Valores TUIConsultaTurmas::TipoLinha() const
{
    // The type arrives as text in the row and is trimmed before it is converted.
    return EnTipoTurma::StrToTipoTurma(CampoAtual(QStringLiteral("TIPOTURMA")).toString().trimmed());
}

int TUIConsultaTurmas::CodigoLinha() const
{
    return CampoAtual(QStringLiteral("CODIGOTURMA")).toInt();
}

QString TUIConsultaTurmas::NomeLinha() const
{
    return CampoAtual(QStringLiteral("NOME")).toString();
}

// ----- include, alter, view, delete -----

void TUIConsultaTurmas::ActIncluirExecute()
{
    // Code 0 goes with an inclusion, as there is no class yet.
    m_logica.CadastrarTurma(EnAcao::Inclusao, 0);
    Atualizar();
}

void TUIConsultaTurmas::ActTurmaComplementarExecute()
{
    if (m_logica.CadastrarTurmaComplementar(EnAcao::Inclusao, 0))
        Atualizar();
}

void TUIConsultaTurmas::ActTurmaAEEExecute()
{
    if (m_logica.CadastrarTurmaAEE(EnAcao::Inclusao, 0))
        Atualizar();
}

// The row's type picks the window. A type that is neither complementary nor AEE goes to the
// regular one.
void TUIConsultaTurmas::Cadastrar(EnAcao::Valores acao)
{
    // Read before the window opens, so the code belongs to the row the command was given on.
    const int codigo = CodigoLinha();
    bool confirmado = false;
    switch (TipoLinha()) {
    case EnTipoTurma::TipoTurmaComplementar: confirmado = m_logica.CadastrarTurmaComplementar(acao, codigo); break;
    case EnTipoTurma::TipoTurmaAEE: confirmado = m_logica.CadastrarTurmaAEE(acao, codigo); break;
    default: confirmado = m_logica.CadastrarTurma(acao, codigo); break;
    }
    // Viewing changes nothing, so the list is not reloaded after it.
    if (confirmado && acao != EnAcao::Visualizacao)
        Atualizar();
}

void TUIConsultaTurmas::ActAlterarExecute()
{
    Cadastrar(EnAcao::Alteracao);
}

void TUIConsultaTurmas::ActVisualizarExecute()
{
    Cadastrar(EnAcao::Visualizacao);
}

void TUIConsultaTurmas::ActExcluirExecute()
{
    // Read once, so the question and the deletion speak of the same kind of class.
    const EnTipoTurma::Valores tipo = TipoLinha();
    const QString tipoTexto = tipo == EnTipoTurma::TipoTurmaComplementar ? QStringLiteral("a turma de atividade complementar")
                              : tipo == EnTipoTurma::TipoTurmaAEE        ? QStringLiteral("a turma de AEE")
                                                                         : QStringLiteral("a turma");
    // A hurried Enter keeps the class.
    if (!TMensagem::Confirmacao(kConfirmarOperacao.arg(QStringLiteral("excluir ") + tipoTexto, NomeLinha()), Dialogos::BotaoNao))
        return;
    const int codigo = CodigoLinha();
    bool excluida = false;
    switch (tipo) {
    case EnTipoTurma::TipoTurmaComplementar:
        excluida = m_logica.ExcluirTurmaComplementarPorCodigo(codigo);
        break;
    case EnTipoTurma::TipoTurmaAEE: excluida = m_logica.ExcluirTurmaAEE(codigo); break;
    default:
        // The class and its empty minutes go together; the logic tells why not.
        excluida = m_logica.ExcluirTurmaComAta(codigo);
        break;
    }
    // A refused or failed deletion leaves the list as it is.
    if (excluida)
        Atualizar();
}

// ----- tools -----

void TUIConsultaTurmas::ActLancarNotasExecute()
{
    if (TipoLinha() != EnTipoTurma::TipoTurmaRegular) {
        TMensagem::Aviso(QStringLiteral("O lançamento de notas só é permitido para turmas regulares."));
        return;
    }
    // The course goes along with the class, read from the same row.
    m_logica.LancarNotasTurma(CodigoLinha(), CampoAtual(QStringLiteral("CODIGOCURSO")).toInt());
}

void TUIConsultaTurmas::ActRemanejarAlunosExecute()
{
    if (TipoLinha() != EnTipoTurma::TipoTurmaRegular) {
        TMensagem::Aviso(QStringLiteral("O remanejamento de alunos só é permitido para turmas regulares."));
        return;
    }
    // The situation is taken from the row, so a finished class is refused before the logic is
    // asked to count its students.
    const auto situacao = EnSituacaoTurma::StrToSituacaoTurma(CampoAtual(QStringLiteral("SITUACAO")).toString());
    if (situacao == EnSituacaoTurma::TurmaFinalizada) {
        TMensagem::Aviso(
            QStringLiteral("Não é possível realizar a operação, pois a turma selecionada já foi finalizada."));
        return;
    }
    // Zero covers two cases, no student enrolled or none still open, and the message names both.
    if (m_logica.ContarAlunosEmAberto(CodigoLinha()) <= 0) {
        TMensagem::Aviso(QStringLiteral("Não é possível realizar a operação, pois a turma selecionada não possui "
                                        "nenhum aluno matriculado ou nenhum aluno que possa ser remanejado."));
        return;
    }
    m_logica.RemanejarAlunos(CodigoLinha());
}

void TUIConsultaTurmas::ActImportacaoDiarioExecute()
{
    m_logica.ImportarDiarios();
}

// Tests run from cheap to costly: type, enrolments and situation come from the row, and the
// students' results are asked of the logic afterwards. The user is asked only when these pass; the
// school records are checked after the answer.
void TUIConsultaTurmas::ActFinalizarExecute()
{
    // Kept from the start, so the later steps work on the same class even after several dialogs.
    const int codigo = CodigoLinha();
    if (TipoLinha() != EnTipoTurma::TipoTurmaRegular) {
        TMensagem::Aviso(QStringLiteral("A finalização do período letivo só é permitida para turmas regulares."));
        return;
    }
    if (CampoAtual(QStringLiteral("MATRICULAS")).toInt() <= 0) {
        TMensagem::Aviso(QStringLiteral("Não é possível finalizar o período letivo da turma selecionada, pois não "
                                        "existem alunos matriculados na mesma."));
        return;
    }
    if (EnSituacaoTurma::StrToSituacaoTurma(CampoAtual(QStringLiteral("SITUACAO")).toString()) !=
        EnSituacaoTurma::TurmaEmAberta) {
        TMensagem::Aviso(QStringLiteral("Não é possível finalizar o período letivo da turma selecionada, pois a sua "
                                        "situação não está compatível."));
        return;
    }
    // Who is still without a result, and where to see what each one lacks.
    const QString cursando = EnResultado::ToStr(EnResultado::Cursando);
    const QStringList semResultado = m_logica.NomesAlunosComResultado(codigo, cursando);
    if (!semResultado.isEmpty()) {
        // The three values go in through one call to arg, which fills them at once, so a "%"
        // inside a student's name is not taken as a placeholder. Two names give "Alunos ainda",
        // one gives "Aluno ainda".
        TMensagem::Aviso(
            QStringLiteral("Não é possível realizar a operação da turma selecionada, pois ainda existem alunos sem o "
                           "resultado final definido.\n\n%1 %2: %3.\n\nO relatório \"Alunos pendentes\" (menu "
                           "\"Relatórios\") mostra as notas que faltam a cada um; com as notas de todos os períodos "
                           "salvas, o resultado é gerado.")
                .arg(semResultado.size() > 1 ? QStringLiteral("Alunos ainda") : QStringLiteral("Aluno ainda"),
                     cursando, semResultado.join(QStringLiteral(", "))));
        return;
    }
    if (!TMensagem::Confirmacao(kConfirmarOperacao.arg(QStringLiteral("finalizar o período letivo da turma selecionada"),
                                              NomeLinha()),
                                Dialogos::BotaoNao))
        return;
    // A course that is not found counts as one that makes no school records.
    const std::unique_ptr<TCurso> curso = m_logica.RecuperarCurso(CampoAtual(QStringLiteral("CODIGOCURSO")).toInt());
    // Decides two things: whether missing records stop the operation, and what the final call is
    // told about them. When it is false the search for missing records is skipped.
    const bool historicos = curso && curso->GeraHistoricos();
    // Who still lacks a school record, and where it is made.
    const QStringList semHistorico = historicos ? m_logica.NomesAlunosSemHistorico(codigo) : QStringList();
    if (!semHistorico.isEmpty()) {
        TMensagem::Informacao(
            QStringLiteral("Não foi possível realizar a operação, pois a turma possui aluno(s) sem histórico(s) "
                           "cadastrado(s).\n\n%1: %2.\n\nO histórico escolar de cada um é cadastrado em "
                           "\"Históricos\" (menu \"Documentos\"), \"Incluir\"; com o histórico de todos "
                           "cadastrado, a turma pode ser finalizada.")
                .arg(semHistorico.size() > 1 ? QStringLiteral("Alunos sem histórico")
                                             : QStringLiteral("Aluno sem histórico"),
                     semHistorico.join(QStringLiteral(", "))));
        return;
    }
    // Students and class are one unit: a step that fails keeps both and
    // nothing after it runs.
    if (!m_logica.FinalizarPeriodoLetivoTurma(codigo, historicos)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("finalizar a turma selecionada"));
        return;
    }
    // Reloaded before the message, so the list behind it already shows the new situation.
    Atualizar();
    TMensagem::Informacao(QStringLiteral("A turma foi finalizada com sucesso."));
}

void TUIConsultaTurmas::ActCancelarFinalizacaoExecute()
{
    const int codigo = CodigoLinha();
    if (TipoLinha() != EnTipoTurma::TipoTurmaRegular) {
        TMensagem::Aviso(QStringLiteral("O cancelamento da finalização do período letivo só é permitido para turmas "
                                        "regulares."));
        return;
    }
    // The reverse of the test in ActFinalizarExecute: only a finished class can be reopened.
    if (EnSituacaoTurma::StrToSituacaoTurma(CampoAtual(QStringLiteral("SITUACAO")).toString()) !=
        EnSituacaoTurma::TurmaFinalizada) {
        TMensagem::Aviso(QStringLiteral("Não é possível realizar a operação, pois a turma selecionada não está "
                                        "finalizada."));
        return;
    }
    if (!TMensagem::Confirmacao(
            kConfirmarOperacao.arg(QStringLiteral("cancelar a finalização do período letivo da turma selecionada"), NomeLinha()),
            Dialogos::BotaoNao))
        return;
    // The students come before the class. If this step fails, the class is not touched and stays
    // finished.
    if (!m_logica.CancelarFinalizacaoAlunosPorTurma(codigo)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("cancelar a finalização dos alunos da turma selecionada"));
        return;
    }
    if (!m_logica.CancelarFinalizacaoTurma(codigo)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("cancelar a finalização da turma selecionada"));
        return;
    }
    Atualizar();
    TMensagem::Informacao(QStringLiteral("A finalização da turma foi cancelada com sucesso."));
}

// Handles every class of one kind, with `aee` choosing both the logic calls and the words. It
// never reads the current row, so it also works when the grid is empty.
void TUIConsultaTurmas::FinalizarTodas(bool aee)
{
    // "de atividades complementares" or "de AEE", in every text of the flow.
    const QString tipo = aee ? QStringLiteral("de AEE") : QStringLiteral("de atividades complementares");
    // Asks the logic and not the grid, because the filters in use may be hiding classes of this
    // kind.
    if (!(aee ? m_logica.ExistemTurmasAEE() : m_logica.ExistemTurmasComplementares())) {
        TMensagem::Aviso(QStringLiteral("Não é possível realizar a operação, pois não existem turmas %1 cadastradas.")
                             .arg(tipo));
        return;
    }
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja finalizar as turmas %1?").arg(tipo),
                                Dialogos::BotaoNao))
        return;
    // One call closes them all. On failure the flow stops before the reload and the success
    // message.
    if (!(aee ? m_logica.FinalizarTurmasAEE() : m_logica.FinalizarTurmasComplementares())) {
        TMensagem::FalhaAoSalvar(QStringLiteral("finalizar as turmas %1").arg(tipo));
        return;
    }
    Atualizar();
    TMensagem::Informacao(QStringLiteral("As turmas %1 foram finalizadas com sucesso.").arg(tipo));
}
