#pragma once
// The control helpers that read the display settings: the grid font, the
// focused-field colour and the visible columns of a grid. They belong to
// ControlUtils (UntLGControlUtils.h) and do nothing while no settings object
// exists.
#include "UntLGControlUtils.h"

class QAbstractItemView;
class QTableView;
class QWidget;

namespace ControlUtils {

// Font name, size, colour and style of the grids from the settings, and the
// grid's column lines on.
void AplicarFonteGrid(QAbstractItemView* grade);
// Paints the control with the focused-field colour of the settings.
void CorCampoFocado(QWidget* controle);
// Column i is visible exactly when character i of the section's visibility
// text is "T"; columns beyond its length are hidden.
void CarregarColunasVisiveis(const QString& secao, QTableView* grade);
// Writes "T" for every visible column and "F" for every hidden one.
void SalvarColunasVisiveis(const QString& secao, QTableView* grade);

}
