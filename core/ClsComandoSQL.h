#pragma once
// A SQL statement bound to the database component: named parameters
// (":NOME", translated to positions), its rows walked one at a time with
// fields read by name. A stored procedure is one of these too
// (TProcedimento). The connection picks the transaction at each execution
// (see TBancoDados) and frees the statement when it closes first, so a
// statement never outlives its connection.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <deque>
#include <memory>
#include <vector>

class TBancoDados;
class EErroBanco;
namespace Firebird {
class ITransaction;
}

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
    // The same as slots (a name's slot stays for the statement's life), for a
    // caller that checks each name once rather than at every run.
    const std::vector<int>& PosicoesDefinidas() const { return m_definidos; }
    const QString& NomeNaPosicao(int posicao) const { return m_parametros[size_t(posicao)].Nome; }

    // Prepares when needed, binds and runs. A SELECT is left on its first row
    // (Eof when there is none); a statement with output values (EXECUTE
    // PROCEDURE, RETURNING) holds them as its one row. Outside a unit of work
    // a SELECT reads in the read transaction and any other statement writes
    // in the write transaction (beginning it); a procedure call is tried as
    // a read first and runs again as a write when it turns out to write.
    // Outside a unit of work a statement whose rows carry texts (blobs)
    // reads in the unit of reading instead of the read transaction (see
    // TBancoDados::TransacaoDeLeitura). Database errors raise EErroBanco, a
    // lost connection DBConnectionException.
    void Executar();
    void Fechar();
    bool Aberto() const;
    // Never reads in the unit of work, never sees its uncommitted work (the
    // rows of grids).
    void SetSomenteLeitura(bool somenteLeitura) { m_somenteLeitura = somenteLeitura; }
    // For a reader that can run the statement again from where it stopped
    // (a data set fetched in packets): when the unit of reading it reads in
    // ends, its cursor is closed, Eof is true and Interrompido tells it so.
    // Any other statement keeps its rows: those it had left are read as the
    // unit ends and handed out by Proximo as usual.
    void SetRetomavel(bool retomavel) { m_retomavel = retomavel; }
    // Its cursor was closed by the end of the unit of reading before its
    // last row; false again at the next Executar or Fechar.
    bool Interrompido() const { return m_interrompido; }
    // Its last run read in the connection's read transaction (no texts, no
    // unit of work), which no unit ends: a cursor opened there stays open
    // until the statement closes it.
    bool LeuNaTransacaoDeLeitura() const;
    // Frees the prepared statement on the server (fetched values stay).
    void Liberar();
    bool Preparado() const { return m_prep != nullptr; }
    // The engine's plan of the statement (prepared here when it is not yet),
    // for checking which indexes a query uses.
    QString Plano();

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
    friend class TBancoDados;
    struct TPreparado;
    void Preparar();
    void Rodar(Firebird::ITransaction* transacao);
    void BuscarProxima();
    void LerLinha(QVector<QVariant>& linha);
    [[noreturn]] void Falha(const EErroBanco& erro);
    // Called by the connection: before the write transaction ends, and when
    // the connection closes before this statement is freed.
    void FecharSeEm(Firebird::ITransaction* transacao);
    // Called by the connection as the unit of reading `transacao` ends.
    void AoEncerrarLeitura(Firebird::ITransaction* transacao);
    void Desligar();
    // No current row, and none kept for later.
    void EsquecerLinhas();

    TBancoDados* m_banco;
    bool m_somenteLeitura = false;
    QString m_sql;
    // The values given by name. A name keeps its slot while the statement
    // lives and clearing only forgets the values: a call of sixty inputs run
    // hundreds of times finds each name's slot by one lookup when it is set,
    // and each input its slot without any (once per preparation).
    struct TParametro {
        QString Nome;
        QVariant Valor;
        quint64 Rodada = 0;  // the clearing it was given after; 0: none
    };
    const QVariant* ValorDefinido(int posicao) const;
    std::vector<TParametro> m_parametros;
    QHash<QString, int> m_posicaoParametros;
    std::vector<int> m_definidos;  // slots given since the last clearing, in order
    quint64 m_rodada = 1;
    int m_ultimaPosicao = -1;  // the slot given last
    std::unique_ptr<TPreparado> m_prep;
    QStringList m_nomesCampos;
    QList<int> m_tiposCampos;
    QVector<QVariant> m_linha;
    bool m_eof = true;
    bool m_retomavel = false;
    bool m_interrompido = false;
    // The rows after the current one, read as the unit of reading ended,
    // and the error that stopped that read (raised when its row is asked for).
    std::deque<QVector<QVariant>> m_restantes;
    std::unique_ptr<EErroBanco> m_falhaRestantes;
};
