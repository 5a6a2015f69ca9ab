#pragma once
// A school found in a census data set, offered to the user for import.
#include "ExportacaoGlobal.h"

#include <QString>

class EXPORTACAO_EXPORT TEscolaCenso {
public:
    TEscolaCenso();
    virtual ~TEscolaCenso();
    TEscolaCenso(const TEscolaCenso&) = delete;
    TEscolaCenso& operator=(const TEscolaCenso&) = delete;

    qint32 CodigoInep() const;
    QString Nome() const;
    bool Marcada() const;
    void SetCodigoInep(qint32 CodigoInep);
    void SetNome(const QString& Nome);
    void SetMarcada(bool Marcada);

private:
    qint32 m_codigoInep = 0;
    QString m_nome;
    bool m_marcada = false;
};
