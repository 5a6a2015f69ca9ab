/*
 * Expands the header's table twice, into the check methods, which all answer through Perguntar,
 * and into the list that Checagens returns.
 */
#include "ClsPermissoes.h"

#include "UntLGControleAcesso.h"

namespace {
bool Perguntar(EnModulos::Valores chave, const char* acao)
{
    // Without an access-control instance the answer is false, so permission is denied.
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    return controle && controle->TemPermissao(chave, QString::fromUtf8(acao));
}
}

#define VELKOR_DEFINE_CHECAGEM(Grupo, Operacao, Chave, Texto) \
    bool Grupo::Operacao() { return Perguntar(EnModulos::Chave, Texto); }
VELKOR_PERMISSOES(VELKOR_DEFINE_CHECAGEM)
#undef VELKOR_DEFINE_CHECAGEM

namespace Permissoes {

const std::vector<TChecagem>& Checagens()
{
#define VELKOR_LISTA_CHECAGEM(Grupo, Operacao, Chave, Texto) \
    {#Grupo, #Operacao, EnModulos::Chave, QString::fromUtf8(Texto), &Grupo::Operacao},
    // Built on the first call and then shared by reference.
    static const std::vector<TChecagem> checagens{VELKOR_PERMISSOES(VELKOR_LISTA_CHECAGEM)};
#undef VELKOR_LISTA_CHECAGEM
    return checagens;
}

}
