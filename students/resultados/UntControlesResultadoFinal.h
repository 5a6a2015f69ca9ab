#pragma once
// What the final-result windows share on their controls: the empty date mask,
// the check of a leaving date, the guard every handler runs under, and the
// check-all / none / invert popup of a list of check boxes.
#include <QString>

#include <functional>

class QLineEdit;
class QMenu;
class QTreeWidget;
class QWidget;

namespace ControlesResultado {
extern const QString kDataVazia;
// Nothing typed into the date field. Its text() then reads "//" (the mask's
// blanks left out); what it shows is the blank mask.
bool DataEmBranco(const QLineEdit* campo);
// A date typed into the field: neither blank nor a date, or later than today,
// is refused with its warning, cleared and focused again; false then. The
// refusal of a later date ends with what `aceitas` gives, when given: the
// days the window takes.
bool ValidarDataSaida(QLineEdit* campo, const std::function<QString()>& aceitas = {});
// The refusal of a date, then the sentence naming the days taken (none when empty).
QString ComAceitas(const QString& recusa, const QString& aceitas);
// Runs the handler; what escapes it is shown in the unexpected-error box.
void Protegido(const QString& operacao, const std::function<void()>& acao);
// The popup "Selecionar todos" / "Limpar seleção" / "Inverter seleção" of the
// list (PmSelecionar, PmiTodos, PmiNenhum, PmiInverter), calling `marcar`
// with 0, 1 or 2; shown on the list's context menu.
QMenu* CriarMenuSelecao(QWidget* janela, QTreeWidget* lista, const std::function<void(int)>& marcar);
} // namespace ControlesResultado
