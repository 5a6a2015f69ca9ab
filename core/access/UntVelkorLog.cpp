/*
 * Records user actions: each entry point builds a text, Registra adds the code of the logged-in
 * user, and GravarAcao hands the result to TDAOAcoes.
 */
#include "UntVelkorLog.h"

#include "ClsContaUsuario.h"
#include "UntDAOAcoes.h"
#include "UntLGControleAcesso.h"

namespace VelkorLog {

namespace {
// Gives 0 when there is no access control instance or nobody is logged in.
int CodigoUsuarioLogado()
{
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    const TContaUsuario* usuario = controle ? controle->UsuarioLogado() : nullptr;
    return usuario ? usuario->Codigo() : 0;
}

void RegistraRegistro(const char* formato, EnModulos::Valores modulo, int codigo)
{
    // Each arg fills the lowest marker left, so the code must come before the module.
    Registra(QString::fromUtf8(formato).arg(codigo).arg(EnModulos::ToStr(modulo)));
}
}

// A std::exception becomes false, which Registra ignores, so a failed log entry does not interrupt
// the operation being logged.
bool GravarAcao(const TAcao& acao)
{
    try {
        TDAOAcoes dao;
        return dao.Persistir(acao);
    } catch (const std::exception&) {
        return false;
    }
}

void Registra(const QString& texto)
{
    TAcao acao;
    acao.SetAcao(texto);
    acao.SetCodigoUsuario(CodigoUsuarioLogado());
    GravarAcao(acao);
}

void RegistraInclusao(EnModulos::Valores modulo, int codigo)
{
    RegistraRegistro("INCLUSÃO DO REGISTRO Nº %1 DE %2", modulo, codigo);
}

void RegistraAlteracao(EnModulos::Valores modulo, int codigo)
{
    RegistraRegistro("ALTERAÇÃO DO REGISTRO Nº %1 DE %2", modulo, codigo);
}

void RegistraExclusao(EnModulos::Valores modulo, int codigo)
{
    RegistraRegistro("EXCLUSÃO DO REGISTRO Nº %1 DE %2", modulo, codigo);
}

}
