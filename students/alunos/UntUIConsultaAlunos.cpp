#include "UntUIConsultaAlunos.h"

#include "ClsMensagem.h"
#include "ClsModeloDocumento.h"
#include "NxqGradeConsulta.h"
#include "NxqUtilsGrade.h"
#include "UntAgrupamentoAlunos.h"
#include "UntColunasAlunos.h"
#include "UntConfiguracaoConsultas.h"
#include "UntDataAccess.h"
#include "UntLGAlunos.h"
#include "UntLGControleAcesso.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// The student actions of the drop-downs: name, caption, shortcut.
struct TAcaoAluno {
    const char* Nome;
    const char* Texto;
    QKeyCombination Atalho;
};

namespace {

const QString kTodas = QStringLiteral("TODAS");
const QString kAgrupado = QStringLiteral(
    "Este recurso não está disponível para dados agrupados. Remova o agrupamento atual e tente novamente.");
// Where the column flags wait while the grid is grouped.
const QString kSecaoAgrupada = QStringLiteral("ALUNOS");

constexpr unsigned Visoes(std::initializer_list<int> visoes)
{
    unsigned bits = 0;
    for (int v : visoes)
        bits |= 1u << v;
    return bits;
}

const TAcaoAluno kMatricula[] = {
    {"ActMatricularAluno", "Matricular o aluno selecionado em turma regular", Qt::CTRL | Qt::Key_M},
    {"ActMatricularAlunos", "Matricular os alunos em turma regular", Qt::CTRL | Qt::ALT | Qt::Key_M},
    {"ActMatricularAlunoEmTurmaComplementar", "Matricular o aluno selecionado em turma de atividade complementar",
     Qt::CTRL | Qt::Key_T},
    {"ActMatricularAlunosEmTurmaComplementar", "Matricular os alunos em turma de atividade complementar",
     Qt::CTRL | Qt::ALT | Qt::Key_T},
    {"ActMatricularAlunoEmTurmaAEE", "Matricular o aluno selecionado em turma de AEE", Qt::CTRL | Qt::Key_D},
    {"ActMatricularAlunosEmTurmaAEE", "Matricular os alunos em turma de AEE", Qt::CTRL | Qt::ALT | Qt::Key_D},
    {"ActPreMatricularAluno",
     "Pré-matricular/Rematricular para o ano seguinte o aluno selecionado em turma regular", Qt::CTRL | Qt::Key_O},
    {"ActPreMatricularAlunos", "Pré-matricular/Rematricular para o ano seguinte os alunos em turma regular",
     Qt::CTRL | Qt::ALT | Qt::Key_O},
};

const TAcaoAluno kCancelamento[] = {
    {"ActCancelarMovimentoRegular", "&Cancelar movimento do aluno selecionado em turma regular", Qt::CTRL | Qt::Key_C},
    {"ActCancelarMovimentoComp", "Ca&ncelar movimento do aluno selecionado em turma de atividade complementar", {}},
    {"ActCancelarMovimentoAEE", "C&ancelar movimento do aluno selecionado em turma de AEE", {}},
};

// The tools of the tools module, each with its permission there (none: the
// export, which needs only "Ferramentas").
struct TFerramenta {
    TAcaoAluno Acao;
    const char* Permissao;
};

const TFerramenta kFerramentas[] = {
    {{"ActLancarNotas", "&Lançar notas", Qt::CTRL | Qt::Key_N}, "Lançar notas"},
    {{"ActGerarResultadoFinal", "&Gerar resultado final do aluno selecionado em turma regular", Qt::CTRL | Qt::Key_G},
     "Gerar resultado final"},
    {{"ActGerarResultadoFinalAlunos", "Ge&rar resultado final dos alunos em turma regular",
      Qt::CTRL | Qt::ALT | Qt::Key_G},
     "Gerar resultado final"},
    {{"ActGerarResultadoFinalComp", "Gerar re&sultado final do aluno selecionado em turma de atividade complementar",
      {}},
     "Gerar resultado final"},
    {{"ActGerarResultadoFinalAEE", "Gerar res&ultado final do aluno selecionado em turma de AEE", {}},
     "Gerar resultado final"},
    {{"ActFinalizar", "&Finalizar período letivo", Qt::CTRL | Qt::Key_Z}, "Finalizar período letivo do aluno"},
    {{"ActCancelarFinalizacao", "&Cancelar finalização do período letivo", Qt::CTRL | Qt::ALT | Qt::Key_Z},
     "Cancelar finalização do período letivo do aluno"},
    {{"ActExcluirPreMatriculas", "E&xcluir pré-matrículas/rematrículas não efetuadas", Qt::CTRL | Qt::ALT | Qt::Key_U},
     "Excluir pré-matrículas/rematrículas não efetuadas"},
};

// Where each view-dependent entry shows (the others show in every view).
const std::pair<const char*, unsigned> kVisibilidade[] = {
    {"ActPorCurso", Visoes({0, 3, 4, 5})},
    {"ActPorSerie", Visoes({0, 3, 4, 5})},
    {"ActExibirAniversariantes", Visoes({0, 3})},
    {"ActMatricular", Visoes({0, 1, 2, 3, 4})},
    {"ActMatricularAluno", Visoes({0, 1, 2, 3, 4})},
    {"ActFerramentas", Visoes({0, 1, 2, 3, 4})},
    {"ActMatricularAlunos", Visoes({0, 1, 2, 3})},
    {"ActPreMatricularAluno", Visoes({0})},
    {"ActPreMatricularAlunos", Visoes({0})},
    {"ActMatricularAlunosEmTurmaAEE", Visoes({0})},
    {"ActLancarNotas", Visoes({0})},
    {"ActGerarResultadoFinalAlunos", Visoes({0})},
    {"ActFinalizar", Visoes({0})},
    {"ActCancelarFinalizacao", Visoes({0})},
    {"ActImprimirBoletins", Visoes({0})},
    {"ActImprimirBoletimAluno", Visoes({0})},
    {"ActMatricularAlunoEmTurmaComplementar", Visoes({0, 1, 4})},
    {"ActCancelarMovimentoComp", Visoes({0, 1, 4})},
    {"ActGerarResultadoFinalComp", Visoes({0, 1, 4})},
    {"ActMatricularAlunosEmTurmaComplementar", Visoes({0, 1})},
    {"ActMatricularAlunoEmTurmaAEE", Visoes({0, 4})},
    {"ActCancelarMovimentoRegular", Visoes({0, 4})},
    {"ActGerarResultadoFinal", Visoes({0, 4})},
    {"ActCancelarMovimento", Visoes({0, 1, 2, 4})},
    {"ActCancelarMovimentoAEE", Visoes({0, 2, 4})},
    {"ActGerarResultadoFinalAEE", Visoes({0, 2, 4})},
    {"ActExcluirPreMatriculas", Visoes({3})},
};

// The grid's pop-up menu: each item runs its action and follows it (shown
// and enabled with it); null for a separator.
const std::pair<const char*, const char*> kItensGrade[] = {
    {"PmiMatricularAluno", "ActMatricularAluno"},
    {"PmiMatricularAlunoEmTurmaComplementar", "ActMatricularAlunoEmTurmaComplementar"},
    {"PmiMatricularAlunoEmTurmaAEE", "ActMatricularAlunoEmTurmaAEE"},
    {"PmiPreMatricularAluno", "ActPreMatricularAluno"},
    {nullptr, nullptr},
    {"PmiGerarResultadoFinal", "ActGerarResultadoFinal"},
    {"PmiGerarResultadoFinalComp", "ActGerarResultadoFinalComp"},
    {"PmiGerarResultadoFinalAEE", "ActGerarResultadoFinalAEE"},
    {nullptr, nullptr},
    {"PmiCancelarMovimentoRegular", "ActCancelarMovimentoRegular"},
    {"PmiCancelarMovimentoComp", "ActCancelarMovimentoComp"},
    {"PmiCancelarMovimentoAEE", "ActCancelarMovimentoAEE"},
    {nullptr, nullptr},
    {"PmiLancarNotas", "ActLancarNotas"},
    {"PmiFinalizar", "ActFinalizar"},
    {"PmiCancelarFinalizacao", "ActCancelarFinalizacao"},
    {nullptr, nullptr},
    {"PmiImprimirBoletimAluno", "ActImprimirBoletimAluno"},
    {"PmiImprimirFichaMatriculaAluno", "ActImprimirFichaMatriculaAluno"},
};

// The legend of views 0 to 3, entry by entry: its action and quick filter.
struct TLegenda {
    const char* Acao;
    const char* Tipo;
    const char* Opcao;
};

const TLegenda kLegendas[] = {
    {"ActTodos", nullptr, nullptr},
    {"ActMatriculado", "matricula", "matriculado"},
    {"ActNaoMatriculado", "matricula", "nao matriculado"},
    {"ActTransferido", "resultado", "TRANSFERIDO"},
    {"ActAprovado", "resultado", "APROVADO"},
    {"ActPromovido", "resultado", "PROMOVIDO"},
    {"ActReprovado", "resultado", "REPROVADO"},
    {"ActRetido", "resultado", "RETIDO"},
    {"ActFalecido", "resultado", "FALECIDO"},
    {"ActEvadido", "resultado", "EVADIDO"},
    {"ActDesistente", "resultado", "DESISTENTE"},
    {"ActRecebido", "recebido", ""},
};

const TLegenda kLegendasCenso[] = {
    {"ActEnviadoCensoInicial", "censo inicial", "enviado"},
    {"ActNaoEnviadoCensoInicial", "censo inicial", "nao enviado"},
    {"ActEnviadoCensoFinal", "censo final", "enviado"},
    {"ActNaoEnviadoCensoFinal", "censo final", "nao enviado"},
};

const std::pair<const char*, const char*> kMeses[] = {
    {"ActJaneiro", "&Janeiro"}, {"ActFevereiro", "&Fevereiro"}, {"ActMarco", "&Março"},
    {"ActAbril", "&Abril"},     {"ActMaio", "Ma&io"},           {"ActJunho", "J&unho"},
    {"ActJulho", "Ju&lho"},     {"ActAgosto", "A&gosto"},       {"ActSetembro", "&Setembro"},
    {"ActOutubro", "&Outubro"}, {"ActNovembro", "&Novembro"},   {"ActDezembro", "&Dezembro"},
};

const std::pair<const char*, const QString*> kAgrupamentos[] = {
    {"ActPorEscola", &AgrupamentoAlunos::kEscola},
    {"ActPorCurso", &AgrupamentoAlunos::kCurso},
    {"ActPorSerie", &AgrupamentoAlunos::kSerie},
    {"ActPorTurma", &AgrupamentoAlunos::kTurma},
};

bool PermissaoFerramenta(const QString& acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(EnModulos::ModuloFerramentas, acao);
}

void MenuNoBotao(QToolBar* barra, QAction* acao, QMenu* menu, QToolButton::ToolButtonPopupMode modo)
{
    acao->setMenu(menu);
    if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acao)))
        botao->setPopupMode(modo);
}

// The student actions' buttons show their icon, their caption as the hint:
// the tool bar and the view box keep to a small screen's width.
void SomenteIcone(QToolBar* barra, QAction* acao)
{
    if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acao)))
        botao->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

}  // namespace

TUIConsultaAlunos::TUIConsultaAlunos(TLGAlunos& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    m_modelos = m_logica.ModelosDocumentos();
    MontarFiltros();
    MontarImpressao();
    MontarMatricula();
    MontarCancelamento();
    MontarFerramentas();
    MontarMenuGrade();
    MontarLegendas();
    MontarEscolas();

    // After the shared window has opened the new view; "Limpar filtros"
    // after the shared window has cleared the filters.
    connect(CboVisoes(), &QComboBox::activated, this,
            [this] { Executar(QStringLiteral("mudar a visão"), [this] { VisaoMudou(); }); });
    connect(Acao("ActLimparFiltros"), &QAction::triggered, this, [this] {
        if (!Acao("ActFiltros")->isEnabled())
            return;
        Executar(QStringLiteral("limpar os filtros"), [this] {
            MostrarTodas();
            LimparGrupos();
            AtualizarFiltros();
        });
    });

    // A view name the settings keep that names no view opens "PADRÃO"
    // (the shared window's first view).
    Configurar(ConfiguracaoConsultaModulo(EnModulos::ModuloAlunos, &m_logica.Dados()));
    if (Filtros())
        Filtros()->SetCamposOcultos(TLGAlunos::CamposFiltroRapido());
    HabilitarAcoes();
    AjustaAcoesVisao();
    MontaLegendaVisao();
    CarregaEscolas();
}

TUIConsultaAlunos::~TUIConsultaAlunos() = default;

QAction* TUIConsultaAlunos::NovaAcao(const char* nome, const QString& texto, const QKeySequence& atalho)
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

bool TUIConsultaAlunos::RecusarAgrupado() const
{
    if (Agrupado())
        TMensagem::Informacao(kAgrupado);
    return Agrupado();
}

void TUIConsultaAlunos::Ligar(QAction* acao, const QString& operacao, bool exigeLinhas,
                              std::function<void()> executar)
{
    connect(acao, &QAction::triggered, this, [this, acao, operacao, exigeLinhas, executar] {
        if (!acao->isEnabled() || !acao->isVisible())
            return;
        Executar(operacao, [this, exigeLinhas, executar] {
            if (RecusarAgrupado() || (exigeLinhas && !Grade()->TemLinhas()))
                return;
            executar();
        });
    });
}

// ----- the drop-downs -----

void TUIConsultaAlunos::MontarFiltros()
{
    QMenu* filtros = Acao("ActFiltros")->menu();
    QAction* limpar = Acao("ActLimparFiltros");

    auto* agrupar = new QMenu(QStringLiteral("&Agrupar"), this);
    agrupar->menuAction()->setObjectName(QStringLiteral("ActAgrupar"));
    const char* const textos[] = {"&Por escola", "P&or curso", "Po&r série", "Por &turma"};
    for (int i = 0; i < 4; ++i) {
        QAction* acao = NovaAcao(kAgrupamentos[i].first, QString::fromUtf8(textos[i]));
        agrupar->addAction(acao);
        const QString chave = *kAgrupamentos[i].second;
        connect(acao, &QAction::triggered, this, [this, acao, chave] {
            if (acao->isEnabled() && acao->isVisible())
                Executar(QStringLiteral("agrupar os registros"), [this, chave] { Agrupar(chave); });
        });
    }
    agrupar->addSeparator();
    QAction* limparGrupos = NovaAcao("ActLimpaGrupos", QStringLiteral("&Limpar grupos"));
    agrupar->addAction(limparGrupos);
    connect(limparGrupos, &QAction::triggered, this, [this, limparGrupos] {
        if (limparGrupos->isEnabled())
            Executar(QStringLiteral("remover o agrupamento"), [this] { LimparGrupos(); });
    });

    auto* exibir = new QMenu(QStringLiteral("&Exibir"), this);
    exibir->menuAction()->setObjectName(QStringLiteral("ActExibirAniversariantes"));
    QMenu* meses = exibir->addMenu(QStringLiteral("An&iversariantes"));
    for (int mes = 0; mes < 12; ++mes) {
        QAction* acao = NovaAcao(kMeses[mes].first, QString::fromUtf8(kMeses[mes].second));
        meses->addAction(acao);
        const QString numero = QString::number(mes + 1);
        Ligar(acao, QStringLiteral("filtrar os aniversariantes"), false,
              [this, numero] { FiltroRapido(QStringLiteral("aniversario"), numero); });
    }
    filtros->insertMenu(limpar, agrupar);
    filtros->insertMenu(limpar, exibir);
}

void TUIConsultaAlunos::MontarImpressao()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MnuImprimir"));
    QAction* boletins = NovaAcao("ActImprimirBoletins", QStringLiteral("&Imprimir boletim dos alunos"));
    QAction* fichas = NovaAcao("ActImprimirFichasMatriculas", QStringLiteral("Imprimir ficha de matrícula dos alunos"));
    menu->addActions({boletins, fichas});
    Ligar(boletins, QStringLiteral("imprimir os boletins"), true, [this] { ImprimirBoletins(true); });
    Ligar(fichas, QStringLiteral("imprimir as fichas de matrícula"), true, [this] { ImprimirFichas(true); });
    // The single student's, from the grid's pop-up menu.
    Ligar(NovaAcao("ActImprimirBoletimAluno", QStringLiteral("Imprimir boletim do aluno selecionado")),
          QStringLiteral("imprimir o boletim"), true, [this] { ImprimirBoletins(false); });
    Ligar(NovaAcao("ActImprimirFichaMatriculaAluno", QStringLiteral("Imprimir ficha de matrícula do aluno selecionado")),
          QStringLiteral("imprimir a ficha de matrícula"), true, [this] { ImprimirFichas(false); });
    for (int i = 0; i < m_modelos->Quantidade(); ++i) {
        const QString nome = m_modelos->Item(i)->NomeDocumento().toLower();
        QAction* acao = NovaAcao("ActImprimirModelo", QStringLiteral("Imprimir %1 dos alunos").arg(nome));
        acao->setObjectName(QStringLiteral("ActImprimirModelo%1").arg(i));
        menu->addAction(acao);
        Ligar(acao, QStringLiteral("imprimir o documento"), true, [this, i] { ImprimirDocumento(i, true); });
        m_acoesModelos.append(acao);
    }
    MenuNoBotao(Barra(), Acao("ActImprimir"), menu, QToolButton::MenuButtonPopup);
}

QAction* TUIConsultaAlunos::AcaoIndisponivel(const TAcaoAluno& a, const QString& operacao)
{
    QAction* acao = NovaAcao(a.Nome, QString::fromUtf8(a.Texto), QKeySequence(a.Atalho));
    // Enrolment, cancellation, grades, results and finalization come with
    // their windows; until then the action says so.
    Ligar(acao, operacao, true, [acao] {
        TMensagem::Informacao(QStringLiteral("A operação \"%1\" ainda não está disponível nesta versão do sistema.")
                                  .arg(acao->text().remove(QLatin1Char('&'))));
    });
    return acao;
}

QMenu* TUIConsultaAlunos::BotaoComMenu(const char* nome, const QString& texto)
{
    // Before "Ferramentas"; its main click runs the first entry.
    QAction* botao = NovaAcao(nome, texto);
    Barra()->insertAction(Acao("ActFerramentas"), botao);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Mnu") + QLatin1String(nome).mid(3));
    MenuNoBotao(Barra(), botao, menu, QToolButton::MenuButtonPopup);
    SomenteIcone(Barra(), botao);
    connect(botao, &QAction::triggered, this, [menu] {
        if (!menu->actions().isEmpty())
            menu->actions().first()->trigger();
    });
    return menu;
}

void TUIConsultaAlunos::MontarMatricula()
{
    QMenu* menu = BotaoComMenu("ActMatricular", QStringLiteral("Matricular"));
    for (const TAcaoAluno& a : kMatricula) {
        const QString nome = QLatin1String(a.Nome);
        if (nome == QLatin1String("ActMatricularAlunoEmTurmaComplementar"))
            m_sepComplementar = menu->addSeparator();
        else if (nome == QLatin1String("ActMatricularAlunoEmTurmaAEE"))
            m_sepAEE = menu->addSeparator();
        else if (nome == QLatin1String("ActPreMatricularAluno"))
            m_sepPreMatricula = menu->addSeparator();
        menu->addAction(AcaoIndisponivel(a, QStringLiteral("matricular os alunos")));
    }
}

void TUIConsultaAlunos::MontarCancelamento()
{
    QMenu* menu = BotaoComMenu("ActCancelarMovimento", QStringLiteral("Cancelar movimento"));
    for (const TAcaoAluno& a : kCancelamento)
        menu->addAction(AcaoIndisponivel(a, QStringLiteral("cancelar o movimento")));
}

void TUIConsultaAlunos::MontarFerramentas()
{
    QMenu* menu = MenuFerramentas();
    QAction* exportar = Acao("ActExportar");
    exportar->setText(QStringLiteral("Ex&portar dados..."));
    for (const TFerramenta& f : kFerramentas) {
        const QString nome = QLatin1String(f.Acao.Nome);
        if (nome == QLatin1String("ActLancarNotas") || nome == QLatin1String("ActGerarResultadoFinal") ||
            nome == QLatin1String("ActFinalizar"))
            menu->insertSeparator(exportar);
        menu->insertAction(exportar, AcaoIndisponivel(f.Acao, QStringLiteral("executar a ferramenta")));
    }
    menu->insertSeparator(exportar);
}

void TUIConsultaAlunos::MontarMenuGrade()
{
    QMenu* menu = PmOpcao();
    for (const auto& [item, acaoNome] : kItensGrade) {
        if (!item) {
            menu->addSeparator();
            continue;
        }
        QAction* acao = Acao(acaoNome);
        QAction* pmi = menu->addAction(acao->text());
        pmi->setObjectName(QLatin1String(item));
        connect(pmi, &QAction::triggered, acao, &QAction::trigger);
    }
    for (int i = 0; i < m_modelos->Quantidade(); ++i) {
        const QString nome = m_modelos->Item(i)->NomeDocumento().toLower();
        QAction* pmi = menu->addAction(QStringLiteral("Imprimir %1 do aluno selecionado").arg(nome));
        pmi->setObjectName(QStringLiteral("PmiImprimirModelo%1").arg(i));
        connect(pmi, &QAction::triggered, this, [this, pmi, i] {
            if (pmi->isEnabled() && pmi->isVisible())
                Executar(QStringLiteral("imprimir o documento"), [this, i] {
                    if (!RecusarAgrupado() && Grade()->TemLinhas())
                        ImprimirDocumento(i, false);
                });
        });
        m_itensModelos.append(pmi);
    }
}

void TUIConsultaAlunos::MontarLegendas()
{
    for (const TLegenda& l : kLegendas) {
        QAction* acao = NovaAcao(l.Acao, QString());
        if (!l.Tipo) {
            Ligar(acao, QStringLiteral("filtrar os alunos"), false, [this] { Todos(); });
            continue;
        }
        const QString tipo = QString::fromUtf8(l.Tipo);
        const QString opcao = QString::fromUtf8(l.Opcao);
        Ligar(acao, QStringLiteral("filtrar os alunos"), false, [this, tipo, opcao] { FiltroRapido(tipo, opcao); });
    }
    for (const TLegenda& l : kLegendasCenso) {
        QAction* acao = NovaAcao(l.Acao, QString());
        const QString tipo = QString::fromUtf8(l.Tipo);
        const QString opcao = QString::fromUtf8(l.Opcao);
        Ligar(acao, QStringLiteral("filtrar os alunos"), false, [this, tipo, opcao] { FiltroRapido(tipo, opcao); });
    }
}

void TUIConsultaAlunos::MontarEscolas()
{
    m_lblEscola = new QLabel(QStringLiteral("Escola:"), this);
    m_lblEscola->setObjectName(QStringLiteral("LblEscola"));
    m_cboEscolas = new QComboBox(this);
    m_cboEscolas->setObjectName(QStringLiteral("CboEscolas"));
    m_cboEscolas->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cboEscolas->setMaxVisibleItems(20);
    if (auto* barra = findChild<QHBoxLayout*>(QStringLiteral("LayBarra"))) {
        const int visoes = barra->indexOf(findChild<QWidget*>(QStringLiteral("LblVisoes")));
        barra->insertWidget(visoes, m_cboEscolas);
        barra->insertWidget(visoes, m_lblEscola);
    }
    connect(m_cboEscolas, &QComboBox::activated, this,
            [this] { Executar(QStringLiteral("filtrar os alunos da escola"), [this] { CboEscolasClick(); }); });
}

// ----- permissions, views, legend, schools -----

void TUIConsultaAlunos::HabilitarAcoes()
{
    const auto& permissao = Configuracao().TemPermissao;
    const auto tem = [&](const char* acao) { return !permissao || permissao(QString::fromUtf8(acao)); };
    const bool filtros = Acao("ActFiltros")->isEnabled();
    const bool imprimir = Acao("ActImprimir")->isEnabled();
    const bool matricular = tem("Matricular");
    const bool cancelar = tem("Cancelar movimento");
    const bool ferramentas = Acao("ActFerramentas")->isEnabled();

    // Filters of every kind follow "Filtros": the legend, the months, the groups.
    for (const TLegenda& l : kLegendas)
        Acao(l.Acao)->setEnabled(filtros);
    for (const TLegenda& l : kLegendasCenso)
        Acao(l.Acao)->setEnabled(filtros);
    for (const auto& m : kMeses)
        Acao(m.first)->setEnabled(filtros);
    for (const auto& a : kAgrupamentos)
        Acao(a.first)->setEnabled(filtros);
    Acao("ActLimpaGrupos")->setEnabled(filtros);
    for (const char* nome : {"ActImprimirBoletins", "ActImprimirFichasMatriculas", "ActImprimirBoletimAluno",
                             "ActImprimirFichaMatriculaAluno"})
        Acao(nome)->setEnabled(imprimir);
    for (QAction* acao : m_acoesModelos)
        acao->setEnabled(imprimir);
    for (QAction* item : m_itensModelos)
        item->setEnabled(imprimir);
    Acao("ActMatricular")->setEnabled(matricular);
    for (const TAcaoAluno& a : kMatricula)
        Acao(a.Nome)->setEnabled(matricular);
    Acao("ActCancelarMovimento")->setEnabled(cancelar);
    for (const TAcaoAluno& a : kCancelamento)
        Acao(a.Nome)->setEnabled(cancelar);
    // Without the module's "Ferramentas" no tool is asked about.
    for (const TFerramenta& f : kFerramentas)
        Acao(f.Acao.Nome)->setEnabled(ferramentas && PermissaoFerramenta(QString::fromUtf8(f.Permissao)));
    for (const auto& [item, acao] : kItensGrade)
        if (item)
            findChild<QAction*>(QLatin1String(item))->setEnabled(Acao(acao)->isEnabled());
}

void TUIConsultaAlunos::AjustaAcoesVisao()
{
    const unsigned visao = 1u << qBound(0, VisaoAtual(), 5);
    for (const auto& [nome, visoes] : kVisibilidade)
        Acao(nome)->setVisible(visoes & visao);
    for (QAction* acao : m_acoesModelos)
        acao->setVisible(visao & Visoes({0}));
    for (QAction* item : m_itensModelos)
        item->setVisible(visao & Visoes({0}));
    m_sepComplementar->setVisible(visao & Visoes({0, 1}));
    m_sepAEE->setVisible(visao & Visoes({0, 2}));
    m_sepPreMatricula->setVisible(visao & Visoes({0}));
    for (const auto& [item, acao] : kItensGrade)
        if (item)
            findChild<QAction*>(QLatin1String(item))->setVisible(Acao(acao)->isVisible());
}

void TUIConsultaAlunos::MontaLegendaVisao()
{
    const int visao = VisaoAtual();
    if (visao == 4 || visao == 5) {
        const int base = visao == 4 ? 0 : 2;
        MontaLegenda(EnLegendaAlunosCenso::Entradas(), {Acao("ActLimparFiltros"), Acao(kLegendasCenso[base].Acao),
                                                        Acao(kLegendasCenso[base + 1].Acao)});
        return;
    }
    // The hints name the wordings the active courses give each result: read
    // once per window.
    if (m_dicas.isEmpty())
        for (int entrada = 0; entrada < int(std::size(kLegendas)); ++entrada)
            m_dicas.append(m_logica.DicaLegenda(EnLegendaAlunos::Resultado(entrada)));
    QList<QAction*> acoes;
    for (const TLegenda& l : kLegendas)
        acoes.append(Acao(l.Acao));
    MontaLegenda(EnLegendaAlunos::Entradas(), acoes, m_dicas);
}

void TUIConsultaAlunos::CarregaEscolas()
{
    const QString atual = m_cboEscolas->currentText();
    const QSignalBlocker bloqueio(m_cboEscolas);
    m_cboEscolas->clear();
    m_cboEscolas->addItem(kTodas);
    QStringList escolas = m_logica.ListarEscolasVisao(VisaoAtual());
    escolas.sort(Qt::CaseInsensitive);
    m_cboEscolas->addItems(escolas);
    // One school or none: nothing to choose.
    const bool varias = m_cboEscolas->count() >= 3;
    m_lblEscola->setVisible(varias);
    m_cboEscolas->setVisible(varias);
    const int indice = m_cboEscolas->findText(atual);
    m_cboEscolas->setCurrentIndex(indice < 0 ? 0 : indice);
    m_escolaFiltrada = m_cboEscolas->currentText();
}

void TUIConsultaAlunos::MostrarTodas()
{
    m_cboEscolas->setCurrentIndex(0);
    m_escolaFiltrada = m_cboEscolas->currentText();
}

void TUIConsultaAlunos::CboEscolasClick()
{
    if (RecusarAgrupado() || !Filtros()) {
        // The box keeps showing the school the grid is filtered by.
        const QSignalBlocker bloqueio(m_cboEscolas);
        m_cboEscolas->setCurrentIndex(qMax(0, m_cboEscolas->findText(m_escolaFiltrada)));
        return;
    }
    m_escolaFiltrada = m_cboEscolas->currentText();
    TLGAlunos::FiltrarEscola(*Filtros(), m_cboEscolas->currentText(), VisaoAtual(), true);
    AtualizarFiltros();
}

void TUIConsultaAlunos::VisaoMudou()
{
    // The shared window has cleared the filters and opened the view: the
    // groups, if any, went with the old grid.
    SetAgrupado(false);
    m_logica.DesagruparConsulta();
    if (Filtros())
        Filtros()->SetCamposOcultos(TLGAlunos::CamposFiltroRapido());
    MostrarTodas();
    CarregaEscolas();
    AjustaAcoesVisao();
    MontaLegendaVisao();
    AtualizarFiltros();
    Grade()->setFocus();
}

void TUIConsultaAlunos::AtualizaConsulta()
{
    CarregaEscolas();
    // Grouped counts follow the "ALUNOS" events by themselves.
    if (Agrupado() || !Filtros())
        return;
    Filtros()->AplicaFiltros();
    TLGAlunos::FiltrarEscola(*Filtros(), m_cboEscolas->currentText(), VisaoAtual(), false);
    AtualizarFiltros();
}

// ----- filters and groups -----

void TUIConsultaAlunos::FiltroRapido(const QString& tipo, const QString& opcao)
{
    if (!Filtros())
        return;
    TLGAlunos::AplicarFiltroRapido(*Filtros(), tipo, opcao, m_cboEscolas->currentText());
    AtualizarFiltros();
}

void TUIConsultaAlunos::Todos()
{
    // The box shows every school, and the grid follows it: the school's
    // filter goes with the enrolled one; the result, received, census and
    // month filters stay.
    if (!Filtros())
        return;
    MostrarTodas();
    TLGAlunos::FiltrarEscola(*Filtros(), kTodas, VisaoAtual(), true);
    TLGAlunos::RemoverFiltroMatriculado(*Filtros());
    AtualizarFiltros();
}

void TUIConsultaAlunos::Agrupar(const QString& chave)
{
    if (!Acao("ActFiltros")->isEnabled())
        return;
    const std::optional<TConsultaAgrupada> consulta =
        AgrupamentoAlunos::Montar(VisaoAtual(), chave, m_cboEscolas->currentText());
    if (!consulta)
        return;
    TGradeConsulta* grade = Grade();
    if (!Agrupado())
        ColunasVisiveis::Gravar(kSecaoAgrupada, grade->TextoVisibilidade());
    TConjuntoDados* dados = m_logica.AgruparConsulta(*consulta);
    if (!dados)
        return;
    SetAgrupado(true);
    grade->SetDados(dados);
    MorUtils::MontarColunasGrid(*Configuracao().CriarColunas(), grade);
    TModeloGrade* modelo = grade->Modelo();
    for (int i = 0; i < grade->QuantidadeColunas(); ++i)
        grade->SetColunaVisivel(i, false);
    const auto mostrar = [&](const QString& campo, const QString& titulo, int largura) {
        const int coluna = modelo->ColunaPorCampo(campo);
        if (coluna < 0)
            return;
        grade->SetColunaVisivel(coluna, true);
        modelo->SetTitulo(coluna, titulo);
        if (largura > 0)
            grade->setColumnWidth(coluna, largura);
    };
    mostrar(QStringLiteral("NOME"), consulta->TituloGrupo, 0);
    if (consulta->PorEscola)
        mostrar(QStringLiteral("ESCOLA"), QStringLiteral("Escola"), 0);
    for (const TContagemGrupo& contagem : consulta->Contagens)
        mostrar(contagem.Campo, contagem.Titulo, contagem.Largura);
}

void TUIConsultaAlunos::LimparGrupos()
{
    if (!Agrupado())
        return;
    SetAgrupado(false);
    TOrigemDados* origem = m_logica.Dados().OrigemDados(0);
    Grade()->SetDados(origem ? origem->ClientDataSet() : nullptr);
    m_logica.DesagruparConsulta();
    MontaColunasVisoes(*Configuracao().CriarColunas());
    Grade()->AplicarVisibilidade(ColunasVisiveis::Ler(kSecaoAgrupada));
    AtualizaConsulta();
}

// ----- the record -----

qint64 TUIConsultaAlunos::CodigoLinha() const
{
    return CampoAtual(QStringLiteral("CODIGOALUNO")).toLongLong();
}

QString TUIConsultaAlunos::NomeLinha() const
{
    return TLGAlunos::NomeAlunoRegistro(CampoAtual(QStringLiteral("NOME")).toString(),
                                        CampoAtual(QStringLiteral("NOMEAFETIVO")).toString());
}

void TUIConsultaAlunos::ActIncluirExecute()
{
    if (RecusarAgrupado())
        return;
    m_logica.AbrirCadastroAluno(EnAcao::Inclusao, 0);
    AtualizaConsulta();
}

void TUIConsultaAlunos::ActAlterarExecute()
{
    if (RecusarAgrupado())
        return;
    m_logica.AbrirCadastroAluno(EnAcao::Alteracao, CodigoLinha());
    AtualizaConsulta();
}

void TUIConsultaAlunos::ActVisualizarExecute()
{
    if (RecusarAgrupado())
        return;
    m_logica.AbrirCadastroAluno(EnAcao::Visualizacao, CodigoLinha());
}

void TUIConsultaAlunos::ActExcluirExecute()
{
    if (RecusarAgrupado())
        return;
    // A hurried Enter keeps the student.
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir o aluno"), NomeLinha()),
                                Dialogos::BotaoNao))
        return;
    if (m_logica.ExcluirAluno(CodigoLinha()))
        AtualizaConsulta();
}

void TUIConsultaAlunos::ActImprimirExecute()
{
    if (RecusarAgrupado())
        return;
    TUIConsulta::ActImprimirExecute();
}

// ----- documents -----

void TUIConsultaAlunos::ImprimirBoletins(bool todos)
{
    if (!todos) {
        TLGAlunos::Documentos().ImprimirBoletins({CodigoLinha()});
        return;
    }
    if (!Filtros() || Filtros()->QuantidadeAtivos() == 0) {
        TMensagem::Aviso(QStringLiteral("Esta ferramenta necessita de ao menos um filtro ativo para ser utilizada."));
        return;
    }
    // Report cards only of students in a class.
    TLGAlunos::Documentos().ImprimirBoletins(TLGAlunos::CodigosAlunos(*Grade()->Dados(), true));
}

void TUIConsultaAlunos::ImprimirFichas(bool todos)
{
    TLGAlunos::Documentos().ImprimirFichasMatricula(todos ? TLGAlunos::CodigosAlunos(*Grade()->Dados())
                                                          : QList<qint64>{CodigoLinha()});
}

void TUIConsultaAlunos::ImprimirDocumento(int indice, bool todos)
{
    const TModeloDocumento* modelo = m_modelos->Item(indice);
    if (!modelo)
        return;
    TLGAlunos::Documentos().ImprimirDocumento(
        *modelo, todos ? TLGAlunos::CodigosAlunos(*Grade()->Dados()) : QList<qint64>{CodigoLinha()});
}
