#include "UntVelkorLog.h"

#include "UntDAOAcoes.h"

namespace VelkorLog {

namespace {
std::function<int()> g_fonteUsuario;

int CodigoUsuarioLogado()
{
    return g_fonteUsuario ? g_fonteUsuario() : 0;
}

void RegistraRegistro(const char* formato, EnModulos::Valores modulo, int codigo)
{
    Registra(QString::fromUtf8(formato).arg(codigo).arg(EnModulos::ToStr(modulo)));
}
}

void SetFonteUsuario(std::function<int()> fonte)
{
    g_fonteUsuario = std::move(fonte);
}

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
