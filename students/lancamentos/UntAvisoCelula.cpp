#include "UntAvisoCelula.h"

#include "ClsMensagem.h"

#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

TAvisoCelula::TAvisoCelula(QTableWidget* grade) : QObject(grade), m_grade(grade) {}

void TAvisoCelula::Recusar(int linha, int coluna, const QString& mensagem)
{
    const TCelula celula{linha, coluna};
    const bool agendado = !m_pendentes.isEmpty();
    m_pendentes.removeIf([&celula](const TRecusa& r) { return r.Celula == celula; });
    m_pendentes.append({celula, mensagem});
    // Posted from inside the editor's commit: it runs once the editor has
    // closed, before the move that Enter posts after the commit. One posted
    // already shows this one too.
    if (!agendado)
        QTimer::singleShot(0, this, [this] { Avisar(); });
}

void TAvisoCelula::Avisar()
{
    if (m_pendentes.isEmpty())
        return;
    // A window closed meanwhile (cancelled) keeps nothing typed: no box
    // after it has gone.
    if (!m_grade->isVisible()) {
        m_pendentes.clear();
        return;
    }
    const QList<TRecusa> recusas = std::exchange(m_pendentes, {});
    const TCelula celula = recusas.first().Celula;
    // Held from before the box: a move posted earlier may run inside its
    // loop. Released once the events posted until now have run.
    m_retida = celula;
    for (const TRecusa& recusa : recusas)
        TMensagem::Aviso(recusa.Mensagem);
    if (celula.Linha < m_grade->rowCount() && celula.Coluna < m_grade->columnCount()) {
        m_grade->setCurrentCell(celula.Linha, celula.Coluna);
        // Making the cell current may have opened its editor: the keys go
        // to it. The grid with the focus beside an open editor drops the
        // key that would open one, and its Tab closes the editor empty.
        QWidget* editor = m_grade->indexWidget(m_grade->currentIndex());
        (editor && editor->isVisible() ? editor : static_cast<QWidget*>(m_grade))->setFocus(Qt::OtherFocusReason);
    }
    QTimer::singleShot(0, this, [this, celula] {
        if (m_retida == celula)
            m_retida = {};
    });
}

bool TAvisoCelula::Reter(int linha, int coluna)
{
    const TCelula celula{linha, coluna};
    const bool pendente = std::any_of(m_pendentes.cbegin(), m_pendentes.cend(),
                                      [&celula](const TRecusa& r) { return r.Celula == celula; });
    if (pendente)
        Avisar();
    if (!pendente && !(m_retida == celula))
        return false;
    m_retida = {};
    return true;
}
