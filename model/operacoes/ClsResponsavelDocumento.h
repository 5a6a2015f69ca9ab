#pragma once
// TResponsavelDocumento: a signer of a document (the minutes' signer, the
// school's, the second signer).
#include "ClsBaseEntidade.h"

#include <QString>

class TResponsavelDocumento : public TEntidade {
    VELKOR_CAMPO(QString, Autorizacao)  // authorisation or registration
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, Cargo)
public:
    // Copies the three texts; nothing for null.
    void Atribuir(const TResponsavelDocumento* outro)
    {
        if (!outro)
            return;
        m_Autorizacao = outro->m_Autorizacao;
        m_Nome = outro->m_Nome;
        m_Cargo = outro->m_Cargo;
    }
};
