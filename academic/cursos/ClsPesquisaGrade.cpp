/*
 * Ties a search text to a grid: typing is put in capitals and announced through TextoAlterado,
 * after which the first row becomes current. The arrow keys are caught by an event filter on the
 * text and move the grid's row instead.
 */
#include "ClsPesquisaGrade.h"

#include "ClsAjusteConteudo.h"
#include "ClsTexto.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

TPesquisaGrade::TPesquisaGrade(QLineEdit* texto, QTableView* grade) : QObject(texto), m_texto(texto), m_grade(grade)
{
    m_texto->installEventFilter(this);
    // Every column in sight: the window grows with what the grid holds.
    AjusteConteudo::AcompanharComJanela(m_grade);
    connect(m_texto, &QLineEdit::textEdited, this, [this](const QString& digitado) {
        const QString maiusculas = Texto::MaiusculaWin1252(digitado);
        if (maiusculas != digitado) {
            // setText sends the caret to the end, so its place is saved and restored. It does not
            // emit textEdited, so this handler is not entered again.
            const int cursor = m_texto->cursorPosition();
            m_texto->setText(maiusculas);
            m_texto->setCursorPosition(cursor);
        }
    });
    // The list narrows by the text in capitals, whatever order the edit's
    // signals come in.
    connect(m_texto, &QLineEdit::textChanged, this, [this](const QString& texto) {
        emit TextoAlterado(Texto::MaiusculaWin1252(texto));
        // Comes after the signal, so directly connected receivers have narrowed the list before
        // its first row is chosen.
        IrParaPrimeira();
    });
}

int TPesquisaGrade::LinhaAtual() const
{
    if (!m_grade->model() || m_grade->model()->rowCount() == 0)
        return -1;
    const QModelIndex atual = m_grade->currentIndex();
    return atual.isValid() ? atual.row() : 0;
}

void TPesquisaGrade::IrParaPrimeira()
{
    QAbstractItemModel* modelo = m_grade->model();
    if (modelo && modelo->rowCount() > 0)
        m_grade->setCurrentIndex(modelo->index(0, 0));
}

bool TPesquisaGrade::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_texto && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
            QAbstractItemModel* modelo = m_grade->model();
            if (modelo && modelo->rowCount() > 0) {
                const int atual = LinhaAtual();
                int destino = tecla == Qt::Key_Up ? atual - 1 : atual + 1;
                // Down on the last loaded row, say row 49 of 50, asks for 50; more rows are
                // fetched first, and the bound below keeps 49 if none came.
                if (destino >= modelo->rowCount() && modelo->canFetchMore({}))
                    modelo->fetchMore({});
                destino = qBound(0, destino, modelo->rowCount() - 1);
                m_grade->setCurrentIndex(modelo->index(destino, 0));
            }
            return true;  // the caret stays in the text
        }
    }
    return QObject::eventFilter(objeto, evento);
}
