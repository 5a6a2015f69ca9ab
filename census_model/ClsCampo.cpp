/*
 * Holds one census value as a typed field and converts it to and from text. The base class keeps
 * the definition, the type and the empty flag, while each derived class stores its value and hands
 * it over through Valor(), on which the general readers build. CriarDoTexto parses a text into the
 * fitting class and GetTextoCenso writes it back in census form. TextoCensoAparado and
 * InteiroCenso answer the common cases straight from the file's bytes and build a field only for
 * the rest, so their shortcuts must agree with that longer path.
 */
#include "ClsCampo.h"

#include "UntTextoProprio.h"

#include <memory>

namespace {

const QString FormatoData = QStringLiteral("dd/MM/yyyy");
const QString FormatoHora = QStringLiteral("hh:mm:ss");
// The census form of a time has no seconds, unlike FormatoHora. Both read as 24 hours, since
// neither carries an am/pm mark.
const QString FormatoHoraCenso = QStringLiteral("HH:mm");

// The variant as text: numbers in decimal, a date as its short text, a time
// column as its time.
QString VarianteParaTexto(const QVariant& Valor, TipoCampo Tipo)
{
    // The choice follows what the variant really holds; the column type matters only for telling a
    // time from a date with time.
    switch (Valor.typeId()) {
    case QMetaType::QDate: {
        const QDate Data = Valor.toDate();
        return Data.isValid() ? Data.toString(FormatoData) : QString();
    }
    case QMetaType::QDateTime: {
        const QDateTime DataHora = Valor.toDateTime();
        if (!DataHora.isValid())
            return QString();
        // The day inside a time column is only a carrier (CriarDoTexto puts 1899-12-30 there), so
        // it is left out of the text.
        if (Tipo == TipoCampo::FtHora)
            return DataHora.time().toString(FormatoHora);
        QString Texto = DataHora.date().toString(FormatoData);
        // Midnight counts as no time given: 05/03/2020 at 00:00 becomes "05/03/2020", and at 14:30
        // it becomes "05/03/2020 14:30:00".
        if (DataHora.time() != QTime(0, 0))
            Texto += QLatin1Char(' ') + DataHora.time().toString(FormatoHora);
        return Texto;
    }
    case QMetaType::Bool:
        // "1" and "0", the census form of a yes/no answer, so that the
        // Boolean readers below see a true field as true.
        return Valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 comes out as "0.3". Very
        // large values change to exponent form.
        return QString::number(Valor.toDouble(), 'g', 15);
    case QMetaType::LongLong:
        return QString::number(Valor.toLongLong());
    default:
        return Valor.toString();
    }
}

int Digito(QChar Caractere)
{
    // Only the ASCII digits count; QChar::isDigit would also accept the digits of other scripts.
    const char16_t Codigo = Caractere.unicode();
    return Codigo >= u'0' && Codigo <= u'9' ? Codigo - u'0' : -1;
}

// Digits at [Inicio, Inicio + Quantidade) as a number; -1 when not digits.
int Numero(QStringView Texto, qsizetype Inicio, qsizetype Quantidade)
{
    // The range is not checked against the text, so the caller has to test the length first. "03"
    // gives 0 and then 0 * 10 + 3 = 3; a sign or a space gives -1.
    int Resultado = 0;
    for (qsizetype i = Inicio; i < Inicio + Quantidade; ++i) {
        const int D = Digito(Texto[i]);
        if (D < 0)
            return -1;
        Resultado = Resultado * 10 + D;
    }
    return Resultado;
}

// A Latin-1 character QChar::isSpace calls a space, so that trimming the
// bytes trims as QString::trimmed does.
bool Branco(char Caractere)
{
    // Where char is signed, the bytes 0x85 and 0xA0 would be negative and never match without this
    // cast.
    const auto C = static_cast<unsigned char>(Caractere);
    return C == ' ' || (C >= 0x09 && C <= 0x0D) || C == 0x85 || C == 0xA0;
}

QLatin1StringView Aparado(QLatin1StringView Texto)
{
    // The result is a view into the same bytes, so nothing is copied and it lasts only as long as
    // they do. A text of blanks alone ends with both pointers together, as an empty view.
    const char* Inicio = Texto.data();
    const char* Fim = Inicio + Texto.size();
    while (Inicio < Fim && Branco(*Inicio))
        ++Inicio;
    while (Fim > Inicio && Branco(Fim[-1]))
        --Fim;
    return QLatin1StringView(Inicio, Fim - Inicio);
}

// The usual census number, one to eighteen plain digits (never more than
// a 64-bit integer holds), read without making a text; false for anything
// else, which takes the general conversion.
bool DigitosSimples(QLatin1StringView Texto, qint64& Valor)
{
    if (Texto.isEmpty() || Texto.size() > 18)
        return false;
    qint64 Resultado = 0;
    for (const char Caractere : Texto) {
        if (Caractere < '0' || Caractere > '9')
            return false;
        Resultado = Resultado * 10 + (Caractere - '0');
    }
    // Valor is written only once every character has passed, so a caller keeps its own value when
    // the answer is false. Leading zeros are accepted: "007" gives 7.
    Valor = Resultado;
    return true;
}

qint64 InteiroDoTexto(const QString& Texto)
{
    // An empty text, a text that is no number and one too large for 64 bits all give 0.
    bool Ok = false;
    const qint64 Valor = Texto.toLongLong(&Ok);
    return Ok ? Valor : 0;
}

}

// --- TCampo

TCampo::TCampo(const QString& Nome, TipoCampo Tipo, bool IsVazio)
    : TCampo(TDefinicaoCampo::Criar(Nome, Tipo), Tipo, IsVazio)
{
}

TCampo::TCampo(const QString& Nome, TipoCampo Tipo, bool IsVazio,
               const QString& CaracteresPermitidos, qint32 TamanhoMaximo, bool TamanhoFixo,
               bool Obrigatorio)
    : TCampo(TDefinicaoCampo::Criar(Nome, Tipo, CaracteresPermitidos, TamanhoMaximo, TamanhoFixo,
                                    Obrigatorio),
             Tipo, IsVazio)
{
}

// A null definition is replaced by a nameless one of the same type, so m_definicao is never null
// after construction. The getters below rely on this and use it without a test.
TCampo::TCampo(TDefinicaoCampoPtr Definicao, TipoCampo Tipo, bool IsVazio)
    : m_definicao(Definicao ? std::move(Definicao) : TDefinicaoCampo::Criar(QString(), Tipo)),
      m_tipo(Tipo),
      m_isVazio(IsVazio)
{
}

TCampo::~TCampo() = default;

QString TCampo::GetNome() const { return m_definicao->Nome(); }
TipoCampo TCampo::GetTipo() const { return m_tipo; }
bool TCampo::GetIsVazio() const { return m_isVazio; }
bool TCampo::GetObrigatorio() const { return m_definicao->Obrigatorio(); }
qint32 TCampo::GetTamanhoMaximo() const { return m_definicao->TamanhoMaximo(); }
bool TCampo::GetTamanhoFixo() const { return m_definicao->TamanhoFixo(); }
QString TCampo::GetCaracteresPermitidos() const { return m_definicao->CaracteresPermitidos(); }
const TDefinicaoCampoPtr& TCampo::Definicao() const { return m_definicao; }

// The empty flag is not looked at here: an empty yes/no field still reads "0", where GetTextoCenso
// gives an empty text.
QString TCampo::GetValorString() const
{
    const QString Texto = VarianteParaTexto(Valor(), m_tipo);
    // A zero in a date or integer column is read as no value, so the integer 0 gives an empty
    // text; a real 0 stays "0".
    if ((m_tipo == TipoCampo::FtData || m_tipo == TipoCampo::FtInteiro) && Texto == QLatin1String("0"))
        return QString();
    // A text made of blanks alone becomes empty, but any other text keeps its outer spaces.
    if (m_tipo == TipoCampo::FtString && Texto.trimmed().isEmpty())
        return QString();
    return Texto;
}

// Only integer and text columns give a number; a real 3.7 gives 0, as does a text such as "4a". A
// caller cannot tell a stored 0 from a failed reading.
qint64 TCampo::GetValorInteger() const
{
    bool Ok = false;
    qint64 Numero = 0;
    if (m_tipo == TipoCampo::FtInteiro) {
        Numero = Valor().toLongLong(&Ok);
    } else if (m_tipo == TipoCampo::FtString) {
        const QString Texto = Valor().toString().trimmed();
        if (!Texto.isEmpty())
            Numero = Texto.toLongLong(&Ok);
    }
    return Ok ? Numero : 0;
}

QDate TCampo::GetValorData() const
{
    if (m_tipo != TipoCampo::FtData)
        return QDate();
    const QVariant Variante = Valor();
    // Only a variant that really holds a QDate is taken; toDate would otherwise also convert texts
    // and date-times.
    const QDate Data = Variante.typeId() == QMetaType::QDate ? Variante.toDate() : QDate();
    return Data.isValid() ? Data : QDate();
}

bool TCampo::GetValorBoolean() const
{
    // This works on the text form, so an integer 1, a true boolean and the texts "1" or "SIM" are
    // all true. The comparison is exact: "Sim" is false.
    const QString Texto = GetValorString().trimmed();
    return Texto == QLatin1String("1") || Texto == QLatin1String("SIM");
}

QString TCampo::GetValorBooleanStr() const
{
    return GetValorBoolean() ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

QString TCampo::GetTextoCenso() const
{
    // Emptiness comes from the flag and not from the value, so a filled integer 0 is written as
    // "0" while an empty field gives no text.
    if (m_isVazio)
        return QString();
    const QVariant Variante = Valor();
    switch (m_tipo) {
    case TipoCampo::FtString: {
        const QString Texto = Variante.toString();
        return Texto.trimmed().isEmpty() ? QString() : Texto;
    }
    case TipoCampo::FtInteiro:
        return QString::number(Variante.toLongLong());
    case TipoCampo::FtReal:
        return QString::number(Variante.toDouble(), 'g', 15);
    case TipoCampo::FtData: {
        const QDate Data = Variante.toDate();
        return Data.isValid() ? Data.toString(FormatoData) : QString();
    }
    case TipoCampo::FtHora: {
        const QDateTime Hora = Variante.toDateTime();
        return Hora.isValid() ? Hora.time().toString(FormatoHoraCenso) : QString();
    }
    case TipoCampo::FtBooleano:
        return Variante.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return QString();
}

// The caller owns the returned object and has to delete it. A text that does not fit its type
// gives an empty field, not an error, and a null definition is treated as a text column.
TCampo* TCampo::CriarDoTexto(const TDefinicaoCampoPtr& Definicao, QStringView Texto)
{
    const TipoCampo Tipo = Definicao ? Definicao->Tipo() : TipoCampo::FtString;
    const bool Vazio = Texto.isEmpty();
    switch (Tipo) {
    case TipoCampo::FtInteiro: {
        // Ok stays false when the text is empty, because no conversion runs, so !Ok marks empty
        // and malformed texts alike as empty.
        bool Ok = false;
        const qint64 Valor = Vazio ? 0 : Texto.toLongLong(&Ok);
        return new TCampoInteiro(Definicao, Ok ? Valor : 0, !Ok);
    }
    case TipoCampo::FtData: {
        QDate Data;
        // The length is tested before the separators are indexed, and it also guarantees the
        // ranges read by Numero. "05/03/2020" gives 5, 3 and 2020; "31/02/2020" has the right
        // shape but fails the calendar test and leaves the date invalid.
        if (Texto.size() == 10 && Texto[2] == u'/' && Texto[5] == u'/') {
            const int Dia = Numero(Texto, 0, 2);
            const int Mes = Numero(Texto, 3, 2);
            const int Ano = Numero(Texto, 6, 4);
            if (Dia >= 0 && Mes >= 0 && Ano >= 0 && QDate::isValid(Ano, Mes, Dia))
                Data = QDate(Ano, Mes, Dia);
        }
        return new TCampoData(Definicao, Data, !Data.isValid());
    }
    case TipoCampo::FtReal: {
        bool Ok = false;
        const double Valor = Vazio ? 0.0 : Texto.toDouble(&Ok);
        return new TCampoReal(Definicao, Ok ? Valor : 0.0, !Ok);
    }
    case TipoCampo::FtHora: {
        QDateTime Hora;
        if (Texto.size() == 5 && Texto[2] == u':') {
            const int Horas = Numero(Texto, 0, 2);
            const int Minutos = Numero(Texto, 3, 2);
            // "07:30" is accepted and "25:00" is not. The fixed day only completes the QDateTime,
            // and UTC keeps daylight saving changes away from the time.
            if (Horas >= 0 && Minutos >= 0 && QTime::isValid(Horas, Minutos, 0))
                Hora = QDateTime(QDate(1899, 12, 30), QTime(Horas, Minutos), Qt::UTC);
        }
        return new TCampoHora(Definicao, Hora, !Hora.isValid());
    }
    case TipoCampo::FtBooleano:
        // Any filled text other than "1" is a false answer and not an empty one; only a text of no
        // characters is empty.
        return new TCampoBooleano(Definicao, Texto == u"1", Vazio);
    case TipoCampo::FtString:
        break;
    }
    // The text is kept untrimmed. "  " is therefore not flagged as empty, though GetTextoCenso
    // still writes it as nothing.
    return new TCampoString(Definicao, Texto.toString(), Vazio);
}

// Gives what CriarDoTexto followed by GetTextoCenso and a trim would give, without building a
// field for texts, plain integers and yes/no answers.
QString TCampo::TextoCensoAparado(const TDefinicaoCampoPtr& Definicao, QLatin1StringView Texto)
{
    const TipoCampo Tipo = Definicao ? Definicao->Tipo() : TipoCampo::FtString;
    switch (Tipo) {
    case TipoCampo::FtString: {
        const QLatin1StringView Valor = Aparado(Texto);
        return Valor.isEmpty() ? QString() : QString(Valor);
    }
    case TipoCampo::FtInteiro: {
        qint64 Valor = 0;
        if (Texto.isEmpty())
            return QString();
        // Going through the number drops leading zeros, as the general path does: "007" becomes
        // "7".
        if (DigitosSimples(Texto, Valor))
            return QString::number(Valor);
        // Signed, very long or malformed integers go on to the general conversion below, where
        // "-5" stays "-5" and "12x" ends empty.
        break;
    }
    case TipoCampo::FtBooleano:
        if (Texto.isEmpty())
            return QString();
        return Texto == QLatin1StringView("1") ? QStringLiteral("1") : QStringLiteral("0");
    default:
        break;
    }
    // The unique_ptr frees the field that CriarDoTexto hands over.
    const std::unique_ptr<const TCampo> Campo(CriarDoTexto(Definicao, QString(Texto)));
    return Campo->GetTextoCenso().trimmed();
}

qint64 TCampo::InteiroCenso(const TDefinicaoCampoPtr& Definicao, QLatin1StringView Texto)
{
    const TipoCampo Tipo = Definicao ? Definicao->Tipo() : TipoCampo::FtString;
    qint64 Valor = 0;
    if (Tipo == TipoCampo::FtString || Tipo == TipoCampo::FtInteiro) {
        // A text column's value is read trimmed; an integer column's is not.
        const QLatin1StringView Numero = Tipo == TipoCampo::FtString ? Aparado(Texto) : Texto;
        // An empty value is 0 at once; without this test it would take the long way round to the
        // same answer.
        if (Numero.isEmpty())
            return 0;
        if (DigitosSimples(Numero, Valor))
            return Valor;
    }
    if (Tipo == TipoCampo::FtBooleano)
        return Texto == QLatin1StringView("1") ? 1 : 0;
    // What is left is read from its census text: a text "-7" gives -7 and a real "1e3" becomes
    // "1000" and gives 1000, but a real "12.5" or a date is no integer and gives 0.
    return InteiroDoTexto(TextoCensoAparado(Definicao, Texto));
}

// --- TCampoString

TCampoString::TCampoString(const QString& Nome, const QString& Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtString, IsVazio), m_valorTexto(TextoProprio::Copiar(Valor))
{
}

TCampoString::TCampoString(const QString& Nome, const QString& Valor,
                           const QString& CaracteresPermitidos, qint32 TamanhoMaximo,
                           bool TamanhoFixo, bool Obrigatorio, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtString, IsVazio, CaracteresPermitidos, TamanhoMaximo, TamanhoFixo,
             Obrigatorio),
      m_valorTexto(TextoProprio::Copiar(Valor))
{
}

TCampoString::TCampoString(TDefinicaoCampoPtr Definicao, const QString& Valor, bool IsVazio)
    : TCampo(std::move(Definicao), TipoCampo::FtString, IsVazio), m_valorTexto(TextoProprio::Copiar(Valor))
{
}

TCampoString::~TCampoString() = default;
QString TCampoString::ToString() const { return m_valorTexto; }
QVariant TCampoString::Valor() const { return QVariant(m_valorTexto); }
QString TCampoString::GetValor() const { return m_valorTexto; }

// --- TCampoInteiro

TCampoInteiro::TCampoInteiro(const QString& Nome, qint64 Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtInteiro, IsVazio), m_valorInteiro(Valor)
{
}

TCampoInteiro::TCampoInteiro(const QString& Nome, qint64 Valor,
                             const QString& CaracteresPermitidos, qint32 TamanhoMaximo,
                             bool TamanhoFixo, bool Obrigatorio, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtInteiro, IsVazio, CaracteresPermitidos, TamanhoMaximo, TamanhoFixo,
             Obrigatorio),
      m_valorInteiro(Valor)
{
}

TCampoInteiro::TCampoInteiro(TDefinicaoCampoPtr Definicao, qint64 Valor, bool IsVazio)
    : TCampo(std::move(Definicao), TipoCampo::FtInteiro, IsVazio), m_valorInteiro(Valor)
{
}

TCampoInteiro::~TCampoInteiro() = default;
QString TCampoInteiro::ToString() const { return QString::number(m_valorInteiro); }
// The type is spelled out so that the variant holds a 64-bit integer, the case VarianteParaTexto
// tests for.
QVariant TCampoInteiro::Valor() const { return QVariant::fromValue<qint64>(m_valorInteiro); }
qint64 TCampoInteiro::GetValor() const { return m_valorInteiro; }

// --- TCampoReal

TCampoReal::TCampoReal(const QString& Nome, double Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtReal, IsVazio), m_valorReal(Valor)
{
}

TCampoReal::TCampoReal(TDefinicaoCampoPtr Definicao, double Valor, bool IsVazio)
    : TCampo(std::move(Definicao), TipoCampo::FtReal, IsVazio), m_valorReal(Valor)
{
}

TCampoReal::~TCampoReal() = default;
QString TCampoReal::ToString() const { return QString::number(m_valorReal, 'g', 15); }
QVariant TCampoReal::Valor() const { return QVariant(m_valorReal); }
double TCampoReal::GetValor() const { return m_valorReal; }

// --- TCampoData

TCampoData::TCampoData(const QString& Nome, QDate Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtData, IsVazio), m_valorData(Valor)
{
}

TCampoData::TCampoData(const QString& Nome, QDate Valor, const QString& CaracteresPermitidos,
                       qint32 TamanhoMaximo, bool TamanhoFixo, bool Obrigatorio, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtData, IsVazio, CaracteresPermitidos, TamanhoMaximo, TamanhoFixo,
             Obrigatorio),
      m_valorData(Valor)
{
}

TCampoData::TCampoData(TDefinicaoCampoPtr Definicao, QDate Valor, bool IsVazio)
    : TCampo(std::move(Definicao), TipoCampo::FtData, IsVazio), m_valorData(Valor)
{
}

TCampoData::~TCampoData() = default;

QString TCampoData::ToString() const
{
    // An invalid date gives an empty text, the same form GetTextoCenso uses for it.
    return m_valorData.isValid() ? m_valorData.toString(FormatoData) : QString();
}

QVariant TCampoData::Valor() const { return QVariant(m_valorData); }
QDate TCampoData::GetValor() const { return m_valorData; }

// --- TCampoHora

TCampoHora::TCampoHora(const QString& Nome, const QDateTime& Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtHora, IsVazio), m_valorHora(Valor)
{
}

TCampoHora::TCampoHora(TDefinicaoCampoPtr Definicao, const QDateTime& Valor, bool IsVazio)
    : TCampo(std::move(Definicao), TipoCampo::FtHora, IsVazio), m_valorHora(Valor)
{
}

TCampoHora::~TCampoHora() = default;

QString TCampoHora::ToString() const
{
    // This text carries seconds, as in "07:30:00", so it is not the census form; GetTextoCenso
    // gives "07:30".
    return m_valorHora.isValid() ? m_valorHora.time().toString(FormatoHora) : QString();
}

QVariant TCampoHora::Valor() const { return QVariant(m_valorHora); }
QDateTime TCampoHora::GetValor() const { return m_valorHora; }

// --- TCampoBooleano

TCampoBooleano::TCampoBooleano(const QString& Nome, bool Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtBooleano, IsVazio), m_valorBooleano(Valor)
{
}

TCampoBooleano::TCampoBooleano(TDefinicaoCampoPtr Definicao, bool Valor, bool IsVazio)
    : TCampo(std::move(Definicao), TipoCampo::FtBooleano, IsVazio), m_valorBooleano(Valor)
{
}

TCampoBooleano::~TCampoBooleano() = default;
// True is "-1" here but "1" in GetValorString and GetTextoCenso. GetValorBoolean knows only "1"
// and "SIM", so this text must not be used where those forms are expected.
QString TCampoBooleano::ToString() const { return m_valorBooleano ? QStringLiteral("-1") : QStringLiteral("0"); }
// The variant keeps the bool type, which is what leads VarianteParaTexto to "1" or "0".
QVariant TCampoBooleano::Valor() const { return QVariant(m_valorBooleano); }
bool TCampoBooleano::GetValor() const { return m_valorBooleano; }
