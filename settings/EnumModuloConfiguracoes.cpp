/*
 * Converts the areas of the settings window to names and integer codes and back. All the functions
 * rest on one table, so a new area needs its row there besides its enumerator.
 */
#include "EnumModuloConfiguracoes.h"

#include "ClsBaseEnumeracao.h"

namespace EnModuloConfiguracoes {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela(
        {{Geral, "Geral"},
         {Exibir, "Exibir"},
         {Modulos, "Módulos"},
         {Documentos, "Documentos"},
         {Biblioteca, "Biblioteca"},
         {Merenda, "Merenda"},
         {CensoEscolar, "Censo escolar"},
         {Cargos, "Cargos"},
         {CalendariosEscolares, "Calendários escolares"},
         {EstabelecimentoEnsino, "Estab. de ensino"},
         {EntidadeMantenedora, "Ent. mantenedora"}},
        Enumeracao::Comparacao::Exata);
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// Since Geral is also the fallback, a caller cannot tell an unknown name from "Geral" by the
// result.
Valores StrToModuloConfiguracoes(const QString& texto) { return Valores(Tabela().Valor(texto, Geral)); }

// The enumeration can carry a cast integer outside its names, hence the look-up first: Valores(42)
// gives -1, not 42.
int ToCodigo(Valores valor) { return Tabela().Possui(valor) ? int(valor) : -1; }

Valores CodigoToModuloConfiguracoes(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, Geral)); }

QStringList Lista() { return Tabela().Lista(); }

QStringList ListaEstabelecimento() { return {ToStr(EstabelecimentoEnsino)}; }

}  // namespace EnModuloConfiguracoes
