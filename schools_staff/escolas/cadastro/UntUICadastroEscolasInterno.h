#pragma once
// What the parts of the school registration dialog share among themselves.
#include <QLineEdit>
#include <QString>

namespace CadastroEscolas {

// The most the observation keeps.
inline constexpr int kTamanhoObservacao = 1000;

inline QString Aparado(const QLineEdit* edit)
{
    return edit->text().trimmed();
}

}  // namespace CadastroEscolas
