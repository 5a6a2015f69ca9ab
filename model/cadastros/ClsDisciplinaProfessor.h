#pragma once
// TDisciplinaProfessor: who teaches a discipline of a class, with the lessons
// given and the weekly lessons (owned). TListaDisciplinasProfessores: the
// discipline-teacher links of a class; the class's list owns them (a filter
// or a list built from another owner's links is created not owning).
#include "ClsAulaSemanaDisciplinaProfessorTurma.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"
#include "EnumTipoDiario.h"

#include <QString>
#include <memory>

class TDisciplinaProfessor : public TEntidade {
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(int, CodigoDisciplina)
    VELKOR_CAMPO(qint64, CodigoProfessor)  // staff key; 0 for no teacher
    VELKOR_CAMPO(QString, NomeProfessor)
    VELKOR_CAMPO(QString, NomeDisciplina)
    VELKOR_CAMPO(int, Aulas)  // lessons given, from the lessons-given list
    VELKOR_CAMPO(EnTipoDiario::Valores, TipoDiario)  // copied from the discipline
    VELKOR_CAMPO(int, OrdemDisciplina)  // column ORDEM
public:
    TDisciplinaProfessor();
    ~TDisciplinaProfessor() override;

    TListaAulasDisciplinaProfessorTurma* ListaAulasSemana() const { return m_aulasSemana.get(); }

private:
    std::unique_ptr<TListaAulasDisciplinaProfessorTurma> m_aulasSemana;
    VELKOR_CAMPO(EnAcoes, Acao)
};

class TListaDisciplinasProfessores : public TListaBase<TDisciplinaProfessor> {
public:
    explicit TListaDisciplinasProfessores(bool possuiItens = true) : TListaBase(possuiItens) {}

    TDisciplinaProfessor* PorCodigoDisciplina(int codigo) const;
    // The first link of a principal diary (TipoDiario 1).
    TDisciplinaProfessor* PorDiarioPrincipal() const;
    // When a principal link exists, every joint-diary link (TipoDiario 3)
    // takes its teacher (code and name); otherwise nothing changes.
    void AtribuirProfessorConjuntas();
    // Some link has a teacher (CodigoProfessor above 0).
    bool PossuiProfessor() const;
    // Sorts by OrdemDisciplina, ascending (equal orders keep their order).
    void Ordena();
};
