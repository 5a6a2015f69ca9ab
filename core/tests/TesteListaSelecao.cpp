// The item of a select list a field of an order stands for: the next packet
// of a grid compares that item's expression in WHERE and reads its value
// from the column the rows name it by, so a field matched to another item
// repeats or skips rows.
#include "ClsListaSelecao.h"

#include <QString>

#include <gtest/gtest.h>

// Runs a table of order fields against select lists. Each case reads its list with Ler, looks the
// field up with Item, then checks the item's name, expression and aggregate flag, or that no item
// was found.
TEST(ListaSelecao, CampoDaOrdemAchaOItemQueONomeia)
{
    // Column numbers count from 1, so field 2 is CODIGOUSUARIO and field 4 is past the end.
    const QString tresColunas = QStringLiteral("SELECT CODIGOACAO, CODIGOUSUARIO, ACAO FROM TABACOES");
    // A rename hides the column's own name: ACAO finds nothing, while A.ACAO finds the item by its
    // expression and TEXTO by its alias. A.CODIGOUSUARIO still matches the bare CODIGOUSUARIO, but
    // X.CODIGOACAO does not match A.CODIGOACAO, whose qualifier differs.
    const QString renomeadas = QStringLiteral(
        "SELECT A.CODIGOACAO, A.ACAO AS TEXTO, U.NOME AS USUARIO, CODIGOUSUARIO, DATA "
        "FROM TABACOES A LEFT JOIN TABUSUARIOS U ON U.CODIGOUSUARIO = A.CODIGOUSUARIO");
    // The quoted column loses its quotes in the item's name and keeps them in its expression.
    const QString expressoes = QStringLiteral(
        "SELECT DISTINCT CODIGO, UPPER(NOME) NOME, \"Apelido\", COUNT(*) OVER () AS TOTAL FROM T");
    const struct {
        const char* Caso;
        QString Consulta;
        const char* Campo;
        const char* Nome;  // the item's name; null when no item stands for the field
        const char* Expressao;
        // True for COUNT(*) OVER () alone; UPPER(NOME) is a function call too, but works row by
        // row.
        bool Agregada;
    } casos[] = {
        {"a bare name", tresColunas, "ACAO", "ACAO", "ACAO", false},
        {"a qualified column the list names bare, the last of three", tresColunas, "TABACOES.ACAO", "ACAO", "ACAO",
         false},
        {"a qualified column the list names bare, the middle one", tresColunas, "TABACOES.CODIGOUSUARIO",
         "CODIGOUSUARIO", "CODIGOUSUARIO", false},
        {"a qualified column in lower case with blanks", tresColunas, "tabacoes . acao", "ACAO", "ACAO", false},
        {"a qualified column the list lacks", tresColunas, "TABACOES.DATA", nullptr, nullptr, false},
        {"a column number", tresColunas, "2", "CODIGOUSUARIO", "CODIGOUSUARIO", false},
        {"a column number past the list", tresColunas, "4", nullptr, nullptr, false},
        {"a qualified column the list renames", renomeadas, "A.ACAO", "TEXTO", "A.ACAO", false},
        {"another table's qualified column the list renames", renomeadas, "U.NOME", "USUARIO", "U.NOME", false},
        {"an alias", renomeadas, "TEXTO", "TEXTO", "A.ACAO", false},
        {"a renamed column by its own name", renomeadas, "ACAO", nullptr, nullptr, false},
        {"a qualified column the list names bare after renamed ones", renomeadas, "A.CODIGOUSUARIO", "CODIGOUSUARIO",
         "CODIGOUSUARIO", false},
        {"a qualified column the list names bare, the last one", renomeadas, "A.DATA", "DATA", "DATA", false},
        {"a table the list does not qualify by", renomeadas, "X.CODIGOACAO", nullptr, nullptr, false},
        {"an expression's alias without AS", expressoes, "NOME", "NOME", "UPPER(NOME)", false},
        {"a quoted name, qualified", expressoes, "T.\"Apelido\"", "Apelido", "\"Apelido\"", false},
        {"a window function's alias", expressoes, "TOTAL", "TOTAL", "COUNT(*) OVER ()", true},
        {"a column number in a list that takes a table whole", QStringLiteral("SELECT T.*, X FROM T"), "1", nullptr,
         nullptr, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const ListaSelecao::TLista lista = ListaSelecao::Ler(c.Consulta);
        ASSERT_TRUE(lista.Lida);
        const ListaSelecao::TItem* item = ListaSelecao::Item(lista, QString::fromLatin1(c.Campo));
        if (!c.Nome) {
            // The streamed text is evaluated just when the check fails, that is when item is not
            // null, so a null item is not dereferenced here.
            EXPECT_EQ(item, nullptr) << item->Nome.toStdString();
            continue;
        }
        // Stops the whole test, later cases included, because the checks below dereference item.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Nome.toStdString(), c.Nome);
        EXPECT_EQ(item->Expressao.toStdString(), c.Expressao);
        EXPECT_EQ(item->Agregada, c.Agregada);
    }
}
