#pragma once
// TLGNotasAlunos: the grade side of the student logic. It keeps a student's
// period grades and absences (TABNOTA), the sub-grades of discipline items
// (TABSUBNOTA), one average row per discipline (TABMEDIA), the student's
// final values and the discipline observations (TABDISCIPLINAALUNO); builds
// the four grade grids (the two the result engine reads among them);
// computes and saves a student's results through the engine; carries the
// grades over when a student changes class; and answers the grade and result
// lookups of the grade windows.
//
// Writing operations run in a logical transaction of their own name (under an
// outer unit of work they only take part in it), never raise, and answer
// false after rolling back; a row another workstation holds is told to the
// user first (TMensagem::Conflito). Plain lookups raise the database's errors.
// Grades and averages reach the database in the stored form of TextoNota
// (decimal point, three decimals, "-2.000" exempt) whatever form they come in.
#include "ClsAluno.h"
#include "ClsComandoSQL.h"
#include "ClsGradeTextos.h"
#include "ClsGradesCalculo.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsListaSubDisciplinas.h"
#include "ClsPeriodoAno.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "EnumResultado.h"
#include "EnumSituacaoAluno.h"

#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

class IProgresso;
class TCalendario;
class TComandoSQL;
class TCurso;
class TDataAccess;
struct TParametrosCalculo;
class TProcedimento;

// The two places a grade can be entered: the only (table, key column) pairs
// ExisteLancamento looks in.
enum class EnLancamento {
    NotaDisciplina,  // TABNOTA by CODIGODISCIPLINA
    SubNotaItem,     // TABSUBNOTA by CODIGOSUBDISCIPLINA
};

class TLGNotasAlunos {
public:
    TLGNotasAlunos();
    ~TLGNotasAlunos();
    TLGNotasAlunos(const TLGNotasAlunos&) = delete;
    TLGNotasAlunos& operator=(const TLGNotasAlunos&) = delete;

    // The year settings of the class last asked for.
    TPeriodoAno& PeriodoAno() { return *m_periodoAno; }
    // Loads the class's year settings (its course's calendar) into PeriodoAno.
    void RecuperarPeriodoAnoTurma(int codigoTurma);
    // Statements sent to the database so far (benchmarks).
    qint64 QuantidadeComandos() const { return m_comandos; }

    // While one lives, the class's year settings are read once: a batch over
    // the students of a class (and each calculation, for its two grids)
    // holds one instead of reading the calendar again for every grid.
    class TTurmaFixa {
    public:
        TTurmaFixa(TLGNotasAlunos& logica, int codigoTurma);
        ~TTurmaFixa();
        TTurmaFixa(const TTurmaFixa&) = delete;
        TTurmaFixa& operator=(const TTurmaFixa&) = delete;

    private:
        TLGNotasAlunos& m_logica;
    };

    // --- grades -------------------------------------------------------------
    void RecuperarNotas(TAluno& aluno);
    void RecuperarNota(TNota& nota);
    bool PersistirListaNotasPorAluno(qint64 codigoAluno, TListaNotas& notas);
    bool PersistirNota(const TNota& nota);
    bool PersistirNota(int codigoDisciplina, int codigoPeriodo, int falta, const QString& nota, int codigoConceito,
                       qint64 codigoAluno);
    bool ExcluirNota(int codigoDisciplina, int codigoPeriodo, qint64 codigoAluno);
    // Columns: discipline, period, grade or concept text, absences; null
    // when the student has no grade row.
    std::unique_ptr<TGradeTextos> MontarGradeNotas(qint64 codigoAluno);
    bool ExisteLancamento(EnLancamento lancamento, int chave, int codigoPeriodo, qint64 codigoAluno);
    // The windows name the pair as texts: only the two pairs above are
    // accepted; any other raises Excecao.
    bool ExisteLancamento(const QString& tabela, const QString& coluna, int chave, int codigoPeriodo,
                          qint64 codigoAluno);
    bool PossuiNotas(qint64 codigoAluno);

    // --- sub-grades ---------------------------------------------------------
    // One sub-grade per item and period (items outer), each read from the
    // database; empty when either list is missing.
    std::unique_ptr<TListaSubNotas> MontarListaSubNotas(qint64 codigoAluno, const TListaPeriodosLetivos* periodos,
                                                        const TListaSubDisciplinas* itens);
    void RecuperarSubNota(TSubNota& subNota);
    void RecuperarSubNotas(TAluno& aluno);
    bool PersistirSubNota(int codigoItem, int codigoPeriodo, const QString& nota, int codigoConceito,
                          qint64 codigoAluno);
    bool ExcluirSubNota(int codigoItem, int codigoPeriodo, qint64 codigoAluno);
    bool ExcluirSubNotasPorDisciplina(int codigoDisciplina, qint64 codigoAluno);
    // Columns: item, period, concept text; null when there is no row.
    std::unique_ptr<TGradeTextos> MontarGradeSubNotas(qint64 codigoAluno);
    bool PossuiSubNotas(qint64 codigoAluno);

    // --- averages -----------------------------------------------------------
    void RecuperarMedias(TAluno& aluno);
    bool PersistirMedia(qint64 codigoAluno, int codigoDisciplina, const QString& resultado, int cargaHoraria,
                        int falta, const QString& media, const QString& mediaAposRec, const QString& mediaParcial,
                        int codigoConceito, int codigoConceitoParcial);
    bool ExcluirMedia(qint64 codigoAluno, int codigoDisciplina);
    bool PossuiMediaDisciplina(qint64 codigoAluno, int codigoDisciplina);
    bool PossuiMediasTurma(qint64 codigoAluno, int codigoTurma);

    // --- the grids of the result engine -------------------------------------
    // Both load the class's year settings into PeriodoAno first and read the
    // stored grades once, shown with the calendar's decimals; empty when the
    // class has no discipline (or, for the periods, the series no period).
    TGradeDisciplinas LerGradeDisciplinas(qint64 codigoAluno, int codigoTurma);
    TGradeNotasPeriodos LerGradeNotasPeriodos(qint64 codigoAluno, int codigoTurma, int codigoSerie);
    // The same grids as texts, for the grade windows; null when empty.
    std::unique_ptr<TGradeTextos> MontarGradeDisciplinas(qint64 codigoAluno, int codigoTurma);
    std::unique_ptr<TGradeTextos> MontarGradeNotasPeriodos(qint64 codigoAluno, int codigoTurma, int codigoSerie);

    // --- results ------------------------------------------------------------
    // Computes and saves the student's averages and final values; a student
    // without a result or whose result is EVADIDO or beyond (but REP. FREQ.)
    // is left alone (true). Failures show the unexpected-error box and answer false.
    bool CalcularResultadosAluno(TAluno& aluno, int codigoTurma, const QString& operacao, const QString& entidade,
                                 const TPeriodoAno& periodoAno, const TSerie& serie);
    // Computes with PeriodoAno and saves every average with the given result
    // as the disciplines' result and the student's; silent, false on failure.
    bool RecalcularResultadosAluno(TAluno& aluno, int codigoTurma, EnResultado::Valores resultado,
                                   const TSerie& serie);
    bool PersistirResultadosFinaisAluno(const TAluno& aluno);
    // What the engine takes besides the two grids: the student's values and
    // the rules of the series and the school year (a window computing what
    // is typed before it is saved fills the grids itself).
    static TParametrosCalculo ParametrosCalculo(const TAluno& aluno, const TPeriodoAno& periodoAno,
                                                const TSerie& serie);
    // Reads back the student's final values, situation and exemptions.
    void RecuperarResultadosAluno(TAluno& aluno);
    // Carries the student's loaded grades and sub-grades (RecuperarNotas,
    // RecuperarSubNotas) to the disciplines of the target class; `texto` goes
    // right after "do aluno" in the messages (e.g. ": FULANO").
    bool AjustarNotasNovaTurma(TAluno& aluno, int codigoTurmaAtual, const QString& texto, const TSerie* serieDestino,
                               const TSerie& serieAtual, int codigoTurmaDestino);
    bool TransferirNotasDisciplina(int codigoDisciplina, int codigoDisciplinaDestino, const QString& texto,
                                   TAluno& aluno, const TSerie& serieDestino, const TSerie& serieAtual);
    bool ExcluirNotasDisciplina(qint64 codigoAluno, int codigoDisciplina, const QString& texto, const TSerie& serie);
    bool AlterarSituacaoAluno(qint64 codigoAluno, EnSituacaoAluno::Valores situacao);
    bool AlterarCargaHorariaTransferencia(qint64 codigoAluno, int codigoTurma);

    // --- recalculation after a calendar change -----------------------------
    // Students of the calendar's courses whose final result is APROVADO,
    // REPROVADO or REP. FREQ.; 0 for a code not above 0 or a failed count.
    int ContarAlunosResultadoCalendario(int codigoCalendario);
    // Computes and saves those students' results with the calendar as given
    // (an edited copy), advancing `progresso` once per student when given.
    // Raises Excecao for a missing calendar or a code of 0; false when a
    // student's save failed (its box already shown).
    bool AtualizarResultadosCalendario(const TCalendario* calendario, IProgresso* progresso);
    bool AtualizarResultadosCurso(int codigoCurso, const TCalendario& calendario, IProgresso* progresso);
    bool AtualizarResultadosSerie(std::vector<std::unique_ptr<TAluno>>& alunos, const TSerie& serie,
                                  const TPeriodoAno& periodoAno, IProgresso* progresso);
    // The series' students with one of the results (any result for an empty
    // set), with what the calculation reads of them; empty when none.
    std::vector<std::unique_ptr<TAluno>> ListarAlunosCalculoSerie(int codigoSerie,
                                                                  const EnResultado::ConjuntoValores& resultados);
    // The school-year data of the course with the calendar as given.
    void CarregarPeriodoAnoCursoCalendario(int codigoCurso, const TCalendario& calendario, TPeriodoAno& periodoAno);

    // --- student lookups ----------------------------------------------------
    int RecuperarSerieAtual(qint64 codigoAluno);
    std::unique_ptr<TSerie> RecuperarSerieAluno(qint64 codigoAluno);
    int CodigoSerieEtapaAluno(qint64 codigoAluno);
    int CodigoSerieEtapaMultiAluno(qint64 codigoAluno);
    bool SerieTemDisciplinas(qint64 codigoAluno);
    bool SerieTemPeriodosLetivos(qint64 codigoAluno);
    int CodigoTurmaAluno(qint64 codigoAluno);
    QStringList DisciplinasAbaixoMedia(qint64 codigoAluno);

    // --- series and period lookups ------------------------------------------
    int CodigoSeriePorNome(int codigoCurso, const QString& nome);
    // Six "Nome=valor" lines: CodigoSerieEtapa, CodigoEtapa, Nome,
    // IdadeMinima, IdadeMaxima, IdadeMedia.
    QStringList RecuperarSerieEtapa(int codigoSerieEtapa);
    int CodigoDisciplinaPorNome(int codigoSerie, const QString& nome);
    // Columns: item code, item name; null when the discipline has no item.
    std::unique_ptr<TGradeTextos> MontarGradeSubDisciplinas(int codigoDisciplina);
    QStringList NomesPeriodosNormais(int codigoSerie);
    QList<int> CodigosPeriodosSerie(int codigoSerie);
    QList<int> OrdensPeriodosPorTipo(int codigoSerie, const QString& tipo);
    QList<int> OrdensPeriodosPorTipoAvaliacao(int codigoSerie, const QString& tipo, const QString& avaliacao);
    int CodigoPeriodoPorOrdem(int codigoSerie, const QString& ordem);
    int CodigoPeriodoPorNome(int codigoSerie, const QString& nome);
    int OrdemPeriodo(int codigoPeriodo);
    double MediaPeriodo(int codigoSerie, int ordem);
    int UltimoPeriodoComNotas(qint64 codigoAluno, int codigoSerie);

    // --- class lookups ------------------------------------------------------
    // Through the class logic (TurmasNotas); null when it is not installed.
    std::unique_ptr<TTurmaRegular> RecuperarTurmaRegular(int codigoTurma);
    void RecuperarDisciplinasTurma(TTurmaRegular& turma);
    void RecuperarPeriodosTurma(TTurmaRegular& turma);
    int AulasDadasPeriodo(int codigoTurma, int codigoPeriodo, int codigoDisciplina);
    int TotalAulasDadasTurma(int codigoTurma);

    // --- concepts -----------------------------------------------------------
    int CodigoConceitoPorNome(int codigoCurso, const QString& conceito);
    QString NomeConceito(int codigoConceito);
    QStringList ConceitosPeriodo(int codigoCurso, int codigoPeriodo);
    QStringList ConceitosCurso(int codigoCurso);

    // --- courses and results ------------------------------------------------
    std::unique_ptr<TCurso> RecuperarCurso(int codigoCurso);
    QStringList NomesCursosAtivos();
    int CodigoCalendarioCurso(int codigoCurso);
    // The result whose course wording is `descricao`; "REP. FREQ." passes
    // unchanged without a query. A wording the course does not use gives the
    // text itself (a result's own text stands for itself); an empty one gives
    // the empty text, never a result.
    QString ResultadoPorDescricao(int codigoCurso, const QString& descricao);
    QStringList ListaDescricoesResultadosCurso(int codigoCurso);
    // The course's wording of the result; the result's own text when the
    // course has none ("REP. FREQ." is never worded).
    QString DescricaoResultadoCurso(int codigoCurso, const QString& resultado);
    QString TextoDocumentoResultadoCurso(int codigoCurso, const QString& resultado);
    // The wordings of the result over the active courses, joined by "/ " and
    // a carriage return.
    QString DescricoesResultado(const QString& resultado);

    // --- discipline observations --------------------------------------------
    bool ExisteObservacaoDisciplina(qint64 codigoAluno, int codigoDisciplina);
    // A single line "Observacao=" followed by the observation.
    QStringList RecuperarObservacaoDisciplina(qint64 codigoAluno, int codigoDisciplina);
    // Action 1 inclusion, 2 alteration.
    bool PersistirObservacaoDisciplina(int acao, qint64 codigoAluno, const QString& observacao, int codigoDisciplina);
    bool ExcluirObservacaoDisciplina(qint64 codigoAluno, int codigoDisciplina);

private:
    using TLinha = QVector<QVariant>;
    struct TResultadoConsulta {
        QStringList Campos;
        std::vector<TLinha> Linhas;
        QVariant Valor(size_t linha, const QString& campo) const { return Linhas[linha].value(Campos.indexOf(campo)); }
        bool Vazio() const { return Linhas.empty(); }
    };

    // Every row of a statement, read at once (a statement prepared once per
    // text and kept).
    TResultadoConsulta Consultar(const QString& sql, const TParametros& parametros = {});
    QVariant Escalar(const QString& sql, const TParametros& parametros = {});
    bool Existe(const QString& sql, const TParametros& parametros);
    void Executar(const QString& sql, const TParametros& parametros);
    // Runs a stored procedure with the given inputs.
    void ExecutarProcedimento(const QString& nome, const TParametros& parametros);
    TComandoSQL& Comando(const QString& sql);

    // Deletes in its own transaction; a foreign-key refusal shows `avisoFK`.
    bool ExcluirComAviso(const QString& transacao, const QString& sql, const TParametros& parametros,
                         const QString& avisoFK);
    // The writes without a transaction of their own: a calculation saves one
    // student's averages and final values as one unit. The averages come in
    // the stored form (empty for NULL).
    void GravarMedia(qint64 codigoAluno, int codigoDisciplina, const QString& resultado, int cargaHoraria, int falta,
                     const QString& media, const QString& mediaAposRec, const QString& mediaParcial,
                     int codigoConceito, int codigoConceitoParcial);
    bool ApagarMedia(qint64 codigoAluno, int codigoDisciplina);
    void GravarResultadosFinais(const TAluno& aluno);
    // A calculation's averages and final values saved, and then set on the
    // student: in one statement (false when it failed, nothing shown), or one
    // statement per part (false after showing why).
    bool GravarCalculoNumComando(TAluno& aluno, const TParametrosCalculo& calculo, EnResultado::Valores armazenado,
                                 const TSerie& serie);
    bool GravarCalculoPorPartes(TAluno& aluno, const TParametrosCalculo& calculo, EnResultado::Valores armazenado,
                                const TSerie& serie, const QString& entidade);
    QList<int> Inteiros(const QString& sql, const TParametros& parametros);
    QStringList Textos(const QString& sql, const TParametros& parametros);
    // The class's discipline codes in discipline order.
    QList<int> DisciplinasTurma(int codigoTurma);
    void PrepararTurma(int codigoTurma);
    // The final values, situation and exemptions of row `i`.
    static void LerResultadosAluno(const TResultadoConsulta& linhas, size_t i, TAluno& aluno);

    int CasasDecimais() const;
    // Steps 2 and 3 of the calculation: the two grids computed.
    TParametrosCalculo Calcular(const TAluno& aluno, int codigoTurma, const TPeriodoAno& periodoAno,
                                const TSerie& serie);

    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TPeriodoAno> m_periodoAno;
    std::map<QString, std::unique_ptr<TComandoSQL>> m_cache;
    std::map<QString, std::unique_ptr<TProcedimento>> m_procedimentos;
    qint64 m_comandos = 0;
    // What a batch reads once per class: its disciplines, the series'
    // periods and the lessons given.
    struct TDadosTurma;
    std::unique_ptr<TDadosTurma> m_dadosTurma;
    // In a batch over a class, its students' averages and grades read for
    // the whole class at once; true when the student's rows are there.
    struct TAlunosTurma;
    std::unique_ptr<TAlunosTurma> m_alunosTurma;
    bool AlunoLidoComTurma(qint64 codigoAluno, int codigoTurma);
    void DescartarLidosComTurma();
    bool m_gravandoCalculo = false;  // the calculation's own writes (they keep what the class read holds)
    int m_turmaCarregada = 0;  // the class whose year settings PeriodoAno holds
    int m_lotes = 0;           // live TTurmaFixa scopes
};
