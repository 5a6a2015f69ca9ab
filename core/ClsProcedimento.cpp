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
    // name would otherwise go silently as NULL. A name's slot is checked once
    // for the procedure, not at every run.
    if (m_verificadasDe != nome) {
        m_posicoesVerificadas.clear();
        m_verificadasDe = nome;
    }
    for (const int posicao : m_comando.PosicoesDefinidas()) {
        if (size_t(posicao) >= m_posicoesVerificadas.size())
            m_posicoesVerificadas.resize(size_t(posicao) + 1, EnVerificada::NaoVerificada);
        EnVerificada& verificada = m_posicoesVerificadas[size_t(posicao)];
        const QString& dado = m_comando.NomeNaPosicao(posicao);
        if (verificada == EnVerificada::NaoVerificada)
            verificada = info.ConjuntoEntradas.contains(dado) ? EnVerificada::Entrada : EnVerificada::Estranha;
        if (verificada == EnVerificada::Estranha)
            throw Excecao(QStringLiteral("O procedimento %1 não possui o parâmetro %2.").arg(nome, dado));
    }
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
