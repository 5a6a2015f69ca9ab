// The action log: its texts, its user, its transaction and its view.
#include "SuporteAcesso.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "UntDAOAcoes.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGControleAcesso.h"
#include "UntVelkorLog.h"

#include <QAbstractItemModel>

using namespace Acesso;

namespace {
// Counts through the database file and not through the program's own connection, so it sees only
// committed lines. Comparing it with LinhasLog tells a line still held by a transaction from one
// already stored.
int LinhasConfirmadas(const QString& arquivo)
{
    return BancoTeste::ValorConfirmado(arquivo, QStringLiteral("SELECT COUNT(*) FROM TABACOES")).toInt();
}
}

// Lines are written through VelkorLog or by a login and logoff, then read back from the table,
// from the view or from a grid's model. What matters to callers is that a log line shares the fate
// of the transaction it was written in, and that a failure to write one never disturbs them.
class LogAcoes : public TesteAcesso {};

TEST_F(LogAcoes, TextosEmMaiusculasSemUsuarioLogado)
{
    VelkorLog::Registra("inclusão de ação à tarde");
    VelkorLog::RegistraExclusao(EnModulos::ModuloEscolas, 15);
    VelkorLog::RegistraInclusao(EnModulos::ModuloCalendarios, 2);
    VelkorLog::RegistraAlteracao(EnModulos::ModuloTurmasAEE, 7);
    // Accented letters are raised too, and the module's value is turned into its display name, as
    // in CALENDÁRIOS ESCOLARES.
    EXPECT_EQ(LinhasLog(), QStringList({"INCLUSÃO DE AÇÃO À TARDE", "EXCLUSÃO DO REGISTRO Nº 15 DE ESCOLAS",
                                        "INCLUSÃO DO REGISTRO Nº 2 DE CALENDÁRIOS ESCOLARES",
                                        "ALTERAÇÃO DO REGISTRO Nº 7 DE TURMAS AEE"}));
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL("SELECT COUNT(*) AS N FROM TABACOES WHERE CODIGOUSUARIO IS NULL");
    c.Executar();
    EXPECT_EQ(c.Campo("N").toInt(), 4) << "nobody logged in: a NULL user";
    EXPECT_EQ(LinhasConfirmadas(m_arquivo), 4) << "outside any transaction a line is committed at once";
}

TEST_F(LogAcoes, LinhaDeUmSalvamentoDesfeitoSomeComEle)
{
    TDataAccess acesso;
    ASSERT_TRUE(acesso.IniciaTransacao("PERSISTIRALUNO"));
    VelkorLog::Registra("ALTERAÇÃO DO ALUNO");
    // The line is already written on the shared connection, but the count from outside stays 0
    // until the transaction ends.
    EXPECT_EQ(LinhasConfirmadas(m_arquivo), 0) << "held by the module's transaction";
    ASSERT_TRUE(acesso.CancelaTransacao("PERSISTIRALUNO"));
    EXPECT_TRUE(LinhasLog().isEmpty());
}

TEST_F(LogAcoes, FalhaAoGravarNaoChegaAoChamador)
{
    TAcao acao;
    acao.SetAcao(QString(2000, 'x'));
    TDAOAcoes dao;
    // The same oversized text goes through three layers: the DAO throws, GravarAcao turns that
    // into false, and Registra swallows it.
    EXPECT_THROW(dao.Persistir(acao), Excecao) << "the DAO reports the failure";
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString()) << "and rolled ACOES back";
    EXPECT_FALSE(VelkorLog::GravarAcao(acao));
    EXPECT_NO_THROW(VelkorLog::Registra(QString(2000, 'y')));
    EXPECT_TRUE(LinhasLog().isEmpty());
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString());
    // A normal line after the failures shows that they left the connection usable.
    VelkorLog::Registra("depois");
    EXPECT_EQ(LinhasLog(), QStringList({"DEPOIS"}));

    // Without a connection the line is lost, quietly.
    TDatabaseAccess::Destruir();
    EXPECT_NO_THROW(VelkorLog::Registra("sem banco"));
}

TEST_F(LogAcoes, LoginELogoffNaVisaoComOUsuarioEOEventoACOES)
{
    TDAOAcoes dao;
    // Opened before the login, while the log is empty, so the two rows expected at the end can
    // only come from a refresh.
    QAbstractItemModel* origem = dao.NovaOrigemDados("ACOES");
    ASSERT_NE(origem, nullptr);
    EXPECT_EQ(origem->rowCount(), 0);

    TLGControleAcesso* controle = LogarAdministrador();
    ASSERT_NE(controle, nullptr);
    // Kept while the user is still logged in, to compare with the logoff line, which must carry
    // the same user.
    const int codigo = controle->UsuarioLogado()->Codigo();
    controle->RegistrarLogoff();

    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    // Ascending code gives the login first and the logoff second, the reverse of the grid checked
    // below.
    c.SetSQL("SELECT CODIGOUSUARIO, NOMEUSUARIO, ACAO FROM VISACOES ORDER BY CODIGOACAO");
    c.Executar();
    ASSERT_FALSE(c.Eof());
    EXPECT_EQ(c.Campo("ACAO").toString(), "LOGIN EFETUADO PELO USUARIO ADMIN.");
    EXPECT_EQ(c.Campo("CODIGOUSUARIO").toInt(), codigo);
    EXPECT_EQ(c.Campo("NOMEUSUARIO").toString(), "ADMINISTRADOR DO SISTEMA");
    c.Proximo();
    ASSERT_FALSE(c.Eof());
    EXPECT_EQ(c.Campo("ACAO").toString(), "LOGOFF EFETUADO PELO USUARIO ADMIN") << "no closing period";
    EXPECT_EQ(c.Campo("CODIGOUSUARIO").toInt(), codigo);

    // The grid of the log follows the new lines by the ACOES event, newest first.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return origem->rowCount() == 2; }));
    const int coluna = [&] {
        for (int i = 0; i < origem->columnCount(); ++i)
            if (origem->headerData(i, Qt::Horizontal).toString() == "ACAO")
                return i;
        // A missing column gives -1, and the assertion below stops the test before that is used as
        // an index.
        return -1;
    }();
    ASSERT_GE(coluna, 0);
    EXPECT_EQ(origem->index(0, coluna).data().toString(), "LOGOFF EFETUADO PELO USUARIO ADMIN");
}
