/*
 * Compares one student with the class, as a TURMA and an ALUNO series, either over the disciplines
 * of one period or over the normal periods of one discipline. SetAluno serves the window: it owns
 * the student and class, and m_escolha calls back into Construir to draw. GerarGraficoBoletim
 * serves a caller that supplies its own objects and a fixed period, and draws at once. Both ways
 * set the same raw pointers m_aluno and m_turma, so Construir and the two series methods need not
 * know who owns the objects.
 */
#include "UntUIGraficoAlunosTurmas.h"

#include "ClsAluno.h"
#include "ClsTurmaRegular.h"
#include "UntEscolhaPorGrafico.h"
#include "UntLGGraficos.h"
#include "ui_UntUIGraficoAlunosTurmas.h"

#include <QBarSet>

namespace {
// A null list gives null; otherwise the caller owns the filtered list.
std::unique_ptr<TListaPeriodosLetivos> PeriodosNormais(const TListaPeriodosLetivos* periodos)
{
    if (!periodos)
        return nullptr;
    return periodos->FiltraPorTipo(EnTipoPeriodoLetivo::Normal);
}
}  // namespace

TUIGraficoAlunosTurmas::TUIGraficoAlunosTurmas(TLGGraficos& logica, QWidget* pai)
    : TUIGrafico(logica, pai), ui(std::make_unique<Ui::TUIGraficoAlunosTurmas>())
{
    ui->setupUi(this);
    m_margemVertical = 20;
    TUIGrafico::Montar(ui->PnlGrafico, ui->BtnImprimir, ui->BtnSalvar, EnTipo::Barras);
    LigarExibirValores(ui->ChkExibiValores);
    // Built after setupUi because it takes the form's widgets. Its callback runs Construir under
    // Tratar, so an error there is shown to the user, whereas MontarGrafico turns it into false.
    m_escolha = std::make_unique<TEscolhaPorGrafico>(
        ui->RdbPeriodo, ui->CboPeriodo, ui->RdbDisciplina, ui->CboDisciplina,
        [this] { Tratar(QStringLiteral("montar o gráfico"), [this] { Construir(); }); }, nullptr);
    connect(ui->BtnLocalizarAluno, &QToolButton::clicked, this,
            [this] { Tratar(QStringLiteral("localizar o aluno"), [this] { BtnLocalizarAlunoClick(); }); });
}

TUIGraficoAlunosTurmas::~TUIGraficoAlunosTurmas() = default;

void TUIGraficoAlunosTurmas::showEvent(QShowEvent* evento)
{
    TUIGrafico::showEvent(evento);
    // Builds made after the window is shown write the log line; GerarGraficoBoletim switches this
    // off for its own.
    m_registrarLog = true;
    ui->BtnLocalizarAluno->setFocus();
}

void TUIGraficoAlunosTurmas::BtnLocalizarAlunoClick()
{
    if (ui->BtnLocalizarAluno->isEnabled())
        SetAluno(Buscar([this] { return Logica().LocalizarAluno(this); }));
}

void TUIGraficoAlunosTurmas::SetAluno(std::unique_ptr<TAluno> aluno)
{
    // A period left over from GerarGraficoBoletim would override the user's choice in Construir,
    // so it goes first.
    m_periodoBoletim = nullptr;
    m_alunoProprio = std::move(aluno);
    m_aluno = m_alunoProprio.get();
    m_turmaPropria = m_aluno ? Logica().RecuperarTurma(int(m_aluno->CodigoTurma())) : nullptr;
    m_turma = m_turmaPropria.get();
    m_periodosNormais = PeriodosNormais(m_turma ? m_turma->PeriodosLetivos() : nullptr);
    ui->EdtAluno->setText(m_aluno ? m_aluno->NomeExibicao() : TextoSelecione(QStringLiteral("UM"), QStringLiteral("ALUNO")));
    // The lists belong to m_turma and m_periodosNormais, so they are handed over anew whenever the
    // class changes. Nothing is drawn directly here; drawing comes through the callback given to
    // m_escolha.
    if (m_turma)
        m_escolha->SetListas(m_turma->Disciplinas(), m_periodosNormais.get(), m_turma->PeriodosLetivos());
    else
        m_escolha->Limpar();
}

// Only the addresses of the three arguments are kept, so they must outlive their use by this
// window, until SetAluno or another call replaces them. They must not be the window's own student
// or class, which are freed first. Returns false when the build throws.
bool TUIGraficoAlunosTurmas::GerarGraficoBoletim(const TAluno& aluno, const TTurmaRegular& turma,
                                                 const TPeriodoLetivo& periodo)
{
    m_alunoProprio.reset();
    m_turmaPropria.reset();
    m_aluno = &aluno;
    m_turma = &turma;
    m_periodoBoletim = &periodo;
    m_periodosNormais = PeriodosNormais(turma.PeriodosLetivos());
    m_registrarLog = false;
    // Keeps the check box from running its handler; the blocker lasts until the method returns.
    // The marks still appear, because ConcluirBarras applies them from the box's state.
    const QSignalBlocker bloqueio(ui->ChkExibiValores);
    ui->ChkExibiValores->setChecked(true);
    return MontarGrafico();
}

bool TUIGraficoAlunosTurmas::MontarGrafico()
{
    try {
        Construir();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TUIGraficoAlunosTurmas::Construir()
{
    if (m_turma) {
        const TAlunoTurma* vinculo = m_aluno ? m_aluno->AlunoTurma() : nullptr;
        Logica().RecuperarPeriodoAnoCurso(vinculo && vinculo->CodigoCurso() > 0 ? vinculo->CodigoCurso()
                                                                              : m_turma->CodigoCurso());
    }
    // The fixed period takes precedence over the selection and leaves the discipline null, so the
    // chart is then built by period.
    const TPeriodoLetivo* periodo = m_periodoBoletim ? m_periodoBoletim : m_escolha->Periodo();
    const TDisciplina* disciplina = m_periodoBoletim ? nullptr : m_escolha->Disciplina();
    LimparTitulo();
    LimparSeries();
    // An incomplete choice ends here with the chart already cleared, so no earlier student's bars
    // remain.
    if (!m_aluno || !m_turma || (!periodo && !disciplina))
        return;
    // Without an enrolment the names in the title come from the class instead.
    const TAlunoTurma* vinculo = m_aluno->AlunoTurma();
    const QString escola = vinculo ? vinculo->NomeEscola() : m_turma->NomeEscola();
    AdicionarTitulo(TituloAno(QStringLiteral("DESEMPENHO DO ALUNO EM RELAÇÃO À TURMA")));
    AdicionarTitulo(periodo ? QStringLiteral("ESCOLA: %1 - %2").arg(escola, periodo->Nome())
                            : QStringLiteral("ESCOLA: %1 - DISCIPLINA: %2").arg(escola, disciplina->Nome()));
    AdicionarTitulo(QStringLiteral("CURSO: %1 - SÉRIE: %2 - TURMA: %3")
                        .arg(vinculo ? vinculo->NomeCurso() : m_turma->NomeCurso(),
                             vinculo ? vinculo->NomeSerie() : m_turma->NomeSerie(),
                             vinculo ? vinculo->NomeTurma() : m_turma->Nome()));
    AdicionarTitulo(QStringLiteral("ALUNO: ") + m_aluno->NomeExibicao());
    if (periodo)
        SeriesPorPeriodo();
    else
        SeriesPorDisciplina();
    // The empty text suppresses the log line.
    ConcluirBarras(m_registrarLog ? QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO DO ALUNO EM RELAÇÃO À TURMA")
                                  : QString());
}

void TUIGraficoAlunosTurmas::SeriesPorPeriodo()
{
    const TPeriodoLetivo* periodo = m_periodoBoletim ? m_periodoBoletim : m_escolha->Periodo();
    // A student without grades in the period gets the title but no series, not even the class's.
    if (!m_aluno->Notas() || !m_aluno->Notas()->PossuiNotaPeriodo(periodo->Codigo()))
        return;
    QBarSet* turma = AdicionarSerie(QStringLiteral("TURMA"));
    QBarSet* aluno = AdicionarSerie(QStringLiteral("ALUNO"));
    // Both series get their point in the same pass, so they keep equal length and each pair shares
    // a label. Both are scaled by the same weight: with weight 10, a class mean of 6 and a grade
    // of 8 become 60 and 80.
    for (const TDisciplina* disciplina : *m_turma->Disciplinas()) {
        if (!disciplina->ValidaNotas())
            continue;
        AdicionarPonto(turma,
                       Ponto(Logica().MediaTurma(m_turma->Codigo(), disciplina->Codigo(), periodo->Codigo()),
                             periodo->Peso()),
                       disciplina->Nome());
        AdicionarPonto(aluno, Ponto(Logica().NotaAluno(*m_aluno, periodo->Codigo(), disciplina->Codigo()), periodo->Peso()),
                       disciplina->Nome());
    }
}

// Reached only when no period is set, so the discipline comes from m_escolha. One that is not
// graded leaves just the title.
void TUIGraficoAlunosTurmas::SeriesPorDisciplina()
{
    const TDisciplina* disciplina = m_escolha->Disciplina();
    if (!disciplina->ValidaNotas())
        return;
    QBarSet* turma = AdicionarSerie(QStringLiteral("TURMA"));
    QBarSet* aluno = AdicionarSerie(QStringLiteral("ALUNO"));
    // Each period is scaled by its own weight, which makes them comparable: 15 of 20 and 7.5 of 10
    // both give 75. A period without a grade is not skipped; its point below 0 is drawn as an
    // empty bar and keeps the series aligned.
    for (const TPeriodoLetivo* periodo : *m_periodosNormais) {
        AdicionarPonto(turma,
                       Ponto(Logica().MediaTurma(m_turma->Codigo(), disciplina->Codigo(), periodo->Codigo()),
                             periodo->Peso()),
                       periodo->Nome());
        AdicionarPonto(aluno, Ponto(Logica().NotaAluno(*m_aluno, periodo->Codigo(), disciplina->Codigo()), periodo->Peso()),
                       periodo->Nome());
    }
}
