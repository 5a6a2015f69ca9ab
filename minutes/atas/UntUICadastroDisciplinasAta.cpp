/*
 * Edits the workload of one discipline directly in the objects it is given by reference, so both
 * the discipline and its minutes record must outlive the form. The typed text meets the same
 * hour-and-minute check twice: when the field loses focus, and again among the validation steps
 * for a save. Writing back changes the discipline first and then refreshes the total held by the
 * record.
 */
#include "UntUICadastroDisciplinasAta.h"

#include "ClsAta.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntUIFiltroCampos.h"
#include "ui_UntUICadastroDisciplinasAta.h"

#include <QEvent>

TUICadastroDisciplinasAta::TUICadastroDisciplinasAta(TDisciplinaAta& disciplina, TAta& ata, EnAcao::Valores acao,
                                                     QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a disciplina da ata"), pai),
      m_ui(std::make_unique<Ui::TUICadastroDisciplinasAta>()), m_disciplina(disciplina), m_ata(ata)
{
    m_ui->setupUi(this);
    FiltroCampos::Hora(m_ui->EdtCargaHoraria, 6);
    m_ui->EdtCargaHoraria->installEventFilter(this);
}

TUICadastroDisciplinasAta::~TUICadastroDisciplinasAta() = default;

void TUICadastroDisciplinasAta::EntidadeParaControles()
{
    m_ui->EdtNome->setText(m_disciplina.Nome());
    m_ui->EdtCargaHoraria->setText(m_disciplina.CargaHoraria());
    m_ui->EdtCargaHoraria->setFocus();
}

QList<TUICadastro::TPasso> TUICadastroDisciplinasAta::PassosValidacao()
{
    const QString carga = m_ui->EdtCargaHoraria->text().trimmed();
    // The lambdas capture carga by value, so the steps judge the text as it stood when this list
    // was built.
    return {
        {[=] { return carga.isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Carga horária anual")),
         m_ui->EdtCargaHoraria},
        {[=] { return !ControlUtils::ValidarHoraMinuto(carga); },
         FiltroCampos::MensagemInvalida(QStringLiteral("Carga horária anual")), m_ui->EdtCargaHoraria, 2},
    };
}

void TUICadastroDisciplinasAta::ControlesParaEntidade()
{
    const QString carga = m_ui->EdtCargaHoraria->text().trimmed();
    // Compare before the setter below runs: afterwards both sides would be equal and the change
    // would go unmarked.
    if (carga != m_disciplina.CargaHoraria())
        m_disciplina.SetAcoes(EnAcoes{EnAcao::Alteracao});
    m_disciplina.SetCargaHoraria(carga);
    // The record's total follows its columns whatever its module; under
    // module I the minutes form keeps its own typed total.
    m_ata.SetTotalCargaHoraria(m_ata.Disciplinas()->TotalCargaHoraria());
}

bool TUICadastroDisciplinasAta::eventFilter(QObject* objeto, QEvent* evento)
{
    // The event still goes on to the base class, so the field handles its own loss of focus.
    if (objeto == m_ui->EdtCargaHoraria && evento->type() == QEvent::FocusOut && FiltroCampos::SaidaVerificada(this))
        Proteger(QStringLiteral("verificar a carga horária"), [this] { EdtCargaHorariaExit(); });
    return TUICadastro::eventFilter(objeto, evento);
}

void TUICadastroDisciplinasAta::EdtCargaHorariaExit()
{
    if (ControlUtils::ValidarHoraMinuto(m_ui->EdtCargaHoraria->text().trimmed()))
        return;
    // Erasing the rejected text leaves the field empty, which the required-field step refuses on a
    // save.
    m_ui->EdtCargaHoraria->clear();
    ControlUtils::ExibirMensagemFocar(FiltroCampos::MensagemInvalida(QStringLiteral("Carga horária anual")),
                                      m_ui->EdtCargaHoraria, 2);
}
