#pragma once
// The letterhead of the printed documents, read from the settings: the
// installation's letterhead format and the names, addresses and logos of the
// education department and of the establishment.
#include "NxqImpressaoUtils.h"

class TLGConfiguracoes;

TDadosTimbre DadosTimbreConfiguracoes(TLGConfiguracoes& configuracoes);
// Makes the printed documents read their letterhead from the single settings
// instance (an empty letterhead while there is none).
void InstalarFonteTimbreConfiguracoes();
