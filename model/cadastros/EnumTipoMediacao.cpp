/*
 * Converts the mediation of a class between value, text and code through one table.
 */
#include "EnumTipoMediacao.h"

#include "ClsBaseEnumeracao.h"

namespace EnTipoMediacao {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Presencial, "PRESENCIAL"},
        {SemiPresencial, "SEMIPRESENCIAL"},
        {Distancia, "EDUCAÇÃO A DISTÂNCIA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToTipoMediacao(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumTipoMediacao)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, 0); }

Valores CodigoToTipoMediacao(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumTipoMediacao)); }

// The table has no row for 0, so the blank choice is added here.
QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

// Takes the text from the table, so StrToTipoMediacao reads the offered choice back as 1.
QStringList ListaPresencial() { return {ToStr(Presencial)}; }

}  // namespace EnTipoMediacao
