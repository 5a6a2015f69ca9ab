#pragma once
// The data behind a query grid or a search: one SELECT kept in its parts
// (select text, WHERE condition with its parameter values, ORDER BY of column
// fields), listening for the database event of its name and re-running on
// it, back on the row that was current.
//
// A data source reads through the workstation's unit of work while one is
// open (searches, lookups: a record a nested dialog just saved is found and
// chosen at once), unless it backs a grid (SetLeNaUnidade(false)), which reads
// committed work only. When the unit ends, a data source that read in it runs
// again outside it: its cursor died with the transaction, and a rollback took
// back rows it showed.
#include "ClsCondicao.h"
#include "ClsConjuntoDados.h"
#include "ClsIDatabaseListener.h"
#include "ClsOrdenacao.h"

#include <memory>

class TOrigemDados : public IDatabaseListener {
public:
    TOrigemDados(const QString& nome, TBancoDados* banco);
    ~TOrigemDados() override;
    TOrigemDados(const TOrigemDados&) = delete;
    TOrigemDados& operator=(const TOrigemDados&) = delete;

    void Notifica(const QString& evento) override;
    QString GetNome() const override { return m_nome; }
    const QString& Nome() const { return m_nome; }

    // The SELECT text, without WHERE or ORDER BY: the condition and the
    // order are appended to it as they are.
    const QString& Consulta() const { return m_consulta; }
    void SetConsulta(const QString& consulta) { m_consulta = consulta; }
    // The condition and the values it refers to go together; a value typed
    // by a user travels among the values, never inside the text.
    const TCondicao& Condicao() const { return m_condicao; }
    const TParametros& Parametros() const { return m_condicao.Parametros; }
    void DefinirCondicao(const TCondicao& condicao) { m_condicao = condicao; }
    void DefinirCondicao(const QString& texto, const TParametros& parametros = {})
    {
        m_condicao = TCondicao(texto, parametros);
    }
    const TOrdenacao& Ordenacao() const { return m_ordenacao; }
    void SetOrdenacao(const TOrdenacao& ordenacao) { m_ordenacao = ordenacao; }
    // "CAMPO [ASC|DESC], ..."; raises Excecao for anything else.
    void SetOrdenacao(const QString& texto) { m_ordenacao = TOrdenacao::DeTexto(texto); }

    // SELECT [WHERE (condição)] [ORDER BY ordenação]
    QString TextoSQL() const;
    // Re-runs the query and returns to the current row, found again by its key.
    void Atualiza();
    // True by default; a grid's data source sets false (see above), and
    // runs again at once when it was first opened inside a unit.
    void SetLeNaUnidade(bool le);
    bool LeNaUnidade() const { return m_dados->LeNaUnidade(); }
    // The last error of a refresh that an event started (it has no caller).
    const QString& UltimoErro() const { return m_ultimoErro; }

    TConjuntoDados* ClientDataSet() const { return m_dados.get(); }
    QAbstractItemModel* DataSource() const { return m_dados.get(); }

private:
    // Atualiza for callers that have nobody to report to (events, the end
    // of a unit): an error is kept in UltimoErro.
    void AtualizaSemErro();

    QString m_nome;
    QString m_consulta;
    TCondicao m_condicao;
    TOrdenacao m_ordenacao;
    QString m_ultimoErro;
    std::unique_ptr<TConjuntoDados> m_dados;
};
