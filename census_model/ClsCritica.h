#pragma once
// One finding about census data: a missing or refused value, a value sent
// changed, or a line of a census file that breaks the layout.
#include "ExportacaoGlobal.h"

#include <QString>

enum class EnTipoCritica : quint8 {
    Indefinido = 0,
    Alerta = 1,
    Erro = 2,
};

class EXPORTACAO_EXPORT TCritica {
public:
    TCritica();
    TCritica(EnTipoCritica Tipo, const QString& Registro, const QString& Codigo,
             const QString& Campo, const QString& Valor, const QString& Descricao);
    TCritica(EnTipoCritica Tipo, const QString& Modulo, const QString& Registro,
             const QString& Codigo, const QString& CodigoTurma, const QString& Campo,
             const QString& Valor, const QString& Descricao);
    TCritica(EnTipoCritica Tipo, const QString& Modulo, const QString& Registro,
             const QString& Codigo, const QString& Campo, const QString& Valor,
             const QString& NumeroLinha, const QString& TamanhoMaximo, const QString& Obrigatorio,
             const QString& TipoDado, const QString& Descricao, const QString& CodigoEscolaInep);
    virtual ~TCritica();
    TCritica(const TCritica&) = delete;
    TCritica& operator=(const TCritica&) = delete;

    EnTipoCritica Tipo() const;
    QString CodigoEscolaInep() const;
    QString Modulo() const;
    // The section of the critics report for critics that belong to no
    // module (a file that could not be written, a missing end record, a
    // line of an unknown code): "Geral". The lists file critics of an empty
    // module under it too.
    static QString ModuloGeral();
    QString Registro() const;
    QString Codigo() const;
    QString Campo() const;
    QString Valor() const;
    // The value as a report shows it: a masked value with nothing typed in
    // it (the CPF "   .   .   -  ", a date "  /  /    ") is no value at all.
    QString ValorMostrado() const;
    QString NumeroLinha() const;
    QString TamanhoMaximo() const;
    QString Obrigatorio() const;
    QString TipoDado() const;
    QString Descricao() const;
    QString CodigoTurma() const;

    void SetTipo(EnTipoCritica Tipo);
    void SetCodigoEscolaInep(const QString& Texto);
    void SetModulo(const QString& Texto);
    void SetRegistro(const QString& Texto);
    void SetCodigo(const QString& Texto);
    void SetCampo(const QString& Texto);
    void SetValor(const QString& Texto);
    void SetNumeroLinha(const QString& Texto);
    void SetTamanhoMaximo(const QString& Texto);
    void SetObrigatorio(const QString& Texto);
    void SetTipoDado(const QString& Texto);
    void SetDescricao(const QString& Texto);
    void SetCodigoTurma(const QString& Texto);

private:
    EnTipoCritica m_tipo = EnTipoCritica::Indefinido;
    QString m_codigoEscolaInep;
    QString m_modulo;
    QString m_registro;
    QString m_codigo;
    QString m_campo;
    QString m_valor;
    QString m_numeroLinha;
    QString m_tamanhoMaximo;
    QString m_obrigatorio;
    QString m_tipoDado;
    QString m_descricao;
    QString m_codigoTurma;
};
