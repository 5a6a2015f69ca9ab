/*
 * Turns the texts of workloads, absences and grades into numbers and back, and empty codes, texts
 * and dates into null QVariants. Grades, and workloads without a colon, are read through LerNota,
 * which brings the Brazilian form to a single point before LerNumeroSimples checks it. The
 * functions share no state and answer unreadable input through their result: false, 0, a null
 * QVariant or the text itself.
 */
#include "UntTextosHistorico.h"

#include "NxqMorUtils.h"

#include <QDate>

#include <cmath>

namespace TextosHistorico {

namespace {
// Digits with an optional sign and at most one separator already turned
// into a point.
bool LerNumeroSimples(const QString& texto, double& valor)
{
    if (texto.isEmpty())
        return false;
    int digitos = 0, pontos = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isDigit() && c.unicode() < 128)
            ++digitos;
        else if (c == QLatin1Char('.'))
            ++pontos;
        else if (!(c == QLatin1Char('-') && i == 0))
            return false;
    }
    if (digitos == 0 || pontos > 1)
        return false;
    bool ok = false;
    valor = texto.toDouble(&ok);  // QString::toDouble is always the C locale
    return ok;
}

int InteiroOuZero(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? valor : 0;
}
}  // namespace

bool SemSeparadorHora(const QString& texto)
{
    return !texto.contains(QLatin1Char(':'));
}

int ExtrairHoras(const QString& texto)
{
    // Without a colon the whole text is section 0, so "12" gives 12.
    return InteiroOuZero(texto.section(QLatin1Char(':'), 0, 0));
}

int ExtrairMinutos(const QString& texto)
{
    // Without a colon section 1 is empty and gives 0; "1:30:45" gives 30.
    return InteiroOuZero(texto.section(QLatin1Char(':'), 1, 1));
}

double TextoParaValor(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return 0;
    if (SemSeparadorHora(t)) {
        double valor = 0;
        return LerNota(t, valor) ? valor : 0;
    }
    return ExtrairHoras(t) + ExtrairMinutos(t) / 60.0;
}

QString ValorParaHoras(double valor)
{
    // The negated test also sends NaN to the empty text.
    if (!(valor > 0))
        return QString();
    // 2.5 splits into 2 and 0.5 * 60 = 30, giving "2:30".
    double horas = std::floor(valor);
    // nearbyint rounds halves to the even neighbour in the default mode.
    double minutos = std::nearbyint((valor - horas) * 60.0);
    if (minutos >= 60) {
        horas += 1;
        minutos = 0;
    }
    return QStringLiteral("%1:%2").arg(qint64(horas)).arg(int(minutos), 2, 10, QLatin1Char('0'));
}

bool LerNota(const QString& texto, double& valor)
{
    QString t = texto.trimmed();
    if (t.contains(QLatin1Char(','))) {
        // Brazilian form: points group thousands, the comma is the decimal.
        if (t.count(QLatin1Char(',')) > 1)
            return false;
        // The points must go before the comma becomes one: "1.234,5" turns into "1234,5", then
        // "1234.5".
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return LerNumeroSimples(t, valor);
}

QString NotaParaGravar(const QString& nota, int decimais)
{
    double valor = 0;
    if (decimais < 0 || nota.trimmed().isEmpty() || !LerNota(nota, valor))
        return nota;
    return MorUtils::FormatarNumero(decimais, valor);
}

QString NotaLida(const QString& gravada)
{
    if (gravada.isEmpty())
        return gravada;
    double valor = 0;
    if (LerNota(gravada, valor) && valor == -2.0)
        return QStringLiteral("-");
    QString saida = gravada;
    const qsizetype ponto = saida.indexOf(QLatin1Char('.'));
    // "7.500" becomes "7,500", zeros kept; where a comma is present the points group thousands and
    // stay.
    if (ponto >= 0 && !saida.contains(QLatin1Char(',')))
        saida[ponto] = QLatin1Char(',');
    return saida;
}

QVariant CodigoOuNulo(qint64 codigo)
{
    return codigo > 0 ? QVariant(codigo) : QVariant();
}

QVariant TextoOuNulo(const QString& texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

QVariant DataOuNulo(const TData& data)
{
    return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
}

QVariant DataTextoOuNulo(const QString& texto)
{
    const QString t = texto.trimmed();
    // DataVazia gets the untrimmed text because trimming would strip the blank mask's trailing
    // blanks.
    if (t.isEmpty() || t.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0 || MorUtils::DataVazia(texto))
        return QVariant();
    QDate data;
    if (!MorUtils::TextoParaData(t, data))
        return QVariant();
    return data;
}

QString DataParaTexto(const QVariant& valor)
{
    const QDate data = valor.toDate();
    // In Qt's date format MM is the month; mm would be the minutes.
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString AvisoExclusaoMasculino(const QString& tipo)
{
    return QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados ao mesmo.")
        .arg(tipo);
}

QString AvisoExclusaoFeminino(const QString& tipo)
{
    return QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos vinculados à mesma.")
        .arg(tipo);
}

}  // namespace TextosHistorico
