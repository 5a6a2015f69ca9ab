#pragma once
// TLGPersistirImportacaoCensoProfessorAluno: walks a school's people in a
// census file and hands each record "30" to the staff or the student
// persister, and each record "40" (the school manager) to the staff
// persister; the people first, then the managers, then the links
// (records "50" and "60"), each imported with its person or criticised when
// the person was not. The progress window advances once per record "30".
#include "EnumSituacaoEscola.h"
#include "UntLGPersistirImportacao.h"

#include <QHash>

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
    // A link line goes with its person: imported when he was, otherwise a
    // critic that says why.
    void DestinoVinculo(TRegistro* vinculo);
    // A school not in activity: each person and link line is left out, each
    // with its critic.
    void NaoImportarPessoas(EnSituacaoEscola::Valores situacao);

    struct TPessoa {
        bool Importada = false;
        QString Linha;
    };
    // What became of each person of the school (TIndiceLinhasEscola::ChavePessoa).
    QHash<QString, TPessoa> m_pessoas;
    QString m_escolaInep;
    TRegistro* m_registro30 = nullptr;
    TRegistro* m_registro40 = nullptr;
    // The school's lines by code, made once for all its people.
    std::unique_ptr<TIndiceLinhasEscola> m_indice;
};
