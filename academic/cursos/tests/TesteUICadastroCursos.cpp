// The course registration dialog and its sub-dialogs, driven as a user
// would: a course created with its stage, calendar, concepts, result wording
// and knowledge areas; changed; viewed read-only; a failed save; cancelling;
// and a course dialog opened from inside another one.
#include "SuporteCursos.h"

#include "ClsBancoDados.h"
#include "ClsDialogos.h"
#include "UntDatabaseAccess.h"
#include "UntUICadastroAreasConhecimentos.h"
#include "UntUICadastroConceitoCurso.h"
#include "UntUICadastroCursos.h"
#include "UntUICadastroResultadoCurso.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarEtapas.h"

#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTreeWidget>

namespace {
void SelecionarLinha(QWidget* janela, const char* lista, int linha)
{
    // Does nothing when the list is not found. A row number out of range gives a null item, which
    // leaves the list without a current one.
    if (auto* arvore = Controle<QTreeWidget>(janela, lista))
        arvore->setCurrentItem(arvore->topLevelItem(linha));
}

void MarcarArea(QWidget* janela, const QString& nome)
{
    auto* lista = Controle<QListWidget>(janela, "LstAreaDisciplinar");
    const auto achadas = lista->findItems(nome, Qt::MatchExactly);
    // The name must match exactly one area. ASSERT leaves just this helper when it fails; the
    // calling test goes on with the area unchecked.
    ASSERT_EQ(achadas.size(), 1) << nome.toStdString();
    achadas.first()->setCheckState(Qt::Checked);
}

// Chooses the stage whose name holds the text (the first row) in the stage search.
void ResponderEtapa(const QString& texto)
{
    // The text is captured by value because the callback runs later, when the search opens and
    // this function has long returned.
    Responder<TUILocalizarEtapas>([texto](TUILocalizarEtapas* busca) {
        Digitar(busca, "EdtParametrosLocalizar", texto);
        Clicar(busca, "BtnOk");
        return busca->result();
    });
}

void ResponderConceito(const QString& conceito, const QString& descricao)
{
    // Answers one opening of the concept dialog, so it is called again before each click that
    // opens it. Both texts are copied, as the callback outlives this call.
    Responder<TUICadastroConceitoCurso>([=](TUICadastroConceitoCurso* janela) {
        Digitar(janela, "EdtConceito", conceito);
        Digitar(janela, "EdtDescricao", descricao);
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
}

void ResponderResultado(const QString& descricao, const QString& complemento)
{
    // The wording ends up in DESCRICAORESULTADO and the complement in TEXTODOCUMENTO. As with the
    // concepts, one call serves one opening of the dialog, and a row must be selected in the
    // results list beforehand.
    Responder<TUICadastroResultadoCurso>([=](TUICadastroResultadoCurso* janela) {
        Digitar(janela, "EdtDescricaoResultado", descricao);
        Digitar(janela, "EdtDeclaracoes", complemento);
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
}
}  // namespace

TEST_F(TesteCursos, CriarCursoComAreasResultadosEConceitosAlterarEVisualizar)
{
    // Inclusion: the data of the course; its lists wait for its first save.
    Responder<TUICadastroCursos>([](TUICadastroCursos* janela) {
        // Series and concepts refer to the course by its code, which a course not yet saved does
        // not have, so both stay closed during the inclusion.
        EXPECT_FALSE(Controle<QWidget>(janela, "TabSeries")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnIncluirConceitos")->isEnabled());
        // Typed in lower case on purpose: the dialog that opens again below shows it in capitals.
        Digitar(janela, "EdtNome", QStringLiteral("ensino fundamental"));
        Digitar(janela, "EdtFundamentacao", QStringLiteral("LEI 9394/96"));
        // Registered before the click, since the stage search opens and ends inside it.
        ResponderEtapa(QStringLiteral("9 ANOS"));
        Clicar(janela, "BtnLocalizarEtapa");
        Clicar(janela, "BtnLocalizarCalendario");
        // Stores the new course and ends the inclusion. The answer for the dialog that opens again
        // is registered next, still inside this callback, so that it is ready when the reopening
        // comes.
        Clicar(janela, "BtnSalvar");
        // It opens again for alteration: concepts, result wording, knowledge areas.
        Responder<TUICadastroCursos>([](TUICadastroCursos* janela) {
            EXPECT_EQ(Controle<QLineEdit>(janela, "EdtNome")->text(), QStringLiteral("ENSINO FUNDAMENTAL"));
            // A fundamental course may have as many series as its census stages.
            EXPECT_EQ(janela->QuantidadeSeries(),
                      TLGCursos::Instancia()->Series()->ListarSeriesEtapa(5, 1).size());
            // Each answer is paired with the click after it; the second concept needs an answer of
            // its own.
            ResponderConceito(QStringLiteral("A"), QStringLiteral("ÓTIMO"));
            Clicar(janela, "BtnIncluirConceitos");
            ResponderConceito(QStringLiteral("B"), QStringLiteral("BOM"));
            Clicar(janela, "BtnIncluirConceitos");
            // Row 0 is result 1, the one the query on CODIGORESULTADO = 1 reads after the save.
            SelecionarLinha(janela, "LstResultados", 0);
            ResponderResultado(QStringLiteral("APTO"), QStringLiteral("COM LOUVOR"));
            Clicar(janela, "BtnAlterarResultados");
            Responder<TUICadastroAreasConhecimentos>([](TUICadastroAreasConhecimentos* area) {
                // The area's name is typed into the combo box as free text, not picked from its
                // list.
                Controle<QComboBox>(area, "CboArea")->setEditText(QStringLiteral("LINGUAGENS"));
                MarcarArea(area, QStringLiteral("LÍNGUA/LITERATURA PORTUGUESA"));
                MarcarArea(area, QStringLiteral("ARTES"));
                Clicar(area, "BtnSalvar");
                return area->result();
            });
            Clicar(janela, "BtnIncluirAreaConhecimento");
            // The lists already show the new entries although the course dialog has not been saved
            // again.
            EXPECT_EQ(Controle<QTreeWidget>(janela, "LstConceitos")->topLevelItemCount(), 2);
            EXPECT_EQ(Controle<QTreeWidget>(janela, "LstAreaConhecimento")->topLevelItemCount(), 1);
            Clicar(janela, "BtnSalvar");
            return janela->result();
        });
        return janela->result();
    });
    // One call covers both dialogs, the inclusion and the alteration that follows it, and returns
    // true once the user has saved.
    ASSERT_TRUE(Logica().AbrirCadastro(EnAcao::Inclusao, 0));

    // All of it committed, as another workstation sees it.
    ASSERT_EQ(ContarConfirmadas(QStringLiteral("TABCURSO")), 1);
    // There is a single course in the table, so this query and those below need no condition.
    const int codigo = Confirmado(QStringLiteral("SELECT CODIGOCURSO FROM TABCURSO")).toInt();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COMPLEMENTO FROM TABCURSO")).toString(), QStringLiteral("LEI 9394/96"));
    // The stage search was narrowed by "9 ANOS" and confirmed on its first row, which is stage 5.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOETAPA FROM TABCURSO")).toInt(), 5);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO")).toInt(), 1);
    // The test never touched this option, so SIM is what a new course starts with.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT GERAHISTORICOS FROM TABCURSO")).toString(), QStringLiteral("SIM"));
    // Also a starting value, as the rounding tab was never opened. One line per digit, joined by
    // CR LF: 0 to 2 give 0, 3 to 7 give 5, 8 and 9 give 10. The line breaks are part of what is
    // stored.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT REGRASARREDONDAMENTO FROM TABCURSO")).toString(),
              QStringLiteral("0=0\r\n1=0\r\n2=0\r\n3=5\r\n4=5\r\n5=5\r\n6=5\r\n7=5\r\n8=10\r\n9=10"));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCONCEITO")), 2);
    // Joining both columns checks them in one read, and a null in either would make the whole
    // value null and fail the comparison.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DESCRICAORESULTADO || '/' || TEXTODOCUMENTO FROM TABCURSORESULTADO "
                                        "WHERE CODIGORESULTADO = 1"))
                  .toString(),
              QStringLiteral("APTO/COM LOUVOR"));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABAREASCONHECIMENTO")), 1);
    // One row for each of the two disciplinary areas checked in the dialog.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABAREASDISCITEMAREACONHEC")), 2);

    // A change.
    Responder<TUICadastroCursos>([](TUICadastroCursos* janela) {
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtCalendario")->text(), QStringLiteral("CALENDÁRIO 1"));
        Digitar(janela, "EdtNome", QStringLiteral("ENSINO FUNDAMENTAL I"));
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    ASSERT_TRUE(Logica().AbrirCadastro(EnAcao::Alteracao, codigo));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABCURSO")).toString(), QStringLiteral("ENSINO FUNDAMENTAL I"));

    // Read-only view: everything shown, nothing to change or save.
    const int linhasLog = LinhasLog().size();
    Responder<TUICadastroCursos>([](TUICadastroCursos* janela) {
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtNome")->text(), QStringLiteral("ENSINO FUNDAMENTAL I"));
        EXPECT_FALSE(Controle<QWidget>(janela, "EdtNome")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnSalvar")->isVisibleTo(janela));
        // The ampersand marks the shortcut letter and is part of the button's text. With nothing
        // to cancel, the button now closes.
        EXPECT_EQ(Controle<QAbstractButton>(janela, "BtnCancelar")->text(), QStringLiteral("&Fechar"));
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnIncluirConceitos")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnAlterarResultados")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnExcluirAreaConhecimento")->isEnabled());
        // Viewing an area changes nothing, so this button stays enabled while those that include,
        // alter or delete are not.
        EXPECT_TRUE(Controle<QWidget>(janela, "BtnVisualizarAreaConhecimento")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(janela, "TabRegrasArredondamento")->isEnabled());
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LstConceitos")->topLevelItemCount(), 2);
        EXPECT_EQ(Controle<QTreeWidget>(janela, "LstResultados")->topLevelItem(0)->text(2), QStringLiteral("APTO"));
        // The field joins three names with semicolons: the stage, the kind of teaching and the
        // modality.
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtEtapa")->text(),
                  QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS; ENSINO FUNDAMENTAL; REGULAR"));
        // The area is shown in its own dialog, read-only too.
        SelecionarLinha(janela, "LstAreaConhecimento", 0);
        Responder<TUICadastroAreasConhecimentos>([](TUICadastroAreasConhecimentos* area) {
            EXPECT_EQ(Controle<QComboBox>(area, "CboArea")->currentText(), QStringLiteral("LINGUAGENS"));
            // The panel is disabled as a whole, yet the check marks inside it can still be read.
            EXPECT_FALSE(Controle<QWidget>(area, "PnlAreasDisciplinares")->isEnabled());
            auto* lista = Controle<QListWidget>(area, "LstAreaDisciplinar");
            // Counts the checked areas, each comparison adding 0 or 1. Two is what was checked at
            // inclusion, so the marks came back from the database.
            int marcadas = 0;
            for (int i = 0; i < lista->count(); ++i)
                marcadas += lista->item(i)->checkState() == Qt::Checked;
            EXPECT_EQ(marcadas, 2);
            Clicar(area, "BtnCancelar");
            return area->result();
        });
        Clicar(janela, "BtnVisualizarAreaConhecimento");
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    // False although nothing went wrong: the return value says whether something was saved.
    EXPECT_FALSE(Logica().AbrirCadastro(EnAcao::Visualizacao, codigo));
    EXPECT_EQ(LinhasLog().size(), linhasLog);
}

TEST_F(TesteCursos, CancelarODialogoDesfazConceitosEAreasIncluidos)
{
    const int codigo = CriarCurso(QStringLiteral("CURSO"));
    Responder<TUICadastroCursos>([](TUICadastroCursos* janela) {
        ResponderConceito(QStringLiteral("A"), QStringLiteral("ÓTIMO"));
        Clicar(janela, "BtnIncluirConceitos");
        Responder<TUICadastroAreasConhecimentos>([](TUICadastroAreasConhecimentos* area) {
            Controle<QComboBox>(area, "CboArea")->setEditText(QStringLiteral("CIÊNCIAS"));
            MarcarArea(area, QStringLiteral("FÍSICA"));
            // Saves the area dialog, but what it writes still hangs on the course dialog around
            // it, which is cancelled next.
            Clicar(area, "BtnSalvar");
            return area->result();
        });
        Clicar(janela, "BtnIncluirAreaConhecimento");
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    EXPECT_FALSE(Logica().AbrirCadastro(EnAcao::Alteracao, codigo));
    // Commits whatever the cancelled dialog may have left pending. Had the cancel merely closed
    // the window, the concept and the area would become permanent here and be counted below.
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCONCEITO")), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABAREASCONHECIMENTO")), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABAREASDISCITEMAREACONHEC")), 0);
}

TEST_F(TesteCursos, SalvarQueFalhaMantemODialogoAbertoENadaFica)
{
    const int codigo = CriarCurso(QStringLiteral("ORIGINAL"));
    const int linhasLog = LinhasLog().size();
    // Starts as true so that the check after the dialog also fails if the callback never ran.
    bool aceitoNaFalha = true;
    Responder<TUICadastroCursos>([&](TUICadastroCursos* janela) {
        Digitar(janela, "EdtNome", QStringLiteral("NOVO NOME"));
        // Row 1 is result 2, the one read back at the end of the test.
        SelecionarLinha(janela, "LstResultados", 1);
        // The dialog for the result accepts this complement; it is the database that refuses it,
        // when the course is saved.
        ResponderResultado(QStringLiteral("NÃO APROVADO"), QStringLiteral("FORCAR ERRO"));
        Clicar(janela, "BtnAlterarResultados");
        // Cleared just before the save, so the one message counted below can only come from it.
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnSalvar");
        // Read right after the failed click. Anything but Accepted means the save did not end the
        // dialog, and the steps below go on using it.
        aceitoNaFalha = janela->result() == QDialog::Accepted;
        const QStringList mensagens = Mensagens();
        EXPECT_EQ(mensagens.size(), 1);
        // The count check above does not stop the test, and first() on an empty list is not
        // allowed.
        if (!mensagens.isEmpty())
            EXPECT_TRUE(mensagens.first().startsWith(
                QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o curso. A operação não pôde ser realizada.")))
                << mensagens.first().toStdString();
        // Nothing of the failed save reached the database.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABCURSO")).toString(), QStringLiteral("ORIGINAL"));
        // Still open: the user corrects the complement and saves.
        SelecionarLinha(janela, "LstResultados", 1);
        // Replaces just the complement; the course name typed before the failure is still in the
        // dialog and is saved with it.
        ResponderResultado(QStringLiteral("NÃO APROVADO"), QStringLiteral("NA SÉRIE"));
        Clicar(janela, "BtnAlterarResultados");
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    EXPECT_TRUE(Logica().AbrirCadastro(EnAcao::Alteracao, codigo));
    EXPECT_FALSE(aceitoNaFalha);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABCURSO")).toString(), QStringLiteral("NOVO NOME"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DESCRICAORESULTADO || '/' || TEXTODOCUMENTO FROM TABCURSORESULTADO "
                                        "WHERE CODIGORESULTADO = 2"))
                  .toString(),
              QStringLiteral("NÃO APROVADO/NA SÉRIE"));
    EXPECT_EQ(LinhasLog().size(), linhasLog + 1) << "one alteration line, none for the failed attempt";
}

// Another workstation is changing the course right now: the save is refused
// in the data layer's words, not as an unexpected error; nothing of it is
// written and the course ends as the other workstation leaves it.
TEST_F(TesteCursos, CursoPresoPorOutraEstacaoRecusaASalvarComAMensagemDaCamadaDeDados)
{
    const int codigo = CriarCurso(QStringLiteral("ORIGINAL"));
    TBancoDados outra;
    // A connection of its own, so that its change belongs to a different transaction from the
    // program's.
    outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    // Left uncommitted for now. The pending update keeps the row locked, and the save below runs
    // into it.
    outra.ExecutarImediato(
        QStringLiteral("UPDATE TABCURSO SET NOME = 'DA OUTRA ESTAÇÃO' WHERE CODIGOCURSO = %1").arg(codigo));
    Responder<TUICadastroCursos>([&](TUICadastroCursos* janela) {
        Digitar(janela, "EdtNome", QStringLiteral("DESTA ESTAÇÃO"));
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnSalvar");
        // The messages are joined into one text, so a second message would show up in the
        // comparison and fail it.
        EXPECT_EQ(Mensagens().join(QStringLiteral(" | ")).toStdString(),
                  "Este registro está sendo alterado por outro usuário neste momento. Nada foi gravado: aguarde "
                  "alguns instantes e tente novamente.");
        // Ends the other transaction after the refusal was seen. Its name becomes the stored one,
        // and this dialog is then cancelled without a second try.
        outra.Confirmar();
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    EXPECT_FALSE(Logica().AbrirCadastro(EnAcao::Alteracao, codigo));
    // The other workstation's name stands, so neither the refused save nor the cancel touched the
    // row.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABCURSO")).toString(), QStringLiteral("DA OUTRA ESTAÇÃO"));
}

TEST_F(TesteCursos, ValidacoesDoCursoEDosSubDialogos)
{
    // Takes the name that the second case below tries to give to the other course.
    CriarCurso(QStringLiteral("EXISTENTE"));
    const int codigo = CriarCurso(QStringLiteral("OUTRO"));
    Responder<TUICadastroCursos>([](TUICadastroCursos* janela) {
        const struct {
            const char* nome;
            const char* mensagem;
        } casos[] = {
            {"", "O preenchimento do campo 'Nome' é obrigatório."},
            {"EXISTENTE", "O Nome informado já está sendo utilizado por outro curso."},
        };
        // The dialog stays open after each refusal, so the cases run one after the other in the
        // same window.
        for (const auto& caso : casos) {
            Dialogos::LimparExibidos();
            Digitar(janela, "EdtNome", QString::fromUtf8(caso.nome));
            Clicar(janela, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(caso.mensagem)});
        }
        // A concept text another concept of the course uses is refused.
        Digitar(janela, "EdtNome", QStringLiteral("OUTRO"));
        // The first concept is accepted and waits in the course's list. The second one is compared
        // with it before anything has been committed.
        ResponderConceito(QStringLiteral("A"), QStringLiteral("ÓTIMO"));
        Clicar(janela, "BtnIncluirConceitos");
        Responder<TUICadastroConceitoCurso>([](TUICadastroConceitoCurso* conceito) {
            // Cleared inside the sub-dialog, so the list holds just what its save button shows.
            Dialogos::LimparExibidos();
            Digitar(conceito, "EdtConceito", QStringLiteral("A"));
            Digitar(conceito, "EdtDescricao", QStringLiteral("BOM"));
            Clicar(conceito, "BtnSalvar");
            EXPECT_EQ(Mensagens(),
                      QStringList{QStringLiteral("O Conceito informado já está sendo utilizado por outro conceito do curso.")});
            // The refusal left the sub-dialog open, so it must be closed here before the course
            // dialog can go on.
            Clicar(conceito, "BtnCancelar");
            return conceito->result();
        });
        Clicar(janela, "BtnIncluirConceitos");
        // A result wording another result of the course uses is refused.
        SelecionarLinha(janela, "LstResultados", 0);
        Responder<TUICadastroResultadoCurso>([](TUICadastroResultadoCurso* resultado) {
            Dialogos::LimparExibidos();
            Digitar(resultado, "EdtDescricaoResultado", QStringLiteral("REPROVADO"));
            Clicar(resultado, "BtnSalvar");
            EXPECT_EQ(Mensagens(),
                      QStringList{QStringLiteral("A Descrição informada já está sendo utilizada por outro resultado do curso.")});
            Clicar(resultado, "BtnCancelar");
            return resultado->result();
        });
        Clicar(janela, "BtnAlterarResultados");
        // A creation date after today is refused when the field is left.
        auto* data = Controle<QLineEdit>(janela, "MskDataCriacaoCurso");
        Dialogos::LimparExibidos();
        // Tomorrow is the nearest date that must be refused. It is worked out from the current
        // date, so the test does not grow old.
        data->setText(QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        // The check runs when the field loses focus and not when its text changes, so the event is
        // sent straight to the field.
        QFocusEvent saida(QEvent::FocusOut);
        QApplication::sendEvent(data, &saida);
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("A data informada deve ser menor do que a data atual.")});
        // The refused date is removed. The test looks for digits instead of an empty text, since
        // separators of a date mask may remain.
        EXPECT_FALSE(data->text().contains(QRegularExpression(QStringLiteral("[0-9]"))));
        // Today is accepted, so the limit lies between today and tomorrow.
        data->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        Dialogos::LimparExibidos();
        QApplication::sendEvent(data, &saida);
        EXPECT_TRUE(Mensagens().isEmpty());
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    EXPECT_FALSE(Logica().AbrirCadastro(EnAcao::Alteracao, codigo));
    // The concept that was accepted above goes away with the cancelled course dialog.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCONCEITO")), 0);
}

TEST_F(TesteCursos, CursoAbertoDeDentroDeOutroDevolveOPrimeiro)
{
    const int a = CriarCurso(QStringLiteral("CURSO A"));
    CriarCurso(QStringLiteral("CURSO B"));
    Responder<TUICadastroCursos>([this](TUICadastroCursos* janela) {
        // Remembers which course the outer dialog is editing, to compare once the inner dialog has
        // come and gone.
        TCurso* emEdicao = Logica().CursoEmEdicao();
        EXPECT_NE(emEdicao, nullptr);
        // From inside, a search edits course B in a dialog of its own.
        Responder<TUILocalizarCursos>([](TUILocalizarCursos* busca) {
            Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("CURSO B"));
            // Registered while the search is open, because the inner course dialog opens from the
            // search's own button. At that point three dialogs are stacked: course A, the search,
            // course B.
            Responder<TUICadastroCursos>([](TUICadastroCursos* outra) {
                Digitar(outra, "EdtNome", QStringLiteral("CURSO B2"));
                Clicar(outra, "BtnSalvar");
                return outra->result();
            });
            Clicar(busca, "BtnAlterar");
            // Course B is already saved; cancelling the search gives up the choice and not that
            // change.
            Clicar(busca, "BtnCancelar");
            return busca->result();
        });
        // Empty because the search was cancelled. The outer dialog is passed along as the window
        // the search belongs to.
        EXPECT_FALSE(Logica().LocalizarCurso(0, false, janela));
        EXPECT_EQ(Logica().CursoEmEdicao(), emEdicao) << "the outer course is the one under edit again";
        // Goes on in the outer dialog after the inner one ended. Had the course under edit been
        // left pointing at B, this name would not reach course A.
        Digitar(janela, "EdtNome", QStringLiteral("CURSO A2"));
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    EXPECT_TRUE(Logica().AbrirCadastro(EnAcao::Alteracao, a));
    // With the last dialog closed, no course is under edit.
    EXPECT_EQ(Logica().CursoEmEdicao(), nullptr);
    // Reads both names in one text. The inner query sorts them, so the list comes out in a fixed
    // order.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(NOME, ',') FROM (SELECT NOME FROM TABCURSO ORDER BY NOME)"))
                  .toString(),
              QStringLiteral("CURSO A2,CURSO B2"));
}

TEST_F(TesteCursos, SeriesDoCursoNaJanelaEExclusaoDesfeitaAoCancelar)
{
    const int codigo = CriarCurso(QStringLiteral("CURSO"));
    // Two series, with order 1 and 2 and stage codes 14 and 15, written straight to the table so
    // that the dialog finds them on loading.
    for (int ordem : {1, 2})
        Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME, AVALIACAO) "
                                "VALUES (:C, :E, :O, :N, 'NOTA')"),
                 {{QStringLiteral("C"), codigo},
                  {QStringLiteral("E"), 13 + ordem},
                  {QStringLiteral("O"), ordem},
                  {QStringLiteral("N"), QStringLiteral("%1º ANO").arg(ordem)}});
    ASSERT_NE(Logica().Series(), nullptr);
    // The limit is asked of the series logic instead of written down, for stage 5 and modality 1,
    // the ones the course was created with.
    const int maximo = int(Logica().Series()->ListarSeriesEtapa(5, 1).size());
    // With more than two possible series there is room for a third, which the enabled include
    // button below depends on.
    ASSERT_GT(maximo, 2);
    Responder<TUICadastroCursos>([maximo](TUICadastroCursos* janela) {
        auto* series = Controle<QTreeWidget>(janela, "LstSeries");
        EXPECT_EQ(series->topLevelItemCount(), 2);
        // The first text is the position in ordinal form, the second the name stored above.
        EXPECT_EQ(series->topLevelItem(1)->text(1), QStringLiteral("2ª"));
        EXPECT_EQ(series->topLevelItem(1)->text(2), QStringLiteral("2º ANO"));
        EXPECT_EQ(janela->MaximoSeries(), maximo) << "the census stages the series logic offers";
        // With series the stage is fixed, and fewer series than it has cannot be chosen.
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnLocalizarEtapa")->isEnabled());
        auto* quantidade = Controle<QComboBox>(janela, "CboQuantidadeSeries");
        EXPECT_EQ(quantidade->itemText(0), QStringLiteral("2"));
        // The choices run from the 2 series it has up to the maximum, which makes maximo - 2 + 1
        // entries; a maximum of 9 would give 8.
        EXPECT_EQ(quantidade->count(), maximo - 1);
        EXPECT_TRUE(Controle<QWidget>(janela, "BtnIncluirSeries")->isEnabled());
        series->setCurrentItem(series->topLevelItem(0));
        // The deletion asks for confirmation inside the click, so the Yes has to be waiting.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnExcluirSeries");
        // The row leaves the list at once, before the course is saved. Cancelling must bring it
        // back, and the count after the dialog checks that.
        EXPECT_EQ(series->topLevelItemCount(), 1);
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    EXPECT_FALSE(Logica().AbrirCadastro(EnAcao::Alteracao, codigo));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIE")), 2) << "the deletion went with the cancelled dialog";
}
