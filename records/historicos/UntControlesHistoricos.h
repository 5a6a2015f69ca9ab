#pragma once
// What the record and transfer windows share in their fields: texts typed
// in upper case without the apostrophe (each memo cut at the characters its
// field takes), the print date's check, the hourglass and the unexpected-error
// box around a handler.
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QLineEdit;
class QPlainTextEdit;

namespace ControlesHistoricos {

class TAmpulheta {
public:
    TAmpulheta();
    ~TAmpulheta();
    TAmpulheta(const TAmpulheta&) = delete;
    TAmpulheta& operator=(const TAmpulheta&) = delete;
};

// Each memo comes with the most characters it takes.
void PrepararTextos(std::initializer_list<QLineEdit*> edits,
                    std::initializer_list<std::pair<QPlainTextEdit*, int>> memos);

// A date field left blank (only the mask's separators).
bool DataEmBranco(const QString& texto);
// The warning for a typed print date: not a date, or later than today;
// empty for a valid date and for a blank field.
QString AvisoDataImpressao(const QString& texto);

// Runs a handler: a lost connection goes on; anything else is shown in the
// unexpected-error box naming the operation.
void Proteger(const QString& operacao, const std::function<void()>& acao);

}  // namespace ControlesHistoricos
