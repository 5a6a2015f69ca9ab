#pragma once
// One column of a census line: its description (name, value type, layout
// details), shared with every other field of the same column, and its value,
// kept once, typed, by each subclass.
#include "ClsDefinicaoCampo.h"
#include "EnumTipoCampo.h"
#include "ExportacaoGlobal.h"

#include <QDate>
#include <QDateTime>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVariant>

class EXPORTACAO_EXPORT TCampo {
public:
    TCampo(const QString& Nome, TipoCampo Tipo, bool IsVazio);
    TCampo(const QString& Nome, TipoCampo Tipo, bool IsVazio, const QString& CaracteresPermitidos,
           qint32 TamanhoMaximo, bool TamanhoFixo, bool Obrigatorio);
    // A field of a described column (Definicao must be of this field's type).
    TCampo(TDefinicaoCampoPtr Definicao, TipoCampo Tipo, bool IsVazio);
    virtual ~TCampo();
    TCampo(const TCampo&) = delete;
    TCampo& operator=(const TCampo&) = delete;

    virtual QString ToString() const = 0;
    // The value as a tagged value (date, 64-bit integer, double, Boolean,
    // date-time or text).
    virtual QVariant Valor() const = 0;

    QString GetNome() const;
    TipoCampo GetTipo() const;
    bool GetIsVazio() const;
    bool GetObrigatorio() const;
    qint32 GetTamanhoMaximo() const;
    bool GetTamanhoFixo() const;
    QString GetCaracteresPermitidos() const;
    const TDefinicaoCampoPtr& Definicao() const;

    // Readers that work on every value type; a failed conversion gives the
    // neutral value (empty text, 0, null date, false) and raises nothing.
    QString GetValorString() const;
    qint64 GetValorInteger() const;
    QDate GetValorData() const;
    bool GetValorBoolean() const;
    QString GetValorBooleanStr() const;

    // The value as a census text file carries it: decimal integers, dates
    // dd/mm/yyyy, times hh:mm, yes/no as 1 or 0; "" when empty.
    QString GetTextoCenso() const;
    // A field of the column's type holding a census text ("" is empty). A
    // text that does not convert gives an empty field.
    static TCampo* CriarDoTexto(const TDefinicaoCampoPtr& Definicao, QStringView Texto);
    // What the field CriarDoTexto would make of a Latin-1 text gives, without
    // making it: its census text trimmed (a null text when empty), and that
    // text as an integer (0 when empty or not a number). A file's reader
    // reads hundreds of columns of a school once each, and an object made
    // for each read cost more than the reading.
    static QString TextoCensoAparado(const TDefinicaoCampoPtr& Definicao, QLatin1StringView Texto);
    static qint64 InteiroCenso(const TDefinicaoCampoPtr& Definicao, QLatin1StringView Texto);

private:
    TDefinicaoCampoPtr m_definicao;
    TipoCampo m_tipo;
    bool m_isVazio;
};

class EXPORTACAO_EXPORT TCampoString : public TCampo {
public:
    TCampoString(const QString& Nome, const QString& Valor, bool IsVazio);
    TCampoString(const QString& Nome, const QString& Valor, const QString& CaracteresPermitidos,
                 qint32 TamanhoMaximo, bool TamanhoFixo, bool Obrigatorio, bool IsVazio);
    TCampoString(TDefinicaoCampoPtr Definicao, const QString& Valor, bool IsVazio);
    ~TCampoString() override;
    QString ToString() const override;
    QVariant Valor() const override;
    QString GetValor() const;

private:
    QString m_valorTexto;
};

class EXPORTACAO_EXPORT TCampoInteiro : public TCampo {
public:
    TCampoInteiro(const QString& Nome, qint64 Valor, bool IsVazio);
    TCampoInteiro(const QString& Nome, qint64 Valor, const QString& CaracteresPermitidos,
                  qint32 TamanhoMaximo, bool TamanhoFixo, bool Obrigatorio, bool IsVazio);
    TCampoInteiro(TDefinicaoCampoPtr Definicao, qint64 Valor, bool IsVazio);
    ~TCampoInteiro() override;
    QString ToString() const override;
    QVariant Valor() const override;
    qint64 GetValor() const;

private:
    qint64 m_valorInteiro;
};

class EXPORTACAO_EXPORT TCampoReal : public TCampo {
public:
    TCampoReal(const QString& Nome, double Valor, bool IsVazio);
    TCampoReal(TDefinicaoCampoPtr Definicao, double Valor, bool IsVazio);
    ~TCampoReal() override;
    QString ToString() const override;
    QVariant Valor() const override;
    double GetValor() const;

private:
    double m_valorReal;
};

// A date column holds a calendar date, never a moment: a date is the same
// day in every time zone, also on a day whose midnight does not exist
// locally. A null date is the empty date.
class EXPORTACAO_EXPORT TCampoData : public TCampo {
public:
    TCampoData(const QString& Nome, QDate Valor, bool IsVazio);
    TCampoData(const QString& Nome, QDate Valor, const QString& CaracteresPermitidos,
               qint32 TamanhoMaximo, bool TamanhoFixo, bool Obrigatorio, bool IsVazio);
    TCampoData(TDefinicaoCampoPtr Definicao, QDate Valor, bool IsVazio);
    ~TCampoData() override;
    QString ToString() const override;
    QVariant Valor() const override;
    QDate GetValor() const;

private:
    QDate m_valorData;
};

class EXPORTACAO_EXPORT TCampoHora : public TCampo {
public:
    TCampoHora(const QString& Nome, const QDateTime& Valor, bool IsVazio);
    TCampoHora(TDefinicaoCampoPtr Definicao, const QDateTime& Valor, bool IsVazio);
    ~TCampoHora() override;
    QString ToString() const override;
    QVariant Valor() const override;
    QDateTime GetValor() const;

private:
    QDateTime m_valorHora;
};

class EXPORTACAO_EXPORT TCampoBooleano : public TCampo {
public:
    TCampoBooleano(const QString& Nome, bool Valor, bool IsVazio);
    TCampoBooleano(TDefinicaoCampoPtr Definicao, bool Valor, bool IsVazio);
    ~TCampoBooleano() override;
    // "-1" for true, "0" for false.
    QString ToString() const override;
    QVariant Valor() const override;
    bool GetValor() const;

private:
    bool m_valorBooleano;
};
