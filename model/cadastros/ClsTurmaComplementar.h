#pragma once
// TTurmaComplementar: a complementary-activity class (TABTURMASCOMPLEMENTARES;
// PROCRECUPERARTURMACOMP, PROCPERSISTIRTURMACOMP). Its shift is kept as the
// stored text. It owns its lists; the activity list exists from its first
// use (Atividades), created with the class's code and school.
//
// The name is stored without apostrophes and with its runs of blanks
// collapsed, a final blank dropped (ControlUtils::CompactarEspacos); the
// notes without apostrophes.
#include "ClsAlunoTurmaComp.h"
#include "ClsAtividadeTurmaComplementar.h"
#include "ClsAulaDada.h"
#include "ClsBaseEntidade.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsVinculoProfessorTurma.h"
#include "EnumLocalDiferenciadoTurma.h"
#include "EnumTipoMediacao.h"

#include <QString>
#include <memory>

class TTurmaComplementar : public TEntidade {
    VELKOR_CAMPO(bool, EstudaSegunda)
public:
    QString Observacao() const { return m_Observacao; }
    // Stored without apostrophes.
    void SetObservacao(const QString& texto);

private:
    QString m_Observacao;
    VELKOR_CAMPO(bool, EstudaDomingo)
    VELKOR_CAMPO(QString, HoraFinal)
    VELKOR_CAMPO(QString, HoraInicial)
    VELKOR_CAMPO(int, CargaHoraria)
    VELKOR_CAMPO(QString, MinutoFinal)
    VELKOR_CAMPO(QString, MinutoInicial)
    VELKOR_CAMPO(bool, EstudaTerca)
public:
    int CodigoEscola() const { return m_CodigoEscola; }
    // Also the school of the activity list, when it exists.
    void SetCodigoEscola(int codigo);

private:
    int m_CodigoEscola = 0;
    VELKOR_CAMPO(int, CodigoSerie)
public:
    int Codigo() const { return m_Codigo; }
    // Also the class code of the activity list (created when needed).
    void SetCodigo(int codigo);

private:
    int m_Codigo = 0;  // 0 until saved
    VELKOR_CAMPO(int, Vagas)
    VELKOR_CAMPO(bool, EstudaSexta)
    VELKOR_CAMPO(bool, EstudaQuarta)
    VELKOR_CAMPO(QString, Turno)  // the stored text ("MATUTINO"...)
public:
    QString Nome() const { return m_Nome; }
    // Stored without apostrophes, runs of blanks collapsed.
    void SetNome(const QString& texto);

private:
    QString m_Nome;
    VELKOR_CAMPO(bool, EstudaSabado)
    VELKOR_CAMPO(bool, EstudaQuinta)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(int, VagasDisponiveis)  // as for AEE classes; set by the class logic
    VELKOR_CAMPO(EnTipoMediacao::Valores, TipoMediacao)
    VELKOR_CAMPO(int, NumeroLinhaArquivoCenso)
    VELKOR_CAMPO(EnLocalDiferenciadoTurma::Valores, LocalDiferenciado)  // 255 not informed
public:
    TTurmaComplementar();
    ~TTurmaComplementar() override;

    // The activities, created on first use with Codigo and CodigoEscola.
    TListaAtividadesTurmaComplementar* Atividades();
    // The activity list has been created.
    bool PossuiAtividades() const { return m_atividades != nullptr; }

    TListaAlunosTurmasComp* Alunos() const { return m_alunos.get(); }
    TListaVinculosProfessorTurma* Professores() const { return m_professores.get(); }
    TListaDisciplina* Disciplinas() const { return m_disciplinas.get(); }
    TListaDisciplinasProfessores* DisciplinasProfessores() const { return m_disciplinasProfessores.get(); }
    TListaPeriodosLetivos* PeriodosLetivos() const { return m_periodosLetivos.get(); }
    TListaAulasDadas* AulasDadas() const { return m_aulasDadas.get(); }

    // Replace a list, freeing the previous one; null leaves an empty list.
    void SetDisciplinas(std::unique_ptr<TListaDisciplina> lista);
    void SetPeriodosLetivos(std::unique_ptr<TListaPeriodosLetivos> lista);

private:
    std::unique_ptr<TListaAtividadesTurmaComplementar> m_atividades;
    std::unique_ptr<TListaAlunosTurmasComp> m_alunos;
    std::unique_ptr<TListaVinculosProfessorTurma> m_professores;
    std::unique_ptr<TListaDisciplina> m_disciplinas;
    std::unique_ptr<TListaDisciplinasProfessores> m_disciplinasProfessores;
    std::unique_ptr<TListaPeriodosLetivos> m_periodosLetivos;
    std::unique_ptr<TListaAulasDadas> m_aulasDadas;
};
