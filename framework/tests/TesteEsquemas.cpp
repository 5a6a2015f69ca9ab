// The column manager, its scheme files and the visibility strings kept per
// view in Configuracao.ini.
#include "ClsArquivoIni.h"
#include "ClsDialogos.h"
#include "NxqEsquemas.h"
#include "NxqGerenciadorColunas.h"
#include "NxqUtilsGrade.h"
#include "SuporteConsulta.h"
#include "UntCaminhos.h"

#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// The match is exact, including case and accents, and the first row wins; -1 means no row has that
// text. The tests pass the result straight to item(), which gives null for -1, so the title asked
// for must be in the list.
int Linha(QListWidget* lista, const QString& titulo)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text() == titulo)
            return i;
    return -1;
}

// Makes the queued answer for the name prompt. The name is captured by value because the action
// runs later, when the prompt opens, and may then outlive the caller's string. The returned code
// becomes the outcome of the dialog.
std::function<int(QWidget*)> Responder(const QString& nome)
{
    return [nome](QWidget* w) {
        auto* pergunta = qobject_cast<QInputDialog*>(w);
        EXPECT_NE(pergunta, nullptr);
        EXPECT_EQ(pergunta->windowTitle(), "Salvar Esquema");
        EXPECT_EQ(pergunta->labelText(), "Salvar Esquema atual como:");
        pergunta->setTextValue(nome);
        return int(QDialog::Accepted);
    };
}

}

class Esquemas_ : public TesteConsulta {};

TEST_F(Esquemas_, SalvarEEscolherUmEsquema)
{
    AbrirGrade();
    const int sexo = m_grade->Modelo()->ColunaPorTitulo(QStringLiteral("Sexo"));
    // Queued before the window exists: the manager opens further down and this action then plays
    // the user inside it. Captured locals stay valid because the action has run by the end of the
    // statement that opens the manager.
    Dialogos::EnfileirarAcao([&](QWidget* janela) {
        EXPECT_EQ(janela->windowTitle(), "Ocultar ou reexibir colunas");
        auto* lista = Controle<QListWidget>(janela, "LstColunas");
        auto* esquemas = Controle<QComboBox>(janela, "CboEsquemas");
        EXPECT_EQ(lista->count(), 8);
        EXPECT_EQ(esquemas->count(), 1) << "only the empty item";
        // Unticking a row acts on the grid straight away, without waiting for the window to be
        // accepted, so the visibility can be checked on the next line.
        lista->item(Linha(lista, QStringLiteral("Sexo")))->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(m_grade->ColunaVisivel(sexo)) << "hidden at once";
        // The click opens the name prompt while this action is still running; the second queued
        // action answers it. When click() returns, the scheme has been saved and is the current
        // item of the combo box.
        Controle<QPushButton>(janela, "BtnSalvar")->click();
        EXPECT_EQ(esquemas->currentText(), "Sem sexo");

        // Marks changed after saving; choosing the scheme brings its marks back.
        lista->item(Linha(lista, QStringLiteral("Sexo")))->setCheckState(Qt::Checked);
        EXPECT_TRUE(m_grade->ColunaVisivel(sexo));
        // Changing a mark by hand drops the choice back to item 0, the empty one, since the marks
        // no longer match the saved scheme.
        EXPECT_EQ(esquemas->currentIndex(), 0);
        // Every column is hidden first so that loading the scheme has to turn seven columns back
        // on; with just Sexo differing, a load that merely hid columns would pass too.
        qobject_cast<TUIGerenciadorColunas*>(janela)->PmnOpcoesSelecao()->findChild<QAction*>("PmiDesmarcarTodas")->trigger();
        EXPECT_EQ(m_grade->TextoVisibilidade(), "FFFFFFFF");
        esquemas->setCurrentIndex(esquemas->findText(QStringLiteral("Sem sexo")));
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the signal is sent by hand to make the window load the scheme.
        emit esquemas->activated(esquemas->currentIndex());
        // One letter per column in grid order, T shown and F hidden: the third letter is Sexo, at
        // index 2.
        EXPECT_EQ(m_grade->TextoVisibilidade(), "TTFTTTTT");
        EXPECT_EQ(lista->item(Linha(lista, QStringLiteral("Sexo")))->checkState(), Qt::Unchecked);
        return int(QDialog::Accepted);
    });
    // Queued second because the prompt opens second. The outer spaces must be trimmed: the combo
    // box shows "Sem sexo" and the file is "Sem sexo.esf".
    Dialogos::EnfileirarAcao(Responder(QStringLiteral("  Sem sexo ")));
    // Both queued actions must be used up by the end of this statement; one left over would answer
    // a dialog it was not meant for.
    TGerenciadorColunas{m_grade.get()};
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);

    // The scheme is an INI file: MODULO/Nome ties it to a grid, and COLUNAS holds one key per
    // column title, accents included, with "1" for shown and "0" for hidden.
    const TArquivoIni esquema(m_pasta.filePath(QStringLiteral("Sem sexo.esf")));
    EXPECT_EQ(esquema.LerTexto(QStringLiteral("MODULO"), QStringLiteral("Nome")), "DbgConsultaFixtura");
    EXPECT_EQ(esquema.LerTexto(QStringLiteral("COLUNAS"), QStringLiteral("Sexo")), "0");
    EXPECT_EQ(esquema.LerTexto(QStringLiteral("COLUNAS"), QStringLiteral("Observação")), "1");

    // Offered to this grid only; a missing key shows its column.
    EXPECT_EQ(Esquemas::Listar(m_pasta.path(), QStringLiteral("DbgConsultaFixtura")), QStringList({"Sem sexo"}));
    EXPECT_TRUE(Esquemas::Listar(m_pasta.path(), QStringLiteral("DbgConsultaServidores")).isEmpty());
    // The answer follows the titles passed in, not the keys of the file: Sexo is stored as "0" and
    // gives false, Nova has no key and gives true.
    EXPECT_EQ(Esquemas::Ler(m_pasta.path(), QStringLiteral("Sem sexo"), {QStringLiteral("Sexo"), QStringLiteral("Nova")}),
              QList<bool>({false, true}));
}

TEST_F(Esquemas_, NomeDeEsquemaNaoSaiDaPasta)
{
    AbrirGrade();
    // The subfolder has to exist, or "sub/dentro" could fail merely for want of a folder and prove
    // nothing about the name check.
    QDir(m_pasta.path()).mkdir(QStringLiteral("sub"));
    // Covers parent and child folders with both kinds of slash, an absolute path, a drive prefix,
    // the bare parent folder, a wildcard and a line break.
    const QStringList invalidos = {QStringLiteral("../fora"), QStringLiteral("sub/dentro"), QStringLiteral("..\\fora"),
                                   QStringLiteral("/tmp/absoluto"), QStringLiteral("c:esquema"), QStringLiteral(".."),
                                   QStringLiteral("a*b"), QStringLiteral("linha\nnova")};
    for (const QString& nome : invalidos) {
        SCOPED_TRACE(nome.toStdString());
        // Emptied for each name so that the last message read below belongs to this round.
        Dialogos::LimparExibidos();
        Dialogos::EnfileirarAcao([](QWidget* janela) {
            Controle<QPushButton>(janela, "BtnSalvar")->click();
            EXPECT_EQ(Controle<QComboBox>(janela, "CboEsquemas")->count(), 1) << "nothing added";
            return int(QDialog::Accepted);
        });
        Dialogos::EnfileirarAcao(Responder(nome));
        TGerenciadorColunas{m_grade.get()};
        // Must stop the test here, because last() may not be called on an empty list.
        ASSERT_FALSE(Dialogos::Exibidos().isEmpty());
        EXPECT_EQ(Dialogos::Exibidos().last().Texto,
                  QStringLiteral("'%1' não é um nome de arquivo válido. O Esquema não pôde ser salvo.").arg(nome.trimmed()));
    }
    // Looks in the places where the names would have landed had they been joined to the folder:
    // the folder itself, its subfolder, its parent and the absolute path.
    EXPECT_TRUE(QDir(m_pasta.path()).entryList({QStringLiteral("*.esf")}).isEmpty());
    EXPECT_TRUE(QDir(m_pasta.path() + QStringLiteral("/sub")).entryList(QDir::Files).isEmpty());
    QDir acima(m_pasta.path());
    acima.cdUp();
    EXPECT_FALSE(QFile::exists(acima.filePath(QStringLiteral("fora.esf"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/absoluto.esf")));
    // The rule must not go too far: accents, spaces, digits and parentheses stay allowed.
    EXPECT_TRUE(Esquemas::NomeValido(QStringLiteral("Série 2024 (manhã)")));
}

TEST_F(Esquemas_, VisibilidadePorVisaoIdaEVolta)
{
    // The section joins both parts with a space in upper case, so this view is read back below
    // from "FIXTURA PADRÃO".
    const QString secao = ColunasVisiveis::Secao(QStringLiteral("Fixtura"), QStringLiteral("PADRÃO"));
    AbrirGrade(secao);
    // The default string is longer than the grid, but the text returned has one letter per
    // existing column, hence eight.
    EXPECT_EQ(m_grade->TextoVisibilidade(), "TTTTTTTT") << "forty T when nothing is stored";
    m_grade->SetColunaVisivel(2, false);
    m_grade->SetColunaVisivel(7, false);
    ASSERT_TRUE(ColunasVisiveis::Gravar(secao, m_grade->TextoVisibilidade()));
    EXPECT_EQ(TArquivoIni(CaminhoConfiguracaoIni()).LerTexto(QStringLiteral("FIXTURA PADRÃO"), QStringLiteral("Colunas")),
              "TTFTTTTF");
    // Another view's section is its own.
    EXPECT_EQ(ColunasVisiveis::Ler(ColunasVisiveis::Secao(QStringLiteral("Fixtura"), QStringLiteral("OUTRA"))),
              QString(40, QLatin1Char('T')));

    // A second grid on the same data and section can know the hidden columns just from the file,
    // which proves the round trip. Indexes 2 and 7 come back as the F in "TTFTTTTF".
    TGradeConsulta outra;
    outra.SetDados(m_dados->OrigemDados(0)->ClientDataSet());
    MorUtils::MontarColunasGrid(TListaColunasFixtura(), &outra, secao, QStringLiteral("Nome"));
    EXPECT_EQ(outra.TextoVisibilidade(), "TTFTTTTF");
    // The order title is bold, the others plain; widths from the templates.
    EXPECT_TRUE(outra.Modelo()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(outra.Modelo()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(outra.columnWidth(1), 300);
    // A shorter string hides the columns beyond its end.
    outra.AplicarVisibilidade(QStringLiteral("TFT"));
    EXPECT_EQ(outra.TextoVisibilidade(), "TFTFFFFF");
}

TEST_F(Esquemas_, ColunasSeguemOsCamposDaVisaoEMaisDeQuarentaEscondemOResto)
{
    // A view with the fields in another order, EXTRA without a template, and
    // a template (SEXO) the view does not deliver.
    ASSERT_NE(m_dados->CriaOrigemDados(0, Fixtura::kEvento, QString(), QString(),
                                       QStringLiteral("SELECT EXTRA, NOME, CODIGO FROM VISFIXTURACONSULTA")),
              nullptr);
    // The data source at index 0 was just created again, so the grid needs the new data set before
    // its columns are built from the fields.
    m_grade->SetDados(m_dados->OrigemDados(0)->ClientDataSet());
    MorUtils::MontarColunasGrid(TListaColunasFixtura(), m_grade.get());
    // Of the three fields delivered, EXTRA has no template and gives no column. The other two keep
    // the order of the SELECT, so Nome comes before Código.
    ASSERT_EQ(m_grade->QuantidadeColunas(), 2);
    EXPECT_EQ(m_grade->Coluna(0).Modelo.Titulo, "Nome");
    EXPECT_EQ(m_grade->Coluna(1).Modelo.Titulo, "Código");
    EXPECT_EQ(m_grade->Modelo()->data(m_grade->Modelo()->index(0, 0)).toString(), "ANA SILVA");

    QList<TColunaGrade> quarentaECinco;
    QStringList campos;
    // Builds templates C1 to C45 and the matching fields "1 AS C1", "2 AS C2" and so on, selected
    // from Firebird's one-row system table, so that field and template always pair up.
    for (int i = 1; i <= 45; ++i) {
        quarentaECinco.append({QStringLiteral("C%1").arg(i), QStringLiteral("Coluna %1").arg(i), 40});
        campos.append(QStringLiteral("%1 AS C%1").arg(i));
    }
    ASSERT_NE(m_dados->CriaOrigemDados(0, Fixtura::kEvento, QString(), QString(),
                                       QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(campos.join(QStringLiteral(", ")))),
              nullptr);
    m_grade->SetDados(m_dados->OrigemDados(0)->ClientDataSet());
    // Nothing is stored for this section, so the default of forty T applies; columns 41 to 45 lie
    // past its end and are hidden.
    MorUtils::MontarColunasGrid(TListaColunas(quarentaECinco), m_grade.get(), QStringLiteral("SEM STRING"));
    EXPECT_EQ(m_grade->TextoVisibilidade(), QString(40, QLatin1Char('T')) + QString(5, QLatin1Char('F')));
}
