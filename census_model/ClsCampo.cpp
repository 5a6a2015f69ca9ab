#include "ClsCampo.h"

#include "UntTextoProprio.h"

namespace {

const QString FormatoData = QStringLiteral("dd/MM/yyyy");
const QString FormatoHora = QStringLiteral("hh:mm:ss");

// The variant as text: numbers in decimal, a date-time as its date followed
// by the time only when it is not midnight, a time column as its time.
QString VarianteParaTexto(const QVariant& Valor, TipoCampo Tipo)
{
    switch (Valor.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime DataHora = Valor.toDateTime();
        if (!DataHora.isValid())
            return QString();
        if (Tipo == TipoCampo::FtHora)
            return DataHora.time().toString(FormatoHora);
        QString Texto = DataHora.date().toString(FormatoData);
        if (DataHora.time() != QTime(0, 0))
            Texto += QLatin1Char(' ') + DataHora.time().toString(FormatoHora);
        return Texto;
    }
    case QMetaType::Bool:
        // "1" and "0", the census form of a yes/no answer, so that the
        // Boolean readers below see a true field as true.
        return Valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
        return QString::number(Valor.toDouble(), 'g', 15);
    case QMetaType::LongLong:
        return QString::number(Valor.toLongLong());
    default:
        return Valor.toString();
    }
}

}

TCampo::TCampo(const QString& Nome, TipoCampo Tipo, bool IsVazio, const QVariant& Valor)
    : TCampo(Nome, Tipo, IsVazio, Valor, QString(), 0, false, false)
{
}

TCampo::TCampo(const QString& Nome, TipoCampo Tipo, bool IsVazio, const QVariant& Valor,
               const QString& CaracteresPermitidos, qint32 TamanhoMaximo, bool TamanhoFixo,
               bool Obrigatorio)
    : m_caracteresPermitidos(TextoProprio::Copiar(CaracteresPermitidos)),
      m_isVazio(IsVazio),
      m_nome(TextoProprio::Copiar(Nome)),
      m_obrigatorio(Obrigatorio),
      m_tamanhoMaximo(TamanhoMaximo),
      m_tamanhoFixo(TamanhoFixo),
      m_tipo(Tipo),
      m_valor(TextoProprio::Copiar(Valor))
{
}

TCampo::~TCampo() = default;

QString TCampo::GetNome() const { return m_nome; }
TipoCampo TCampo::GetTipo() const { return m_tipo; }
bool TCampo::GetIsVazio() const { return m_isVazio; }
bool TCampo::GetObrigatorio() const { return m_obrigatorio; }
qint32 TCampo::GetTamanhoMaximo() const { return m_tamanhoMaximo; }
bool TCampo::GetTamanhoFixo() const { return m_tamanhoFixo; }
QString TCampo::GetCaracteresPermitidos() const { return m_caracteresPermitidos; }
QVariant TCampo::Valor() const { return m_valor; }

QString TCampo::GetValorString() const
{
    const QString Texto = VarianteParaTexto(m_valor, m_tipo);
    if ((m_tipo == TipoCampo::FtData || m_tipo == TipoCampo::FtInteiro) && Texto == QLatin1String("0"))
        return QString();
    if (m_tipo == TipoCampo::FtString && Texto.trimmed().isEmpty())
        return QString();
    return Texto;
}

qint64 TCampo::GetValorInteger() const
{
    bool Ok = false;
    qint64 Numero = 0;
    if (m_tipo == TipoCampo::FtInteiro) {
        Numero = m_valor.toLongLong(&Ok);
    } else if (m_tipo == TipoCampo::FtString) {
        const QString Texto = m_valor.toString().trimmed();
        if (!Texto.isEmpty())
            Numero = Texto.toLongLong(&Ok);
    }
    return Ok ? Numero : 0;
}

QDateTime TCampo::GetValorData() const
{
    if (m_tipo != TipoCampo::FtData)
        return QDateTime();
    const QDateTime Data = m_valor.toDateTime();
    return Data.isValid() ? Data : QDateTime();
}

bool TCampo::GetValorBoolean() const
{
    const QString Texto = GetValorString().trimmed();
    return Texto == QLatin1String("1") || Texto == QLatin1String("SIM");
}

QString TCampo::GetValorBooleanStr() const
{
    return GetValorBoolean() ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

// --- TCampoString

TCampoString::TCampoString(const QString& Nome, const QString& Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtString, IsVazio, QVariant(Valor)),
      m_valorTexto(TextoProprio::Copiar(Valor))
{
}

TCampoString::TCampoString(const QString& Nome, const QString& Valor,
                           const QString& CaracteresPermitidos, qint32 TamanhoMaximo,
                           bool TamanhoFixo, bool Obrigatorio, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtString, IsVazio, QVariant(Valor), CaracteresPermitidos,
             TamanhoMaximo, TamanhoFixo, Obrigatorio),
      m_valorTexto(TextoProprio::Copiar(Valor))
{
}

TCampoString::~TCampoString() = default;
QString TCampoString::ToString() const { return m_valorTexto; }
QString TCampoString::GetValor() const { return m_valorTexto; }

// --- TCampoInteiro

TCampoInteiro::TCampoInteiro(const QString& Nome, qint64 Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtInteiro, IsVazio, QVariant::fromValue<qint64>(Valor)),
      m_valorInteiro(Valor)
{
}

TCampoInteiro::TCampoInteiro(const QString& Nome, qint64 Valor,
                             const QString& CaracteresPermitidos, qint32 TamanhoMaximo,
                             bool TamanhoFixo, bool Obrigatorio, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtInteiro, IsVazio, QVariant::fromValue<qint64>(Valor),
             CaracteresPermitidos, TamanhoMaximo, TamanhoFixo, Obrigatorio),
      m_valorInteiro(Valor)
{
}

TCampoInteiro::~TCampoInteiro() = default;
QString TCampoInteiro::ToString() const { return QString::number(m_valorInteiro); }
qint64 TCampoInteiro::GetValor() const { return m_valorInteiro; }

// --- TCampoReal

TCampoReal::TCampoReal(const QString& Nome, double Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtReal, IsVazio, QVariant(Valor)), m_valorReal(Valor)
{
}

TCampoReal::~TCampoReal() = default;
QString TCampoReal::ToString() const { return QString::number(m_valorReal, 'g', 15); }
double TCampoReal::GetValor() const { return m_valorReal; }

// --- TCampoData

TCampoData::TCampoData(const QString& Nome, const QDateTime& Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtData, IsVazio, QVariant(Valor)), m_valorData(Valor)
{
}

TCampoData::TCampoData(const QString& Nome, const QDateTime& Valor,
                       const QString& CaracteresPermitidos, qint32 TamanhoMaximo,
                       bool TamanhoFixo, bool Obrigatorio, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtData, IsVazio, QVariant(Valor), CaracteresPermitidos,
             TamanhoMaximo, TamanhoFixo, Obrigatorio),
      m_valorData(Valor)
{
}

TCampoData::~TCampoData() = default;

QString TCampoData::ToString() const
{
    return m_valorData.isValid() ? m_valorData.date().toString(FormatoData) : QString();
}

QDateTime TCampoData::GetValor() const { return m_valorData; }

// --- TCampoHora

TCampoHora::TCampoHora(const QString& Nome, const QDateTime& Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtHora, IsVazio, QVariant(Valor)), m_valorHora(Valor)
{
}

TCampoHora::~TCampoHora() = default;

QString TCampoHora::ToString() const
{
    return m_valorHora.isValid() ? m_valorHora.time().toString(FormatoHora) : QString();
}

QDateTime TCampoHora::GetValor() const { return m_valorHora; }

// --- TCampoBooleano

TCampoBooleano::TCampoBooleano(const QString& Nome, bool Valor, bool IsVazio)
    : TCampo(Nome, TipoCampo::FtBooleano, IsVazio, QVariant(Valor)), m_valorBooleano(Valor)
{
}

TCampoBooleano::~TCampoBooleano() = default;
QString TCampoBooleano::ToString() const { return m_valorBooleano ? QStringLiteral("-1") : QStringLiteral("0"); }
bool TCampoBooleano::GetValor() const { return m_valorBooleano; }
