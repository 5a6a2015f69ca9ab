/*
 * Shows a class's mean grades as grouped bars, with a series for each NORMAL period that has
 * grades. SetTurma is the single way in: it stores the class, fills the text boxes and builds the
 * chart at once, with no further choice to make. MontarGrafico takes its titles from those text
 * boxes, so they must be filled first.
 */
#include "UntUIGraficoTurmas.h"

#include "ClsTurmaRegular.h"
#include "UntLGGraficos.h"
#include "ui_UntUIGraficoTurmas.h"

TUIGraficoTurmas::TUIGraficoTurmas(TLGGraficos& logica, QWidget* pai)
    : TUIGrafico(logica, pai), ui(std::make_unique<Ui::TUIGraficoTurmas>())
{
    ui->setupUi(this);
    Montar(ui->PnlGrafico, ui->BtnImprimir, ui->BtnSalvar, EnTipo::Barras);
    LigarExibirValores(ui->ChkExibiValores);
    connect(ui->BtnLocalizarTurma, &QToolButton::clicked, this,
            [this] { Tratar(QStringLiteral("localizar a turma"), [this] { BtnLocalizarTurmaClick(); }); });
}

TUIGraficoTurmas::~TUIGraficoTurmas() = default;

void TUIGraficoTurmas::showEvent(QShowEvent* evento)
{
    TUIGrafico::showEvent(evento);
    ui->BtnLocalizarTurma->setFocus();
}

void TUIGraficoTurmas::BtnLocalizarTurmaClick()
{
    if (ui->BtnLocalizarTurma->isEnabled())
        SetTurma(Buscar([this] { return Logica().LocalizarTurma(this); }));
}

void TUIGraficoTurmas::SetTurma(std::unique_ptr<TTurmaRegular> turma)
{
    m_turma = std::move(turma);
    MostrarTurma(m_turma.get(), ui->EdtTurma, ui->EdtSerie, ui->EdtCurso, ui->EdtEscola);
    MontarGrafico();
}

void TUIGraficoTurmas::MontarGrafico()
{
    // The school year is loaded before the title that ends in it is put together.
    if (m_turma)
        Logica().RecuperarPeriodoAnoTurma(m_turma->Codigo());
    // Cleared before the null test, so a null class empties the chart.
    LimparTitulo();
    LimparSeries();
    if (!m_turma)
        return;
    AdicionarTitulo(TituloAno(QStringLiteral("DESEMPENHO DA TURMA")));
    AdicionarTitulo(QStringLiteral("ESCOLA: ") + ui->EdtEscola->text().trimmed());
    AdicionarTitulo(QStringLiteral("CURSO: %1 - SÉRIE: %2 - TURMA: %3")
                        .arg(ui->EdtCurso->text().trimmed(), ui->EdtSerie->text().trimmed(),
                             ui->EdtTurma->text().trimmed()));
    for (const TPeriodoLetivo* periodo : *m_turma->PeriodosLetivos()) {
        if (periodo->Tipo() != EnTipoPeriodoLetivo::Normal
            || !Logica().ExistemNotasPeriodo(m_turma->Codigo(), periodo->Codigo()))
            continue;
        QBarSet* serie = AdicionarSerie(periodo->Nome());
        // The disciplines are walked in the same order for every series, so bars of one discipline
        // share a label. Ponto scales the mean to the period's weight: 8.5 with weight 10 is drawn
        // as 85.
        for (const TDisciplina* disciplina : *m_turma->Disciplinas())
            if (disciplina->ValidaNotas())
                AdicionarPonto(serie,
                               Ponto(Logica().MediaTurma(m_turma->Codigo(), disciplina->Codigo(), periodo->Codigo()),
                                     periodo->Peso()),
                               disciplina->Nome());
    }
    ConcluirBarras(QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO DAS TURMAS"));
}
