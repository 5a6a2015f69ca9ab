/*
 * Gives the staff tests a database with the staff logic on top and short builders for its records.
 * SetUp works upward from the base fixture to the class tables and then the logic. TearDown goes
 * back down and empties the window factories and the logic registry, so that a factory set by one
 * test does not reach the next.
 */
#include "SuporteServidores.h"

#include "ClsRegistroLogicas.h"

namespace {
// Each pair holds a table's name and its columns. Tables made from it carry no keys or references,
// so a test can use class 500 without making that class.
const char* const kTabelasTurmas[][2] = {
    {"TABTURMAPROFESSOR", "CODIGOTURMA INTEGER NOT NULL, CODIGOESCOLASERVIDOR INTEGER NOT NULL"},
    {"TABTURMASAEEPROFESSORES", "CODIGOTURMA INTEGER NOT NULL, CODIGOESCOLASERVIDOR INTEGER NOT NULL"},
    {"TABTURMASCOMPPROFESSORES",
     "CODIGOTURMACOMP INTEGER NOT NULL, CODIGOSERVIDOR BIGINT NOT NULL, CODIGOESCOLASERVIDOR INTEGER"},
    {"TABTURMA_DISCIPLINA_PROFESSOR",
     "CODIGOTURMA INTEGER NOT NULL, CODIGODISCIPLINA INTEGER NOT NULL, CODIGOSERVIDOR BIGINT NOT NULL"},
    {"TABAULASTURMASDISCPROF",
     "CODIGOTURMA INTEGER NOT NULL, CODIGODISCIPLINA INTEGER NOT NULL, CODIGOSERVIDOR BIGINT NOT NULL, "
     "DIASEMANA SMALLINT, AULASDIASEMANA SMALLINT"},
};
}  // namespace

void TesteServidores::SetUp()
{
    TesteAcesso::SetUp();
    Servidores::CriarTabelasTurmas();
    m_logica = TLGServidores::Criar();
}

void TesteServidores::TearDown()
{
    TLGServidores::Liberar();
    TLGServidores::SetFabricaCadastro({});
    TLGServidores::SetFabricaCadastroEscola({});
    RegistroLogicas::Limpar();
    Dialogos::LimparExibidos();
    TesteAcesso::TearDown();
}

namespace Servidores {

void CriarTabelasTurmas()
{
    for (const auto& [tabela, colunas] : kTabelasTurmas)
        CriarTabelaSeAusente(QString::fromLatin1(tabela), QString::fromLatin1(colunas));
}

int IncluirEscola(const QString& nome)
{
    return Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES (:NOME) RETURNING CODIGOESCOLA"),
                    {{QStringLiteral("NOME"), nome}})
        .toInt();
}

int CodigoCargo(const QString& cargo)
{
    return Valor(QStringLiteral("SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = :C"), {{QStringLiteral("C"), cargo}})
        .toInt();
}

qint64 Incluir(const QString& nome, QString* senha)
{
    TServidor servidor;
    servidor.SetNome(nome);
    EXPECT_TRUE(TLGServidores::Instancia()->PersistirServidor(EnAcao::Inclusao, servidor, senha))
        << TLGServidores::Instancia()->UltimoErro().toStdString();
    return servidor.Codigo();
}

TVinculoServidorEscola* NovoVinculo(TServidor& servidor, int codigoEscola, EnFuncaoProfessor::Valores funcao,
                                    const QString& cargo)
{
    // Nothing is written to the database yet: the link waits in the staff member's list, marked
    // Inclusao, until PersistirServidor. The returned pointer belongs to that list. The one cargo
    // text gives both the post's code and the function.
    auto vinculo = std::make_unique<TVinculoServidorEscola>();
    vinculo->SetCodigoEscola(codigoEscola);
    vinculo->SetCodigoCargo(CodigoCargo(cargo));
    vinculo->SetFuncao(cargo);
    vinculo->SetFuncaoProfessor(funcao);
    vinculo->SetAcao(EnAcao::Inclusao);
    return servidor.VinculosEscolas()->Adiciona(std::move(vinculo));
}

void Logar(const QStringList& acoes)
{
    Acesso::TPares pares;
    // An empty list still logs in, with a profile that holds no staff action.
    for (const QString& acao : acoes)
        pares.append({QStringLiteral("Servidores"), acao});
    Acesso::CriarConta("OPERADOR", "SENHA", Acesso::CriarPerfil("OPERADOR", pares));
    ASSERT_NE(Acesso::Logar("OPERADOR", "SENHA"), nullptr);
}

}  // namespace Servidores
