#include "UntUIRelatorioFrequencia.h"

#include "ClsListaPeriodoLetivo.h"
#include "ClsPeriodoAno.h"
#include "ClsTurmaRegular.h"
#include "UntLGImpressaoRelatorios.h"
#include "UntLGTurmas.h"

#include "ui_UntUIRelatorioFrequencia.h"

TUIRelatorioFrequencia::TUIRelatorioFrequencia(TLGTurmas& turmas, QWidget* pai)
    : TUIRelatorio(turmas, pai), ui(std::make_unique<Ui::TUIRelatorioFrequencia>())
{
    ui->setupUi(this);
    ui->CboPeriodo->setInsertPolicy(QComboBox::InsertAlphabetically);
    LigarBotoes();
    Ligar(ui->RbtAlunos, QStringLiteral("escolher o relatório"), [this] { RbtAlunosClick(); });
    Ligar(ui->RbtLocalidades, QStringLiteral("escolher o relatório"), [this] { RbtLocalidadesClick(); });
    Ligar(ui->BtnLocalizarTurma, QStringLiteral("localizar a turma"), [this] { BtnLocalizarTurmaClick(); });
    connect(ui->CboPeriodo, &QComboBox::activated, this, [this] { CboPeriodoSelect(); });
}

TUIRelatorioFrequencia::~TUIRelatorioFrequencia() = default;

void TUIRelatorioFrequencia::FormShow()
{
    ui->RbtAlunos->setChecked(true);
    ui->EdtTurma->setText(Prompt(QStringLiteral("TURMA")));
    ui->EdtTurma->setFocus();
}

void TUIRelatorioFrequencia::RbtAlunosClick()
{
    ui->CboPeriodo->setEnabled(true);
}

void TUIRelatorioFrequencia::RbtLocalidadesClick()
{
    ui->CboPeriodo->setEnabled(false);
    ui->CboPeriodo->clear();
    m_periodo = nullptr;
}

void TUIRelatorioFrequencia::BtnLocalizarTurmaClick()
{
    m_periodo = nullptr;
    m_periodos.reset();
    m_turma = EscolherTurma(ui->EdtEscola, ui->EdtCurso, ui->EdtSerie, ui->EdtTurma);
    if (m_turma && m_turma->PeriodosLetivos())
        m_periodos = m_turma->PeriodosLetivos()->FiltraPorTipo(EnTipoPeriodoLetivo::Normal);
    PreencherPeriodos();
}

void TUIRelatorioFrequencia::PreencherPeriodos()
{
    ui->CboPeriodo->clear();
    if (!m_turma || !ui->CboPeriodo->isEnabled() || !m_periodos)
        return;
    QStringList nomes;
    for (int i = 0; i < m_periodos->Quantidade(); ++i)
        nomes << m_periodos->Item(i)->Nome().toUpper();
    nomes.sort();
    ui->CboPeriodo->addItems(nomes);
    if (ui->CboPeriodo->count() > 0) {
        ui->CboPeriodo->setCurrentIndex(0);
        CboPeriodoSelect();
    }
}

void TUIRelatorioFrequencia::CboPeriodoSelect()
{
    const QString nome = ui->CboPeriodo->currentText().trimmed();
    m_periodo = m_turma && !nome.isEmpty() && m_turma->PeriodosLetivos()
                    ? m_turma->PeriodosLetivos()->PeriodoCadastradoPorNome(nome)
                    : nullptr;
}

void TUIRelatorioFrequencia::Imprimir()
{
    if (!Exigir(m_turma != nullptr, QStringLiteral("Turma"), ui->EdtTurma))
        return;
    if (ui->RbtAlunos->isChecked() &&
        !Exigir(m_periodo != nullptr || !ui->CboPeriodo->isEnabled(), QStringLiteral("Período letivo"), ui->CboPeriodo))
        return;
    QStringList parametros{
        QStringLiteral("Escola=") + ui->EdtEscola->text().trimmed(),
        QStringLiteral("Curso=") + ui->EdtCurso->text().trimmed(),
        QStringLiteral("Serie=") + ui->EdtSerie->text().trimmed(),
        QStringLiteral("Turma=") + ui->EdtTurma->text().trimmed(),
    };
    {
        TAmpulheta ampulheta;
        if (ui->RbtAlunos->isChecked()) {
            const TPeriodoAno& ano = m_turmas.RecuperarPeriodoAnoTurma(m_turma->Codigo());
            parametros << QStringLiteral("Periodo=") + ui->CboPeriodo->currentText()
                       << QStringLiteral("Frequencia=%1").arg(ano.PercentualFrequencia());
            TLGImpressaoRelatorios::ImprimirFrequenciaAlunos(m_turma->CodigoSerie(), m_turma->Codigo(),
                                                             m_periodo->Codigo(), parametros);
        } else {
            TLGImpressaoRelatorios::ImprimirFrequenciaLocalidades(m_turma->CodigoCurso(), m_turma->Codigo(),
                                                                  parametros);
        }
    }
    ui->EdtTurma->setFocus();
}
