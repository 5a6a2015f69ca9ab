#include "SuporteServidores.h"

#include "ClsBancoDados.h"
#include "ClsRegistroLogicas.h"
#include "ClsComandoSQL.h"
#include "UntDatabaseAccess.h"

namespace {
// The class module's link tables with the columns the staff logic reads,
// made only where the schema does not have them yet.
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
    for (const auto& [tabela, colunas] : kTabelasTurmas) {
        if (!Servidores::Valor(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"),
                               {{QStringLiteral("T"), QString::fromLatin1(tabela)}})
                 .isNull())
            continue;
        TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
            QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(tabela), QLatin1String(colunas)), true);
    }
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

QVariant Executar(const QString& sql, const TParametros& parametros)
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    TComandoSQL c(conexao->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    const QVariant saida = c.Eof() || c.QuantidadeCampos() == 0 ? QVariant() : c.Valor(0);
    // Outside a unit of work the change is the test's setting: committed, as
    // another workstation would have left it.
    if (conexao->TransacaoAtual().isEmpty())
        conexao->Database()->Confirmar();
    return saida;
}

QVariant Valor(const QString& sql, const TParametros& parametros)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    return c.Eof() ? QVariant() : c.Valor(0);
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
    for (const QString& acao : acoes)
        pares.append({QStringLiteral("Servidores"), acao});
    Acesso::CriarConta("OPERADOR", "SENHA", Acesso::CriarPerfil("OPERADOR", pares));
    ASSERT_NE(Acesso::Logar("OPERADOR", "SENHA"), nullptr);
}

}  // namespace Servidores
