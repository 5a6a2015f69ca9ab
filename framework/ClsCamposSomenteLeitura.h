#pragma once
// A field the user cannot type into (read-only, or disabled as in a view)
// shows its text from the start. Qt leaves the caret of a line edit at the
// end of what the program put in it, and a text longer than the field is
// then drawn scrolled to that caret: a school's long name lost its first
// words. Here every such field takes the caret home whenever its text
// changes or it becomes read-only, so the narrowing of its window (a caption
// turned bold) keeps the start in sight; and while the text does not fit,
// its tooltip holds the whole of it (a tooltip the window gave the field
// itself is left alone). A field the user types into is not touched.
class QLineEdit;

namespace CamposSomenteLeitura {

// The field follows the rule from now on (again: nothing more happens).
void Acompanhar(QLineEdit* campo);
// Every line edit the application shows from now on follows it (masked
// edits and the editors of combo and spin boxes included). Once per
// application; later calls do nothing.
void Instalar();

}
