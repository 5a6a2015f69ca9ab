/*
 * Decides whether one column text meets its layout column, and turns a refused value into a
 * critic. Problema tries its rules in a fixed order, emptiness, characters, outer spaces, size and
 * then type, and returns the message of the first one broken. It records nothing itself: its
 * caller passes that message to AdicionarCritica, which makes the quoted texts printable and short
 * before adding them to the list. There is no shared state, so the order of calls matters only
 * within Problema, where later checks rely on earlier ones.
 */
#include "ClsValidacaoCenso.h"

#include "ClsListaCriticas.h"

#include <QDate>
#include <QTime>

namespace ValidacaoCenso {

namespace {

// A value shown in a critic is cut short: a broken line may be very long.
constexpr int TamanhoMaximoValorCritica = 200;

// Refused whatever the layout allows: control characters, anything beyond Latin-1, and the bar,
// which separates columns and would shift those after it. Problema asks this first, so the
// layout's character set is only tested with codes up to 0xFF.
bool Proibido(char16_t Codigo)
{
    return Codigo < 0x20 || (Codigo >= 0x7F && Codigo <= 0x9F) || Codigo > 0xFF || Codigo == u'|';
}

// An unprintable character is named by its code in four hexadecimal digits, so a tab shows as
// U+0009 and 0x1F as U+001F.
QString DescreverCaractere(QChar Caractere)
{
    if (Caractere.unicode() < 0x20 || (Caractere.unicode() >= 0x7F && Caractere.unicode() <= 0x9F))
        return Texto("U+%1").arg(Caractere.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QString(Caractere);
}

// Only ASCII digits count. QChar::isDigit would also take digits of other scripts, which Numero
// could not convert by subtracting '0'.
bool Digito(QChar Caractere)
{
    return Caractere.unicode() >= u'0' && Caractere.unicode() <= u'9';
}

bool SoDigitos(QStringView Valor)
{
    for (QChar Caractere : Valor)
        if (!Digito(Caractere))
            return false;
    return !Valor.isEmpty();
}

// The text must hold digits only and be short enough for an int, as nothing is checked here; the
// callers pass at most four digits. "2018" builds up as 2, 20, 201, 2018.
int Numero(QStringView Texto)
{
    int Resultado = 0;
    for (QChar Caractere : Texto)
        Resultado = Resultado * 10 + (Caractere.unicode() - u'0');
    return Resultado;
}

// dd/mm/yyyy, a real day.
bool DataValida(QStringView Valor)
{
    // The size is tested first, so that the fixed positions 2 and 5 exist when they are read.
    if (Valor.size() != 10 || Valor[2] != u'/' || Valor[5] != u'/')
        return false;
    const QStringView Dia = Valor.mid(0, 2), Mes = Valor.mid(3, 2), Ano = Valor.mid(6, 4);
    return SoDigitos(Dia) && SoDigitos(Mes) && SoDigitos(Ano)
           && QDate::isValid(Numero(Ano), Numero(Mes), Numero(Dia));
}

// hh:mm, a real time.
bool HoraValida(QStringView Valor)
{
    if (Valor.size() != 5 || Valor[2] != u':')
        return false;
    const QStringView Horas = Valor.mid(0, 2), Minutos = Valor.mid(3, 2);
    // QTime sets the range, so "23:59" passes while "24:00" is refused.
    return SoDigitos(Horas) && SoDigitos(Minutos) && QTime::isValid(Numero(Horas), Numero(Minutos), 0);
}

}

QString Problema(const TColunaLayout& Coluna, QStringView Valor)
{
    if (Valor.isEmpty())
        return Coluna.Obrigatorio() ? Texto("Valor do campo obrigatório não informado.") : QString();

    for (QChar Caractere : Valor) {
        const char16_t Codigo = Caractere.unicode();
        if (Proibido(Codigo) || !Coluna.Permitidos.test(Codigo))
            return Texto("Valor do campo possui o caractere não permitido \"%1\".")
                .arg(DescreverCaractere(Caractere));
    }
    // The empty text has already returned, so front and back exist. isSpace also covers the
    // no-break space 0xA0, which the character check may let through.
    if (Valor.front().isSpace() || Valor.back().isSpace())
        return Texto("Valor do campo não pode começar ou terminar com espaços.");
    // A maximum of 0 means that the layout sets no limit.
    if (Coluna.TamanhoMaximo() > 0 && Valor.size() > Coluna.TamanhoMaximo())
        return Texto("Valor do campo excede o tamanho máximo de %1 caracteres.").arg(Coluna.TamanhoMaximo());
    if (Coluna.TamanhoFixo() && Valor.size() != Coluna.TamanhoMaximo())
        return Texto("Valor do campo deve possuir exatamente %1 caracteres.").arg(Coluna.TamanhoMaximo());

    bool Ok = true;
    switch (Coluna.Tipo()) {
    case TipoCampo::FtInteiro:
        Ok = SoDigitos(Valor);
        // Digits alone may still overflow: twenty nines pass SoDigitos, but do not fit in 64 bits
        // and are refused here.
        if (Ok)
            (void)Valor.toLongLong(&Ok);
        if (!Ok)
            return Texto("Valor do campo não é um número inteiro válido.");
        // A number of free width is written without leading zeros: "076"
        // would be read as 76 and sent back changed.
        if (!Coluna.TamanhoFixo() && Valor.size() > 1 && Valor.front() == u'0')
            return Texto("Valor do campo não pode começar com zero.");
        return QString();
    case TipoCampo::FtReal:
        (void)Valor.toDouble(&Ok);
        return Ok ? QString() : Texto("Valor do campo não é um número real válido.");
    case TipoCampo::FtData:
        return DataValida(Valor) ? QString() : Texto("Valor do campo não é uma data válida (dd/mm/aaaa).");
    case TipoCampo::FtHora:
        return HoraValida(Valor) ? QString() : Texto("Valor do campo não é uma hora válida (hh:mm).");
    case TipoCampo::FtBooleano:
        return (Valor == u"0" || Valor == u"1") ? QString() : Texto("Valor do campo deve ser 0 ou 1.");
    case TipoCampo::FtString:
        return QString();
    }
    return QString();
}

QString TextoMostrado(const QString& Valor)
{
    // The cut counts characters of the original value. Control characters are expanded afterwards,
    // each to six characters, so the shown text can be longer than the limit.
    const QStringView Inicio = QStringView(Valor).left(TamanhoMaximoValorCritica);
    QString Mostrado;
    Mostrado.reserve(Inicio.size());
    // A control character (a NUL above all) would cut or garble the report.
    for (QChar Caractere : Inicio) {
        if (Caractere.unicode() < 0x20 || (Caractere.unicode() >= 0x7F && Caractere.unicode() <= 0x9F))
            Mostrado += DescreverCaractere(Caractere);
        else
            Mostrado += Caractere;
    }
    if (Valor.size() > TamanhoMaximoValorCritica)
        Mostrado += Texto("... (cortado: mostrados os primeiros %1 de %2 caracteres)")
                        .arg(TamanhoMaximoValorCritica)
                        .arg(Valor.size());
    return Mostrado;
}

// Coluna may be null for a critic tied to no column: size, required flag and type then stay empty.
// Campo and Descricao are stored as given, without the shortening applied to the value.
void AdicionarCritica(TListaCriticas& Criticas, const TLocalCritica& Local,
                      const TColunaLayout* Coluna, const QString& Campo, const QString& Valor,
                      const QString& Descricao, EnTipoCritica Tipo)
{
    Criticas.Adicionar(
        Tipo, Local.Modulo.isEmpty() ? TCritica::ModuloGeral() : Local.Modulo, TextoMostrado(Local.Registro),
        TextoMostrado(Local.Codigo), Campo, TextoMostrado(Valor), Local.NumeroLinha,
        Coluna ? QString::number(Coluna->TamanhoMaximo()) : QString(),
        Coluna ? (Coluna->Obrigatorio() ? Texto("SIM") : Texto("NÃO")) : QString(),
        Coluna ? EnTipoCampo::ToStr(Coluna->Tipo()) : QString(), Descricao, Local.CodigoEscolaInep);
}

}
