#pragma once
// EnDeficiencia: deficiency or disorder of a person (census code = value).
// The names come from the table TABTIPONECESSIDADE; the census writes each
// code into its own field, named by NomeCampoCenso.
#include <QString>

namespace EnDeficiencia {

enum Valores : quint8 {
    NenhumaDeficiencia = 0,
    Cegueira = 1,
    BaixaVisao = 2,
    Surdez = 3,
    DeficienciaAuditiva = 4,
    Surdocegueira = 5,
    DeficienciaFisica = 6,
    DeficienciaIntelectual = 7,
    DeficienciaMultipla = 8,
    TranstornoEspectroAutista = 9,
    AltasHabilidades = 10,  // high abilities / giftedness: not a deficiency
};

int ToCodigo(Valores valor);
// 1 to 10 unchanged, any other code 0.
Valores CodigoToDeficiencia(int codigo);
// The census field of the value ("DEFICIENCIA CEGUEIRA" ...); empty for 0
// and any value above 10.
QString NomeCampoCenso(Valores valor);

}  // namespace EnDeficiencia
