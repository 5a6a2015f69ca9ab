#include "UntUIRelatorioNotasTurma.h"

#include "ClsDisciplina.h"
#include "ClsImpressaoRelatorioNotasTurma.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsTurmaRegular.h"
#include "UntLGTurmas.h"

#include "ui_UntUIRelatorioNotasTurma.h"

TUIRelatorioNotasTurma::TUIRelatorioNotasTurma(TLGTurmas& turmas, QWidget* pai)
    : TUIRelatorio(turmas, pai), ui(std::make_unique<Ui::TUIRelatorioNotasTurma>())
{
    ui->setupUi(this);
    LigarBotoes();
    for (QRadioButton* radio : {ui->RdbPeriodo, ui->RdbDisciplina})
        Ligar(radio, QStringLiteral("escolher a exibição"), [this] { VisaoClick(); });
    Ligar(ui->BtnLocalizarTurma, QStringLiteral("localizar a turma"), [this] { BtnLocalizarTurmaClick(); });
    connect(ui->CboPeriodo, &QComboBox::activated, this, [this] { CboPeriodoSelect(); });
    connect(ui->CboDisciplina, &QComboBox::activated, this, [this] { CboDisciplinaSelect(); });
}

TUIRelatorioNotasTurma::~TUIRelatorioNotasTurma() = default;

void TUIRelatorioNotasTurma::FormShow()
{
    ui->RdbPeriodo->setChecked(true);
    ui->EdtTurma->setText(Prompt(QStringLiteral("TURMA")));
    VisaoClick();
    ui->EdtTurma->setFocus();
}

void TUIRelatorioNotasTurma::VisaoClick()
{
    ui->CboPeriodo->setEnabled(ui->RdbPeriodo->isChecked());
    ui->CboDisciplina->setEnabled(ui->RdbDisciplina->isChecked());
    PreencherListas();
}

void TUIRelatorioNotasTurma::BtnLocalizarTurmaClick()
{
    m_periodo = nullptr;
    m_disciplina = nullptr;
    m_periodos.reset();
    m_turma = EscolherTurma(ui->EdtEscola, ui->EdtCurso, ui->EdtSerie, ui->EdtTurma);
    if (m_turma && m_turma->PeriodosLetivos())
        m_periodos = m_turma->PeriodosLetivos()->FiltraPorTipo(EnTipoPeriodoLetivo::Normal);
    PreencherListas();
}

void TUIRelatorioNotasTurma::PreencherListas()
{
    ui->CboPeriodo->clear();
    ui->CboDisciplina->clear();
    if (!m_turma)
        return;
    if (ui->CboDisciplina->isEnabled() && m_turma->Disciplinas()) {
        for (int i = 0; i < m_turma->Disciplinas()->Quantidade(); ++i)
            ui->CboDisciplina->addItem(m_turma->Disciplinas()->Item(i)->Nome());
        if (ui->CboDisciplina->count() > 0) {
            ui->CboDisciplina->setCurrentIndex(0);
            CboDisciplinaSelect();
        }
    }
    if (ui->CboPeriodo->isEnabled() && m_periodos) {
        for (int i = 0; i < m_periodos->Quantidade(); ++i)
            ui->CboPeriodo->addItem(m_periodos->Item(i)->Nome());
        if (ui->CboPeriodo->count() > 0) {
            ui->CboPeriodo->setCurrentIndex(0);
            CboPeriodoSelect();
        }
    }
}

void TUIRelatorioNotasTurma::CboDisciplinaSelect()
{
    const QString nome = ui->CboDisciplina->currentText().trimmed();
    m_disciplina = m_turma && !nome.isEmpty() && m_turma->Disciplinas() ? m_turma->Disciplinas()->DisciplinaPorNome(nome)
                                                                         : nullptr;
    if (m_disciplina)
        m_periodo = nullptr;
}

void TUIRelatorioNotasTurma::CboPeriodoSelect()
{
    const QString nome = ui->CboPeriodo->currentText().trimmed();
    m_periodo = m_turma && !nome.isEmpty() && m_turma->PeriodosLetivos()
                    ? m_turma->PeriodosLetivos()->PeriodoCadastradoPorNome(nome)
                    : nullptr;
    if (m_periodo)
        m_disciplina = nullptr;
}

void TUIRelatorioNotasTurma::Imprimir()
{
    if (!Exigir(m_turma != nullptr, QStringLiteral("Turma"), ui->EdtTurma))
        return;
    if (ui->RdbPeriodo->isChecked() && !Exigir(m_periodo != nullptr, QStringLiteral("Período letivo"), ui->CboPeriodo))
        return;
    if (ui->RdbDisciplina->isChecked() &&
        !Exigir(m_disciplina != nullptr, QStringLiteral("Disciplina"), ui->CboDisciplina))
        return;
    {
        TAmpulheta ampulheta;
        TImpressaoRelatorioNotasTurma documento(*m_turma, m_turmas.RecuperarPeriodoAnoTurma(m_turma->Codigo()),
                                                m_periodo, m_disciplina);
        documento.Imprimir();
    }
    ui->EdtTurma->setFocus();
}
