#pragma once
// The grid helpers of the query windows: building the columns of a view,
// painting a cell, placing a query window, and the visibility strings kept
// per view in the workstation's settings file.
#include <QString>

class QPainter;
class QStyleOptionViewItem;
class QModelIndex;
class QColor;
class QToolBar;
class QWidget;
class TGradeConsulta;
class TListaColunas;

namespace ColunasVisiveis {
// The settings section of a view: the module's name, a blank and the view's
// name with only the letters a to z upper-cased ("HISTóRICOS PADRÃO"). The
// one function by which the visibility strings are written and read.
QString Secao(const QString& modulo, const QString& visao);
// The string of a section that has none: forty "T".
QString Padrao();
// The "Colunas" key of the section in Configuracao.ini; Padrao() when missing.
QString Ler(const QString& secao);
// Writes the key; false when the file cannot be written.
bool Gravar(const QString& secao, const QString& texto);
}

namespace MorUtils {
// Clears the grid's columns; for every field of the grid's data set, in the
// data set's order, appends a copy of its template (fields without one are
// not shown), with the title equal to `tituloOrdem` bold; then, when a
// section is given, applies its visibility string.
void MontarColunasGrid(const TListaColunas& lista, TGradeConsulta* grade, const QString& secao = QString(),
                       const QString& tituloOrdem = QString());
}

namespace ControlUtils {
// Paints a data-grid cell when the data set has rows: the current row (other
// than the focused cell) on 4A5459, the focused cell on 6A7575, both in the
// highlight-text colour; other cells in `corTexto`. With `numerico` a number
// is written right-aligned with grouping and two decimals, otherwise the
// display text left-aligned at the top.
void DesenharCelulaGrid(QPainter* canvas, const QStyleOptionViewItem& opcao, const QModelIndex& indice,
                        bool numerico, const QColor& corTexto);
// Places a module's query window in the main window's document area,
// maximized; a given tool bar gets a maximum height of 42 and a minimum
// width of 1070. Without a document area (a test) the window is shown as it is.
void AjustarFormConsulta(QWidget* form, QToolBar* barra = nullptr);
}
