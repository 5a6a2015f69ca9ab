/*
 * Converts colour or race answers between value, text and census code through one static table;
 * zero is a listed answer here, so CorNaoInformada is the fallback instead.
 */
#include "EnumCor.h"

#include "ClsBaseEnumeracao.h"

namespace EnCor {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {CorNaoDeclarada, "NÃO DECLARADA"},
        {CorBranca, "BRANCA"},
        {CorPreta, "PRETA"},
        {CorParda, "PARDA"},
        {CorAmarela, "AMARELA"},
        {CorIndigena, "INDÍGENA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToCor(const QString& texto) { return Valores(Tabela().Valor(texto, CorNaoInformada)); }

// CorNaoInformada has no row, so it gives -1 and not its byte 255, while CorNaoDeclarada gives 0.
int ToCodigo(Valores valor) { return Tabela().Codigo(valor, -1); }

Valores CodigoToCor(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, CorNaoInformada)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnCor
