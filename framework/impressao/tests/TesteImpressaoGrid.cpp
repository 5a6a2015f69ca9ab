// The grid print on the fixture grid: the page against its golden file, the
// totals only where they belong, hidden columns left out, every value
// escaped, and the grid back on its row.
#include "ClsConjuntoDados.h"
#include "EnumFormatoTimbre.h"
#include "NxqImpressaoUtils.h"
#include "SuporteImpressao.h"
#include "UntCaminhos.h"
#include "UntImpressaoGrid.h"

#include <QDir>

namespace {

// The print at a fixed moment, so the page can be compared.
class TImpressaoGridTeste : public TImpressaoGrid {
public:
    using TImpressaoGrid::TImpressaoGrid;

protected:
    QDateTime Agora() const override { return QDateTime(QDate(2024, 3, 15), QTime(14, 5)); }
};

class ImpressaoGrid : public TesteImpressao {
protected:
    // The letterhead source outlives the test that installs it, so it is removed here; otherwise
    // the next print would carry this test's school.
    void TearDown() override
    {
        ImpressaoUtils::DefinirFonteTimbre(nullptr);
        TesteImpressao::TearDown();
    }

    // Prints the grid and gives the page as text.
    QString Imprimir(const TGradeSaida& grade, const QString& filtros = QString())
    {
        // The title given here is also the name the action log shows in capitals, as the last test
        // of the grid checks.
        TImpressaoGridTeste impressao(grade, filtros, QStringLiteral("Cursos"));
        impressao.Imprimir();
        // Latin-1 maps each byte to the character of the same number, so no byte of the page is
        // lost or merged before it is compared.
        return QString::fromLatin1(Ler(CaminhoExportFile()));
    }

    // The fixture grid with some columns hidden.
    TGradeSaida GradeSem(const QStringList& ocultas)
    {
        // The flags are changed on a local list, which goes to a new grid over the same model, so
        // the fixture's own columns stay visible for later prints.
        QList<TColunaSaida> colunas = ColunasGrade();
        for (TColunaSaida& coluna : colunas)
            if (ocultas.contains(coluna.Titulo))
                coluna.Visivel = false;
        return TGradeSaida(Grade().Modelo(), colunas);
    }
};

}

TEST_F(ImpressaoGrid, PaginaIgualAoArquivoDeReferencia)
{
    // Name, municipality and state are filled in; the remaining fields keep their defaults, so the
    // page is compared with a partly filled letterhead.
    ImpressaoUtils::DefinirFonteTimbre([] {
        TDadosTimbre d;
        d.Formato = EnFormatoTimbre::TimbreLadoALado;
        d.Estabelecimento.Nome = QStringLiteral("EMEF MODELO");
        d.Estabelecimento.Municipio = QStringLiteral("Vitória");
        d.Estabelecimento.UF = QStringLiteral("ES");
        return d;
    });
    const QString pagina = Imprimir(Grade(), QStringLiteral("Nome começa com \"<A>\""));
    const QString referencia = QStringLiteral(VELKOR_GOLDEN "/impressao_grid.htm");
    // With the variable set to 1 the fresh page replaces the reference before the comparison,
    // which then reads back what was just written. Unset it to check against the stored page.
    if (qEnvironmentVariableIntValue("VELKOR_GRAVAR_REFERENCIAS") == 1)
        Gravar(referencia, pagina.toLatin1());
    EXPECT_EQ(pagina, QString::fromLatin1(Ler(referencia)));
}

TEST_F(ImpressaoGrid, TotaisSoOndeCabem)
{
    struct TCaso {
        const char* Nome;
        // Titles as they appear in the column list; GradeSem hides the columns whose Titulo is
        // here.
        QStringList Ocultas;
        QString Totais;  // the totals row, or empty when there is none
    };
    // Vagas is a counted column; every real column is summed; the code is not.
    const QString nbsp = QStringLiteral("<td class=\"ValorTexto\">&nbsp;</td>\n");
    // The full row has seven cells in column order, and a column without a total still gets its
    // blank cell so that the others stay aligned. Hiding Valor removes its cell and leaves six;
    // hiding Vagas as well leaves nothing to total, so the whole row goes.
    const QList<TCaso> casos = {
        {"todas as colunas", {},
         QStringLiteral("<tr class=\"Totais\">\n<td class=\"ValorInteiro\">&nbsp;</td>\n") + nbsp
             + QStringLiteral("<td class=\"ValorData\">&nbsp;</td>\n<td class=\"ValorReal\">1.214,25</td>\n") + nbsp
             + QStringLiteral("<td class=\"ValorData\">&nbsp;</td>\n<td class=\"ValorInteiro\">22</td>\n</tr>\n")},
        {"sem a coluna real", {QStringLiteral("Valor")},
         QStringLiteral("<tr class=\"Totais\">\n<td class=\"ValorInteiro\">&nbsp;</td>\n") + nbsp
             + QStringLiteral("<td class=\"ValorData\">&nbsp;</td>\n") + nbsp
             + QStringLiteral("<td class=\"ValorData\">&nbsp;</td>\n<td class=\"ValorInteiro\">22</td>\n</tr>\n")},
        {"sem coluna que se totalize", {QStringLiteral("Valor"), QStringLiteral("Vagas")}, QString()},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QString pagina = Imprimir(GradeSem(c.Ocultas));
        const qsizetype inicio = pagina.indexOf(QStringLiteral("<tr class=\"Totais\">"));
        if (c.Totais.isEmpty()) {
            EXPECT_EQ(inicio, -1);
            // There is no row to compare in this case, and an empty expected text would match at
            // any position.
            continue;
        }
        // Stops here when the row is missing, since a start of -1 would compare the wrong piece of
        // the page.
        ASSERT_GE(inicio, 0);
        // Cutting the page to the expected length compares the totals row alone, whatever follows
        // it.
        EXPECT_EQ(pagina.mid(inicio, c.Totais.size()), c.Totais);
        for (const QString& oculta : c.Ocultas)
            EXPECT_FALSE(pagina.contains(QStringLiteral(">%1</td>").arg(oculta))) << oculta.toStdString();
    }
}

TEST_F(ImpressaoGrid, ValoresEscapadosColunasOcultasFora)
{
    const QString pagina = Imprimir(Grade());
    EXPECT_TRUE(pagina.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("JOS\xC9 &quot;Z\xC9&quot; DA SILVA; FILHO")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("interno"))) << "a hidden column is not printed";
    EXPECT_FALSE(pagina.contains(QStringLiteral("TabelaFiltros"))) << "no filter, no filter table";
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"ValorTextoQuebra\">Simples</td>")));
    // The literal is split after \xF5 because the next letter, e, is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td class=\"ValorTexto\">Observa\xE7\xF5""es</td>")));
}

TEST_F(ImpressaoGrid, GradeVoltaAoRegistroEmQueEstava)
{
    TGradeSaida& grade = Grade();
    // A row other than the first, so a print that ended at the start of the data would be noticed.
    grade.ConjuntoDados()->SetRegistroAtual(2);
    Imprimir(grade);
    EXPECT_EQ(grade.LinhaAtual(), 2);
    // The highest code is the newest action, which is the one this print recorded.
    EXPECT_EQ(Valor(QStringLiteral("SELECT FIRST 1 ACAO FROM TABACOES ORDER BY CODIGOACAO DESC")).toString(),
              QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE CURSOS."));
}
