// TUICadastroTurmas: the census rules of a class. The mediation decides the
// timetable, the place and the teacher roles offered; the times are checked
// as they are chosen; the multi-grade page states a main class with its
// dependents or a dependent one.
#include "UntUICadastroTurmas.h"

#include "ClsDisciplina.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "EnumSerieEtapa.h"
#include "EnumTiposEnumerados.h"
#include "UntLGTurmas.h"
#include "ui_UntUICadastroTurmas.h"

namespace {

// Changes only the weight: the font is copied from the control first, so its family and size stay
// as they were.
void Negrito(QWidget* controle, bool negrito)
{
    QFont fonte = controle->font();
    fonte.setBold(negrito);
    controle->setFont(fonte);
}

}  // namespace

// ----- mediation, role, times -----

void TUICadastroTurmas::CboTipoMediacaoSelect()
{
    // The field is set before the call because AtualizarMediacao reads m_mediacao, not the combo.
    m_mediacao = EnTipoMediacao::StrToTipoMediacao(m_ui->CboTipoMediacao->currentText().trimmed());
    AtualizarMediacao();
}

// Works on thresholds, so it relies on the numeric order of EnTipoMediacao: a value above
// Presencial closes times and weekdays, and one above SemiPresencial closes the place as well.
// SemiPresencial itself therefore loses the timetable but keeps the place. What is closed is also
// emptied, so no earlier choice stays behind in a disabled control.
void TUICadastroTurmas::AtualizarMediacao()
{
    // Without presence there is no timetable; at a distance no place either.
    const bool semHorario = m_mediacao > EnTipoMediacao::Presencial;
    for (QComboBox* combo : {m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal, m_ui->CboMinutoFinal}) {
        combo->setEnabled(!semHorario);
        if (semHorario)
            combo->setCurrentIndex(-1);
    }
    for (QCheckBox* dia : m_ui->GBDiasQueTemAula->findChildren<QCheckBox*>()) {
        dia->setEnabled(!semHorario);
        if (semHorario)
            dia->setChecked(false);
    }
    Negrito(m_ui->GBDiasQueTemAula, !semHorario);
    const bool distancia = m_mediacao > EnTipoMediacao::SemiPresencial;
    m_ui->CboLocalDiferenciado->setEnabled(!distancia);
    if (distancia) {
        m_ui->CboLocalDiferenciado->setCurrentIndex(-1);
        // m_local is reset by hand together with the combo, so the field and the screen agree.
        m_local = EnLocalDiferenciadoTurma::LocalNaoInformado;
    }
    Negrito(m_ui->GbLocalDiferenciado, !distancia);
    // Comes after m_mediacao is settled, since the roles offered depend on it.
    MontarFuncoes();
}

// Rebuilds the role list for the current mediation and keeps the earlier role if it is still
// offered. Signals stay blocked during the rebuild, so m_funcao has to be set from the combo at
// the end.
void TUICadastroTurmas::MontarFuncoes()
{
    const EnFuncaoProfessor::Valores guardada = m_funcao;
    const QSignalBlocker bloqueio(m_ui->CboFuncaoDocente);
    QStringList funcoes = EnFuncaoProfessor::ListaPorTipoMediacao(m_mediacao);
    funcoes.sort();
    m_ui->CboFuncaoDocente->clear();
    m_ui->CboFuncaoDocente->addItems(funcoes);
    // findText gives -1 for a role the new list lacks. The combo then stays empty and m_funcao
    // falls back to FuncaoNaoInformada below.
    m_ui->CboFuncaoDocente->setCurrentIndex(
        guardada == EnFuncaoProfessor::FuncaoNaoInformada ? -1
                                                          : m_ui->CboFuncaoDocente->findText(EnFuncaoProfessor::ToStr(guardada)));
    // A single role leaves no choice, so it is taken even when the earlier role was another one or
    // none.
    if (funcoes.size() == 1)
        m_ui->CboFuncaoDocente->setCurrentIndex(0);
    m_funcao = m_ui->CboFuncaoDocente->currentIndex() < 0
                   ? EnFuncaoProfessor::FuncaoNaoInformada
                   : EnFuncaoProfessor::StrToFuncaoProfessor(m_ui->CboFuncaoDocente->currentText());
}

void TUICadastroTurmas::AtualizarBloqueioMediacao()
{
    // Once a discipline has its teacher, mediation and role are fixed.
    const bool livre = !m_turma.DisciplinasProfessores()->PossuiProfessor() && !Visualizacao();
    m_ui->CboTipoMediacao->setEnabled(livre);
    m_ui->CboFuncaoDocente->setEnabled(livre);
}

void TUICadastroTurmas::VerificarHora(bool inicial)
{
    // An empty part counts as -1, which the tests below read as not chosen yet, so a half-filled
    // timetable raises no warning.
    const auto numero = [](const QComboBox* combo) {
        const QString texto = combo->currentText().trimmed();
        return texto.isEmpty() ? -1 : texto.toInt();
    };
    const int hi = numero(m_ui->CboHoraInicial), mi = numero(m_ui->CboMinutoInicial);
    const int hf = numero(m_ui->CboHoraFinal), mf = numero(m_ui->CboMinutoFinal);
    // Hours are compared first, and minutes only when the hours are equal. 08:00 to 07:50 fails on
    // the hours (7 < 8); 07:30 to 07:10 fails on the minutes (10 < 30); 07:30 to 08:10 passes, as
    // its minutes are not compared.
    const bool invalida = (hi >= 0 && hf >= 0 && hf < hi) || (hi >= 0 && hi == hf && mi >= 0 && mf >= 0 && mf < mi);
    if (!invalida)
        return;
    // The combo whose signal led here is the one emptied. In a direct call sender() is null and
    // only the warning is shown.
    QComboBox* deixado = qobject_cast<QComboBox*>(sender());
    TMensagem::Aviso(inicial ? QStringLiteral("A hora selecionada é inválida. A hora inicial deve ser menor que a hora final.")
                             : QStringLiteral("A hora selecionada é inválida. A hora final deve ser maior que a hora "
                                              "inicial."));
    if (deixado) {
        deixado->setCurrentIndex(-1);
        deixado->setFocus();
    }
}

// ----- multi-grade page -----

void TUICadastroTurmas::EstadoMulti()
{
    // Both answers end here, after m_multi and m_tipoMulti are set, because the whole page is
    // drawn from those two fields.
    const bool dependente = m_tipoMulti == EnTipoMulti::MultiDependente;
    m_ui->RbtMultiPrincipal->setChecked(m_tipoMulti == EnTipoMulti::MultiPrincipal);
    m_ui->RbtMultiDependente->setChecked(dependente);
    m_ui->GbMultiPrincipal->setVisible(dependente);
    m_ui->GbMultiDependentes->setVisible(!dependente);
    m_ui->EdtTurmaPrincipal->setEnabled(false);
    if (dependente) {
        m_ui->RbtMultiSim->setEnabled(false);
        m_ui->RbtMultiNao->setEnabled(false);
        // A dependent class takes its census identification from its main class.
        m_ui->TabIdentificacao->setEnabled(false);
    }
    // The group is also visible while no type is set, so the list needs its own test: only a main
    // class may mark dependents.
    m_ui->LstTurmasMulti->setEnabled(m_tipoMulti == EnTipoMulti::MultiPrincipal);
    m_ui->CboSerieEtapaMulti->setEnabled(m_ui->RbtMultiPrincipal->isChecked());
    for (QWidget* grupo : {m_ui->GbTipoMulti, m_ui->GbEtapaMulti, m_ui->GbMultiDependentes, m_ui->GbMultiPrincipal})
        Negrito(grupo, m_multi);
}

void TUICadastroTurmas::RbtMultiSimClick()
{
    m_multi = true;
    // The stored class decides, not the screen: it is a main class unless m_turma is already a
    // dependent one.
    const bool dependente = m_turma.TipoMulti() == EnTipoMulti::MultiDependente;
    m_tipoMulti = dependente ? EnTipoMulti::MultiDependente : EnTipoMulti::MultiPrincipal;
    MontarEtapasMulti();
    // Filled only when empty, so a second click keeps the marks the user made. RbtMultiNaoClick
    // empties the list, and the next "Sim" then starts again from the stored dependents.
    if (m_ui->LstTurmasMulti->topLevelItemCount() == 0)
        PreencherCandidatas();
    EstadoMulti();
}

void TUICadastroTurmas::RbtMultiNaoClick()
{
    m_multi = false;
    m_tipoMulti = EnTipoMulti::NenhumTipoMulti;
    m_ui->CboSerieEtapaMulti->setCurrentIndex(-1);
    m_etapaMulti = 0;
    m_ui->LstTurmasMulti->clear();
    EstadoMulti();
}

void TUICadastroTurmas::MontarEtapasMulti()
{
    // A chosen step blocks the rebuild and so survives it. With none chosen, the list is made anew
    // from the current series and course steps.
    if (m_ui->CboSerieEtapaMulti->currentIndex() >= 0)
        return;
    const QSignalBlocker bloqueio(m_ui->CboSerieEtapaMulti);
    m_ui->CboSerieEtapaMulti->clear();
    m_ui->CboSerieEtapaMulti->addItems(EnSerieEtapa::ListaMulti(m_etapaSerie, m_etapaCurso));
    // Qt selects the first item added to an empty combo, so the selection is removed to make the
    // user choose.
    m_ui->CboSerieEtapaMulti->setCurrentIndex(-1);
}

void TUICadastroTurmas::PreencherCandidatas()
{
    m_ui->LstTurmasMulti->clear();
    // The search needs the series' course, so without a series the list stays empty.
    if (!m_serie)
        return;
    const auto candidatas =
        m_logica.ListarTurmasMultiCandidatas(m_etapaSerie, m_turma.Codigo(), m_codigoEscola, m_serie->CodigoCurso());
    if (!candidatas)
        return;
    for (const TTurmaMultiDependente* c : *candidatas) {
        // Giving the tree as parent inserts the item and makes the tree its owner. The first
        // column is blank because it carries the check box.
        auto* item = new QTreeWidgetItem(m_ui->LstTurmasMulti,
                                         {QString(), QString::number(c->CodigoTurma()), c->NomeTurma(), c->NomeSerie()});
        // A candidate starts checked when its class code is among the dependents already stored in
        // m_turma.
        bool marcada = false;
        for (const TTurmaMultiDependente* d : *m_turma.TurmasMultiDependentes())
            marcada = marcada || d->CodigoTurma() == c->CodigoTurma();
        item->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
    }
}

// Mode 0 checks every candidate, 2 inverts the marks, and another value clears them. With one
// checked and one unchecked item, mode 2 swaps the two.
void TUICadastroTurmas::MarcarCandidatas(int modo)
{
    for (int i = 0; i < m_ui->LstTurmasMulti->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_ui->LstTurmasMulti->topLevelItem(i);
        const bool marcado = modo == 0 || (modo == 2 && item->checkState(0) != Qt::Checked);
        item->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    }
}
