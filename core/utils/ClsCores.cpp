/*
 * Converts colours to text and back with one table of names, falling back to numbers for the rest.
 * Writing searches the table by value and reading searches it by name, so whatever CorParaTexto
 * writes is read back as the same value. TextoParaCor is the strict form of TentarTextoParaCor,
 * with an exception in place of the false result.
 */
#include "ClsCores.h"

#include "ClsErroConversao.h"

#include <array>

namespace Cores {

namespace {

struct TCorNomeada {
    TCor Valor;
    const char* Nome;
};

// Sistema(5) is 0xFF000005, a negative number as TCor; comparisons still work because the table
// and the callers hold the same signed type.
constexpr TCor Sistema(int indice) { return TCor(0xFF000000u | quint32(indice)); }

// The colour names the settings file may hold, standard colours first so
// that a value shared by two names is written with the first one.
constexpr std::array<TCorNomeada, 52> kNomes = {{
    {0x000000, "clBlack"},          {0x000080, "clMaroon"},
    {0x008000, "clGreen"},          {0x008080, "clOlive"},
    {0x800000, "clNavy"},           {0x800080, "clPurple"},
    {0x808000, "clTeal"},           {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},         {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},           {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},           {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},           {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},     {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},          {0xA4A0A0, "clMedGray"},
    {Sistema(10), "clActiveBorder"},  {Sistema(2), "clActiveCaption"},
    {Sistema(12), "clAppWorkSpace"},  {Sistema(1), "clBackground"},
    {Sistema(15), "clBtnFace"},       {Sistema(20), "clBtnHighlight"},
    {Sistema(16), "clBtnShadow"},     {Sistema(18), "clBtnText"},
    {Sistema(9), "clCaptionText"},    {0x20000000, "clDefault"},
    {Sistema(27), "clGradientActiveCaption"},
    {Sistema(28), "clGradientInactiveCaption"},
    {Sistema(17), "clGrayText"},      {Sistema(13), "clHighlight"},
    {Sistema(14), "clHighlightText"}, {Sistema(26), "clHotLight"},
    {Sistema(11), "clInactiveBorder"},  {Sistema(3), "clInactiveCaption"},
    {Sistema(19), "clInactiveCaptionText"},
    {Sistema(24), "clInfoBk"},        {Sistema(23), "clInfoText"},
    {Sistema(4), "clMenu"},           {Sistema(30), "clMenuBar"},
    {Sistema(29), "clMenuHighlight"}, {Sistema(7), "clMenuText"},
    {0x1FFFFFFF, "clNone"},           {Sistema(0), "clScrollBar"},
    {Sistema(21), "cl3DDkShadow"},    {Sistema(22), "cl3DLight"},
    {Sistema(5), "clWindow"},         {Sistema(6), "clWindowFrame"},
    {Sistema(8), "clWindowText"},
}};

}

QString CorParaTexto(TCor cor)
{
    for (const TCorNomeada& n : kNomes)
        if (n.Valor == cor)
            return QLatin1String(n.Nome);
    // The unsigned cast keeps a minus sign out of the text, and the padding keeps the leading
    // zeros: 0x00FFF3E5 becomes "$00FFF3E5".
    return QLatin1Char('$') + QString::number(quint32(cor), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

// Names are tried before numbers. On failure `cor` keeps the value the caller gave it.
bool TentarTextoParaCor(const QString& texto, TCor& cor)
{
    const QString t = texto.trimmed();
    for (const TCorNomeada& n : kNomes) {
        if (t.compare(QLatin1String(n.Nome), Qt::CaseInsensitive) == 0) {
            cor = n.Valor;
            return true;
        }
    }
    bool ok = false;
    qint64 valor = 0;
    if (t.startsWith(QLatin1Char('$')))
        valor = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        valor = t.mid(2).toLongLong(&ok, 16);
    else
        valor = t.toLongLong(&ok, 10);
    // The range covers both ways of writing the same 32 bits: "-16777211" and "$FF000005" both
    // give the system colour 5. Anything wider is refused, not cut down.
    if (!ok || valor < qint64(INT32_MIN) || valor > qint64(UINT32_MAX))
        return false;
    cor = TCor(quint32(valor));
    return true;
}

TCor TextoParaCor(const QString& texto)
{
    TCor cor = 0;
    // ErroConversao::Cor does not return, so the value below is given back only after a successful
    // conversion.
    if (!TentarTextoParaCor(texto, cor))
        ErroConversao::Cor(texto);
    return cor;
}

}
