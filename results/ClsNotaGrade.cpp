/*
 * Makes a grade from a cell or a stored text and writes it back in the form of the grids or of the
 * database. Numbers pass through Numero, which turns -2 into the exempt grade, so a grade of type
 * Numero does not hold -2. The decimals kept beside the value restore the written form, which the
 * value alone loses: "7,50" is held as 7,5 with 2 decimals.
 */
#include "ClsNotaGrade.h"

#include "ClsErroConversao.h"
#include "UntLGControlUtils.h"

#include <algorithm>

namespace {

const QString kNaoInformada = QStringLiteral("-1");
const TDecimal kIsenta = TDecimal::DeInteiro(-2);
constexpr int kCasasBanco = 3;

// The decimals a number text is written with: the digits after the comma,
// or for the scientific form the ones its value needs.
int CasasDoTexto(QStringView texto, const TDecimal& valor)
{
    // 1,5E-7 is 15·10^-8 and needs 8 decimals; counting the characters after the comma would take
    // in the exponent.
    if (texto.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return valor.Casas();
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    return virgula < 0 ? 0 : int(texto.size() - virgula - 1);
}

}  // namespace

TNotaGrade TNotaGrade::Isenta(int casas)
{
    TNotaGrade nota(Tipo::Isenta);
    nota.m_casas = casas;
    // The exempt grade carries -2 as its value, so Texto and ParaBanco write it by the same path
    // as a number.
    nota.m_valor = kIsenta;
    return nota;
}

TNotaGrade TNotaGrade::Numero(const TDecimal& valor, int casas)
{
    if (valor == kIsenta)
        return Isenta(casas);
    TNotaGrade nota(Tipo::Numero);
    nota.m_casas = casas;
    nota.m_valor = valor;
    return nota;
}

TNotaGrade TNotaGrade::Conceito(const QString& texto)
{
    TNotaGrade nota(Tipo::Conceito);
    nota.m_conceito = texto;
    return nota;
}

TNotaGrade TNotaGrade::DeTexto(const QString& texto)
{
    // Trimmed first, or a trailing blank would count as a decimal. The marker is compared as text
    // before any conversion, so "-1,0" goes on to become a number.
    const QStringView t = QStringView(texto).trimmed();
    if (t == kNaoInformada)
        return NaoInformada();
    if (t.isEmpty())
        return Vazia();
    if (t == QLatin1String("-"))
        return Isenta(0);
    const TDecimal valor = TDecimal::DeTexto(t);
    return Numero(valor, CasasDoTexto(t, valor));
}

TNotaGrade TNotaGrade::DeConceito(const QString& texto)
{
    if (texto == kNaoInformada)
        return NaoInformada();
    return texto.isEmpty() ? Vazia() : Conceito(texto);
}

// TDecimal::DeTexto skips points as thousands separators, so without the change to a comma "7.500"
// would read as 7500.
TNotaGrade TNotaGrade::DeBanco(const QString& armazenado, int casas)
{
    const QString t = armazenado.trimmed();
    if (t.isEmpty())
        return Vazia();
    // Stored with the decimal point; the first point is the separator.
    return Numero(TDecimal::DeTexto(ControlUtils::TrocarPontoPorVirgula(t)).Arredondado(casas), casas);
}

QString TNotaGrade::Texto() const
{
    switch (m_tipo) {
    case Tipo::NaoInformada:
        return kNaoInformada;
    case Tipo::Vazia:
        return QString();
    case Tipo::Conceito:
        return m_conceito;
    case Tipo::Isenta:
    case Tipo::Numero:
        break;
    }
    return m_valor.TextoFixo(m_casas);
}

QString TNotaGrade::ParaBanco() const
{
    switch (m_tipo) {
    case Tipo::NaoInformada:
    case Tipo::Vazia:
        return QString();
    case Tipo::Conceito:
        // This call raises, so the case does not run on into the next ones.
        ErroConversao::Numero(m_conceito);
    case Tipo::Isenta:
    case Tipo::Numero:
        break;
    }
    // Compared by value, so -1 is caught whatever decimals it was written with.
    if (m_valor == TDecimal::DeInteiro(-1))
        return QString();
    return m_valor.TextoFixo(std::max(m_casas, kCasasBanco), QLatin1Char('.'), false);
}
