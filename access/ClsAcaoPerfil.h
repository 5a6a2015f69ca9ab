#pragma once
// One permission of a profile: the key (for module permissions the module's
// name), the action inside that key, and whether the profile may do it.
#include "ClsBaseEntidade.h"

#include <QString>

class TAcaoPerfil : public TEntidade {
    VELKOR_CAMPO(QString, IdAcao)
    VELKOR_CAMPO(QString, Descricao)
    VELKOR_CAMPO(bool, Permitido)
public:
    TAcaoPerfil() = default;
    TAcaoPerfil(const QString& idAcao, const QString& descricao, bool permitido = false);
    void Atribuir(const TAcaoPerfil* outra);
};
