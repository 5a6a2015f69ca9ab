#pragma once
// The grade grid of a transfer: column 0 the discipline, then for each
// period k (1..P) the grade (3k-2), the lessons or days given (3k-1) and the
// absences (3k). Column k's period is the course series' period whose order
// is the k-th of the entry's period orders: the checks, the drawing and the
// save use that one mapping.
//
// TRegrasGradeTransferencia says what a cell accepts (keys and values);
// TDelegadoNotasTransferencia applies it while the user types and draws the
// cells (grades in the calendar's decimals, red below the period's average).
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class TDisciplina;
class TPeriodoLetivo;
class TSerie;
class TSerieHistorico;

namespace GradeTransferencia {
enum class EnColuna { Disciplina, Nota, Aulas, Faltas };
EnColuna Tipo(int coluna);
// The period group k of a data column (1..P); 0 for column 0.
int Grupo(int coluna);
inline int ColunaNota(int grupo) { return 3 * grupo - 2; }
inline int ColunaAulas(int grupo) { return 3 * grupo - 1; }
inline int ColunaFaltas(int grupo) { return 3 * grupo; }
// The leading whole number of a text ("800:30" 800, "20%" 20); 0 for "-",
// an empty text or one that does not begin with a digit.
int NumeroInicial(const QString& texto);
// A number typed in either form ("7,5", "7.500").
bool Decimal(const QString& texto, double& valor);
}  // namespace GradeTransferencia

struct TRegrasGradeTransferencia {
    const TSerie* SerieCurso = nullptr;
    const TSerieHistorico* Serie = nullptr;  // the entry: its rows' averages
    QList<int> Ordens;                      // the entry's period orders, ascending
    int CasasDecimais = 2;
    bool ModuloI = false;
    // The lessons given in the student's class for the period and the
    // discipline; empty when the student is no longer in that class (then
    // only the length of a value is checked).
    std::function<int(const TPeriodoLetivo&, const TDisciplina&)> AulasTurma;

    const TPeriodoLetivo* Periodo(int coluna) const;
    int OrdemPeriodo(int coluna) const;  // 0 when the column has none
    const TDisciplina* Disciplina(const QString& nome) const;
    // Whether the cell takes any key: not column 0; a grade only for an
    // existing discipline in a period graded by average.
    bool Editavel(int coluna, const QString& disciplina) const;
    // The character a typed key puts in the cell (a point becomes the
    // decimal comma; any key, in the grade of a discipline without the
    // approval criterion, "-"), or none when the key is refused.
    std::optional<QChar> Tecla(int coluna, const QString& disciplina, const QString& texto, QChar tecla) const;
    // The warning for a value typed into the cell; empty when it stands.
    QString Verificar(int coluna, const QString& disciplina, const QString& texto) const;
    // The grade as the grid shows it.
    QString NotaExibida(const QString& texto) const;
    // A grade below the average stored with the entry's row of that period.
    bool AbaixoDaMedia(int coluna, const QString& disciplina, const QString& texto) const;
};

class TDelegadoNotasTransferencia : public QStyledItemDelegate {
    Q_OBJECT
public:
    TDelegadoNotasTransferencia(const TRegrasGradeTransferencia& regras, QObject* pai);

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    const TRegrasGradeTransferencia& m_regras;
};
