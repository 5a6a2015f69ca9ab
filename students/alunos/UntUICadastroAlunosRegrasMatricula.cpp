// The student registration dialog: how the fields of the student at school
// follow the others: the guardian and custody, the pre-enrolment with its
// class, the school transport, and the deficiency with its AEE types and
// resources.
#include "UntUICadastroAlunos.h"

#include "ClsAluno.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsTurmaRegular.h"
#include "EnumModeloCertidao.h"
#include "EnumNacionalidade.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntUICadastroAlunosRegrasComum.h"
#include "ui_UntUICadastroAlunos.h"

#include <QSignalBlocker>

namespace {
// The %1 is filled by MostrarTurmaPreMatricula with "TURMA", giving "(SELECIONE UMA TURMA CLICANDO
// NO BOTÃO AO LADO)". It is shown in the class field itself, so that text there means no class is
// chosen.
const QString kSelecioneTurma = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)");
// Matched against column 1 of the resource list, not column 0, which carries the check mark.
const QString kNenhum = QStringLiteral("NENHUM");

void Negrito(QWidget* controle, bool negrito)
{
    // font() hands out a read-only font, so a copy is changed and set back; size and family stay
    // as they were.
    QFont fonte = controle->font();
    fonte.setBold(negrito);
    controle->setFont(fonte);
}
}  // namespace

// ----- guardian and custody -----

void TUICadastroAlunos::CboParentescoSelect()
{
    // Kept in a member because PreencherAluno saves it and also derives the kinship text from it.
    // PaginaMostrada calls this method again whenever the guardian page is shown for editing, so
    // it must bear being repeated.
    m_parentesco = EnParentesco::StrToParentesco(m_ui->CboParentesco->currentText().trimmed());
    const bool outros = m_parentesco == EnParentesco::Outros;
    // The guardian's name, phone and e-mail can be typed just for Outros. With the parents as
    // guardians they are copies, and an edit would be lost at the next call.
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->EdtParentesco, m_ui->CboResponsavel,
                                                             m_ui->MskTelefoneResponsavel, m_ui->EdtEmailResponsavel})
        controle->setEnabled(outros);
    const auto copiar = [this](QComboBox* nome, QLineEdit* telefone, QLineEdit* email) {
        m_ui->CboResponsavel->setEditText(nome->currentText());
        ControlUtils::MostrarMascarado(m_ui->MskTelefoneResponsavel, Mascaras::Telefone(),
                                       ControlUtils::TextoMascarado(telefone, Mascaras::Telefone()));
        m_ui->EdtEmailResponsavel->setText(email->text());
    };
    const auto pai = [&] { copiar(m_ui->CboNomePai, m_ui->MskTelefonePai, m_ui->EdtEmailPai); };
    const auto mae = [&] { copiar(m_ui->CboNomeMae, m_ui->MskTelefoneMae, m_ui->EdtEmailMae); };
    switch (m_parentesco) {
    case EnParentesco::Pai:
        m_ui->EdtParentesco->clear();
        pai();
        break;
    case EnParentesco::Mae:
        m_ui->EdtParentesco->clear();
        mae();
        break;
    // For both parents the mother's data is preferred, and the father's is used when her name is
    // blank. With mother "" and father "JOSE", the guardian becomes "JOSE" with the father's phone
    // and e-mail.
    case EnParentesco::OsPais:
        m_ui->EdtParentesco->clear();
        if (!m_ui->CboNomeMae->currentText().trimmed().isEmpty())
            mae();
        else
            pai();
        break;
    // Other kinships copy nothing and leave the guardian fields as they are, so what was typed for
    // Outros survives repeated calls.
    default:
        break;
    }
}

void TUICadastroAlunos::ChkPaisDivorciadosClick()
{
    const bool divorciados = m_ui->ChkPaisDivorciados->isChecked();
    // Custody data belongs to divorced parents alone. Unticking erases it at once, because the
    // save copies these fields whatever the tick says.
    if (!divorciados) {
        m_ui->ChkDocsComprobatoriosGuarda->setChecked(false);
        m_ui->EdtGuardaAluno->clear();
    }
    m_ui->EdtGuardaAluno->setEnabled(divorciados && !Visualizacao());
    m_ui->ChkDocsComprobatoriosGuarda->setEnabled(divorciados && !Visualizacao());
}

// ----- pre-enrolment -----

void TUICadastroAlunos::AtualizarPreMatricula()
{
    // A deceased student cannot have the pre-enrolment changed: the tick is locked but keeps its
    // state.
    const bool falecido = m_aluno.ResultadoFinal() == EnResultado::Falecido;
    if (falecido)
        m_ui->ChkPreMatriculado->setEnabled(false);
    const bool marcado = m_ui->ChkPreMatriculado->isChecked();
    // Two conditions are kept apart. The fields open with the tick on a student who is not
    // deceased, while the bold labels and the wiping below follow the tick alone. A deceased
    // student with the tick on thus sees locked fields that still hold their data, under bold
    // labels.
    const bool pre = marcado && !falecido;
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->MskDataPreMatricula, m_ui->MskHoraPre,
                                                             m_ui->EdtTurmaPreMatricula, m_ui->BtnLocalizarTurma})
        controle->setEnabled(pre && !Visualizacao());
    QList<QWidget*> rotulos{m_ui->LblDataPreMatricula, m_ui->LblHoraPre, m_ui->LblEscolaPreMatricula,
                            m_ui->LblCursoPreMatricula, m_ui->LblSeriePreMatricula, m_ui->LblTurmaPreMatricula};
    // With MatriculaWeb on, the CPF label is emphasised along with those of the pre-enrolment.
    if (RegrasAlunos::Configuracoes().MatriculaWeb())
        rotulos << m_ui->LblCPF;
    for (QWidget* rotulo : rotulos)
        Negrito(rotulo, marcado);
    // Just an unticked pre-enrolment loses its date, time and class.
    if (marcado)
        return;
    ControlUtils::MostrarMascarado(m_ui->MskDataPreMatricula, Mascaras::Data(), QString());
    ControlUtils::MostrarMascarado(m_ui->MskHoraPre, MascaraHora(), QString());
    // Dropped before MostrarTurmaPreMatricula, which reads this member to fill the four class
    // fields; the other way round they would still show the old class.
    m_turmaPreMatricula.reset();
    MostrarTurmaPreMatricula();
    m_ui->EdtTurmaPreMatricula->setEnabled(false);
    m_ui->BtnLocalizarTurma->setEnabled(false);
}

void TUICadastroAlunos::ChkPreMatriculadoClick()
{
    AtualizarPreMatricula();
    if (m_ui->ChkPreMatriculado->isChecked())
        CPFPreMatriculaRecusado();
}

void TUICadastroAlunos::BtnLocalizarTurmaClick()
{
    // Covers calls that do not come from a click on the button itself, which Qt would not deliver
    // while it is disabled.
    if (!m_ui->BtnLocalizarTurma->isEnabled())
        return;
    // The search receives the grade of the student's current enrolment. Its result becomes the
    // chosen class, and the display is then rebuilt from it.
    m_turmaPreMatricula = m_logica.LocalizarTurmaRegular(m_aluno.AlunoTurma()->CodigoSerie(), 0, true, false);
    MostrarTurmaPreMatricula();
    ControlUtils::FocarControle(this, m_ui->EdtTurmaPreMatricula);
}

void TUICadastroAlunos::MostrarTurmaPreMatricula()
{
    // The pointer may be empty, and then the class field shows the prompt while grade, course and
    // school are blank. The save stores class code 0 in that case.
    const TTurmaRegular* turma = m_turmaPreMatricula.get();
    m_ui->EdtTurmaPreMatricula->setText(turma ? turma->Nome() : kSelecioneTurma.arg(QStringLiteral("TURMA")));
    m_ui->EdtSeriePreMatricula->setText(turma ? turma->NomeSerie() : QString());
    m_ui->EdtCursoPreMatricula->setText(turma ? turma->NomeCurso() : QString());
    m_ui->EdtEscolaPreMatricula->setText(turma ? turma->NomeEscola() : QString());
}

// ----- school transport -----

void TUICadastroAlunos::AtualizarTransporte()
{
    const bool sim = m_ui->RdbTransporteSim->isChecked();
    if (sim) {
        // Answering yes starts from municipal transport, in the member and in the button alike;
        // LerTransportePublico changes it if the state button is chosen afterwards.
        m_transportePublico = EnTipoTransporte::TransporteMunicipalPublico;
        m_ui->RdbMunicipal->setChecked(true);
    } else {
        m_transportePublico = EnTipoTransporte::NenhumTipoTransporte;
        for (QRadioButton* botao : {m_ui->RdbEstadual, m_ui->RdbMunicipal}) {
            // As with the document justification, Qt keeps the checked button of an auto-exclusive
            // group checked unless exclusivity is lifted first.
            botao->setAutoExclusive(false);
            botao->setChecked(false);
            botao->setAutoExclusive(true);
        }
        RegrasAlunos::SemSelecao(m_ui->CboTransporteMunicipal);
        for (QComboBox* combo : {m_ui->CboLocalidadeTransporte, m_ui->CboNomeTransportador, m_ui->CboRota})
            RegrasAlunos::SemSelecao(combo);
        // Unticking row by row would otherwise notify the handlers once per row. The student's
        // items are not changed here; MarcarAcoesItens copies the marks when saving.
        const QSignalBlocker bloqueio(m_ui->LstTransporte);
        for (int i = 0; i < m_ui->LstTransporte->topLevelItemCount(); ++i)
            m_ui->LstTransporte->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->GbTransportePublico, m_ui->GbTiposTransporte,
                                                             m_ui->CboLocalidadeTransporte, m_ui->CboNomeTransportador,
                                                             m_ui->CboRota})
        controle->setEnabled(sim);
    m_ui->CboTransporteMunicipal->setEnabled(sim);
}

void TUICadastroAlunos::AtualizarTransporteMunicipal()
{
    // State transport has no municipal vehicle type, so the choice is dropped and the box locked
    // until the state button is left.
    const bool estadual = m_ui->RdbEstadual->isChecked();
    if (estadual)
        RegrasAlunos::SemSelecao(m_ui->CboTransporteMunicipal);
    m_ui->CboTransporteMunicipal->setEnabled(!estadual);
}

void TUICadastroAlunos::LerTransportePublico()
{
    // With neither button checked the member keeps its value, so the "none" set by
    // AtualizarTransporte is not overwritten.
    if (m_ui->RdbEstadual->isChecked())
        m_transportePublico = EnTipoTransporte::TransporteEstadual;
    else if (m_ui->RdbMunicipal->isChecked())
        m_transportePublico = EnTipoTransporte::TransporteMunicipalPublico;
}

// ----- deficiency, AEE types and resources -----

void TUICadastroAlunos::AtualizarNecessidades()
{
    const bool sim = m_ui->RbtDeficienciaSim->isChecked();
    m_ui->GbDeficiencias->setEnabled(sim);
    Negrito(m_ui->GbDeficiencias, sim);
    // A student without a deficiency keeps no ticked need. AtualizarRecursos relies on these
    // marks, which is why the handlers call this method before it.
    if (!sim) {
        const QSignalBlocker bloqueio(m_ui->LstNecessidade);
        for (int i = 0; i < m_ui->LstNecessidade->topLevelItemCount(); ++i)
            m_ui->LstNecessidade->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
}

void TUICadastroAlunos::AtualizarTiposAEE()
{
    const bool sim = m_ui->RbtDeficienciaSim->isChecked();
    m_ui->GbTiposAEE->setEnabled(sim);
    Negrito(m_ui->GbTiposAEE, sim);
    if (!sim) {
        const QSignalBlocker bloqueio(m_ui->LstTipoAEE);
        for (int i = 0; i < m_ui->LstTipoAEE->topLevelItemCount(); ++i)
            m_ui->LstTipoAEE->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
}

void TUICadastroAlunos::AtualizarRecursos()
{
    // The marks go into the student first, because PossuiDeficienciaOuTranstorno answers from the
    // student and not from the list on screen. Without the copy it would judge the needs as they
    // stood before the last tick.
    CopiarMarcas(m_ui->LstNecessidade, *m_aluno.Necessidades());
    const bool habilitar = m_ui->RbtDeficienciaSim->isChecked() && m_aluno.PossuiDeficienciaOuTranstorno();
    m_ui->GbRecursos->setEnabled(habilitar);
    Negrito(m_ui->GbRecursos, habilitar);
    if (!habilitar) {
        const QSignalBlocker bloqueio(m_ui->LstRecurso);
        for (int i = 0; i < m_ui->LstRecurso->topLevelItemCount(); ++i)
            m_ui->LstRecurso->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        // The rows were unticked with signals blocked, so the student's resources are brought into
        // line by hand.
        CopiarMarcas(m_ui->LstRecurso, *m_aluno.Recursos());
    }
}

void TUICadastroAlunos::RbtDeficienciaSimClick()
{
    // A student in an AEE class already has the deficiency set, so there is nothing to switch.
    // This also covers the case where the refusal in RbtDeficienciaNaoClick checks this button
    // again.
    if (m_aluno.MatriculadoAEE() == EnTipoBooleano::BooleanoSim)
        return;
    AtualizarNecessidades();
    AtualizarTiposAEE();
    AtualizarRecursos();
}

void TUICadastroAlunos::RbtDeficienciaNaoClick()
{
    // The refusal comes before any list is touched: after the warning the yes button returns and
    // the needs, AEE types and resources keep their ticks. Otherwise all three lists are unticked
    // and locked, the needs first.
    if (m_aluno.MatriculadoAEE() == EnTipoBooleano::BooleanoSim) {
        TMensagem::Aviso(QStringLiteral("Não é possível desmarcar a deficiência do aluno, pois ele está matriculado "
                                        "em turma de AEE."));
        m_ui->RbtDeficienciaSim->setChecked(true);
        return;
    }
    AtualizarNecessidades();
    AtualizarTiposAEE();
    AtualizarRecursos();
}

// Keeps the resource list free of contradictions after a row is ticked. Ticking "NENHUM" unticks
// all the other rows; ticking another row unticks just "NENHUM" and leaves the remaining ones. A
// null row or one being unticked needs no correction.
void TUICadastroAlunos::TratarOpcaoNenhum(QTreeWidgetItem* linha)
{
    if (!linha || linha->checkState(0) != Qt::Checked)
        return;
    // "NENHUM" excludes every other resource, and any other excludes it.
    const bool nenhum = linha->text(1) == kNenhum;
    // Without this, each row unticked in the loop would announce a change of its own while the
    // list is being corrected.
    const QSignalBlocker bloqueio(m_ui->LstRecurso);
    for (int i = 0; i < m_ui->LstRecurso->topLevelItemCount(); ++i) {
        QTreeWidgetItem* outra = m_ui->LstRecurso->topLevelItem(i);
        if (outra != linha && (nenhum || outra->text(1) == kNenhum))
            outra->setCheckState(0, Qt::Unchecked);
    }
    CopiarMarcas(m_ui->LstRecurso, *m_aluno.Recursos());
}
