// Every window that prints a document, reached from the main window as the
// secretary reaches it, on a desktop with no program for pages: the
// program's own document window opens while the window that printed is
// still up (most of them modal, run here as the program runs them), and it
// is usable at once: on top, it scrolls, prints, saves a PDF and closes,
// and the window that printed is still there.
#include "BancoTeste.h"
#include "ClsAbrirDocumento.h"
#include "ClsDialogos.h"
#include "DialogosTeste.h"
#include "DocumentoAbertoTeste.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuportePrincipal.h"
#include "UntLGPrincipal.h"
#include "UntLGConfiguracoes.h"
#include "UntUICadastroAlunos.h"
#include "UntUICadastroAtas.h"
#include "UntUICadastroCalendarios.h"
#include "UntUICadastroEntradas.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroSaidaItem.h"
#include "UntUICadastroSaidaItens.h"
#include "UntUICadastroSaidas.h"
#include "UntUICadastroTransferencias.h"
#include "UntUICadastroTurmas.h"
#include "UntUICalculoMerenda.h"
#include "UntUIConsultaHistoricos.h"
#include "UntUIExportacaoCenso.h"
#include "UntUIImportacaoDiario.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarEscolas.h"
#include "UntUILocalizarTurmas.h"
#include "UntUIMatriculaAlunos.h"
#include "UntUIOpcoesAtasUnificadas.h"
#include "UntUIOpcoesImpressaoCalendario.h"
#include "UntUIOpcoesRelatorioFichaServidor.h"
#include "UntUIPrincipal.h"
#include "UntUIRelatorioAlunosAbaixoMedia.h"
#include "UntUIRelatorioAlunosPendentes.h"
#include "UntUIRelatorioFrequencia.h"
#include "UntUIRelatorioMovimentacaoEstoque.h"
#include "UntUIRelatorioNotasTurma.h"
#include "UntUIRelatorioSituacaoAluno.h"
#include "UntUIVisualizadorDocumento.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QStringList>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// School 1 with course 1 (a record model), its series 1 of four bimesters
// and a recovery, one discipline, class 10 "1º A" with student 7 "ANA" (a
// grade below the average), her record and transfer; a member of staff; a
// product in stock with an entry.
void SemearDocumentos(const QString& banco)
{
    // The statements hold accents, so each literal goes through fromUtf8. They run in the order
    // written, and later ones look up rows that earlier ones put in, so a new row goes after those
    // it refers to.
    const auto executar = [&banco](const char* sql) { BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql)); };
    // School, calendar, course, series, class and students get fixed keys because later statements
    // and the diary of Diario() name them by number. Rows without a fixed key are looked up again
    // by order, by module or by MAX.
    executar("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME, SITUACAO) VALUES (1, 'ESCOLA CENTRAL', 1)");
    executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO, DIAS, PESO, "
             "PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA, INICIO, TERMINO, MESANOINICIO, "
             "MESANOTERMINO) VALUES (1, '2026', 'CALENDÁRIO 2026', 'BIMESTRAL', 200, 10, 60, 75, 1, '2026-02-02', "
             "'2026-12-18', '2026-02-01', '2026-12-31')");
    executar("INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO, QUANTIDADESERIES, MODELOHISTORICO) "
             "VALUES (1, 'FUNDAMENTAL', 1, 9, 'FUNDAMENTAL - CAFELDA')");
    executar("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (1, 1)");
    executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AVALIACAO) "
             "VALUES (1, 1, 1, '1º ANO', 'II', 'MÉDIA')");
    // The first arg puts the number in place of %1; the second takes both texts at once for %2 and
    // %3. So p = 2 gives order 2, '2º BIMESTRE' and 'NORMAL', and p = 5 gives order 5 with
    // 'RECUPERAÇÃO' as both name and type.
    for (int p = 1; p <= 5; ++p)
        BancoTeste::ExecutarOutraConexao(
            banco, QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, PESO, "
                                  "MEDIA) VALUES (1, %1, '%2', '%3', 'MÉDIA', 10, 6)")
                       .arg(p)
                       .arg(p <= 4 ? QStringLiteral("%1º BIMESTRE").arg(p) : QStringLiteral("RECUPERAÇÃO"),
                            p <= 4 ? QStringLiteral("NORMAL") : QStringLiteral("RECUPERAÇÃO")));
    executar("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
             "VALUES (1, 1, 'LÍNGUA PORTUGUESA', 'SIM', 1)");
    executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (10, 1, 1, '1º A', 'MATUTINO')");
    executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (10, 1)");
    executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
             "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA, DATANASCIMENTO) "
             "VALUES (7, 'ANA', 10, 'CURSANDO', 'EM ABERTO', 'NÃO', 'NÃO', 0, '2019-03-04')");
    executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
             "VALUES (7, 10, 1, 'MATRICULADO', '2026-02-01')");
    // The periods were inserted without a key of their own, so the grade finds its period by order
    // 1. The grade 4 lies under the period's MEDIA of 6, which is what puts ANA below the average.
    executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
             "SELECT 7, CODIGOPERIODOLETIVO, 1, 4, 2 FROM TABPERIODOSLETIVOS WHERE CODIGOORDEM = 1");
    // Lessons given in the same period as the grade: 40 of them against her 2 absences.
    executar("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
             "SELECT 10, CODIGOPERIODOLETIVO, 1, 40 FROM TABPERIODOSLETIVOS WHERE CODIGOORDEM = 1");
    // Each pass writes one record, one series in it and one discipline in that series. The
    // children find their parent by MAX, the row the same pass has just added, so the three
    // statements must stay together and in this order.
    for (const char* tipo : {"HISTORICO", "TRANSFERENCIA"}) {
        BancoTeste::ExecutarOutraConexao(
            banco, QStringLiteral("INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, "
                                  "NOMEALUNO, QUANTIDADESERIES) VALUES (1, 1, 7, '%1', '2026', 'ANA', 9)")
                       .arg(QLatin1String(tipo)));
        executar("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, CODIGOORDEM, ANOLETIVO, NOMESERIE) "
                 "SELECT MAX(CODIGOHISTORICO), 1, 1, '2026', '1º ANO' FROM TABHISTORICO");
        executar("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, ORDEMPERIODOLETIVO, NOME, PERIODOLETIVO, "
                 "NOTA, CARGAHORARIA, FALTA) SELECT MAX(CODIGOSERIEHISTORICO), 1, 'LÍNGUA PORTUGUESA', "
                 "'1º BIMESTRE', '7,50', '40', '2' FROM TABSERIEHISTORICO");
    }
    executar("INSERT INTO TABSERVIDORES (NOME) VALUES ('BRUNO LIMA')");
    executar("INSERT INTO TABPRODUTOS (NOME, GRUPO, MARCA, UNIDADEMEDIDA) VALUES ('ARROZ', 'CEREAIS', 'TIO JOÃO', 'PCT')");
    executar("INSERT INTO TABMOVESTOQUE (CODIGOESCOLA, TIPO, DATA, NUMERODOCUMENTO, RECURSO) "
             "VALUES (1, 'E', '2026-03-02', 1, 'PNAE')");
    // The lot's balance of 10 agrees with the entry item's quantity and with the school's balance
    // further down. Change one of the three figures and the others have to follow.
    executar("INSERT INTO TABLOTESPRODUTOS (CODIGOPRODUTO, CODIGOESCOLA, VALIDADE, FORNECEDOR, SALDO) "
             "SELECT CODIGOPRODUTO, 1, '2026-12-31', 'COOPERATIVA', 10 FROM TABPRODUTOS");
    // One item for each lot, all tied to the latest stock movement. It needs the movement and the
    // lot already in place; with either missing, the item would have no movement or no row would
    // be inserted at all.
    executar("INSERT INTO TABITENSMOVESTOQUE (CODIGOMOVESTOQUE, CODIGOPRODUTO, CODIGOLOTEPRODUTO, UNIDADEMEDIDA, "
             "QUANTIDADE) SELECT (SELECT MAX(CODIGOMOVESTOQUE) FROM TABMOVESTOQUE), CODIGOPRODUTO, "
             "CODIGOLOTEPRODUTO, 'PCT', 10 FROM TABLOTESPRODUTOS");
    executar("INSERT INTO TABSALDOSESTOQUE (CODIGOPRODUTO, CODIGOESCOLA, SALDO) SELECT CODIGOPRODUTO, 1, 10 "
             "FROM TABPRODUTOS");
    // The class's final minutes and the school's head: what the final
    // census of 2026 reads.
    executar("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOTURMA, CODIGOESCOLA, CODIGOCURSO, CODIGOSERIE, NOMEESCOLA, "
             "NOMECURSO, NOMESERIE, ORDEMSERIE, NOMETURMA, MODULO, SITUACAO, TOTALCARGAHORARIA, TURNO, RESPONSAVELATA, "
             "CARGOATA, RESPONSAVELESCOLA, CARGOESCOLA) VALUES (1, 10, 1, 1, 1, 'ESCOLA CENTRAL', 'FUNDAMENTAL', "
             "'1º ANO', 1, '1º A', 'I', 'FINALIZADA', '800', 'MATUTINO', 'MARIA', 'SECRETÁRIA', 'JOSÉ', 'DIRETOR')");
    // The discipline and the student below hang from the newest minutes, so both inserts come
    // after the one that creates them and before any other minutes.
    executar("INSERT INTO TABDISCIPLINAATA (CODIGOATA, NOME, CARGAHORARIA) "
             "SELECT MAX(CODIGOATA), 'LÍNGUA PORTUGUESA', '800' FROM TABATA");
    executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, ORDEM, NOMEALUNO, RESULTADOFINAL, DESCRICAORESULTADO, "
             "TOTALFALTA) SELECT MAX(CODIGOATA), 7, 1, 'ANA', 'APROVADO', 'APROVADO', '2' FROM TABATA");
    executar("UPDATE TABCURSO SET MODELOATA = 'FUNDAMENTAL - FOZENDRA'");
    // A student enrolled nowhere, a product in the meal programme, a meals
    // record, and a document model of each module that prints them.
    executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, MATRICULADO, PREMATRICULADO, "
             "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA) VALUES (8, 'BIA SEM TURMA', "
             "'2019-03-09', 'NÃO', 'NÃO', 'NÃO', 'NÃO', 0)");
    // Its per capita not set yet: the calculation gives it no total, and
    // asks before printing one without it.
    executar("INSERT INTO TABPRODUTOSPROGRAMAS (CODIGOPRODUTO, NOMEPROGRAMA, PERCAPITA, NUMERODIAS, NUMEROREFEICOES) "
             "SELECT CODIGOPRODUTO, 'PNAE', 0, 5, 1 FROM TABPRODUTOS");
    executar("INSERT INTO TABREFEICOES (CODIGOESCOLA, CODIGOCALENDARIO, TRIMESTRE, ANO) VALUES (1, 1, 1, '2026')");
    // Tied by MAX to the meals record inserted just before; 30 meals asked for and 28 served, on a
    // day inside the calendar's dates.
    executar("INSERT INTO TABITENSREFEICAO (CODIGOREFEICAO, DATA, REFEICAO, QUANTIDADESOLICITADA, QUANTIDADESERVIDA) "
             "SELECT MAX(CODIGOREFEICAO), '2026-02-03', 'ARROZ COM FEIJÃO', 30, 28 FROM TABREFEICOES");
    // The three models share name and text and differ only in MODULO, which is how two of the
    // cases find their model's key. {NOME} stays in the text as it is, since arg replaces only the
    // numbered % marks.
    for (const char* modulo : {"HISTÓRICOS", "SERVIDORES", "ALUNOS"})
        BancoTeste::ExecutarOutraConexao(
            banco, QStringLiteral("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) "
                                  "VALUES ('DECLARAÇÃO', '%1', '<p>Declaramos que {NOME} ...</p>')")
                       .arg(QString::fromUtf8(modulo)));
    // Has to come after the member of staff is inserted: on an empty table MAX gives NULL and the
    // school would be left without a head.
    executar("UPDATE TABESCOLA SET CODIGOGESTOR = (SELECT MAX(CODIGOSERVIDOR) FROM TABSERVIDORES)");
    // Both base years match the calendar, the enrolment and the minutes, which are all of 2026.
    executar("UPDATE TABCONFIGURACOES SET ANOBASECENSOINICIAL = 2026, ANOBASECENSOFINAL = 2026");
    // The administrator may print the meal calculation.
    executar("INSERT INTO TABACOESPERFIL (CODIGOPERFIL, IDACAO, DESCRICAOACAO, PERMITIDO, ORDEM) "
             "SELECT P.CODIGO, 'Cálculo de merenda', 'Imprimir', 'SIM', 100000 FROM TABPERFIS P "
             "WHERE P.NOME = 'ADMINISTRADOR' AND NOT EXISTS (SELECT 1 FROM TABACOESPERFIL A WHERE "
             "A.CODIGOPERFIL = P.CODIGO AND A.IDACAO = 'Cálculo de merenda' AND A.DESCRICAOACAO = 'Imprimir')");
    // The insert above adds the permission only where the profile has none, so a row already there
    // would keep its old value. This update turns that one to 'SIM' as well, and does so for every
    // profile that has the action.
    executar("UPDATE TABACOESPERFIL SET PERMITIDO = 'SIM' WHERE IDACAO = 'Cálculo de merenda' "
             "AND DESCRICAOACAO = 'Imprimir'");
}

// The next search window of class T: the row reading `texto`, then OK.
template <class T>
void Buscar(const char* grade, const QString& texto)
{
    // This only prepares the answer, so it must be called before the click that opens the search:
    // that click does not return until the search is closed. The handler runs later, which is why
    // the text is captured by value; `grade` is a bare pointer and has to outlive the call, as a
    // literal does.
    NaJanela<T>([grade, texto](T* busca) {
        EscolherLinha(Controle<QTableView>(busca, grade), texto);
        Clicar(busca, "BtnOk");
    });
}

// The next file dialog chooses the file.
void EscolherArquivo(const QString& arquivo)
{
    // Queued like the other answers, to be used when a dialog shows up, so it goes before the
    // click that opens the file dialog and in the order in which the dialogs will appear.
    Dialogos::EnfileirarAcao([arquivo](QWidget* dialogo) {
        auto* escolha = qobject_cast<QFileDialog*>(dialogo);
        // Some other dialog took this turn: it is rejected, so the case goes on and ends in a
        // failed check instead of using a null pointer.
        if (!escolha)
            return int(QDialog::Rejected);
        // The file must be selected before the accepted result is given back, since the caller
        // reads the selection once the dialog has ended.
        escolha->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
}

// A class diary of the school's class, as the diary program writes it.
QByteArray Diario()
{
    // The ids repeat the seeded keys: school 1, course 1, series 1, class 10, discipline 1 and the
    // year 2026. Change them together with SemearDocumentos. The XML header names no encoding, so
    // it is read as UTF-8 and the accents here have to be UTF-8 bytes.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\"?>\n<DIARIOELETRONICO VERSAO=\"1.3\" DATAGERACAO=\"2026-05-04\" HORAGERACAO=\"10:30:00\">\n"
        "<CONFIGURACOES><IMPRESSAO><MODELO ID=\"PICOREDO\"/></IMPRESSAO></CONFIGURACOES>\n"
        "<PROFESSOR><ID>1</ID><NOME>MARIA</NOME></PROFESSOR>\n"
        "<ESCOLA><ID>1</ID><NOME>ESCOLA CENTRAL</NOME><MUNICIPIO>SANTOS</MUNICIPIO><UF>SP</UF></ESCOLA>\n"
        "<CURSO><ID>1</ID><NOME>FUNDAMENTAL</NOME></CURSO>\n"
        "<CALENDARIOESCOLAR><ANOLETIVO>2026</ANOLETIVO></CALENDARIOESCOLAR>\n"
        "<DIARIO ID=\"1\"><SERIE><ID>1</ID><NOME>1º ANO</NOME></SERIE>"
        "<TURMA><ID>10</ID><NOME>1º A</NOME><TURNO>MATUTINO</TURNO></TURMA>"
        "<DISCIPLINAS><DISCIPLINA><ID>1</ID><TIPO>PRINCIPAL</TIPO><NOME>LÍNGUA PORTUGUESA</NOME></DISCIPLINA></DISCIPLINAS>"
        "<BIMESTRES><BIMESTRE IMPORTADO=\"FALSE\"><ID>1</ID><NOME>1º BIMESTRE</NOME><AULASDADAS>8</AULASDADAS>"
        "</BIMESTRE></BIMESTRES></DIARIO>\n</DIARIOELETRONICO>\n");
}

// Destroys the objects waiting on deleteLater and runs the events pending, so that windows closed
// by one step are really gone before the next step counts or looks for windows.
void Liberar()
{
    // Handling events can close or release further objects, so one round may leave new deletions
    // behind. The fixed three rounds also end when events keep coming.
    for (int i = 0; i < 3; ++i) {
        // Deferred deletions are sent by name because processEvents, called from inside running
        // code, does not by itself carry out those posted at the same level.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// The fixture each case works with. A case first prepares what will happen in the windows (Modal,
// Buscar, queued answers) and then triggers the action; the prepared code prints, and Verificar
// checks the document and adds to m_verificados, the count by which the test knows that the case
// got that far.
class DocumentosJanelas : public Inicio {
public:  // the cases of the table use them
    // The base goes first, and the watch on boxes is created last, so it covers the body of the
    // test and not the base's own preparation.
    void SetUp() override
    {
        Inicio::SetUp();
        // A desktop with no program for pages: the program's own window shows them.
        AbridorDocumentos::Definir([](const QUrl&) { return false; });
        m_soRespondidas = std::make_unique<TSoCaixasRespondidas>();
    }
    void TearDown() override
    {
        // Ended by hand before the clean-up, so that it no longer watches while windows are
        // closed; left to the destructor, it would outlive the base's TearDown.
        m_soRespondidas.reset();
        // A case that stopped halfway can leave documents open; the ones that ended well were
        // already closed by the test's loop.
        for (QWidget* documento : DocumentoAberto::Janelas())
            documento->close();
        // The documents closed above are destroyed here, while the base's objects still exist.
        Liberar();
        // The opener is set for the whole program, not for this object, so without this the next
        // test would inherit the one that refuses every page.
        AbridorDocumentos::Restaurar();
        Inicio::TearDown();
    }

    QString Arquivo(const QString& nome) const { return m_pasta->Caminho(nome); }
    // The same path for every document checked, in the folder of the test.
    QString Pdf() const { return Arquivo(QStringLiteral("documento.pdf")); }

    // The document the last action opened, checked with `abridor` (the
    // window that printed) still up, unless it closes itself once it printed.
    void Verificar(QWidget* abridor, int antes, bool abridorFica = true)
    {
        // `antes` is the number of documents counted just before printing. With 0 before and 0 now
        // nothing opened, which is a failure; with 0 before and 1 now the check goes on. It only
        // holds if no earlier document closes in between.
        if (DocumentoAberto::Janelas().size() <= antes) {
            // A failure that does not stop the test, with the texts shown so far, since a message
            // box often tells why nothing was printed. The count is not raised, so the loop of the
            // test reports the case too.
            ADD_FAILURE() << "no document window opened; shown: " << Textos().join(QStringLiteral(" | ")).toStdString();
            return;
        }
        DocumentoAberto::VerificarUsavel(abridor, Pdf(), abridorFica);
        // Counts a document that was found and checked, whatever the check concluded; its own
        // failures are reported apart.
        ++m_verificados;
    }

    // The next dialog of class T runs as the program runs it, modal; once
    // it shows, `imprimir` does what prints in it, and the document opened
    // is checked while the dialog is still up (or just closed by itself).
    template <class T>
    void Modal(std::function<void(T*)> imprimir, bool abridorFica = true)
    {
        // Nothing opens here: the handler waits for the action the case triggers afterwards. It
        // runs when this function has already returned, so the callbacks are captured by value.
        // What ExecutarModal returns is passed on as the answer for the dialog.
        Responder<T>([this, imprimir, abridorFica](T* janela) {
            return DocumentoAberto::ExecutarModal(janela, [this, imprimir, janela, abridorFica] {
                // Counted when the dialog is already showing, not when Modal was called, so only a
                // document opened by `imprimir` makes the difference.
                const int antes = int(DocumentoAberto::Janelas().size());
                imprimir(janela);
                // Checked inside the dialog's own modal run. Once ExecutarModal returns the dialog
                // is over, and there would be no telling whether the document was usable under it.
                Verificar(janela, antes, abridorFica);
            });
        });
    }

    // Prints from a window that is not modal (a query window) by its action.
    void PelaConsulta(TUIConsulta* consulta, const QString& acao)
    {
        // Cases pass the result of Consulta straight in, and it is null when the window did not
        // open. The assertion leaves this function only, and the case then ends without raising
        // the count.
        ASSERT_NE(consulta, nullptr);
        const int antes = int(DocumentoAberto::Janelas().size());
        // The temporary made by toLatin1 lives until the end of the statement, long enough for the
        // lookup. A disabled action does nothing when triggered, and Verificar then reports that
        // no document opened.
        Controle<QAction>(consulta, acao.toLatin1().constData())->trigger();
        Verificar(consulta, antes);
    }

    // For keys that the seeding leaves to the database, such as those of the document models.
    QVariant Banco(const QString& sql) const { return BancoTeste::ValorConfirmado(m_banco, sql); }

    // Set by the test before the seeding; Banco reads from it, so it must be filled before a case
    // asks for a value.
    QString m_banco;

    // The query window of the side-menu entry, its grid on the row reading
    // `linha` when given.
    TUIConsulta* Consulta(const char* entrada, const QString& linha = QString())
    {
        // Expects the earlier query windows to be closed, as the test's loop does after each case,
        // so that the active one is the window this entry opens.
        Controle<QAction>(JanelaPrincipal(), entrada)->trigger();
        Liberar();
        QMdiSubWindow* moldura = JanelaPrincipal()->Area()->activeSubWindow();
        // Null both when no window is active and when the active one is not a query, so the
        // failure below covers the two.
        auto* consulta = moldura ? qobject_cast<TUIConsulta*>(moldura->widget()) : nullptr;
        if (!consulta) {
            ADD_FAILURE() << entrada << " opened no query window";
            return nullptr;
        }
        if (!linha.isEmpty()) {
            TGradeConsulta* grade = consulta->Grade();
            // The model may arrive after the window does, so both the model and a first row are
            // waited for.
            BancoTeste::EsperarAte([grade] { return grade->model() && grade->model()->rowCount() > 0; });
            // The wait ends at the first row, not the last, so the rest is asked for before the
            // row is looked for.
            grade->Dados()->BuscarTodos();
            EscolherLinha(grade, linha);
        }
        return consulta;
    }

    // The trigger runs the action to its end: when the action opens a modal dialog, this returns
    // only after the dialog closes. Whatever answers the dialog must have been prepared before.
    void Acao(QWidget* janela, const char* acao) { Controle<QAction>(janela, acao)->trigger(); }

    // Compared before and after each case, which must raise it by exactly one.
    int m_verificados = 0;
    // Every box and dialog a case shows is one it answers.
    std::unique_ptr<TSoCaixasRespondidas> m_soRespondidas;
};

// A line of the table. Imprimir returns nothing, so an ASSERT inside it leaves that case alone and
// the loop goes on to the next.
struct TCaso {
    const char* Nome;
    std::function<void(DocumentosJanelas&)> Imprimir;
};

}  // namespace

// Runs the whole table in one session over one database, so what a case saves is there for the
// following ones: the enrolment of BIA, the attachments. The order of the cases therefore matters,
// and after each one the loop closes the windows and drops the unused answers.
TEST_F(DocumentosJanelas, CadaJanelaQueImprimeDeixaODocumentoUsavelComElaAberta)
{
    m_banco = NovoBanco();
    // Before the start: the settings are read then.
    SemearDocumentos(m_banco);
    // The seeding gives the administrator's profile the permission to print the meal calculation,
    // which is why the session is the administrator's.
    TLGPrincipal* principal = IniciarComAdministrador(m_banco);
    ASSERT_NE(principal, nullptr);
    principal->JanelaPrincipal()->show();

    using D = DocumentosJanelas;
    // Most cases read from the inside out: Modal only stores what to do, and the action at the end
    // of the case sets it all going. Putting the action first would leave the dialog without its
    // answer.
    const QList<TCaso> casos = {
        {"class grades report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioNotasTurma>([](TUIRelatorioNotasTurma* j) {
                 // The search opens and closes within the next click, so its answer is prepared
                 // first, and by the time of the print click the class is already chosen.
                 Buscar<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("1º A"));
                 Clicar(j, "BtnLocalizarTurma");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioNotasTurma");
         }},
        {"attendance report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioFrequencia>([](TUIRelatorioFrequencia* j) {
                 Buscar<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("1º A"));
                 Clicar(j, "BtnLocalizarTurma");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioFrequencia");
         }},
        {"pending students report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioAlunosPendentes>([](TUIRelatorioAlunosPendentes* j) {
                 // click() and not setChecked(), because only the first emits clicked(), as the
                 // mouse would.
                 Controle<QRadioButton>(j, "RdbTurma")->click();
                 Buscar<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("1º A"));
                 Clicar(j, "BtnLocalizarTurma");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioAlunosPendentes");
         }},
        {"below-average report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioAlunosAbaixoMedia>([](TUIRelatorioAlunosAbaixoMedia* j) {
                 Controle<QRadioButton>(j, "RdbEscola")->click();
                 // Two searches one after the other, each prepared just before its own click. The
                 // course can be found under this school because the seeding ties the two in
                 // TABESCOLA_CURSO.
                 Buscar<TUILocalizarEscolas>("DbgLocalizaEscola", QStringLiteral("ESCOLA CENTRAL"));
                 Clicar(j, "BtnLocalizarEscolaPorEscola");
                 Buscar<TUILocalizarCursos>("DbgLocalizaCurso", QStringLiteral("FUNDAMENTAL"));
                 Clicar(j, "BtnLocalizarCursoPorEscola");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioAlunosAbaixoMedia");
         }},
        {"school situation report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioSituacaoAluno>([](TUIRelatorioSituacaoAluno* j) {
                 Buscar<TUILocalizarEscolas>("DbgLocalizaEscola", QStringLiteral("ESCOLA CENTRAL"));
                 Clicar(j, "BtnLocalizarEscola");
                 Buscar<TUILocalizarCursos>("DbgLocalizaCurso", QStringLiteral("FUNDAMENTAL"));
                 Clicar(j, "BtnLocalizarCursoPorEscola");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioSituacaoEscolarAlunos");
         }},
        {"school record, from its dialog",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActHistoricos", QStringLiteral("ANA"));
             // Leaves before Modal stores anything, so a query that did not open leaves no handler
             // behind for the next case.
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroHistoricos>([](TUICadastroHistoricos* j) { Clicar(j, "BtnImprimir"); });
             t.Acao(consulta, "ActVisualizar");
         }},
        {"transfer record, from its dialog",
         [](D& t) {
             // The name is the same as in the school record's case: the seeding loop writes ANA
             // one record of each TIPO.
             TUIConsulta* consulta = t.Consulta("ActTransferencias", QStringLiteral("ANA"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroTransferencias>([](TUICadastroTransferencias* j) { Clicar(j, "BtnImprimir"); });
             t.Acao(consulta, "ActVisualizar");
         }},
        {"school calendar, from the calendar dialog through its options",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActCalendarios", QStringLiteral("CALENDÁRIO 2026"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroCalendarios>([](TUICadastroCalendarios* j) {
                 // Prepared from inside the calendar's dialog, because the options only open with
                 // its print button, while that dialog is still up.
                 NaJanela<TUIOpcoesImpressaoCalendario>(
                     [](TUIOpcoesImpressaoCalendario* opcoes) { Clicar(opcoes, "BtnOk"); });
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(consulta, "ActVisualizar");
         }},
        {"remittance guide, from the stock exit",
         [](D& t) {
             // No row is asked for: the exit is a new record and does not start from one in the
             // grid.
             TUIConsulta* consulta = t.Consulta("ActMovEstoque");
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroSaidas>([](TUICadastroSaidas* j) {
                 Controle<QComboBox>(j, "CboMotivo")->setEditText(QStringLiteral("CONSUMO"));
                 Controle<QComboBox>(j, "CboDestino")->setEditText(QStringLiteral("COZINHA"));
                 auto* itens = Controle<QTreeWidget>(j, "LsvItens");
                 // The edit button works on the current item, so one has to be current first; the
                 // seeding has a single product.
                 itens->setCurrentItem(itens->topLevelItem(0));
                 // Three windows deep: the exit opens the lots, and the lots open the item. Each
                 // level prepares the next just before the click that opens it, and they close in
                 // the reverse order.
                 NaJanela<TUICadastroSaidaItens>([](TUICadastroSaidaItens* lotes) {
                     auto* lista = Controle<QTreeWidget>(lotes, "LsvItens");
                     lista->setCurrentItem(lista->topLevelItem(0));
                     NaJanela<TUICadastroSaidaItem>([](TUICadastroSaidaItem* item) {
                         // 2 out of the 10 in the seeded lot, so the exit stays within the
                         // balance.
                         Controle<QLineEdit>(item, "EdtConsumido")->setText(QStringLiteral("2"));
                         Clicar(item, "BtnSalvar");
                     });
                     Clicar(lotes, "BtnEditarItem");
                     // Reached only when the item's window has closed, so the lots are saved with
                     // the quantity just typed.
                     Clicar(lotes, "BtnSalvar");
                 });
                 Clicar(j, "BtnEditarItem");
                 // The guide is printed after the item has its quantity, for the click above
                 // returns only when the lots are saved.
                 Clicar(j, "BtnImprimirGuia");
             });
             t.Acao(consulta, "ActIncluirSaida");
         }},
        {"stock control report, from its options window",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActMovEstoque");
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUIRelatorioMovimentacaoEstoque>([](TUIRelatorioMovimentacaoEstoque* j) {
                 // The whole of 2026, which takes in the seeded entry of 2 March.
                 Controle<QLineEdit>(j, "EdtDataInicial")->setText(QStringLiteral("01/01/2026"));
                 Controle<QLineEdit>(j, "EdtDataFinal")->setText(QStringLiteral("31/12/2026"));
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(consulta, "ActRelatorioControleEstoque");
         }},
        {"staff file, from its options window",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActServidores", QStringLiteral("BRUNO LIMA"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUIOpcoesRelatorioFichaServidor>(
                 [](TUIOpcoesRelatorioFichaServidor* j) { Clicar(j, "BtnImprimir"); });
             t.Acao(consulta, "ActImprimirFicha");
         }},
        {"students of the class, from the class dialog",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActTurmas", QStringLiteral("1º A"));
             ASSERT_NE(consulta, nullptr);
             // Class 10 holds only ANA at this point; BIA joins it in a later case.
             t.Modal<TUICadastroTurmas>([](TUICadastroTurmas* j) { Clicar(j, "BtnImprimirAlunos"); });
             t.Acao(consulta, "ActVisualizar");
         }},
        {"initial census critics, from the export window",
         [](D& t) {
             t.Modal<TUIExportacaoCenso>([&t](TUIExportacaoCenso* j) {
                 // The answers are used in the order they are queued: first the file to write,
                 // then the question about the errors. Swapped, the file dialog would get the
                 // answer meant for the question.
                 EscolherArquivo(t.Arquivo(QStringLiteral("censo_inicial.txt")));
                 Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the errors, now
                 Clicar(j, "BtnOk");
             });
             Controle<QToolButton>(JanelaPrincipal(), "BtnExportacaoCensoInicial")->click();
         }},
        {"final census critics, from the export window",
         [](D& t) {
             // Same steps as the initial census, but it depends on the seeded minutes, their
             // discipline and their student as well.
             t.Modal<TUIExportacaoCenso>([&t](TUIExportacaoCenso* j) {
                 EscolherArquivo(t.Arquivo(QStringLiteral("censo_final.txt")));
                 Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
                 Clicar(j, "BtnOk");
             });
             Controle<QToolButton>(JanelaPrincipal(), "BtnExportacaoCensoFinal")->click();
         }},
        {"final-results minutes, from the minutes dialog",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActAtas", QStringLiteral("1º A"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroAtas>([](TUICadastroAtas* j) { Clicar(j, "BtnImprimir"); });
             t.Acao(consulta, "ActVisualizar");
         }},
        {"final-results minutes, from the minutes query (not modal)",
         [](D& t) { t.PelaConsulta(t.Consulta("ActAtas", QStringLiteral("1º A")), QStringLiteral("ActImprimirAtaIndividual")); }},
        {"unified minutes, from their options window, which closes once it printed",
         [](D& t) {
             // The query and the row are the same as for the other minutes; the difference is that
             // the options window is not expected to be up when the document is checked.
             TUIConsulta* consulta = t.Consulta("ActAtas", QStringLiteral("1º A"));
             ASSERT_NE(consulta, nullptr);
             // The options window closes once it has printed.
             t.Modal<TUIOpcoesAtasUnificadas>([](TUIOpcoesAtasUnificadas* j) { Clicar(j, "BtnImprimir"); }, false);
             t.Acao(consulta, "ActImprimirAtasUnificadas");
         }},
        {"meal calculation, from its window",
         [](D& t) {
             t.Modal<TUICalculoMerenda>([](TUICalculoMerenda* j) {
                 Escolher(j, "CboPrograma", QStringLiteral("PNAE"));
                 Digitar(j, "EdtNumeroAlunos", QStringLiteral("30"));
                 Digitar(j, "EdtNumeroSemanas", QStringLiteral("4"));
                 // Every product is ticked, so the seeded one with PERCAPITA 0 is among them: even
                 // with 30 students and 4 weeks it has no total, and that brings the question up.
                 auto* produtos = Controle<QTreeWidget>(j, "LstProdutos");
                 for (int i = 0; i < produtos->topLevelItemCount(); ++i)
                     produtos->topLevelItem(i)->setCheckState(0, Qt::Checked);
                 Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // products without a total: print all the same
                 Clicar(j, "BtnImprimir");
                 // Compared with the whole list, so a second message would fail too. Messages of
                 // earlier cases do not count, since the loop clears them before each case.
                 EXPECT_EQ(Mensagens(), QStringList("Existe(m) produto(s) selecionado(s) sem o valor total "
                                                    "informado. Deseja imprimir o relatório assim mesmo?"));
             });
             t.Acao(JanelaPrincipal(), "ActCalculoMerenda");
         }},
        {"enrolment form, from the enrolment window, which closes once it printed",
         [](D& t) {
             // BIA is the student seeded without a class. This case enrols her in class 10, so one
             // added after it that needs a student without a class has to seed another.
             TUIConsulta* consulta = t.Consulta("ActAlunos", QStringLiteral("BIA SEM TURMA"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUIMatriculaAlunos>(
                 [](TUIMatriculaAlunos* j) {
                     auto* alunos = Controle<QTreeWidget>(j, "LstAlunos");
                     for (int i = 0; i < alunos->topLevelItemCount(); ++i)
                         alunos->topLevelItem(i)->setCheckState(0, Qt::Checked);
                     // Only the digits are typed, as the field supplies the separators: 02022026
                     // stands for 02/02/2026, the calendar's first day.
                     Digitar(j, "MskData", QStringLiteral("02022026"));
                     // The search is answered and used up by the next click before the Yes is
                     // queued, so the two answers cannot be mixed up.
                     Buscar<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("1º A"));
                     Clicar(j, "BtnLocalizarTurma");
                     Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the enrolment form, now
                     Clicar(j, "BtnOk");
                 },
                 false);
             t.Acao(consulta, "ActMatricularAluno");
         }},
        {"report card, from the students query (not modal)",
         [](D& t) { t.PelaConsulta(t.Consulta("ActAlunos", QStringLiteral("ANA")), QStringLiteral("ActImprimirBoletimAluno")); }},
        {"enrolment form, from the students query (not modal)",
         [](D& t) {
             t.PelaConsulta(t.Consulta("ActAlunos", QStringLiteral("ANA")), QStringLiteral("ActImprimirFichaMatriculaAluno"));
         }},
        {"student document model, from the students query (not modal)",
         [](D& t) { t.PelaConsulta(t.Consulta("ActAlunos", QStringLiteral("ANA")), QStringLiteral("PmiImprimirModelo0")); }},
        {"record document model, from the records query (not modal)",
         [](D& t) {
             // The action is named after the model's key, which the database gives, so it is read
             // instead of fixed: a key of 3 leads to ActModelo3Serie. With no such model the value
             // is null and toInt gives 0.
             const int modelo = t.Banco(QStringLiteral("SELECT CODIGOMODELODOCUMENTO FROM TABMODELOSDOCUMENTOS "
                                                       "WHERE MODULO = 'HISTÓRICOS'"))
                                    .toInt();
             // A series of a record: the view of the records' series.
             TUIConsulta* consulta = t.Consulta("ActHistoricos");
             ASSERT_NE(consulta, nullptr);
             Escolher(consulta, "CboVisoes", TUIConsultaHistoricos::kVisaoSeries);
             BancoTeste::EsperarAte([consulta] { return consulta->Grade()->model()->rowCount() > 0; });
             // Chosen only after the change of view, since a row picked before it would belong to
             // the former view's rows; that is why Consulta was called without one.
             EscolherLinha(consulta->Grade(), QStringLiteral("ANA"));
             t.PelaConsulta(consulta, QStringLiteral("ActModelo%1Serie").arg(modelo));
         }},
        {"staff document model, from the staff query (not modal)",
         [](D& t) {
             // The same lookup as for the records, with another pattern for the name: a key of 3
             // leads to PmiImprimirModelo3.
             const int modelo = t.Banco(QStringLiteral("SELECT CODIGOMODELODOCUMENTO FROM TABMODELOSDOCUMENTOS "
                                                       "WHERE MODULO = 'SERVIDORES'"))
                                    .toInt();
             t.PelaConsulta(t.Consulta("ActServidores", QStringLiteral("BRUNO LIMA")),
                            QStringLiteral("PmiImprimirModelo%1").arg(modelo));
         }},
        {"meals statement, from the meals query (not modal)",
         [](D& t) { t.PelaConsulta(t.Consulta("ActRefeicoes", QStringLiteral("ESCOLA CENTRAL")), QStringLiteral("ActRelatorio")); }},
        {"attached page, from the student dialog",
         [](D& t) {
             const QString anexo = t.Arquivo(QStringLiteral("declaracao.htm"));
             QFile arquivo(anexo);
             ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
             arquivo.write("<html><head><title>Declaração</title></head><body><p>Declaração de vaga</p></body></html>");
             // Closing writes out what is still in the buffer, so the page is complete on disk
             // before the dialog attaches it.
             arquivo.close();
             TUIConsulta* consulta = t.Consulta("ActAlunos", QStringLiteral("ANA"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroAlunos>([anexo](TUICadastroAlunos* j) {
                 // The path answers the file dialog opened by the include button; the view button
                 // then shows the page just attached.
                 EscolherArquivo(anexo);
                 Clicar(j, "BtnIncluirAnexo");
                 Clicar(j, "BtnVisualizarAnexo");
             });
             // Opened to alter and not just to view, because the case adds an attachment to the
             // student.
             t.Acao(consulta, "ActAlterar");
         }},
        {"attached page, from the stock entry",
         [](D& t) {
             const QString anexo = t.Arquivo(QStringLiteral("nota.htm"));
             QFile arquivo(anexo);
             ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
             arquivo.write("<html><head><title>Nota</title></head><body><p>Nota de entrega</p></body></html>");
             arquivo.close();
             // The text is the seeded entry's document number, 1.
             TUIConsulta* consulta = t.Consulta("ActMovEstoque", QStringLiteral("1"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroEntradas>([anexo](TUICadastroEntradas* j) {
                 EscolherArquivo(anexo);
                 Clicar(j, "BtnIncluirAnexo");
                 Clicar(j, "BtnVisualizarAnexo");
             });
             t.Acao(consulta, "ActAlterar");
         }},
        {"class diaries list, from the diaries import window",
         [](D& t) {
             const QString diario = t.Arquivo(QStringLiteral("turma.diario"));
             QFile arquivo(diario);
             ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
             // The diary only makes sense with the seeded class, as its ids point to those rows.
             arquivo.write(Diario());
             arquivo.close();
             // Done before the import window opens, so the setting is in place when the list is
             // printed.
             InformarModeloDiario(t.Arquivo(QStringLiteral("Custom.config")));
             TUIConsulta* consulta = t.Consulta("ActTurmas", QStringLiteral("1º A"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUIImportacaoDiario>([diario](TUIImportacaoDiario* j) {
                 // The file is chosen and read by the first click; the list printed by the second
                 // is made from it.
                 EscolherArquivo(diario);
                 Clicar(j, "BtnLocalizarArquivo");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(consulta, "ActImportacaoDiario");
         }},
        {"grid print, from a query window (not modal)",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActEscolas", QStringLiteral("ESCOLA CENTRAL"));
             ASSERT_NE(consulta, nullptr);
             // Counted after the query is open and before the action, so only the grid's own
             // document makes the difference.
             const int antes = int(DocumentoAberto::Janelas().size());
             t.Acao(consulta, "ActImprimir");
             t.Verificar(consulta, antes);
         }},
    };
    for (const TCaso& caso : casos) {
        // Adds the case's name to every failure reported in this turn, also those from the shared
        // checks, which do not know which case called them.
        SCOPED_TRACE(caso.Nome);
        // Texts shown by the case before would otherwise turn up in this one's failure messages
        // and in its comparison of messages.
        Dialogos::LimparExibidos();
        const int antes = m_verificados;
        caso.Imprimir(*this);
        Liberar();
        // One document checked for each case. A count unchanged means that nothing printed or the
        // case left early; raised by 2, it would mean that a handler ran twice.
        EXPECT_EQ(m_verificados, antes + 1) << "shown: " << Textos().join(QStringLiteral(" | ")).toStdString();
        // An answer left over means that the path taken was not the one the case describes, even
        // when a document did open.
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer waited for a dialog that never opened";
        // Cleared after the check above has counted them; an answer kept would be given to the
        // first dialog of the next case.
        Dialogos::LimparRespostas();
        // A modal window still up would block the input of the others and spoil the cases that
        // follow.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The next case has to start with no document open, so that its count before printing is
        // 0.
        for (QWidget* documento : DocumentoAberto::Janelas())
            documento->close();
        // The list is a copy, so closing windows while going through it does not disturb the loop.
        // With all of them closed, the next call of Consulta finds its own window active.
        for (QMdiSubWindow* moldura : JanelaPrincipal()->Area()->subWindowList())
            moldura->close();
        // Completes the deletions of what was just closed before the next case opens anything.
        Liberar();
    }
}
