/*
 * Maps the degrees of higher-education courses to their texts and back over one table.
 */
#include "EnumGrauCursoSuperior.h"

#include "ClsBaseEnumeracao.h"

namespace EnGrauCursoSuperior {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {Licenciatura, "LICENCIATURA"},
        {Bacharelado, "BACHARELADO"},
        {Tecnologico, "TECNOLÓGICO"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// The text is the stored form, so rewording a row makes texts already saved read as NenhumGrau.
Valores StrToGrauCursoSuperior(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumGrau)); }

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnGrauCursoSuperior
