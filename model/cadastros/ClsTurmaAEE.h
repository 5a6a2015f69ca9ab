#pragma once
// TTurmaAEE: a class of specialised educational assistance (TABTURMASAEE;
// PROCRECUPERARTURMAAEE, PROCPERSISTIRTURMAAEE), owning its enrolments,
// disciplines, teacher and discipline-teacher links, periods and lessons
// given.
//
// Two counts of free places: VagasDisponiveis is a field the class logic sets
// (places minus the students whose movement is MATRICULADO, never below 0);
// VagasRestantes is worked out from the loaded enrolments (places minus all
// of them, negative when over-full).
#include "ClsAlunoTurmaAEE.h"
#include "ClsAulaDada.h"
#include "ClsBaseEntidade.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsVinculoProfessorTurma.h"
#include "EnumLocalDiferenciadoTurma.h"
#include "EnumTipoMediacao.h"
#include "EnumTurno.h"

#include <QString>
#include <memory>

class TTurmaAEE : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // 0 until saved
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoSerie)
    VELKOR_CAMPO(EnTipoMediacao::Valores, TipoMediacao)
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(EnTurno::Valores, Turno)
    VELKOR_CAMPO(int, Vagas)
    VELKOR_CAMPO(int, VagasDisponiveis)  // set by the class logic
    VELKOR_CAMPO(int, CargaHoraria)      // OUTCARGAHORIA
    VELKOR_CAMPO(QString, HoraInicial)
    VELKOR_CAMPO(QString, MinutoInicial)
    VELKOR_CAMPO(QString, HoraFinal)
    VELKOR_CAMPO(QString, MinutoFinal)
    VELKOR_CAMPO(bool, EstudaDomingo)
    VELKOR_CAMPO(bool, EstudaSegunda)
    VELKOR_CAMPO(bool, EstudaTerca)
    VELKOR_CAMPO(bool, EstudaQuarta)
    VELKOR_CAMPO(bool, EstudaQuinta)
    VELKOR_CAMPO(bool, EstudaSexta)
    VELKOR_CAMPO(bool, EstudaSabado)
    VELKOR_CAMPO(EnLocalDiferenciadoTurma::Valores, LocalDiferenciado)  // 255 not informed
    VELKOR_CAMPO(int, NumeroLinhaArquivoCenso)
    VELKOR_CAMPO(QString, Observacao)
public:
    TTurmaAEE();
    ~TTurmaAEE() override;

    TListaAlunosTurmasAEE* Alunos() const { return m_alunos.get(); }
    TListaDisciplina* Disciplinas() const { return m_disciplinas.get(); }
    TListaDisciplinasProfessores* DisciplinasProfessores() const { return m_disciplinasProfessores.get(); }
    TListaVinculosProfessorTurma* Professores() const { return m_professores.get(); }
    TListaPeriodosLetivos* PeriodosLetivos() const { return m_periodosLetivos.get(); }
    TListaAulasDadas* AulasDadas() const { return m_aulasDadas.get(); }

    // Replace a list, freeing the previous one; null leaves an empty list.
    void SetDisciplinas(std::unique_ptr<TListaDisciplina> lista);
    void SetPeriodosLetivos(std::unique_ptr<TListaPeriodosLetivos> lista);

    // Vagas minus the loaded enrolments; negative when over-full.
    int VagasRestantes() const;

private:
    std::unique_ptr<TListaAlunosTurmasAEE> m_alunos;
    std::unique_ptr<TListaDisciplina> m_disciplinas;
    std::unique_ptr<TListaDisciplinasProfessores> m_disciplinasProfessores;
    std::unique_ptr<TListaVinculosProfessorTurma> m_professores;
    std::unique_ptr<TListaPeriodosLetivos> m_periodosLetivos;
    std::unique_ptr<TListaAulasDadas> m_aulasDadas;
};
