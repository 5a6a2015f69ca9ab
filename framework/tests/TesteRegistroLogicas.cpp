// The single logic objects of the modules: the registry that creates them
// without knowing their class, the lifecycle template (created on first use,
// one instance, freed only by whoever made it, neighbours freed first) and
// the module host built on it.
#include "ClsLogicaDaJanela.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"

#include <QObject>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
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
        RegistroLogicas::Registrar(modulo, {[this, modulo] {
                                                if (m_existentes.insert(modulo).second)
                                                    ++m_geracoes[modulo];
                                            },
                                            [this, modulo] { return m_existentes.count(modulo) > 0; },
                                            [this, modulo] {
                                                m_existentes.erase(modulo);
                                                m_liberados.push_back(modulo);
                                            },
                                            [this, modulo] { return m_geracoes[modulo]; }});
    }

    std::set<EnModulos::Valores> m_existentes;
    std::map<EnModulos::Valores, unsigned long long> m_geracoes;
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

// The classes logic one object created is freed elsewhere and made again by
// another module (a report window opened from the menu): asking again does not
// take the new one for its own, and freeing leaves it to the report.
TEST_F(RegistroLogicasTeste, OneFreedAndMadeAgainBySomeoneElseIsNotFreedHere)
{
    RegistroLogicas::TDependencias dependencias({EnModulos::ModuloCursos, EnModulos::ModuloTurmas});
    dependencias.Criar();
    ASSERT_TRUE(dependencias.Criou(EnModulos::ModuloTurmas));

    RegistroLogicas::Liberar(EnModulos::ModuloTurmas);  // closed by someone else
    RegistroLogicas::CriarSeAusente(EnModulos::ModuloTurmas);  // and another one's now
    EXPECT_FALSE(dependencias.Criou(EnModulos::ModuloTurmas));
    dependencias.Criar();  // a neighbour asks again
    EXPECT_FALSE(dependencias.Criou(EnModulos::ModuloTurmas));
    EXPECT_TRUE(dependencias.Criou(EnModulos::ModuloCursos));

    m_liberados.clear();
    dependencias.Liberar();
    EXPECT_EQ(m_liberados, std::vector{EnModulos::ModuloCursos});
    EXPECT_EQ(m_existentes, std::set{EnModulos::ModuloTurmas});
}

// The query window of a module and the neighbour that made its logic: the
// window closing first must not free it from under that neighbour, which
// frees it when it goes. One the neighbour only found there is the window's.
TEST_F(RegistroLogicasTeste, AWindowClosingLeavesTheLogicItsMakerStillNeeds)
{
    RegistroLogicas::TDependencias vizinho({EnModulos::ModuloCursos});
    vizinho.Criar();
    {
        QObject janela;
        RegistroLogicas::EntregarAJanela(EnModulos::ModuloCursos, &janela);
        vizinho.Criar();  // asked again while the window holds it
        EXPECT_TRUE(RegistroLogicas::RetidaPorVizinho(&janela));
    }
    EXPECT_TRUE(m_liberados.empty());
    vizinho.Liberar();
    EXPECT_EQ(m_liberados, std::vector{EnModulos::ModuloCursos}) << "its maker, last, frees it";

    RegistroLogicas::CriarSeAusente(EnModulos::ModuloCursos);
    QObject janela;
    RegistroLogicas::EntregarAJanela(EnModulos::ModuloCursos, &janela);
    RegistroLogicas::TDependencias outro({EnModulos::ModuloCursos});
    outro.Criar();
    EXPECT_FALSE(RegistroLogicas::RetidaPorVizinho(&janela)) << "found there, not made: the window's to free";
}

// --- the lifecycle template ---------------------------------------------

// What the fake logic objects below did, in order: "+X" made, "-X" freed,
// "X sem Y" a destructor that found the neighbour Y gone.
std::vector<std::string> g_eventos;

class TLogicaEscolas;
class TLogicaTurmas;

// Needs the classes and the schools; the classes need it back.
class TLogicaAlunos : public TLogicaUnica<TLogicaAlunos> {
    friend class TLogicaUnica<TLogicaAlunos>;

public:
    ~TLogicaAlunos();

private:
    TLogicaAlunos() { g_eventos.push_back("+Alunos"); }
    void CriarDependencias();
    void LiberarDependencias();

    TDependencia<TLogicaTurmas> m_turmas;
    TDependencia<TLogicaEscolas> m_escolas;
};

class TLogicaTurmas : public TLogicaUnica<TLogicaTurmas> {
    friend class TLogicaUnica<TLogicaTurmas>;

public:
    ~TLogicaTurmas()
    {
        m_alunos.Liberar();
        // A neighbour freeing its own neighbours may still read from the
        // object that is being freed.
        g_eventos.push_back(TLogicaAlunos::Instancia() ? "-Turmas" : "-Turmas sem Alunos");
    }

private:
    TLogicaTurmas() { g_eventos.push_back("+Turmas"); }
    void CriarDependencias() { m_alunos.Criar(); }

    TDependencia<TLogicaAlunos> m_alunos;
};

class TLogicaEscolas : public TLogicaUnica<TLogicaEscolas> {
    friend class TLogicaUnica<TLogicaEscolas>;

public:
    ~TLogicaEscolas() { g_eventos.push_back("-Escolas"); }
    bool m_janelaAberta = false;
    bool m_janelaLiberaSozinha = false;
    void AbrirConsulta() { m_janelaAberta = true; }
    bool FecharConsulta()
    {
        const bool aberta = std::exchange(m_janelaAberta, false);
        return aberta && m_janelaLiberaSozinha;
    }

private:
    TLogicaEscolas() { g_eventos.push_back("+Escolas"); }
};

TLogicaAlunos::~TLogicaAlunos()
{
    LiberarDependencias();
    g_eventos.push_back(Instancia() ? "-Alunos ainda instancia" : "-Alunos");
}

void TLogicaAlunos::CriarDependencias()
{
    m_turmas.Criar();
    m_escolas.Criar();
}

void TLogicaAlunos::LiberarDependencias()
{
    m_escolas.Liberar();
    m_turmas.Liberar();
}

class LogicaUnicaTeste : public ::testing::Test {
protected:
    void SetUp() override { g_eventos.clear(); }
    void TearDown() override
    {
        TLogicaAlunos::Liberar();
        TLogicaTurmas::Liberar();
        TLogicaEscolas::Liberar();
        RegistroLogicas::Limpar();
    }
};

TEST_F(LogicaUnicaTeste, CreatedOnFirstUseOnceAndFreedOnce)
{
    EXPECT_EQ(TLogicaEscolas::Instancia(), nullptr) << "nothing before the first use";
    TLogicaEscolas* escolas = TLogicaEscolas::Criar();
    ASSERT_NE(escolas, nullptr);
    EXPECT_EQ(TLogicaEscolas::Criar(), escolas);
    EXPECT_FALSE(TLogicaEscolas::CriarSeAusente());
    EXPECT_EQ(g_eventos, std::vector<std::string>{"+Escolas"});

    TLogicaEscolas::Liberar();
    TLogicaEscolas::Liberar();
    EXPECT_EQ(TLogicaEscolas::Instancia(), nullptr);
    EXPECT_EQ(g_eventos, (std::vector<std::string>{"+Escolas", "-Escolas"}));
    EXPECT_TRUE(TLogicaEscolas::CriarSeAusente());
}

TEST_F(LogicaUnicaTeste, NeighboursThatNeedEachOtherStopAtTheOtherAndGoFirst)
{
    TLogicaAlunos::Criar();
    EXPECT_EQ(g_eventos, (std::vector<std::string>{"+Alunos", "+Turmas", "+Escolas"}));

    g_eventos.clear();
    TLogicaAlunos::Liberar();
    // Its neighbours go while it is still the instance, in the order it
    // frees them; the classes never free the students they did not make.
    EXPECT_EQ(g_eventos, (std::vector<std::string>{"-Escolas", "-Turmas", "-Alunos"}));
    EXPECT_EQ(TLogicaTurmas::Instancia(), nullptr);
    EXPECT_EQ(TLogicaEscolas::Instancia(), nullptr);

    // Made the other way round, the classes free the students they made,
    // and those the schools.
    TLogicaTurmas::Criar();
    g_eventos.clear();
    TLogicaTurmas::Liberar();
    EXPECT_EQ(g_eventos, (std::vector<std::string>{"-Escolas", "-Alunos", "-Turmas sem Alunos"}));
}

TEST_F(LogicaUnicaTeste, EveryCreationMakesAgainANeighbourFreedMeanwhile)
{
    TLogicaAlunos::Criar();
    TLogicaEscolas::Liberar();  // the dispatcher closed that module
    TLogicaAlunos::Criar();
    ASSERT_NE(TLogicaEscolas::Instancia(), nullptr);

    g_eventos.clear();
    TLogicaAlunos::Liberar();
    EXPECT_EQ(g_eventos, (std::vector<std::string>{"-Escolas", "-Turmas", "-Alunos"}))
        << "the one made again is still the students' to free";
}

TEST_F(LogicaUnicaTeste, AHolderFreesOnlyTheInstanceItMade)
{
    {
        TUsoLogica<TLogicaEscolas> uso;
        EXPECT_TRUE(uso.Criou());
        TUsoLogica<TLogicaEscolas> outro;
        EXPECT_FALSE(outro.Criou());
        EXPECT_EQ(&*outro, &*uso);
    }
    EXPECT_EQ(TLogicaEscolas::Instancia(), nullptr) << "freed by the scope that made it";

    TLogicaEscolas* existente = TLogicaEscolas::Criar();
    {
        TUsoLogica<TLogicaEscolas> uso;
        EXPECT_FALSE(uso.Criou());
    }
    EXPECT_EQ(TLogicaEscolas::Instancia(), existente) << "someone else's stays";

    // Freed elsewhere and made again by another: no longer this holder's.
    TLogicaEscolas::Liberar();
    TDependencia<TLogicaEscolas> dependencia;
    dependencia.Criar();
    EXPECT_TRUE(dependencia.Criou());
    TLogicaEscolas::Liberar();
    TLogicaEscolas* outra = TLogicaEscolas::Criar();
    EXPECT_FALSE(dependencia.Criou());
    dependencia.Liberar();
    EXPECT_EQ(TLogicaEscolas::Instancia(), outra);
}

TEST_F(LogicaUnicaTeste, RegisteredWithTheLogicRegistry)
{
    TLogicaEscolas::RegistrarLogica(EnModulos::ModuloEscolas);
    RegistroLogicas::TDependencias dependencias({EnModulos::ModuloEscolas});
    dependencias.Criar();
    EXPECT_NE(TLogicaEscolas::Instancia(), nullptr);
    EXPECT_TRUE(RegistroLogicas::Existe(EnModulos::ModuloEscolas));
    dependencias.Liberar();
    EXPECT_EQ(TLogicaEscolas::Instancia(), nullptr);
}

// A neighbour's instance on which its module's query window then opened is
// the window's: the neighbour that made it lets it go without freeing it (a
// dialog of that window still uses it); once the window is gone, what the
// neighbour makes is its own to free again.
TEST_F(LogicaUnicaTeste, AnInstanceItsQueryWindowTookOverIsTheWindowsToFree)
{
    TLogicaEscolas::RegistrarLogica(EnModulos::ModuloEscolas);
    RegistroLogicas::TDependencias dependencias({EnModulos::ModuloEscolas});
    dependencias.Criar();
    TLogicaEscolas* escolas = TLogicaEscolas::Instancia();
    {
        QObject janela;
        RegistroLogicas::EntregarAJanela(EnModulos::ModuloEscolas, &janela);
        EXPECT_TRUE(RegistroLogicas::DaJanela(EnModulos::ModuloEscolas));
        dependencias.Liberar();
        EXPECT_EQ(TLogicaEscolas::Instancia(), escolas) << "the open window's logic stays";
    }
    EXPECT_FALSE(RegistroLogicas::DaJanela(EnModulos::ModuloEscolas)) << "the window is gone";
    TLogicaEscolas::Liberar();  // as the closed window does

    dependencias.Criar();
    dependencias.Liberar();
    EXPECT_EQ(TLogicaEscolas::Instancia(), nullptr);
}

TEST_F(LogicaUnicaTeste, HostOpensTheWindowAndClosesThroughIt)
{
    THospedeLogica<TLogicaEscolas> hospede;
    hospede.Fechar(EnModulos::ModuloCursos);  // nothing open: nothing to do
    EXPECT_TRUE(g_eventos.empty());

    hospede.Abrir();
    ASSERT_NE(TLogicaEscolas::Instancia(), nullptr);
    EXPECT_TRUE(TLogicaEscolas::Instancia()->m_janelaAberta);

    // A window whose closing takes the logic object along: left to it.
    TLogicaEscolas::Instancia()->m_janelaLiberaSozinha = true;
    hospede.Fechar(EnModulos::ModuloCursos);
    ASSERT_NE(TLogicaEscolas::Instancia(), nullptr);
    EXPECT_FALSE(TLogicaEscolas::Instancia()->m_janelaAberta);

    // No window open: freed now.
    hospede.Fechar(EnModulos::ModuloCursos);
    EXPECT_EQ(TLogicaEscolas::Instancia(), nullptr);
}

}  // namespace
