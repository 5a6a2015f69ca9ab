#include "ClsProcedimento.h"

#include "ClsBancoDados.h"
#include "ClsTexto.h"

TProcedimento::TProcedimento(TBancoDados* banco, const QString& nome) : m_nome(nome), m_comando(banco) {}

TBancoDados& TProcedimento::Banco() const
{
    // The connection closed before this procedure was freed.
    TBancoDados* banco = m_comando.Banco();
    if (!banco)
        throw DBConnectionException(QStringLiteral("A conexão com o banco de dados foi encerrada."), {},
                                    QStringLiteral("Cannot perform operation -- DB is not open"));
    return *banco;
}

void TProcedimento::SetNomeProcedimento(const QString& nome)
{
    m_nome = nome;
    m_comando.LimparParametros();
}

QStringList TProcedimento::Entradas() const
{
    return Banco().Procedimento(m_nome).Entradas;
}

QStringList TProcedimento::Saidas() const
{
    return Banco().Procedimento(m_nome).Saidas;
}

void TProcedimento::Executar()
{
    const TInfoProcedimento& info = Banco().Procedimento(m_nome);
    const QString nome = Texto::MaiusculaAZ(m_nome.trimmed());
    // Every value given must name one of the procedure's inputs: a misspelt
    // name would otherwise go silently as NULL.
    for (const QString& dado : m_comando.ParametrosDefinidos())
        if (!info.ConjuntoEntradas.contains(dado))
            throw Excecao(QStringLiteral("O procedimento %1 não possui o parâmetro %2.").arg(nome, dado));
    // The call's text is written once per procedure, not at every run of a
    // call made hundreds of times.
    if (m_sqlDe != nome || m_comando.SQL().isEmpty()) {
        QStringList marcadores;
        for (const QString& entrada : info.Entradas)
            marcadores.append(QLatin1Char(':') + entrada);
        QString sql =
            info.Selecionavel ? QStringLiteral("SELECT * FROM ") + nome : QStringLiteral("EXECUTE PROCEDURE ") + nome;
        if (!marcadores.isEmpty())
            sql += QLatin1Char('(') + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')');
        m_comando.SetSQL(sql);
        m_sqlDe = nome;
    }
    m_comando.Executar();
}
