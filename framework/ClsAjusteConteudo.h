#pragma once
// Grids and combo boxes as wide as what they hold. A grid column grows to its
// title and to the rows in sight whenever the rows change (the width a
// window declares stays the least the column gets; a column of long free
// text stops at kLarguraMaxima, its rows scroll); a combo box is as wide as
// its longest item, also of the items it gets after it first showed, up to
// kLarguraMaximaCombo (a census text of two hundred letters shows whole in
// its list, and cut in the closed box); a tab widget is as wide as the titles
// of its tabs. The rows of a list are as tall as the letters of a name need,
// marks above capitals (MÜLLER, ÂNGELA) and the cedilla's tail included: the
// type of some desktops draws them beyond its line's height, where a row
// just as tall as the line cut them off.
class QAbstractItemView;

namespace AjusteConteudo {

constexpr int kLarguraMaxima = 600;
constexpr int kLarguraMaximaCombo = 900;
// The widest a window grows by itself: the screen's width, up to that of the
// smallest screen the program is made for.
constexpr int kLarguraMaximaJanela = 1366;

// Widens the grid's shown columns now.
void AjustarColunas(QAbstractItemView* grade);
// Widens them now and whenever the grid's rows change from now on.
void Acompanhar(QAbstractItemView* grade);
// Acompanhar, and the grid's window follows its columns when it shows and
// whenever the rows change: it widens until every shown column is in sight,
// growing to both sides, up to the screen (kLarguraMaximaJanela at most);
// never narrows, and a maximized window is left alone. For the finders,
// whose rows may differ only in their last column (two schools of one long
// name).
void AcompanharComJanela(QAbstractItemView* grade);
// Does both for every grid and combo box the application shows from now on
// (Qt's own dialogs aside), with InstalarAlturaLinhas. Once per application;
// later calls do nothing.
void Instalar();
// The rows of every list the application shows from now on hold the whole
// letters of their text (the application's style, Qt's own around it). Once
// per application; later calls do nothing.
void InstalarAlturaLinhas();

}
