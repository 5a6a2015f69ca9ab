// The filters of a grid on a real database: the condition text and
// parameters each table row builds, and the rows the fixture view gives for it.
#include "ClsErroConversao.h"
#include "NxqCondicao.h"
#include "NxqExcecoes.h"
#include "SuporteConsulta.h"

#include <QDate>
#include <QTime>

namespace {

// One filter written as plain text, the way a user would type it. The order of the fields matters
// because the tables fill them by position; the defaults let a row stop after Valor. The pointers
// need to live just until Filtro() has copied them.
struct TDefinicao {
    const char* Coluna;
    const char* Campo;
    const char* Tipo;
    int Operador;
    const char* Valor;
    int Logico = Filtros::E;
    // The limits serve the operators Entre and NaoEntre, whose rows leave Valor empty.
    const char* Inferior = "";
    const char* Superior = "";
    bool Ativo = true;
};

// Turns a table row into a filter owned by the caller, who normally hands it over to
// AdicionaFiltro(). The texts are read as UTF-8 because titles such as "Código" carry accents.
std::unique_ptr<TFiltro> Filtro(const TDefinicao& d)
{
    auto f = std::make_unique<TFiltro>();
    f->SetAtivo(d.Ativo);
    f->SetNomeColuna(QString::fromUtf8(d.Coluna));
    f->SetCampoBD(QString::fromUtf8(d.Campo));
    f->SetTipoDados(QString::fromUtf8(d.Tipo));
    f->SetOperador(d.Operador);
    f->SetValor(QString::fromUtf8(d.Valor));
    f->SetLimiteInferior(QString::fromUtf8(d.Inferior));
    f->SetLimiteSuperior(QString::fromUtf8(d.Superior));
    f->SetOperadorLogico(d.Logico);
    return f;
}

// One row of the table test: the filters to add in order, then the exact SQL text, the parameters
// by name and the codes of the rows expected from the database.
struct TCaso {
    const char* Nome;
    QList<TDefinicao> Filtros;
    const char* Condicao;
    TParametros Parametros;
    QList<int> Codigos;
};

}

class Filtros_ : public TesteConsulta {};

TEST_F(Filtros_, TabelaDeFiltrosCondicaoParametrosELinhas)
{
    using namespace Filtros;
    // The text is compared to the letter, so brackets and spacing count. AND binds tighter than
    // OR: in the second case row 5 is not "F" (the F rows are 1, 3, 6 and 7) and is still found,
    // which grouping from left to right would lose. Text parameters are cast to VARCHAR(2001),
    // room for a 1000-character value with each character escaped plus the leading %: 2 x 1000 +
    // 1. Null and not null on text split the eight rows, {2, 3, 8} against {1, 4, 5, 6, 7}.
    const TCaso casos[] = {
        {"contém ignora a caixa",
         {{"Nome", "NOME", "texto", Contem, "ana"}},
         "(NOME CONTAINING CAST(:F1 AS VARCHAR(2001)))",
         {{"F1", QStringLiteral("ana")}},
         {1, 5}},
        {"E antes de OU: A ou (B e C)",
         {{"Nome", "NOME", "texto", Contem, "ANA M", Nenhum},
          {"Nome", "NOME", "texto", Contem, "SOUZA", Ou},
          {"Sexo", "SEXO", "texto", Igual, "F", E}},
         "(NOME CONTAINING CAST(:F1 AS VARCHAR(2001))) OR (NOME CONTAINING CAST(:F2 AS VARCHAR(2001))) AND (SEXO = CAST(:F3 AS VARCHAR(2001)))",
         {{"F1", QStringLiteral("ANA M")}, {"F2", QStringLiteral("SOUZA")}, {"F3", QStringLiteral("F")}},
         {5, 7}},
        {"um filtro inativo não entra",
         {{"Nome", "NOME", "texto", Contem, "CARLA", Nenhum}, {"Sexo", "SEXO", "texto", Igual, "M", E, "", "", false}},
         "(NOME CONTAINING CAST(:F1 AS VARCHAR(2001)))",
         {{"F1", QStringLiteral("CARLA")}},
         {3, 6}},
        {"é nulo em texto inclui o vazio",
         {{"Observação", "OBSERVACAO", "texto", Nulo, ""}},
         "((OBSERVACAO IS NULL) OR (OBSERVACAO = ''))",
         {},
         {2, 3, 8}},
        {"não é nulo em texto exclui o vazio",
         {{"Observação", "OBSERVACAO", "texto", NaoNulo, ""}},
         "((OBSERVACAO IS NOT NULL) AND (OBSERVACAO <> ''))",
         {},
         {1, 4, 5, 6, 7}},
        {"é nulo fora de texto",
         {{"Nascimento", "NASCIMENTO", "data", Nulo, ""}},
         "(NASCIMENTO IS NULL)",
         {},
         {4}},
        {"entre datas",
         {{"Nascimento", "NASCIMENTO", "data", Entre, "", Nenhum, "01/01/2010", "31/12/2010"}},
         "(NASCIMENTO BETWEEN :F1 AND :F2)",
         {{"F1", QDate(2010, 1, 1)}, {"F2", QDate(2010, 12, 31)}},
         {1, 5}},
        {"não está entre horas",
         {{"Hora", "HORA", "hora", NaoEntre, "", Nenhum, "08:00", "10:00"}},
         "(HORA NOT BETWEEN :F1 AND :F2)",
         {{"F1", QTime(8, 0)}, {"F2", QTime(10, 0)}},
         {2, 6, 7, 8}},
        {"começa com: % é literal",
         {{"Nome", "NOME", "texto", ComecaCom, "CARLA 50%"}},
         "(NOME STARTING WITH CAST(:F1 AS VARCHAR(2001)))",
         {{"F1", QStringLiteral("CARLA 50%")}},
         {3}},
        {"contém: _ é literal",
         {{"Nome", "NOME", "texto", Contem, "L_X"}},
         "(NOME CONTAINING CAST(:F1 AS VARCHAR(2001)))",
         {{"F1", QStringLiteral("L_X")}},
         {4}},
        {"termina com: _ e % são literais",
         {{"Nome", "NOME", "texto", TerminaCom, "_X"}},
         "(NOME LIKE CAST(:F1 AS VARCHAR(2001)) ESCAPE '\\')",
         {{"F1", QStringLiteral("%\\_X")}},
         {4}},
        {"não termina com",
         {{"Nome", "NOME", "texto", NaoTerminaCom, "OFF"}},
         "(NOME NOT LIKE CAST(:F1 AS VARCHAR(2001)) ESCAPE '\\')",
         {{"F1", QStringLiteral("%OFF")}},
         {1, 2, 4, 5, 6, 7, 8}},
        {"não começa com",
         {{"Nome", "NOME", "texto", NaoComecaCom, "DANIEL"}},
         "(NOME NOT STARTING WITH CAST(:F1 AS VARCHAR(2001)))",
         {{"F1", QStringLiteral("DANIEL")}},
         {1, 2, 3, 5, 6, 7}},
        {"real com vírgula e milhar",
         {{"Valor", "VALOR", "real", Maior, "1.000,00"}},
         "(VALOR > :F1)",
         {{"F1", 1000.0}},
         {2}},
        {"real vazio é zero",
         {{"Valor", "VALOR", "real", MenorIgual, ""}},
         "(VALOR <= :F1)",
         {{"F1", 0.0}},
         {5}},
        {"inteiro",
         {{"Código", "CODIGO", "inteiro", Diferente, "3"}},
         "(CODIGO <> :F1)",
         {{"F1", 3}},
         {1, 2, 4, 5, 6, 7, 8}},
        {"data e hora filtra como data",
         {{"Cadastro", "CADASTRO", "data", Igual, "10/01/2020"}},
         "(CAST(CADASTRO AS DATE) = :F1)",
         {{"F1", QDate(2020, 1, 10)}},
         {1, 2}},
        {"um segundo filtro sem operador lógico junta por E",
         {{"Sexo", "SEXO", "texto", Igual, "M", Nenhum}, {"Valor", "VALOR", "real", Menor, "50", Nenhum}},
         "(SEXO = CAST(:F1 AS VARCHAR(2001))) AND (VALOR < :F2)",
         {{"F1", QStringLiteral("M")}, {"F2", 50.0}},
         {8}},
    };
    AbrirGrade();
    // The unfiltered rows are the base for the table: without all eight here, the code lists below
    // would mean nothing.
    ASSERT_EQ(Codigos(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // Starting from an empty list makes the parameters begin at F1 again and keeps the
        // previous case out of the condition.
        m_filtros->LimpaFiltros();
        for (const TDefinicao& d : caso.Filtros)
            m_filtros->AdicionaFiltro(Filtro(d));
        // Builds the condition without applying it; AdicionaFiltro() has already done that for
        // each filter, which is why the data source must hold an equal condition and the rows are
        // already filtered.
        const TCondicao condicao = m_filtros->MontaWhere();
        EXPECT_EQ(condicao.Texto, QString::fromUtf8(caso.Condicao));
        EXPECT_EQ(condicao.Parametros, caso.Parametros);
        EXPECT_EQ(m_dados->OrigemDados(0)->Condicao(), condicao) << "applied to the data source";
        EXPECT_EQ(Codigos(), caso.Codigos);
    }
    m_filtros->LimpaFiltros();
    EXPECT_TRUE(m_dados->OrigemDados(0)->Condicao().Vazia());
    EXPECT_EQ(Codigos().size(), 8);

    // A value at or past the column's length is a search that finds nothing,
    // for every text operator; one past the filters' limit names its column.
    for (const int op : {Igual, ComecaCom, Contem, TerminaCom, NaoTerminaCom}) {
        // The underscores check the escaping as well: "ends with" sends thirty of them as sixty
        // characters plus the leading %. Unescaped, they would match any name of thirty characters
        // or more.
        for (const QByteArray& valor : {QByteArray(60, 'A'), QByteArray(30, '_'), QByteArray(100, 'Z')}) {
            SCOPED_TRACE(op);
            m_filtros->LimpaFiltros();
            m_filtros->AdicionaFiltro(Filtro({"Nome", "NOME", "texto", op, valor.constData()}));
            // No name ends with these values, so the negated operator keeps all eight rows while
            // the others find none.
            EXPECT_EQ(Codigos().size(), op == NaoTerminaCom ? 8 : 0);
        }
    }
    m_filtros->LimpaFiltros();
    try {
        // 1001 is the first length refused. The temporary array lives until the end of this
        // statement, long enough for Filtro() to copy it.
        m_filtros->AdicionaFiltro(Filtro({"Nome", "NOME", "texto", Contem, QByteArray(1001, 'A').constData()}));
        // The refusal may come from adding the filter or from building the condition; the failure
        // below is reached when neither throws.
        m_filtros->MontaWhere();
        ADD_FAILURE() << "accepted";
    } catch (const FiltroInvalidoException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("O valor do filtro da coluna \"Nome\" tem mais de 1000 caracteres."));
    }
    m_filtros->LimpaFiltros();
}

TEST_F(Filtros_, CampoSoDaGradeEValorInvalidoNaoTocaAGrade)
{
    AbrirGrade();
    m_filtros->AdicionaFiltro(Filtro({"Sexo", "SEXO", "texto", Filtros::Igual, "F", Filtros::Nenhum}));
    // These four rows are the state that each refusal below has to leave untouched.
    ASSERT_EQ(Codigos(), QList<int>({1, 3, 6, 7}));

    // A field the grid has no column for never reaches SQL, however it is written.
    const char* const estranhos[] = {"EXTRA", "SEXO = SEXO OR 1", "sexo", "CODIGO) OR (1=1"};
    for (const char* campo : estranhos) {
        SCOPED_TRACE(campo);
        EXPECT_THROW(m_filtros->AdicionaFiltro(Filtro({"Sexo", campo, "texto", Filtros::Igual, "M"})),
                     FiltroInvalidoException);
        // The count stays at the one filter added at the start, so a refused filter cannot come
        // back with the next valid one.
        EXPECT_EQ(m_filtros->Filtros().size(), 1u) << "the refused filter is not kept";
        EXPECT_EQ(Codigos(), QList<int>({1, 3, 6, 7}));
    }
    // Unknown type or operator codes.
    EXPECT_THROW(m_filtros->AdicionaFiltro(Filtro({"Sexo", "SEXO", "booleano", Filtros::Igual, "M"})),
                 FiltroInvalidoException);
    EXPECT_THROW(m_filtros->AdicionaFiltro(Filtro({"Sexo", "SEXO", "texto", 16, "M"})), FiltroInvalidoException);
    // A value that cannot be read as its type: the grid keeps its rows.
    EXPECT_THROW(m_filtros->AdicionaFiltro(Filtro({"Código", "CODIGO", "inteiro", Filtros::Igual, "1 OR 1=1"})),
                 EErroConversao);
    EXPECT_THROW(m_filtros->AdicionaFiltro(Filtro({"Hora", "HORA", "hora", Filtros::Igual, "25:00"})), EErroConversao);
    EXPECT_EQ(Codigos(), QList<int>({1, 3, 6, 7}));
    // A quote in a text value is only a character of the value.
    m_filtros->AdicionaFiltro(Filtro({"Nome", "NOME", "texto", Filtros::Contem, "' OR ''='"}));
    // The text travels as a parameter and is searched for literally; no name contains it, so the
    // result is empty. Had it become part of the SQL, its OR could have brought rows back.
    EXPECT_EQ(Codigos(), QList<int>());
}

TEST_F(Filtros_, FixosFicamSobOsDoUsuarioEOperacoesDaLista)
{
    AbrirGrade();
    auto fixo = Filtro({"Sexo", "SEXO", "texto", Filtros::Igual, "F", Filtros::E});
    // Has to be set before the filter is added, since it decides whether it joins the fixed list
    // or the user's.
    fixo->SetFixo(true);
    m_filtros->AdicionaFiltro(std::move(fixo));
    // The first fixed filter has nothing before it to join, so the E it came with is dropped.
    EXPECT_EQ(m_filtros->FiltrosFixos().front()->OperadorLogico(), Filtros::Nenhum);
    m_filtros->AdicionaFiltro(Filtro({"Nome", "NOME", "texto", Filtros::Contem, "CARLA", Filtros::E}));
    m_filtros->AdicionaFiltro(Filtro({"Nome", "NOME", "texto", Filtros::Contem, "ANA", Filtros::Ou}));
    EXPECT_EQ(m_filtros->Filtros().front()->OperadorLogico(), Filtros::Nenhum) << "the first gets no joint";
    // Fixed filters number their parameters FX1 onwards and the user's start at F1, so the names
    // never clash. The brackets around the user's group keep its OR under the fixed filter: CARLA
    // gives 3 and 6, ANA gives 1 and 5, and row 5 falls out because it is not "F". Without them,
    // AND would bind to CARLA alone and row 5 would appear.
    EXPECT_EQ(m_filtros->MontaWhere().Texto,
              "((SEXO = CAST(:FX1 AS VARCHAR(2001)))) AND ((NOME CONTAINING CAST(:F1 AS VARCHAR(2001))) OR (NOME CONTAINING CAST(:F2 AS VARCHAR(2001))))")
        << m_filtros->MontaWhere().Texto.toStdString();
    EXPECT_EQ(Codigos(), QList<int>({1, 3, 6}));
    // The description, the count and the search by column deal with the user's filters; the fixed
    // one on Sexo shows up in none of them.
    EXPECT_EQ(m_filtros->DescricaoFiltros(), "Nome contém CARLA ou Nome contém ANA");
    EXPECT_EQ(m_filtros->QuantidadeAtivos(), 2);
    EXPECT_TRUE(m_filtros->ExisteFiltroColuna(QStringLiteral("Nome")));
    EXPECT_FALSE(m_filtros->ExisteFiltroColuna(QStringLiteral("Sexo")));

    // Titles of filtered columns take the colour; the others none.
    const TModeloGrade* modelo = m_grade->Modelo();
    const int nome = modelo->ColunaPorTitulo(QStringLiteral("Nome"));
    EXPECT_EQ(modelo->headerData(nome, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0x05, 0x5D, 0xFE));
    // Column 0 has no filter, so the model answers with an invalid value and leaves the colour to
    // the view.
    EXPECT_FALSE(modelo->headerData(0, Qt::Horizontal, Qt::ForegroundRole).isValid());

    // Deleting the first makes the second the first, without its "ou".
    m_filtros->ExcluiFiltro(0);
    EXPECT_EQ(m_filtros->Filtros().front()->OperadorLogico(), Filtros::Nenhum);
    EXPECT_EQ(m_filtros->DescricaoFiltros(), "Nome contém ANA");
    EXPECT_EQ(Codigos(), QList<int>({1}));

    // Switching every filter off: no user condition, plain titles, filters still there.
    m_filtros->SetAtivoFiltro(0, false);
    // With a single group left, the outer brackets used for joining two groups disappear.
    EXPECT_EQ(m_filtros->MontaWhere().Texto, "(SEXO = CAST(:FX1 AS VARCHAR(2001)))");
    // A filter that is switched off still counts as present here, although it no longer colours
    // its column title.
    EXPECT_TRUE(m_filtros->PossuiFiltros());
    EXPECT_FALSE(modelo->headerData(nome, Qt::Horizontal, Qt::ForegroundRole).isValid());

    // Kept and restored copies; clearing leaves the fixed filter.
    m_filtros->SetAtivoFiltro(0, true);
    // Stores the list while it holds just the ANA filter; the one added next is what restoring has
    // to undo.
    m_filtros->GuardaFiltros();
    m_filtros->AdicionaFiltro(Filtro({"Código", "CODIGO", "inteiro", Filtros::Maior, "5", Filtros::E}));
    EXPECT_EQ(Codigos(), QList<int>());
    m_filtros->RestauraFiltros();
    EXPECT_EQ(m_filtros->Filtros().size(), 1u);
    // The rows are still those of the discarded filter: the list is back but the data source keeps
    // its old condition until AplicaFiltros() runs.
    EXPECT_EQ(Codigos(), QList<int>()) << "restoring leaves applying to its caller";
    m_filtros->AplicaFiltros();
    EXPECT_EQ(Codigos(), QList<int>({1}));
    m_filtros->ExcluiFiltrosColuna(QStringLiteral("Nome"));
    // The fixed filter is still in force, yet the answer is false because the question covers the
    // user's filters.
    EXPECT_FALSE(m_filtros->PossuiFiltros());
    // Clearing the user's filters leaves the four rows of the fixed one; its own clearing call
    // below brings all eight back without a separate apply.
    m_filtros->LimpaFiltros();
    EXPECT_EQ(Codigos(), QList<int>({1, 3, 6, 7}));
    m_filtros->LimpaFiltrosFixos();
    EXPECT_EQ(Codigos().size(), 8);
}

// Whatever a grid answers for a field, only a plain identifier reaches the
// SQL text: the condition is refused, naming the column, before anything runs.
TEST(MontaWhere, CampoQueNaoEIdentificadorERecusado)
{
    // Besides the SQL fragments, the list holds lower case, a leading digit and an empty name,
    // each refused by the same rule.
    for (const char* campo : {"NOME) OR (1=1", "NOME;", "NOME --", "nome", "1NOME", ""}) {
        SCOPED_TRACE(campo);
        // Stands in for a grid that accepts the field and answers with this text. The builder
        // therefore has to check the name itself, without the help of the check made when a filter
        // is added.
        const TResolvedorCampo resolver = [&](const QString&) { return std::optional<TCampoSQL>(TCampoSQL{QString::fromUtf8(campo)}); };
        const auto f = Filtro({"Nome", "NOME", "texto", Filtros::Contem, "ANA"});
        try {
            // The builder receives plain pointers; the filter stays owned by this scope, which
            // must outlast the call.
            Condicao::MontaWhere({f.get()}, resolver);
            ADD_FAILURE() << "accepted";
        } catch (const FiltroInvalidoException& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("O filtro da coluna \"Nome\" se refere a um campo que não pertence a esta grade."));
        }
    }
    // Digits, the underscore and the dollar sign are accepted after the first letter, in contrast
    // with "1NOME" above.
    const TResolvedorCampo valido = [](const QString&) { return std::optional<TCampoSQL>(TCampoSQL{QStringLiteral("NOME_2$")}); };
    const auto f = Filtro({"Nome", "NOME", "texto", Filtros::Igual, "ANA"});
    EXPECT_EQ(Condicao::MontaWhere({f.get()}, valido).Texto, "(NOME_2$ = CAST(:F1 AS VARCHAR(2001)))");
}
