/*
 * Compares the classes of one series within one school, each class being a bar series. SetSerie
 * takes ownership of the series and the school, loads the school's classes and refills the choice
 * helper. A choice of period or discipline then calls MontarGrafico, which lays the bars out by
 * discipline or by period. Nothing is drawn until a series, a school with classes and a choice are
 * all present.
 */
#include "UntUIGraficoTurmasDisciplinas.h"

#include "ClsEscola.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "UntEscolhaPorGrafico.h"
#include "UntLGGraficos.h"
#include "ui_UntUIGraficoTurmasDisciplinas.h"

#include <QBarSet>

TUIGraficoTurmasDisciplinas::TUIGraficoTurmasDisciplinas(TLGGraficos& logica, QWidget* pai)
    : TUIGrafico(logica, pai), ui(std::make_unique<Ui::TUIGraficoTurmasDisciplinas>())
{
    ui->setupUi(this);
    Montar(ui->PnlGrafico, ui->BtnImprimir, ui->BtnSalvar, EnTipo::Barras);
    LigarExibirValores(ui->ChkExibiValores);
    m_escolha = std::make_unique<TEscolhaPorGrafico>(
        ui->RdbPeriodo, ui->CboPeriodo, ui->RdbDisciplina, ui->CboDisciplina,
        [this] { Tratar(QStringLiteral("montar o gráfico"), [this] { MontarGrafico(); }); }, nullptr);
    connect(ui->BtnLocalizarSerie, &QToolButton::clicked, this,
            [this] { Tratar(QStringLiteral("localizar a série"), [this] { BtnLocalizarSerieClick(); }); });
}

TUIGraficoTurmasDisciplinas::~TUIGraficoTurmasDisciplinas() = default;

void TUIGraficoTurmasDisciplinas::showEvent(QShowEvent* evento)
{
    TUIGrafico::showEvent(evento);
    ui->BtnLocalizarSerie->setFocus();
}

void TUIGraficoTurmasDisciplinas::BtnLocalizarSerieClick()
{
    if (!ui->BtnLocalizarSerie->isEnabled())
        return;
    // Filled by LocalizarSerie as a second result next to the series it returns.
    std::unique_ptr<TEscola> escola;
    auto serie = Buscar([this, &escola] { return Logica().LocalizarSerie(escola, this); });
    // Without a series the school has no use, so whatever the search put there is dropped.
    if (!serie)
        escola.reset();
    SetSerie(std::move(serie), std::move(escola));
}

void TUIGraficoTurmasDisciplinas::SetSerie(std::unique_ptr<TSerie> serie, std::unique_ptr<TEscola> escola)
{
    m_serie = std::move(serie);
    // A school is held only together with a series. The block that loads the classes relies on
    // this when it uses m_serie after testing m_escola alone.
    m_escola = m_serie ? std::move(escola) : nullptr;
    ui->EdtSerie->setText(m_serie ? m_serie->Nome() : TextoSelecione(QStringLiteral("UMA"), QStringLiteral("SÉRIE")));
    ui->EdtCurso->setText(m_serie ? m_serie->NomeCurso() : QString());
    ui->EdtEscola->setText(m_escola ? m_escola->Nome() : QString());
    if (m_escola) {
        // The list is emptied first, so classes the school object already carried do not mix with
        // those of this series.
        m_escola->Turmas()->Limpar();
        Logica().CarregarTurmasEscola(*m_escola, m_serie->CodigoSerie());
    }
    // Owned by the window because it serves twice: the period combo box is filled from it, and the
    // chart by discipline walks it.
    m_periodosNormais = m_serie && m_serie->ListaPeriodosLetivos()
                            ? m_serie->ListaPeriodosLetivos()->FiltraPorTipo(EnTipoPeriodoLetivo::Normal)
                            : nullptr;
    if (m_serie)
        m_escolha->SetListas(m_serie->ListaDisciplinas(), m_periodosNormais.get(), m_serie->ListaPeriodosLetivos());
    else
        m_escolha->Limpar();
}

void TUIGraficoTurmasDisciplinas::MontarGrafico()
{
    if (m_serie && m_escola)
        Logica().RecuperarPeriodoAnoCurso(m_serie->CodigoCurso());
    const TPeriodoLetivo* periodo = m_escolha->Periodo();
    const TDisciplina* disciplina = m_escolha->Disciplina();
    // The old chart goes before the guard, so an incomplete choice leaves an empty chart.
    LimparTitulo();
    LimparSeries();
    if (!m_serie || !m_escola || m_escola->Turmas()->Quantidade() == 0 || (!periodo && !disciplina))
        return;
    AdicionarTitulo(TituloAno(QStringLiteral("DESEMPENHO ENTRE AS TURMAS")));
    AdicionarTitulo(periodo ? QStringLiteral("ESCOLA: %1 - %2").arg(m_escola->Nome(), periodo->Nome())
                            : QStringLiteral("ESCOLA: %1 - DISCIPLINA: %2").arg(m_escola->Nome(), disciplina->Nome()));
    AdicionarTitulo(QStringLiteral("CURSO: %1 - SÉRIE: %2").arg(m_serie->NomeCurso(), m_serie->Nome()));
    for (const TTurmaRegular* turma : *m_escola->Turmas()) {
        if (periodo) {
            // A class without grades in the period gets no series at all, which also keeps it out
            // of the legend.
            if (!Logica().ExistemNotasPeriodo(turma->Codigo(), periodo->Codigo()))
                continue;
            QBarSet* serie = AdicionarSerie(turma->Nome());
            for (const TDisciplina* d : *m_serie->ListaDisciplinas())
                if (d->ValidaNotas())
                    AdicionarPonto(serie,
                                   Ponto(Logica().MediaTurma(turma->Codigo(), d->Codigo(), periodo->Codigo()),
                                         periodo->Peso()),
                                   d->Nome());
        } else {
            // An ungraded discipline skips every class, leaving the titles without bars.
            if (!disciplina->ValidaNotas() || !Logica().ExistemNotasDisciplina(turma->Codigo(), disciplina->Codigo()))
                continue;
            QBarSet* serie = AdicionarSerie(turma->Nome());
            // Each NORMAL period gets a point even when it has no grades, so the bars of all
            // classes line up: a class with a mean of 6 in the first of four periods gives 60, 0,
            // 0, 0.
            for (const TPeriodoLetivo* p : *m_periodosNormais)
                AdicionarPonto(serie,
                               Ponto(Logica().MediaTurma(turma->Codigo(), disciplina->Codigo(), p->Codigo()), p->Peso()),
                               p->Nome());
        }
    }
    ConcluirBarras(QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DESEMPENHO ENTRE AS TURMAS"));
}
