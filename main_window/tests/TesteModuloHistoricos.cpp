// The record and transfer modules as a secretary uses them from the main
// window: "Históricos" and "Transferências" open their query windows; a
// record in use is not deleted, a model print of every series needs a
// filter, a transfer is exported only for the student's current course
// (the file written, the log line kept), and a record or a transfer prints
// in its course's model from its window, the log line kept.
#include "ClsAbrirDocumento.h"
#include "ClsAjusteConteudo.h"
#include "ClsDialogos.h"
#include "ClsIconesBotoes.h"
#include "ClsWin1252.h"
#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntCaminhos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGHistoricos.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroSeriesHistorico.h"
#include "UntUICadastroTransferencias.h"
#include "UntUIConsultaHistoricos.h"
#include "UntUIConsultaTransferencias.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

QVariant Confirmado(const QString& banco, const QString& sql)
{
    return BancoTeste::ValorConfirmado(banco, sql);
}

// Course 1 (calendar 1, series 1 of order 3) and course 2 (series 2);
// school 1; students 7 (ANA, in class 20 of course 2) and 8 (BIA, in class
// 10 of course 1).
void Semear(const QString& banco)
{
    // The two students differ on purpose. NovoDocumento writes each document for course 1, so ANA,
    // enrolled in course 2, has documents outside her current course, while BIA's are in her own,
    // in the series of order 3.
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, CASASDECIMAISNOTA) "
             "VALUES (1, '2026', 'CALENDÁRIO 2026', 2)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, QUANTIDADESERIES) "
             "VALUES (1, 1, 'FUNDAMENTAL', 9)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, QUANTIDADESERIES) VALUES (2, 1, 'EJA', 4)",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (1, 1, 3, '3º ANO')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (2, 2, 1, '1ª ETAPA')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA CENTRAL')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (10, 1, 1, '3º A', 'MATUTINO')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (20, 1, 2, 'EJA A', 'NOTURNO')",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA) VALUES (7, 'ANA', 20)",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA) VALUES (8, 'BIA', 10)",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
             "VALUES (7, 20, 1, 'MATRICULADO', '2026-02-01')",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
             "VALUES (8, 10, 1, 'MATRICULADO', '2026-02-01')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
}

// A document of the student in course 1 at school 1; its key. A transfer
// gets one entry of the order and calendar 1.
int NovoDocumento(const QString& banco, int aluno, const char* tipo, int ordem = 0)
{
    // The first argument fills both the key and the name, so student 8 is stored as 'ALUNO 8' and
    // not as 'BIA'; tests can tell which of the two names was used.
    BancoTeste::ExecutarOutraConexao(
        banco, QStringLiteral("INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, "
                              "NOMEALUNO, QUANTIDADESERIES) VALUES (1, 1, %1, '%2', '2026', 'ALUNO %1', 9)")
                   .arg(aluno)
                   .arg(QLatin1String(tipo)));
    // The highest key is taken as that of the row just inserted, which holds while keys grow and
    // nothing else inserts in between.
    const int codigo = Confirmado(banco, QStringLiteral("SELECT MAX(CODIGOHISTORICO) FROM TABHISTORICO")).toInt();
    // With the default 0 the document gets no series entry at all.
    if (ordem > 0)
        BancoTeste::ExecutarOutraConexao(
            banco, QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, CODIGOORDEM, "
                                  "ANOLETIVO) VALUES (%1, 1, %2, '2026')")
                       .arg(codigo)
                       .arg(ordem));
    return codigo;
}

// Puts the grid on the row whose field holds the value.
bool IrParaLinha(TUIConsulta* janela, const QString& campo, const QVariant& valor)
{
    TGradeConsulta* grade = janela->Grade();
    TConjuntoDados* dados = grade->Dados();
    // The loop below runs up to rowCount(), so the rows are fetched first; otherwise a row not
    // loaded yet could be missed.
    dados->BuscarTodos();
    for (int i = 0; i < dados->rowCount(); ++i)
        if (dados->Valor(i, campo) == valor) {
            // Row i of the data set is used as row i of the grid's model.
            grade->setCurrentIndex(grade->model()->index(i, 0));
            return true;
        }
    // The grid stays on its former row when nothing matches, so callers have to check the result
    // before triggering an action.
    return false;
}

// Gives an empty text when no dialog was shown, because last() must not be called on an empty
// list; the comparison then fails in the ordinary way.
QString UltimaMensagem()
{
    return Dialogos::Exibidos().isEmpty() ? QString() : Dialogos::Exibidos().last().Texto;
}

}  // namespace

// One query window goes through refused deletions, an accepted one and the model prints. The steps
// depend on each other: the record that is refused while its entry has order 3 is the one deleted
// after the entry is changed to 2.
TEST_F(Inicio, HistoricosDaJanelaPrincipalRecusaExcluirHistoricoEmUsoEPedeFiltro)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    Semear(banco);
    // ANA gets a record and a transfer in course 1, which ties her record. BIA gets just a record,
    // with an entry of order 1, while she is enrolled in order 3.
    const int emUso = NovoDocumento(banco, 7, "HISTORICO", 1);
    NovoDocumento(banco, 7, "TRANSFERENCIA", 1);
    const int livre = NovoDocumento(banco, 8, "HISTORICO", 1);
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, "
                                                           "MODELO) VALUES ('DECLARAÇÃO', 'HISTÓRICOS', '<p>{NOME}</p>')"));
    // A view setting that names no view opens the first one.
    TLGConfiguracoes::Instancia()->SetVisaoModulo(QStringLiteral("Historicos"), QStringLiteral("SEM ESTA VISÃO"));

    Controle<QAction>(JanelaPrincipal(), "ActHistoricos")->trigger();
    ASSERT_NE(TLGHistoricos::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaHistoricos*>(TLGHistoricos::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr) << "Históricos opens the record query window";
    EXPECT_EQ(Controle<QComboBox>(consulta, "CboVisoes")->currentText(), QStringLiteral("PADRÃO"));

    // In use: the student has a transfer in the course. Nothing is asked.
    ASSERT_TRUE(IrParaLinha(consulta, QStringLiteral("CODIGOHISTORICO"), emUso));
    // Cleared before the action, so that the text and the count checked afterwards belong to this
    // deletion alone.
    Dialogos::LimparExibidos();
    Controle<QAction>(consulta, "ActExcluir")->trigger();
    EXPECT_EQ(UltimaMensagem(),
              QStringLiteral("Não é possível excluir o histórico do aluno 'ANA', pois existem lançamentos vinculados ao mesmo."));
    // A single dialog means the refusal came at once, without a yes or no question before it.
    EXPECT_EQ(Dialogos::Exibidos().size(), 1);
    // In use: the student is enrolled in the record's course in a series the record holds.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABSERIEHISTORICO SET CODIGOORDEM = 3 "
                                                           "WHERE CODIGOHISTORICO = %1").arg(livre));
    // The entry now has order 3, the CODIGOORDEM of series 1, which BIA attends through class 10;
    // that match is what ties the record.
    ASSERT_TRUE(IrParaLinha(consulta, QStringLiteral("CODIGOHISTORICO"), livre));
    Dialogos::LimparExibidos();
    Controle<QAction>(consulta, "ActExcluir")->trigger();
    EXPECT_EQ(UltimaMensagem(),
              QStringLiteral("Não é possível excluir o histórico do aluno 'BIA', pois existem lançamentos vinculados ao mesmo."));
    // Both records are still there after the two refusals; the filter on TIPO leaves ANA's
    // transfer out of the count.
    EXPECT_EQ(Confirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABHISTORICO WHERE TIPO = 'HISTORICO'")).toInt(), 2);
    // Free once that entry is another series: asked, and deleted on Yes.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABSERIEHISTORICO SET CODIGOORDEM = 2 "
                                                           "WHERE CODIGOHISTORICO = %1").arg(livre));
    // The answer is queued before the action, since the question comes up while trigger() runs.
    // Order 2 no longer matches BIA's series, and the grid is still on her row.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QAction>(consulta, "ActExcluir")->trigger();
    EXPECT_EQ(Confirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABHISTORICO WHERE CODIGOHISTORICO = %1").arg(livre))
                  .toInt(),
              0);

    // The model prints show in the series view; "das séries" needs a filter.
    const int modelo = Confirmado(banco, QStringLiteral("SELECT MAX(CODIGOMODELODOCUMENTO) FROM TABMODELOSDOCUMENTOS")).toInt();
    // The action's name is built from the key of the model: key 1 gives "ActModelo1Series" for all
    // series, and "ActModelo1Serie", used below, for the selected entry.
    auto* todas = consulta->findChild<QAction*>(QStringLiteral("ActModelo%1Series").arg(modelo));
    ASSERT_NE(todas, nullptr);
    EXPECT_EQ(todas->text(), QStringLiteral("Imprimir declaração das séries"));
    // Hidden in the first view and shown after the change to kVisaoSeries, so visibility follows
    // the view and not just the existence of the model.
    EXPECT_FALSE(todas->isVisible());
    Escolher(consulta, "CboVisoes", TUIConsultaHistoricos::kVisaoSeries);
    EXPECT_TRUE(todas->isVisible());
    Dialogos::LimparExibidos();
    todas->trigger();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Esta ferramenta necessita de ao menos um filtro ativo para ser utilizada."));
    // The selected entry prints the model, and the log says so.
    Controle<QAction>(consulta, QStringLiteral("ActModelo%1Serie").arg(modelo).toLatin1().constData())->trigger();
    // Stops the test here if the log is empty, because last() below needs at least one line.
    ASSERT_FALSE(LinhasLog().isEmpty());
    EXPECT_TRUE(LinhasLog().last().contains(QStringLiteral("IMPRESSÃO DO MODELO DE DOCUMENTO DECLARAÇÃO")))
        << LinhasLog().last().toStdString();
}

// Four exports in a row: refused for another course, cancelled in the file dialog, written, and
// failed on writing. The log line is counted after the last two, and only the written one may have
// added to it.
TEST_F(Inicio, TransferenciasDaJanelaPrincipalExportaSoParaOCursoDaMatricula)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    Semear(banco);
    // ANA's transfer is of course 1 while her class 20 belongs to course 2, so its export is
    // refused. BIA's is of the course and series she attends.
    const int outroCurso = NovoDocumento(banco, 7, "TRANSFERENCIA", 1);
    const int mesmoCurso = NovoDocumento(banco, 8, "TRANSFERENCIA", 3);

    Controle<QAction>(JanelaPrincipal(), "ActTransferencias")->trigger();
    ASSERT_NE(TLGHistoricos::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaTransferencias*>(TLGHistoricos::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr) << "Transferências opens the transfer query window";
    auto* exportar = Controle<QAction>(consulta, "ActExportarTransferencia");
    // The action is enabled before a row is chosen, so ANA's refusal comes from triggering it and
    // not from a disabled entry.
    EXPECT_TRUE(exportar->isEnabled());

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ana.transferencia"));
    ASSERT_TRUE(IrParaLinha(consulta, QStringLiteral("CODIGOHISTORICO"), outroCurso));
    Dialogos::LimparExibidos();
    exportar->trigger();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Não é possível exportar a transferência selecionada, pois o curso não é "
                                               "o mesmo da matrícula do aluno."));
    // A file dialog would have been recorded as a second entry.
    EXPECT_EQ(Dialogos::Exibidos().size(), 1) << "no file is asked for";
    EXPECT_FALSE(QFile::exists(arquivo));

    // The student of the course: a cancelled file dialog writes and says nothing.
    ASSERT_TRUE(IrParaLinha(consulta, QStringLiteral("CODIGOHISTORICO"), mesmoCurso));
    Dialogos::LimparExibidos();
    exportar->trigger();
    // No answer was queued for this export. The one dialog recorded is not a 'mensagem', so the
    // file dialog was shown and no message followed it.
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_NE(Dialogos::Exibidos().first().Tipo, QStringLiteral("mensagem"));
    // Then the file is chosen, written and logged.
    const QString bia = pasta.filePath(QStringLiteral("bia"));
    Dialogos::EnfileirarAcao([&](QWidget* dialogo) {
        auto* escolha = qobject_cast<QFileDialog*>(dialogo);
        // A failed cast is reported here, and the test on the pointer below keeps the handler from
        // using null.
        EXPECT_NE(escolha, nullptr);
        if (escolha)
            escolha->selectFile(bia);
        return int(QDialog::Accepted);
    });
    Dialogos::LimparExibidos();
    exportar->trigger();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("A transferência do aluno foi exportada com sucesso."));
    QFile escrito(bia + QStringLiteral(".transferencia"));
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(escrito.readAll());
    // The file carries the name from the student's own row, BIA, not the 'ALUNO 8' stored in the
    // document.
    EXPECT_TRUE(xml.contains(QStringLiteral("<NOME>BIA</NOME>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<ORDEMSERIE>3</ORDEMSERIE>"))) << "the transfer of the enrolled series";
    // The number in the log text is the student's key, 8; exactly one such line means that the
    // refused and the cancelled export left none.
    EXPECT_EQ(Confirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO = "
                                               "'EXPORTAÇÃO DA TRANSFERÊNCIA DO ALUNO Nº 8'"))
                  .toInt(),
              1);

    // A file that cannot be written: the unexpected-error box, no log line.
    Dialogos::EnfileirarAcao([&](QWidget* dialogo) {
        // The folders "sem/pasta" are not created under the temporary folder, so the file cannot
        // be opened for writing there.
        if (auto* escolha = qobject_cast<QFileDialog*>(dialogo))
            escolha->selectFile(pasta.filePath(QStringLiteral("sem/pasta/bia.transferencia")));
        return int(QDialog::Accepted);
    });
    Dialogos::LimparExibidos();
    exportar->trigger();
    // Just the start of the message is compared, which leaves the rest of the text free.
    EXPECT_TRUE(UltimaMensagem().startsWith(
        QStringLiteral("Ocorreu um erro inesperado ao tentar exportar a transferência.")))
        << UltimaMensagem().toStdString();
    // Still 1, from the successful export; the pattern covers an export line for any student.
    EXPECT_EQ(Confirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO LIKE 'EXPORTAÇÃO%'")).toInt(), 1);
}

// Follows the chain from query window to record window to series window, and rejects both windows
// at the end, so that nothing may be stored.
TEST_F(Inicio, EntradaDeSerieAbreDaJanelaDoHistoricoPelaJanelaPrincipal)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    Semear(banco);
    // Created without an order, so the record has no series; the new entry is then expected to
    // propose "1ª", and the count at the end can be compared with 0.
    const int historico = NovoDocumento(banco, 8, "HISTORICO");

    Controle<QAction>(JanelaPrincipal(), "ActHistoricos")->trigger();
    ASSERT_NE(TLGHistoricos::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaHistoricos*>(TLGHistoricos::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);
    ASSERT_TRUE(IrParaLinha(consulta, QStringLiteral("CODIGOHISTORICO"), historico));

    // Set inside the innermost handler, so a series window that never opened makes the test fail.
    bool serieAberta = false;
    Responder<TUICadastroHistoricos>([&serieAberta](TUICadastroHistoricos* registro) {
        registro->show();
        // Registered inside the record window's handler, right before the click that opens the
        // series window.
        Responder<TUICadastroSeriesHistorico>([&serieAberta](TUICadastroSeriesHistorico* serie) {
            serie->show();
            serieAberta = true;
            EXPECT_EQ(serie->windowTitle(), QStringLiteral("Séries do histórico"));
            EXPECT_EQ(Controle<QLabel>(serie, "LblAcao")->text(), QStringLiteral("Inclusão"));
            EXPECT_EQ(Controle<QComboBox>(serie, "CboOrdem")->currentText(), QStringLiteral("1ª"));
            EXPECT_EQ(Controle<QTableWidget>(serie, "SgrdDisciplinas")->columnCount(), 9);
            // On the smallest screen, with the icons the program gives its
            // tool buttons.
            IconesBotoes::Aplicar(serie);
            // Its grid's columns as wide as their titles, as the program
            // widens every grid's.
            AjusteConteudo::AjustarColunas(Controle<QTableWidget>(serie, "SgrdDisciplinas"));
            // Measured after the icons and the column widths were applied, as both can change the
            // room the contents need.
            const QStringList problemas = Tela::ProblemasDialogo(serie, QRect(0, 0, Tela::kLargura, Tela::kAltura));
            EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
            return int(QDialog::Rejected);
        });
        Clicar(registro, "BtnIncluirSerieHistorico");
        return int(QDialog::Rejected);
    });
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    EXPECT_TRUE(serieAberta);
    // Neither rejected window may have left a series entry behind.
    EXPECT_EQ(Confirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABSERIEHISTORICO")).toInt(), 0);
}

namespace {
// Views the row of the document in its window from the module's query
// window, presses "Imprimir" and closes the window without saving; the
// addresses the browser was asked to open.
template <class Consulta, class Janela>
QList<QUrl> ImprimirPelaJanela(const char* acaoModulo, int codigo)
{
    // The handler set below stores each address and returns true in place of opening a browser. It
    // refers to this local list, so Restaurar() has to run before the function returns.
    QList<QUrl> abertos;
    AbridorDocumentos::Definir([&abertos](const QUrl& url) {
        abertos << url;
        return true;
    });
    Controle<QAction>(JanelaPrincipal(), acaoModulo)->trigger();
    // The logic may be missing or may hold a window of another type; the pointer is then null,
    // nothing is printed, and the empty list makes the caller's check on its size fail.
    auto* consulta = TLGHistoricos::Instancia() ? qobject_cast<Consulta*>(TLGHistoricos::Instancia()->JanelaConsulta())
                                                : nullptr;
    // The row is made current first, because "ActVisualizar" opens the document of the current
    // row.
    if (consulta && IrParaLinha(consulta, QStringLiteral("CODIGOHISTORICO"), codigo)) {
        Dialogos::LimparExibidos();
        // "Imprimir" is the one button pressed; the window is then answered with Rejected, so
        // nothing in it is saved.
        Responder<Janela>([](Janela* janela) {
            janela->show();
            Clicar(janela, "BtnImprimir");
            return int(QDialog::Rejected);
        });
        Controle<QAction>(consulta, "ActVisualizar")->trigger();
    }
    AbridorDocumentos::Restaurar();
    return abertos;
}
}  // namespace

// Prints BIA's two documents in turn under six models, changing the model of course 1 before each
// pass. Each pass checks the opened address, the page written and the log line, then clears what
// the next pass could mistake for its own.
TEST_F(Inicio, ImprimirDasJanelasDoHistoricoEDaTransferenciaNoModeloDoCurso)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    Semear(banco);
    const int historico = NovoDocumento(banco, 8, "HISTORICO", 1);
    const int transferencia = NovoDocumento(banco, 8, "TRANSFERENCIA", 3);
    // Each case pairs a model with the kind of document to print and a text expected in its page.
    // For the marks that are style sheets, just the file name comes from the path function, as the
    // page links to it through "../css/".
    const struct {
        const char* Modelo;
        bool Transferencia;
        QString Marca;  // what only that model's page holds
    } casos[] = {
        {"FUNDAMENTAL - CAFELDA", false,
         QStringLiteral("href=\"../css/%1\"").arg(QFileInfo(CaminhoCssHistoricoFundamentalCafelda()).fileName())},
        {"FUNDAMENTAL - TORRILHA", true, QStringLiteral("<h1>Ficha de Transferência</h1>")},
        {"FUNDAMENTAL - QUINTELO", true,
         QStringLiteral("href=\"../css/%1\"").arg(QFileInfo(CaminhoCssHistoricoFundamentalQuintelo()).fileName())},
        {"EJA - SERRABEL", false,
         QStringLiteral("href=\"../css/%1\"").arg(QFileInfo(CaminhoCssHistoricoEjaSerrabel()).fileName())},
        {"EJA - LONTRAVO", true, QStringLiteral("<td>Educação de Jovens e Adultos - EJA</td>")},
        {"EJA - 1º E 2º CICLO", false, QStringLiteral("<h2>EDUCAÇÃO DE JOVENS E ADULTOS - 1º E 2º CICLOS</h2>")},
    };
    for (const auto& c : casos) {
        // Both documents belong to course 1, so this one update sets the model for either of them.
        BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABCURSO SET MODELOHISTORICO = '%1' WHERE CODIGOCURSO = 1")
                                                    .arg(QString::fromUtf8(c.Modelo)));
        // The pages share one path. Removing the previous page means that the file read below was
        // written in this pass.
        QFile::remove(CaminhoExportFile());
        // The flag picks both the menu entry and the pair of window types; the conditional works
        // because both instances of the template return the same list type.
        const QList<QUrl> abertos =
            c.Transferencia ? ImprimirPelaJanela<TUIConsultaTransferencias, TUICadastroTransferencias>("ActTransferencias",
                                                                                                       transferencia)
                            : ImprimirPelaJanela<TUIConsultaHistoricos, TUICadastroHistoricos>("ActHistoricos", historico);
        // Exactly one address has to be opened. An empty list also stands for a window or row that
        // was not found, and the texts printed on failure help tell these cases apart.
        ASSERT_EQ(abertos.size(), 1) << c.Modelo << Textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(abertos.first(), QUrl::fromLocalFile(QFileInfo(CaminhoExportFile()).absoluteFilePath()));
        QFile pagina(CaminhoExportFile());
        ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
        // The page is decoded from Windows-1252; read as UTF-8, the accented letters in marks such
        // as "Ficha de Transferência" would not match.
        const QString texto = Win1252::Decodificar(pagina.readAll());
        EXPECT_TRUE(texto.contains(c.Marca)) << c.Modelo;
        // This name is the NOMEALUNO stored in the document by NovoDocumento, not the student's
        // current name.
        EXPECT_TRUE(texto.contains(QStringLiteral("ALUNO 8"))) << c.Modelo;
        // The log line stays though the window was closed without saving.
        EXPECT_EQ(Confirmado(banco, QStringLiteral("SELECT FIRST 1 ACAO FROM TABACOES ORDER BY CODIGOACAO DESC")).toString(),
                  QStringLiteral("IMPRESSÃO DO HISTÓRICO ESCOLAR DO ALUNO Nº 8."))
            << c.Modelo;
        // Removes the print lines, so the next pass cannot take this pass's line for its own.
        BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("DELETE FROM TABACOES WHERE ACAO LIKE 'IMPRESS%'"));
    }
}
