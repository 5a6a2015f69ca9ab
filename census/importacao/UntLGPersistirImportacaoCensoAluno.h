#pragma once
// TLGPersistirImportacaoCensoAluno: one student of a census file (a record
// "30" and the student's records "60"). Finds him (census code, then name
// CPF, certificate, then name and birth date), fills what the database lacks, saves
// him, writes his census enrolment code into the final minutes of a school
// that already existed, and adds his needs, assessment resources, AEE
// services and school transport. Only items the database lacks are saved,
// so importing the same file twice changes nothing the second time. Who he
// is is decided from every key of the line at once
// (TIdentificacaoPessoaCenso).
#include "ClsLogicaUnica.h"
#include "UntLGPersistirImportacaoPessoa.h"

#include <QList>

#include <memory>

class TAluno;
class TIndiceLinhasEscola;
class TLGAlunos;
class TLGAtas;

class TLGPersistirImportacaoCensoAluno : public TLGPersistirImportacaoPessoa {
public:
    // The school's lines by code come from the caller, made once for the
    // whole school; without it the persister indexes them itself.
    TLGPersistirImportacaoCensoAluno(TImportacaoCenso& importacao, TRegistro* registro00, TRegistro* registro30,
                                     const TIndiceLinhasEscola* indice = nullptr);
    ~TLGPersistirImportacaoCensoAluno() override;

    void Persistir() override;
    QString GetCodigoInep() const override;

    // The settings lack the initial census's reference date: what is said,
    // naming the setting.
    static QString MensagemSemDataReferencia();
    // The statements that find the stored students of a CPF and of a birth
    // certificate, by their digits (:K) through the index of the digits.
    static QString ConsultaPorCPF();
    static QString ConsultaPorCertidao();

protected:
    TIdentificacaoPessoaCenso::TBuscas Buscas() override;
    void Carregar(qint64 codigo) override;
    qint64 CodigoCarregado() const override;
    TIdentificacaoPessoaCenso::TLinha LinhaDoArquivo() const override;

private:
    void LocalizarRegistros60();
    bool Salvar();
    bool PreencherNascimento();
    void PreencherDocumentos();
    void PreencherVinculoRegular();
    bool PersistirMatriculaAta();
    bool PersistirNecessidades();
    bool PersistirRecursos();
    bool PersistirTiposAEE();
    bool PersistirTransportes();
    // Saves the pending items of a list; a failure names each pending item's
    // column in a critic.
    bool SalvarItensNovos(bool (TLGAlunos::*salvar)(const TAluno&), const TListaItens& itens,
                          const QStringList& campos, TRegistro* registro);

    std::unique_ptr<TIndiceLinhasEscola> m_indiceProprio;
    const TIndiceLinhasEscola* m_indice = nullptr;
    TRegistro* m_regular = nullptr;
    // The student's regular enrolment lines after the first.
    QList<TRegistro*> m_regularesRepetidos;
    TRegistro* m_aee = nullptr;
    TRegistro* m_registro20 = nullptr;
    TDependencia<TLGAlunos> m_alunos;
    TDependencia<TLGAtas> m_atas;
    std::unique_ptr<TAluno> m_aluno;
    // Why the running step failed, said on its critic.
    QString m_motivoPasso;
    // The regular enrolment's line brings no census enrolment code.
    bool m_semCodigoMatricula = false;
};
