#pragma once
// TLGPersistirImportacaoCensoProfessorAluno: walks a school's people in a
// census file and hands each record "30" to the staff or the student
// persister, and each record "40" (the school manager) to the staff
// persister; the people first, then the managers, then the links
// (records "50" and "60"), each imported with its person or criticised when
// the person was not. The progress window advances once per record "30".
#include "EnumSituacaoEscola.h"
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
    // What a record "30" is: a person with a record "40" or "50" (naming
    // him by his key, or carrying his census code) is staff, one with a
    // record "60" a student; a person with neither and no census code goes
    // by the system's own key ("PROF"/"ALU" and the code). Anything else is
    // neither and is not imported.
    static EnTipoPessoa TipoPessoa(const TRegistro* registro00, const TRegistro* registro30);
    static EnTipoPessoa TipoPessoa(const TIndiceLinhasEscola& indice, const TRegistro* registro30);

private:
    // The kind of a person line, given whether lines of staff links and of
    // student links are his.
    static EnTipoPessoa TipoPorVinculos(const TRegistro* registro30, bool servidor, bool aluno);
    void PersistirPessoa(TRegistro* registro30);
    // Why a line of a person (a manager's line, a link) is not imported
    // because its person line was not; empty when it was, or when the
    // file brings no line of the person.
    QString PessoaNaoImportada(const TRegistro* linha) const;
    // A link line goes with its person and names a class of the school's
    // lines: otherwise a critic that says why. The import makes no link.
    void DestinoVinculo(TRegistro* vinculo);
    // A school not in activity: each person and link line is left out, each
    // with its critic.
    void NaoImportarPessoas(EnSituacaoEscola::Valores situacao);

    QString m_escolaInep;
    TRegistro* m_registro30 = nullptr;
    TRegistro* m_registro40 = nullptr;
    // The school's lines by code, made once for all its people.
    std::unique_ptr<TIndiceLinhasEscola> m_indice;
};
