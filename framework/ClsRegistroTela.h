#pragma once
// What the program shows, written to a file for a script that drives it from
// outside X (tools/passeio_xvfb.py): X tells a window's title and size, but
// not the text of a message box, the windows inside the main window's area or
// where a button is. Only when the environment variable VELKOR_REGISTRO_TELA
// names the file: otherwise nothing is installed and nothing is written.
//
// The file is rewritten whole (never half-written) shortly after any widget
// is shown, hidden, moved or resized, one tab-separated line per item:
//   janela  <objeto> <x> <y> <largura> <altura> <título>   each visible window
//   sub     <objeto> <x> <y> <largura> <altura> <título> <x> <y>
//                        a window inside the main window's area, and the
//                        centre of its title bar's close button
//   botao   <objeto> <x> <y> <ativo> <texto>   each visible button's centre
//   caixa   <texto>  each message box shown since the start, in order
// Coordinates are the screen's; texts have their line breaks as "\n".
namespace RegistroTela {

void Instalar();

}
