#include "UntLGAcoes.h"

#include "UntDataAccess.h"
#include "UntOrigemDados.h"
#include "UntUIConsultaAcoes.h"

#include <QMdiSubWindow>

// Freed by Liberar (the window's closing or the dispatcher), never at exit:
// the connection is gone by then.
TLGAcoes::TLGAcoes() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGAcoes::~TLGAcoes()
{
    // The window refers to the data access: it goes first.
    if (TUIConsultaAcoes* janela = m_consulta.data()) {
        QObject::disconnect(janela, &TUIConsulta::Fechada, nullptr, nullptr);
        // In the main window the frame goes with it.
        auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
        delete (moldura ? static_cast<QWidget*>(moldura) : janela);
    }
    m_dados.reset();
}

TUIConsultaAcoes* TLGAcoes::Consulta() const
{
    return m_consulta.data();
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

void TLGAcoes::ExibirConsulta()
{
    if (!m_consulta) {
        m_agrupado = false;
        m_consulta = new TUIConsultaAcoes(*this);
        QObject::connect(m_consulta.data(), &TUIConsulta::Fechada, m_consulta.data(), [this] { ConsultaFechada(); });
    }
    m_consulta->Exibir();
}

bool TLGAcoes::FecharConsulta()
{
    if (!m_consulta)
        return false;
    // In the main window the frame closes, which closes the window in it.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(m_consulta->parentWidget()))
        moldura->close();
    else
        m_consulta->close();
    return true;
}

void TLGAcoes::ConsultaFechada()
{
    TUIConsultaAcoes* janela = m_consulta.data();
    m_consulta = nullptr;
    // The window is inside its own closing: in the main window its frame
    // frees it afterwards; alone, it is freed once the closing is over.
    if (janela && !qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        janela->deleteLater();
    Liberar();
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
