// The class-diary import as a secretary reaches it from the main window:
// "Turmas", then the tool "Importar diários de classe" of the class query
// window. Without a diary model in Custom.config it warns; with one the
// import window opens, fits a 1366 × 768 screen and lists a chosen file;
// importing a period opens the class grade window filled from the diary, and
// saving it stores the grades and marks the period imported in the file.
#include "ClsDialogos.h"
#include "ClsIconesBotoes.h"
#include "JanelasTeste.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntLGConfiguracoes.h"
#include "UntLGTurmas.h"
#include "UntUICadastroNotasTurma.h"
#include "UntUIConsultaTurmas.h"
#include "UntUIImportacaoDiario.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// The smallest diary both tests share: one class, one subject and one period still marked
// IMPORTADO="FALSE", with no students. Its ids of 1 match the rows each test inserts. The second
// test grafts students and totals onto it by replacing the texts </DISCIPLINAS> and
// <AULASDADAS>8</AULASDADAS>, so each must stay here exactly once: a replace that finds nothing
// changes nothing and gives no error.
QByteArray Diario()
{
    // The XML declaration names no encoding, so a reader takes the bytes as UTF-8; the accented
    // names depend on this source being saved that way.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\"?>\n<DIARIOELETRONICO VERSAO=\"1.3\" DATAGERACAO=\"2026-05-04\" HORAGERACAO=\"10:30:00\">\n"
        "<CONFIGURACOES><IMPRESSAO><MODELO ID=\"PICOREDO\"/></IMPRESSAO></CONFIGURACOES>\n"
        "<PROFESSOR><ID>1</ID><NOME>MARIA</NOME></PROFESSOR>\n"
        "<ESCOLA><ID>1</ID><NOME>ESCOLA CENTRAL</NOME><MUNICIPIO>SANTOS</MUNICIPIO><UF>SP</UF></ESCOLA>\n"
        "<CURSO><ID>1</ID><NOME>FUNDAMENTAL</NOME></CURSO>\n"
        "<CALENDARIOESCOLAR><ANOLETIVO>2026</ANOLETIVO></CALENDARIOESCOLAR>\n"
        "<DIARIO ID=\"1\"><SERIE><ID>1</ID><NOME>1º ANO</NOME></SERIE>"
        "<TURMA><ID>1</ID><NOME>1º A</NOME><TURNO>MATUTINO</TURNO></TURMA>"
        "<DISCIPLINAS><DISCIPLINA><ID>1</ID><TIPO>PRINCIPAL</TIPO><NOME>PORTUGUÊS</NOME></DISCIPLINA></DISCIPLINAS>"
        "<BIMESTRES><BIMESTRE IMPORTADO=\"FALSE\"><ID>1</ID><NOME>1º BIMESTRE</NOME><AULASDADAS>8</AULASDADAS>"
        "</BIMESTRE></BIMESTRES></DIARIO>\n</DIARIOELETRONICO>\n");
}

// Answers the file dialog with the file.
void EscolherArquivo(const QString& arquivo)
{
    // The answer is queued, so this must be called before the click that opens the file dialog.
    // The path is captured by value because the lambda runs after this function has returned.
    Dialogos::EnfileirarAcao([arquivo](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        EXPECT_NE(dialogo, nullptr);
        // An ASSERT cannot be used in a lambda that returns a value, so the null case is left by
        // hand with a rejected dialog.
        if (!dialogo)
            return int(QDialog::Rejected);
        dialogo->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
}

}  // namespace

TEST_F(Inicio, ImportacaoDeDiariosAbertaPelaConsultaDeTurmas)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    SemearEscolaCurso(banco, {.Oferecido = false});
    // Parents go in before the rows that name them: the series first, then its subject, period and
    // class. All use code 1, the ids the diary carries.
    for (const char* sql : {
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM) VALUES (1, 1, '1º ANO', 1)",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, TIPODIARIO, ORDEM) "
             "VALUES (1, 1, 'PORTUGUÊS', 'PRINCIPAL', 1)",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO) "
             "VALUES (1, 1, 1, '1º BIMESTRE', 'NORMAL')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (1, 1, 1, '1º A', 'MATUTINO')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
    const QString arquivo = m_pasta->Caminho(QStringLiteral("turma.diario"));
    {
        // The inner block destroys the QFile, which flushes and closes it, so the whole diary is
        // on disk before the window reads it.
        QFile saida(arquivo);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(Diario());
    }

    Controle<QAction>(JanelaPrincipal(), "ActTurmas")->trigger();
    ASSERT_NE(TLGTurmas::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaTurmas*>(TLGTurmas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);
    QAction* importar = Controle<QAction>(consulta, "ActImportacaoDiario");

    // The installed Custom.config names no model.
    Dialogos::LimparExibidos();
    // Triggered before InformarModeloDiario is called, and with no answer queued for an import
    // window. The texts are compared as a whole list, so a second message would fail the test too.
    importar->trigger();
    EXPECT_EQ(Textos(), QStringList("O modelo de diário informado no arquivo de configuração é inválido."));

    // With a model, the window opens; a file chosen in it is listed.
    InformarModeloDiario(m_pasta->Caminho(QStringLiteral("Custom.config")));

    // The checks inside the handler run only if the window opens. Without this flag, a window that
    // never appeared would leave them all unrun and unnoticed.
    bool aberta = false;
    Responder<TUIImportacaoDiario>([&](TUIImportacaoDiario* janela) {
        aberta = true;
        janela->show();
        EXPECT_EQ(janela->windowTitle(), "Diários de classe");
        // Queued from inside the import window's own handler, because the file dialog is opened by
        // the click on BtnLocalizarArquivo below.
        Dialogos::EnfileirarAcao([&arquivo](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            EXPECT_NE(dialogo, nullptr);
            EXPECT_EQ(w->objectName(), "DlgAbrirArquivo");
            if (!dialogo)
                return int(QDialog::Rejected);
            EXPECT_EQ(dialogo->nameFilters(), QStringList("Diários de classe eletrônicos (*.diario)"));
            dialogo->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
        Clicar(janela, "BtnLocalizarArquivo");
        auto* lista = Controle<QTreeWidget>(janela, "LstDiarios");
        EXPECT_EQ(lista->topLevelItemCount(), 1);
        // Column 4 shows the import state, here read from the period's IMPORTADO="FALSE".
        EXPECT_EQ(lista->topLevelItem(0)->text(4), "Não importado");
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtNomeArquivo")->text(), arquivo);
        // The icons the program gives every tool button at start.
        IconesBotoes::Aplicar(janela);
        // Measured after the icons are applied, since they can change the size the buttons need.
        // The problems found are joined into the failure message.
        const QStringList problemas = Tela::ProblemasDialogo(janela, QRect(0, 0, Tela::kLargura, Tela::kAltura));
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
        // The window is left without importing, so this test changes neither the grades nor the
        // file.
        return int(QDialog::Rejected);
    });
    importar->trigger();
    EXPECT_TRUE(aberta) << Textos().join(" | ").toStdString();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
}

TEST_F(Inicio, DiarioImportadoPreencheANotaDaTurmaEMarcaOArquivo)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    SemearEscolaCurso(banco, {.Oferecido = false, .Avaliacao = true});
    // Beyond the rows of the first test, a grade needs an assessed series and period, the subject
    // linked to the class, and a student. Student 7 is placed in class 1 twice: by CODIGOTURMA in
    // his own row and by his enrolment in TABALUNOSTURMAS.
    for (const char* sql : {
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM, MODULO, AULASDIA, AVALIACAO, "
             "FORMULAMEDIA, FORMULAMEDIAFINAL) VALUES (1, 1, '1º ANO', 1, 'II', 4, 'MÉDIA', '(B1)/1#', "
             "'MAIOR_ENTRE_MEDIA_RECUPERACOES')",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, "
             "PESO, MEDIA) VALUES (1, 1, 1, '1º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, TIPODIARIO, ORDEM, VALIDANOTAS) "
             "VALUES (1, 1, 'PORTUGUÊS', 'PRINCIPAL', 1, 'SIM')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (1, 1, 1, '1º A', 'MATUTINO')",
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (1, 1)",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
             "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA) VALUES (7, 'LUCAS DO DIÁRIO', "
             "'2018-03-09', 1, 'CURSANDO', 'EM ABERTO', 'NÃO', 'NÃO', 0)",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO) VALUES (7, 1, 1, "
             "'MATRICULADO')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
    QByteArray conteudo = Diario();
    // The id, name and birth date repeat those of the student inserted above; keep the two in step
    // when changing either.
    conteudo.replace("</DISCIPLINAS>", "</DISCIPLINAS><ALUNOS><ALUNO><ID>7</ID><ORDEM>1</ORDEM>"
                                       "<NOME>LUCAS DO DIÁRIO</NOME><DATANASCIMENTO>2018-03-09</DATANASCIMENTO>"
                                       "</ALUNO></ALUNOS>");
    // The totals tie student 7 and subject 1 to 2 absences and a grade of 7,5, written with a
    // decimal comma. The period also gains the type NORMAL, as in its database row.
    conteudo.replace("<AULASDADAS>8</AULASDADAS>", "<TIPO>NORMAL</TIPO><AULASDADAS>8</AULASDADAS><TOTALIZADORES>"
                                                   "<TOTALIZADOR IDALUNO=\"7\" IDDISCIPLINA=\"1\"><TOTALFALTAS>2"
                                                   "</TOTALFALTAS><NOTAFINAL>7,5</NOTAFINAL></TOTALIZADOR>"
                                                   "</TOTALIZADORES>");
    const QString arquivo = m_pasta->Caminho(QStringLiteral("turma.diario"));
    {
        QFile saida(arquivo);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(conteudo);
    }
    InformarModeloDiario(m_pasta->Caminho(QStringLiteral("Custom.config")));
    Controle<QAction>(JanelaPrincipal(), "ActTurmas")->trigger();
    auto* consulta = qobject_cast<TUIConsultaTurmas*>(TLGTurmas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);

    // Filled inside the grade window and compared after everything has closed: if that window
    // never opens, the list stays empty and the comparison fails.
    QStringList lidos;
    Responder<TUIImportacaoDiario>([&](TUIImportacaoDiario* janela) {
        janela->show();
        EscolherArquivo(arquivo);
        Clicar(janela, "BtnLocalizarArquivo");
        auto* lista = Controle<QTreeWidget>(janela, "LstDiarios");
        EXPECT_EQ(lista->topLevelItemCount(), 1);
        // Stops here when the diary was not listed: the steps below use row 0, and the answer for
        // the grade window would be queued with nothing to consume it.
        if (lista->topLevelItemCount() != 1)
            return int(QDialog::Rejected);
        // Queued before BtnImportar is clicked, because the grade window opens during that click.
        // The values are read before saving, so they are what the import filled in.
        NaJanela<TUICadastroNotasTurma>([&](TUICadastroNotasTurma* notas) {
            auto* grade = Controle<QTableWidget>(notas, "SgrdNotas");
            lidos << Controle<QLineEdit>(notas, "EdtAulasDadas")->text();
            // The cells are read only when there is a row; an empty grid then shows up as a short
            // list in the comparison, not as a crash.
            if (grade->rowCount() > 0)
                lidos << grade->item(0, TUICadastroNotasTurma::ColNota)->text()
                      << grade->item(0, TUICadastroNotasTurma::ColFaltas)->text();
            Clicar(notas, "BtnSalvar");
        });
        lista->setCurrentItem(lista->topLevelItem(0));
        Clicar(janela, "BtnImportar");
        // The list already says so when the click returns, whereas the file itself is marked
        // later.
        EXPECT_EQ(lista->topLevelItem(0)->text(4), "Importado");
        return int(QDialog::Rejected);
    });
    Controle<QAction>(consulta, "ActImportacaoDiario")->trigger();

    EXPECT_EQ(lidos, (QStringList{"8", "7,5", "2"})) << Textos().join(" | ").toStdString();
    // The grade shown as 7,5 in the window is stored as a number, so it comes back with a point
    // and three decimals: 7.500, followed by the 2 absences.
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT NOTA || '|' || FALTA FROM TABNOTA WHERE "
                                                               "CODIGOALUNO = 7 AND CODIGODISCIPLINA = 1"))
                  .toString(),
              QStringLiteral("7.500|2"));
    // The mark is written by the diary writer's background job: wait for it.
    QByteArray marcado;
    // The file is opened and read afresh on each try, and a failed open just leads to another try.
    // The diary was written with FALSE only, so finding TRUE proves the mark was written by the
    // import.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] {
        QFile entrada(arquivo);
        if (entrada.open(QIODevice::ReadOnly))
            marcado = entrada.readAll();
        return marcado.contains("IMPORTADO=\"TRUE\"");
    }));
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
}
