/*
 * Draws the grades of one student as bars, with a series for each normal period in which a grade
 * exists. The search button leads to SetAluno, which takes ownership of the student, fills the
 * name field and calls MontarGrafico. That method fetches the student's class anew, clears the
 * chart and rebuilds title and series from both objects. Errors raised on the button's path are
 * shown by Tratar; a direct caller of SetAluno or MontarGrafico gets the exception itself.
 */
#include "UntUIGraficoAlunos.h"

#include "ClsAluno.h"
#include "ClsTurmaRegular.h"
#include "UntLGGraficos.h"
#include "ui_UntUIGraficoAlunos.h"


TUIGraficoAlunos::TUIGraficoAlunos(TLGGraficos& logica, QWidget* pai)
    : TUIGrafico(logica, pai), ui(std::make_unique<Ui::TUIGraficoAlunos>())
{
    ui->setupUi(this);
    Montar(ui->PnlGrafico, ui->BtnImprimir, ui->BtnSalvar, EnTipo::Barras);
    LigarExibirValores(ui->ChkExibiValores);
    connect(ui->BtnLocalizarAluno, &QToolButton::clicked, this,
            [this] { Tratar(QStringLiteral("localizar o aluno"), [this] { BtnLocalizarAlunoClick(); }); });
}

// Defaulted here and not in the header, where the types held by the unique_ptr members are only
// forward declared.
TUIGraficoAlunos::~TUIGraficoAlunos() = default;

void TUIGraficoAlunos::showEvent(QShowEvent* evento)
{
    TUIGrafico::showEvent(evento);
    ui->BtnLocalizarAluno->setFocus();
}

void TUIGraficoAlunos::BtnLocalizarAlunoClick()
{
    // A null search result also goes to SetAluno, which drops the current student and empties the
    // chart.
    if (ui->BtnLocalizarAluno->isEnabled())
        SetAluno(Buscar([this] { return Logica().LocalizarAluno(this); }));
}

void TUIGraficoAlunos::SetAluno(std::unique_ptr<TAluno> aluno)
{
    m_aluno = std::move(aluno);
    ui->EdtAluno->setText(m_aluno ? m_aluno->NomeExibicao() : TextoSelecione(QStringLiteral("UM"), QStringLiteral("ALUNO")));
    MontarGrafico();
}

void TUIGraficoAlunos::MontarGrafico()
{
    m_turma.reset();
    if (m_aluno) {
        m_turma = Logica().RecuperarTurma(int(m_aluno->CodigoTurma()));
        const TAlunoTurma* vinculo = m_aluno->AlunoTurma();
        // The enrolment's course wins when its code is above 0; with code 0 and a class of course
        // 12, 12 is used. These lookups precede the clearing, so an exception leaves the drawn
        // chart in place.
        Logica().RecuperarPeriodoAnoCurso(vinculo && vinculo->CodigoCurso() > 0 ? vinculo->CodigoCurso()
                                                                              : m_turma->CodigoCurso());
    }
    LimparTitulo();
    LimparSeries();
    if (!m_aluno)
        return;
    const TAlunoTurma* vinculo = m_aluno->AlunoTurma();
    const auto texto = [vinculo](QString (TAlunoTurma::*campo)() const) {
        return vinculo ? (vinculo->*campo)() : QString();
    };
    AdicionarTitulo(TituloAno(QStringLiteral("DESEMPENHO DO ALUNO")));
    AdicionarTitulo(QStringLiteral("ESCOLA: ") + texto(&TAlunoTurma::NomeEscola));
    AdicionarTitulo(QStringLiteral("CURSO: %1 - SÉRIE: %2 - TURMA: %3")
                        .arg(texto(&TAlunoTurma::NomeCurso), texto(&TAlunoTurma::NomeSerie),
                             texto(&TAlunoTurma::NomeTurma)));
    AdicionarTitulo(QStringLiteral("ALUNO: %1 -- %2").arg(m_aluno->NomeExibicao()).arg(m_aluno->CodigoAluno()));
    for (const TPeriodoLetivo* periodo : *m_turma->PeriodosLetivos()) {
        if (periodo->Tipo() != EnTipoPeriodoLetivo::Normal || !m_aluno->Notas()->PossuiNotaPeriodo(periodo->Codigo()))
            continue;
        QBarSet* serie = AdicionarSerie(periodo->Nome());
        // Each series runs through the same disciplines with the same filter, and a missing grade
        // still adds a point, so bars and labels stay aligned. A grade of 6 in a period of weight
        // 8 is drawn as 75.
        for (const TDisciplina* disciplina : *m_turma->Disciplinas())
            if (disciplina->ValidaNotas())
                AdicionarPonto(serie,
                               Ponto(Logica().NotaAluno(*m_aluno, periodo->Codigo(), disciplina->Codigo()),
                                     periodo->Peso()),
                               disciplina->Nome());
    }
    ConcluirBarras(QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO DOS ALUNOS"));
}
