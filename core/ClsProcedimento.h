#pragma once
// A stored procedure called by name with named input parameters. An
// executable procedure leaves its output parameters to be read by name; a
// selectable one is walked as rows like a SELECT. Errors as TComandoSQL's: a
// lost connection is DBConnectionException here too.
#include "ClsComandoSQL.h"

class TProcedimento {
public:
    explicit TProcedimento(TBancoDados* banco, const QString& nome = QString());
    TProcedimento(const TProcedimento&) = delete;
    TProcedimento& operator=(const TProcedimento&) = delete;

    void SetNomeProcedimento(const QString& nome);
    const QString& NomeProcedimento() const { return m_nome; }

    // Parameters not set go as NULL. Raises Excecao at execution for a name
    // the procedure does not have.
    void SetParametro(const QString& nome, const QVariant& valor) { m_comando.SetParametro(nome, valor); }
    void LimparParametros() { m_comando.LimparParametros(); }

    void Executar();
    QVariant Saida(const QString& nome) const { return m_comando.Campo(nome); }
    QVariant Campo(const QString& nome) const { return m_comando.Campo(nome); }
    bool Eof() const { return m_comando.Eof(); }
    void Proximo() { m_comando.Proximo(); }
    void Fechar() { m_comando.Fechar(); }

    QStringList Entradas() const;
    QStringList Saidas() const;

private:
    TBancoDados& Banco() const;

    QString m_nome;
    QString m_sqlDe;  // the procedure whose call m_comando holds
    // By parameter slot, whether its name is an input of m_verificadasDe.
    enum class EnVerificada : signed char { NaoVerificada, Entrada, Estranha };
    std::vector<EnVerificada> m_posicoesVerificadas;
    QString m_verificadasDe;
    TComandoSQL m_comando;
};
