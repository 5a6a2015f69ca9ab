#include "EnumPredioCompartilhado.h"

#include "ClsBaseEnumeracao.h"

namespace EnPredioCompartilhado {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Nao, "NÃO"},
        {Sim, "SIM"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToPredioCompartilhado(const QString& texto) { return Valores(Tabela().Valor(texto, NaoInformado)); }

int ToCodigo(Valores valor) { return int(qint8(valor)); }

Valores CodigoToPredioCompartilhado(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NaoInformado)); }

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnPredioCompartilhado
