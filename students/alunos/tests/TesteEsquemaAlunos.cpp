// The student schema on a real database file: a new row posts "ALUNOS",
// the item lists go with a deleted student and a movement refuses the
// deletion.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsGenericListener.h"
#include "UntColunasAlunos.h"
#include "UntDatabaseAccess.h"

#include <gtest/gtest.h>

namespace {
// Statements run through Executar use a separate, committed connection to the same file, so the
// listeners and queries in these tests see the changes only through the database.
class EsquemaAlunos : public TesteComBanco {
protected:
    // A statement on a connection of its own, committed: what another
    // workstation does.
    void Executar(const QString& sql) { BancoTeste::ExecutarOutraConexao(m_arquivo, sql); }
};
}  // namespace

TEST_F(EsquemaAlunos, NovoAlunoPostaEventoComValoresIniciais)
{
    int eventos = 0;
    // The counter is declared before the listener that holds its address, so it is destroyed after
    // it. Listening starts before the insert, otherwise the event could be missed.
    TGenericListener ouvinte("ALUNOS", false, [](void* d) { ++*static_cast<int*>(d); }, &eventos);
    Executar("INSERT INTO TABALUNO (NOME) VALUES ('ANA D''ÁVILA')");
    // Events arrive asynchronously, hence the wait; >= 1 also accepts repeated notifications.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return eventos >= 1; }));
    // The insert gave only NOME, so both 'NÃO' values must come from the schema. The doubled quote
    // is SQL for one apostrophe.
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, "SELECT COUNT(*) FROM TABALUNO WHERE NOME = 'ANA D''ÁVILA' "
                                                     "AND MATRICULADO = 'NÃO' AND PREMATRICULADO = 'NÃO'")
                  .toInt(),
              1);
}

TEST_F(EsquemaAlunos, ListasEAnexosAcompanhamOAlunoMovimentoImpedeExclusao)
{
    // 5000000001 is above 4294967295, so the code must survive every step without being cut to 32
    // bits.
    Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (5000000001, 'BIA')");
    Executar("EXECUTE PROCEDURE PROCPERSISTIRALUNORECURSO(5000000001, 12)");
    Executar("EXECUTE PROCEDURE PROCPERSISTIRALUNOTIPOAEE(5000000001, 3)");
    Executar("EXECUTE PROCEDURE PROCPERSISTIRALUNOMOVIMENTACAO(NULL, 5000000001, NULL, 'MATRICULADO', 'X', "
             "NULL, NULL, NULL, NULL)");
    // The movement row alone blocks this: once it is removed, the same call succeeds with the
    // resource and AEE rows still present.
    EXPECT_THROW(Executar("EXECUTE PROCEDURE PROCEXCLUIRALUNO(5000000001)"), std::exception);
    Executar("DELETE FROM TABALUNOMOVIMENTACAO");
    Executar("EXECUTE PROCEDURE PROCEXCLUIRALUNO(5000000001)");
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, "SELECT COUNT(*) FROM TABALUNOSRECURSOS").toInt(), 0);
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, "SELECT COUNT(*) FROM TABALUNOSTIPOSAEE").toInt(), 0);
}

TEST_F(EsquemaAlunos, CadaVisaoDaGradeTrazTodasAsColunasDaLista)
{
    // Every view the students' grid declares.
    const TDeclaracaoConsulta grade = DeclaracaoConsultaAlunos();
    // Stops here on a wrong count, since an empty list would let the loop pass without checking
    // anything.
    ASSERT_EQ(grade.Visoes.size(), 6);
    for (const TVisaoConsulta& visao : grade.Visoes) {
        TBancoDados banco;
        banco.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
        TComandoSQL comando(&banco);
        comando.SetSQL(visao.Consulta);
        comando.Executar();
        // Column names come from the executed query, so the views need no rows. EXPECT lets one
        // run report every missing column.
        const QStringList campos = comando.NomesCampos();
        for (const TColunaGrade& coluna : grade.Colunas)
            EXPECT_TRUE(campos.contains(coluna.Campo))
                << visao.Nome.toStdString() << " lacks " << coluna.Campo.toStdString();
    }
}

TEST_F(EsquemaAlunos, VinculoNovoAtualizaTambemAGradeDeTurmas)
{
    Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (5000000002, 'CID')");
    Executar("INSERT INTO TABTURMA (CODIGOTURMA, NOME) VALUES (77, 'T')");
    // Both rows are inserted before the listeners exist, leaving the link below as the change
    // under test.
    int alunos = 0;
    int turmas = 0;
    TGenericListener ouvinteAlunos("ALUNOS", false, [](void* d) { ++*static_cast<int*>(d); }, &alunos);
    TGenericListener ouvinteTurmas("TURMAS", false, [](void* d) { ++*static_cast<int*>(d); }, &turmas);
    Executar("EXECUTE PROCEDURE PROCPERSISTIRALUNOTURMA(NULL, 5000000002, 77, 1, 'MATRICULADO', NULL, 'NÃO')");
    // One call must raise both events; either counter staying at 0 fails the test.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return alunos >= 1 && turmas >= 1; }));
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, "SELECT MATRICULAS FROM VISTURMAS WHERE CODIGOTURMA = 77").toInt(), 1);
}
