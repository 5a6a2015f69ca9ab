#pragma once
// TGeradorHistoricos: the school-record entries that enrolment, results,
// transfers and the closing of a class write for a student: the entry of the
// current school year with one row per discipline of the class, its
// rewriting as "CURSANDO", its removal when the enrolment is undone, the
// transfer record with the grades reached so far, and the entry the
// database builds for a closed class. It saves through the record and
// series-entry logic with action 0 (no log lines of their own), so the
// caller's unit of work decides; a failed step shows its error and answers
// false.
//
// What belongs to other modules (a student's grades and absences, the
// lessons given in a class, the series a student was relocated from) comes
// through IDadosAlunosHistorico; by default straight from their tables
// (TDadosAlunosBanco).
#include "ClsLogicaUnica.h"
#include "ClsPeriodoAno.h"
#include "ClsSerieHistorico.h"
#include "EnumResultado.h"
#include "EnumTipoHistorico.h"

#include <QString>

#include <memory>

class TAluno;
class TCurso;
class TLGHistoricos;
class TSerie;
class TTurmaRegular;

class IDadosAlunosHistorico {
public:
    virtual ~IDadosAlunosHistorico() = default;
    // The student's grade of the period and discipline as stored ("7.500",
    // "-2.000", a concept) or empty; the absences, -1 when not informed.
    virtual QString Nota(qint64 codigoAluno, int codigoTurma, int codigoPeriodo, int codigoDisciplina) = 0;
    virtual int Falta(qint64 codigoAluno, int codigoTurma, int codigoPeriodo, int codigoDisciplina) = 0;
    // The lessons given in the class for the discipline and period, -1 when none.
    virtual int AulasDadas(int codigoTurma, int codigoPeriodo, int codigoDisciplina) = 0;
    // The student's total of lessons given in the year, as printed.
    virtual QString TotalCargaHoraria(qint64 codigoAluno, int codigoTurma) = 0;
    // The series of the class the student was relocated from at the school.
    virtual QString NomeSerieRemanejamento(qint64 codigoAluno, int codigoEscola) = 0;
};

class TGeradorHistoricos {
public:
    TGeradorHistoricos();
    ~TGeradorHistoricos();
    TGeradorHistoricos(const TGeradorHistoricos&) = delete;
    TGeradorHistoricos& operator=(const TGeradorHistoricos&) = delete;

    // Not owned; null goes back to the default.
    static void SetDados(IDadosAlunosHistorico* dados);

    // The entry of the course's current year for the series, in the
    // student's record of the course (created when missing), with one "-"
    // row per discipline of the class. `contexto` is ": 'Name'".
    bool GerarSerieHistorico(int codigoEscola, qint64 codigoAluno, EnResultado::Valores resultado,
                             const QString& contexto, const QString& nomeExibicao, const TSerie& serie,
                             int ordemAnterior, int codigoTurma, int codigoCurso);
    // Replaces the entry's rows by one "-" row per discipline of the class
    // and saves the entry.
    bool GerarDisciplinasSerieHistorico(TSerieHistorico& serie, EnTipoHistorico::Valores tipo, const QString& contexto,
                                        EnResultado::Valores resultado, const TTurmaRegular& turma, const TCurso& curso);
    // Rewrites the student's entry of the year as "CURSANDO"; true when there
    // is none, otherwise the result of rewriting its rows.
    bool AtualizarSerieHistoricoCursando(qint64 codigoAluno, const TCurso& curso, const TTurmaRegular& turma,
                                         const TSerie& serie);
    // Removes the "CURSANDO" entry of the year (the whole record when it is
    // its only entry, or when the record has none); true when nothing was needed.
    bool ExcluirSerieHistoricoCursando(qint64 codigoAluno, int codigoCurso, const QString& ano, int codigoSerie);
    // Replaces the student's transfer records of the course by a new one
    // with the entry of the year and its rows per period and discipline.
    bool GerarTransferencia(const TAluno& aluno, const TTurmaRegular& turma, const QString& dataTransferencia,
                            const TCurso& curso, const TSerie& serie);
    // The entry the database builds for the student of a class being closed.
    bool GeraHistoricoAlunoBanco(qint64 codigoAluno, int codigoTurma);

    // The series' own fields an entry takes (no disciplines, no periods);
    // null when it does not exist.
    static std::unique_ptr<TSerie> RecuperarSerieEntrada(int codigoSerie);
    // The class with the disciplines and periods of its series; null when
    // it does not exist.
    std::unique_ptr<TTurmaRegular> RecuperarTurmaRegular(int codigoTurma);
    const TPeriodoAno& PeriodoAno() const { return m_periodoAno; }

private:
    void CarregarPeriodoAnoCurso(int codigoCurso);
    int Decimais() const;

    TPeriodoAno m_periodoAno;
    TDependencia<TLGHistoricos> m_historicos;
};
