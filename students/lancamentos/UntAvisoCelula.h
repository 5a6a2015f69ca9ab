#pragma once
// The warning of a grade grid's cell whose typed value is refused (absences
// above the lessons given, a grade above the period's weight). The cell is
// cleared when its value arrives, but the box waits until the cell has been
// left and its editor closed: shown from inside the editor's commit, a modal
// box took the keys typed after it and, as the editor lost its focus to the
// box, could come back for the same cell. After the box the refused cell is
// current again, with the focus, so what is typed next goes where the user
// is looking, into the cell's editor when making it current opened one;
// the move that Enter asked for is held back once.
#include <QList>
#include <QObject>
#include <QString>

class QTableWidget;

class TAvisoCelula : public QObject {
    Q_OBJECT
public:
    explicit TAvisoCelula(QTableWidget* grade);

    // The cell's value was refused (the caller has cleared it): its warning
    // follows once the cell's edit is over. A cell refused again before then
    // gets one warning, the last.
    void Recusar(int linha, int coluna, const QString& mensagem);
    // Shows the waiting warnings now (before a save reads the grid).
    void Avisar();
    // True when the grid is to stay on this cell instead of moving on from
    // it: its warning was just shown, or is waiting.
    bool Reter(int linha, int coluna);

private:
    struct TCelula {
        int Linha = -1;
        int Coluna = -1;
        bool operator==(const TCelula&) const = default;
    };
    struct TRecusa {
        TCelula Celula;
        QString Mensagem;
    };

    QTableWidget* m_grade;
    QList<TRecusa> m_pendentes;
    TCelula m_retida;
};
