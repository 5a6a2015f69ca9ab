// The AEE and complementary-activity class dialogs and the activity dialog on
// a real database: the AEE timetable checks and the complementary refusals
// with their pages and controls, the activities, the lessons restored by
// workload, the students saved with the class, and what a Cancel, a child
// window or a refused save leaves behind.
#include "SuporteJanelasTurmas.h"

#include "ClsBancoDados.h"
#include "IntDialogos.h"
#include "ClsConjuntoDados.h"
#include "NxqGradeConsulta.h"
#include "UntDatabaseAccess.h"
#include "UntLGControlUtilsControles.h"
#include "UntUICadastroAtividadesTurmasComplementares.h"
#include "UntUICadastroConfiguracaoDisciplinasNovo.h"
#include "UntUICadastroRestauraAulas.h"
#include "UntUICadastroTurmasAEE.h"
#include "UntUICadastroTurmasComplementares.h"
#include "UntUICadastroTurmasVinculoProfessor.h"
#include "UntUIConsultaTurmas.h"
#include "UntUILocalizarSeries.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace Turmas;

namespace {

// Template for the required-field refusals of both class dialogs. arg() returns a new string and
// leaves this one as it is, so every case can fill in its own field caption, as in "O
// preenchimento do campo 'Turno' é obrigatório."
const QString kCampoObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
// The same sentence is expected in two places: on saving a class that holds seven activities, and
// on pressing the include button of a class that already has six.
const QString kLimite = QStringLiteral("Não é possível incluir mais que (06) seis atividades complementares por turma.");

// One refused save: Mudar spoils an otherwise acceptable class, and the remaining fields say what
// the dialog must answer. The cases are written as brace lists, so the order of these fields is
// the order of the values in every case.
struct TCaso {
    const char* Nome;
    std::function<void(QWidget*)> Mudar;
    QString Mensagem;
    const char* Foco;    // the control focused; null: not checked
    const char* Pagina;  // the page brought forward
};

// Fixture shared by the tests below. It builds the records a class hangs from, creates saved
// classes through the logic, and opens them in their dialogs with a callback standing in for the
// user.
class CadastroTurmasExtras : public TesteJanelasTurmas {
protected:
    // The order follows the codes: the course code goes into the series, and the series code into
    // the discipline. The base set-up runs first, because everything after it builds on what it
    // prepares.
    void SetUp() override
    {
        TesteJanelasTurmas::SetUp();
        TLGTurmas::InstalarJanelas();
        LogarAdministrador();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        m_curso = CriarCurso(QStringLiteral("ATENDIMENTO"));
        m_serie = CriarSerie(m_curso, QStringLiteral("ÚNICA"));
        m_disciplina = CriarDisciplina(m_serie, QStringLiteral("OFICINA"), QStringLiteral("PRINCIPAL"), 1);
        // Area 90, subarea 901 and the types are inserted from parent to child, since the subarea
        // row carries the area's code and the type rows carry the subarea's. The tests pick them
        // in the boxes by the names ESPORTE and JOGOS.
        Executar(QStringLiteral("INSERT INTO TABAREAATIVIDADE VALUES (90, 'ESPORTE')"));
        Executar(QStringLiteral("INSERT INTO TABSUBAREAATIVIDADE VALUES (901, 90, 'JOGOS')"));
        // Gives types 101 to 108, named ATIVIDADE 1 to ATIVIDADE 8. Adicionar relies on this
        // offset of 100 to work the name out from the code. More than six types are needed,
        // because one case fills a class with seven different ones.
        for (int i = 1; i <= 8; ++i)
            Executar(QStringLiteral("INSERT INTO TABTIPOATIVIDADE VALUES (:C, 901, :N)"),
                     {{QStringLiteral("C"), 100 + i}, {QStringLiteral("N"), QStringLiteral("ATIVIDADE %1").arg(i)}});
    }

    // The fields every check accepts: 08:00 to 09:30 on Tuesdays, in person.
    template <class Turma>
    void Preencher(Turma& turma, const QString& nome)
    {
        // Works for both kinds of class because their setters have the same names. The shift is
        // left to the callers, as the AEE class takes an EnTurno value and the complementary one a
        // text.
        turma.SetCodigoEscola(m_escola);
        turma.SetCodigoSerie(m_serie);
        turma.SetNome(nome);
        turma.SetTipoMediacao(EnTipoMediacao::Presencial);
        // Hours and minutes are two-digit texts, the same form Horario looks up in the boxes and
        // the AEE test reads back from HORAINICIAL as "08".
        turma.SetHoraInicial(QStringLiteral("08"));
        turma.SetMinutoInicial(QStringLiteral("00"));
        turma.SetHoraFinal(QStringLiteral("09"));
        turma.SetMinutoFinal(QStringLiteral("30"));
        // Tuesday is the single day set, so unchecking ChkTerca is enough to leave a class with no
        // weekday at all.
        turma.SetEstudaTerca(true);
        turma.SetVagas(20);
        turma.SetLocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoDiferenciado);
    }

    // A saved AEE class whose discipline is configured (no configuration on opening).
    int CriarAEE(const QString& nome, EnTipoMediacao::Valores mediacao = EnTipoMediacao::Presencial, bool vinculo = true)
    {
        TTurmaAEE turma;
        Preencher(turma, nome);
        turma.SetTurno(EnTurno::Matutino);
        // Has to come after Preencher, which sets Presencial; the other way round, a
        // SemiPresencial asked for by the caller would be lost.
        turma.SetTipoMediacao(mediacao);
        // Saving also puts the new code into `turma`. The link row below and the returned value
        // both read it, so neither can move ahead of this call.
        EXPECT_TRUE(Logica().PersistirTurmaAEE(EnAcao::Inclusao, turma));
        // Without this row the class has no discipline, and opening it brings up the configuration
        // window. A test that passes false must therefore have an answer ready for that window.
        if (vinculo)
            Executar(QStringLiteral("INSERT INTO TABTURMASAEEDISCIPLINASPROF (CODIGOTURMA, CODIGODISCIPLINA) "
                                    "VALUES (:T, :D)"),
                     {{QStringLiteral("T"), turma.Codigo()}, {QStringLiteral("D"), m_disciplina}});
        return turma.Codigo();
    }

    // Saves a complementary class holding the types 101 up to 100 + `atividades`: 2 gives
    // ATIVIDADE 1 and ATIVIDADE 2, and 6 gives a class exactly at the limit. The discipline link
    // is always written, unlike in CriarAEE.
    int CriarComplementar(const QString& nome, int atividades)
    {
        TTurmaComplementar turma;
        Preencher(turma, nome);
        turma.SetTurno(QStringLiteral("MATUTINO"));
        for (int i = 1; i <= atividades; ++i)
            Adicionar(turma, 100 + i);
        // The activities are added beforehand so that they are stored together with the class.
        // NomeTipoAtividade later finds them through the class's code.
        EXPECT_TRUE(Logica().PersistirTurmaComplementar(turma, EnAcao::Inclusao));
        Executar(QStringLiteral("INSERT INTO TABTURMASCOMPDISCIPLINASPROF (CODIGOTURMA, CODIGODISCIPLINA) "
                                "VALUES (:T, :D)"),
                 {{QStringLiteral("T"), turma.Codigo()}, {QStringLiteral("D"), m_disciplina}});
        return turma.Codigo();
    }

    // Serves a class not saved yet as well as the live class of an open dialog. Names come from
    // the code, 105 giving "ATIVIDADE 5", so `tipo` must stay within the codes inserted by SetUp.
    static void Adicionar(TTurmaComplementar& turma, int tipo)
    {
        auto atividade = std::make_unique<TAtividadeTurmaComplementar>(TCodigoEscola(turma.CodigoEscola()),
                                                                       TCodigoTurma(turma.Codigo()));
        atividade->SetCodigoTipoAtividade(tipo);
        atividade->SetNomeTipoAtividade(QStringLiteral("ATIVIDADE %1").arg(tipo - 100));
        atividade->SetNomeArea(QStringLiteral("ESPORTE"));
        atividade->SetNomeSubArea(QStringLiteral("JOGOS"));
        atividade->SetCodigoArea(90);
        // The list takes over the activity and leaves the local pointer empty, which is why every
        // setter is called before this line.
        turma.Atividades()->Adicionar(std::move(atividade));
    }

    // Creates the student and then the enrolment that ties it to the class. `ordem` is the
    // position in the class, the column by which the student list is later read back.
    qint64 CriarAlunoComp(int turma, const QString& nome, int ordem)
    {
        // RETURNING hands back the code the database generated, which the enrolment below needs.
        const qint64 aluno = Executar(QStringLiteral("INSERT INTO TABALUNO (NOME) VALUES (:N) RETURNING CODIGOALUNO"),
                                      {{QStringLiteral("N"), nome}})
                                 .toLongLong();
        Executar(QStringLiteral("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, ORDEM, MOVIMENTO, "
                                "DATAMOVIMENTO, DATAMATRICULA) VALUES (:A, :T, :O, 'MATRICULADO', CURRENT_DATE, "
                                "CURRENT_DATE)"),
                 {{QStringLiteral("A"), aluno}, {QStringLiteral("T"), turma}, {QStringLiteral("O"), ordem}});
        return aluno;
    }

    // Opens the class through the logic (inside "TURMAS") and runs `acao` on
    // its dialog; answers whether the logic confirmed it.
    template <class Dialogo>
    bool Abrir(int codigo, const std::function<int(Dialogo*)>& acao)
    {
        // The callback is registered before the logic is called, since that call is what opens the
        // dialog. The number `acao` returns becomes the dialog's answer: Rejected makes Abrir
        // return false, while d->result() passes on whatever the clicked button decided.
        Responder<Dialogo>([acao](Dialogo* dialogo) {
            dialogo->show();
            // Lets the events pending from show() run, so that `acao` finds the dialog settled
            // before it checks visibility and focus.
            QApplication::processEvents();
            return acao(dialogo);
        });
        // The dialog type picks the logic call at compile time. Any type other than
        // TUICadastroTurmasAEE lands in the complementary branch, and the class is always opened
        // for alteration; inclusion and viewing tests call the logic themselves.
        if constexpr (std::is_same_v<Dialogo, TUICadastroTurmasAEE>)
            return Logica().CadastrarTurmaAEE(EnAcao::Alteracao, codigo);
        else
            return Logica().CadastrarTurmaComplementar(EnAcao::Alteracao, codigo);
    }

    // The four time boxes ("" leaves one empty).
    static void Horario(QWidget* d, const char* hi, const char* mi, const char* hf, const char* mf)
    {
        const std::pair<const char*, const char*> caixas[] = {
            {"CboHoraInicial", hi}, {"CboMinutoInicial", mi}, {"CboHoraFinal", hf}, {"CboMinutoFinal", mf}};
        for (const auto& [caixa, texto] : caixas) {
            auto* combo = Controle<QComboBox>(d, caixa);
            // Index -1 means nothing selected. findText also answers -1 for a text the box does
            // not offer, so a time misspelt in a test would empty the box instead of failing here.
            combo->setCurrentIndex(QString::fromLatin1(texto).isEmpty() ? -1 : combo->findText(QString::fromLatin1(texto)));
        }
    }

    // Asks the dialog and not the application for its focused child, so the answer does not depend
    // on the window being the active one on the desktop. With no focused child the result is an
    // empty string.
    static QString Foco(QWidget* d) { return d->focusWidget() ? d->focusWidget()->objectName() : QString(); }

    // Each case on the class opened anew: Salvar shows its one message,
    // brings its page forward, focuses its control and keeps the dialog open.
    template <class Dialogo>
    void VerificarCasos(int codigo, const QList<TCaso>& casos, const std::function<void()>& antes = {})
    {
        // The class is read again for every case, and a refused save must not write, so what one
        // case spoils in the dialog does not reach the next.
        for (const TCaso& caso : casos) {
            SCOPED_TRACE(caso.Nome);
            // Undoes what a case may have left outside the dialog, which opening the class again
            // would not reset.
            if (antes)
                antes();
            // Mensagens() is compared as a whole list further down, so messages from an earlier
            // case would make this one fail.
            Dialogos::LimparExibidos();
            EXPECT_FALSE(Abrir<Dialogo>(codigo, [&](Dialogo* d) {
                caso.Mudar(d);
                Clicar(d, "BtnSalvar");
                // Comparing with a list of one proves two things: the expected rule spoke, and the
                // checks stopped there without showing a second message.
                EXPECT_EQ(Mensagens(), QStringList{caso.Mensagem});
                EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
                if (caso.Foco)
                    EXPECT_EQ(Foco(d), caso.Foco);
                // A Qt widget is visible only when its parents are too. For a page nested in
                // another tab, such as TabAtividadesComplementares inside TabCensoEscolar, this
                // proves that the outer page was brought forward as well.
                EXPECT_TRUE(Controle<QWidget>(d, caso.Pagina)->isVisible()) << "its page is in front";
                return int(QDialog::Rejected);
            }));
        }
    }

    // Reads the name of the stored activity at `indice`, counted from 0 in the order of the
    // activity codes. ROWS counts from 1, hence the + 1: index 0 becomes ROWS 1 TO 1. One arg()
    // call fills both places marked %2.
    QString NomeTipoAtividade(int turma, int indice)
    {
        return Confirmado(QStringLiteral("SELECT T.NOME FROM TABATIVIDADESTURMASCOMP A JOIN TABTIPOATIVIDADE T ON "
                                         "T.CODIGOTIPOATIVIDADE = A.CODIGOTIPOATIVIDADE WHERE A.CODIGOTURMACOMP = %1 "
                                         "ORDER BY A.CODIGOATIVIDADETURMACOMP ROWS %2 TO %2")
                              .arg(turma)
                              .arg(indice + 1))
            .toString();
    }

    // Codes of the records made by SetUp, which runs anew for each test; the helpers use them to
    // fill in classes and links.
    int m_escola = 0;
    int m_curso = 0;
    int m_serie = 0;
    int m_disciplina = 0;
};

}  // namespace

// Shows the order of the AEE rules through cases that break more than one at a time. With the four
// boxes empty, the initial hour is the one asked for; with 10 and 10 and no minutes, the missing
// minute is reported before the equal hours.
TEST_F(CadastroTurmasExtras, AEEHorarioDiasELocalNaOrdemDasRegras)
{
    const int turma = CriarAEE(QStringLiteral("AEE A"));
    const int semipresencial = CriarAEE(QStringLiteral("AEE B"), EnTipoMediacao::SemiPresencial);
    // One sentence covers both ways of ending too early: 10:00 to 09:00, where the hour is
    // smaller, and 10:30 to 10:15, where only the minute is. The complementary dialog has a
    // separate sentence for each.
    const QString horaInvalida =
        QStringLiteral("A hora selecionada é inválida. A hora inicial deve ser menor que a hora final.");
    const QString iguais = QStringLiteral("Os valores dos campos Hora inicial e Hora final não podem ser iguais. Informe "
                                          "outra hora para um dos campos.");
    const QList<TCaso> casos{
        {"sem horário algum: a ordem passa e a hora inicial é pedida",
         [](QWidget* d) { Horario(d, "", "", "", ""); }, kCampoObrigatorio.arg("Hora inicial"), "CboHoraInicial",
         "TabCensoEscolar"},
        {"08:30 a 08:30", [](QWidget* d) { Horario(d, "08", "30", "08", "30"); }, iguais, "CboHoraInicial",
         "TabCensoEscolar"},
        {"10:00 a 09:00", [](QWidget* d) { Horario(d, "10", "00", "09", "00"); }, horaInvalida, nullptr,
         "TabCensoEscolar"},
        {"10:30 a 10:15", [](QWidget* d) { Horario(d, "10", "30", "10", "15"); }, horaInvalida, nullptr,
         "TabCensoEscolar"},
        {"10 a 10 sem minutos: o minuto inicial vem antes da igualdade",
         [](QWidget* d) { Horario(d, "10", "", "10", ""); }, kCampoObrigatorio.arg("Minuto inicial"), "CboMinutoInicial",
         "TabCensoEscolar"},
        {"sem minuto final", [](QWidget* d) { Horario(d, "08", "00", "09", ""); }, kCampoObrigatorio.arg("Minuto final"),
         "CboMinutoFinal", "TabCensoEscolar"},
        {"nenhum dia", [](QWidget* d) { Controle<QCheckBox>(d, "ChkTerca")->setChecked(false); },
         QStringLiteral("É obrigatório o preenchimento de pelo menos um dia da semana."), "ChkSegunda",
         "TabCensoEscolar"},
        {"item vazio do local", [](QWidget* d) { Escolher(d, "CboLocalDiferenciado", QString()); },
         kCampoObrigatorio.arg("Local diferenciado"), "CboLocalDiferenciado", "TabCensoEscolar"},
    };
    // The eight cases share one saved class that starts out acceptable, so each refusal comes from
    // its own change.
    VerificarCasos<TUICadastroTurmasAEE>(turma, casos);

    // A stored mediation the box does not offer is kept and asks for no
    // timetable: only the place is missing.
    Dialogos::LimparExibidos();
    // Index -1 shows that the box has no entry for the stored mediation.
    EXPECT_FALSE(Abrir<TUICadastroTurmasAEE>(semipresencial, [](TUICadastroTurmasAEE* d) {
        EXPECT_EQ(Controle<QComboBox>(d, "CboTipoMediacao")->currentIndex(), -1);
        // Timetable, weekday and place are all emptied. In an in-person class the first two are
        // refused too, so a single message about the place proves that they were skipped here.
        Horario(d, "", "", "", "");
        Controle<QCheckBox>(d, "ChkTerca")->setChecked(false);
        Escolher(d, "CboLocalDiferenciado", QString());
        Clicar(d, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{kCampoObrigatorio.arg("Local diferenciado")});
        return int(QDialog::Rejected);
    }));
    // "08" is the hour CriarAEE stored. The cases tried "10" and an empty hour, so either one
    // reaching the table would show up here.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT HORAINICIAL FROM TABTURMASAEE WHERE CODIGOTURMA = %1").arg(turma))
                  .toString(),
              "08")
        << "nothing refused was written";
}

// Three saves of the same class follow one another: empty places, an overlong name, and a save the
// database refuses. The last one expects the name left by the second, so their order matters.
TEST_F(CadastroTurmasExtras, AEEVagasVaziasSaoZeroEFalhaDizOMotivo)
{
    const int turma = CriarAEE(QStringLiteral("AEE A"));
    EXPECT_TRUE(Abrir<TUICadastroTurmasAEE>(turma, [](TUICadastroTurmasAEE* d) {
        Controle<QLineEdit>(d, "EdtVagas")->clear();
        Clicar(d, "BtnSalvar");
        // The dialog writes the 0 into the box while saving. Returning result() then makes Abrir
        // true only if the save itself accepted the dialog.
        EXPECT_EQ(Controle<QLineEdit>(d, "EdtVagas")->text(), "0");
        return d->result();
    }));
    // COALESCE lets a NULL count as 0, so the check holds whichever of the two the save stores.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(VAGAS, 0) FROM TABTURMASAEE WHERE CODIGOTURMA = %1").arg(turma))
                  .toInt(),
              0);

    // The name stops at 80 characters, what the database keeps, and all of
    // it is saved.
    Dialogos::LimparExibidos();
    EXPECT_TRUE(Abrir<TUICadastroTurmasAEE>(turma, [](TUICadastroTurmasAEE* d) {
        auto* nome = Controle<QLineEdit>(d, "EdtTurma");
        nome->clear();
        // Ninety characters are typed and the last ten must be dropped. The same 80 are then
        // expected in the table, which shows that nothing shortens the name any further on the
        // way.
        QTest::keyClicks(nome, QString(90, QLatin1Char('B')));
        Clicar(d, "BtnSalvar");
        return d->result();
    })) << Mensagens().join(" | ").toStdString();
    const QString nomeLongo(80, QLatin1Char('B'));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABTURMASAEE WHERE CODIGOTURMA = %1").arg(turma)).toString(),
              nomeLongo);

    // A save the database refuses: the box names the reason, the dialog
    // closes cancelled and nothing is kept.
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
        QStringLiteral("ALTER TABLE TABTURMASAEE ADD CONSTRAINT CHKTESTERECUSA CHECK (VAGAS <> 999)"), true);
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Abrir<TUICadastroTurmasAEE>(turma, [](TUICadastroTurmasAEE* d) {
        Controle<QLineEdit>(d, "EdtVagas")->setText("999");
        // The new name travels in the same save as the 999 that the constraint refuses. Finding
        // the old name afterwards shows that the row was left as it was.
        Controle<QLineEdit>(d, "EdtTurma")->setText("AEE RECUSADA");
        Clicar(d, "BtnSalvar");
        return d->result();
    }));
    // ASSERT and not EXPECT, because the next lines index the first message and an empty list
    // would be read out of range.
    ASSERT_EQ(Mensagens().size(), 1);
    // Only the beginning is compared, since the text goes on with the database's own reason, where
    // the constraint's name is looked for.
    EXPECT_TRUE(Mensagens()[0].startsWith("Ocorreu um erro inesperado ao tentar salvar a turma")) << Mensagens()[0].toStdString();
    EXPECT_TRUE(Mensagens()[0].contains("CHKTESTERECUSA")) << "the box carries the database's reason";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABTURMASAEE WHERE CODIGOTURMA = %1").arg(turma)).toString(),
              nomeLongo);
}

// Goes through the complementary refusals one by one on a single class. The missing series is
// tried at the end, outside the list, because a saved class already has one.
TEST_F(CadastroTurmasExtras, ComplementarCadaRecusaComSuaPaginaESeuControle)
{
    const int turma = CriarComplementar(QStringLiteral("XADREZ"), 1);
    // Exists for the duplicate-name case: it belongs to the same school, so renaming XADREZ to
    // JUDÔ collides with it.
    CriarComplementar(QStringLiteral("JUDÔ"), 1);
    // The timetable conflict is recorded under this student's code and the message quotes her
    // name, so the class needs her enrolled.
    const qint64 ana = CriarAlunoComp(turma, QStringLiteral("ANA"), 1);
    // Builds a change that leaves one box without a selection. The returned lambda keeps just the
    // pointer to the name, which stays valid because the names passed are string literals.
    const auto vazio = [](const char* combo) {
        return [combo](QWidget* d) { Controle<QComboBox>(d, combo)->setCurrentIndex(-1); };
    };
    // Three cases split the time comparison. 10:15 to 10:15 is equal; 10:00 to 09:45 has a smaller
    // final hour; 10:30 to 10:15 has the same hour and a smaller minute. The first sends the focus
    // to the initial hour, the other two to the final hour, even when the minute is at fault.
    const QList<TCaso> casos{
        {"2 turma", [](QWidget* d) { Controle<QLineEdit>(d, "EdtTurma")->clear(); }, kCampoObrigatorio.arg("Turma"),
         "EdtTurma", "TabDadosGerais"},
        {"3 turno", vazio("CboTurno"), kCampoObrigatorio.arg("Turno"), "CboTurno", "TabDadosGerais"},
        {"4 nome de outra complementar", [](QWidget* d) { Controle<QLineEdit>(d, "EdtTurma")->setText("JUDÔ"); },
         "O Nome informado já está sendo utilizado por outra Turma da mesma escola.", "EdtTurma", "TabDadosGerais"},
        {"6 hora inicial", vazio("CboHoraInicial"), kCampoObrigatorio.arg("Hora inicial"), "CboHoraInicial",
         "TabIdentificacao"},
        {"7 minuto inicial", vazio("CboMinutoInicial"), kCampoObrigatorio.arg("Minuto inicial"), "CboMinutoInicial",
         "TabIdentificacao"},
        {"8 hora final", vazio("CboHoraFinal"), kCampoObrigatorio.arg("Hora final"), "CboHoraFinal", "TabIdentificacao"},
        {"9 minuto final", vazio("CboMinutoFinal"), kCampoObrigatorio.arg("Minuto final"), "CboMinutoFinal",
         "TabIdentificacao"},
        {"10 10:15 a 10:15", [](QWidget* d) { Horario(d, "10", "15", "10", "15"); },
         "Os valores dos campos Hora inicial e Hora final não podem ser iguais. Informe outra hora para um dos campos.",
         "CboHoraInicial", "TabIdentificacao"},
        {"11 10:00 a 09:45", [](QWidget* d) { Horario(d, "10", "00", "09", "45"); },
         "O valor do campo Hora final não pode ser menor que a hora inicial.", "CboHoraFinal", "TabIdentificacao"},
        {"12 10:30 a 10:15", [](QWidget* d) { Horario(d, "10", "30", "10", "15"); },
         "O valor do campo Minuto final não pode ser menor que o minuto inicial quando a hora inicial for igual a "
         "hora final.",
         "CboHoraFinal", "TabIdentificacao"},
        {"13 dias", [](QWidget* d) { Controle<QCheckBox>(d, "ChkTerca")->setChecked(false); },
         "É obrigatório o preenchimento de pelo menos um dia da semana.", "ChkSegunda", "TabIdentificacao"},
        {"14 local", [](QWidget* d) { Escolher(d, "CboLocalDiferenciado", QString()); },
         kCampoObrigatorio.arg("Local diferenciado"), "CboLocalDiferenciado", "TabIdentificacao"},
        {"15 conflito com a regular", [this, ana](QWidget*) { m_alunos->ConflitoRegular[ana] = {5, "1º A"}; },
         "Não é possível alterar o horário da turma, pois existe conflito de horário com a turma regular '1º A' em "
         "que o aluno 'ANA' está matrículado.",
         "CboHoraInicial", "TabIdentificacao"},
        {"16 sem atividade",
         [](QWidget* d) { qobject_cast<TUICadastroTurmasComplementares*>(d)->Classe().Atividades()->Remover(101); },
         "Para incluir uma turma de atividade complementar é necessário informar pelo menos uma atividade "
         "complementar.",
         nullptr, "TabAtividadesComplementares"},
        {"17 sete atividades",
         [](QWidget* d) {
             // Changes the dialog's live class directly, because the include button refuses at six
             // and would not let the test get past it. The class was saved with type 101, and 102
             // to 107 add six more, which makes seven.
             TTurmaComplementar& classe = qobject_cast<TUICadastroTurmasComplementares*>(d)->Classe();
             for (int tipo = 102; tipo <= 107; ++tipo)
                 Adicionar(classe, tipo);
         },
         kLimite, nullptr, "TabAtividadesComplementares"},
    };
    // The conflict lives in m_alunos and not in the dialog, so it outlasts the case that sets it.
    // Left there, it would refuse the two activity cases after it with the wrong message.
    VerificarCasos<TUICadastroTurmasComplementares>(turma, casos, [this] { m_alunos->ConflitoRegular.clear(); });

    // 1: an inclusion without a series.
    Dialogos::LimparExibidos();
    // Registered by hand, since Abrir opens existing classes for alteration. The answer is used by
    // the inclusion call below, whose code is 0 because there is no class yet.
    Responder<TUICadastroTurmasComplementares>([](TUICadastroTurmasComplementares* d) {
        d->show();
        Controle<QLineEdit>(d, "EdtTurma")->setText("NATAÇÃO");
        Clicar(d, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{kCampoObrigatorio.arg("Série")});
        EXPECT_EQ(Foco(d), "EdtSerie");
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(Logica().CadastrarTurmaComplementar(EnAcao::Inclusao, 0));
}

// Covers the activity window from both entries, include and alter. A refused or cancelled window
// must leave the class as it was, and an accepted one must reach the database with the class's own
// save.
TEST_F(CadastroTurmasExtras, AtividadesSetimaRecusadaRepetidaRecusadaECancelarNaoMuda)
{
    // The first class sits exactly at the limit of six. The second holds types 101 and 102, which
    // leaves ATIVIDADE 2 taken and ATIVIDADE 5 free.
    const int cheia = CriarComplementar(QStringLiteral("CHEIA"), 6);
    const int turma = CriarComplementar(QStringLiteral("XADREZ"), 2);

    Dialogos::LimparExibidos();
    Abrir<TUICadastroTurmasComplementares>(cheia, [](TUICadastroTurmasComplementares* d) {
        // The activities page lies inside the census page, so the outer tab is selected first and
        // the inner one after it.
        Controle<QTabWidget>(d, "PgcTurmas")->setCurrentWidget(Controle<QWidget>(d, "TabCensoEscolar"));
        Controle<QTabWidget>(d, "PgcCensoEscolar")->setCurrentWidget(Controle<QWidget>(d, "TabAtividadesComplementares"));
        Clicar(d, "BtnIncluirAtividadeComplementar");
        EXPECT_EQ(Mensagens(), QStringList{kLimite}) << "refused in the window, no activity window opens";
        EXPECT_EQ(Controle<QTreeWidget>(d, "LstAtividades")->topLevelItemCount(), 6);
        return int(QDialog::Rejected);
    });

    const QString repetida = QStringLiteral("A atividade 'ATIVIDADE 2' informada já está sendo utilizada por outra "
                                            "turma de atividade complementar.");
    // Goes from area to subarea to type, the same order in which the rows inserted by SetUp depend
    // on one another.
    const auto escolher = [](TUICadastroAtividadesTurmasComplementares* janela, const QString& atividade) {
        Escolher(janela, "CboAreaAtividadeComplementar", "ESPORTE");
        Escolher(janela, "CboSubAreaAtividadeComplementar", "JOGOS");
        Escolher(janela, "CboTipoAtividadeComplementar", atividade);
    };
    // Three visits to the activity window in one opening of the class: an include refused, an
    // alteration refused and cancelled, and an alteration accepted. The handler for each visit is
    // set before the click that opens the window.
    EXPECT_TRUE(Abrir<TUICadastroTurmasComplementares>(turma, [&](TUICadastroTurmasComplementares* d) {
        auto* lista = Controle<QTreeWidget>(d, "LstAtividades");
        // A new activity of a name the class has is refused in its window.
        NaJanela<TUICadastroAtividadesTurmasComplementares>([&](TUICadastroAtividadesTurmasComplementares* janela) {
            // Cleared inside the window, so the comparison below sees only what this attempt
            // shows.
            Dialogos::LimparExibidos();
            escolher(janela, "ATIVIDADE 2");
            Clicar(janela, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList{repetida});
            EXPECT_TRUE(janela->isVisible());
            EXPECT_EQ(Foco(janela), "CboTipoAtividadeComplementar");
            Clicar(janela, "BtnCancelar");
        });
        Clicar(d, "BtnIncluirAtividadeComplementar");
        // Still two rows: the refused activity did not slip into the list before the window was
        // cancelled.
        EXPECT_EQ(lista->topLevelItemCount(), 2);
        // The first one renamed to the second: refused, then Cancel keeps it as it was.
        lista->setCurrentItem(lista->topLevelItem(0));
        // Opens on the selected row, hence ATIVIDADE 1. The name chosen next belongs to the other
        // activity, so the save is refused and Cancel is the way out.
        NaJanela<TUICadastroAtividadesTurmasComplementares>([&](TUICadastroAtividadesTurmasComplementares* janela) {
            EXPECT_EQ(Controle<QComboBox>(janela, "CboTipoAtividadeComplementar")->currentText(), "ATIVIDADE 1");
            escolher(janela, "ATIVIDADE 2");
            Clicar(janela, "BtnSalvar");
            Clicar(janela, "BtnCancelar");
        });
        Clicar(d, "BtnAlterarAtividadeComplementar");
        // Looks at the class and not at the list on screen. Name and code are both checked,
        // because a window writing into the activity before its save is accepted could change
        // either one.
        EXPECT_EQ(d->Classe().Atividades()->Item(0)->NomeTipoAtividade(), "ATIVIDADE 1");
        EXPECT_EQ(d->Classe().Atividades()->Item(0)->CodigoTipoAtividade(), 101);
        // Renamed to a free one: taken, and saved with the class.
        lista->setCurrentItem(lista->topLevelItem(0));
        NaJanela<TUICadastroAtividadesTurmasComplementares>([&](TUICadastroAtividadesTurmasComplementares* janela) {
            escolher(janela, "ATIVIDADE 5");
            Clicar(janela, "BtnSalvar");
        });
        Clicar(d, "BtnAlterarAtividadeComplementar");
        // The list shows the new name as soon as the window closes, while the table gets it only
        // from the class's save in the next step.
        EXPECT_EQ(lista->topLevelItem(0)->text(0), "ATIVIDADE 5");
        Clicar(d, "BtnSalvar");
        return d->result();
    }));
    // The rows are read in the order of their codes, so ATIVIDADE 5 in first place means the
    // altered activity kept its position ahead of the untouched one.
    EXPECT_EQ(NomeTipoAtividade(turma, 0), "ATIVIDADE 5");
    EXPECT_EQ(NomeTipoAtividade(turma, 1), "ATIVIDADE 2");

    // Before a series, and so a school, is chosen nothing opens.
    Dialogos::LimparExibidos();
    // A new class has no series and therefore no school. No handler for the activity window is
    // set, as the click must end in the message alone.
    Responder<TUICadastroTurmasComplementares>([](TUICadastroTurmasComplementares* d) {
        d->show();
        Clicar(d, "BtnIncluirAtividadeComplementar");
        EXPECT_EQ(Mensagens(),
                  QStringList{"Não é possível incluir atividades complementares sem informar a escola."});
        return int(QDialog::Rejected);
    });
    Logica().CadastrarTurmaComplementar(EnAcao::Inclusao, 0);
}

// The expected numbers fit a workload of 30 spread over the four periods of the series, not over
// the two that are checked: 30 / 4 gives 7 with 2 left over. The first checked period holds 7, the
// second 7 + 2 = 9, and the total is 16.
TEST_F(CadastroTurmasExtras, RestaurarTrintaEmDoisDeQuatroPeriodosDa7e9)
{
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET CARGAHORARIA = 30 WHERE CODIGODISCIPLINA = :D"),
             {{QStringLiteral("D"), m_disciplina}});
    // Four periods are created although two get checked. With only two, 30 would divide into 15
    // and 15 and the test could not tell the two ways of dividing apart.
    for (int i = 1; i <= 4; ++i)
        CriarPeriodo(m_serie, QStringLiteral("%1º BIMESTRE").arg(i), i);
    const int turma = CriarAEE(QStringLiteral("AEE A"));
    QStringList colunas;
    QString total;
    EXPECT_TRUE(Abrir<TUICadastroTurmasAEE>(turma, [&](TUICadastroTurmasAEE* d) {
        Controle<QTabWidget>(d, "PgcDadosTurmas")->setCurrentWidget(Controle<QWidget>(d, "TabAulasDadas"));
        NaJanela<TUICadastroRestauraAulas>([](TUICadastroRestauraAulas* janela) {
            auto* periodos = Controle<QListWidget>(janela, "ChlbPeriodos");
            for (int i = 0; i < 2; ++i)
                periodos->item(i)->setCheckState(Qt::Checked);
            ControlUtils::MarcarItensLista(Controle<QListWidget>(janela, "ChlbDisciplinas"), 0);
            Clicar(janela, "BtnRestaurar");
        });
        Clicar(d, "BtnRestaurarAulas");
        // The item is null when the list is empty. The loop tests it first, so a failed restore
        // ends as a plain mismatch in `colunas` instead of a crash inside the dialog.
        const QTreeWidgetItem* linha = Controle<QTreeWidget>(d, "LstAulasDadas")->topLevelItem(0);
        for (int c = 2; linha && c < linha->columnCount(); ++c)
            colunas << linha->text(c);
        total = Controle<QLabel>(d, "LblTotalCargaHoraria")->text();
        Clicar(d, "BtnSalvar");
        return d->result();
    }));
    // Four period columns followed by the row's total. The two unchecked periods stay blank and do
    // not show a 0.
    EXPECT_EQ(colunas, (QStringList{"7", "9", "", "", "16"}));
    EXPECT_EQ(total, "16");
    // The inner query puts the values in period order and LIST joins them with commas, so "7,9"
    // also shows that no lesson count was stored for the unchecked periods.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(AULASDADAS) FROM (SELECT A.AULASDADAS FROM TABAULASDADASAEE A "
                                        "WHERE A.CODIGOTURMA = %1 ORDER BY A.CODIGOPERIODOLETIVO)")
                             .arg(turma))
                  .toString(),
              "7,9");
    // The class stores the sum of the restored lessons, 16, and not the discipline's workload of
    // 30.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CARGAHORARIA FROM TABTURMASAEE WHERE CODIGOTURMA = %1").arg(turma)).toInt(),
              16);
}

// Drives the dialog from the query window instead of Abrir, so that the last step can also check
// the refreshed grid.
TEST_F(CadastroTurmasExtras, AlunosDaJanelaVaoComATurmaECancelarNadaGrava)
{
    const int turma = CriarComplementar(QStringLiteral("XADREZ"), 1);
    CriarAlunoComp(turma, QStringLiteral("ANA"), 1);
    CriarAlunoComp(turma, QStringLiteral("BRUNO"), 2);
    // Carlos exists as a student but is enrolled nowhere, so finding him in the class can only
    // come from the dialog's save.
    const qint64 carlos = Executar(QStringLiteral("INSERT INTO TABALUNO (NOME) VALUES ('CARLOS') RETURNING CODIGOALUNO"))
                              .toLongLong();
    // Puts the student straight into the dialog's live class. No position is set on the entry, yet
    // the saved list expects him last, after those already there.
    const auto novo = [carlos](TTurmaComplementar& classe) {
        auto entrada = std::make_unique<TAlunoTurmaComp>();
        entrada->SetCodigoAluno(carlos);
        entrada->SetCodigoTurma(classe.Codigo());
        entrada->SetNomeAluno(QStringLiteral("CARLOS"));
        entrada->SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        entrada->SetDataMatricula(TData::DeQDate(QDate(2026, 3, 2)));
        classe.Alunos()->Adicionar(std::move(entrada));
    };
    // Runs the query at each call, once after the Cancel and once after the save, and gives the
    // names joined in the order of ORDEM.
    const auto alunos = [&] {
        return Confirmado(QStringLiteral("SELECT LIST(NOME, ',') FROM (SELECT A.NOME FROM TABALUNOSTURMASCOMP L JOIN "
                                         "TABALUNO A ON A.CODIGOALUNO = L.CODIGOALUNO WHERE L.CODIGOTURMA = %1 "
                                         "ORDER BY L.ORDEM)")
                              .arg(turma))
            .toString();
    };
    TUIConsultaTurmas* consulta = AbrirConsulta();
    // The alter action takes the class selected in the grid, so the row has to be current before
    // it is triggered.
    IrPara(consulta, turma);

    // Cancel after a student came in: nothing of it is kept.
    Responder<TUICadastroTurmasComplementares>([&](TUICadastroTurmasComplementares* d) {
        d->show();
        novo(d->Classe());
        Controle<QLineEdit>(d, "EdtVagas")->setText("31");
        Clicar(d, "BtnCancelar");
        return d->result();
    });
    // The answer registered above drives the dialog this opens. The typed places and the added
    // student both end with the Cancel, and the two original students must come back untouched.
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    EXPECT_EQ(alunos(), "ANA,BRUNO");

    // One in, one out and the order changed in the window: saved with the class.
    Responder<TUICadastroTurmasComplementares>([&](TUICadastroTurmasComplementares* d) {
        d->show();
        auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
        EXPECT_EQ(lista->topLevelItemCount(), 2);
        // Row 1 is BRUNO; moving it up turns ANA, BRUNO into BRUNO, ANA.
        lista->setCurrentItem(lista->topLevelItem(1));
        Clicar(d, "BtnMoverAcima");
        EXPECT_EQ(lista->topLevelItem(0)->text(2), "BRUNO");
        EXPECT_EQ(lista->currentItem()->text(2), "BRUNO") << "the moved row stays selected";
        novo(d->Classe());
        TListaAlunosTurmasComp* lista2 = d->Classe().Alunos();
        // After the move, position 1 of the class's list is ANA, so she is the one marked. This
        // depends on the button reordering the class and not just the rows on screen. BRUNO and
        // the newly added CARLOS remain, the order expected after the save.
        lista2->MarcarExclusao(lista2->PorCodigoAluno(lista2->Item(1)->CodigoAluno()));
        Controle<QLineEdit>(d, "EdtVagas")->setText("30");
        Clicar(d, "BtnSalvar");
        return d->result();
    });
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    EXPECT_EQ(alunos(), "BRUNO,CARLOS");
    // The grid reads the saved class again.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] {
        // Dataset and row are fetched again at each try, because the grid may still be loading
        // when the wait begins. A negative row means the class is not there yet, and the wait goes
        // on until the places read 30.
        TConjuntoDados* dados = consulta->Grade()->Dados();
        const int linha = dados->Localizar(0, turma, 1000);
        return linha >= 0 && dados->Valor(linha, QStringLiteral("VAGAS")).toInt() == 30;
    }));
}

// Checks what happens when a dialog is hidden and shown again, as around a child window: the
// configuration must not be offered twice, and typed text must not be replaced by the stored one.
TEST_F(CadastroTurmasExtras, ConfiguraUmaVezFechaSempreENaoRecarregaODigitado)
{
    // The false leaves out the discipline link, which is what makes the configuration window
    // appear on opening.
    const int semDisciplinas = CriarAEE(QStringLiteral("AEE NOVA"), EnTipoMediacao::Presencial, false);
    int aberturas = 0;
    Responder<TUICadastroConfiguracaoDisciplinasNovo>([&](TUICadastroConfiguracaoDisciplinasNovo* janela) {
        // Counts the openings so that a second one, set off by showing the dialog again, would
        // give 2 in the check below.
        ++aberturas;
        janela->show();
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    EXPECT_FALSE(Abrir<TUICadastroTurmasAEE>(semDisciplinas, [](TUICadastroTurmasAEE* d) {
        // Shown again, as when a child window closes: no second configuration.
        d->hide();
        d->show();
        Clicar(d, "BtnCancelar");
        return d->result();
    }));
    EXPECT_EQ(aberturas, 1);

    // What was typed survives a child window.
    const int turma = CriarComplementar(QStringLiteral("XADREZ"), 1);
    EXPECT_FALSE(Abrir<TUICadastroTurmasComplementares>(turma, [](TUICadastroTurmasComplementares* d) {
        // Typed but not saved: the table still says XADREZ, so a dialog that loaded its fields
        // again on being shown would lose this text.
        Controle<QLineEdit>(d, "EdtTurma")->setText("XADREZ AVANÇADO");
        Controle<QTabWidget>(d, "PgcDadosTurmas")->setCurrentWidget(Controle<QWidget>(d, "TabProfessores"));
        Controle<QTabWidget>(d, "PgcProfessores")->setCurrentWidget(Controle<QWidget>(d, "TabOutrosProfissionais"));
        // The window that links a professional is turned down at once. It matters here only as a
        // child window coming between the typing and the check.
        Responder<TUICadastroTurmasVinculoProfessor>([](TUICadastroTurmasVinculoProfessor* janela) {
            janela->show();
            return int(QDialog::Rejected);
        });
        Clicar(d, "BtnIncluirProfissional");
        d->hide();
        d->show();
        EXPECT_EQ(Controle<QLineEdit>(d, "EdtTurma")->text(), "XADREZ AVANÇADO");
        return int(QDialog::Rejected);
    }));

    // Cleared places of a complementary class are stored as none.
    EXPECT_TRUE(Abrir<TUICadastroTurmasComplementares>(turma, [](TUICadastroTurmasComplementares* d) {
        // The 20 comes from Preencher. It shows that the box started filled, so the stored value
        // checked below results from clearing it.
        EXPECT_EQ(Controle<QLineEdit>(d, "EdtVagas")->text(), "20");
        Controle<QLineEdit>(d, "EdtVagas")->clear();
        Clicar(d, "BtnSalvar");
        return d->result();
    }));
    // COALESCE makes NULL and 0 equal here, so the check does not depend on which of the two
    // stands for no places.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(VAGAS, 0) FROM TABTURMASCOMPLEMENTARES WHERE CODIGOTURMA = %1")
                             .arg(turma))
                  .toInt(),
              0);
}

// Viewing must switch off whatever changes the class while leaving the lists usable. The second
// half moves to an AEE class opened for alteration, to try the Del key on its lessons page.
TEST_F(CadastroTurmasExtras, VisualizacaoSoConsultaEAtalhosDasPaginas)
{
    const int turma = CriarComplementar(QStringLiteral("XADREZ"), 2);
    Responder<TUICadastroTurmasComplementares>([](TUICadastroTurmasComplementares* d) {
        d->show();
        EXPECT_FALSE(Controle<QPushButton>(d, "BtnSalvar")->isVisible());
        EXPECT_EQ(Controle<QPushButton>(d, "BtnCancelar")->text(), "&Fechar");
        // The loop covers the buttons that would change activities, lessons or disciplines; the
        // streamed name tells which one failed.
        for (const char* botao : {"BtnIncluirAtividadeComplementar", "BtnAlterarAtividadeComplementar",
                                  "BtnExcluirAtividadeComplementar", "BtnReconfigurar", "BtnAlterarAulas",
                                  "BtnExcluirAulas", "BtnRestaurarAulas", "BtnAlterarDiscProfessor"})
            EXPECT_FALSE(Controle<QPushButton>(d, botao)->isEnabled()) << botao;
        EXPECT_TRUE(Controle<QPushButton>(d, "BtnVisualizarAtividadeComplementar")->isEnabled());
        // The list stays enabled because a row must be selectable before it can be viewed.
        EXPECT_TRUE(Controle<QTreeWidget>(d, "LstAtividades")->isEnabled());
        // Ctrl+S on the activities page views the selected activity.
        Controle<QTabWidget>(d, "PgcTurmas")->setCurrentWidget(Controle<QWidget>(d, "TabCensoEscolar"));
        Controle<QTabWidget>(d, "PgcCensoEscolar")->setCurrentWidget(Controle<QWidget>(d, "TabAtividadesComplementares"));
        auto* lista = Controle<QTreeWidget>(d, "LstAtividades");
        // Takes the second row on purpose: ATIVIDADE 2 in the opened window proves that the
        // shortcut follows the selection and not the first row.
        lista->setCurrentItem(lista->topLevelItem(1));
        NaJanela<TUICadastroAtividadesTurmasComplementares>([](TUICadastroAtividadesTurmasComplementares* janela) {
            EXPECT_EQ(Controle<QComboBox>(janela, "CboTipoAtividadeComplementar")->currentText(), "ATIVIDADE 2");
            EXPECT_FALSE(Controle<QPushButton>(janela, "BtnSalvar")->isVisible());
            Clicar(janela, "BtnCancelar");
        });
        // sendEvent delivers the key straight to the dialog, whichever control has the focus, and
        // returns after it has been handled. It does not take ownership, so an event on the stack
        // is fine, which would not be the case with postEvent.
        QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::sendEvent(d, &ctrlS);
        return int(QDialog::Rejected);
    });
    Logica().CadastrarTurmaComplementar(EnAcao::Visualizacao, turma);

    // The AEE lessons page: Del asks to clear the selected discipline's lessons.
    const int aee = CriarAEE(QStringLiteral("AEE A"));
    Dialogos::LimparExibidos();
    Abrir<TUICadastroTurmasAEE>(aee, [](TUICadastroTurmasAEE* d) {
        Controle<QTabWidget>(d, "PgcDadosTurmas")->setCurrentWidget(Controle<QWidget>(d, "TabAulasDadas"));
        auto* lista = Controle<QTreeWidget>(d, "LstAulasDadas");
        // OFICINA is the discipline CriarAEE linked to the class, and the question quotes the name
        // of the selected row.
        lista->setCurrentItem(lista->topLevelItem(0));
        // The No has to be queued before the key is sent, because the question comes up while the
        // event is being handled.
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(d, &del);
        EXPECT_EQ(Mensagens(),
                  QStringList{"Tem certeza que deseja remover as aulas dadas da disciplina 'OFICINA'?"});
        return int(QDialog::Rejected);
    });
}

// Follows a new AEE class through the whole chain: series finder, save, discipline configuration,
// and the same class opened again for alteration. The callbacks are nested, each set before the
// click that leads to its window.
TEST_F(CadastroTurmasExtras, AEEIncluidaPelaBuscaDeSeriesReabreConfiguradaParaAlteracao)
{
    // The course is of modality AEE and offered by the school: the finder lists its series.
    Executar(QStringLiteral("UPDATE TABCURSO SET CODIGOMODALIDADE = 5 WHERE CODIGOCURSO = :C"),
             {{QStringLiteral("C"), m_curso}});
    // The finder needs the link between school and course; it is also what lets the chosen series
    // bring the school along.
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:E, :C)"),
             {{QStringLiteral("E"), m_escola}, {QStringLiteral("C"), m_curso}});
    QStringList docentes;
    Responder<TUICadastroTurmasAEE>([&](TUICadastroTurmasAEE* d) {
        d->show();
        EXPECT_EQ(Controle<QLineEdit>(d, "EdtSerie")->text(), "(SELECIONE UMA SÉRIE CLICANDO NO BOTÃO AO LADO)");
        EXPECT_EQ(Controle<QComboBox>(d, "CboTipoMediacao")->currentText(), "PRESENCIAL") << "the only one, taken";
        Responder<TUILocalizarSeries>([](TUILocalizarSeries* busca) {
            busca->show();
            auto* grade = Controle<QTableView>(busca, "DbgLocalizaSeries");
            // Makes a cell of the first row current, which is what BtnOk takes as the chosen
            // series.
            grade->setCurrentIndex(grade->model()->index(0, 1));
            Clicar(busca, "BtnOk");
            return busca->result();
        });
        Clicar(d, "BtnLocalizarSerie");
        // The test never types a school: it is filled in from the series picked in the finder.
        EXPECT_EQ(Controle<QLineEdit>(d, "EdtEscola")->text(), "ESCOLA A");
        Controle<QLineEdit>(d, "EdtTurma")->setText("SALA DE RECURSOS");
        Escolher(d, "CboTurno", "VESPERTINO");
        Horario(d, "13", "00", "15", "00");
        Controle<QCheckBox>(d, "ChkQuinta")->setChecked(true);
        Escolher(d, "CboLocalDiferenciado", "SALA ANEXA");
        // The configuration is saved just as it opens. The discipline found later in the reopened
        // class therefore comes from what the window proposes by itself.
        Responder<TUICadastroConfiguracaoDisciplinasNovo>([](TUICadastroConfiguracaoDisciplinasNovo* janela) {
            janela->show();
            Clicar(janela, "BtnSalvar");
            return janela->result();
        });
        // Registered while the first dialog of this type is still being answered, so it serves the
        // second one, opened after the save. The check on Acao() confirms that it is an alteration
        // and not another inclusion.
        Responder<TUICadastroTurmasAEE>([&](TUICadastroTurmasAEE* alteracao) {
            alteracao->show();
            EXPECT_EQ(alteracao->Acao(), EnAcao::Alteracao);
            const auto* lista = Controle<QTreeWidget>(alteracao, "LstDocentes");
            // Gathers the discipline column of the teachers list. The names go into a variable
            // outside the callbacks and are compared once the dialogs are gone.
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                docentes << lista->topLevelItem(i)->text(2);
            Clicar(alteracao, "BtnSalvar");
            return alteracao->result();
        });
        Clicar(d, "BtnSalvar");
        return d->result();
    });
    EXPECT_TRUE(Logica().CadastrarTurmaAEE(EnAcao::Inclusao, 0));
    EXPECT_EQ(docentes, QStringList{"OFICINA"}) << "configured when it reopened";
    // Joins the row into one text. COALESCE is needed because a NULL would turn the whole
    // concatenation into NULL, and the places were never typed. The final 1 is what was stored for
    // SALA ANEXA.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME || '|' || TURNO || '|' || COALESCE(VAGAS, 0) || '|' || "
                                        "LOCALDIFERENCIADO FROM TABTURMASAEE WHERE NOME = 'SALA DE RECURSOS'"))
                  .toString(),
              "SALA DE RECURSOS|VESPERTINO|0|1");
}

// A refusal by the dialog's own rules keeps it open for correction, but a failure in the database
// closes it as cancelled, so Abrir answers false without the test pressing Cancel.
TEST_F(CadastroTurmasExtras, ComplementarSalvarQueFalhaMostraOMotivoEFechaCancelada)
{
    const int turma = CriarComplementar(QStringLiteral("XADREZ"), 1);
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
        QStringLiteral("ALTER TABLE TABTURMASCOMPLEMENTARES ADD CONSTRAINT CHKTESTERECUSA CHECK (VAGAS <> 999)"), true);
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Abrir<TUICadastroTurmasComplementares>(turma, [](TUICadastroTurmasComplementares* d) {
        Controle<QLineEdit>(d, "EdtVagas")->setText("999");
        // Sent together with the refused 999: if the name had been stored on its own, the last
        // check would find XADREZ RECUSADO.
        Controle<QLineEdit>(d, "EdtTurma")->setText("XADREZ RECUSADO");
        Clicar(d, "BtnSalvar");
        EXPECT_EQ(Controle<QTabWidget>(d, "PgcTurmas")->currentWidget()->objectName(), "TabDadosGerais");
        return d->result();
    }));
    // Stops the test here when no message came, since the lines below read the first one by index.
    ASSERT_EQ(Mensagens().size(), 1);
    // The window's own sentence first, the database's reason on its own line.
    EXPECT_TRUE(Mensagens()[0].startsWith("Ocorreu um erro inesperado ao salvar a turma de atividade complementar.\n"))
        << Mensagens()[0].toStdString();
    EXPECT_TRUE(Mensagens()[0].contains("CHKTESTERECUSA")) << "the box carries the database's reason";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABTURMASCOMPLEMENTARES WHERE CODIGOTURMA = %1").arg(turma))
                  .toString(),
              "XADREZ");
}

// Both dialogs title the class's census identification and the lists of its
// teachers and other professionals.
TEST_F(CadastroTurmasExtras, TitulosDaIdentificacaoEDosProfissionais)
{
    // Takes a plain QWidget so that one lambda serves both dialogs, which must therefore use the
    // same object names for these controls.
    const auto titulos = [](QWidget* d) {
        EXPECT_EQ(Controle<QGroupBox>(d, "GbIdentificacaoTurma")->title(), QStringLiteral("Identificação da turma"));
        EXPECT_EQ(Controle<QLabel>(d, "LblTituloDocentes")->text(), QStringLiteral("Docentes da turma"));
        EXPECT_EQ(Controle<QLabel>(d, "LblTituloOutrosProfissionais")->text(),
                  QStringLiteral("Outros profissionais da turma"));
        // Compares the direct parent, so the mediation box must sit immediately in the titled
        // group and not in a container within it.
        EXPECT_EQ(Controle<QComboBox>(d, "CboTipoMediacao")->parentWidget(), Controle<QGroupBox>(d, "GbIdentificacaoTurma"));
        return int(QDialog::Rejected);
    };
    // The class is created while the arguments are evaluated, before the dialog opens. The answer
    // is ignored because the lambda always rejects; the checks are inside it.
    Abrir<TUICadastroTurmasAEE>(CriarAEE(QStringLiteral("AEE A")), titulos);
    Abrir<TUICadastroTurmasComplementares>(CriarComplementar(QStringLiteral("XADREZ"), 1), titulos);
}
