#pragma once
// What the two files of the student dialog's field rules share
// (UntUICadastroAlunosRegras.cpp and UntUICadastroAlunosRegrasMatricula.cpp);
// no other file includes it.
#include "UntLGConfiguracoes.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace RegrasAlunos {

// The box emptied without its handlers hearing of it.
inline void Limpar(QComboBox* combo)
{
    const QSignalBlocker bloqueio(combo);
    combo->clear();
}

// Nothing chosen (and no text typed), without the handlers hearing of it.
inline void SemSelecao(QComboBox* combo)
{
    const QSignalBlocker bloqueio(combo);
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

inline TLGConfiguracoes& Configuracoes()
{
    return TLGConfiguracoes::Criar();
}

}  // namespace RegrasAlunos
