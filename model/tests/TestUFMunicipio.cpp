// The checks of states and municipalities when created (no database).
#include "AjudaTestes.h"
#include "ClsUF.h"

#include <gtest/gtest.h>

namespace {

// Each row is one construction. A null erro marks a valid row; otherwise the constructor must
// throw exactly that message, so changing the wording of a message breaks this test.
TEST(UF, VerificacoesNaCriacao)
{
    // The two lengths sit on either side of the limit: 60 characters pass and 61 are refused.
    const QString nome60(60, QLatin1Char('A'));
    const QString nome61(61, QLatin1Char('A'));
    const struct {
        int indice;
        QString nome, sigla;
        int codigo;
        const char* erro;
    } casos[] = {
        {0, U8("Acre"), U8("AC"), 12, nullptr},
        {3, nome60, U8("AC"), 12, nullptr},
        {-1, U8("Acre"), U8("AC"), 12, "Índice da UF inválido ou indefinido."},
        {-1, U8(""), U8(""), 0, "Índice da UF inválido ou indefinido."},  // checked first
        {0, U8("Acre"), U8("AC"), 0, "Código da UF inválido ou indefinido."},
        {0, U8("Acre"), U8("A"), 12, "Sigla da UF inválida ou indefinido."},
        {0, U8("Acre"), U8("ACR"), 12, "Sigla da UF inválida ou indefinido."},
        {0, U8("   "), U8("AC"), 12, "Nome da UF inválido ou indefinido."},
        {0, nome61, U8("AC"), 12, "Nome da UF inválido ou indefinido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro ? c.erro : "válida");
        if (!c.erro) {
            TUF uf(c.indice, c.nome, c.sigla, c.codigo);
            EXPECT_EQ(uf.Indice(), c.indice);
            // The new state hands its code on to its list of municipalities.
            EXPECT_EQ(uf.Municipios()->CodigoUF(), c.codigo);
            continue;
        }
        try {
            TUF uf(c.indice, c.nome, c.sigla, c.codigo);
            // Reached only if the constructor did not throw. The failure is recorded and the loop
            // goes on to the remaining rows.
            ADD_FAILURE() << "aceitou";
        } catch (const Excecao& e) {
            EXPECT_EQ(e.Mensagem(), U8(c.erro));
        }
    }
    // The empty state carries index -1, which the table above shows the public constructor
    // refusing, so it has to be made by this factory.
    auto vazia = TUF::CreateVazio();
    EXPECT_EQ(vazia->Indice(), -1);
    EXPECT_EQ(vazia->Codigo(), -1);
    // Its list never loads: no query is even tried.
    vazia->Municipios()->Carregar();
    EXPECT_FALSE(vazia->Municipios()->Carregado());
    // A search that finds nothing gives the list's own empty municipality instead of null.
    EXPECT_EQ(vazia->Municipios()->PorNome(U8("X")), vazia->Municipios()->MunicipioVazio());
}

// The area code is optional: empty or blank passes, while "6" and "691" are refused.
TEST(Municipio, VerificacoesNaCriacao)
{
    const struct {
        int indice, codigo, codigoUF;
        QString nome, ddd;
        const char* erro;
    } casos[] = {
        {0, 1100015, 11, U8("Alta Floresta D'Oeste"), U8("69"), nullptr},
        {0, 1100015, 11, U8("Alta Floresta D'Oeste"), U8(""), nullptr},
        {0, 1100015, 11, U8("Alta Floresta D'Oeste"), U8("  "), nullptr},
        {0, 1100015, 11, QString(60, QLatin1Char('M')), U8("69"), nullptr},
        {-1, 1100015, 11, U8("X"), U8(""), "Índice do município inválido ou indefinido."},
        {0, 0, 11, U8("X"), U8(""), "Código do município inválido ou indefinido."},
        {0, 1, 0, U8("X"), U8(""), "Código da UF do município inválido ou indefinido."},
        {0, 1, 11, U8(" "), U8(""), "Nome do município inválido ou indefinido."},
        {0, 1, 11, QString(61, QLatin1Char('M')), U8(""), "Nome do município inválido ou indefinido."},
        {0, 1, 11, U8("X"), U8("6"), "DDD do município inválido ou indefinido."},
        {0, 1, 11, U8("X"), U8("691"), "DDD do município inválido ou indefinido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro ? c.erro : "válido");
        if (!c.erro) {
            TMunicipio m(c.indice, c.codigo, c.codigoUF, c.nome, c.ddd);
            // Name and area code must come back as given: the blank "  " is kept as two spaces,
            // not trimmed.
            EXPECT_EQ(m.Nome(), c.nome);
            EXPECT_EQ(m.DDD(), c.ddd);
            continue;
        }
        try {
            TMunicipio m(c.indice, c.codigo, c.codigoUF, c.nome, c.ddd);
            ADD_FAILURE() << "aceitou";
        } catch (const Excecao& e) {
            EXPECT_EQ(e.Mensagem(), U8(c.erro));
        }
    }
    // As with the state, -1 marks the empty object in index and codes, here also in the code of
    // its state.
    auto vazio = TMunicipio::CreateVazio();
    EXPECT_EQ(vazio->Indice(), -1);
    EXPECT_EQ(vazio->Codigo(), -1);
    EXPECT_EQ(vazio->CodigoUF(), -1);
    EXPECT_TRUE(vazio->Nome().isEmpty());
}

}  // namespace
