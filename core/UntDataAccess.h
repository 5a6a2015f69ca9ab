#pragma once
// The data access of one logic object: five slots each of statements, stored
// procedures and self-refreshing data sources, all on the shared connection,
// and the named logical transactions forwarded to it.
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
    // Tests the connection first; the caller then names the procedure,
    // sets its parameters and executes it (its errors reach the caller).
    void CriaProcedimento(int slot);
    // The data source's model, or null on failure. A data source that this
    // slot held before stops listening at once and lives on, unseen, until
    // this object is freed (a grid may still point at it).
    QAbstractItemModel* CriaOrigemDados(int slot, const QString& nome, const QString& ordenacao,
                                        const QString& condicao, const QString& consulta,
                                        const TParametros& parametros = {});

    // Runs the text in the slot's statement. Errors are raised again; after a
    // lost connection (window shown, program ending) DBConnectionException.
    void ExecutaSQL(const QString& sql, int slot);
    // The same, but an error leaves the statement without rows and answers
    // false instead of raising.
    bool ExecutaSQLSemErro(const QString& sql, int slot);
    // Re-runs the slot's data source with another SELECT followed by its own
    // condition as " AND (condição)" or " WHERE (condição)", then the suffix.
    bool ReabreOrigemDados(int slot, const QString& consulta, const QString& sufixo);

    TBancoDados* GetDatabase() const;
    std::unique_ptr<TProcedimento> NovoProcedimento(const QString& nome) const;
    std::unique_ptr<TComandoSQL> NovoSQL(const QString& primeiraLinha = QString()) const;

    bool IniciaTransacao(const QString& nome);
    bool ConfirmaTransacao(const QString& nome);
    bool CancelaTransacao(const QString& nome);

    // "SELECT * FROM RDB$DATABASE"; on any error shows the connection-error
    // window, asks the program to end and answers false.
    bool TestaConexao() const;
    static void ExibeErroConexao();

    // The text ReabreOrigemDados runs, kept apart so it can be checked.
    static QString MontarReabertura(const QString& consulta, const QString& condicao, const QString& sufixo);

private:
    static bool SlotValido(int slot) { return slot >= 0 && slot < kSlots; }
    bool TratarErro(const std::exception& erro) const;

    std::array<std::unique_ptr<TComandoSQL>, kSlots> m_sqls;
    std::array<std::unique_ptr<TProcedimento>, kSlots> m_procedimentos;
    std::array<std::unique_ptr<TOrigemDados>, kSlots> m_origens;
    std::vector<std::unique_ptr<TOrigemDados>> m_substituidas;
};
