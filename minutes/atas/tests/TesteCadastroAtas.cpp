// The minutes editing form and its discipline dialog on a real database and
// the offscreen platform: the total workload checked on leaving and on
// Salvar, the module rule, the record-update question only when workloads
// changed, the save's log line, a save and print undone by Cancelar, and the
// deletion of a main row together with its NOA row and its school-record
// entry, the names sorted in the operator's language, and the student list's
// keys.
#include "SuporteAtas.h"

#include "CelulasTeste.h"
#include "JanelasTeste.h"
#include "UntModulosAtas.h"
#include "UntUICadastroAlunosAta.h"
#include "UntUICadastroAtas.h"
#include "UntUICadastroDisciplinasAta.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRect>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {
// Mensagens() is compared with this text as a whole entry, both by list equality and by contains,
// so it has to match the form's question character for character.
const QString kPerguntaHistoricos = QStringLiteral("Todas as alterações realizadas na ata serão refletidas nos "
                                                   "históricos dos alunos. Tem certeza que deseja continuar?");

// Each test hands Editar a function that plays the operator on the real form. The logic opens the
// form, the function clicks and types, and the result of EditarAta tells whether the form closed
// with its changes kept (true) or cancelled (false).
class CadastroAtas : public TesteAtasEdicao {
protected:
    void SetUp() override
    {
        TesteAtasEdicao::SetUp();
        InstalarJanelasAtas();
    }
    // The form of the record opened by the logic, handed to `corpo`.
    bool Editar(int ata, const std::function<void(TUICadastroAtas*)>& corpo,
                EnAcao::Valores acao = EnAcao::Alteracao, EnTipoAta::Valores tipo = EnTipoAta::AtaPrincipal)
    {
        // The function is registered before EditarAta because the form opens and closes inside
        // that call. It therefore has to bring the form to a close itself, by Salvar or Cancelar,
        // unless the form closes on its own after an error.
        NaJanela<TUICadastroAtas>(corpo);
        return Logica().EditarAta(acao, ata, tipo);
    }
    // Writes the two responsible persons and their posts straight into the table, so it has to run
    // before Editar reads the record. The tests that expect Salvar to go through call it first.
    void Responsaveis(int ata)
    {
        Executar(QStringLiteral("UPDATE TABATA SET RESPONSAVELATA = 'MARIA', CARGOATA = 'SECRETÁRIA', "
                                "RESPONSAVELESCOLA = 'JOSÉ', CARGOESCOLA = 'DIRETOR' WHERE CODIGOATA = :A"),
                 {{QStringLiteral("A"), ata}});
    }
    // The total as the operator sees it, also when the field is disabled. It is compared as text,
    // so "100000159" is checked digit by digit.
    static QString Carga(TUICadastroAtas* form) { return Controle<QLineEdit>(form, "EdtCargaHoraria")->text(); }
};
}  // namespace

TEST_F(CadastroAtas, CargaHorariaTotalNaSaidaENoSalvar)
{
    const int ata = NovaAta(QStringLiteral("EM ABERTA"));
    EXPECT_FALSE(Editar(ata, [](TUICadastroAtas* form) {
        auto* carga = Controle<QLineEdit>(form, "EdtCargaHoraria");
        ASSERT_TRUE(carga->isEnabled()) << "an open class types its total until a module is chosen";
        const struct {
            const char* Texto;
            // True when leaving the field brings up no message. Minutes after the colon need two
            // digits and stay below 60: "800:30" passes, while "800:5" and "800:75" are refused.
            bool Aceito;
        } casos[] = {{"0", true}, {"800", true}, {"800:30", true}, {"800:5", false}, {"800:75", false}};
        for (const auto& caso : casos) {
            // Messages pile up between cases. Without clearing, the one shown for "800:5" would
            // still be there for "800:75" and that case would pass even if nothing had been shown.
            Dialogos::LimparExibidos();
            Digitar(carga, QString::fromLatin1(caso.Texto));
            Sair(carga);
            EXPECT_EQ(Mensagens().isEmpty(), caso.Aceito) << caso.Texto;
        }
        // "0" passes the exit check but is no workload for Salvar.
        Digitar(carga, QStringLiteral("0"));
        // Cleared after the typing, so the list compared below holds just what Salvar shows: a
        // single message about the workload.
        Dialogos::LimparExibidos();
        Clicar(form, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento do campo 'Carga horária anual' é obrigatório.")});
        EXPECT_TRUE(form->isVisible());
        // The refused save left the form open, so it is cancelled here. That is what makes
        // EditarAta return, and return false.
        Clicar(form, "BtnCancelar");
    }));
}

TEST_F(CadastroAtas, ModuloIISomaAsDisciplinasSomenteLeitura)
{
    const int ata = NovaAta(QStringLiteral("EM ABERTA"));
    const int vazia = NovaAta(QStringLiteral("EM ABERTA"), 0);
    // Minutes without a single discipline: the sum has to come out as "0", not as an empty field.
    Executar(QStringLiteral("DELETE FROM TABDISCIPLINAATA WHERE CODIGOATA = :A"), {{QStringLiteral("A"), vazia}});
    const struct {
        int Ata;
        const char* Soma;
    } casos[] = {{ata, "320"}, {vazia, "0"}};
    for (const auto& caso : casos) {
        Editar(caso.Ata, [&](TUICadastroAtas* form) {
            // Choosing module II replaces the typed total with the sum of the disciplines and
            // locks the field. The workloads are then changed through the discipline dialog, whose
            // button has to be enabled.
            Escolher(form, "CboModulo", QStringLiteral("II - Carga Horária por Disciplinas"));
            EXPECT_EQ(Carga(form), QString::fromLatin1(caso.Soma));
            EXPECT_FALSE(Controle<QLineEdit>(form, "EdtCargaHoraria")->isEnabled());
            EXPECT_TRUE(Controle<QPushButton>(form, "BtnAlterarDisciplina")->isEnabled());
            Clicar(form, "BtnCancelar");
        });
    }
    // A sum of nine digits is refused on Salvar, not stored.
    Responsaveis(ata);
    // The disciplines add up to 320, of which PORTUGUÊS holds 160. Raising it to 99999999 gives
    // 99999999 + 160 = 100000159, nine digits, one more than the limit.
    Executar(QStringLiteral("UPDATE TABDISCIPLINAATA SET CARGAHORARIA = '99999999' WHERE NOME = 'PORTUGUÊS'"));
    EXPECT_FALSE(Editar(ata, [](TUICadastroAtas* form) {
        Escolher(form, "CboModulo", QStringLiteral("II - Carga Horária por Disciplinas"));
        EXPECT_EQ(Carga(form), "100000159");
        Clicar(form, "BtnSalvar");
        EXPECT_EQ(Mensagens(),
                  QStringList{U8("O campo Carga horária anual não pode ultrapassar o limite de 8 digítos.")});
        Clicar(form, "BtnCancelar");
    }));
    // A sum of eight digits is within the limit: saved, the records asked about.
    Executar(QStringLiteral("UPDATE TABDISCIPLINAATA SET CARGAHORARIA = '99999839' WHERE NOME = 'PORTUGUÊS'"));
    // Cleared before the form opens, because the messages are compared after it has closed:
    // 99999839 + 160 = 99999999 fits in eight digits, so the question about the records must be
    // the one message left.
    Dialogos::LimparExibidos();
    EXPECT_TRUE(Editar(ata, [](TUICadastroAtas* form) {
        Escolher(form, "CboModulo", QStringLiteral("II - Carga Horária por Disciplinas"));
        EXPECT_EQ(Carga(form), "99999999");
        // The answer is queued before the click because the question comes up while Salvar is
        // still running.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(form, "BtnSalvar");
        // If Salvar refuses, the form is still open. Cancelling it lets EditarAta return false, so
        // the test fails on its expectation instead of leaving the form waiting.
        if (form->isVisible())
            Clicar(form, "BtnCancelar");
    }));
    EXPECT_EQ(Mensagens(), QStringList{kPerguntaHistoricos});
}

// The records are rebuilt from the workloads: asked only when one changed.
TEST_F(CadastroAtas, PerguntaDosHistoricosSoQuandoACargaMuda)
{
    const int ata = NovaAta();
    Responsaveis(ata);
    // Both passes save the same minutes. The first changes nothing and must not ask; the second
    // changes one discipline and must.
    for (const bool mudar : {false, true}) {
        Dialogos::LimparExibidos();
        // The last log code before the pass, so that LinhasLog returns just the lines this pass
        // wrote.
        const int antesLog = UltimoCodigoLog();
        EXPECT_TRUE(Editar(ata, [&](TUICadastroAtas* form) {
            if (mudar) {
                // Registered before the click that opens the dialog. No row is selected
                // beforehand, so the name check also shows that the list starts on its first
                // discipline.
                NaJanela<TUICadastroDisciplinasAta>([](TUICadastroDisciplinasAta* dialogo) {
                    EXPECT_EQ(Controle<QLineEdit>(dialogo, "EdtNome")->text(), U8("PORTUGUÊS"));
                    Digitar(dialogo, "EdtCargaHoraria", QStringLiteral("200"));
                    Clicar(dialogo, "BtnSalvar");
                });
                Clicar(form, "BtnAlterarDisciplina");
                // Column 1 of the list holds the workload. The row has to show the new value as
                // soon as the dialog closes, before the minutes themselves are saved.
                EXPECT_EQ(Controle<QTreeWidget>(form, "LstDisciplinas")->topLevelItem(0)->text(1), "200");
                EXPECT_EQ(Carga(form), "800") << "module I keeps its typed total";
                // An answer is queued just in the pass that changes a workload. In the other pass
                // none is waiting, as no question is expected.
                Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
            }
            Clicar(form, "BtnSalvar");
        })) << mudar;
        EXPECT_EQ(Mensagens().contains(kPerguntaHistoricos), mudar);
        // List equality, so one save leaves exactly one line, also in the pass where a discipline
        // was altered in its own dialog.
        EXPECT_EQ(LinhasLog(antesLog),
                  QStringList{QStringLiteral("ALTERAÇÃO DO REGISTRO Nº %1 (PRINCIPAL) DE ATAS DE RESULTADO FINAL").arg(ata)});
    }
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CARGAHORARIA FROM TABDISCIPLINAATA WHERE NOME = 'PORTUGUÊS'")).toString(),
              "200");
}

TEST_F(CadastroAtas, SalvarImprimirECancelarDeixaOBancoComoEstava)
{
    const int ata = NovaAta();
    Responsaveis(ata);
    // Collects the prints asked for while it exists. It spans both edits, so the single entry
    // found at the end also shows that the plain save printed nothing.
    TImpressaoAtasRegistro impressoes;
    EXPECT_TRUE(Editar(ata, [](TUICadastroAtas* form) {
        // Typed in lower case and expected back as "PORTARIA 12": the text reaches the table in
        // capitals.
        Digitar(form, "EdtAtoAprovacao", QStringLiteral("portaria 12"));
        Clicar(form, "BtnSalvar");
    }));
    // Salvar closes with OK: kept. Now the printed change is cancelled.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT ATOAPROVACAOESCOLA FROM TABATA WHERE CODIGOATA = %1").arg(ata)).toString(),
              "PORTARIA 12");
    // The print stores PORTARIA 99 inside the form's unit of work, which is why Salvou() is true.
    // Cancelar then undoes that unit, so EditarAta returns false and the table still holds
    // PORTARIA 12.
    EXPECT_FALSE(Editar(ata, [](TUICadastroAtas* form) {
        Digitar(form, "EdtAtoAprovacao", QStringLiteral("PORTARIA 99"));
        Clicar(form, "BtnImprimir");
        EXPECT_TRUE(form->isVisible()) << "a print saves and keeps the form open";
        EXPECT_TRUE(form->Salvou());
        Clicar(form, "BtnCancelar");
    }));
    // An ASSERT, because the next line reads entry 0 and must not run on an empty list.
    ASSERT_EQ(impressoes.Impressas.size(), 1);
    EXPECT_FALSE(impressoes.Impressas[0].Previa);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT ATOAPROVACAOESCOLA FROM TABATA WHERE CODIGOATA = %1").arg(ata)).toString(),
              "PORTARIA 12");
}

TEST_F(CadastroAtas, ExcluirLinhaPrincipalLevaALinhaNoaERenumera)
{
    // Three main rows and two NOA rows make five in the table. Deleting student 1 takes one of
    // each kind, which leaves the three counted at the end.
    const int ata = NovaAta(QStringLiteral("FINALIZADA"), 1, QStringLiteral("ESCOLA A"), {1, 2, 3});
    Responsaveis(ata);
    NovaLinhaNoa(ata, 1);
    const int noaDois = NovaLinhaNoa(ata, 2);
    const int antesLog = UltimoCodigoLog();
    EXPECT_TRUE(Editar(ata, [](TUICadastroAtas* form) {
        auto* alunos = Controle<QTreeWidget>(form, "LstAlunos");
        // The delete button acts on the current row of the list, so the row is made current first
        // and the answer to the question queued before the click.
        alunos->setCurrentItem(alunos->topLevelItem(0));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(form, "BtnExcluirAluno");
        ASSERT_EQ(alunos->topLevelItemCount(), 2);
        EXPECT_EQ(alunos->topLevelItem(0)->text(2), "ALUNO 2");
        // Column 0 shows the row's order number and column 2 the student's name. ALUNO 2 moves up
        // from 2 to 1 once the row before it is gone.
        EXPECT_EQ(alunos->topLevelItem(0)->text(0), "1") << "the rows after it are renumbered";
        Clicar(form, "BtnSalvar");
    }));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABALUNOATA")), 3) << "two main rows and one NOA row stay";
    // The NOA rows are renumbered among themselves: with student 1's NOA row deleted, student 2's
    // becomes the first.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT ORDEM FROM TABALUNOATA WHERE CODIGOALUNOATA = %1").arg(noaDois)).toInt(),
              1);
    // Checked with contains because Salvar adds its own line for the minutes. The number after
    // "ALUNO DE REGISTRO" is the student's code, not the code of the deleted row.
    EXPECT_TRUE(LinhasLog(antesLog).contains(
        QStringLiteral("EXCLUSÃO DO ALUNO DE REGISTRO N° 1, NA ATA DE REGISTRO N° %1 DE ATAS DE RESULTADOS FINAIS").arg(ata)));
}

// Deleting a main row deletes the student's school-record entry of these
// minutes before the row itself. Rebuilding the record from the row once it
// is gone finds no row and writes nothing, so the deletion ends without it:
// the entry stays deleted, as the question promised, and the other
// student's entry is untouched.
TEST_F(CadastroAtas, ExcluirLinhaPrincipalApagaASerieDoHistoricoQueALinhaExcluidaNaoRefaz)
{
    const int ata = NovaAta();
    Responsaveis(ata);
    // Read apart from the form, before the deletion. This copy still gives the codes of both
    // students and of the deleted row after the form has changed its own record.
    auto lida = Logica().RecuperarAta(ata, EnTipoAta::AtaPrincipal);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Logica().AtualizarHistoricoAluno(*lida->Alunos()->GetItem(i)));
    // Counts a student's entries that come from these minutes alone: the first argument is the
    // student, the second the minutes.
    const QString entradas = QStringLiteral(
        "SELECT COUNT(*) FROM TABSERIEHISTORICO S JOIN TABHISTORICO H ON H.CODIGOHISTORICO = S.CODIGOHISTORICO "
        "WHERE H.CODIGOALUNO = %1 AND S.CODIGOATA = %2");
    const qint64 aluno = lida->Alunos()->GetItem(0)->CodigoAluno();
    // The starting point of 1 makes the later 0 mean something; without it an entry that was never
    // created would pass as deleted.
    ASSERT_EQ(Valor(entradas.arg(aluno).arg(ata)).toInt(), 1);
    const int linha = lida->Alunos()->GetItem(0)->Codigo();
    EXPECT_TRUE(Editar(ata, [&](TUICadastroAtas* form) {
        auto* alunos = Controle<QTreeWidget>(form, "LstAlunos");
        alunos->setCurrentItem(alunos->topLevelItem(0));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(form, "BtnExcluirAluno");
        ASSERT_EQ(alunos->topLevelItemCount(), 1);
        // Valor sees the changes of the form's unit while it is still open. The entry is thus
        // shown to go on the click itself and not on Salvar.
        EXPECT_EQ(Valor(entradas.arg(aluno).arg(ata)).toInt(), 0);
        // The rebuild from the deleted row: nothing to read, nothing written.
        EXPECT_TRUE(Logica().AtualizarHistoricoAluno(ata, linha));
        EXPECT_EQ(Valor(entradas.arg(aluno).arg(ata)).toInt(), 0);
        Clicar(form, "BtnSalvar");
    }));
    // Read again once the form's unit is committed, since Salvar also brings records up to date
    // and must not bring this entry back.
    EXPECT_EQ(Confirmado(entradas.arg(aluno).arg(ata)).toInt(), 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABHISTORICO WHERE CODIGOALUNO = %1").arg(aluno)).toInt(),
              0)
        << "a record left without entries goes too";
    EXPECT_EQ(Confirmado(entradas.arg(lida->Alunos()->GetItem(1)->CodigoAluno()).arg(ata)).toInt(), 1);
}

TEST_F(CadastroAtas, OrdenarEMoverRenumeramEMarcam)
{
    const int ata = NovaAta(QStringLiteral("FINALIZADA"), 1, QStringLiteral("ESCOLA A"), {1, 2, 3});
    // A plain comparison of character codes would give BRUNO, ana, ÚRSULA, as capitals come before
    // small letters and Ú after both. The expected order ana, BRUNO, ÚRSULA needs a language-aware
    // comparison.
    Executar(QStringLiteral("UPDATE TABALUNOATA SET NOMEALUNO = CASE CODIGOALUNO WHEN 1 THEN 'ÚRSULA' WHEN 2 THEN "
                            "'ana' ELSE 'BRUNO' END"));
    Editar(ata, [&](TUICadastroAtas* form) {
        auto* alunos = Controle<QTreeWidget>(form, "LstAlunos");
        // Reads the list anew at each call and joins number and name, so a row that moved without
        // being renumbered shows up in the comparison.
        const auto nomes = [alunos] {
            QStringList n;
            for (int i = 0; i < alunos->topLevelItemCount(); ++i)
                n << alunos->topLevelItem(i)->text(0) + QLatin1Char(' ') + alunos->topLevelItem(i)->text(2);
            return n;
        };
        Clicar(form, "BtnOrdenar");
        EXPECT_EQ(nomes(), QStringList({"1 ana", "2 BRUNO", U8("3 ÚRSULA")})) << "accents and case as a reader sorts";
        // The record under edit, available while the form is open. Sorting has to mark its rows as
        // altered, for their new order numbers must be written by a save.
        TAta* aberta = Logica().AtaAtual();
        for (const TAlunoAta* linha : *aberta->Alunos())
            EXPECT_TRUE(linha->Acoes().Contem(EnAcao::Alteracao)) << linha->NomeAluno().toStdString();
        // After sorting, the first row is the current one. Moving it up changes nothing, and
        // moving it down swaps "ana" with BRUNO.
        Clicar(form, "BtnMoverAcima");  // the first row stays
        EXPECT_EQ(nomes().first(), "1 ana");
        Clicar(form, "BtnMoverAbaixo");
        EXPECT_EQ(nomes(), QStringList({"1 BRUNO", "2 ana", U8("3 ÚRSULA")}));
        EXPECT_EQ(alunos->indexOfTopLevelItem(alunos->currentItem()), 1) << "the moved row stays selected";
        Clicar(form, "BtnCancelar");
    });
}

// Ordenar sorts the names in the operator's own language, told by the
// environment: Swedish puts Å after the other letters, Portuguese (the
// program's language, which stands in where the machine names none) beside A.
// Each language runs this test again in a process of its own, started with
// that environment.
TEST_F(CadastroAtas, OrdenarSegueOIdiomaDoOperador)
{
    // The variable has two uses: its presence tells a child process from the parent, and its value
    // is the order the child has to find. Without that mark each child would start children of its
    // own.
    const char* kOrdem = "VELKOR_TESTE_ORDEM_ATA";
    if (!qEnvironmentVariableIsSet(kOrdem)) {
        const struct {
            const char* Idioma;
            const char* Ordem;
        } casos[] = {{"sv_SE.UTF-8", "ÁLVARO|bruno|ÅSA"}, {"C", "ÁLVARO|ÅSA|bruno"}};
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.Idioma);
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            // The operator's own language settings are taken out so that they cannot reach the
            // child. LC_ALL is set after the loop, which would otherwise remove it again. keys()
            // returns a separate list, so removing entries while looping over it is fine.
            for (const QString& nome : ambiente.keys())
                if (nome.startsWith(QLatin1String("LC_")) || nome == QLatin1String("LANG") ||
                    nome == QLatin1String("LANGUAGE"))
                    ambiente.remove(nome);
            ambiente.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(caso.Idioma));
            ambiente.insert(QString::fromLatin1(kOrdem), QString::fromUtf8(caso.Ordem));
            QProcess filho;
            filho.setProcessEnvironment(ambiente);
            // The child's output goes to the parent's, so a failed comparison in the child can be
            // read there.
            filho.setProcessChannelMode(QProcess::ForwardedChannels);
            // The child runs this one test. If the test or its fixture is renamed the filter has
            // to follow, because a filter that matches nothing normally runs no test and still
            // ends with 0.
            filho.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=CadastroAtas.OrdenarSegueOIdiomaDoOperador")});
            // Waits up to five minutes. The exit status is checked besides the code because the
            // code means something just when the process ended normally.
            ASSERT_TRUE(filho.waitForFinished(300000));
            EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(filho.exitCode(), 0);
        }
        return;
    }
    // From here on it is the child, running in the chosen language. ÅSA, bruno and ÁLVARO are
    // given out of order for both languages, so an unsorted list cannot pass.
    const int ata = NovaAta(QStringLiteral("FINALIZADA"), 1, QStringLiteral("ESCOLA A"), {1, 2, 3});
    Executar(QStringLiteral("UPDATE TABALUNOATA SET NOMEALUNO = CASE CODIGOALUNO WHEN 1 THEN 'ÅSA' WHEN 2 THEN "
                            "'bruno' ELSE 'ÁLVARO' END"));
    Editar(ata, [&](TUICadastroAtas* form) {
        Clicar(form, "BtnOrdenar");
        auto* alunos = Controle<QTreeWidget>(form, "LstAlunos");
        QStringList nomes;
        for (int i = 0; i < alunos->topLevelItemCount(); ++i)
            nomes << alunos->topLevelItem(i)->text(2);
        EXPECT_EQ(nomes.join(QLatin1Char('|')), qEnvironmentVariable(kOrdem)) << QLocale::system().name().toStdString();
        Clicar(form, "BtnCancelar");
    });
}

// The student's record entry cannot be deleted: the error box, the form
// closed cancelled, and nothing of the deletion kept.
TEST_F(CadastroAtas, FalhaAoExcluirOHistoricoMostraOErroEPara)
{
    const int ata = NovaAta();
    Responsaveis(ata);
    auto lida = Logica().RecuperarAta(ata, EnTipoAta::AtaPrincipal);
    // The entry has to exist, because the trigger created below fires when a row of
    // TABSERIEHISTORICO is deleted; with no entry nothing would fail.
    ASSERT_TRUE(Logica().AtualizarHistoricoAluno(*lida->Alunos()->GetItem(0)));
    Executar(QStringLiteral("CREATE EXCEPTION E_ENTRADA_PRESA 'entrada presa'"));
    // Created after the exception it raises, as the trigger's body refers to it by name.
    Executar(QStringLiteral("CREATE TRIGGER TRG_ENTRADA_PRESA FOR TABSERIEHISTORICO BEFORE DELETE AS "
                            "BEGIN EXCEPTION E_ENTRADA_PRESA; END"));
    const int linhas = Quantidade(QStringLiteral("TABALUNOATA"));
    EXPECT_FALSE(Editar(ata, [](TUICadastroAtas* form) {
        auto* alunos = Controle<QTreeWidget>(form, "LstAlunos");
        alunos->setCurrentItem(alunos->topLevelItem(0));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Dialogos::LimparExibidos();
        Clicar(form, "BtnExcluirAluno");
        // Message 0 is the question about the deletion, message 1 the error. value(1) gives an
        // empty text when there is no second message, and section keeps the first line, leaving
        // the details below it out of the comparison.
        EXPECT_EQ(Mensagens().value(1).section(QLatin1Char('\n'), 0, 0),
                  U8("Ocorreu um erro inesperado ao tentar excluir os dados no histórico do aluno. A operação não "
                     "pôde ser realizada."));
        EXPECT_EQ(alunos->topLevelItemCount(), 2) << "the deletion stopped";
        EXPECT_FALSE(form->isVisible()) << "closed cancelled";
    }));
    // Counted once the form is closed: the failed deletion of the entry must not have cost the
    // student's row either.
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOATA")), linhas);
}

// Delete and Ctrl with A, I or S act on the student list from any field of
// the first page; elsewhere the keys are the fields' own.
TEST_F(CadastroAtas, AtalhosDaListaDeAlunosNaPrimeiraPagina)
{
    const int ata = NovaAta();
    Editar(ata, [](TUICadastroAtas* form) {
        auto* ato = Controle<QLineEdit>(form, "EdtAtoAprovacao");
        ato->setFocus();
        // Answered with No, so the key is seen to reach the list's deletion while both rows stay.
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        Dialogos::LimparExibidos();
        QTest::keyClick(ato, Qt::Key_Delete);
        EXPECT_EQ(Mensagens().size(), 1) << "Delete asks to delete the selected row";
        EXPECT_EQ(Controle<QTreeWidget>(form, "LstAlunos")->topLevelItemCount(), 2);
        // Registered before Ctrl with S, which opens the selected row in its dialog for viewing.
        NaJanela<TUICadastroAlunosAta>([](TUICadastroAlunosAta* linha) {
            EXPECT_TRUE(linha->Visualizacao());
            Clicar(linha, "BtnCancelar");
        });
        QTest::keyClick(ato, Qt::Key_S, Qt::ControlModifier);
        // The same key goes to the same field as before; what differs is the current page, so the
        // second page must leave Delete without a question.
        Controle<QTabWidget>(form, "PgcAtas")->setCurrentIndex(1);
        Dialogos::LimparExibidos();
        QTest::keyClick(ato, Qt::Key_Delete);
        EXPECT_TRUE(Mensagens().isEmpty());
        Clicar(form, "BtnCancelar");
    });
}

// The student list shows every letter of a name: the marks above capitals
// (MÜLLER, ÂNGELO) and the cedilla's tail stay inside their row.
TEST_F(CadastroAtas, NomesDaListaComAcentosInteirosNaLinha)
{
    const int ata = NovaAta(QStringLiteral("FINALIZADA"), 1, QStringLiteral("ESCOLA A"), {1, 2, 3});
    // The first two names differ just in the dots over the U, so MULLER serves as the measure for
    // MÜLLER. The third adds a circumflex, acutes and a cedilla.
    const QStringList nomes{QStringLiteral("ANA MÜLLER"), QStringLiteral("ANA MULLER"),
                            QStringLiteral("JOÃO ÂNGELO ÇÉU ÍTALO")};
    for (int aluno = 1; aluno <= nomes.size(); ++aluno)
        Executar(QStringLiteral("UPDATE TABALUNOATA SET NOMEALUNO = :N WHERE CODIGOATA = :A AND CODIGOALUNO = :L"),
                 {{QStringLiteral("N"), nomes[aluno - 1]}, {QStringLiteral("A"), ata}, {QStringLiteral("L"), aluno}});
    Editar(ata, [&](TUICadastroAtas* form) {
        auto* lista = Controle<QTreeWidget>(form, "LstAlunos");
        ASSERT_EQ(lista->topLevelItemCount(), nomes.size());
        QList<QRect> tintas;
        for (int linha = 0; linha < nomes.size(); ++linha) {
            ASSERT_EQ(lista->topLevelItem(linha)->text(2), nomes[linha]);
            // The cell is drawn to an image and Tinta gives the rectangle its ink covers. Ink on
            // the first or last line of the image would mean that a letter runs past the row.
            // QRect's bottom is the last line inside, hence the comparison with height - 1.
            const QImage celula = Celula(lista, lista->model()->index(linha, 2));
            tintas << Tinta(celula);
            EXPECT_GT(tintas.last().top(), 0) << nomes[linha].toStdString() << ": cut at the row's top";
            EXPECT_LT(tintas.last().bottom(), celula.height() - 1)
                << nomes[linha].toStdString() << ": cut at the row's bottom";
        }
        // Image lines count downwards, so the dots give MÜLLER a smaller top than MULLER. Dots
        // lost completely would pass the two checks above but leave both names starting on the
        // same line.
        EXPECT_LT(tintas[0].top(), tintas[1].top()) << "MÜLLER shows as MULLER: the dots are outside the row";
        Clicar(form, "BtnCancelar");
    });
}
