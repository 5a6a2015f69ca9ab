#pragma once
// The control utilities that work on controls and paint grid cells; every
// other ControlUtils operation is reachable through here too.
#include "NxqMorUtilsControles.h"
#include "UntLGControlUtils.h"

#include <QColor>

#include <functional>

class QComboBox;
class QCompleter;
class QPainter;
class QRect;
class QLineEdit;
class QPlainTextEdit;
class TMascara;
class QListWidget;
class QTableView;
class QTableWidget;
class QWidget;

namespace ControlUtils {

// Controls ------------------------------------------------------------------

// When the text is not blank shows it as an error box (kind 1), an
// information box (kind 3) or a warning box (any other kind); then focuses
// the control when it is enabled, visible and can take the focus, scrolling
// it into sight inside the scroll areas that hold it.
void ExibirMensagemFocar(const QString& texto, QWidget* controle, int tipo);
// Height 24 when the group's buttons side by side fit in the form's width,
// 48 otherwise.
void AjustarAlturaGrupoBotoes(QWidget* form, QWidget* grupo);

// Focuses the control when it is enabled, visible and can take the focus,
// and the form is showing and active.
void FocarControle(QWidget* form, QWidget* controle);
// Removes apostrophes and upper-cases (accented letters too), keeping the
// caret; a combo box's text follows the same rule, the whole of it.
void MaiusculasSemApostrofo(QLineEdit* edit);
void MaiusculasSemApostrofo(QComboBox* combo);
// A memo: upper case as typed, no apostrophe, at most `tamanho` characters,
// pasted text cleaned too, the caret kept.
void MaiusculasSemApostrofo(QPlainTextEdit* memo, int tamanho);
// Every character typed into the edit goes through the filter with the text
// already there (one of the key filters above); a filter that turns it into
// the null character refuses it, one that changes it (a point into a comma)
// types the new one. Keys without a printable character pass.
using TFiltroTecla = std::function<void(QChar& tecla, const QString& texto)>;
void FiltrarTeclas(QLineEdit* edit, TFiltroTecla filtro);
// A click outside the completer's list of suggestions closes the list and
// lands where it was made (Qt's completer keeps that click to itself, so the
// next keys went on into the completed field).
void CliqueForaDaListaChega(QCompleter* completar);
// Paints the control in "clWhite".
void CorCampoNormal(QWidget* controle);
// A masked field: the mask set on the edit, and its text in the stored form
// (literals and blanks included; the empty form when nothing was typed).
void DefinirMascara(QLineEdit* edit, const TMascara& mascara);
QString TextoMascarado(const QLineEdit* edit, const TMascara& mascara);
void MostrarMascarado(QLineEdit* edit, const TMascara& mascara, const QString& armazenado);
// Labels placed directly on the page are bold when their "tag" property is 1.
void DestacarRotulosPorTag(QWidget* pagina);
// The first visible column; the first column when none is visible; -1 when
// the grid has no column.
int PrimeiraColunaVisivel(const QTableView* grade);
// Empties every cell of the grid, keeping its rows.
void LimparStringGrid(QTableWidget* grade);
// Mode 0 checks every item, 1 unchecks, 2 inverts.
void MarcarItensLista(QListWidget* lista, int modo);
// Swaps the selected item with the one `deslocamento` places away.
void MoverItemLista(QListWidget* lista, int deslocamento);

// Painting of grid cells and legends ----------------------------------------

// A legend box: the rectangle shrunk by 3 at left and right and 2 at top and
// bottom filled with the colour; the text in 8-point type, centred in that
// box moved down by 3, in the window colour (CorTextoLegenda).
void DesenharLegenda(QPainter* canvas, const QString& texto, Cores::TCor cor, const QRect& retangulo);
// The caption's colour on a legend box of that colour: the window colour
// where it stands out (contrast of 3:1 at least), the window's text colour
// on a box too light for it (silver, peach).
QColor CorTextoLegenda(Cores::TCor cor);
void PintarCelula(QPainter* canvas, const QColor& cor, const QRect& retangulo);
// The text in the colour at 2 pixels from the left and top, clipped to the
// rectangle, over an opaque background (the painter's background).
void DesenharTextoCelula(QPainter* canvas, const QString& texto, const QColor& cor, const QRect& retangulo);
// The text vertically centred: alignment 1 centred, 2 at 2 pixels from the
// right, any other value at 2 pixels from the left.
void DesenharTextoAlinhado(QPainter* canvas, const QString& texto, int alinhamento, const QRect& retangulo);

}
