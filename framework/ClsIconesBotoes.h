#pragma once
// The icons of the windows' tool buttons, by the control's own name: a search
// button ("BtnLocalizarEscola") shows the magnifier, an include button
// ("BtnIncluirItem", "ActIncluir") the plus sign, and so on. The images are
// the program's own (resources/icones, built into the program), so a button
// never shows as an empty box, whatever the desktop's icon theme.
#include <QIcon>
#include <QString>

class QWidget;

namespace IconesBotoes {
// The icon of a control or action name ("Btn", "Act", "Pmi" or "Img" and
// the verb: Localizar, Incluir, Alterar, Excluir, Visualizar, ...); a null
// icon for a name that names none.
QIcon Icone(const QString& nomeControle);
// Gives every tool button of the window without an icon (and the action it
// shows) the icon of its name; a button with a caption of its own keeps it
// beside the icon.
void Aplicar(QWidget* janela);
// Does it for every tool button the application shows from now on. Once per
// application; later calls do nothing.
void Instalar();
}
