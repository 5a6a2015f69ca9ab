// States and municipalities loaded from a real database made from the schema
// and its seed of the 27 states and their municipalities.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsComandoSQL.h"
#include "ClsUF.h"
#include "UntDatabaseAccess.h"

#include <gtest/gtest.h>

namespace {

// Checks how the state and municipality lists load themselves from the database at the first
// lookup and what they hold when a load finds nothing or fails. The helpers insert rows beyond the
// seed through Executar; the tests then read through a TListaUFs, whose states each hand out their
// own municipality list with its own load. The expected totals, such as 27 states, require that
// rows inserted by one test do not reach another.
class UFsNoBanco : public TesteComBanco {
protected:
    void InserirUF(int codigo, const QString& sigla, const QString& nome)
    {
        Executar(QStringLiteral("INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (:C, :S, :N)"),
                 {{"C", codigo}, {"S", sigla}, {"N", nome}});
    }
    // The area code is a QVariant so that a test can pass an invalid one, which is stored as NULL.
    void InserirMunicipio(int codigo, int uf, const QString& nome, const QVariant& ddd)
    {
        Executar(QStringLiteral("INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME, DDD) VALUES (:C, :U, :N, :D)"),
                 {{"C", codigo}, {"U", uf}, {"N", nome}, {"D", ddd}});
    }
};

TEST_F(UFsNoBanco, CarregaNoPrimeiroUso)
{
    TListaUFs ufs;
    // Building the list reads nothing; the call to Siglas is what triggers the load.
    EXPECT_FALSE(ufs.Carregado());
    const QStringList siglas = ufs.Siglas();
    EXPECT_TRUE(ufs.Carregado());
    ASSERT_EQ(siglas.size(), 27);
    EXPECT_EQ(siglas.first(), U8("AC"));
    EXPECT_EQ(siglas.last(), U8("TO"));

    TUF* sp = ufs.PorSigla(U8("SP"));
    EXPECT_EQ(sp->Nome(), U8("São Paulo"));
    EXPECT_EQ(sp->Codigo(), 35);
    // Indice is the position in the list of acronyms, so it can serve directly as a combo's index.
    EXPECT_EQ(siglas.at(sp->Indice()), U8("SP"));
    // Exact comparison: a lower-case acronym clears the combo's selection.
    EXPECT_EQ(ufs.PorSigla(U8("sp")), ufs.UFVazia());
    // An unknown acronym gives the list's empty state rather than null, so its members can be
    // called without a check; the index -1 means no selection.
    EXPECT_EQ(ufs.PorSigla(U8("sp"))->Indice(), -1);

    TListaMunicipios* municipios = sp->Municipios();
    // Loading the states does not load their municipalities; the PorNome below does it for São
    // Paulo alone.
    EXPECT_FALSE(municipios->Carregado());
    TMunicipio* capital = municipios->PorNome(U8("São Paulo"));
    ASSERT_NE(capital, municipios->MunicipioVazio());
    EXPECT_EQ(capital->Codigo(), 3550308);
    EXPECT_EQ(capital->CodigoUF(), 35);
    EXPECT_EQ(capital->DDD(), U8("11")) << "every municipality has its area code";
    EXPECT_EQ(municipios->Nomes().at(capital->Indice()), U8("São Paulo"));
    EXPECT_EQ(municipios->Quantidade(), 645);
    EXPECT_EQ(municipios->PorNome(U8("SÃO PAULO")), municipios->MunicipioVazio());
    for (int i = 1; i < municipios->Quantidade(); ++i)
        ASSERT_EQ(municipios->Item(i)->CodigoUF(), 35);

    // State code 0 means no filter by state, so the list brings the municipalities of the whole
    // country.
    TListaMunicipios todos(0);
    EXPECT_EQ(todos.Nomes().size(), 5570);
}

TEST_F(UFsNoBanco, EstadoSemMunicipiosConsultaDeNovo)
{
    InserirUF(99, U8("ZZ"), U8("Estado de Teste"));
    TListaUFs ufs;
    TListaMunicipios* municipios = ufs.PorSigla(U8("ZZ"))->Municipios();
    EXPECT_TRUE(municipios->Nomes().isEmpty());
    // An empty result does not count as loaded, so the next lookup queries again and finds the row
    // inserted below.
    EXPECT_FALSE(municipios->Carregado());

    InserirMunicipio(9900001, 99, U8("Vila Nova"), QVariant());
    EXPECT_EQ(municipios->PorNome(U8("Vila Nova"))->Codigo(), 9900001);
    EXPECT_TRUE(municipios->Carregado());
}

TEST_F(UFsNoBanco, LinhaInvalidaNaoDeixaDuplicatas)
{
    // A state coded 0 sorts last: every good row is read before it.
    InserirUF(0, U8("ZX"), U8("Estado Inválido"));
    TListaUFs ufs;
    // The second attempt shows that a failed load leaves nothing behind: rows kept from the first
    // would be there twice.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        try {
            ufs.Carregar();
            ADD_FAILURE() << "carregou";
        } catch (const Excecao& e) {
            EXPECT_EQ(e.Mensagem(), U8("Ocorreu um erro inesperado ao recuperar a lista de UFs.\rDescrição do erro: "
                                      "Código da UF inválido ou indefinido."));
        }
        EXPECT_FALSE(ufs.Carregado());
        EXPECT_EQ(ufs.Quantidade(), 0);
    }
    EXPECT_EQ(ufs.PorSigla(U8("AC")), ufs.UFVazia());  // never raises

    Executar(QStringLiteral("DELETE FROM TABUF WHERE CODIGOUF = 0"));
    // The same list object recovers once the bad row is gone, with 27 states and not the good rows
    // of the earlier attempts added to them.
    EXPECT_EQ(ufs.Siglas().size(), 27);
    EXPECT_EQ(ufs.Quantidade(), 27);
    EXPECT_EQ(ufs.PorSigla(U8("AC"))->Indice(), 0);

    // A municipality with a one-digit area code.
    InserirMunicipio(1299999, 12, U8("Zzz Inválido"), U8("6"));
    TListaMunicipios* acre = ufs.PorSigla(U8("AC"))->Municipios();
    try {
        acre->Carregar();
        ADD_FAILURE() << "carregou";
    } catch (const Excecao& e) {
        EXPECT_EQ(e.Mensagem(), U8("Ocorreu um erro inesperado ao recuperar a lista de municípios.\rDescrição do erro: "
                                  "DDD do município inválido ou indefinido."));
    }
    EXPECT_EQ(acre->Quantidade(), 0);
    // Rio Branco is a good row, but one bad row discards the whole load, and the lookup answers
    // with the empty municipality instead of raising.
    EXPECT_EQ(acre->PorNome(U8("Rio Branco")), acre->MunicipioVazio());
    Executar(QStringLiteral("UPDATE TABMUNICIPIO SET DDD = '68' WHERE CODIGOMUNICIPIO = 1299999"));
    EXPECT_EQ(acre->PorNome(U8("Rio Branco"))->CodigoUF(), 12);
    // The 22 municipalities of Acre in the seed plus the one inserted above, now with a valid area
    // code.
    EXPECT_EQ(acre->Quantidade(), 23);
}

}  // namespace
