/*
 * Creates a database file, starts a server on it and keeps its remote path for the test; the
 * derived fixture then opens the program's connection on that path.
 */
#include "TesteNoServidor.h"

#include "BancoTeste.h"
#include "ClsAplicacao.h"
#include "UntDatabaseAccess.h"

void TesteNoServidor::SetUp()
{
    if (!ServidorFirebird::Disponivel())
        GTEST_SKIP() << ServidorFirebird::MotivoIndisponivel().toStdString();
    m_arquivo = BancoTeste::NovoArquivo();
    ServidorFirebird::SemEscritaForcada(m_arquivo);
    ASSERT_TRUE(m_servidor.Iniciar(m_arquivo)) << m_servidor.Erro().toStdString();
    m_remoto = m_servidor.Remoto(m_arquivo);
}

void TesteProgramaNoServidor::SetUp()
{
    TesteNoServidor::SetUp();
    // A skip or a failed assertion in the base SetUp returns only from that function, so it is
    // checked before connecting.
    if (IsSkipped() || HasFatalFailure())
        return;
    Aplicacao::RedefinirTermino();
    ASSERT_TRUE(TDatabaseAccess::Create()->Conectar(m_remoto, "SYSDBA", "WIN1252", ServidorFirebird::SenhaSysdba()));
}

void TesteProgramaNoServidor::TearDown()
{
    BancoTeste::Desconectar();
}
