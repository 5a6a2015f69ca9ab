#pragma once
// One column of a census line: its layout name, value type, layout details
// and value. The value is kept as a tagged value (Valor) and, by each
// subclass, as a typed copy.
#include "EnumTipoCampo.h"
#include "ExportacaoGlobal.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class EXPORTACAO_EXPORT TCampo {
public:
    TCampo(const QString& Nome, TipoCampo Tipo, bool IsVazio, const QVariant& Valor);
    TCampo(const QString& Nome, TipoCampo Tipo, bool IsVazio, const QVariant& Valor,
           const QString& CaracteresPermitidos, qint32 TamanhoMaximo, bool TamanhoFixo,
           bool Obrigatorio);
    virtual ~TCampo();
    TCampo(const TCampo&) = delete;
    TCampo& operator=(const TCampo&) = delete;

    virtual QString ToString() const = 0;

    QString GetNome() const;
    TipoCampo GetTipo() const;
    bool GetIsVazio() const;
    bool GetObrigatorio() const;
    qint32 GetTamanhoMaximo() const;
    bool GetTamanhoFixo() const;
    QString GetCaracteresPermitidos() const;
    QVariant Valor() const;

    // Readers that work on every value type; a failed conversion gives the
    // neutral value (empty text, 0, null date, false) and raises nothing.
    QString GetValorString() const;
    qint64 GetValorInteger() const;
    QDateTime GetValorData() const;
    bool GetValorBoolean() const;
    QString GetValorBooleanStr() const;

private:
    QString m_caracteresPermitidos;
    bool m_isVazio;
    QString m_nome;
    bool m_obrigatorio;
    qint32 m_tamanhoMaximo;
    bool m_tamanhoFixo;
    TipoCampo m_tipo;
    QVariant m_valor;
};

class EXPORTACAO_EXPORT TCampoString : public TCampo {
public:
    TCampoString(const QString& Nome, const QString& Valor, bool IsVazio);
    TCampoString(const QString& Nome, const QString& Valor, const QString& CaracteresPermitidos,
                 qint32 TamanhoMaximo, bool TamanhoFixo, bool Obrigatorio, bool IsVazio);
    ~TCampoString() override;
    QString ToString() const override;
    QString GetValor() const;

private:
    QString m_valorTexto;
};

class EXPORTACAO_EXPORT TCampoInteiro : public TCampo {
public:
    TCampoInteiro(const QString& Nome, qint64 Valor, bool IsVazio);
    TCampoInteiro(const QString& Nome, qint64 Valor, const QString& CaracteresPermitidos,
                  qint32 TamanhoMaximo, bool TamanhoFixo, bool Obrigatorio, bool IsVazio);
    ~TCampoInteiro() override;
    QString ToString() const override;
    qint64 GetValor() const;

private:
    qint64 m_valorInteiro;
};

class EXPORTACAO_EXPORT TCampoReal : public TCampo {
public:
    TCampoReal(const QString& Nome, double Valor, bool IsVazio);
    ~TCampoReal() override;
    QString ToString() const override;
    double GetValor() const;

private:
    double m_valorReal;
};

// A date column. A null date-time is the empty date: it reads as the empty
// text and as a null date, never as a date of its own.
class EXPORTACAO_EXPORT TCampoData : public TCampo {
public:
    TCampoData(const QString& Nome, const QDateTime& Valor, bool IsVazio);
    TCampoData(const QString& Nome, const QDateTime& Valor, const QString& CaracteresPermitidos,
               qint32 TamanhoMaximo, bool TamanhoFixo, bool Obrigatorio, bool IsVazio);
    ~TCampoData() override;
    QString ToString() const override;
    QDateTime GetValor() const;

private:
    QDateTime m_valorData;
};

class EXPORTACAO_EXPORT TCampoHora : public TCampo {
public:
    TCampoHora(const QString& Nome, const QDateTime& Valor, bool IsVazio);
    ~TCampoHora() override;
    QString ToString() const override;
    QDateTime GetValor() const;

private:
    QDateTime m_valorHora;
};

class EXPORTACAO_EXPORT TCampoBooleano : public TCampo {
public:
    TCampoBooleano(const QString& Nome, bool Valor, bool IsVazio);
    ~TCampoBooleano() override;
    // "-1" for true, "0" for false.
    QString ToString() const override;
    bool GetValor() const;

private:
    bool m_valorBooleano;
};
