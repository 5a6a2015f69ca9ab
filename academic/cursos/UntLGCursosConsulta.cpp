// The courses module's query window, configured as every module's is, and
// the course logic's life with it.
#include "UntLGCursos.h"

#include "ClsRegistroModulos.h"
#include "UntConfiguracaoConsultas.h"
#include "UntUIConsultaCursos.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

void TLGCursos::AbrirConsulta()
{
    if (!m_consulta) {
        m_consulta = new TUIConsultaCursos(*this, RegistroModulos::JanelaPrincipal());
        // Closing the window frees the course logic, once the window's own
        // close has finished.
        QObject::connect(m_consulta.data(), &TUIConsulta::Fechada, qApp,
                         [] { QMetaObject::invokeMethod(qApp, [] { TLGCursos::Liberar(); }, Qt::QueuedConnection); });
    }
    m_consulta->Configurar(ConfiguracaoConsultaModulo(EnModulos::ModuloCursos, m_dados.get()));
    m_consulta->HabilitarFinalizacao();
    m_consulta->Exibir();
}

void TLGCursos::FecharConsulta()
{
    if (!m_consulta)
        return;
    QObject::disconnect(m_consulta.data(), &TUIConsulta::Fechada, qApp, nullptr);
    // Placed in the main window, the window closes with its frame.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(m_consulta->parentWidget()))
        moldura->close();
    else
        m_consulta->close();
}

TUIConsultaCursos* TLGCursos::JanelaConsulta() const
{
    return m_consulta.data();
}
