#pragma once
// TAlunoEscolaCenso: a student's census data in one school, made by the
// initial census export, which numbers the file lines. It owns the
// complementary enrolments of the school. TListaAlunoEscolasCenso owns its
// entries.
#include "ClsAlunoTurmaComp.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"

#include <QString>
#include <memory>

class TAlunoEscolaCenso : public TEntidade {
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoTurmaRegular)
    VELKOR_CAMPO(int, CodigoTurmaAEE)
    VELKOR_CAMPO(int, CodigoAlunoTurma)  // the regular enrolment's key
    VELKOR_CAMPO(int, CodigoAlunoTurmaAEE)
public:
    TAlunoEscolaCenso();
    ~TAlunoEscolaCenso() override;

    TListaAlunosTurmasComp* AlunosTurmasComp() const { return m_alunosTurmasComp.get(); }

private:
    std::unique_ptr<TListaAlunosTurmasComp> m_alunosTurmasComp;
    VELKOR_CAMPO(QString, NumeroLinhaArquivoCenso)     // of the regular enrolment record
    VELKOR_CAMPO(QString, NumeroLinhaArquivoCensoAEE)  // of the AEE enrolment record
};

class TListaAlunoEscolasCenso : public TListaBase<TAlunoEscolaCenso> {
public:
    explicit TListaAlunoEscolasCenso(bool possuiItens = true) : TListaBase(possuiItens) {}

    TAlunoEscolaCenso* PorCodigoEscola(int codigoEscola) const
    {
        return Primeiro([codigoEscola](const TAlunoEscolaCenso* e) { return e->CodigoEscola() == codigoEscola; });
    }
};
