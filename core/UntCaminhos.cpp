/*
 * Builds the full path of the files and folders the program uses, all of them under the program's
 * folder. Every function hands a fixed relative path to NaPasta, so moving the whole tree means
 * changing one place and renaming a file means changing one literal. Nothing here looks at the
 * disk: a path comes back whether or not the file exists, and opening it or creating its folder is
 * left to the caller.
 */
#include "UntCaminhos.h"

#include "ClsAplicacao.h"

namespace {
// The two parts are joined as they are, with no separator put between them: PastaPrograma has to
// end with one, and the relative part must not start with one. Forward slashes serve on every
// platform, as Qt accepts them on Windows too.
QString NaPasta(const QString& relativo)
{
    return Aplicacao::PastaPrograma() + relativo;
}
}

// Upper and lower case in these literals must match the files on disk, since Linux file systems
// usually tell them apart.
QString CaminhoConfiguracaoIni()
{
    return NaPasta(QStringLiteral("Configuracao.ini"));
}

QString CaminhoCustomConfig()
{
    return NaPasta(QStringLiteral("Custom.config"));
}

// One fixed name, so each export written here takes the place of the last. The folder is the one
// CaminhoTemp returns, spelled out again: a change to either must reach both.
QString CaminhoExportFile()
{
    return NaPasta(QStringLiteral("temp/ExportFile.htm"));
}

QString CaminhoCssReset()
{
    return NaPasta(QStringLiteral("css/Reset.css"));
}

QString CaminhoCssBase()
{
    return NaPasta(QStringLiteral("css/Base.css"));
}

QString CaminhoCssBaseprn()
{
    return NaPasta(QStringLiteral("css/Baseprn.css"));
}

QString CaminhoCssBoletimRetrato()
{
    return NaPasta(QStringLiteral("css/BoletimRetrato.css"));
}

QString CaminhoCssBoletimPaisagem()
{
    return NaPasta(QStringLiteral("css/BoletimPaisagem.css"));
}

QString CaminhoCssRelatorioErrosCenso()
{
    return NaPasta(QStringLiteral("css/RelatorioErrosCenso.css"));
}

QString CaminhoCssRelatorioImportacaoDiarios()
{
    return NaPasta(QStringLiteral("css/RelatorioImportacaoDiarios.css"));
}

QString CaminhoCssAtaFund1ao5AnoPicoredo()
{
    return NaPasta(QStringLiteral("css/AtaFund1ao5AnoPicoredo.css"));
}

QString CaminhoCssAtaFund6ao9AnoPicoredo()
{
    return NaPasta(QStringLiteral("css/AtaFund6ao9AnoPicoredo.css"));
}

QString CaminhoCssAtaFund1ao5AnoCafelda()
{
    return NaPasta(QStringLiteral("css/AtaFund1ao5AnoCafelda.css"));
}

QString CaminhoCssAtaFundIntegralCafelda()
{
    return NaPasta(QStringLiteral("css/AtaFundIntegralCafelda.css"));
}

QString CaminhoCssAtaFund6ao9AnoCafelda()
{
    return NaPasta(QStringLiteral("css/AtaFund6ao9AnoCafelda.css"));
}

QString CaminhoCssAtaFund1ao5AnoFozendra()
{
    return NaPasta(QStringLiteral("css/AtaFund1ao5AnoFozendra.css"));
}

// Fozendra has this sheet besides its plain 1ao5Ano one; pointing one of them elsewhere leaves the
// other as it is.
QString CaminhoCssAtaUnificadaFund1ao5AnoFozendra()
{
    return NaPasta(QStringLiteral("css/AtaUnificadaFund1ao5AnoFozendra.css"));
}

QString CaminhoCssAtaFund6ao9AnoFozendra()
{
    return NaPasta(QStringLiteral("css/AtaFund6ao9AnoFozendra.css"));
}

QString CaminhoCssAtaFund1ao5AnoTorrilha()
{
    return NaPasta(QStringLiteral("css/AtaFund1ao5AnoTorrilha.css"));
}

QString CaminhoCssAtaFund6ao9AnoTorrilha()
{
    return NaPasta(QStringLiteral("css/AtaFund6ao9AnoTorrilha.css"));
}

QString CaminhoCssAtaFund1ao5AnoQuintelo()
{
    return NaPasta(QStringLiteral("css/AtaFund1ao5AnoQuintelo.css"));
}

// Quintelo too has a separate unified sheet for 1ao5Ano.
QString CaminhoCssAtaUnificadaFund1ao5AnoQuintelo()
{
    return NaPasta(QStringLiteral("css/AtaUnificadaFund1ao5AnoQuintelo.css"));
}

QString CaminhoCssAtaFund6ao9AnoQuintelo()
{
    return NaPasta(QStringLiteral("css/AtaFund6ao9AnoQuintelo.css"));
}

QString CaminhoCssAtaFund1ao5AnoSerrabel()
{
    return NaPasta(QStringLiteral("css/AtaFund1ao5AnoSerrabel.css"));
}

QString CaminhoCssAtaFund6ao9AnoSerrabel()
{
    return NaPasta(QStringLiteral("css/AtaFund6ao9AnoSerrabel.css"));
}

QString CaminhoCssAtaFund1ao5AnoLontravo()
{
    return NaPasta(QStringLiteral("css/AtaFund1ao5AnoLontravo.css"));
}

QString CaminhoCssAtaFund6ao9AnoLontravo()
{
    return NaPasta(QStringLiteral("css/AtaFund6ao9AnoLontravo.css"));
}

QString CaminhoCssAtaFund1ao5AnoVargelo()
{
    return NaPasta(QStringLiteral("css/AtaFund1ao5AnoVargelo.css"));
}

QString CaminhoCssAtaFund6ao9AnoVargelo()
{
    return NaPasta(QStringLiteral("css/AtaFund6ao9AnoVargelo.css"));
}

// Marinco's Eja sheets are split by cycle, 1e2 here and 3e4 in the next function, so the caller
// has to pick by cycle.
QString CaminhoCssAtaEja1e2CicloMarinco()
{
    return NaPasta(QStringLiteral("css/AtaEja1e2CicloMarinco.css"));
}

QString CaminhoCssAtaEja3e4CicloMarinco()
{
    return NaPasta(QStringLiteral("css/AtaEja3e4CicloMarinco.css"));
}

QString CaminhoCssAtaFund1ao5AnoMarinco()
{
    return NaPasta(QStringLiteral("css/AtaFund1ao5AnoMarinco.css"));
}

QString CaminhoCssAtaFund6ao9AnoMarinco()
{
    return NaPasta(QStringLiteral("css/AtaFund6ao9AnoMarinco.css"));
}

QString CaminhoCssAtaFundIntegralMarinco()
{
    return NaPasta(QStringLiteral("css/AtaFundIntegralMarinco.css"));
}

QString CaminhoCssHistoricoFundamentalPicoredo()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalPicoredo.css"));
}

QString CaminhoCssHistoricoFundamentalCafelda()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalCafelda.css"));
}

// A second Cafelda sheet, for 1ao5Ano alone; the function above returns the one without a range in
// its name.
QString CaminhoCssHistoricoFundamentalCafelda1ao5Ano()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalCafelda1ao5Ano.css"));
}

QString CaminhoCssHistoricoFundamentalFozendra()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalFozendra.css"));
}

QString CaminhoCssHistoricoFundamentalTorrilha()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalTorrilha.css"));
}

QString CaminhoCssHistoricoFundamentalMarinco()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalMarinco.css"));
}

QString CaminhoCssHistoricoFundamentalIntegralMarinco()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalIntegralMarinco.css"));
}

QString CaminhoCssHistoricoFundamentalQuintelo()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalQuintelo.css"));
}

// Serrabel has no single sheet of this kind: the caller chooses between 8Anos and 9Anos.
QString CaminhoCssHistoricoFundamentalSerrabel8Anos()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalSerrabel8Anos.css"));
}

QString CaminhoCssHistoricoFundamentalSerrabel9Anos()
{
    return NaPasta(QStringLiteral("css/HistoricoFundamentalSerrabel9Anos.css"));
}

QString CaminhoCssHistoricoEjaFozendra()
{
    return NaPasta(QStringLiteral("css/HistoricoEjaFozendra.css"));
}

QString CaminhoCssHistoricoEja1e2CicloMarinco()
{
    return NaPasta(QStringLiteral("css/HistoricoEja1e2CicloMarinco.css"));
}

QString CaminhoCssHistoricoEja3e4CicloMarinco()
{
    return NaPasta(QStringLiteral("css/HistoricoEja3e4CicloMarinco.css"));
}

QString CaminhoCssHistoricoEjaSerrabel()
{
    return NaPasta(QStringLiteral("css/HistoricoEjaSerrabel.css"));
}

QString CaminhoCssHistoricoEjaLontravo()
{
    return NaPasta(QStringLiteral("css/HistoricoEjaLontravo.css"));
}

// The trailing slash is part of the result, so a file name can be appended directly: "temp/" and
// "a.htm" give "temp/a.htm". The same holds for CaminhoCenso and CaminhoEsquema.
QString CaminhoTemp()
{
    return NaPasta(QStringLiteral("temp/"));
}

QString CaminhoCenso()
{
    return NaPasta(QStringLiteral("censo/"));
}

QString CaminhoLayoutCensoInicial()
{
    return NaPasta(QStringLiteral("censo/LayoutCensoEscolar_2019.xml"));
}

QString CaminhoLayoutCensoFinal()
{
    return NaPasta(QStringLiteral("censo/LayoutCensoEscolar_Situacao_2018.xml"));
}

// The same file as CaminhoLayoutCensoInicial, written as a literal of its own: a new layout for
// both uses has to be changed in both functions.
QString CaminhoLayoutCensoImportacao()
{
    return NaPasta(QStringLiteral("censo/LayoutCensoEscolar_2019.xml"));
}

// A path with no host of its own, the database file lying under the program's folder.
QString CaminhoBancoPadrao()
{
    return NaPasta(QStringLiteral("Dados/velkor.fdb"));
}

QString CaminhoEsquema()
{
    return NaPasta(QStringLiteral("schema/"));
}
