// TUICadastroTurmas: the save. The chain of steps Salvar runs (a pending
// order of the students, the required fields, the name in use, the times and
// their conflict with a complementary class, the weekdays, the place, the
// multi-grade dependents), the controls written into the class and the save
// through the class logic.
#include "UntUICadastroTurmas.h"

#include "ClsEscola.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "ClsTurmaRegular.h"
#include "EnumTiposEnumerados.h"
#include "EnumTurno.h"
#include "UntLGTurmas.h"
#include "ui_UntUICadastroTurmas.h"

#include <algorithm>
#include <memory>

namespace {

// The save rests on three methods that share m_turma and the form's fields. PassosValidacao builds
// an ordered list of tests, ControlesParaEntidade copies the controls and cached choices into
// m_turma, and Persistir hands m_turma to the class logic. The tests read the controls when they
// run, not when the list is built. Their order counts: empty times are caught before the times are
// compared, and both come before the search for a conflict. The copy has to precede Persistir,
// which does not look at the controls.
const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");

}  // namespace

// Returns true when the logic reports a conflict, and only then writes mensagem; on false the
// caller's text stays as it was.
bool TUICadastroTurmas::ConflitoComplementar(QString& mensagem)
{
    // The call below fills these three. The message uses only the two names; codigo is there
    // because the call takes it.
    int codigo = 0;
    QString nomeTurma;
    QString nomeAluno;
    if (!m_logica.ConflitoHorarioTurmasComplementares(
            m_ui->CboHoraInicial->currentText().trimmed(), m_ui->CboMinutoInicial->currentText().trimmed(),
            m_ui->CboHoraFinal->currentText().trimmed(), m_ui->CboMinutoFinal->currentText().trimmed(),
            m_alunosMatriculados.get(), codigo, nomeTurma, nomeAluno))
        return false;
    // Quotes a name and doubles the apostrophes in it, so D'Oeste becomes 'D''Oeste'. The name
    // comes in by value because replace changes the string it works on.
    const auto aspas = [](QString nome) { return QLatin1Char('\'') + nome.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    mensagem = QStringLiteral("Não é possível alterar o horário da turma, pois existe conflito de horário com a  turma de "
                              "atividade complementar ") +
               aspas(nomeTurma) + QStringLiteral(" em que ") + QStringLiteral("o aluno ") + aspas(nomeAluno) +
               QStringLiteral(" está matrículado.");
    return true;
}

// Each step pairs a test with a message and the control concerned, and the test returns true when
// the save must stop. Steps that show their own box carry an empty message. The tests run after
// this method has returned, so they capture the local helpers by value; a reference to one would
// dangle.
QList<TUICadastro::TPasso> TUICadastroTurmas::PassosValidacao()
{
    const auto vazio = [](const QComboBox* combo) { return combo->currentText().trimmed().isEmpty(); };
    // The comparison is by order: every value up to and including Presencial demands times and
    // weekdays, and higher ones skip those steps.
    const auto presencial = [this] { return m_mediacao <= EnTipoMediacao::Presencial; };
    // The place is demanded only while both its tab and its combo are enabled; otherwise the two
    // place steps pass.
    const auto localAtivo = [this] {
        return m_ui->TabIdentificacao->isEnabled() && m_ui->CboLocalDiferenciado->isEnabled();
    };
    const auto principal = [this] { return m_multi && m_tipoMulti == EnTipoMulti::MultiPrincipal; };
    const auto obrigatorio = [](const char* campo) { return kObrigatorio.arg(QString::fromUtf8(campo)); };
    // Shared because a lambda's own copy would be read-only in the test, and because the string
    // must outlive this method. The conflict step writes into it at run time.
    auto conflito = std::make_shared<QString>();
    QWidget* identificacao = m_ui->TabIdentificacao;
    return {
        // A pending order is settled first; refusing it abandons the save.
        {[this] { return !ResolverOrdemPendente(QStringLiteral("Deseja aplicar a ordenação atual?")); }, QString(),
         nullptr},
        {[this] { return m_codigoSerie <= 0; }, obrigatorio("Série"), m_ui->EdtSerie},
        {[this] { return m_ui->EdtTurma->text().trimmed().isEmpty(); }, obrigatorio("Turma"), m_ui->EdtTurma},
        {[this] {
             // The class's own code goes along with the name, so that a saved class can be told
             // from another one of the same name. The name is trimmed here just as
             // ControlesParaEntidade trims it.
             return m_logica.NomeTurmaEmUso(m_codigoEscola, m_codigoSerie, m_ui->EdtTurma->text().trimmed(),
                                            m_turma.Codigo());
         },
         QStringLiteral("O %1 informado já está sendo utilizado %2.")
             .arg(QStringLiteral("nome"), QStringLiteral("por outra turma da mesma escola")),
         m_ui->EdtTurma, 2},
        {[this, vazio] { return vazio(m_ui->CboTurno); }, obrigatorio("Turno"), m_ui->CboTurno},
        {[this, vazio] {
             // This test also changes the form: blank vacancies become 0 on screen, so an empty
             // field does not stop the save. Only the mediation combo decides the result.
             if (m_ui->EdtVagas->text().trimmed().isEmpty())
                 m_ui->EdtVagas->setText(QStringLiteral("0"));
             return m_ui->CboTipoMediacao->isEnabled() && vazio(m_ui->CboTipoMediacao);
         },
         obrigatorio("Tipo de mediação"), m_ui->CboTipoMediacao},
        {[this, vazio] { return m_ui->CboFuncaoDocente->isEnabled() && vazio(m_ui->CboFuncaoDocente); },
         obrigatorio("Função exercida"), m_ui->CboFuncaoDocente},
        {[=, this] { return presencial() && vazio(m_ui->CboHoraInicial); }, obrigatorio("Hora inicial"),
         m_ui->CboHoraInicial},
        {[=, this] { return presencial() && vazio(m_ui->CboMinutoInicial); }, obrigatorio("Minuto inicial"),
         m_ui->CboMinutoInicial},
        {[=, this] { return presencial() && vazio(m_ui->CboHoraFinal); }, obrigatorio("Hora final"),
         m_ui->CboHoraFinal},
        {[=, this] { return presencial() && vazio(m_ui->CboMinutoFinal); }, obrigatorio("Minuto final"),
         m_ui->CboMinutoFinal},
        {[=, this] {
             // Both parts must match to stop the save: 07:30 to 07:45 passes, 07:30 to 07:30 does
             // not.
             return presencial() && m_ui->CboHoraInicial->currentText() == m_ui->CboHoraFinal->currentText() &&
                    m_ui->CboMinutoInicial->currentText() == m_ui->CboMinutoFinal->currentText();
         },
         QStringLiteral("Os valores dos campos Hora inicial e Hora final não podem ser iguais. Informe outra hora para "
                        "um dos campos."),
         m_ui->CboHoraInicial},
        // The conflict names the classes and students found: its box is shown here.
        {[=, this] {
             // The mediation is tested first, so the logic is not asked about a conflict when the
             // times are not required.
             if (!presencial() || !ConflitoComplementar(*conflito))
                 return false;
             TMensagem::Aviso(*conflito);
             return true;
         },
         QString(), m_ui->CboHoraInicial},
        {[=, this] {
             // Takes every check box inside the group, so a box added there that is not a weekday
             // would also satisfy this step.
             const QList<QCheckBox*> dias = m_ui->GBDiasQueTemAula->findChildren<QCheckBox*>();
             return presencial() && std::none_of(dias.cbegin(), dias.cend(), [](const QCheckBox* c) { return c->isChecked(); });
         },
         QStringLiteral("É obrigatório o preenchimento de pelo menos um dia da semana."), m_ui->ChkSegunda, 3,
         identificacao},
        {[=, this] { return localAtivo() && m_local == EnLocalDiferenciadoTurma::LocalNaoInformado; },
         obrigatorio("Local diferenciado"), m_ui->CboLocalDiferenciado},
        {[=, this] {
             if (!localAtivo())
                 return false;
             const std::unique_ptr<TEscola> escola = m_logica.RecuperarEscola(m_codigoEscola);
             // A school that could not be read counts as a refusal, which also keeps the
             // dereference after it from running on null.
             return !escola || !TLGTurmas::PermiteLocalDiferenciado(m_local, *escola);
         },
         TLGTurmas::MensagemLocalDiferenciado(m_local), m_ui->CboLocalDiferenciado, 2},
        {[=, this] { return principal() && m_ui->CboSerieEtapaMulti->isEnabled() && vazio(m_ui->CboSerieEtapaMulti); },
         obrigatorio("Etapa multi"), m_ui->CboSerieEtapaMulti},
        {[=, this] {
             if (!principal())
                 return false;
             // One checked row is enough. A list without rows falls through to true and stops the
             // save.
             for (int i = 0; i < m_ui->LstTurmasMulti->topLevelItemCount(); ++i)
                 if (m_ui->LstTurmasMulti->topLevelItem(i)->checkState(0) == Qt::Checked)
                     return false;
             return true;
         },
         obrigatorio("Turmas multi dependentes"), m_ui->GbTurmaMulti, 3, m_ui->TabTurmaMulti},
    };
}

// Runs outside the save too: the teacher buttons call it before they open their windows, so it
// must cope with fields not yet validated.
void TUICadastroTurmas::ControlesParaEntidade()
{
    m_turma.SetCodigoSerie(m_codigoSerie);
    m_turma.SetCodigoEscola(m_codigoEscola);
    // A class that is not multi-grade stores 0 even if m_etapaMulti still holds an earlier choice.
    m_turma.SetCodigoSerieEtapaMulti(m_multi ? m_etapaMulti : 0);
    m_turma.SetTipoMediacao(m_mediacao);
    m_turma.SetNome(m_ui->EdtTurma->text().trimmed());
    m_turma.SetTurno(EnTurno::StrToTurno(m_ui->CboTurno->currentText().trimmed()));
    m_turma.SetVagas(m_ui->EdtVagas->text().trimmed().toInt());
    // The workload is read back from the label that MontarAulasDadas and AplicarAulasDadas write,
    // so that label must hold a bare number; toInt would turn "800 h" into 0.
    m_turma.SetCargaHoraria(m_ui->LblTotalCargaHoraria->text().toInt());
    m_turma.SetSituacao(m_situacao);
    m_turma.SetFuncaoDocente(m_funcao);
    m_turma.SetHoraInicial(m_ui->CboHoraInicial->currentText().trimmed());
    m_turma.SetMinutoInicial(m_ui->CboMinutoInicial->currentText().trimmed());
    m_turma.SetHoraFinal(m_ui->CboHoraFinal->currentText().trimmed());
    m_turma.SetMinutoFinal(m_ui->CboMinutoFinal->currentText().trimmed());
    m_turma.SetTurmaMulti(m_multi);
    m_turma.SetTipoMulti(m_tipoMulti);
    m_turma.SetEstudaSegunda(m_ui->ChkSegunda->isChecked());
    m_turma.SetEstudaTerca(m_ui->ChkTerca->isChecked());
    m_turma.SetEstudaQuarta(m_ui->ChkQuarta->isChecked());
    m_turma.SetEstudaQuinta(m_ui->ChkQuinta->isChecked());
    m_turma.SetEstudaSexta(m_ui->ChkSexta->isChecked());
    m_turma.SetEstudaSabado(m_ui->ChkSabado->isChecked());
    m_turma.SetEstudaDomingo(m_ui->ChkDomingo->isChecked());
    m_turma.SetLocalDiferenciado(m_local);
    m_turma.SetSemDocente(m_semDocente);
    m_turma.SetObservacao(m_ui->MemObservacao->toPlainText().trimmed());
    // The dependents: every row checked is in the list, every unchecked one leaves it.
    TListaTurmasMultiDependente* dependentes = m_turma.TurmasMultiDependentes();
    // Also finds entries already marked for removal, since marking leaves them in the list.
    const auto naLista = [dependentes](int codigo) -> TTurmaMultiDependente* {
        for (TTurmaMultiDependente* d : *dependentes)
            if (d->CodigoTurma() == codigo)
                return d;
        return nullptr;
    };
    // With no rows on screen, every dependent is marked for removal rather than taken out, so the
    // save still finds it in the list.
    if (m_ui->LstTurmasMulti->topLevelItemCount() == 0) {
        for (TTurmaMultiDependente* d : *dependentes)
            d->SetAcao(EnAcoes{EnAcao::Exclusao});
        return;
    }
    for (int i = 0; i < m_ui->LstTurmasMulti->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_ui->LstTurmasMulti->topLevelItem(i);
        const int codigo = item->text(1).toInt();
        TTurmaMultiDependente* existente = naLista(codigo);
        // Only a difference between screen and list acts. Say row 15 is checked and absent: it is
        // added once, and a second run finds it and adds nothing. Unchecked and absent also needs
        // no work.
        if (item->checkState(0) == Qt::Checked && !existente) {
            auto novo = std::make_unique<TTurmaMultiDependente>();
            novo->SetCodigoTurma(codigo);
            novo->SetNomeTurma(item->text(2));
            novo->SetNomeSerie(item->text(3));
            novo->SetAcao(EnAcoes{EnAcao::Inclusao});
            // Ownership passes to the list here, so novo must not be used afterwards.
            dependentes->Adiciona(std::move(novo));
        } else if (item->checkState(0) != Qt::Checked && existente) {
            existente->SetAcao(EnAcoes{EnAcao::Exclusao});
        }
    }
}

// The dialog's current action goes along with the class, and the logic's answer is returned
// unchanged.
bool TUICadastroTurmas::Persistir()
{
    return m_logica.PersistirTurma(Acao(), m_turma);
}

