// Key filters of the edit boxes.
#include "UntLGControlUtils.h"

#include "ClsTexto.h"

namespace ControlUtils {

namespace {

const QChar kNulo(0);
const QChar kBackspace(8);
const QChar kEnter(13);

bool DigitoTecla(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Refuses the key unless it is Backspace, Enter, a digit or one of `extras`.
void AceitarSomente(QChar& tecla, const QString& extras)
{
    // A key already turned into the null character stays null, so the filters can be chained.
    if (tecla == kBackspace || tecla == kEnter || DigitoTecla(tecla) || extras.contains(tecla))
        return;
    tecla = kNulo;
}

void PontoParaVirgula(QChar& tecla)
{
    if (tecla == QLatin1Char('.'))
        tecla = QLatin1Char(',');
}

void RegraTamanho(QChar& tecla, const QString& texto, int tamanho)
{
    // Only Backspace is exempt: once the text has tamanho characters, every other key becomes
    // null, Enter included.
    if (tecla != kBackspace && texto.size() >= tamanho)
        tecla = kNulo;
}

}

void FiltrarTeclaNumero(QChar& tecla)
{
    AceitarSomente(tecla, QString());
}

void FiltrarTeclaNumeroTamanho(QChar& tecla, const QString& texto, int tamanho)
{
    AceitarSomente(tecla, QString());
    RegraTamanho(tecla, texto, tamanho);
}

void FiltrarTeclaDecimal(QChar& tecla, const QString& texto)
{
    // The point has to become a comma first, since the next step accepts only the comma and would
    // refuse it.
    PontoParaVirgula(tecla);
    AceitarSomente(tecla, QStringLiteral(","));
    if (tecla == QLatin1Char(',') && texto.contains(QLatin1Char(',')))
        tecla = kNulo;
}

void FiltrarVirgulaDecimal(QChar& tecla, const QString& texto, bool permiteDecimais)
{
    PontoParaVirgula(tecla);
    // Only the comma is judged here. Other characters pass unchanged, and the callers decide which
    // of them to allow.
    if (tecla == QLatin1Char(',') && !texto.isEmpty() && (!permiteDecimais || texto.contains(QLatin1Char(','))))
        tecla = kNulo;
}

void FiltrarTeclaDecimalOpcional(QChar& tecla, const QString& texto, bool permiteDecimais)
{
    FiltrarVirgulaDecimal(tecla, texto, permiteDecimais);
    AceitarSomente(tecla, QStringLiteral(","));
}

void FiltrarTeclaNotaTamanho(QChar& tecla, const QString& texto, int tamanho)
{
    FiltrarVirgulaDecimal(tecla, texto, true);
    const bool letra = (tecla >= QLatin1Char('A') && tecla <= QLatin1Char('Z'))
        || (tecla >= QLatin1Char('a') && tecla <= QLatin1Char('z'));
    // Letters bypass AceitarSomente, which would refuse them. Accented letters fall outside both
    // ranges and are refused.
    if (!letra)
        AceitarSomente(tecla, QStringLiteral("%,"));
    RegraTamanho(tecla, texto, tamanho);
}

void FiltrarTeclaNota(QChar& tecla, const QString& texto, int tamanho, bool numerico)
{
    RegraTamanho(tecla, texto, tamanho);
    // A key refused for length needs no further rule.
    if (tecla == kNulo)
        return;
    FiltrarVirgulaDecimal(tecla, texto, numerico);
    // The comma rule above may have nulled the key, so the text branch tests it again before
    // taking the upper case.
    if (numerico)
        AceitarSomente(tecla, QStringLiteral(",-"));
    else if (tecla != kNulo)
        tecla = Texto::MaiusculaWin1252(QString(tecla)).at(0);
}

void FiltrarTeclaPercentual(QChar& tecla, const QString& texto)
{
    PontoParaVirgula(tecla);
    AceitarSomente(tecla, QStringLiteral("%,"));
    // Each sign is looked up on its own: "7,5" still takes a "%" but no second comma.
    if ((tecla == QLatin1Char(',') || tecla == QLatin1Char('%')) && texto.contains(tecla))
        tecla = kNulo;
}

void FiltrarTeclaDecimalUnico(QChar& tecla, const QString& texto)
{
    PontoParaVirgula(tecla);
    AceitarSomente(tecla, QStringLiteral(","));
    // A colon in the text blocks the comma too, so "2:30" cannot turn into a mix of time and
    // decimal.
    if (tecla == QLatin1Char(',') && (texto.contains(QLatin1Char(',')) || texto.contains(QLatin1Char(':'))))
        tecla = kNulo;
}

void FiltrarTeclaDecimalPercentual(QChar& tecla, const QString& texto)
{
    PontoParaVirgula(tecla);
    AceitarSomente(tecla, QStringLiteral("%,"));
    const bool temVirgulaOuDoisPontos = texto.contains(QLatin1Char(',')) || texto.contains(QLatin1Char(':'));
    if (tecla == QLatin1Char(',') && temVirgulaOuDoisPontos)
        tecla = kNulo;
    // Unlike FiltrarTeclaPercentual, a comma or colon already typed also bars the "%": "50" takes
    // it, "7,5" does not.
    if (tecla == QLatin1Char('%') && (temVirgulaOuDoisPontos || texto.contains(QLatin1Char('%'))))
        tecla = kNulo;
}

void FiltrarTeclaHora(QChar& tecla, const QString& texto)
{
    AceitarSomente(tecla, QStringLiteral(":"));
    // The colon needs something before it and may appear once: "8" takes it, an empty box does
    // not.
    if (tecla == QLatin1Char(':') && (texto.isEmpty() || texto.contains(QLatin1Char(':'))))
        tecla = kNulo;
}

void FiltrarTeclaHoraTamanho(QChar& tecla, const QString& texto, int tamanho)
{
    AceitarSomente(tecla, QStringLiteral(":"));
    RegraTamanho(tecla, texto, tamanho);
    // Unlike FiltrarTeclaHora, the colon may be the first character here; only a second one is
    // refused.
    if (tecla == QLatin1Char(':') && texto.contains(QLatin1Char(':')))
        tecla = kNulo;
}

void FiltrarTeclaHoraLimite(QChar& tecla, const QString& texto, int tamanho)
{
    FiltrarTeclaHoraTamanho(tecla, texto, tamanho);
}

void FiltrarTeclaCoordenada(QChar& tecla)
{
    // The point is kept as typed because ValidarLatitude and ValidarLongitude look for a point.
    // The place and number of the signs are left to those checks.
    AceitarSomente(tecla, QStringLiteral("-."));
}

void FiltrarTeclaConjunto(QChar& tecla, const QString& conjunto)
{
    // This is a list of refusals, so Backspace, Enter and everything else outside the set pass.
    if (conjunto.contains(tecla))
        tecla = kNulo;
}

}
