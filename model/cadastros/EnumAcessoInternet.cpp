/*
 * Maps the uses of the internet at a school to their texts and back through one static table;
 * InternetSemAcesso is a listed answer, unlike NenhumAcessoInternet, which has no row and marks an
 * unknown text.
 */
#include "EnumAcessoInternet.h"

#include "ClsBaseEnumeracao.h"

namespace EnAcessoInternet {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {InternetAdministrativo, "PARA USO ADMINISTRATIVO"},
        {InternetEnsino, "PARA USO NO PROCESSO DE ENSINO E APRENDIZAGEM"},
        {InternetAlunos, "PARA USO DOS ALUNO(A)S"},
        {InternetComunidade, "PARA USO DA COMUNIDADE"},
        {InternetSemAcesso, "NÃO POSSUI ACESSO À INTERNET"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToAcessoInternet(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumAcessoInternet)); }

int ToCodigo(Valores valor) { return int(valor); }

// No blank leads the list, so position 0 is InternetAdministrativo, value 1.
QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnAcessoInternet
