#pragma once
// The program's own document window as the user meets it: opened while the
// window that printed is still up, often a modal one. A dialog runs here as
// the program runs it (exec, modal to the whole application), and the
// document is then checked through real input sent to its window, which a
// window held by a modal one never receives.
#include <QList>
#include <QStringList>
#include <QString>

#include <functional>

class QDialog;
class QTextDocument;
class QWidget;
class TUIVisualizadorDocumento;

namespace DocumentoAberto {

// The document windows shown now, the newest last.
QList<TUIVisualizadorDocumento*> Janelas();

// Runs the dialog modally, as the program's exec does, calls `enquanto` once
// it shows, and closes it (rejected, a question on the way answered yes) if
// `enquanto` left it up; the code exec returned.
int ExecutarModal(QDialog* dialogo, const std::function<void()>& enquanto);

// Checks, adding a failure for each that does not hold, that the newest
// document window is usable at once while `abridor` (the window that
// printed) is still up: shown, not held by any modal window and the one on
// top; its page takes the keys that scroll it (and scrolls when longer than
// the window); "Imprimir" clicked through its window asks for the printer;
// "Salvar como PDF" clicked through its window writes a PDF to
// `pdf`; "Fechar" clicked through its window closes it and leaves `abridor`
// open (unless `abridorFica` is false: a window that closes itself once it
// has printed). A document opened from no modal window is no modal one.
void VerificarUsavel(QWidget* abridor, const QString& pdf, bool abridorFica = true);

// The sheets the newest document window prints its page on, as "Salvar
// como PDF" writes them (A4 in the page's orientation): the text of each
// sheet's lines, in order. The PDF is written to `pdf`, whose pages are
// counted by PaginasPdf.
QList<QStringList> FolhasImpressas(const QString& pdf);
// The pages of a PDF file as written (0 when it is no PDF).
int PaginasPdf(const QString& arquivo);

// The words of the page laid out at its width that a line break splits
// ("LÍNG|UA"), each with the text of its line's block; none when every
// line ends between words.
QStringList PalavrasPartidas(QTextDocument* pagina);
// The same for the page the newest document window shows, at its size.
QStringList PalavrasPartidas();

}
