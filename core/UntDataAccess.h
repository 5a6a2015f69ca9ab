#pragma once
// The data access of one logic object: five slots each of statements, stored
// procedures and self-refreshing data sources, all on the shared connection,
// and the named logical transactions forwarded to it (TTransacaoLogica holds
// one for a scope).
//
// A lost connection raises DBConnectionException from every operation that
// reaches the database, after the connection ran its lost-connection handler
// (the program's window, once); the operations documented as quiet answer
// false or null instead.
#include "ClsComandoSQL.h"
#include "ClsProcedimento.h"
#include "UntOrigemDados.h"

#include <array>
#include <memory>
#include <vector>

class QAbstractItemModel;

class TDataAccess {
public:
    static constexpr int kSlots = 5;

    TDataAccess();
    ~TDataAccess();
    TDataAccess(const TDataAccess&) = delete;
    TDataAccess& operator=(const TDataAccess&) = delete;

    // The object in a slot, or null (also for a slot outside 0..4).
    TComandoSQL* SQL(int slot) const;
    TProcedimento* Procedimento(int slot) const;
    TOrigemDados* OrigemDados(int slot) const;

    void CriaSQL(int slot);
    // Tests the connection first (DBConnectionException when it fails); the
    // caller then names the procedure, sets its parameters and executes it
    // (its errors reach the caller).
    void CriaProcedimento(int slot);
    // The data source's model, or null on failure (quiet). A data source that
    // this slot held before stops listening and closes its cursor at once; it
    // lives on with the rows it fetched until this object is freed, for a
    // grid that may still show it.
    QAbstractItemModel* CriaOrigemDados(int slot, const QString& nome, const TOrdenacao& ordenacao,
                                        const TCondicao& condicao, const QString& consulta);
    // The same with the order in its text form ("CAMPO [ASC|DESC], ...").
    QAbstractItemModel* CriaOrigemDados(int slot, const QString& nome, const QString& ordenacao,
                                        const QString& condicao, const QString& consulta,
                                        const TParametros& parametros = {});

    // Runs the text in the slot's statement; its errors are raised.
    void ExecutaSQL(const QString& sql, int slot);
    // The same, but an error leaves the statement without rows and answers
    // false instead of raising.
    bool ExecutaSQLSemErro(const QString& sql, int slot);
    // Re-runs the slot's data source, once, with another SELECT: the SELECT,
    // then " WHERE (...)" with its own condition (if any) and the data
    // source's, both whole, then the suffix (GROUP BY, ORDER BY). The SELECT
    // carries no WHERE of its own: a filter of its own goes in `propria`.
    // The data source keeps its own query, condition and order for the next
    // refresh. False on an error (quiet).
    bool ReabreOrigemDados(int slot, const QString& consulta, const QString& sufixo,
                           const TCondicao& propria = {});

    TBancoDados* GetDatabase() const;
    // Tests the connection first (DBConnectionException when it fails).
    std::unique_ptr<TProcedimento> NovoProcedimento(const QString& nome) const;
    std::unique_ptr<TComandoSQL> NovoSQL(const QString& primeiraLinha = QString()) const;

    // The named logical transaction (TDatabaseAccess). On a lost connection
    // (already reported) they answer false; other database errors raise.
    bool IniciaTransacao(const QString& nome);
    bool ConfirmaTransacao(const QString& nome);
    bool CancelaTransacao(const QString& nome);

    // "SELECT * FROM RDB$DATABASE"; on any error the connection is given up
    // as lost (its handler runs once, the program is asked to end): false.
    bool TestaConexao() const;
    static void ExibeErroConexao();

    // The text ReabreOrigemDados runs, kept apart so it can be checked.
    static QString MontarReabertura(const QString& consulta, const TCondicao& condicao, const QString& sufixo);

private:
    static bool SlotValido(int slot) { return slot >= 0 && slot < kSlots; }
    void ExigirConexao() const;

    std::array<std::unique_ptr<TComandoSQL>, kSlots> m_sqls;
    std::array<std::unique_ptr<TProcedimento>, kSlots> m_procedimentos;
    std::array<std::unique_ptr<TOrigemDados>, kSlots> m_origens;
    std::vector<std::unique_ptr<TOrigemDados>> m_substituidas;
};
