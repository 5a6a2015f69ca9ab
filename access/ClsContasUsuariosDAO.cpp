/*
 * Reads and writes user accounts, partly through stored procedures and partly through direct SQL.
 * The lookup by login and the listing first find keys, then load each account through
 * RecuperarContaUsuario, which also fetches the profile. Saves, password changes and deletions run
 * in a logical transaction of the base class. The password travels apart from the other fields, in
 * an UPDATE of its own.
 */
#include "ClsContasUsuariosDAO.h"

#include "ClsFlagBanco.h"
#include "ClsPerfisDAO.h"

#include <QDate>

namespace {
const QString kPersistir = QStringLiteral("PERSISTIRUSUARIO");
const QString kExcluir = QStringLiteral("EXCLUIRUSUARIO");
}

bool TContasUsuariosDAO::ExistemContas()
{
    auto sql = NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT COUNT(*) AS QTDE FROM TABCONTASUSUARIOS"));
    sql->Executar();
    return sql->Campo(QStringLiteral("QTDE")).toLongLong() > 0;
}

// The account's own row is left out by its key, so saving it with its login unchanged is no clash.
// An account still at key 0 is compared with the rows of all other keys.
bool TContasUsuariosDAO::LoginExistente(const TContaUsuario& conta)
{
    auto sql = NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT COUNT(*) AS QTDE FROM TABCONTASUSUARIOS WHERE CODIGO <> :CODIGO AND LOGIN = :LOGIN"));
    sql->SetParametro(QStringLiteral("CODIGO"), conta.Codigo());
    sql->SetParametro(QStringLiteral("LOGIN"), conta.Login());
    sql->Executar();
    return sql->Campo(QStringLiteral("QTDE")).toLongLong() > 0;
}

std::unique_ptr<TContaUsuario> TContasUsuariosDAO::RecuperarContaUsuario(int codigo)
{
    auto procedimento = NovoProcedimento(QStringLiteral("PROCRECUPERARCONTAUSUARIO"));
    procedimento->SetParametro(QStringLiteral("INCODIGO"), codigo);
    procedimento->Executar();
    // Without a row the key output reads as 0, a NULL included, and the caller gets null instead
    // of an empty account.
    if (procedimento->Saida(QStringLiteral("OUTCODIGO")).toInt() == 0)
        return nullptr;
    auto conta = std::make_unique<TContaUsuario>();
    conta->SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGO")).toInt());
    conta->SetNomeUsuario(procedimento->Saida(QStringLiteral("OUTNOMEUSUARIO")).toString());
    conta->SetDataCadastro(TData::DeQDate(procedimento->Saida(QStringLiteral("OUTDATACADASTRO")).toDate()));
    conta->SetLogin(procedimento->Saida(QStringLiteral("OUTLOGIN")).toString());
    conta->SetSenha(procedimento->Saida(QStringLiteral("OUTSENHA")).toString());
    conta->SetContaAtiva(FlagBanco::Ler(procedimento->Saida(QStringLiteral("OUTCONTAATIVA"))));
    const int codigoPerfil = procedimento->Saida(QStringLiteral("OUTCODIGOPERFIL")).toInt();
    TPerfisDAO perfis;
    conta->SetPerfil(perfis.RecuperarPerfil(codigoPerfil));
    return conta;
}

std::unique_ptr<TContaUsuario> TContasUsuariosDAO::RecuperarContaUsuarioPorLogin(const QString& login)
{
    // The key is carried out of the inner block so that the query object is gone before
    // RecuperarContaUsuario starts its own calls.
    int codigo = 0;
    {
        auto sql = NovoSQL();
        sql->SetSQL(QStringLiteral("SELECT CODIGO FROM TABCONTASUSUARIOS WHERE LOGIN = :LOGIN"));
        sql->SetParametro(QStringLiteral("LOGIN"), login);
        sql->Executar();
        if (sql->Eof())
            return nullptr;
        codigo = sql->Campo(QStringLiteral("CODIGO")).toInt();
    }
    return RecuperarContaUsuario(codigo);
}

std::unique_ptr<TListaContasUsuario> TContasUsuariosDAO::ListarContasUsuario()
{
    const QList<int> codigos = Codigos(QStringLiteral("SELECT CODIGO FROM TABCONTASUSUARIOS ORDER BY CODIGO"));
    auto lista = std::make_unique<TListaContasUsuario>();
    // One load per key costs more calls than a single query, but each account comes with the same
    // fields and profile as when it is opened alone.
    for (const int codigo : codigos)
        lista->Adiciona(RecuperarContaUsuario(codigo));
    return lista;
}

// Opens no transaction, so its callers have to run it inside one. The text is stored as given: the
// digest must be made before the call.
void TContasUsuariosDAO::GravarSenha(int codigo, const QString& senha)
{
    auto sql = NovoSQL();
    sql->SetSQL(QStringLiteral("UPDATE TABCONTASUSUARIOS SET SENHA = :SENHA WHERE CODIGO = :CODIGO"));
    sql->SetParametro(QStringLiteral("SENHA"), senha);
    sql->SetParametro(QStringLiteral("CODIGO"), codigo);
    sql->Executar();
}

void TContasUsuariosDAO::PersistirContaUsuario(TContaUsuario& conta)
{
    // Kept for the undo step. If the password update fails after the procedure has returned key 12
    // for a new account, the object goes back to 0 and does not keep the key of a row that was
    // cancelled.
    const int codigoAnterior = conta.Codigo();
    EmTransacao(kPersistir, [&] {
        auto procedimento = NovoProcedimento(QStringLiteral("PROCPERSISTIRCONTAUSUARIO"));
        // A key of 0 is sent as NULL, which marks the account as new; a key of 12 is sent as 12.
        procedimento->SetParametro(QStringLiteral("INCODIGO"), conta.Codigo() > 0 ? QVariant(conta.Codigo()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INNOMEUSUARIO"), conta.NomeUsuario());
        procedimento->SetParametro(QStringLiteral("INDATACADASTRO"), conta.DataCadastro().ParaQDate());
        procedimento->SetParametro(QStringLiteral("INLOGIN"), conta.Login());
        procedimento->SetParametro(QStringLiteral("INCONTAATIVA"), FlagBanco::Texto(conta.ContaAtiva()));
        // No profile, or one that has no key yet, is sent as NULL, since there is no saved profile
        // to point to.
        procedimento->SetParametro(QStringLiteral("INCODIGOPERFIL"),
                                   conta.Perfil() && conta.Perfil()->Codigo() > 0 ? QVariant(conta.Perfil()->Codigo())
                                                                                  : QVariant());
        procedimento->Executar();
        // Has to come before GravarSenha, which finds the row by this key; a new account would
        // otherwise still have 0.
        conta.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGO")).toInt());
        // The procedure gets no password parameter, so without this flag the stored password is
        // not written here.
        if (conta.AlterarSenha())
            GravarSenha(conta.Codigo(), conta.Senha());
    }, [&] { conta.SetCodigo(codigoAnterior); });
}

// Writes the password alone, under the same transaction name as a full save, and leaves the other
// columns as they are.
void TContasUsuariosDAO::AtualizarSenha(int codigo, const QString& senha)
{
    EmTransacao(kPersistir, [&] { GravarSenha(codigo, senha); });
}

void TContasUsuariosDAO::ExcluirContaUsuario(int codigo)
{
    ExcluirPorCodigo(kExcluir, QStringLiteral("PROCEXCLUIRCONTAUSUARIO"), codigo);
}
