#include "UntLGAcoes.h"

#include "UntDataAccess.h"
#include "UntOrigemDados.h"


// Freed by Liberar (the window's closing or the dispatcher), never at exit:
// the connection is gone by then.
TLGAcoes::TLGAcoes() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGAcoes::~TLGAcoes()
{
    // The window refers to the data access: it goes first.
    FecharJanelaAoLiberar();
    m_dados.reset();
}

const QString& TLGAcoes::ConsultaAgrupada()
{
    // The count per user as a window function, so the data source's own
    // WHERE (the grid's filters) and ORDER BY still apply after it: one row
    // per user once DISTINCT has merged the partition.
    static const QString consulta =
        QStringLiteral("SELECT DISTINCT NOMEUSUARIO, COUNT(CODIGOACAO) OVER (PARTITION BY NOMEUSUARIO) AS ACAO "
                       "FROM VISACOES");
    return consulta;
}

void TLGAcoes::AgruparPorUsuario()
{
    TOrigemDados* origem = m_dados->OrigemDados(0);
    if (!origem || m_agrupado)
        return;
    m_consultaLinhas = origem->Consulta();
    m_ordemLinhas = origem->Ordenacao();
    origem->SetConsulta(ConsultaAgrupada());
    origem->SetOrdenacao(TOrdenacao::PorCampo(QStringLiteral("NOMEUSUARIO")));
    try {
        origem->Atualiza();
    } catch (...) {
        origem->SetConsulta(m_consultaLinhas);
        origem->SetOrdenacao(m_ordemLinhas);
        try {
            origem->Atualiza();
        } catch (const std::exception& e) {
            qWarning("Falha ao voltar às linhas do log de ações: %s", e.what());
        }
        throw;
    }
    m_agrupado = true;
}

void TLGAcoes::Desagrupar()
{
    TOrigemDados* origem = m_dados->OrigemDados(0);
    if (!origem || !m_agrupado)
        return;
    m_agrupado = false;
    origem->SetConsulta(m_consultaLinhas);
    origem->SetOrdenacao(m_ordemLinhas);
    origem->Atualiza();
}
