/*
 * Splits a class's graded students into two pie slices, above and below the average. SetTurma
 * takes ownership of the class, fills the text boxes and hands its disciplines and periods to
 * m_escolha, whose callback leads back to MontarGrafico. The final average is a third choice
 * outside that helper, so its radio button has its own handler. MontarGrafico reads the class, the
 * radio button and the displayed texts, so these must be up to date before it runs.
 */
#include "UntUIGraficoRendimentoAlunos.h"

#include "ClsTurmaRegular.h"
#include "UntEscolhaPorGrafico.h"
#include "UntLGGraficos.h"
#include "ui_UntUIGraficoRendimentoAlunos.h"

TUIGraficoRendimentoAlunos::TUIGraficoRendimentoAlunos(TLGGraficos& logica, QWidget* pai)
    : TUIGrafico(logica, pai), ui(std::make_unique<Ui::TUIGraficoRendimentoAlunos>())
{
    ui->setupUi(this);
    // The widgets passed here exist only once setupUi has run.
    Montar(ui->PnlGrafico, ui->BtnImprimir, ui->BtnSalvar, EnTipo::Pizza);
    LigarMarcasPizza(ui->ChkExibeMarcador, ui->RbtValores, ui->RbtPorcentagem);
    m_escolha = std::make_unique<TEscolhaPorGrafico>(
        ui->RdbPeriodo, ui->CboPeriodo, ui->RdbDisciplina, ui->CboDisciplina,
        [this] { Tratar(QStringLiteral("montar o gráfico"), [this] { MontarGrafico(); }); }, nullptr);
    connect(ui->BtnLocalizarTurma, &QToolButton::clicked, this,
            [this] { Tratar(QStringLiteral("localizar a turma"), [this] { BtnLocalizarTurmaClick(); }); });
    connect(ui->RdbMediaFinal, &QRadioButton::clicked, this,
            [this] { Tratar(QStringLiteral("montar o gráfico"), [this] { RdbMediaFinalClick(); }); });
}

// Defined here, where the Ui class and the other owned types are complete; the header only
// forward-declares them, and unique_ptr needs the full type to delete.
TUIGraficoRendimentoAlunos::~TUIGraficoRendimentoAlunos() = default;

void TUIGraficoRendimentoAlunos::showEvent(QShowEvent* evento)
{
    TUIGrafico::showEvent(evento);
    ui->BtnLocalizarTurma->setFocus();
}

void TUIGraficoRendimentoAlunos::BtnLocalizarTurmaClick()
{
    if (ui->BtnLocalizarTurma->isEnabled())
        SetTurma(Buscar([this] { return Logica().LocalizarTurma(this); }));
}

void TUIGraficoRendimentoAlunos::SetTurma(std::unique_ptr<TTurmaRegular> turma)
{
    m_turma = std::move(turma);
    MostrarTurma(m_turma.get(), ui->EdtTurma, ui->EdtSerie, ui->EdtCurso, ui->EdtEscola);
    // The filtered list is a new object kept in a member, because the helper below receives only a
    // raw pointer to it.
    m_periodos = m_turma ? m_turma->PeriodosLetivos()->FiltraPorTipoEAvaliacao(EnTipoPeriodoLetivo::Normal,
                                                                                EnTipoAvaliacao::AvalMedia)
                         : nullptr;
    if (m_turma)
        m_escolha->SetListas(m_turma->Disciplinas(), m_periodos.get(), m_turma->PeriodosLetivos());
    else
        m_escolha->Limpar();
}

void TUIGraficoRendimentoAlunos::RdbMediaFinalClick()
{
    if (ui->RdbMediaFinal->isChecked()) {
        // Desabilitar rebuilds the chart, now by the final average.
        m_escolha->Desabilitar();
        // The chart has already been rebuilt through the helper's callback; going on would build
        // it twice.
        return;
    }
    MontarGrafico();
}

void TUIGraficoRendimentoAlunos::MontarGrafico()
{
    const TPeriodoLetivo* periodo = m_escolha->Periodo();
    const TDisciplina* disciplina = m_escolha->Disciplina();
    // The button can be checked while no class is chosen, hence the test of m_turma. The final
    // average wins over a period, and a period over a discipline; the title text further down
    // follows the same precedence.
    const bool mediaFinal = m_turma && ui->RdbMediaFinal->isChecked();
    TRendimento rendimento;
    if (m_turma && (periodo || disciplina || mediaFinal)) {
        Logica().RecuperarPeriodoAnoTurma(m_turma->Codigo());
        rendimento = mediaFinal ? Logica().RendimentoMediaFinal(m_turma->Codigo())
                     : periodo  ? Logica().RendimentoPeriodo(m_turma->Codigo(), periodo->Codigo())
                                : Logica().RendimentoDisciplina(m_turma->Codigo(), disciplina->Codigo());
    }
    // Clearing comes before the empty test, so a choice without results does not leave the
    // previous pie on screen.
    LimparGraficoPizza();
    if (rendimento.Total == 0)
        return;
    const QString escolha = mediaFinal ? QStringLiteral("MÉDIA FINAL")
                            : periodo  ? ui->CboPeriodo->currentText()
                                       : ui->CboDisciplina->currentText();
    AdicionarTitulo(QStringLiteral("RENDIMENTO DE ALUNOS - %1 - %2").arg(escolha, Logica().PeriodoAno().AnoLetivo()));
    AdicionarTitulo(QStringLiteral("ESCOLA: ") + ui->EdtEscola->text().trimmed());
    AdicionarTitulo(QStringLiteral("CURSO: ") + ui->EdtCurso->text().trimmed());
    AdicionarTitulo(QStringLiteral("SÉRIE: ") + ui->EdtSerie->text().trimmed());
    AdicionarTitulo(QStringLiteral("TURMA: ") + ui->EdtTurma->text().trimmed());
    // The slices take head counts: 3 above and 1 below give three quarters and one quarter of the
    // pie.
    ConcluirPizza({{QStringLiteral("ACIMA DA MÉDIA"), double(rendimento.Acima())},
                   {QStringLiteral("ABAIXO DA MÉDIA"), double(rendimento.Abaixo)}},
                  QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE RENDIMENTO DE ALUNOS"));
}
