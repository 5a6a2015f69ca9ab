#pragma once
// Checks of a window as it shows on the smallest screen the program is used
// on (1366 × 768): every control inside the space the window is given, no
// combo box or label too narrow for its longest text, every grid column as
// wide as its title and the rows in sight, no two columns of a grid with the
// same title, no tool button without its icon.
#include <QRect>
#include <QStringList>

class QWidget;

namespace Tela {

// The main window on that screen: the task bar and the window's own title
// take about 70 pixels of its height.
constexpr int kLargura = 1366;
constexpr int kAltura = 768 - 70;

// What is wrong with the window as it shows now, every page of its tabs in
// turn: each problem names the window and the control. `referencia` is the
// widget whose coordinates `limite` is in (the main window's document area
// for a query window, the dialog itself for a dialog).
QStringList Problemas(QWidget* janela, QWidget* referencia, const QRect& limite);

// A dialog shown on its own at the size it opens with: it must fit in a
// space of `limite`'s size, and then the checks above hold inside it.
QStringList ProblemasDialogo(QWidget* dialogo, const QRect& limite);

}
