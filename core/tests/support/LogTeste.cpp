/*
 * Collects Qt messages in the living object's list and hands each on to the handler found at
 * construction, which the destructor puts back. A Qt handler is a plain function, so the state
 * sits in globals and one object may live at a time.
 */
#include "LogTeste.h"

#include <QtGlobal>

namespace {
TLogTeste* g_atual = nullptr;
QStringList* g_linhas = nullptr;
QtMessageHandler g_anterior = nullptr;

void Guardar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (g_linhas)
        g_linhas->append(texto);
    if (g_anterior)
        g_anterior(tipo, contexto, texto);
}
}

TLogTeste::TLogTeste()
{
    Q_ASSERT(!g_atual);
    g_atual = this;
    g_linhas = &m_linhas;
    g_anterior = qInstallMessageHandler(Guardar);
}

TLogTeste::~TLogTeste()
{
    qInstallMessageHandler(g_anterior);
    g_anterior = nullptr;
    g_linhas = nullptr;
    g_atual = nullptr;
}

QStringList TLogTeste::Comecando(const QString& inicio) const
{
    QStringList linhas;
    for (const QString& linha : m_linhas)
        if (linha.startsWith(inicio))
            linhas << linha;
    return linhas;
}
