#pragma once
// What the files of the staff registration dialog share among themselves
// (the frame, its pages, the general and census data, the course slots and
// the save); no other file includes it.
#include "UntControlesServidores.h"
#include "UntExcecoes.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace CadastroServidores {

inline const QString kBrasil = QStringLiteral("BRASIL");
// The most the observation field holds.
constexpr int kTamanhoObservacao = 1000;

// The box refilled, showing what it showed when the new items have it.
inline void Recarregar(QComboBox* caixa, const QStringList& itens)
{
    const QString anterior = caixa->currentText();
    ControlesServidores::Preencher(caixa, itens);
    ControlesServidores::Selecionar(caixa, anterior);
}

inline QString Obrigatorio(const char* campo)
{
    return MensagemCampoObrigatorio(QString::fromUtf8(campo));
}

}  // namespace CadastroServidores
