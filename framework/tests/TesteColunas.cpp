// Column lists, legends, the filter tables and the names the visibility
// strings are kept under: no database.
#include "NxqExcecoes.h"
#include "NxqFiltro.h"
#include "NxqLegendas.h"
#include "NxqListaColunas.h"
#include "NxqUtilsGrade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Two "Aulas dadas" as in the classes' grid: each template keeps its field.
TListaColunas Turmas()
{
    // The tests rely on this order: position 0 is the fallback column, positions 1 and 2 share a
    // title, and position 4 is the one checked for visibility. A new column goes at the end, and
    // the expected count of 5 changes with it.
    return TListaColunas({{"CODIGOTURMA", "Código", 60},
                          {"CARGAHORARIA", "Aulas dadas", 80},
                          {"AULASDADAS", "Aulas dadas", 80},
                          {"NOMEUSUARIO", "Usuário", 300},
                          {"DATA", "Data", 80}});
}

}  // namespace

TEST(ListaColunas, ModelosNaOrdemDeclaradaEBuscas)
{
    const TListaColunas lista = Turmas();
    ASSERT_EQ(lista.Quantidade(), 5);
    // Both columns at positions 1 and 2 are titled "Aulas dadas", so the field is what shows that
    // neither replaced the other.
    EXPECT_EQ(lista.Colunas()[1].Campo, "CARGAHORARIA");
    EXPECT_EQ(lista.Colunas()[1].Largura, 80);
    // The templates give only field, title and width; a column built from those three is visible.
    EXPECT_TRUE(lista.Colunas()[4].Visivel);
    // By field exactly; by title the first, with the first column as fallback.
    EXPECT_EQ(lista.ColunaPorCampo(QStringLiteral("AULASDADAS")), &lista.Colunas()[2]);
    // The lookup by field respects case and has no fallback, so a caller must be ready for null.
    EXPECT_EQ(lista.ColunaPorCampo(QStringLiteral("aulasdadas")), nullptr);
    // Two columns answer to this title, and the one declared first wins: CARGAHORARIA, not
    // AULASDADAS.
    EXPECT_EQ(lista.ColunaPorTitulo(QStringLiteral("Aulas dadas"))->Campo, "CARGAHORARIA");
    // Other case counts as another title, so this falls back to the first column. Comparing
    // addresses also shows that the result points into the list itself, not to a copy, so it must
    // not outlive the list.
    EXPECT_EQ(lista.ColunaPorTitulo(QStringLiteral("aulas dadas")), &lista.Colunas().front());
    // An empty list has no first column to fall back on, the one case here where the lookup by
    // title gives null.
    EXPECT_EQ(TListaColunas({}).ColunaPorTitulo(QStringLiteral("Código")), nullptr);
}

TEST(ListaColunas, OrdemVemDoModeloDaColuna)
{
    const TListaColunas lista = Turmas();
    // The title is only a key to find the column; the field of that column is what goes into the
    // order. The direction respects case: "Crescente" gives ASC, while "crescente" in the last
    // check gives DESC, as "Decrescente" does.
    EXPECT_EQ(MontarOrdem(lista, QStringLiteral("Usuário"), QStringLiteral("Crescente")).Texto(), "NOMEUSUARIO ASC");
    EXPECT_EQ(MontarOrdem(lista, QStringLiteral("Data"), QStringLiteral("Decrescente")).Texto(), "DATA DESC");
    // A configured title that names no column orders by the first column.
    EXPECT_EQ(MontarOrdem(lista, QStringLiteral("NOME; DROP TABLE X"), QStringLiteral("crescente")).Texto(),
              "CODIGOTURMA DESC");
}

TEST(ColunasVisiveis, SecaoComMaiusculasSoDeAaZ)
{
    // The two parts are joined by one space, and the capital Ã passes through unchanged.
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("Alunos"), QStringLiteral("PADRÃO")), "ALUNOS PADRÃO");
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("Turmas"), QStringLiteral("DISCIPLINA X PROFESSOR")),
              "TURMAS DISCIPLINA X PROFESSOR");
    // The small ó stays small between raised letters. Raising accented letters too would give
    // another name, and a visibility string kept under this one would no longer be found.
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("Históricos"), QStringLiteral("PADRÃO")), "HISTóRICOS PADRÃO");
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("Calendários escolares"), QStringLiteral("PADRÃO")),
              "CALENDáRIOS ESCOLARES PADRÃO");
    // Without a second part the joining space is left out as well.
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("ACOES"), QString()), "ACOES");
}

TEST(Legendas, EntradaForaDaTabelaEhAZero)
{
    // An entry is found by its position in the list; the number beside the title is its colour.
    const QList<TEntradaLegenda> entradas = {{QStringLiteral("Todas"), 0}, {QStringLiteral("Uma"), 0x5757F2}};
    EXPECT_EQ(Legendas::Titulo(entradas, 1), "Uma");
    EXPECT_EQ(Legendas::Cor(entradas, 1), Cores::TCor(0x5757F2));
    // The values just outside a list of two, one on each side: both take entry 0, title and colour
    // alike.
    for (int fora : {-1, 2}) {
        EXPECT_EQ(Legendas::Titulo(entradas, fora), "Todas");
        EXPECT_EQ(Legendas::Cor(entradas, fora), Cores::TCor(0));
    }
    // With no entry 0 to fall back on, the title is empty.
    EXPECT_EQ(Legendas::Titulo({}, 0), QString());
    // Stands in for a data row: ATIVO answers "SIM" and whatever other field is asked for answers
    // "sim", so the two checks differ only in case.
    const TCampoLinha linha = [](const QString& campo) {
        return campo == QLatin1String("ATIVO") ? QVariant(QStringLiteral("SIM")) : QVariant(QStringLiteral("sim"));
    };
    EXPECT_TRUE(Legendas::Sim(linha, "ATIVO"));
    EXPECT_FALSE(Legendas::Sim(linha, "OUTRO")) << "the data sources' yes is upper case";
}

TEST(Filtro, TabelasDeOperadoresEMensagens)
{
    // Operators are known by their position in the tables, so these checks pin number, caption and
    // SQL together; reordering a table would change what a given number means.
    EXPECT_EQ(Filtros::OperadorToStr(8), "termina com");
    EXPECT_EQ(Filtros::StrToOperador(QStringLiteral("não está entre")), 3);
    EXPECT_EQ(Filtros::OperadorSQL(5), "NOT STARTING WITH");
    EXPECT_EQ(Filtros::OperadorLogicoToStr(2), QString());
    EXPECT_EQ(Filtros::StrToOperadorLogico(QStringLiteral("ou")), 1);
    // Gives the message of the filter exception, or an empty text when nothing is thrown, so a
    // call that wrongly succeeds fails its comparison. An exception of another type is not caught
    // here and fails the test.
    const auto mensagem = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const FiltroInvalidoException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // The messages differ in the final mark and in the capital of "Relacional", and each is
    // compared exactly, so they cannot be merged into one text without changing these checks.
    EXPECT_EQ(mensagem([] { Filtros::OperadorToStr(16); }), "Operador relacional inválido.");
    EXPECT_EQ(mensagem([] { Filtros::StrToOperador(QStringLiteral("parece")); }), "Operador relacional inválido!");
    EXPECT_EQ(mensagem([] { Filtros::OperadorSQL(-1); }), "Operador Relacional inválido.");
    EXPECT_EQ(mensagem([] { Filtros::OperadorLogicoToStr(3); }), "Operador lógico inválido.");
    // The capital "E" is refused: captions of logical operators are matched with their case, as
    // "ou" was above.
    EXPECT_EQ(mensagem([] { Filtros::StrToOperadorLogico(QStringLiteral("E")); }), "Operador lógico inválido.");

    EXPECT_EQ(Filtros::OperadoresTipo(Filtros::kTexto).first(), "contém");
    EXPECT_EQ(Filtros::OperadoresTipo(Filtros::kTexto).size(), 10);
    // Lists compare item by item, so the order of the operators is checked as well as their
    // presence.
    EXPECT_EQ(Filtros::OperadoresTipo(Filtros::kData),
              QStringList({"é igual a", "é diferente de", "é maior do que", "é maior ou igual a", "é menor do que",
                           "é menor ou igual a", "está entre", "não está entre", "é nulo", "não é nulo"}));
}

TEST(Filtro, DescricaoECopia)
{
    TFiltro f;
    f.SetNomeColuna(QStringLiteral("Nascimento"));
    f.SetTipoDados(Filtros::kData);
    f.SetOperador(Filtros::Entre);
    f.SetLimiteInferior(QStringLiteral("01/01/2010"));
    f.SetLimiteSuperior(QStringLiteral("31/12/2010"));
    f.SetOperadorLogico(Filtros::Nenhum);
    // With no logical operator its text is empty, but the space after it stays, hence the leading
    // one.
    EXPECT_EQ(f.MontaDescricao(), " Nascimento está entre 01/01/2010 e 31/12/2010");
    f.SetOperadorLogico(Filtros::Ou);
    f.SetTipoDados(Filtros::kTexto);
    f.SetOperador(Filtros::Nulo);
    // A null test has nothing to compare with: the limits set earlier are left out and the
    // description ends in the space that follows the operator.
    EXPECT_EQ(f.MontaDescricao(), "ou Nascimento é nulo ");
    f.SetAtivo(true);
    f.SetFixo(true);
    f.SetCampoBD(QStringLiteral("NASCIMENTO"));
    f.SetValor(QStringLiteral("v"));
    TFiltro copia;
    copia.Copia(f);
    EXPECT_EQ(copia.MontaDescricao(), f.MontaDescricao());
    EXPECT_TRUE(copia.Ativo());
    EXPECT_TRUE(copia.Fixo());
    EXPECT_EQ(copia.CampoBD(), "NASCIMENTO");
    // The description of a null test shows no limits, so equal descriptions would not reveal a
    // limit lost in the copy; it is read directly.
    EXPECT_EQ(copia.LimiteSuperior(), "31/12/2010");
}
