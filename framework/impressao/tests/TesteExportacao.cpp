// Grid export on a real data source: every format against the golden files
// kept beside the tests, the workbook read back cell by cell, cancels and
// failures that leave no file, and the save dialog.
#include "ClsConjuntoDados.h"
#include "ClsDialogos.h"
#include "ClsGerenciadorFoco.h"
#include "ClsWin1252.h"
#include "LeitorXlsx.h"
#include "NxqExportador.h"
#include "SuporteImpressao.h"
#include "UntDataAccess.h"
#include "UntOrigemDados.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

#include <sys/stat.h>

namespace {

// Drives TExportador with grids built by the fixture or from small models, then judges each export
// by its return value, the messages shown, the progress recorded and the files on disk. Text
// formats are compared byte for byte with golden files or parsed again, while workbooks are opened
// through LeitorXlsx. Messages and progress counts pile up within a test, so a test that loops
// over formats clears or replaces them before checking exact values. An answer to the save dialog
// has to be queued before the export that opens it.
class Exportacao : public TesteImpressao {
protected:
    // The file written for the fixture grid, compared with its golden file;
    // VELKOR_GRAVAR_REFERENCIAS=1 rewrites the golden files instead.
    void CompararComReferencia(const QString& arquivo, const QString& referencia)
    {
        QByteArray obtido = Ler(arquivo);
        // The web page's title holds the file's path, which changes with every run.
        obtido.replace(QDir::toNativeSeparators(arquivo).toUtf8(), "ARQUIVO");
        // With the variable set to 1 the golden file is written first and then read back below, so
        // the comparison holds by construction. Unset or not a number, the variable reads as 0 and
        // the stored file is the judge.
        const QString caminho = QStringLiteral(VELKOR_GOLDEN "/") + referencia;
        if (qEnvironmentVariableIntValue("VELKOR_GRAVAR_REFERENCIAS") == 1)
            Gravar(caminho, obtido);
        EXPECT_EQ(obtido, Ler(caminho)) << referencia.toStdString();
    }

    // Files of the test folder other than the program's own "temp".
    QStringList ArquivosNaPasta() const
    {
        // QDir::Hidden matters: a temporary file whose name starts with a dot would otherwise be
        // missed by the tests that expect an empty folder. Folders are left out by QDir::Files.
        QStringList nomes = QDir(Caminho(QString())).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        return nomes;
    }
};

// The formats compared with golden files as plain bytes. The workbook is not among them: it is
// read back by cell, and the umask test adds it to a copy of this list.
const QStringList kTextos = {QStringLiteral("txt"), QStringLiteral("htm"), QStringLiteral("xml"),
                             QStringLiteral("csv"), QStringLiteral("csvi"), QStringLiteral("tsv")};

// The next dialog shown must be the export's file dialog; `acao` answers it.
void NoDialogoDeArquivo(std::function<int(QFileDialog*)> acao)
{
    // The action outlives this call, so `acao` is moved into the closure rather than captured by
    // reference. If another kind of window comes up, the expectation fails and the window is
    // rejected without `acao` ever getting a null dialog.
    Dialogos::EnfileirarAcao([acao = std::move(acao)](QWidget* janela) {
        auto* dialogo = qobject_cast<QFileDialog*>(janela);
        EXPECT_NE(dialogo, nullptr);
        return dialogo ? acao(dialogo) : int(QDialog::Rejected);
    });
}

}

TEST_F(Exportacao, CadaFormatoIgualAoArquivoDeReferencia)
{
    TGradeSaida& grade = Grade();
    for (const QString& extensao : kTextos) {
        SCOPED_TRACE(extensao.toStdString());
        // The messages are compared below as a list of exactly one, so those of the previous
        // format must go first.
        Dialogos::LimparExibidos();
        const QString arquivo = Caminho(QStringLiteral("grade.") + extensao);
        // An assertion rather than an expectation, since without a file there is nothing to
        // compare.
        ASSERT_TRUE(TExportador::Exportar(grade, arquivo));
        CompararComReferencia(arquivo, QStringLiteral("grade.") + extensao);
        EXPECT_EQ(Mensagens(),
                  QStringList(QStringLiteral("Exportação realizada com sucesso.\nArquivo: ") + QDir::toNativeSeparators(arquivo)));
    }
    // The grid stands on its first row, its controls updating again.
    EXPECT_EQ(grade.LinhaAtual(), 0);
    // The progress object is not replaced between formats, so its count adds up: one finish for
    // each of the six exports.
    EXPECT_EQ(m_progresso.Finalizacoes, int(kTextos.size()));
}

TEST_F(Exportacao, ProgressoDeUmaExportacaoDeTexto)
{
    TGradeSaida& grade = Grade();
    ASSERT_TRUE(TExportador::ExportarCsv(grade, Caminho(QStringLiteral("grade.csv"))));
    EXPECT_EQ(m_progresso.Legenda, QStringLiteral("Exportação"));
    EXPECT_EQ(m_progresso.Tarefas.first(), QStringLiteral("Preparando os arquivos..."));
    EXPECT_EQ(m_progresso.Tarefas.last(), QStringLiteral("Exportando os dados..."));
    // The grid has four rows, so the bar runs from 0 to 3 while the export takes four steps, one
    // for each row.
    EXPECT_EQ(m_progresso.Maximo, 3) << "0 to the row count less one";
    EXPECT_EQ(m_progresso.Passos, 4);
    EXPECT_EQ(m_progresso.Finalizacoes, 1);
}

TEST_F(Exportacao, PlanilhaLidaDeVoltaCelulaACelula)
{
    const QString arquivo = Caminho(QStringLiteral("grade.xlsx"));
    ASSERT_TRUE(TExportador::Exportar(Grade(), arquivo));
    // The workbook's message ends its first sentence with an exclamation mark where the text
    // formats use a full stop, so the two expected strings are not interchangeable.
    EXPECT_EQ(Mensagens(),
              QStringList(QStringLiteral("Exportação realizada com sucesso!\nArquivo: ") + QDir::toNativeSeparators(arquivo)));

    const LeitorXlsx::TPlanilha planilha = LeitorXlsx::Ler(arquivo);
    EXPECT_EQ(planilha.Nome, QStringLiteral("Planilha1"));
    // The captions as they are, bold on grey; the hidden column is not there.
    const QStringList titulos = {QStringLiteral("Código"),      QStringLiteral("Nome"),     QStringLiteral("Nascimento"),
                                 QStringLiteral("Valor"),       QStringLiteral("Observações"),
                                 QStringLiteral("Cadastro"),    QStringLiteral("Vagas")};
    // The column letter is 'A' plus the index, 0 giving A1 and 6 giving G1. This works for single
    // letters only, up to 26 columns.
    for (int c = 0; c < titulos.size(); ++c) {
        const QString ref = QString(QChar('A' + c)) + QStringLiteral("1");
        const LeitorXlsx::TCelula celula = planilha.Celulas.value(ref);
        EXPECT_EQ(celula.Valor, titulos[c]) << ref.toStdString();
        EXPECT_TRUE(celula.Estilo.Negrito) << ref.toStdString();
        EXPECT_EQ(celula.Estilo.CorFundo, QStringLiteral("FFC0C0C0")) << ref.toStdString();
    }
    // Seven captions fill A1 to G1, so a hidden column written with the others would push a
    // caption into H1.
    EXPECT_FALSE(planilha.Celulas.contains(QStringLiteral("H1")));

    // A spreadsheet date is a count of days from 30 December 1899, with the time as a fraction of
    // a day. For 2 January 2024 at 08:30 that is 45293 + 30600000 / 86400000, about 45293.354167.
    const auto serial = [](const QDateTime& momento) {
        return QDate(1899, 12, 30).daysTo(momento.date()) + momento.time().msecsSinceStartOfDay() / 86400000.0;
    };
    // One expected cell: type "n" is a number and "s" a text held in the shared strings. Valor is
    // kept as text for both and turned into a number only when the cell is numeric.
    struct TCaso {
        const char* Ref;
        const char* Tipo;
        QString Valor;
        QString Formato;
    };
    // C2 is a whole day, 40242, which the default six digits of QString::number hold. F2 carries a
    // time and needs 17 digits: with six it would become 45293.4 and miss the tolerance used
    // below.
    const QList<TCaso> casos = {
        {"A2", "n", QStringLiteral("1"), QStringLiteral("General")},
        {"B2", "s", QStringLiteral("ANA MARIA"), QStringLiteral("General")},
        {"C2", "n", QString::number(serial(QDateTime(QDate(2010, 3, 5), QTime(0, 0)))), QStringLiteral("dd/mm/yyyy")},
        {"D2", "n", QStringLiteral("1234.5"), QStringLiteral("#,##0.00")},
        {"F2", "n", QString::number(serial(QDateTime(QDate(2024, 1, 2), QTime(8, 30))), 'g', 17),
         QStringLiteral("dd/mm/yyyy hh:mm:ss")},
        {"G2", "n", QStringLiteral("10"), QStringLiteral("General")},
        {"B3", "s", QStringLiteral("JOSÉ \"ZÉ\" DA SILVA; FILHO"), QStringLiteral("General")},
        {"D3", "n", QStringLiteral("-20.25"), QStringLiteral("#,##0.00")},
        // A text a spreadsheet would run stays a text.
        {"E3", "s", QStringLiteral("=1+2"), QStringLiteral("General")},
        {"B5", "s", QStringLiteral("@SOMA"), QStringLiteral("General")},
        {"E4", "s", QStringLiteral("linha 1\nlinha 2, com vírgula"), QStringLiteral("General")},
        {"D5", "n", QStringLiteral("0"), QStringLiteral("#,##0.00")},
    };
    for (const TCaso& caso : casos) {
        const LeitorXlsx::TCelula celula = planilha.Celulas.value(QLatin1String(caso.Ref));
        EXPECT_EQ(celula.Tipo, QLatin1String(caso.Tipo)) << caso.Ref;
        // Numbers are compared by value, so the way the file spells them does not matter. The
        // tolerance of 1e-9 day is under a tenth of a millisecond for the date cells.
        if (celula.Tipo == QLatin1String("n"))
            EXPECT_NEAR(celula.Valor.toDouble(), caso.Valor.toDouble(), 1e-9) << caso.Ref;
        else
            EXPECT_EQ(celula.Valor, caso.Valor) << caso.Ref;
        EXPECT_EQ(celula.Estilo.Formato, caso.Formato) << caso.Ref;
        // Bold belongs to the caption row, so a data cell that took over the caption's style is
        // caught here.
        EXPECT_FALSE(celula.Estilo.Negrito) << caso.Ref;
    }
    // Nulls leave their cells empty; nothing beyond the last row.
    EXPECT_FALSE(planilha.Celulas.contains(QStringLiteral("C3")));
    EXPECT_FALSE(planilha.Celulas.contains(QStringLiteral("D4")));
    // Row 1 holds the captions and the four data rows end at row 5, which makes A6 the first cell
    // past the data.
    EXPECT_FALSE(planilha.Celulas.contains(QStringLiteral("A6")));
    // Columns as wide as their widest text.
    ASSERT_EQ(planilha.Larguras.size(), 7);
    // That text has 25 characters, so column B must be at least 25 wide. The size check above
    // keeps these indexes within the list.
    EXPECT_GE(planilha.Larguras[1], double(QStringLiteral("<script>alert(1)</script>").size()));
    EXPECT_LT(planilha.Larguras[0], planilha.Larguras[1]);
    // The cell stores a serial number, but its width must fit the 19 characters of the formatted
    // date and time.
    EXPECT_GE(planilha.Larguras[5], double(QStringLiteral("02/01/2024 08:30:00").size()));
}

TEST_F(Exportacao, CancelarNoMeioNaoDeixaArquivoNemMensagem)
{
    TGradeSaida& grade = Grade();
    for (const QString& extensao : {QStringLiteral("xlsx"), QStringLiteral("txt"), QStringLiteral("htm"),
                                    QStringLiteral("csv"), QStringLiteral("csvi"), QStringLiteral("tsv")}) {
        SCOPED_TRACE(extensao.toStdString());
        Dialogos::LimparExibidos();
        // A new object drops the steps and the finish left by the previous format, and the cancel
        // is then set on a clean count.
        m_progresso = TProgressoTeste();
        // The grid has four rows, so stopping at the second step interrupts an export that has
        // already begun on the data.
        m_progresso.CancelarNoPasso = 2;
        EXPECT_FALSE(TExportador::Exportar(grade, Caminho(QStringLiteral("grade.") + extensao)));
        // The listing includes hidden files, so a leftover temporary file fails this as much as a
        // partial export would.
        EXPECT_TRUE(ArquivosNaPasta().isEmpty()) << ArquivosNaPasta().join(' ').toStdString();
        EXPECT_TRUE(Mensagens().isEmpty());
        EXPECT_FALSE(m_progresso.Aberto);
        // The export moves through the rows, and a cancelled one must still put the grid back on
        // its first row.
        EXPECT_EQ(grade.LinhaAtual(), 0);
    }
}

TEST_F(Exportacao, ArquivoExistenteSoESubstituidoQuandoAExportacaoTermina)
{
    TGradeSaida& grade = Grade();
    for (const QString& extensao : {QStringLiteral("xlsx"), QStringLiteral("csv")}) {
        SCOPED_TRACE(extensao.toStdString());
        const QString arquivo = Caminho(QStringLiteral("existente.") + extensao);
        Gravar(arquivo, "conteúdo anterior");
        m_progresso = TProgressoTeste();
        // By the third step rows have been exported, so the old content can survive only if the
        // new data is kept apart until the end.
        m_progresso.CancelarNoPasso = 3;
        EXPECT_FALSE(TExportador::Exportar(grade, arquivo));
        EXPECT_EQ(Ler(arquivo), QByteArray("conteúdo anterior"));

        // Replacing the progress also lifts the cancel, so this second export of the same file
        // runs to its end.
        m_progresso = TProgressoTeste();
        EXPECT_TRUE(TExportador::Exportar(grade, arquivo));
        EXPECT_NE(Ler(arquivo), QByteArray("conteúdo anterior"));
        EXPECT_EQ(ArquivosNaPasta(), QStringList(QStringLiteral("existente.") + extensao)) << "no temporary file left";
        // Removed so that the next extension's listing holds just its own file.
        QFile::remove(arquivo);
    }
}

TEST_F(Exportacao, FalhaAvisaComAMensagemENaoDeixaArquivo)
{
    // The folder "sem-pasta" is not created by the test, so the file cannot be opened for writing.
    const QString arquivo = Caminho(QStringLiteral("sem-pasta/grade.csv"));
    EXPECT_FALSE(TExportador::Exportar(Grade(), arquivo));
    ASSERT_EQ(Mensagens().size(), 1);
    // Only the fixed opening is checked; the text after the line break is left free.
    EXPECT_TRUE(Mensagens().first().startsWith(
        QStringLiteral("Ocorreu um erro inesperado ao exportar os dados. A exportação não pôde ser realizada.\n")))
        << Mensagens().first().toStdString();
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_FALSE(m_progresso.Aberto);
}

// The extension as the list writes it chooses the format; in other letters
// nothing is written. The old Excel format says why it is not written.
TEST_F(Exportacao, ExtensaoExataEscolheOFormatoEXlsDizPorQueNaoGrava)
{
    TGradeSaida& grade = Grade();
    // Capitals in the base name make no difference, only the extension counts. A CSV does not
    // contain its own path, so it can be compared with the golden file directly.
    ASSERT_TRUE(TExportador::Exportar(grade, Caminho(QStringLiteral("DADOS.csv"))));
    EXPECT_EQ(Ler(Caminho(QStringLiteral("DADOS.csv"))), Ler(QStringLiteral(VELKOR_GOLDEN "/grade.csv")));
    ASSERT_TRUE(TExportador::Exportar(grade, Caminho(QStringLiteral("Dados.xlsx"))));
    EXPECT_EQ(LeitorXlsx::Ler(Caminho(QStringLiteral("Dados.xlsx"))).Celulas.value(QStringLiteral("A1")).Valor,
              QStringLiteral("Código"));

    // Clears the two success messages, so the empty list expected after the loop speaks for the
    // refused names alone.
    Dialogos::LimparExibidos();
    for (const QString& nome : {QStringLiteral("DADOS.TSV"), QStringLiteral("Dados.Xlsx")}) {
        EXPECT_FALSE(TExportador::Exportar(grade, Caminho(nome))) << nome.toStdString();
        EXPECT_FALSE(QFile::exists(Caminho(nome))) << nome.toStdString();
    }
    // An extension in other letters is refused silently: the caller gets false and the user sees
    // no message, unlike the xls case below.
    EXPECT_TRUE(Mensagens().isEmpty());

    EXPECT_FALSE(TExportador::Exportar(grade, Caminho(QStringLiteral("dados.xls"))));
    EXPECT_FALSE(QFile::exists(Caminho(QStringLiteral("dados.xls"))));
    // The general failure text and its reason come in a single message, which is why the same
    // string is checked at both its start and its end.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().startsWith(
        QStringLiteral("Ocorreu um erro inesperado ao exportar os dados. A exportação não pôde ser realizada.")))
        << Mensagens().first().toStdString();
    EXPECT_TRUE(Mensagens().first().endsWith(QStringLiteral("O aplicativo Excel não foi detectado.")))
        << Mensagens().first().toStdString();
}

TEST_F(Exportacao, DialogoDaNomeComAExtensaoDoTipoEscolhido)
{
    TGradeSaida& grade = Grade();
    // Queued first because the dialog opens inside Exporta, which returns only once the dialog has
    // been answered.
    NoDialogoDeArquivo([&](QFileDialog* dialogo) {
        EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Exportar para..."));
        EXPECT_EQ(dialogo->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialogo->nameFilters(), TExportador::TiposArquivo());
        EXPECT_EQ(dialogo->selectedNameFilter(), QStringLiteral("Pasta de trabalho do Excel (*.xlsx)"));
        // The name is given without an extension, so "DADOS" becoming "DADOS.tsv" can only come
        // from the filter chosen here. The default filter would have led to a workbook.
        dialogo->selectNameFilter(QStringLiteral("Arquivo TSV (*.tsv)"));
        dialogo->selectFile(Caminho(QStringLiteral("DADOS")));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(TExportador::Exporta(grade), Caminho(QStringLiteral("DADOS.tsv")));
    EXPECT_EQ(Ler(Caminho(QStringLiteral("DADOS.tsv"))), Ler(QStringLiteral(VELKOR_GOLDEN "/grade.tsv")));

    // A cancelled dialog writes nothing.
    Dialogos::EnfileirarResposta(QDialog::Rejected);
    // An empty path is how Exporta reports that nothing was written.
    EXPECT_TRUE(TExportador::Exporta(grade).isEmpty());
}

TEST_F(Exportacao, EnterNoNomeDoArquivoExportaDeUmaVez)
{
    // As in the program: Enter moves on in data entry, and confirms here.
    TGerenciadorFoco foco;
    TGradeSaida& grade = Grade();
    NoDialogoDeArquivo([&](QFileDialog* dialogo) {
        // The folder must be set before typing, since the bare name "TURMA" is taken relative to
        // the dialog's folder.
        dialogo->setDirectory(Caminho(QString()));
        dialogo->selectNameFilter(QStringLiteral("Arquivo CSV - Português (*.csv)"));
        // The dialog is shown and made active here so that the name field can hold the focus when
        // the keys are sent; processEvents lets the pending focus and window events through first.
        dialogo->show();
        QApplication::setActiveWindow(dialogo);
        auto* nome = Controle<QLineEdit>(dialogo, "fileNameEdit");
        nome->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(nome, QStringLiteral("TURMA"));
        QTest::keyClick(nome, Qt::Key_Return);
        EXPECT_FALSE(dialogo->isVisible()) << "one Enter closes the dialog";
        // Returns what the Enter key itself produced rather than a fixed Accepted, so the export
        // goes ahead only if that key confirmed the dialog.
        return dialogo->result();
    });
    EXPECT_EQ(TExportador::Exporta(grade), Caminho(QStringLiteral("TURMA.csv")));
    EXPECT_EQ(Ler(Caminho(QStringLiteral("TURMA.csv"))), Ler(QStringLiteral(VELKOR_GOLDEN "/grade.csv")));
}

namespace {
// The permission bits of a file, without its type or the setuid, setgid and sticky bits. When stat
// fails the result is -1, which no real mode can equal.
int Modo(const QString& arquivo)
{
    struct stat estado {};
    return ::stat(QFile::encodeName(arquivo).constData(), &estado) == 0 ? int(estado.st_mode & 0777) : -1;
}

// The process's umask for a scope.
class TUmask {
public:
    // umask sets the new mask and returns the old one in the same call, so the old value is saved
    // here for the destructor.
    explicit TUmask(mode_t mascara) : m_anterior(::umask(mascara)) {}
    // The mask belongs to the whole process. Restoring it in a destructor covers the early return
    // of a failed ASSERT, which would otherwise leave later tests running under the wrong mask.
    ~TUmask() { ::umask(m_anterior); }
    // A copy would restore the mask a second time, possibly after another scope had set its own.
    TUmask(const TUmask&) = delete;
    TUmask& operator=(const TUmask&) = delete;

private:
    mode_t m_anterior;
};
}

TEST_F(Exportacao, CadaFormatoSegueAUmaskDoUsuario)
{
    TGradeSaida& grade = Grade();
    const QStringList formatos = QStringList(kTextos) << QStringLiteral("xlsx");
    for (const mode_t mascara : {mode_t(022), mode_t(077), mode_t(002)}) {
        const TUmask umask(mascara);
        for (const QString& extensao : formatos) {
            SCOPED_TRACE(
                QStringLiteral("%1, umask %2").arg(extensao).arg(mascara, 3, 8, QLatin1Char('0')).toStdString());
            const QString arquivo = Caminho(QStringLiteral("modo.") + extensao);
            // The file has to be created anew in each round: one left by the previous mask would
            // be replaced and would keep its old permissions.
            QFile::remove(arquivo);
            ASSERT_TRUE(TExportador::Exportar(grade, arquivo));
            // A new file gets 0666 less the mask: 022 gives 0644, 077 gives 0600 and 002 gives
            // 0664.
            EXPECT_EQ(Modo(arquivo), int(0666 & ~mascara));
        }
    }
    // A file replaced keeps its permissions, whatever the format.
    for (const QString& extensao : {QStringLiteral("xlsx"), QStringLiteral("csv")}) {
        SCOPED_TRACE(extensao.toStdString());
        const QString arquivo = Caminho(QStringLiteral("modo.") + extensao);
        // These files remain from the last round above. 0640 matches none of the three modes
        // produced there, so finding it after the export shows that it was carried over from the
        // replaced file.
        ASSERT_EQ(::chmod(QFile::encodeName(arquivo).constData(), 0640), 0);
        ASSERT_TRUE(TExportador::Exportar(grade, arquivo));
        EXPECT_EQ(Modo(arquivo), 0640);
    }
}

TEST_F(Exportacao, XmlSoDeUmaGradeSobreConjuntoDeDados)
{
    QStandardItemModel modelo(1, 1);
    modelo.setHorizontalHeaderLabels({QStringLiteral("NOME")});
    modelo.setItem(0, 0, new QStandardItem(QStringLiteral("ANA")));
    // Built without a dataset as third argument, which is what makes the XML export refuse this
    // grid.
    const TGradeSaida grade(&modelo, {{QStringLiteral("Nome"), QStringLiteral("NOME")}});
    const QString arquivo = Caminho(QStringLiteral("grade.xml"));
    EXPECT_FALSE(TExportador::Exportar(grade, arquivo));
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral(
                               "O Formato de Arquivo especificado não é suportado por esta Base de dados. Selecione "
                               "outro Formato de Arquivo para exportar os dados.")));
    EXPECT_FALSE(QFile::exists(arquivo));
    // Any other format takes such a grid.
    EXPECT_TRUE(TExportador::Exportar(grade, Caminho(QStringLiteral("grade.csv"))));
    // The separator follows the last field too, so a line with one column still ends in a
    // semicolon before its CRLF.
    EXPECT_EQ(Ler(Caminho(QStringLiteral("grade.csv"))), QByteArray("NOME;\r\nANA;\r\n"));
}

namespace {
// A grid model as the query window's: its headers are the captions, not the
// fields, so the columns come by position.
class TModeloComTitulos : public QIdentityProxyModel {
public:
    // Only the horizontal display text is replaced, giving "Título 0", "Título 1" and so on; other
    // roles and the row headers come from the source model. A lookup of a field by its header
    // therefore finds nothing.
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole)
            return QStringLiteral("Título %1").arg(secao);
        return QIdentityProxyModel::headerData(secao, orientacao, papel);
    }
};
}

TEST_F(Exportacao, GradeQueNomeiaAsColunasPelaPosicao)
{
    TGradeSaida& fixture = Grade();
    TModeloComTitulos modelo;
    modelo.setSourceModel(fixture.Modelo());
    QList<TColunaSaida> colunas = ColunasGrade();
    // Clearing Campo leaves the position as the one way to find the column, so a match by name
    // cannot hide a wrong index.
    for (int c = 0; c < colunas.size(); ++c) {
        colunas[c].ColunaModelo = c;
        colunas[c].Campo.clear();
    }
    // The kind may come from the field's type instead of the values.
    colunas[0].Tipo = TGradeSaida::TipoDoMetaTipo(QMetaType::Int);
    EXPECT_EQ(colunas[0].Tipo, EnTipoColunaSaida::Inteiro);
    // An unknown type falls back to Automatico, the setting that leaves the kind to be found from
    // the values.
    EXPECT_EQ(TGradeSaida::TipoDoMetaTipo(QMetaType::UnknownType), EnTipoColunaSaida::Automatico);
    // The dataset is passed along with the proxy model because the XML export below requires one.
    const TGradeSaida grade(&modelo, colunas, fixture.ConjuntoDados());
    EXPECT_EQ(grade.ConjuntoDados(), fixture.ConjuntoDados());
    ASSERT_TRUE(TExportador::Exportar(grade, Caminho(QStringLiteral("grade.csv"))));
    // The proxy changes headers and not data, so both files must equal the golden ones made from
    // the grid that finds its columns by field name.
    EXPECT_EQ(Ler(Caminho(QStringLiteral("grade.csv"))), Ler(QStringLiteral(VELKOR_GOLDEN "/grade.csv")));
    ASSERT_TRUE(TExportador::Exportar(grade, Caminho(QStringLiteral("grade.xml"))));
    EXPECT_EQ(Ler(Caminho(QStringLiteral("grade.xml"))), Ler(QStringLiteral(VELKOR_GOLDEN "/grade.xml")));
}

namespace {
// A strict RFC 4180 reader: the records of a CSV or TSV text, each a list of
// fields; fails the test on a quote where none may be.
QList<QStringList> LerSeparado(const QString& texto, QChar separador)
{
    QList<QStringList> registros;
    QStringList campos;
    QString campo;
    bool aspas = false;
    // Walks the text once, with `aspas` telling whether the position is inside quotes. There,
    // separators and line breaks are plain content; outside, they close the field or the record.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (aspas) {
            // The doubled quote is tested before the closing one, and the extra step skips its
            // second half: "a""b" in quotes reads as a"b. In the other order the first of the pair
            // would end the field.
            if (c == u'"' && i + 1 < texto.size() && texto.at(i + 1) == u'"') {
                campo += c;
                ++i;
            } else if (c == u'"') {
                aspas = false;
            } else {
                campo += c;
            }
        } else if (c == u'"') {
            // A quote may open a field only at its very start, so text already gathered means the
            // writer left a field unquoted that needed quoting.
            EXPECT_TRUE(campo.isEmpty()) << "a quote inside an unquoted field";
            aspas = true;
        } else if (c == separador) {
            campos << campo;
            campo.clear();
        } else if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') {
            campos << campo;
            registros << campos;
            campos.clear();
            campo.clear();
            ++i;
        } else {
            EXPECT_FALSE(c == u'\r' || c == u'\n') << "a bare line break outside quotes";
            campo += c;
        }
    }
    // A record is added when its CRLF is met, so text after the last one is not returned and shows
    // up as a missing record in the caller's count.
    EXPECT_FALSE(aspas) << "an open quote at the end";
    return registros;
}
}

// Characters a format cannot hold, formulas, a leading tab, control
// characters and a text longer than a cell: every format writes a file its
// readers take, and one message counts what had to be changed.
TEST_F(Exportacao, ValoresHostisEmCadaFormatoGeramArquivosValidos)
{
    const QString longo(40000, QLatin1Char('L'));
    // The length 3 is needed for the text with a NUL: without it the conversion would stop at the
    // NUL and yield just "x".
    const QStringList valores = {QStringLiteral("Őrs"), QStringLiteral("=SUM(A1)"), QStringLiteral("\tX"),
                                 QStringLiteral("a\u0001b"), QString::fromUtf16(u"x\0y", 3), QStringLiteral("x\ry"),
                                 longo};
    QStandardItemModel modelo(valores.size(), 1);
    modelo.setHorizontalHeaderLabels({QStringLiteral("NOME")});
    for (int l = 0; l < valores.size(); ++l)
        modelo.setItem(l, 0, new QStandardItem(valores[l]));
    TColunaSaida coluna{QStringLiteral("Nome"), QStringLiteral("NOME")};
    // Fixes the kind as text, so that it does not depend on what the values look like.
    coluna.Tipo = EnTipoColunaSaida::Texto;
    const TGradeSaida grade(&modelo, {coluna});

    const struct {
        const char* Extensao;
        int Substituicoes;
    } formatos[] = {
        // "Ő" → "O" and U+0001, NUL dropped (tab and CR kept, quoted in
        // CSV/TSV); the page writes "Ő" as a reference and drops the two
        // controls; the workbook drops the NUL (and cuts the long text to a
        // cell, said apart).
        {"csv", 3}, {"csvi", 3}, {"tsv", 3}, {"txt", 3}, {"htm", 2}, {"xlsx", 1}};
    for (const auto& f : formatos) {
        SCOPED_TRACE(f.Extensao);
        const QString arquivo = Caminho(QStringLiteral("hostil.") + QLatin1String(f.Extensao));
        Dialogos::LimparExibidos();
        ASSERT_TRUE(TExportador::Exportar(grade, arquivo));
        ASSERT_EQ(Mensagens().size(), 1);
        // The message has a singular form of its own, which the workbook reaches with its single
        // replaced character. The cut cell, reported in the same message, must come before this
        // sentence.
        EXPECT_TRUE(Mensagens().first().endsWith(
            f.Substituicoes == 1
                ? QStringLiteral("Um caractere que o formato do arquivo não comporta foi substituído.")
                : QStringLiteral("%1 caracteres que o formato do arquivo não comporta foram substituídos.")
                      .arg(f.Substituicoes)))
            << Mensagens().first().toStdString();
        const QString extensao = QLatin1String(f.Extensao);
        EXPECT_EQ(Mensagens().first().contains(QStringLiteral(
                      "Uma célula tinha mais caracteres do que o formato do arquivo comporta e foi cortada.")),
                  extensao == QLatin1String("xlsx"))
            << Mensagens().first().toStdString();
        if (extensao == QLatin1String("xlsx")) {
            const LeitorXlsx::TPlanilha planilha = LeitorXlsx::Ler(arquivo);
            // Row 1 is the header, so value 0 sits in A2 and value 6, the long text, in A8. That
            // one is cut from 40000 to 32767 characters, the most an Excel cell holds.
            EXPECT_EQ(planilha.Celulas.value(QStringLiteral("A2")).Valor, QStringLiteral("Őrs"));
            EXPECT_EQ(planilha.Celulas.value(QStringLiteral("A3")).Valor, QStringLiteral("=SUM(A1)"));
            EXPECT_EQ(planilha.Celulas.value(QStringLiteral("A8")).Valor.size(), 32767);
            continue;
        }
        const QString texto = Win1252::Decodificar(Ler(arquivo));
        for (const QChar c : texto)
            EXPECT_FALSE(c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') << int(c.unicode());
        if (extensao == QLatin1String("htm")) {
            // 336 is the decimal code of "Ő", U+0150, which Windows-1252 lacks.
            EXPECT_TRUE(texto.contains(QStringLiteral("&#336;rs")));
            EXPECT_TRUE(texto.contains(QStringLiteral(">ab<")));
            continue;
        }
        if (extensao == QLatin1String("txt")) {
            // Seven values and the header make eight line ends. The lone CR inside "x\ry" is not
            // counted, as no LF follows it.
            EXPECT_EQ(texto.count(QStringLiteral("\r\n")), valores.size() + 1) << "one line per row";
            EXPECT_TRUE(texto.contains(QStringLiteral("Ors")));
            continue;
        }
        const QChar separador = extensao == QLatin1String("tsv") ? u'\t' : extensao == QLatin1String("csvi") ? u',' : u';';
        const QList<QStringList> registros = LerSeparado(texto, separador);
        ASSERT_EQ(registros.size(), valores.size() + 1);
        // In these formats a text starting with "=" or a tab gets an apostrophe in front, so that
        // a spreadsheet does not run it. The workbook above needs none, since its cells are typed
        // as text.
        const QStringList esperados = {QStringLiteral("Ors"), QStringLiteral("'=SUM(A1)"), QStringLiteral("'\tX"),
                                       QStringLiteral("ab"),  QStringLiteral("xy"),        QStringLiteral("x\ry"),
                                       longo};
        // Record 0 is the header, hence the shift by one. Only the first field is read because the
        // separator after the last column leaves an empty field behind it.
        for (int l = 0; l < esperados.size(); ++l)
            EXPECT_EQ(registros[l + 1].value(0), esperados[l]) << l;
    }
}

// Characters that are no XML characters at all (U+FFFE, U+FFFF, a
// surrogate without its pair) in a workbook's cells: its shared strings stay
// well-formed, each such character is a U+FFFD, and the message counts them.
TEST_F(Exportacao, PlanilhaComCaracteresQueOXmlNaoAdmiteEBemFormada)
{
    // The first three texts hold one inadmissible character each, which gives the count of 3 in
    // the message. The fourth is a valid surrogate pair and must be neither changed nor counted.
    const QStringList valores = {QString::fromUtf16(u"a\uFFFEb"), QString::fromUtf16(u"c\uFFFFd"),
                                 QString(QChar(0xD800)) + QStringLiteral("e"),
                                 QString::fromUtf16(u"\U0001F600 ok")};
    QStandardItemModel modelo(valores.size(), 1);
    modelo.setHorizontalHeaderLabels({QStringLiteral("NOME")});
    for (int l = 0; l < valores.size(); ++l)
        modelo.setItem(l, 0, new QStandardItem(valores[l]));
    TColunaSaida coluna{QStringLiteral("Nome"), QStringLiteral("NOME")};
    coluna.Tipo = EnTipoColunaSaida::Texto;
    const TGradeSaida grade(&modelo, {coluna});
    const QString arquivo = Caminho(QStringLiteral("naoxml.xlsx"));
    Dialogos::LimparExibidos();
    ASSERT_TRUE(TExportador::Exportar(grade, arquivo));
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().endsWith(
        QStringLiteral("3 caracteres que o formato do arquivo não comporta foram substituídos.")))
        << Mensagens().first().toStdString();
    // The raw entry is parsed on its own, so that well-formedness is judged by a strict XML parser
    // and not by what the workbook reader accepts.
    const QByteArray compartilhadas = LeitorXlsx::Entradas(arquivo).value(QStringLiteral("xl/sharedStrings.xml"));
    ASSERT_FALSE(compartilhadas.isEmpty());
    QXmlStreamReader leitura(compartilhadas);
    // atEnd also turns true on an error, so the loop ends either way and hasError tells the two
    // apart.
    while (!leitura.atEnd())
        leitura.readNext();
    EXPECT_FALSE(leitura.hasError()) << leitura.errorString().toStdString();
    const LeitorXlsx::TPlanilha planilha = LeitorXlsx::Ler(arquivo);
    EXPECT_EQ(planilha.Celulas.value(QStringLiteral("A2")).Valor, QString::fromUtf16(u"a\uFFFDb"));
    EXPECT_EQ(planilha.Celulas.value(QStringLiteral("A3")).Valor, QString::fromUtf16(u"c\uFFFDd"));
    EXPECT_EQ(planilha.Celulas.value(QStringLiteral("A4")).Valor, QString::fromUtf16(u"\uFFFDe"));
    EXPECT_EQ(planilha.Celulas.value(QStringLiteral("A5")).Valor, QString::fromUtf16(u"\U0001F600 ok"))
        << "a character beyond the BMP is kept whole";
}

// The XML packet of fields whose names are no XML names and values with
// control characters: a well-formed file, names rewritten the same way every
// time, each control character escaped and counted.
TEST_F(Exportacao, XmlComNomesInvalidosEControlesEBemFormado)
{
    // Declared before the grid and so destroyed after it, keeping the dataset alive for as long as
    // the grid refers to it.
    auto dados = std::make_unique<TDataAccess>();
    // RDB$DATABASE has exactly one row in Firebird, so the query yields one record. The quoted
    // aliases allow a space and a leading digit, neither of which fits an XML name as it stands.
    QAbstractItemModel* modelo = dados->CriaOrigemDados(
        0, QStringLiteral("HOSTIL"), QString(), QString(),
        QStringLiteral("SELECT 'a' || ASCII_CHAR(1) || 'b' AS \"MEU TEXTO\", 'x' AS \"1TEXTO\", 'y' AS NOME "
                       "FROM RDB$DATABASE"));
    ASSERT_NE(modelo, nullptr);
    // The grid shows only NOME, yet three fields are expected in the file: the XML is made from
    // the dataset, not from the grid's columns.
    const TGradeSaida grade(modelo, {{QStringLiteral("Nome"), QStringLiteral("NOME")}},
                            dados->OrigemDados(0)->ClientDataSet());
    const QString arquivo = Caminho(QStringLiteral("hostil.xml"));
    Dialogos::LimparExibidos();
    ASSERT_TRUE(TExportador::Exportar(grade, arquivo));
    EXPECT_TRUE(Mensagens().value(0).endsWith(
        QStringLiteral("Um caractere que o formato do arquivo não comporta foi substituído.")))
        << Mensagens().value(0).toStdString();
    QXmlStreamReader leitura(Ler(arquivo));
    QXmlStreamAttributes linha;
    QStringList nomes;
    // Gathers the names declared by the FIELD elements in file order and keeps the attributes of
    // the ROW element, of which the query gives just one.
    while (!leitura.atEnd()) {
        leitura.readNext();
        if (leitura.isStartElement() && leitura.name() == QLatin1String("FIELD"))
            nomes << leitura.attributes().value(QStringLiteral("attrname")).toString();
        if (leitura.isStartElement() && leitura.name() == QLatin1String("ROW"))
            linha = leitura.attributes();
    }
    EXPECT_FALSE(leitura.hasError()) << leitura.errorString().toStdString();
    // The space becomes an underscore and a leading digit gets one in front. The row's attributes
    // below must use the same rewritten names, or its values could not be matched to their fields.
    EXPECT_EQ(nomes, QStringList({"MEU_TEXTO", "_1TEXTO", "NOME"}));
    // U+0001 is written out as _x0001_ here, whereas the text formats drop it; either way it
    // counts as one replaced character.
    EXPECT_EQ(linha.value(QStringLiteral("MEU_TEXTO")).toString(), QStringLiteral("a_x0001_b"));
    EXPECT_EQ(linha.value(QStringLiteral("_1TEXTO")).toString(), QStringLiteral("x"));
}
