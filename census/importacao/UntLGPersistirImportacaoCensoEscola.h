#pragma once
// TLGPersistirImportacaoCensoEscola: writes one school of a census file
// (its records "00" and "10") into the database. The database wins: the
// school is found by its census code, or by name, municipality and state,
// and only its empty values are filled from the file, except the yes/no
// answers the file always gives. After the school row, the census items of
// its twenty sub-tables are added (never removed, except the exclusive
// "none" item of a sub-table when a real item is present). Every refused
// value, missing answer and failed save becomes a critic; nothing stops
// the import.
#include "ClsLogicaUnica.h"
#include "UntLGEscolas.h"
#include "UntLGPersistirImportacao.h"

#include <QString>

#include <memory>

class TEscola;
class TRegistro;

class TLGPersistirImportacaoCensoEscola : public TLGPersistirImportacao {
public:
    TLGPersistirImportacaoCensoEscola(TImportacaoCenso& importacao, TRegistro* registro00);
    ~TLGPersistirImportacaoCensoEscola() override;

    void Persistir() override;
    // The school's census code, when it has one.
    QString GetCodigoInep() const override;

    // The school as it was saved (or found, when the save failed).
    const TEscola& Escola() const { return *m_escola; }

private:
    // False, with the refusal, when the line lacks what tells which school
    // it is (its census code, its municipality).
    bool ValidarIdentificacao();
    void LocalizarEscola();
    // Each line of a school not saved is left out with a critic.
    void RecusarLinhasDaEscola();
    void ValidarCodigoInep(qint64 codigo, int codigoUF);
    bool SalvarEscola();
    void SalvarIdentificacao();
    void SalvarDadosFuncionamento();
    void SalvarPredio();
    void SalvarRespostasSimNao();
    void SalvarTelefone(const QString& campo, QString (TEscola::*ler)() const,
                        void (TEscola::*gravar)(const QString&));
    // The state of the record's school: "UF" when the file gives it, else
    // the state of its municipality.
    int CodigoUF() const;
    // A municipality as a critic names it ("CAMPINAS/SP").
    static QString NomeMunicipio(int codigo);

    // "Não foi possível salvar no banco de dados. Dados inválidos ou não encontrados."
    static const QString& FalhaSalvar();

    // The twenty census sub-tables (UntLGPersistirImportacaoCensoEscolaItens.cpp).
    void SalvarSubTabelas();

    // The school logic, made for the persister when the program had none.
    TUsoLogica<TLGEscolas> m_escolas;
    TRegistro* m_registro10 = nullptr;
    std::unique_ptr<TEscola> m_escola;
    // The school's census code as the file gives it: the school code of
    // every critic.
    QString m_escolaInep;
    quint8 m_acao = 0;
    // Why the school was not saved.
    QString m_motivo;
    // Why the school's line is refused before anything is saved (the
    // stored schools it could be, named), and the field it is said on.
    QString m_recusa;
    QString m_campoRecusa;
    // The stored school's name the file's replaced ("" when kept).
    QString m_nomeAnterior;
};
