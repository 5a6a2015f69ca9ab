// The dependencies of a logic object kept through the logic-object registry:
// only those it created are freed, in the order asked for.
#include "ClsRegistroLogicas.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class RegistroLogicasTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistroLogicas::Limpar();
        for (const EnModulos::Valores modulo :
             {EnModulos::ModuloEscolas, EnModulos::ModuloCursos, EnModulos::ModuloTurmas})
            Registrar(modulo);
    }
    void TearDown() override { RegistroLogicas::Limpar(); }

    void Registrar(EnModulos::Valores modulo)
    {
        RegistroLogicas::Registrar(modulo, {[this, modulo] { m_existentes.insert(modulo); },
                                            [this, modulo] { return m_existentes.count(modulo) > 0; },
                                            [this, modulo] {
                                                m_existentes.erase(modulo);
                                                m_liberados.push_back(modulo);
                                            }});
    }

    std::set<EnModulos::Valores> m_existentes;
    std::vector<EnModulos::Valores> m_liberados;
};

TEST_F(RegistroLogicasTeste, FreesOnlyWhatItCreatedInTheOrderAskedFor)
{
    m_existentes.insert(EnModulos::ModuloCursos);  // someone else's
    RegistroLogicas::TDependencias dependencias(
        {EnModulos::ModuloEscolas, EnModulos::ModuloCursos, EnModulos::ModuloTurmas, EnModulos::ModuloAlunos},
        {EnModulos::ModuloTurmas, EnModulos::ModuloAlunos, EnModulos::ModuloCursos, EnModulos::ModuloEscolas});

    dependencias.Criar();
    EXPECT_EQ(m_existentes, (std::set{EnModulos::ModuloEscolas, EnModulos::ModuloCursos, EnModulos::ModuloTurmas}));
    EXPECT_TRUE(dependencias.Criou(EnModulos::ModuloEscolas));
    EXPECT_FALSE(dependencias.Criou(EnModulos::ModuloCursos));
    EXPECT_FALSE(dependencias.Criou(EnModulos::ModuloAlunos));  // not registered: nothing created

    dependencias.Criar();  // asking again keeps what it created as its own
    EXPECT_TRUE(dependencias.Criou(EnModulos::ModuloTurmas));

    dependencias.Liberar();
    EXPECT_EQ(m_liberados, (std::vector{EnModulos::ModuloTurmas, EnModulos::ModuloEscolas}));
    EXPECT_EQ(m_existentes, std::set{EnModulos::ModuloCursos});
    EXPECT_FALSE(dependencias.Criou(EnModulos::ModuloEscolas));

    dependencias.Liberar();  // nothing left to free
    EXPECT_EQ(m_liberados.size(), 2u);
}

TEST_F(RegistroLogicasTeste, OneFreedElsewhereIsCreatedAgainAndOneAloneCanBeAskedFor)
{
    RegistroLogicas::TDependencias dependencias({EnModulos::ModuloEscolas, EnModulos::ModuloCursos});

    dependencias.Criar(EnModulos::ModuloCursos);
    EXPECT_EQ(m_existentes, std::set{EnModulos::ModuloCursos});
    EXPECT_TRUE(dependencias.Criou(EnModulos::ModuloCursos));
    EXPECT_FALSE(dependencias.Criou(EnModulos::ModuloEscolas));

    RegistroLogicas::Liberar(EnModulos::ModuloCursos);  // closed by someone else
    dependencias.Criar();
    EXPECT_TRUE(dependencias.Criou(EnModulos::ModuloCursos));
    EXPECT_TRUE(dependencias.Criou(EnModulos::ModuloEscolas));

    m_liberados.clear();
    dependencias.Liberar();  // by default in the order of creation
    EXPECT_EQ(m_liberados, (std::vector{EnModulos::ModuloEscolas, EnModulos::ModuloCursos}));
}

}  // namespace
