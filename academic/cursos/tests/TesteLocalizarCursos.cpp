// The course and stage searches: the typed text narrows the list by
// containment (prefix, whole word, apostrophe, "%" taken literally), the
// school condition, one or several courses chosen, and the keys of the text.
#include "SuporteCursos.h"

#include "ClsDialogos.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarEtapas.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>

namespace {
// The values of a grid's column, in row order.
QStringList Coluna(QWidget* janela, const char* grade, int coluna)
{
    QStringList valores;
    auto* tabela = Controle<QTableView>(janela, grade);
    // A missing grid gives an empty list; a caller expecting rows then fails on the comparison
    // instead of crashing here.
    if (!tabela)
        return valores;
    QAbstractItemModel* modelo = tabela->model();
    // A model that loads on demand counts just the rows fetched so far, so everything is fetched
    // before rowCount is used.
    while (modelo->canFetchMore({}))
        modelo->fetchMore({});
    for (int linha = 0; linha < modelo->rowCount(); ++linha)
        valores << modelo->index(linha, coluna).data().toString();
    return valores;
}
}  // namespace

TEST_F(TesteCursos, BuscaDeCursosPorPrefixoPalavraInteiraEApostrofo)
{
    CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    CriarCurso(QStringLiteral("CURSO D'ÁGUA"));
    CriarCurso(QStringLiteral("TÉCNICO 100% PRÁTICO"), 10, 4);
    CriarCurso(QStringLiteral("FUNDAMENTAL EJA"), 11, 3);
    // The answer is registered before the call that opens the dialog. The callback runs while
    // LocalizarCurso is waiting, and the value it returns is the result the dialog ends with.
    Responder<TUILocalizarCursos>([](TUILocalizarCursos* busca) {
        // The hint about choosing several courses has no place in a search for a single one.
        EXPECT_FALSE(Controle<QWidget>(busca, "LblAvisoSelecaoMultipla")->isVisibleTo(busca));
        // The expected names are in creation order, and an empty text lists all four. Percent and
        // underscore are SQL wildcards: taken as such, both would match every course, whereas here
        // the first finds one name and the second none.
        const struct {
            const char* texto;
            QStringList nomes;
        } casos[] = {
            {"", {"ENSINO FUNDAMENTAL", "CURSO D'ÁGUA", "TÉCNICO 100% PRÁTICO", "FUNDAMENTAL EJA"}},
            {"ENS", {"ENSINO FUNDAMENTAL"}},  // a prefix
            {"fundamental", {"ENSINO FUNDAMENTAL", "FUNDAMENTAL EJA"}},  // a whole word, typed in lower case
            {"D'ÁG", {"CURSO D'ÁGUA"}},
            {"100%", {"TÉCNICO 100% PRÁTICO"}},
            {"%", {"TÉCNICO 100% PRÁTICO"}},  // no wildcard
            {"_", {}},
            {"PROFISSIONAL", {"TÉCNICO 100% PRÁTICO"}},  // the modality
            {"' OR 1=1 --", {}},
            {"XYZ", {}},
        };
        for (const auto& caso : casos) {
            Digitar(busca, "EdtParametrosLocalizar", QString::fromUtf8(caso.texto));
            EXPECT_EQ(Coluna(busca, "DbgLocalizaCurso", 1), caso.nomes) << caso.texto;
        }
        // Narrowed to one row, the list needs no selection before OK.
        Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("D'ÁG"));
        Clicar(busca, "BtnOk");
        return busca->result();
    });
    auto curso = Logica().LocalizarCurso(0, false);
    ASSERT_TRUE(curso);
    EXPECT_EQ(curso->Nome(), QStringLiteral("CURSO D'ÁGUA"));
    EXPECT_EQ(curso->ListaResultadosCurso()->Quantidade(), 17) << "fully loaded";
}

TEST_F(TesteCursos, BuscaDeCursosPelaEscolaEComVariasEscolhas)
{
    // The rows inserted below fit the substitute school table; with the real one in the build the
    // test is skipped.
    if (!EscolasSubstitutas())
        GTEST_SKIP() << "the schools' own table is in this build";
    const int a = CriarCurso(QStringLiteral("A"));
    const int b = CriarCurso(QStringLiteral("B"));
    const int c = CriarCurso(QStringLiteral("C"));
    // School 10 has course A and, below, school 20 has course C. B belongs to neither, which lets
    // the school condition be told apart in both directions.
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (10, :A, 'SIM')"),
             {{QStringLiteral("A"), a}});
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (20, :C, 'SIM')"),
             {{QStringLiteral("C"), c}});
    // Prepares one search that notes the listed names and cancels. It must be called again before
    // each search, and the list passed in is held by reference, so it has to outlive that search.
    auto nomes = [](QStringList& saida) {
        Responder<TUILocalizarCursos>([&saida](TUILocalizarCursos* busca) {
            saida = Coluna(busca, "DbgLocalizaCurso", 1);
            Clicar(busca, "BtnCancelar");
            return busca->result();
        });
    };
    QStringList vistos;
    nomes(vistos);
    EXPECT_FALSE(Logica().LocalizarCurso(10, true));
    EXPECT_EQ(vistos, QStringList{QStringLiteral("A")});
    nomes(vistos);
    // With false the condition is turned around: the courses school 10 does not have, here B and
    // C.
    Logica().LocalizarCurso(10, false);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    nomes(vistos);
    // With several schools a course is listed if one of them has it: A through 10, C through 20.
    Logica().LocalizarCursos({10, 20}, true);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));

    // Several chosen, in the order of the selection; two rows selected leave
    // no single course to change or view.
    Responder<TUILocalizarCursos>([](TUILocalizarCursos* busca) {
        EXPECT_TRUE(Controle<QWidget>(busca, "LblAvisoSelecaoMultipla")->isVisibleTo(busca));
        auto* grade = Controle<QTableView>(busca, "DbgLocalizaCurso");
        QItemSelectionModel* selecao = grade->selectionModel();
        // Starts from no selection, so a row the dialog selected on opening cannot mix with the
        // two below.
        selecao->clearSelection();
        // Row 2 is selected before row 0 on purpose: C then A in the result shows the order of
        // selection, where list order would give A then C.
        selecao->select(grade->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selecao->select(grade->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_FALSE(Controle<QWidget>(busca, "BtnAlterar")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(busca, "BtnVisualizar")->isEnabled());
        Clicar(busca, "BtnOk");
        return busca->result();
    });
    // With no schools given there is no school condition, and all three courses are offered.
    auto cursos = Logica().LocalizarCursos({}, true);
    ASSERT_TRUE(cursos);
    ASSERT_EQ(cursos->Quantidade(), 2);
    EXPECT_EQ(cursos->Item(0)->Nome(), QStringLiteral("C"));
    EXPECT_EQ(cursos->Item(1)->Nome(), QStringLiteral("A"));
    EXPECT_EQ(cursos->Item(1)->Codigo(), a);
    (void)b;

    // Confirming with nothing selected gives the current row's course.
    Responder<TUILocalizarCursos>([](TUILocalizarCursos* busca) {
        // Clearing the selection leaves the current index where it was, on the first row, so OK
        // still has a course to give: A.
        Controle<QTableView>(busca, "DbgLocalizaCurso")->selectionModel()->clearSelection();
        Clicar(busca, "BtnOk");
        return busca->result();
    });
    cursos = Logica().LocalizarCursos({}, true);
    ASSERT_TRUE(cursos);
    ASSERT_EQ(cursos->Quantidade(), 1);
    EXPECT_EQ(cursos->Item(0)->Nome(), QStringLiteral("A"));
}

TEST_F(TesteCursos, BuscaDeEtapasESetasNoTexto)
{
    Responder<TUILocalizarEtapas>([](TUILocalizarEtapas* busca) {
        EXPECT_EQ(Controle<QLabel>(busca, "LblNomeModulo")->text(), QStringLiteral("Localizar etapa"));
        Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("médio"));
        // The text is turned to capitals as it is typed, accented letters included, which is why
        // lower case finds the stages.
        EXPECT_EQ(Controle<QLineEdit>(busca, "EdtParametrosLocalizar")->text(), QStringLiteral("MÉDIO"));
        const QStringList etapas = Coluna(busca, "DbgLocalizaEtapa", 2);
        // Without this an empty list would pass the loop below with nothing checked.
        EXPECT_FALSE(etapas.isEmpty());
        for (const QString& etapa : etapas)
            EXPECT_TRUE(etapa.contains(QStringLiteral("MÉDIO"))) << etapa.toStdString();
        // Down moves the grid's row; the caret stays in the text.
        auto* texto = Controle<QLineEdit>(busca, "EdtParametrosLocalizar");
        auto* grade = Controle<QTableView>(busca, "DbgLocalizaEtapa");
        // The key goes to the text field, not to the grid, and the grid moves from row 0 to row 1.
        QTest::keyClick(texto, Qt::Key_Down);
        EXPECT_EQ(grade->currentIndex().row(), 1);
        EXPECT_EQ(texto->text(), QStringLiteral("MÉDIO"));
        // Two presses from row 1: the first reaches row 0 and the second must stay there.
        QTest::keyClick(texto, Qt::Key_Up);
        QTest::keyClick(texto, Qt::Key_Up);
        EXPECT_EQ(grade->currentIndex().row(), 0);
        Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("EJA - ENSINO MÉDIO"));
        Clicar(busca, "BtnOk");
        return busca->result();
    });
    auto etapa = Logica().LocalizarEtapa();
    ASSERT_TRUE(etapa);
    EXPECT_EQ(etapa->CodigoEtapa(), 12);
    EXPECT_EQ(etapa->CodigoEnsino(), 4);
    EXPECT_EQ(etapa->NomeEnsino(), QStringLiteral("EDUCAÇÃO DE JOVENS E ADULTOS"));
    EXPECT_GT(etapa->CodigoModalidade(), 0);

    // Confirming an empty list gives nothing.
    Responder<TUILocalizarEtapas>([](TUILocalizarEtapas* busca) {
        Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("NADA ASSIM"));
        Clicar(busca, "BtnOk");
        return busca->result();
    });
    EXPECT_FALSE(Logica().LocalizarEtapa());
}
