#pragma once
// TTurmaRegular: a regular class (TABTURMA; read by PROCRECUPERARTURMA and
// saved by PROCPERSISTIRTURMA), with everything it owns: disciplines,
// academic periods, teacher links, discipline-teacher links (with their
// weekly lessons), lessons given and multi-grade dependants.
//
// How its coded fields are stored: Turno, Situacao and TipoMulti as their
// texts (null for 0); TipoMediacao, FuncaoDocente and LocalDiferenciado as
// census codes (null for 0, LocalDiferenciado null for 255); flags as
// "SIM"/"NÃO".
//
// AlunosCenso and ProfessoresCenso are filled by the census export and the
// reports with objects they own: they start as empty lists that do not own
// their items, and a filler that wants the class to free what it gathered
// hands over an owning list instead.
#include "ClsAulaDada.h"
#include "ClsBaseEntidade.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsTurmaMultiDependente.h"
#include "ClsVinculoProfessorTurma.h"
#include "EnumFuncaoProfessor.h"
#include "EnumLocalDiferenciadoTurma.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoMediacao.h"
#include "EnumTipoMulti.h"
#include "EnumTurno.h"

#include <QString>
#include <memory>

class TListaAlunos;

class TTurmaRegular : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // 0 until saved
    VELKOR_CAMPO(int, CodigoSerie)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoCurso)  // read only
    VELKOR_CAMPO(EnTipoMediacao::Valores, TipoMediacao)
    VELKOR_CAMPO(int, CodigoTurmaMulti)  // the principal class of a multi-grade group
    VELKOR_CAMPO(int, CodigoSerieEtapa)  // census stage of the series; read only
    VELKOR_CAMPO(int, CodigoSerieEtapaMulti)  // census stage chosen for a multi-grade class
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(QString, NomeCurso)
    VELKOR_CAMPO(QString, NomeSerie)
    VELKOR_CAMPO(EnTurno::Valores, Turno)
    VELKOR_CAMPO(int, Vagas)
    VELKOR_CAMPO(int, CargaHoraria)
    VELKOR_CAMPO(EnSituacaoTurma::Valores, Situacao)
    VELKOR_CAMPO(EnFuncaoProfessor::Valores, FuncaoDocente)  // "Função exercida pelo docente"
    VELKOR_CAMPO(QString, HoraInicial)
    VELKOR_CAMPO(QString, MinutoInicial)
    VELKOR_CAMPO(QString, HoraFinal)
    VELKOR_CAMPO(QString, MinutoFinal)
    VELKOR_CAMPO(bool, TurmaMulti)
    VELKOR_CAMPO(EnTipoMulti::Valores, TipoMulti)
    VELKOR_CAMPO(bool, EstudaDomingo)
    VELKOR_CAMPO(bool, EstudaSegunda)
    VELKOR_CAMPO(bool, EstudaTerca)
    VELKOR_CAMPO(bool, EstudaQuarta)
    VELKOR_CAMPO(bool, EstudaQuinta)
    VELKOR_CAMPO(bool, EstudaSexta)
    VELKOR_CAMPO(bool, EstudaSabado)
    VELKOR_CAMPO(EnLocalDiferenciadoTurma::Valores, LocalDiferenciado)  // 255 not informed
    VELKOR_CAMPO(bool, SemDocente)
    VELKOR_CAMPO(int, NumeroLinhaArquivoCenso)
    VELKOR_CAMPO(QString, Observacao)
public:
    TTurmaRegular();
    ~TTurmaRegular() override;

    TListaDisciplina* Disciplinas() const { return m_disciplinas.get(); }
    TListaPeriodosLetivos* PeriodosLetivos() const { return m_periodosLetivos.get(); }
    TListaAlunos* AlunosCenso() const { return m_alunosCenso.get(); }
    TListaVinculosProfessorTurma* ProfessoresCenso() const { return m_professoresCenso.get(); }
    TListaVinculosProfessorTurma* Professores() const { return m_professores.get(); }
    TListaDisciplinasProfessores* DisciplinasProfessores() const { return m_disciplinasProfessores.get(); }
    TListaAulasDadas* AulasDadas() const { return m_aulasDadas.get(); }
    TListaTurmasMultiDependente* TurmasMultiDependentes() const { return m_turmasMultiDependentes.get(); }

    // Replace a list, freeing the previous one (and the items it owned); null
    // leaves an empty list of the default kind.
    void SetDisciplinas(std::unique_ptr<TListaDisciplina> lista);
    void SetPeriodosLetivos(std::unique_ptr<TListaPeriodosLetivos> lista);
    void SetAlunosCenso(std::unique_ptr<TListaAlunos> lista);
    void SetProfessoresCenso(std::unique_ptr<TListaVinculosProfessorTurma> lista);

    // Nome + " - " + the shift's text, as a proper name ("5º Ano A - Matutino").
    QString NomeComTurno() const;

private:
    std::unique_ptr<TListaDisciplina> m_disciplinas;
    std::unique_ptr<TListaPeriodosLetivos> m_periodosLetivos;
    std::unique_ptr<TListaAlunos> m_alunosCenso;
    std::unique_ptr<TListaVinculosProfessorTurma> m_professoresCenso;
    std::unique_ptr<TListaVinculosProfessorTurma> m_professores;
    std::unique_ptr<TListaDisciplinasProfessores> m_disciplinasProfessores;
    std::unique_ptr<TListaAulasDadas> m_aulasDadas;
    std::unique_ptr<TListaTurmasMultiDependente> m_turmasMultiDependentes;
};
