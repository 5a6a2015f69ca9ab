// TUICadastroTurmas: the frame and the identity page: building the form,
// the class shown in each mode and the series chosen (the census rules are
// in UntUICadastroTurmasRegras.cpp, the save in UntUICadastroTurmasGravacao.cpp,
// the pages of a saved class in UntUICadastroTurmasPaginas.cpp).
#include "UntUICadastroTurmas.h"

#include "ClsAluno.h"
#include "ClsAlunoTurma.h"
#include "ClsAulaDada.h"
#include "ClsDisciplina.h"
#include "ClsEscola.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "EnumEtapa.h"
#include "EnumSerieEtapa.h"
#include "EnumTiposEnumerados.h"
#include "EnumTurno.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGTurmas.h"
#include "UntPaginasTurmas.h"
#include "ui_UntUICadastroTurmas.h"

#include <QMenu>
#include <QRegularExpressionValidator>

namespace {

// Shown while no series is chosen: in a new class and after a search that returns none.
const QString kSelecioneSerie = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("SÉRIE"));

// Both an empty text and a text missing from the list end in index -1, which leaves the box
// without a selection. Setting the index from code does not emit activated, so handlers on that
// signal stay quiet while a class is being loaded.
void Selecionar(QComboBox* combo, const QString& texto)
{
    combo->setCurrentIndex(texto.isEmpty() ? -1 : combo->findText(texto));
}

// The number shown in a cell: empty for 0.
QString Numero(int valor)
{
    return valor == 0 ? QString() : QString::number(valor);
}

}  // namespace

// The values copied into members here are the dialog's working state: the handlers below change
// m_funcao, m_local, m_etapaMulti and the series codes without touching m_turma.
TUICadastroTurmas::TUICadastroTurmas(TLGTurmas& logica, TTurmaRegular& turma, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a turma"), pai), m_ui(std::make_unique<Ui::TUICadastroTurmas>()),
      m_logica(logica), m_turma(turma), m_codigoEscola(turma.CodigoEscola()), m_codigoSerie(turma.CodigoSerie()),
      m_situacao(turma.Situacao()), m_local(turma.LocalDiferenciado()), m_funcao(turma.FuncaoDocente()),
      m_mediacao(turma.TipoMediacao()), m_multi(turma.TurmaMulti()), m_tipoMulti(turma.TipoMulti()),
      m_semDocente(turma.SemDocente())
{
    m_ui->setupUi(this);
    // A stage code stored in a class that is not multi is ignored; 0 stands for none.
    m_etapaMulti = turma.TurmaMulti() ? turma.CodigoSerieEtapaMulti() : 0;
    // textEdited comes from typing and not from setText, so a stored name is shown as loaded.
    connect(m_ui->EdtTurma, &QLineEdit::textEdited, this, [this] { ControlUtils::MaiusculasSemApostrofo(m_ui->EdtTurma); });
    // Accepts an empty box or up to three digits, so the largest number is 999.
    m_ui->EdtVagas->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this));
    PaginasTurmas::LimitarObservacao(m_ui->MemObservacao);
    SetFecharAoFalhar(true);
    LiberarNaVisualizacao({m_ui->BtnVisualizarAlunos, m_ui->BtnVisualizarDiscProfessor, m_ui->BtnImprimirAlunos});

    // One row per plain button: the button, the name of its operation and the method it runs. A
    // further button of this kind needs just another row; those that pass an argument are
    // connected after the loop.
    const struct {
        QAbstractButton* Botao;
        const char* Operacao;
        void (TUICadastroTurmas::*Slot)();
    } botoes[] = {
        {m_ui->BtnLocalizarSerie, "localizar a série", &TUICadastroTurmas::BtnLocalizarSerieClick},
        {m_ui->RbtMultiSim, "marcar a turma como multi", &TUICadastroTurmas::RbtMultiSimClick},
        {m_ui->RbtMultiNao, "desmarcar a turma multi", &TUICadastroTurmas::RbtMultiNaoClick},
        {m_ui->BtnVisualizarAlunos, "visualizar o aluno", &TUICadastroTurmas::BtnVisualizarAlunosClick},
        {m_ui->BtnOrdenar, "ordenar os alunos", &TUICadastroTurmas::BtnOrdenarClick},
        {m_ui->BtnImprimirAlunos, "imprimir os alunos da turma", &TUICadastroTurmas::BtnImprimirAlunosClick},
        {m_ui->BtnAlterarDiscProfessor, "alterar o professor da disciplina",
         &TUICadastroTurmas::BtnAlterarDiscProfessorClick},
        {m_ui->BtnVisualizarDiscProfessor, "visualizar o professor da disciplina",
         &TUICadastroTurmas::BtnVisualizarDiscProfessorClick},
        {m_ui->BtnExcluirDiscProfessor, "remover o professor da disciplina",
         &TUICadastroTurmas::BtnExcluirDiscProfessorClick},
        {m_ui->BtnIncluirProfissional, "incluir o profissional na turma",
         &TUICadastroTurmas::BtnIncluirProfissionalClick},
        {m_ui->BtnExcluirProfissional, "excluir o profissional da turma",
         &TUICadastroTurmas::BtnExcluirProfissionalClick},
        {m_ui->BtnAlterarAulas, "alterar as aulas dadas", &TUICadastroTurmas::BtnAlterarAulasClick},
        {m_ui->BtnExcluirAulas, "excluir as aulas dadas", &TUICadastroTurmas::BtnExcluirAulasClick},
        {m_ui->BtnRestaurarAulas, "restaurar as aulas dadas", &TUICadastroTurmas::BtnRestaurarAulasClick},
        {m_ui->BtnReconfigurar, "reconfigurar as disciplinas da turma", &TUICadastroTurmas::BtnReconfigurarClick},
        {m_ui->BtnLancarNotas, "lançar as notas da turma", &TUICadastroTurmas::BtnLancarNotasClick},
        {m_ui->BtnRemanejarAlunos, "remanejar os alunos da turma", &TUICadastroTurmas::BtnRemanejarAlunosClick},
    };
    for (const auto& b : botoes)
        Conectar(b.Botao, &QAbstractButton::clicked, QString::fromUtf8(b.Operacao), b.Slot);
    Conectar(m_ui->BtnMoverAcima, &QAbstractButton::clicked, QStringLiteral("mover o aluno"), [this] { MoverAluno(-1); });
    Conectar(m_ui->BtnMoverAbaixo, &QAbstractButton::clicked, QStringLiteral("mover o aluno"), [this] { MoverAluno(1); });
    Conectar(m_ui->BtnAplicarOrdemAlunos, &QAbstractButton::clicked, QStringLiteral("aplicar a ordenação dos alunos"),
             [this] { AplicarOrdemAlunos(); });
    Conectar(m_ui->CboTipoMediacao, &QComboBox::activated, QStringLiteral("escolher o tipo de mediação"),
             &TUICadastroTurmas::CboTipoMediacaoSelect);
    // Unlike activated, currentTextChanged also fires when code changes the selection, so m_funcao
    // follows the box in both cases.
    connect(m_ui->CboFuncaoDocente, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
        m_funcao = EnFuncaoProfessor::StrToFuncaoProfessor(texto.trimmed());
    });
    connect(m_ui->CboLocalDiferenciado, &QComboBox::activated, this, [this] {
        const QString texto = m_ui->CboLocalDiferenciado->currentText().trimmed();
        // The empty choice is mapped by hand instead of being parsed; CarregarControles does the
        // reverse when it shows the value.
        m_local = texto.isEmpty() ? EnLocalDiferenciadoTurma::LocalNaoInformado
                                  : EnLocalDiferenciadoTurma::StrToLocalDiferenciadoTurma(texto);
    });
    connect(m_ui->CboSerieEtapaMulti, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
        // The lookup within the course's stage comes first, and the one by text alone is used when
        // that gives no code above 0. m_etapaCurso must therefore be set before this box changes.
        const int porEtapa = EnSerieEtapa::ToCodigo(EnSerieEtapa::StrToSerieEtapaPorEtapa(texto.trimmed(), m_etapaCurso));
        m_etapaMulti = porEtapa > 0 ? porEtapa : EnSerieEtapa::ToCodigo(EnSerieEtapa::StrToSerieEtapa(texto.trimmed()));
    });
    // Leaving a time box checks it against the other end.
    for (QComboBox* combo : {m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal, m_ui->CboMinutoFinal}) {
        // The hour and minute boxes of one end share a flag, which tells VerificarHora which end
        // was just changed.
        const bool inicial = combo == m_ui->CboHoraInicial || combo == m_ui->CboMinutoInicial;
        connect(combo, &QComboBox::activated, this, [this, inicial] { VerificarHora(inicial); });
    }
    // The dependents list: check all, none, invert.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PmSelecionar"));
    const std::pair<const char*, const char*> itens[] = {
        {"PmiTodos", "Selecionar todos"}, {"PmiNenhum", "Limpar seleção"}, {"PmiInverter", "Inverter seleção"}};
    // modo is both the index into itens and the argument of MarcarCandidatas: 0 checks all, 1
    // clears, 2 inverts. Reordering the entries would change what they do.
    for (int modo = 0; modo < 3; ++modo) {
        QAction* acao = menu->addAction(QString::fromUtf8(itens[modo].second));
        acao->setObjectName(QLatin1String(itens[modo].first));
        connect(acao, &QAction::triggered, this, [this, modo] { MarcarCandidatas(modo); });
    }
    // Qt sends this signal only under the custom context menu policy, and for a scrolling list the
    // point is relative to the viewport, hence the mapping through it.
    connect(m_ui->LstTurmasMulti, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(m_ui->LstTurmasMulti->viewport()->mapToGlobal(p)); });
    // Double-clicks act as their buttons while those are enabled (the
    // students list's asks for the students permission too).
    Conectar(m_ui->LstAlunos, &QTreeWidget::itemDoubleClicked, QStringLiteral("visualizar o aluno"),
             &TUICadastroTurmas::LstAlunosDblClick);
    connect(m_ui->LstDocentes, &QTreeWidget::itemDoubleClicked, this, [this] {
        // The mode is read at each double-click: viewing opens the read-only button's action,
        // otherwise the one that changes the teacher.
        QPushButton* botao = Visualizacao() ? m_ui->BtnVisualizarDiscProfessor : m_ui->BtnAlterarDiscProfessor;
        if (botao->isEnabled())
            botao->click();
    });
    connect(m_ui->LstAulasDadas, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_ui->BtnAlterarAulas->isEnabled())
            m_ui->BtnAlterarAulas->click();
    });
    // The buttons of a page are worked out again each time it comes to the front. This also
    // happens when code switches pages, as EntidadeParaControles does before configuring the
    // disciplines.
    connect(m_ui->PgcDadosGerais, &QTabWidget::currentChanged, this, [this] {
        Proteger(QStringLiteral("mostrar a página"), [this] {
            QWidget* pagina = m_ui->PgcDadosGerais->currentWidget();
            if (pagina == m_ui->TabAlunos)
                HabilitarAlunos();
            else if (pagina == m_ui->TabProfessores)
                HabilitarProfessores();
            else if (pagina == m_ui->TabAulasDadas)
                HabilitarAulas();
        });
    });
    connect(m_ui->PgcProfessores, &QTabWidget::currentChanged, this,
            [this] { Proteger(QStringLiteral("mostrar a página"), [this] { HabilitarProfessores(); }); });
}

TUICadastroTurmas::~TUICadastroTurmas() = default;

// ----- the two calculations of the lessons page -----

int TUICadastroTurmas::TotalCargaHoraria(const TSerie* serie, int soma, const TListaAulasDadas& aulas)
{
    if (serie && serie->Modulo() == TiposEnumerados::ModuloI)
        return aulas.CargaHorariaPorDias(serie->AulasDia());
    return soma;
}

int TUICadastroTurmas::ParcelaCargaHoraria(int cargaHoraria, int periodos, bool ultimo)
{
    // Keeps the division below from running with zero periods.
    if (periodos <= 0)
        return 0;
    // The last period takes what integer division leaves over, so the shares add up to the
    // workload: 100 over 3 periods gives 33, 33 and 100 - 33 * 2 = 34. With less workload than
    // periods, 3 over 4 gives 0, 0, 0 and 3.
    const int parcela = cargaHoraria / periodos;
    return ultimo ? cargaHoraria - parcela * (periodos - 1) : parcela;
}

// ----- showing -----

void TUICadastroTurmas::Inicializar()
{
    // The boxes must be filled before CarregarControles runs, because Selecionar can find only
    // texts already in them.
    m_ui->CboTurno->addItems(EnTurno::Lista());
    PaginasTurmas::PreencherHorarios(m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal,
                                     m_ui->CboMinutoFinal);
    m_ui->CboTipoMediacao->addItems(EnTipoMediacao::Lista());
    m_ui->CboLocalDiferenciado->addItems(EnLocalDiferenciadoTurma::Lista());
    // Qt selects the first item when an empty box is filled; -1 undoes that, so nothing looks
    // chosen before the user or the class sets it.
    for (QComboBox* combo : {m_ui->CboTurno, m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal,
                             m_ui->CboMinutoFinal, m_ui->CboTipoMediacao, m_ui->CboLocalDiferenciado})
        combo->setCurrentIndex(-1);
    m_ui->RbtMultiPrincipal->setEnabled(false);
    m_ui->RbtMultiDependente->setEnabled(false);
}

void TUICadastroTurmas::EntidadeParaControles()
{
    for (QTabWidget* paginas : {m_ui->PgcTurma, m_ui->PgcDadosGerais, m_ui->PgcProfessores, m_ui->PgcCenso})
        paginas->setCurrentIndex(0);
    CarregarAlunos();
    m_ui->BtnAplicarOrdemAlunos->setEnabled(false);
    switch (Acao()) {
    case EnAcao::Inclusao:
        // A new class starts open and with no missing-teacher mark, whatever the object passed in
        // held.
        m_situacao = EnSituacaoTurma::TurmaEmAberta;
        m_semDocente = false;
        m_ui->EdtSerie->setText(kSelecioneSerie);
        m_ui->LblTotalAlunos->setText(QStringLiteral("0"));
        m_ui->LblTotalCargaHoraria->setText(QStringLiteral("0"));
        // No series is chosen yet; BtnLocalizarSerieClick builds the lessons again once there is
        // one.
        MontarAulasDadas();
        // setChecked does not emit clicked, so RbtMultiNaoClick does not run here.
        m_ui->RbtMultiNao->setChecked(true);
        BloquearProfessores();
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 m_ui->BtnAlterarAulas, m_ui->BtnExcluirAulas, m_ui->BtnRestaurarAulas, m_ui->TabTurmaMulti,
                 m_ui->BtnReconfigurar, m_ui->BtnLancarNotas, m_ui->BtnRemanejarAlunos})
            controle->setEnabled(false);
        m_ui->EdtSerie->setFocus();
        break;
    // Every action other than inclusion comes here; the differences between changing and viewing
    // are settled further down.
    default:
        // Goes first because it loads m_serie and the stages of the course and series.
        CarregarControles();
        m_ui->EdtSerie->setEnabled(false);
        m_ui->BtnLocalizarSerie->setEnabled(false);
        PreencherDocentes();
        PreencherOutrosProfissionais();
        if (Acao() == EnAcao::Alteracao && m_turma.Disciplinas()->Vazia()) {
            // A class without disciplines is configured first, once per opening.
            m_ui->PgcDadosGerais->setCurrentWidget(m_ui->TabAulasDadas);
            Configurar();
            // The list was filled before Configurar could change the disciplines, so it is filled
            // again; the lessons are built only after this for the same reason.
            PreencherDocentes();
        }
        MontarAulasDadas();
        HabilitarAlunos();
        HabilitarFerramentas();
        if (Visualizacao()) {
            BloquearProfessores();
            // Must follow BloquearProfessores, so that looking at a teacher stays possible in view
            // mode.
            m_ui->BtnVisualizarDiscProfessor->setEnabled(true);
            for (QWidget* controle : std::initializer_list<QWidget*>{
                     m_ui->BtnOrdenar, m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo, m_ui->BtnAplicarOrdemAlunos,
                     m_ui->BtnRemanejarAlunos, m_ui->BtnLancarNotas, m_ui->BtnReconfigurar})
                controle->hide();
        } else {
            HabilitarProfessores();
            // The block for a finished class comes after the Habilitar calls, which could
            // otherwise enable again what it locks.
            if (m_situacao == EnSituacaoTurma::TurmaFinalizada)
                BloquearFinalizada();
            m_ui->EdtTurma->setFocus();
        }
        break;
    }
    // These run in all modes and last, when the members and boxes they depend on have their
    // values.
    AtualizarMediacao();
    AtualizarBloqueioMediacao();
    EstadoMulti();
}

void TUICadastroTurmas::CarregarControles()
{
    m_serie = m_logica.RecuperarSerie(m_codigoSerie);
    // With no valid series the three texts and the stages are left alone, but the rest of the
    // class is still shown. Later code must allow for a null m_serie.
    if (m_serie && m_serie->CodigoSerie() > 0) {
        m_ui->EdtSerie->setText(m_serie->Nome());
        m_ui->EdtCurso->setText(m_serie->NomeCurso());
        m_ui->EdtEscola->setText(m_turma.NomeEscola());
        m_etapaCurso = m_logica.RecuperarEtapaCurso(m_serie->CodigoCurso());
        m_etapaSerie = m_logica.RecuperarEtapaSerie(m_codigoSerie);
    }
    m_ui->EdtTurma->setText(m_turma.Nome());
    Selecionar(m_ui->CboTurno, EnTurno::ToStr(m_turma.Turno()));
    // Zero vacancies appear as an empty box, not as "0".
    m_ui->EdtVagas->setText(Numero(m_turma.Vagas()));
    Selecionar(m_ui->CboTipoMediacao, EnTipoMediacao::ToStr(m_mediacao));
    // The not-informed value is shown as no selection rather than looked up by its text.
    Selecionar(m_ui->CboLocalDiferenciado, m_local == EnLocalDiferenciadoTurma::LocalNaoInformado
                                               ? QString()
                                               : EnLocalDiferenciadoTurma::ToStr(m_local));
    // The times are texts, so each must match an item put in by PreencherHorarios; one that does
    // not leaves its box unselected.
    Selecionar(m_ui->CboHoraInicial, m_turma.HoraInicial());
    Selecionar(m_ui->CboMinutoInicial, m_turma.MinutoInicial());
    Selecionar(m_ui->CboHoraFinal, m_turma.HoraFinal());
    Selecionar(m_ui->CboMinutoFinal, m_turma.MinutoFinal());
    const std::pair<QCheckBox*, bool> dias[] = {
        {m_ui->ChkSegunda, m_turma.EstudaSegunda()}, {m_ui->ChkTerca, m_turma.EstudaTerca()},
        {m_ui->ChkQuarta, m_turma.EstudaQuarta()},   {m_ui->ChkQuinta, m_turma.EstudaQuinta()},
        {m_ui->ChkSexta, m_turma.EstudaSexta()},     {m_ui->ChkSabado, m_turma.EstudaSabado()},
        {m_ui->ChkDomingo, m_turma.EstudaDomingo()}};
    for (const auto& [caixa, marcado] : dias)
        caixa->setChecked(marcado);
    (m_multi ? m_ui->RbtMultiSim : m_ui->RbtMultiNao)->setChecked(true);
    // The stage list has to exist before the stored stage can be selected in it, and it comes
    // after m_etapaCurso was loaded above.
    MontarEtapasMulti();
    if (m_multi)
        Selecionar(m_ui->CboSerieEtapaMulti, EnSerieEtapa::CodigoToStr(m_etapaMulti));
    // A code above 0 points to another class, whose name is fetched for display.
    if (m_turma.CodigoTurmaMulti() > 0)
        m_ui->EdtTurmaPrincipal->setText(m_logica.RecuperarNomeTurma(m_turma.CodigoTurmaMulti()));
    PreencherCandidatas();
    m_ui->MemObservacao->setPlainText(m_turma.Observacao());
}

void TUICadastroTurmas::BloquearFinalizada()
{
    // Disabling a container also disables the controls inside it, so its fields need no listing.
    m_ui->PnlDadosGerais->setEnabled(false);
    m_ui->TabInformacoesAdicionais->setEnabled(false);
    BloquearProfessores();
    for (QWidget* controle : {m_ui->BtnOrdenar, m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo, m_ui->BtnAplicarOrdemAlunos})
        controle->hide();
    // These stay visible but disabled, while the ordering buttons above disappear. BtnLancarNotas
    // is in neither list, so this method does not single it out.
    for (QWidget* controle : {m_ui->BtnRemanejarAlunos, m_ui->BtnReconfigurar, m_ui->BtnAlterarAulas,
                              m_ui->BtnExcluirAulas, m_ui->BtnRestaurarAulas})
        controle->setEnabled(false);
}

void TUICadastroTurmas::BtnLocalizarSerieClick()
{
    if (!m_ui->BtnLocalizarSerie->isEnabled())
        return;
    // The search receives the pointer itself and may replace or empty it, which is why escola is
    // tested for null below.
    std::unique_ptr<TEscola> escola = std::make_unique<TEscola>();
    std::unique_ptr<TSerie> serie = m_logica.LocalizarSerie(escola, 1, this);
    if (serie) {
        // After the move serie is empty, so the lines below read from m_serie.
        m_serie = std::move(serie);
        m_ui->EdtSerie->setText(m_serie->Nome());
        m_ui->EdtCurso->setText(m_serie->NomeCurso());
        m_codigoSerie = m_serie->CodigoSerie();
        m_codigoEscola = escola ? escola->CodigoEscola() : 0;
        m_ui->EdtEscola->setText(escola && escola->CodigoEscola() > 0 ? escola->Nome() : QString());
        m_etapaCurso = m_logica.RecuperarEtapaCurso(m_serie->CodigoCurso());
        m_etapaSerie = m_logica.RecuperarEtapaSerie(m_codigoSerie);
    } else {
        // A search that returns nothing also drops the series chosen before: the texts and both
        // codes are cleared together, so the form never shows one series while holding the code of
        // another.
        m_serie.reset();
        m_ui->EdtSerie->setText(kSelecioneSerie);
        m_ui->EdtCurso->clear();
        m_ui->EdtEscola->clear();
        m_codigoSerie = 0;
        m_codigoEscola = 0;
    }
    // The lessons depend on the series, so they are rebuilt both for a new choice and for a
    // cleared one.
    MontarAulasDadas();
    m_ui->EdtSerie->setFocus();
}
