#pragma once
// EnRecurso: resource a student needs in the national assessments (census
// code = value). The names come from the table TABRECURSOS; the census
// writes each code into its own field, named by NomeCampoCenso.
#include <QString>

namespace EnRecurso {

enum Valores : quint8 {
    NenhumRecursoInformado = 0,
    AuxilioLedor = 1,
    AuxilioTranscricao = 2,
    GuiaInterprete = 3,
    InterpreteLibras = 4,
    LeituraLabial = 5,
    ProvaAmpliada18 = 6,
    ProvaAmpliada24 = 7,
    CdDeficienteVisual = 8,
    ProvaSegundaLingua = 9,
    VideoLibras = 10,
    ProvaBraille = 11,
    NenhumRecurso = 12,  // the answer "none needed"
};

int ToCodigo(Valores valor);
// 1 to 12 unchanged, any other code 0.
Valores CodigoToRecurso(int codigo);
// The census field of the value ("RECURSOS AUXILIO LEDOR" ...); empty for 0
// and any value above 12.
QString NomeCampoCenso(Valores valor);

}  // namespace EnRecurso
