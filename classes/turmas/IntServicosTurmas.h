#pragma once
// What the class logic asks of the logic objects of students, minutes and
// the class windows. Each is one narrow interface holding only the calls
// the class operations make; the program installs the real objects, the
// tests fakes that record the calls. Nothing installed: the operations that
// need one report failure (or find nothing) instead of guessing.
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"
#include "EnumAcao.h"
#include "EnumSituacaoAluno.h"
#include "IntDiariosTurmas.h"

#include <QList>
#include <QString>
#include <QTime>

#include <functional>

class TAluno;
class TAtividadeTurmaComplementar;
class TDisciplina;
class TListaPeriodosLetivos;
class TMovimentacaoAluno;
class TPeriodoAno;
class TSerie;

// A class whose schedule overlaps another one.
struct TConflitoHorario {
    int CodigoTurma = 0;
    QString NomeTurma;
};

// The student logic (TLGAlunos), as far as the classes use it.
class IAlunosTurmas {
public:
    virtual ~IAlunosTurmas() = default;
    // Generates the student's school record for the class with the period
    // of year given; false when it could not.
    virtual bool GerarHistoricoAluno(qint64 codigoAluno, int codigoTurma, const TPeriodoAno& periodo) = 0;
    // Stores the student's situation with the period-of-year data of its class.
    virtual bool AlterarSituacaoAluno(qint64 codigoAluno, EnSituacaoAluno::Valores situacao) = 0;
    // The student's regular class when its schedule overlaps [inicio, fim].
    virtual bool ConflitoHorarioTurmaRegular(qint64 codigoAluno, const QTime& inicio, const QTime& fim,
                                             TConflitoHorario& conflito) = 0;
    // Every complementary class in which the student is enrolled whose
    // schedule overlaps [inicio, fim], in the order found.
    virtual QList<TConflitoHorario> ConflitosHorarioTurmasComp(qint64 codigoAluno, const QTime& inicio,
                                                               const QTime& fim) = 0;
    // Completes a student read from a class with its enrolment in that class
    // and its movements, or (codigoTurma 0) with its current enrolment.
    virtual void CompletarAlunoTurma(TAluno& aluno, int codigoTurma) = 0;
    // Saves a movement of a student. Not answered: false.
    virtual bool PersistirMovimentacao(const TMovimentacaoAluno&) { return false; }
    // The student's registration window in the mode given (4: viewing);
    // true when it closed with OK.
    virtual bool CadastrarAluno(EnAcao::Valores acao, qint64 codigoAluno) = 0;
    // The grade window of one student: the one given, or (none given) the
    // student of that code read in full; true when it closed with OK.
    virtual bool LancarNotasAluno(TAluno* aluno, qint64 codigoAluno) = 0;
};

// The minutes logic (TLGAtas), as far as the classes use it.
class IAtasTurmas {
public:
    virtual ~IAtasTurmas() = default;
    // The code of the class's minutes; 0 when it has none.
    virtual int RecuperarCodigoAtaTurma(int codigoTurma) = 0;
    // Deletes the minutes; false when it could not (raises nothing).
    virtual bool ExcluirAta(int codigoAta) = 0;
};

// The other windows the class logic opens, each inside its own logical
// transaction (see TLGTurmas::AbrirJanela).
enum class EnJanelaTurma {
    RemanejarAlunos,
    RestaurarAulas,
    RestaurarAulasAEE,
    RestaurarAulasComplementar,
    CadastrarAulasDadas,
    CadastrarAulasDadasAEE,
    CadastrarAulasDadasComp,
    ReconfigurarDisciplinaTurma,
    CadastrarOutroProfessor,
    CadastrarAEEProfessor,
    CadastrarCompProfessor,
    CadastrarDisciplinaProfessor,
    CadastrarAEEDisciplinaProfessor,
    CadastrarCompDisciplinaProfessor,
    CadastrarAtividade,
    LancarNotasTurma,
};

// What such a window is given; each window uses the members its text names.
struct TContextoJanela {
    EnAcao::Valores Acao = EnAcao::Nenhuma;
    TTurmaRegular* Turma = nullptr;
    TTurmaAEE* TurmaAEE = nullptr;
    TTurmaComplementar* TurmaComplementar = nullptr;
    TSerie* Serie = nullptr;
    TListaPeriodosLetivos* Periodos = nullptr;
    TDisciplina* Disciplina = nullptr;
    TDisciplinaProfessor* Vinculo = nullptr;
    TListaDisciplinasProfessores* Vinculos = nullptr;
    TListaAulasDadas* AulasDadas = nullptr;
    TAtividadeTurmaComplementar* Atividade = nullptr;
    int CodigoCurso = 0;
    // The grade window in diary-import mode: the diary period whose grades
    // it fills from the file (null otherwise).
    const TDadosDiario* Diario = nullptr;
    // Set by the grade window when it wants to be opened again.
    bool Reabrir = false;
};

// A window of that list built by a later module (the students' class grade
// window): installed when that module registers, it is opened in place of
// the class module's own answer. An empty function removes it.
namespace JanelasTurmasExternas {
using TAbertura = std::function<bool(TContextoJanela&)>;
void Definir(EnJanelaTurma janela, TAbertura abertura);
// The installed opener, or null.
const TAbertura* Obter(EnJanelaTurma janela);
}

// The class windows (built above the logic). The registration dialogs of
// the three kinds edit the class they are given; every window answers true
// when closed with OK.
class IJanelasTurmas {
public:
    virtual ~IJanelasTurmas() = default;
    virtual bool CadastrarTurma(TTurmaRegular& turma, EnAcao::Valores acao) = 0;
    virtual bool CadastrarTurmaAEE(TTurmaAEE& turma, EnAcao::Valores acao) = 0;
    virtual bool CadastrarTurmaComplementar(TTurmaComplementar& turma, EnAcao::Valores acao) = 0;
    virtual bool Abrir(EnJanelaTurma janela, TContextoJanela& contexto) = 0;
};
