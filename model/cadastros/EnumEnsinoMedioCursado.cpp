/*
 * Converts the kind of secondary education between value, text and census code. Texts and incoming
 * codes are looked up in one table; outgoing codes are a cast.
 */
#include "EnumEnsinoMedioCursado.h"

#include "ClsBaseEnumeracao.h"

namespace EnEnsinoMedioCursado {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {FormacaoGeral, "FORMAÇÃO GERAL"},
        {ModalidadeNormal, "MODALIDADE NORMAL (MAGISTÉRIO)"},
        {CursoTecnico, "CURSO TÉCNICO"},
        {MagisterioIndigena, "MAGISTÉRIO INDÍGENA MODALIDADE NORMAL"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToEnsinoMedioCursado(const QString& texto)
{
    return Valores(Tabela().Valor(texto, NenhumEnsinoMedioCursado));
}

// The table is not consulted, so a value outside it keeps its number: 9 gives 9, while the reverse
// lookup turns 9 into 0.
int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToEnsinoMedioCursado(int codigo)
{
    return Valores(Tabela().ValorDoCodigo(codigo, NenhumEnsinoMedioCursado));
}

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnEnsinoMedioCursado
