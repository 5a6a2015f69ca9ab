// The action log's query window, as its logic opens it: its closing frees
// the logic object.
#include "UntLGAcoes.h"
#include "UntUIConsultaAcoes.h"

#include <QMdiSubWindow>

TUIConsultaAcoes* TLGAcoes::Consulta() const
{
    return m_consulta.data();
}

// Not ConsultaModulo::Abrir: closing frees this logic at once, not once the window is gone.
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

void TLGAcoes::FecharJanelaAoLiberar()
{
    TUIConsultaAcoes* janela = m_consulta.data();
    if (!janela)
        return;
    QObject::disconnect(janela, &TUIConsulta::Fechada, nullptr, nullptr);
    // In the main window the frame goes with it.
    auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    delete (moldura ? static_cast<QWidget*>(moldura) : janela);
}
