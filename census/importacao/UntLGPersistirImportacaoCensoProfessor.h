#pragma once
// TLGPersistirImportacaoCensoProfessor: one staff member of a census file.
// From a record "30": decides who he is from every key of the line at once
// (TIdentificacaoPessoaCenso: census code, CPF, then name and birth date),
// fills what the database lacks, saves him and adds his deficiencies,
// higher-education courses, post-graduations and other courses. From a record "40" (the staff member
// this run saved from the school's line with the file's own key, otherwise
// the one with the census code): makes him the school's manager and gives
// him the manager's link to the school. Refused values and failed saves
// become critics; only the user's cancel of the progress window leaves.
#include "ClsLogicaUnica.h"
#include "EnumTipoCargoEscola.h"
#include "UntLGPersistirImportacaoPessoa.h"

#include <memory>

class TEscola;
class TLGEscolas;
class TLGServidores;
class TServidor;

class TLGPersistirImportacaoCensoProfessor : public TLGPersistirImportacaoPessoa {
public:
    // Exactly one of the two records is given.
    TLGPersistirImportacaoCensoProfessor(TImportacaoCenso& importacao, TRegistro* registro00, TRegistro* registro30,
                                         TRegistro* registro40);
    ~TLGPersistirImportacaoCensoProfessor() override;

    void Persistir() override;
    QString GetCodigoInep() const override;

    // The statement that finds the stored staff members of a CPF, by its
    // digits (:K) through the index of the digits.
    static QString ConsultaPorCPF();

protected:
    TIdentificacaoPessoaCenso::TBuscas Buscas() override;
    void Carregar(qint64 codigo) override;
    qint64 CodigoCarregado() const override;

private:
    // Record "30".
    bool Salvar();
    bool PreencherNascimento();
    void PreencherEscolaridade();
    bool PersistirDeficiencias();
    bool PersistirCursosSuperiores();
    bool PersistirPosGraduacoes();
    bool PersistirOutrosCursos();
    // Record "40".
    void PersistirGestor();
    bool DefinirGestorEscola();
    bool VincularGestor();
    int CodigoCargoGestor(EnTipoCargoEscola::Valores tipo, bool& falhou);

    TRegistro* m_registro40;
    TDependencia<TLGServidores> m_servidores;
    TDependencia<TLGEscolas> m_escolas;
    std::unique_ptr<TServidor> m_servidor;
    std::unique_ptr<TEscola> m_escola;
    // Why the manager step failed.
    QString m_motivoGestor;
    // The manager's link to the school was made by this line.
    bool m_vinculoCriado = false;
};
