#pragma once
// EnEtapa: the teaching stage of a course. Its values are the stage codes
// themselves (the stage names are rows of TABETAPA). What other rules attach
// to some of them: 1 infant series (the only stage whose courses may switch
// off automatic school records); 4 grade-based and 5 year-based fundamental
// series; 10 "CONCOMITANTE"/"SUBSEQUENTE"; 11 presential and semi-presential
// EJA; 14 infant and both fundamental lists together; 8, 10 and 15 ask
// courses of modality 2 or 4 for a professional area and course.
#include <QtGlobal>

namespace EnEtapa {

enum Valores : quint8 {
    NenhumaEtapa = 0,
    EtapaInfantil = 1,
    EtapaFundamentalSeries = 4,
    EtapaFundamentalAnos = 5,
    Etapa7 = 7,
    Etapa8 = 8,
    Etapa9 = 9,
    EtapaProfissional = 10,
    EtapaEja = 11,
    Etapa12 = 12,
    EtapaInfantilFundamental = 14,
    Etapa15 = 15,
    Etapa16 = 16,
    Etapa17 = 17,
};

int ToCodigo(Valores valor);
// A code of the value list unchanged; any other code 0.
Valores CodigoToEtapa(int codigo);

}  // namespace EnEtapa
