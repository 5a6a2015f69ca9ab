// What a grid's filter condition says it is made of: a term per active
// filter (field, comparison, parameters), whether only AND joins them, and
// whether some of it is free text; and what its readers learn from that
// (the value a field is fixed to, whether only known fields are tested).
#include "NxqCondicao.h"
#include "SuporteConsulta.h"

#include <QDate>
#include <QSet>

namespace {

struct TDefinicaoComposicao {
    const char* Campo;
    const char* Tipo;
    int Operador;
    const char* Valor;
    int Logico = Filtros::E;
    const char* Inferior = "";
    const char* Superior = "";
    bool Ativo = true;
    bool Fixo = false;
};

std::unique_ptr<TFiltro> FiltroComposicao(const TDefinicaoComposicao& d)
{
    auto f = std::make_unique<TFiltro>();
    f->SetAtivo(d.Ativo);
    f->SetFixo(d.Fixo);
    f->SetNomeColuna(QString::fromUtf8(d.Campo));
    f->SetCampoBD(QString::fromUtf8(d.Campo));
    f->SetTipoDados(QString::fromUtf8(d.Tipo));
    f->SetOperador(d.Operador);
    f->SetValor(QString::fromUtf8(d.Valor));
    f->SetLimiteInferior(QString::fromUtf8(d.Inferior));
    f->SetLimiteSuperior(QString::fromUtf8(d.Superior));
    f->SetOperadorLogico(d.Logico);
    return f;
}

bool CampoConhecido(const QString& campo)
{
    static const QSet<QString> conhecidos = {QStringLiteral("SEXO"), QStringLiteral("NOME")};
    return conhecidos.contains(campo);
}

}

class ComposicaoFiltros : public TesteConsulta {};

// Each row: the filters added through the manager, the terms the condition
// reports, whether only AND joins them, the value SEXO is fixed to (none:
// null QVariant) and whether only SEXO and NOME are tested.
TEST_F(ComposicaoFiltros, CadaFiltroAtivoEUmTermoDaCondicao)
{
    using namespace Filtros;
    using C = EnComparacao;
    const QVariant nenhum;
    const struct {
        const char* Nome;
        QList<TDefinicaoComposicao> Filtros;
        QList<TTermoCondicao> Termos;
        bool SomenteE;
        QVariant Sexo;
        bool SoConhecidos;
    } casos[] = {
        {"igual em texto", {{"SEXO", "texto", Igual, "F"}},
         {{"SEXO", C::Igual, {{"F1", QStringLiteral("F")}}}}, true, QStringLiteral("F"), true},
        {"entre um valor e ele mesmo fixa o valor", {{"SEXO", "texto", Entre, "", Nenhum, "M", "M"}},
         {{"SEXO", C::Entre, {{"F1", QStringLiteral("M")}, {"F2", QStringLiteral("M")}}}}, true,
         QStringLiteral("M"), true},
        {"entre datas", {{"NASCIMENTO", "data", Entre, "", Nenhum, "01/01/2010", "31/12/2010"}},
         {{"NASCIMENTO", C::Entre, {{"F1", QDate(2010, 1, 1)}, {"F2", QDate(2010, 12, 31)}}}}, true, nenhum, false},
        {"nulo em texto inclui o vazio; fora de texto não",
         {{"OBSERVACAO", "texto", Nulo, ""}, {"NASCIMENTO", "data", NaoNulo, "", E}},
         {{"OBSERVACAO", C::NuloOuVazio, {}}, {"NASCIMENTO", C::NaoNulo, {}}}, true, nenhum, false},
        {"termina com é um padrão", {{"NOME", "texto", TerminaCom, "_X"}},
         {{"NOME", C::Como, {{"F1", QStringLiteral("%\\_X")}}}}, true, nenhum, true},
        {"data de uma data e hora", {{"CADASTRO", "data", Igual, "10/01/2020"}},
         {{"CADASTRO", C::Igual, {{"F1", QDate(2020, 1, 10)}}, true}}, true, nenhum, false},
        {"um OU desfaz o valor fixo",
         {{"SEXO", "texto", Igual, "F", Nenhum}, {"NOME", "texto", Contem, "ANA", Ou}},
         {{"SEXO", C::Igual, {{"F1", QStringLiteral("F")}}}, {"NOME", C::Contem, {{"F2", QStringLiteral("ANA")}}}},
         false, nenhum, true},
        {"um filtro inativo não conta",
         {{"NOME", "texto", Contem, "ANA", Nenhum, "", "", false}, {"SEXO", "texto", Diferente, "M", Ou}},
         {{"SEXO", C::Diferente, {{"F1", QStringLiteral("M")}}}}, true, nenhum, true},
        {"fixos antes dos do usuário",
         {{"SEXO", "texto", Igual, "F", Nenhum, "", "", true, true}, {"CODIGO", "inteiro", Maior, "2", Nenhum}},
         {{"SEXO", C::Igual, {{"FX1", QStringLiteral("F")}}}, {"CODIGO", C::Maior, {{"F1", 2}}}}, true,
         QStringLiteral("F"), false},
    };
    AbrirGrade();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        m_filtros->LimpaFiltros();
        m_filtros->LimpaFiltrosFixos();
        for (const TDefinicaoComposicao& d : caso.Filtros)
            m_filtros->AdicionaFiltro(FiltroComposicao(d));
        const TCondicao condicao = m_filtros->MontaWhere();
        EXPECT_EQ(condicao.Termos, caso.Termos) << condicao.Texto.toStdString();
        EXPECT_EQ(condicao.SomenteE, caso.SomenteE);
        EXPECT_FALSE(condicao.TextoLivre());
        EXPECT_EQ(m_dados->OrigemDados(0)->Condicao(), condicao) << "the data source holds the same description";
        EXPECT_EQ(Condicao::ValorFixo(condicao, QStringLiteral("SEXO")).value_or(QVariant()), caso.Sexo);
        EXPECT_EQ(Condicao::SoCampos(condicao, CampoConhecido), caso.SoConhecidos);
    }
    m_filtros->LimpaFiltros();
    m_filtros->LimpaFiltrosFixos();
    const TCondicao vazia = m_filtros->MontaWhere();
    EXPECT_TRUE(vazia.Termos.isEmpty());
    EXPECT_FALSE(vazia.TextoLivre());
    EXPECT_TRUE(Condicao::SoCampos(vazia, CampoConhecido)) << "no test names an unknown field";
}

// A condition written as text says nothing of what it tests; joined by AND
// to a described one it keeps that one's terms, which every row still
// passes, but no reader may take it for a test of known fields only.
TEST(ComposicaoCondicao, TextoLivreNaoEDescrito)
{
    const auto sexo = FiltroComposicao({"SEXO", "texto", Filtros::Igual, "F", Filtros::Nenhum});
    const TResolvedorCampo resolver = [](const QString& campo) { return std::optional<TCampoSQL>(TCampoSQL{campo}); };
    const TCondicao descrita = Condicao::MontaWhere({sexo.get()}, resolver);
    const TCondicao livre(QStringLiteral("SEXO = :X OR 1 = 1"), {{"X", QStringLiteral("M")}});
    const TCondicao busca = TCondicao::Contem({QStringLiteral("NOME")}, QStringLiteral("B"), QStringLiteral("ana"));

    for (const TCondicao* texto : {&livre, &busca}) {
        EXPECT_TRUE(texto->TextoLivre());
        EXPECT_TRUE(texto->Termos.isEmpty());
        EXPECT_FALSE(Condicao::ValorFixo(*texto, QStringLiteral("SEXO")));
        EXPECT_FALSE(Condicao::SoCampos(*texto, CampoConhecido));
    }
    const TCondicao juntas = TCondicao::E(livre, descrita);
    EXPECT_EQ(juntas.Termos, descrita.Termos);
    EXPECT_TRUE(juntas.TextoLivre());
    EXPECT_TRUE(juntas.SomenteE);
    EXPECT_EQ(Condicao::ValorFixo(juntas, QStringLiteral("SEXO")).value_or(QVariant()), QVariant(QStringLiteral("F")))
        << "the free text is joined by AND: it only leaves fewer rows";
    EXPECT_FALSE(Condicao::SoCampos(juntas, CampoConhecido));
    EXPECT_EQ(Condicao::Campos(juntas), QStringList{QStringLiteral("SEXO")});

    // An OR in one side is an OR of the whole.
    const auto nome = FiltroComposicao({"NOME", "texto", Filtros::Contem, "ANA", Filtros::Ou});
    const TCondicao ou = Condicao::MontaWhere({sexo.get(), nome.get()}, resolver, QStringLiteral("G"));
    const TCondicao ambas = TCondicao::E(descrita, ou);
    EXPECT_FALSE(ambas.SomenteE);
    EXPECT_FALSE(Condicao::ValorFixo(ambas, QStringLiteral("SEXO")));
    EXPECT_TRUE(Condicao::SoCampos(ambas, CampoConhecido));
    EXPECT_EQ(Condicao::Campos(ambas), (QStringList{QStringLiteral("SEXO"), QStringLiteral("NOME")}));
    EXPECT_EQ(ambas.Texto, "((SEXO = CAST(:F1 AS VARCHAR(2001)))) AND ((SEXO = CAST(:G1 AS VARCHAR(2001))) OR "
                           "(NOME CONTAINING CAST(:G2 AS VARCHAR(2001))))")
        << "the text is what it was";
}
