#pragma once
// Every file the program reads or writes beside itself: the program folder
// followed by a fixed relative path. Nothing here depends on the current
// directory.
#include <QString>

// The workstation's settings file (also the grids' visible columns).
QString CaminhoConfiguracaoIni();
QString CaminhoCustomConfig();
QString CaminhoExportFile();
QString CaminhoCssReset();
QString CaminhoCssBase();
QString CaminhoCssBaseprn();
QString CaminhoCssBoletimRetrato();
QString CaminhoCssBoletimPaisagem();
QString CaminhoCssRelatorioErrosCenso();
QString CaminhoCssRelatorioImportacaoDiarios();
QString CaminhoCssAtaFund1ao5AnoPicoredo();
QString CaminhoCssAtaFund6ao9AnoPicoredo();
QString CaminhoCssAtaFund1ao5AnoCafelda();
QString CaminhoCssAtaFundIntegralCafelda();
QString CaminhoCssAtaFund6ao9AnoCafelda();
QString CaminhoCssAtaFund1ao5AnoFozendra();
QString CaminhoCssAtaUnificadaFund1ao5AnoFozendra();
QString CaminhoCssAtaFund6ao9AnoFozendra();
QString CaminhoCssAtaFund1ao5AnoTorrilha();
QString CaminhoCssAtaFund6ao9AnoTorrilha();
QString CaminhoCssAtaFund1ao5AnoQuintelo();
QString CaminhoCssAtaUnificadaFund1ao5AnoQuintelo();
QString CaminhoCssAtaFund6ao9AnoQuintelo();
QString CaminhoCssAtaFund1ao5AnoSerrabel();
QString CaminhoCssAtaFund6ao9AnoSerrabel();
QString CaminhoCssAtaFund1ao5AnoLontravo();
QString CaminhoCssAtaFund6ao9AnoLontravo();
QString CaminhoCssAtaFund1ao5AnoVargelo();
QString CaminhoCssAtaFund6ao9AnoVargelo();
QString CaminhoCssAtaEja1e2CicloMarinco();
QString CaminhoCssAtaEja3e4CicloMarinco();
QString CaminhoCssAtaFund1ao5AnoMarinco();
QString CaminhoCssAtaFund6ao9AnoMarinco();
QString CaminhoCssAtaFundIntegralMarinco();
QString CaminhoCssHistoricoFundamentalPicoredo();
QString CaminhoCssHistoricoFundamentalCafelda();
QString CaminhoCssHistoricoFundamentalCafelda1ao5Ano();
QString CaminhoCssHistoricoFundamentalFozendra();
QString CaminhoCssHistoricoFundamentalTorrilha();
QString CaminhoCssHistoricoFundamentalMarinco();
QString CaminhoCssHistoricoFundamentalIntegralMarinco();
QString CaminhoCssHistoricoFundamentalQuintelo();
QString CaminhoCssHistoricoFundamentalSerrabel8Anos();
QString CaminhoCssHistoricoFundamentalSerrabel9Anos();
QString CaminhoCssHistoricoEjaFozendra();
QString CaminhoCssHistoricoEja1e2CicloMarinco();
QString CaminhoCssHistoricoEja3e4CicloMarinco();
QString CaminhoCssHistoricoEjaSerrabel();
QString CaminhoCssHistoricoEjaLontravo();
QString CaminhoTemp();
QString CaminhoCenso();
QString CaminhoLayoutCensoInicial();
QString CaminhoLayoutCensoFinal();
QString CaminhoLayoutCensoImportacao();

// The embedded database of a single workstation, when no other path is set.
QString CaminhoBancoPadrao();
// The schema scripts that build a new database, applied in name order.
QString CaminhoEsquema();
