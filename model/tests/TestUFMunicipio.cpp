// The checks of states and municipalities when created (no database).
#include "AjudaTestes.h"
#include "ClsUF.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* texto) { return QString::fromUtf8(texto); }

TEST(UF, VerificacoesNaCriacao)
{
    const QString nome60(60, QLatin1Char('A'));
    const QString nome61(61, QLatin1Char('A'));
    const struct {
        int indice;
        QString nome, sigla;
        int codigo;
        const char* erro;
    } casos[] = {
        {0, U("Acre"), U("AC"), 12, nullptr},
        {3, nome60, U("AC"), 12, nullptr},
        {-1, U("Acre"), U("AC"), 12, "Índice da UF inválido ou indefinido."},
        {-1, U(""), U(""), 0, "Índice da UF inválido ou indefinido."},  // checked first
        {0, U("Acre"), U("AC"), 0, "Código da UF inválido ou indefinido."},
        {0, U("Acre"), U("A"), 12, "Sigla da UF inválida ou indefinido."},
        {0, U("Acre"), U("ACR"), 12, "Sigla da UF inválida ou indefinido."},
        {0, U("   "), U("AC"), 12, "Nome da UF inválido ou indefinido."},
        {0, nome61, U("AC"), 12, "Nome da UF inválido ou indefinido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro ? c.erro : "válida");
        if (!c.erro) {
            TUF uf(c.indice, c.nome, c.sigla, c.codigo);
            EXPECT_EQ(uf.Indice(), c.indice);
            EXPECT_EQ(uf.Municipios()->CodigoUF(), c.codigo);
            continue;
        }
        try {
            TUF uf(c.indice, c.nome, c.sigla, c.codigo);
            ADD_FAILURE() << "aceitou";
        } catch (const Excecao& e) {
            EXPECT_EQ(e.Mensagem(), U(c.erro));
        }
    }
    auto vazia = TUF::CreateVazio();
    EXPECT_EQ(vazia->Indice(), -1);
    EXPECT_EQ(vazia->Codigo(), -1);
    // Its list never loads: no query is even tried.
    vazia->Municipios()->Carregar();
    EXPECT_FALSE(vazia->Municipios()->Carregado());
    EXPECT_EQ(vazia->Municipios()->PorNome(U("X")), vazia->Municipios()->MunicipioVazio());
}

TEST(Municipio, VerificacoesNaCriacao)
{
    const struct {
        int indice, codigo, codigoUF;
        QString nome, ddd;
        const char* erro;
    } casos[] = {
        {0, 1100015, 11, U("Alta Floresta D'Oeste"), U("69"), nullptr},
        {0, 1100015, 11, U("Alta Floresta D'Oeste"), U(""), nullptr},
        {0, 1100015, 11, U("Alta Floresta D'Oeste"), U("  "), nullptr},
        {0, 1100015, 11, QString(60, QLatin1Char('M')), U("69"), nullptr},
        {-1, 1100015, 11, U("X"), U(""), "Índice do município inválido ou indefinido."},
        {0, 0, 11, U("X"), U(""), "Código do município inválido ou indefinido."},
        {0, 1, 0, U("X"), U(""), "Código da UF do município inválido ou indefinido."},
        {0, 1, 11, U(" "), U(""), "Nome do município inválido ou indefinido."},
        {0, 1, 11, QString(61, QLatin1Char('M')), U(""), "Nome do município inválido ou indefinido."},
        {0, 1, 11, U("X"), U("6"), "DDD do município inválido ou indefinido."},
        {0, 1, 11, U("X"), U("691"), "DDD do município inválido ou indefinido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro ? c.erro : "válido");
        if (!c.erro) {
            TMunicipio m(c.indice, c.codigo, c.codigoUF, c.nome, c.ddd);
            EXPECT_EQ(m.Nome(), c.nome);
            EXPECT_EQ(m.DDD(), c.ddd);
            continue;
        }
        try {
            TMunicipio m(c.indice, c.codigo, c.codigoUF, c.nome, c.ddd);
            ADD_FAILURE() << "aceitou";
        } catch (const Excecao& e) {
            EXPECT_EQ(e.Mensagem(), U(c.erro));
        }
    }
    auto vazio = TMunicipio::CreateVazio();
    EXPECT_EQ(vazio->Indice(), -1);
    EXPECT_EQ(vazio->Codigo(), -1);
    EXPECT_EQ(vazio->CodigoUF(), -1);
    EXPECT_TRUE(vazio->Nome().isEmpty());
}

}  // namespace
