/*
 * Words the action log's lines and stores each through a data access object with the user code
 * supplied by an installed function. The Registra functions build a TAcao and drop the result of
 * GravarAcao, so a line that fails to be written does not stop the operation being logged.
 */
#include "UntVelkorLog.h"

#include "UntDAOAcoes.h"

namespace VelkorLog {

namespace {
// Empty until SetFonteUsuario is called; calling an empty std::function throws, so
// CodigoUsuarioLogado tests it and answers 0.
std::function<int()> g_fonteUsuario;

const char* const kInclusao = "INCLUSÃO DO REGISTRO Nº %1 DE %2";
const char* const kAlteracao = "ALTERAÇÃO DO REGISTRO Nº %1 DE %2";

QString TextoRegistro(const char* formato, EnModulos::Valores modulo, const QString& codigo)
{
    // Both in one pass: a code given as "%1" stays as it is.
    return QString::fromUtf8(formato).arg(codigo, EnModulos::ToStr(modulo));
}
}

int CodigoUsuarioLogado()
{
    return g_fonteUsuario ? g_fonteUsuario() : 0;
}

QString TextoInclusao(EnModulos::Valores modulo, const QString& codigo)
{
    return TextoRegistro(kInclusao, modulo, codigo);
}

QString TextoAlteracao(EnModulos::Valores modulo, const QString& codigo)
{
    return TextoRegistro(kAlteracao, modulo, codigo);
}

void SetFonteUsuario(std::function<int()> fonte)
{
    g_fonteUsuario = std::move(fonte);
}

bool GravarAcao(const TAcao& acao)
{
    try {
        // Created inside the try, so an exception from its construction also becomes false.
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
    Registra(TextoInclusao(modulo, QString::number(codigo)));
}

void RegistraAlteracao(EnModulos::Valores modulo, int codigo)
{
    Registra(TextoAlteracao(modulo, QString::number(codigo)));
}

void RegistraExclusao(EnModulos::Valores modulo, int codigo)
{
    Registra(TextoRegistro("EXCLUSÃO DO REGISTRO Nº %1 DE %2", modulo, QString::number(codigo)));
}

}
