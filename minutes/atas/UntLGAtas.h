#pragma once
// TLGAtas: the logic of module 23, the minutes of final results: one minutes
// record per class with its discipline columns, its student rows (main rows
// and the NOA rows that complete them) and their grade cells. It reads and
// saves them, deletes records and rows, and serves the class, student,
// result and census code. One instance per process, kept in the logic
// registry.
//
// Every save runs under its own logical transaction name, which only
// commits when it holds the unit of work: inside the editing form's "ATAS"
// or a caller's transaction everything goes with theirs, and a failed save
// undoes only its own writes.
#include "ClsAta.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "EnumTipoAta.h"

#include <QString>

#include <memory>

class TDataAccess;
class TComandoSQL;
class TLGCalendarios;
class TLGSeriesHistorico;

class TLGAtas : public TLogicaUnica<TLGAtas> {
    friend class TLogicaUnica<TLGAtas>;

public:
    static const QString kTransacao;  // "ATAS"

    ~TLGAtas();

    // The series-entry and calendar logic objects (and, once registered, the
    // student, class, course and school ones), each created when missing and
    // freed with this object when created here.
    void CriarDependencias();
    void LiberarDependencias();

    bool IniciarTransacao();
    bool ConfirmarTransacao();
    bool CancelarTransacao();

    // ----- reading -----
    // The record with its columns, its rows of the type (with birth dates and
    // cells) and its calendar, read with a handful of statements whatever
    // the number of rows; null for a code of 0 or less (nothing is read).
    std::unique_ptr<TAta> RecuperarAta(int codigo, EnTipoAta::Valores tipo);
    // Appends the stored rows of the record's type, with birth dates and
    // cells, to its rows.
    void RecuperarAlunosAta(TAta& ata);
    // One stored row without cells; null when none has the code.
    std::unique_ptr<TAlunoAta> RecuperarAlunoAta(int codigo);

    // ----- saving and deleting (false on failure, nothing shown) -----
    // The record, every discipline column and every row with a pending
    // action; the record, columns and rows take their keys.
    bool PersistirAta(TAta& ata);
    // The row and its cells: a cell marked [Exclusao] is deleted (it stays
    // in the list), every other one stored.
    bool PersistirAlunoAta(TAlunoAta& aluno);
    // A record still holding rows or columns is refused with the warning
    // "ata da turma"; any other failure shows the error.
    bool ExcluirAta(int codigo);
    // Its cells go with it; a main row with a NOA row is refused with the
    // warning "aluno da ata"; any other failure shows the error.
    bool ExcluirAlunoAta(int codigo);

    // ----- services to the class, student and result code -----
    int RecuperarCodigoAtaTurma(int codigoTurma);
    // Creates the empty minutes of the class from its data; 0 on failure.
    int CriarAtaPorTurma(int codigoTurma);
    // The student's main row in the record; 0 when none.
    int RecuperarCodigoAlunoAta(qint64 codigoAluno, int codigoAta);
    // The minutes of a finalised class (created when missing): its columns,
    // a main row per student of the class with the result of the stay, and
    // a cell per row and column. Within "GerarAtaTurma"; false on failure.
    bool GerarAtaTurma(int codigoTurma, int codigoCalendario, const QString& situacao, TData dataReferencia);
    // The minutes of every class of a course, at the closing of its year.
    bool GerarAtas(int codigoCurso, int codigoCalendario, TData dataReferencia);
    // The school-record entry a main row makes (created or rewritten), and
    // its removal; false on failure.
    bool AtualizarHistoricoAluno(int codigoAta, int codigoAlunoAta);
    bool ExcluirHistoricoAlunoPorAta(int codigoAta, int codigoAlunoAta);

    // ----- census links -----
    std::unique_ptr<TAta> RecuperarAtaPorTurmaCenso(int codigoTurma);
    // The record's key, then (multi-grade groups) the keys of the dependent
    // minutes of its group in the census year.
    QList<int> ListarCodigosAtasMulti(const TAta& ata);
    bool PersistirCodigoINEPTurmaNasAtas(const TAta& ata, qint64 codigoInep);
    std::unique_ptr<TAta> RecuperarAtaPorAlunoTurmaInep(qint64 codigoAluno, qint64 codigoInep);
    bool PersistirCodigoMatriculaINEPNoAlunoAta(const TAlunoAta& aluno, qint64 codigoInep);

    // The statements this object sent to the database since it was created
    // (the benchmark's count).
    int ComandosEmitidos() const { return m_comandos; }

private:
    TLGAtas();
    std::unique_ptr<TComandoSQL> NovoSQL(const QString& sql);
    bool ExecutarProcedimento(const QString& transacao, const QString& nome,
                              const QList<QPair<QString, QVariant>>& parametros);
    int LerInteiro(const QString& sql, const QList<QPair<QString, QVariant>>& parametros);
    bool PersistirDisciplinaAta(TDisciplinaAta& disciplina);
    bool PersistirNotaAta(const TNotaAta& nota);
    bool ExcluirNotaAta(const TNotaAta& nota);
    void RecuperarDisciplinasAta(TAta& ata);
    QString FiltroAnoCenso() const;

    std::unique_ptr<TDataAccess> m_dados;
    int m_comandos = 0;
    RegistroLogicas::TDependencias m_registradas{EnModulos::ModuloAlunos, EnModulos::ModuloTurmas,
                                                 EnModulos::ModuloCursos, EnModulos::ModuloEscolas};
    TDependencia<TLGCalendarios> m_calendarios;
    TDependencia<TLGSeriesHistorico> m_seriesHistorico;
};
