#pragma once
// A SQL statement bound to the database component: named parameters
// (":NOME", translated to positions), executed in the long-lived
// transaction, its rows walked one at a time with fields read by name.
// A stored procedure is one of these too (TProcedimento).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class TBancoDados;

// Values of named parameters, in the order they were given.
using TParametros = QList<QPair<QString, QVariant>>;

// ":NOME" → "?" outside literals, quoted names and comments; the names in
// order of appearance (a name used twice appears twice).
struct TSQLPosicional {
    QString Texto;
    QStringList Nomes;
};
TSQLPosicional TraduzirParametros(const QString& sql);

class TComandoSQL {
public:
    explicit TComandoSQL(TBancoDados* banco);
    virtual ~TComandoSQL();
    TComandoSQL(const TComandoSQL&) = delete;
    TComandoSQL& operator=(const TComandoSQL&) = delete;

    void SetSQL(const QString& sql);
    const QString& SQL() const { return m_sql; }

    void SetParametro(const QString& nome, const QVariant& valor);
    void SetParametros(const TParametros& valores);
    void LimparParametros();
    QVariant Parametro(const QString& nome) const;
    // Names of the values given so far, upper-cased.
    QStringList ParametrosDefinidos() const;

    // Prepares when needed, binds and runs. A SELECT is left on its first row
    // (Eof when there is none); a statement with output values (EXECUTE
    // PROCEDURE, RETURNING) holds them as its one row.
    void Executar();
    void Fechar();
    bool Aberto() const;

    bool Eof() const { return m_eof; }
    void Proximo();

    int QuantidadeCampos() const { return int(m_nomesCampos.size()); }
    QString NomeCampo(int indice) const { return m_nomesCampos.value(indice); }
    QStringList NomesCampos() const { return m_nomesCampos; }
    // The type of a field's values (a QMetaType id; UnknownType outside the fields).
    int TipoCampo(int indice) const { return m_tiposCampos.value(indice, QMetaType::UnknownType); }
    int IndiceCampo(const QString& nome) const;
    // Raises Excecao when the statement has no field of that name.
    QVariant Campo(const QString& nome) const;
    QVariant Valor(int indice) const { return m_linha.value(indice); }
    const QVector<QVariant>& Linha() const { return m_linha; }

    TBancoDados* Banco() const { return m_banco; }

private:
    struct Preparado;
    void Preparar();
    void LerLinha();
    void Falha(const class EErroBanco& erro);

    TBancoDados* m_banco;
    QString m_sql;
    TParametros m_parametros;
    std::unique_ptr<Preparado> m_prep;
    QStringList m_nomesCampos;
    QList<int> m_tiposCampos;
    QVector<QVariant> m_linha;
    bool m_eof = true;
};
