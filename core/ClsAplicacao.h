#pragma once
// Process-wide facts about the running program: its title, its folder, and
// the request to end it.
#include <QString>

namespace Aplicacao {
// "Velkor +": the caption of the main window and of every message box.
QString Titulo();

// The folder of the running executable, ending with a separator.
QString PastaPrograma();
// Tests run from their own folder and point here to the built program's.
void SetPastaPrograma(const QString& pasta);

// Asks the program to end once the running handler returns. A request made
// before the message loop runs is kept and ends the loop as soon as it starts.
void SolicitarTermino();
bool TerminoSolicitado();
void RedefinirTermino();  // tests only

// Set once the connection to the database is known lost: from then on no
// further message box is shown, the program is on its way out.
void MarcarConexaoPerdida();
bool ConexaoPerdida();
}
