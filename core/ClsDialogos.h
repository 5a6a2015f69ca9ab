#pragma once
// Every message box and modal dialog of the program opens through here, so
// that tests can answer them in advance instead of blocking on them.
#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;

namespace Dialogos {

struct TExibido {
    QString Tipo;    // "mensagem" or the dialog's object name
    QString Titulo;
    QString Texto;
};

// The next dialog or box takes this answer (a QDialog::DialogCode or a
// QMessageBox::StandardButton) instead of waiting for the user.
void EnfileirarResposta(int resposta);
// The next dialog is handed to the action (to fill its fields, press its
// buttons) and takes the code it returns.
void EnfileirarAcao(std::function<int(QWidget*)> acao);
int RespostasPendentes();
void LimparRespostas();

// In test mode a dialog with no answer queued is recorded and refused at
// once (Rejected / the box's escape button) rather than shown.
bool ModoTeste();
void SetModoTeste(bool ativo);

const QList<TExibido>& Exibidos();
void LimparExibidos();

// Shows the dialog modally (or answers it from the queue).
int Executar(QDialog* dialogo);
int Mensagem(QMessageBox::Icon icone, const QString& texto, QMessageBox::StandardButtons botoes,
             QMessageBox::StandardButton escape, QWidget* pai = nullptr);
}
