#pragma once
// A query grid as the outputs see it (export, grid print): the model of its
// rows and its column templates (caption, field, visibility) in grid order.
// The query window builds one from its grid; the outputs read the rows
// through it and never touch the window.
#include <QList>
#include <QString>
#include <QVariant>

class QAbstractItemModel;
class TConjuntoDados;

// The kind of a column's field, which decides how outputs write its cells.
enum class EnTipoColunaSaida {
    Automatico,  // taken from the values the column holds
    Inteiro,
    Real,
    Data,
    DataHora,
    Texto,
};

struct TColunaSaida {
    QString Titulo;
    // The field the column binds (upper case); it finds the model's column
    // by its header when ColunaModelo is not given.
    QString Campo;
    bool Visivel = true;
    // The declared size of a text field; 0 when the field has none.
    int Tamanho = 0;
    EnTipoColunaSaida Tipo = EnTipoColunaSaida::Automatico;
    int ColunaModelo = -1;
};

class TGradeSaida {
public:
    // `dados`: the client data set behind the model when the model does not
    // show it itself (a grid model over it); otherwise found through proxies.
    TGradeSaida(QAbstractItemModel* modelo, QList<TColunaSaida> colunas, TConjuntoDados* dados = nullptr);

    QAbstractItemModel* Modelo() const { return m_modelo; }
    const QList<TColunaSaida>& Colunas() const { return m_colunas; }
    // The client data set behind the grid, or null.
    TConjuntoDados* ConjuntoDados() const;

    // Fetches every row the model still holds back.
    void BuscarTodas() const;
    int QuantidadeLinhas() const;

    // The visible columns in grid order, each with its model column and its
    // kind resolved (Automatico never comes back). Call after BuscarTodas so
    // the kind is read from every row. A column whose field the model lacks
    // is left out.
    QList<TColunaSaida> ColunasVisiveis() const;

    // The value as typed (dates, numbers) and as the grid shows it.
    QVariant Valor(int linha, const TColunaSaida& coluna) const;
    QString Texto(int linha, const TColunaSaida& coluna) const;

    // The current row of the data set (-1 without one) and the switch that
    // stops the grid repainting while the outputs walk the rows.
    int LinhaAtual() const;
    void IrParaLinha(int linha) const;
    void DesabilitarControles() const;
    void HabilitarControles() const;

    static EnTipoColunaSaida TipoDoValor(const QVariant& valor);
    // The kind of a field's type (a QMetaType id); Automatico when unknown.
    static EnTipoColunaSaida TipoDoMetaTipo(int tipo);

private:
    int ColunaDoCampo(const QString& campo) const;

    QAbstractItemModel* m_modelo;
    QList<TColunaSaida> m_colunas;
    TConjuntoDados* m_dados;
};
