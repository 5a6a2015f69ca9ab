#pragma once
// The data behind a query grid: one SELECT kept in its parts (select text,
// WHERE condition with its parameter values, ORDER BY), listening for the
// database event of its name and re-running on it, back on the row that was
// current.
#include "ClsConjuntoDados.h"
#include "ClsIDatabaseListener.h"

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

    const QString& Consulta() const { return m_consulta; }
    void SetConsulta(const QString& consulta) { m_consulta = consulta; }
    const QString& Condicao() const { return m_condicao; }
    const TParametros& Parametros() const { return m_parametros; }
    // The condition and the values it refers to go together; a value typed
    // by a user travels here, never inside the condition's text.
    void DefinirCondicao(const QString& condicao, const TParametros& parametros = {});
    const QString& Ordenacao() const { return m_ordenacao; }
    void SetOrdenacao(const QString& ordenacao) { m_ordenacao = ordenacao; }

    // SELECT [WHERE (condição)] [ORDER BY ordenação]
    QString TextoSQL() const;
    // Re-runs the query and returns to the current row, found again by its key.
    void Atualiza();
    // The last error of a refresh that an event started (it has no caller).
    const QString& UltimoErro() const { return m_ultimoErro; }

    TConjuntoDados* ClientDataSet() const { return m_dados.get(); }
    QAbstractItemModel* DataSource() const { return m_dados.get(); }

private:
    QString m_nome;
    QString m_consulta;
    QString m_condicao;
    QString m_ordenacao;
    TParametros m_parametros;
    QString m_ultimoErro;
    std::unique_ptr<TConjuntoDados> m_dados;
};
