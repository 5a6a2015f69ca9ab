#pragma once
// TLGAtas: the logic of module 23, the minutes of final results: one minutes
// record per class with its discipline columns, its student rows (main rows
// and the NOA rows that complete them) and their grade cells. It reads and
// saves them, deletes records and rows, and serves the class, student,
// result and census code; it opens the query window and, through
// IJanelasAtas, the editing form and the options of a unified print; it
// builds previews of open classes and starts every minutes print. One
// instance per process, kept in the logic registry; closing the query
// window frees it.
//
// Every save runs under its own logical transaction name, which only
// commits when it holds the unit of work: inside the editing form's "ATAS"
// or a caller's transaction everything goes with theirs, and a failed save
// undoes only its own writes.
#include "ClsAta.h"
#include "ClsListaAtas.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "EnumCamposListaOpcoes.h"
#include "EnumModeloAta.h"
#include "EnumTipoAta.h"
#include "IntJanelasAtas.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;
class TAluno;
class TCurso;
class TDataAccess;
class TComandoSQL;
class TEscola;
class TLGCalendarios;
class TLGSeriesHistorico;

// The minutes printed as one document: the records, owned here, and the
// list of them in order that the layouts walk.
class TAtasUnificadas {
public:
    TAta* Adicionar(std::unique_ptr<TAta> ata);
    const TListaAtas& Lista() const { return m_lista; }
    int Count() const { return m_lista.Count(); }
    TAta* GetItem(int indice) const { return m_lista.GetItem(indice); }

private:
    std::vector<std::unique_ptr<TAta>> m_atas;
    TListaAtas m_lista;
};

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
    // One grade cell; false on failure, nothing shown.
    bool ExcluirNotaAta(const TNotaAta& nota);
    // Every row of the record with a pending action (after rows closed up).
    bool PersistirListaAlunosAta(TAta& ata);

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
    // A census file's codes go into the minutes of the school year the file
    // is of (its calendars', second semesters left out), given by the
    // caller: never the year a setting names, which moves on.
    //
    // That year's minutes of the class with that code in that school
    // (nullptr when none), with the class census code they hold.
    std::unique_ptr<TAta> RecuperarAtaPorTurmaCenso(int codigoTurma, int codigoEscola, int anoLetivo);
    // The record's key, then (multi-grade groups) the keys of the dependent
    // minutes of its group in that year and the record's school.
    QList<int> ListarCodigosAtasMulti(const TAta& ata, int anoLetivo);
    bool PersistirCodigoINEPTurmaNasAtas(const TAta& ata, qint64 codigoInep, int anoLetivo);
    // That year's minutes of that school with the class's census code and a
    // row of the student (nullptr when none).
    std::unique_ptr<TAta> RecuperarAtaPorAlunoTurmaInep(qint64 codigoAluno, qint64 codigoInep, int codigoEscola,
                                                        int anoLetivo);
    // The row's code, and the student's rows in that calendar's other
    // minutes of his classification, reclassification or advance that hold
    // none (a stored code is never replaced).
    bool PersistirCodigoMatriculaINEPNoAlunoAta(const TAlunoAta& aluno, qint64 codigoInep);
    // A class of that school, in that year, not finalised yet: the minutes
    // that take its census codes are made when it is finalised, so a census
    // file read before then has nowhere yet to write them.
    bool TurmaCensoNaoFinalizada(qint64 codigoTurma, int codigoEscola, int anoLetivo);
    // The school year that class of that school is in now (its course's
    // calendar), 0 when unknown.
    int AnoLetivoTurma(qint64 codigoTurma, int codigoEscola);
    // Who holds a census code in a school year's minutes (codes compared as
    // their digits, any school): the minutes of a class holding a class
    // code, or the rows holding an enrolment code.
    struct TDetentorCodigoInep {
        int CodigoAta = 0;
        int CodigoTurma = 0;  // the class's census code (CODIGOTURMACENSO)
        QString CodigoTurmaInep;
        QString NomeEscola;
        QString CodigoEscolaInep;
        qint64 CodigoAluno = 0;  // for an enrolment code
        QString NomeAluno;
    };
    QList<TDetentorCodigoInep> AtasComCodigoTurmaInep(qint64 codigoInep, int anoLetivo);
    QList<TDetentorCodigoInep> AlunosAtaComCodigoMatriculaInep(qint64 codigoInep, int anoLetivo);
    // Their statements (:INEP the code's digits, :ANOLETIVO the year,
    // :SEGUNDOSEMESTRE the second semester's period): each reads the few
    // rows holding the code through the index on its digits.
    static QString ConsultaAtasComCodigoTurmaInep();
    static QString ConsultaAlunosAtaComCodigoMatriculaInep();
    // The class census codes the minutes hold, one per minutes ("" for none).
    QStringList CodigosTurmaInep(const QList<int>& atas);

    // ----- the query window (UntLGAtasJanelas.cpp) -----
    // Opens the window when missing, shows it again otherwise.
    void AbrirConsulta();
    // Closes the window; its closing frees this object once it is over.
    bool FecharConsulta();
    QWidget* JanelaConsulta() const;
    // The grid again after a change (its filters kept).
    void AtualizarConsulta();
    // The distinct school names of a view's rows (0, 1, 2), ordered.
    QStringList ListarEscolas(int visao);
    TDataAccess& Dados() const { return *m_dados; }

    // ----- editing (UntLGAtasEdicao.cpp) -----
    static void SetJanelas(std::shared_ptr<IJanelasAtas> janelas);
    static IJanelasAtas* Janelas();
    // The editing form on the record read by code and type, inside "ATAS":
    // committed when it closes with OK, rolled back on any other close and
    // when an exception leaves it (which reaches the caller). The grid is
    // refreshed afterwards. True on OK.
    bool EditarAta(EnAcao::Valores acao, int codigo, EnTipoAta::Valores tipo);
    // The record open in the editing form; null outside EditarAta.
    TAta* AtaAtual() const { return m_ataAtual.get(); }
    // The discipline dialog inside "DisciplinaAta"; true on OK.
    bool ManterDisciplinaAta(EnAcao::Valores acao, TAta& ata, TDisciplinaAta& disciplina);
    bool AlterarDisciplinaAta(TAta& ata, TDisciplinaAta& disciplina);
    // The student-row dialog inside "AlunoAta"; true on OK.
    bool ManterAlunoAta(EnAcao::Valores acao, TAta& ata, TAlunoAta& aluno);
    // A new row: on OK it joins the record and is logged and, when the
    // windows stay open after a save (FecharJanelas off), the next inclusion
    // opens at once. False when cancelled or on an error.
    bool IncluirAlunoAta(TAta& ata);
    bool AlterarAlunoAta(TAta& ata, TAlunoAta& aluno);
    bool VisualizarAlunoAta(TAta& ata, TAlunoAta& aluno);
    // The action-log line of a row: inclusion, alteration or exclusion.
    void RegistrarLogAlunoAta(EnAcao::Valores acao, const TAlunoAta& aluno);
    // The distinct non-empty values stored in a signer column.
    QStringList ListarOpcoes(EnCamposListaOpcoes::Valores campo);
    // The distinct result descriptions of all rows (the empty one included).
    QStringList ListarDescricoesResultado();
    QStringList ListarSeriesAvanco();
    // Whether a row of another student holds the INEP enrolment code: the
    // student's own rows in other minutes carry the same code.
    bool CodigoMatriculaInepUtilizadoPorOutro(const TAlunoAta& aluno, qint64 codigoInep);
    // After a save of the editing form: the school records of the rows
    // marked for inclusion or alteration, or of every row when the total
    // workload or a discipline column changed. A NOA row updates its
    // student's main row. One unit; false, and nothing kept, on a failure.
    bool AtualizarHistoricoListaAlunosAta(const TAta& ata, const QString& cargaHorariaAnterior);
    bool AtualizarHistoricoAluno(const TAlunoAta& aluno);
    bool ExcluirHistoricoAlunoPorAta(const TAlunoAta& aluno);

    // ----- reads of the neighbouring modules, for the forms -----
    std::unique_ptr<TAluno> RecuperarAluno(qint64 codigo);
    std::unique_ptr<TAluno> LocalizarAluno(bool somenteOutros, const TAta& ata, qint64 codigoAluno,
                                           QWidget* pai = nullptr);
    std::unique_ptr<TCurso> RecuperarCurso(int codigo);
    std::unique_ptr<TCalendario> RecuperarCalendario(int codigo);
    std::unique_ptr<TEscola> RecuperarEscola(int codigo);
    QString RecuperarConceito(int codigoConceito);

    // ----- previews and unified lists (UntLGAtasPrevia.cpp) -----
    // The minutes the class would have now, from its live data; never
    // stored. Null when the class (with its series, course, calendar and
    // school) is not found.
    std::unique_ptr<TAta> MontarAtaPrevia(int codigoTurma);
    // The final minutes of years 1 to 5 of the record's school year, school
    // and course (matched by the names they keep), read as its type; null
    // when there is none.
    std::unique_ptr<TAtasUnificadas> ListarAtasUnificadas(const TAta& ata);
    // The previews of the open years-1-to-5 classes of the school and
    // course; null when there is none.
    std::unique_ptr<TAtasUnificadas> ListarAtasPreviasUnificadas(int codigoCalendario, int codigoEscola,
                                                                 int codigoCurso);

    // ----- print entry points (UntLGAtasImpressao.cpp) -----
    // Prints in the layout of the course's minutes model; a course without
    // a model is warned of. Nothing for null.
    void ImprimirAta(const TAta* ata, bool previa);
    // True, with the model, when the course's model has a unified layout;
    // otherwise the warning and false.
    bool VerificarModeloUnificado(const TAta& ata, EnModeloAta::Valores& modelo);
    bool AbrirOpcoesImpressaoUnificada(TAta& ata, EnModeloAta::Valores modelo, bool previa);
    // Null list: the information that there is nothing and false.
    bool ImprimirAtasUnificadas(const TAta* ata, const TAtasUnificadas* atas, EnModeloAta::Valores modelo,
                                bool previa, const QString& descricaoSeries);
    // The first and the school's signer with name and post, the second with
    // a post when named; otherwise the information and false.
    bool ResponsaveisPreenchidos(const TAta& ata);
    // False, with the warning, only for NOA minutes whose calendar has no
    // NOA evaluation date.
    bool DataAvaliacaoNoaInformada(const TAta& ata);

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
    void RecuperarDisciplinasAta(TAta& ata);
    static QString FiltroAnoCenso();

    // The window and its frame go with this object (the dispatcher frees it).
    void FecharJanelaAoLiberar();
    void RecuperarDisciplinasAtaPrevia(TAta& ata);
    void RecuperarAlunosAtaPrevia(TAta& ata);
    // The averages of every row's student, one statement for all rows.
    void RecuperarNotasAlunosAtaPrevia(TAta& ata);
    void PreencherAtaPrevia(const TComandoSQL& turma, TAta& ata);
    QStringList ListarDistintos(const QString& sql);

    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TAta> m_ataAtual;
    QPointer<QWidget> m_janela;
    int m_comandos = 0;
    RegistroLogicas::TDependencias m_registradas{EnModulos::ModuloAlunos, EnModulos::ModuloTurmas,
                                                 EnModulos::ModuloCursos, EnModulos::ModuloEscolas};
    TDependencia<TLGCalendarios> m_calendarios;
    TDependencia<TLGSeriesHistorico> m_seriesHistorico;
};
