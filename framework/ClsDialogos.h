#pragma once
// The dialog seam's Qt side: modal windows shown through the seam (so tests
// can answer them in advance), and the implementation that shows the seam's
// boxes, prompts and file choices as QMessageBox, QInputDialog and
// QFileDialog. The program and the window tests install it.
#include "IntDialogos.h"

// Windows queue their answers as Qt's own codes (QMessageBox::Yes,
// QDialog::Accepted), which are the seam's values.
#include <QDialog>
#include <QMessageBox>

namespace Dialogos {

// The next dialog is handed to the action, typed as a widget.
void EnfileirarAcao(std::function<int(QWidget*)> acao);

// Shows the dialog modally (or answers it from the queue; in test mode with
// nothing queued, refuses it).
int Executar(QDialog* dialogo);

// Installs the Qt implementation of the seam.
void InstalarQt();

}
