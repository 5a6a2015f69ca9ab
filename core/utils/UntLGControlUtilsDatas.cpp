// Dates, months and durations.
#include "UntLGControlUtils.h"

#include "ClsErroConversao.h"

namespace ControlUtils {

namespace {

// The position is the month number less one; NomeMes and NumeroMes both depend on this order.
const QStringList& Meses()
{
    static const QStringList lista = {
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"), QStringLiteral("ABRIL"),
        QStringLiteral("MAIO"), QStringLiteral("JUNHO"), QStringLiteral("JULHO"), QStringLiteral("AGOSTO"),
        QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")};
    return lista;
}

// A whole number written with digits only (an empty text is 0); anything
// else is the conversion error.
int Inteiro(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int valor = t.toInt(&ok);
    if (!ok)
        ErroConversao::Numero(texto);
    return valor;
}

// The date of the text, or day 0 when it is blank or not a date.
QDate DataOuZero(const QString& texto)
{
    QDate data(1899, 12, 30);
    if (!DataVazia(texto))
        TextoParaData(texto, data);
    return data;
}

}

QString FormatarDiaMes(const QString& parte, const QDate& data)
{
    if (parte == QLatin1String("DAY"))
        return QStringLiteral("%1").arg(data.day(), 2, 10, QLatin1Char('0'));
    if (parte == QLatin1String("MONTH"))
        return QStringLiteral("%1").arg(data.month(), 2, 10, QLatin1Char('0'));
    return QString();
}

QString NomeMes(int mes)
{
    return mes >= 1 && mes <= 12 ? Meses().at(mes - 1) : QString();
}

int NumeroMes(const QString& nome)
{
    // An unknown name has index -1, which becomes 0. The match is exact, upper case and "Ç"
    // included.
    return int(Meses().indexOf(nome)) + 1;
}

bool ValidarMinutos(const QString& texto)
{
    const qsizetype dois = texto.indexOf(QLatin1Char(':'));
    // Without a colon there are no minutes to judge, so the text passes.
    if (texto.isEmpty() || dois < 0)
        return true;
    const QString minutos = texto.mid(dois + 1);
    if (minutos.size() > 2)
        return false;
    if (minutos.isEmpty())
        return true;
    // "10:5" and "10:59" pass, "10:75" fails, and minutes that are not a number raise the
    // conversion error.
    return Inteiro(minutos) < 60;
}

bool ValidarHoraMinuto(const QString& texto)
{
    const qsizetype dois = texto.indexOf(QLatin1Char(':'));
    if (texto.isEmpty() || dois < 0)
        return true;
    // Stricter than ValidarMinutos once there is a colon: something must precede it and exactly
    // two characters follow. "8:05" passes; "8:5" and ":05" fail.
    return ValidarMinutos(texto) && dois > 0 && texto.size() - dois - 1 == 2;
}

QString SomarHoras(const QString& a, const QString& b)
{
    int horas = 0, minutos = 0;
    bool comDoisPontos = false;
    for (const QString& t : {a, b}) {
        // A text without a colon counts as whole hours, so "2" and "1:45" add up to "3:45".
        const qsizetype dois = t.indexOf(QLatin1Char(':'));
        if (dois < 0) {
            horas += Inteiro(t);
        } else {
            comDoisPontos = true;
            horas += Inteiro(t.left(dois));
            minutos += Inteiro(t.mid(dois + 1));
        }
    }
    // The carry must be taken before the minutes are reduced: "1:45" and "2:30" give 3 hours and
    // 75 minutes, hence "4:15".
    horas += minutos / 60;
    minutos %= 60;
    // The answer is a plain number only when neither text had a colon; one is enough for the hour
    // format.
    if (!comDoisPontos)
        return QString::number(horas);
    return QStringLiteral("%1:%2").arg(horas).arg(minutos, 2, 10, QLatin1Char('0'));
}

bool DataMaior(const QString& a, const QString& b)
{
    return DataOuZero(a) > DataOuZero(b);
}

bool DataMaiorIgual(const QString& a, const QString& b)
{
    // Blank dates all become the same day 0, so two of them are equal: true here, false in
    // DataMaior.
    return DataOuZero(a) >= DataOuZero(b);
}

}
