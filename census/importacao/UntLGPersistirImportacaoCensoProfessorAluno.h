#pragma once
// TLGPersistirImportacaoCensoProfessorAluno: walks a school's people in a
// census file and hands each record "30" to the staff or the student
// persister, and each record "40" (the school manager) to the staff
// persister. The progress window advances once per record "30".
#include "UntLGPersistirImportacao.h"

#include <memory>

class TIndiceLinhasEscola;

class TLGPersistirImportacaoCensoProfessorAluno : public TLGPersistirImportacao {
public:
    TLGPersistirImportacaoCensoProfessorAluno(TImportacaoCenso& importacao, TRegistro* registro00);
    ~TLGPersistirImportacaoCensoProfessorAluno() override;

    void Persistir() override;
    QString GetCodigoInep() const override;

    enum class EnTipoPessoa { Nenhum, Servidor, Aluno };
    // What a record "30" is: by census code, a person with a record "40" or
    // "50" is staff and one with a record "60" a student; a person without a
    // census code goes by the system's own key ("PROF"/"ALU" and the code).
    // Anything else is neither and is not imported.
    static EnTipoPessoa TipoPessoa(const TRegistro* registro00, const TRegistro* registro30);
    static EnTipoPessoa TipoPessoa(const TIndiceLinhasEscola& indice, const TRegistro* registro30);

private:
    void PersistirPessoa(TRegistro* registro30);

    TRegistro* m_registro30 = nullptr;
    TRegistro* m_registro40 = nullptr;
    // The school's lines by code, made once for all its people.
    std::unique_ptr<TIndiceLinhasEscola> m_indice;
};
