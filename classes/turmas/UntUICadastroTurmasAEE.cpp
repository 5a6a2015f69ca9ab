#include "UntUICadastroTurmasAEE.h"

#include "ui_UntUICadastroTurmasExtras.h"


namespace {

const TOperacoesTurma<TTurmaAEE> kOperacoesAEE{
    &TLGTurmas::RecuperarAlunosTurmaAEE,
    &TLGTurmas::CadastrarAEEDisciplinaProfessor,
    &TLGTurmas::RemoverProfessorDisciplinaAEE,
    &TLGTurmas::CadastrarAEEProfessor,
    &TLGTurmas::ExcluirTurmaAEEProfessor,
    &TLGTurmas::RecuperarPeriodosLetivosTurmaAEE,
    &TLGTurmas::CadastrarAulasDadasAEE,
    &TLGTurmas::PersistirListaAulasDadasTurmaAEE,
    &TLGTurmas::PersistirTurmaAEEDisciplinaProfessor,
    &TLGTurmas::RestaurarAulasAEE,
    &TLGTurmas::RecuperarDisciplinasTurmaAEE,
    &TLGTurmas::PersistirListaDisciplinasProfessoresAEE,
    &TLGTurmas::RecuperarDisciplinasProfessoresAEE,
    &TLGTurmas::RecuperarAulasDadasAEE,
    " DE TURMAS DE AEE",
};

const QString kCampoObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");

// The number of a time box; -1 when nothing is chosen.
int Numero(const QComboBox* combo)
{
    const QString texto = combo->currentText().trimmed();
    return texto.isEmpty() ? -1 : texto.toInt();
}

}  // namespace

TUICadastroTurmasAEE::TUICadastroTurmasAEE(TLGTurmas& logica, TTurmaAEE& turma, EnAcao::Valores acao, QWidget* pai)
    : TUICadastroTurmasDe(logica, turma, acao, kOperacoesAEE, QStringLiteral("Turmas de AEE"), 3, pai)
{
    setObjectName(QStringLiteral("TUICadastroTurmasAEE"));
    // An AEE class has no activities: its census data are one page.
    Form().PgcCensoEscolar->removeTab(Form().PgcCensoEscolar->indexOf(Form().TabAtividadesComplementares));
    Form().PgcCensoEscolar->tabBar()->hide();
}

QList<TUICadastro::TPasso> TUICadastroTurmasAEE::PassosValidacao()
{
    Ui::TUICadastroTurmasExtras* const u = &Form();
    const auto vazio = [](const QComboBox* combo) { return combo->currentText().trimmed().isEmpty(); };
    const auto obrigatorio = [](const char* campo) { return kCampoObrigatorio.arg(QString::fromUtf8(campo)); };
    // Without a mediation or present in person: the timetable is required.
    const auto presencial = [this] { return Mediacao() <= EnTipoMediacao::Presencial; };
    QWidget* censo = u->TabCensoEscolar;
    QList<TPasso> passos{
        {[this] { return CodigoSerieAtual() <= 0; }, obrigatorio("Série"), u->EdtSerie},
        {[u] { return u->EdtTurma->text().trimmed().isEmpty(); }, obrigatorio("Turma"), u->EdtTurma},
        {[this, u] {
             return Logica().NomeTurmaAEEEmUso(CodigoEscola(), Classe().Codigo(), u->EdtTurma->text().trimmed());
         },
         QStringLiteral("O %1 informado já está sendo utilizado %2.")
             .arg(QStringLiteral("nome"), QStringLiteral("por outra turma da mesma escola")),
         u->EdtTurma, 2},
        {[u, vazio] {
             // Empty places are no places.
             if (u->EdtVagas->text().trimmed().isEmpty())
                 u->EdtVagas->setText(QStringLiteral("0"));
             return vazio(u->CboTurno);
         },
         obrigatorio("Turno"), u->CboTurno},
        {[this, u] { return u->CboTipoMediacao->isEnabled() && Mediacao() == EnTipoMediacao::NenhumTipoMediacao; },
         obrigatorio("Tipo de mediação"), u->CboTipoMediacao},
        {[u] {
             const int hi = Numero(u->CboHoraInicial), mi = Numero(u->CboMinutoInicial);
             const int hf = Numero(u->CboHoraFinal), mf = Numero(u->CboMinutoFinal);
             return hi >= 0 && hf >= 0 && (hf < hi || (hf == hi && mi >= 0 && mf >= 0 && mf < mi));
         },
         QStringLiteral("A hora selecionada é inválida. A hora inicial deve ser menor que a hora final."), nullptr, 2,
         censo},
    };
    const std::pair<QComboBox*, const char*> horas[] = {{u->CboHoraInicial, "Hora inicial"},
                                                        {u->CboMinutoInicial, "Minuto inicial"},
                                                        {u->CboHoraFinal, "Hora final"},
                                                        {u->CboMinutoFinal, "Minuto final"}};
    for (const auto& [combo, campo] : horas)
        passos.append({[=, combo = combo] { return presencial() && vazio(combo); }, obrigatorio(campo), combo});
    passos.append({[=] {
                       return presencial() && u->CboHoraInicial->currentText() == u->CboHoraFinal->currentText() &&
                              u->CboMinutoInicial->currentText() == u->CboMinutoFinal->currentText();
                   },
                   QStringLiteral("Os valores dos campos Hora inicial e Hora final não podem ser iguais. Informe "
                                  "outra hora para um dos campos."),
                   u->CboHoraInicial});
    passos.append({[=] {
                       const QList<QCheckBox*> dias = u->GBDiasQueTemAula->findChildren<QCheckBox*>();
                       return presencial() && std::none_of(dias.cbegin(), dias.cend(),
                                                           [](const QCheckBox* c) { return c->isChecked(); });
                   },
                   QStringLiteral("É obrigatório o preenchimento de pelo menos um dia da semana."), u->ChkSegunda});
    passos.append({[this] { return Local() == EnLocalDiferenciadoTurma::LocalNaoInformado; },
                   obrigatorio("Local diferenciado"), u->CboLocalDiferenciado});
    return passos;
}

bool TUICadastroTurmasAEE::Persistir()
{
    return Logica().PersistirTurmaAEE(Acao(), Classe());
}
