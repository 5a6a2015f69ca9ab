#include "EnumEtapa.h"

#include "ClsBaseEnumeracao.h"

namespace EnEtapa {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // The stages have no texts of their own here: their names live in TABETAPA.
    static const Enumeracao::TTabela tabela{
        {EtapaInfantil, ""},      {EtapaFundamentalSeries, ""}, {EtapaFundamentalAnos, ""},
        {Etapa7, ""},             {Etapa8, ""},                 {Etapa9, ""},
        {EtapaProfissional, ""},  {EtapaEja, ""},               {Etapa12, ""},
        {EtapaInfantilFundamental, ""}, {Etapa15, ""},          {Etapa16, ""},
        {Etapa17, ""},
    };
    return tabela;
}
}  // namespace

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToEtapa(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumaEtapa)); }

}  // namespace EnEtapa
