#pragma once
// TLGTurmas: the logic object of the class module (EnModulos 7, "Turmas"),
// one per process. It reads, saves and deletes the three kinds of class
// (regular, AEE, complementary-activity) with their teachers, disciplines,
// weekly lessons and lessons given, the activities and students of the
// AEE and complementary classes, finds classes, keeps multi-grade groups,
// closes classes and their students and reopens them. The logic objects it
// depends on are created through the registry when missing and freed with
// it when it created them; students, minutes and the class windows are
// reached through the interfaces of IntServicosTurmas.h.
//
// Every value from a user reaches the database as a parameter; table and
// column names come only from this module's fixed tables.
#include "ClsComandoSQL.h"
#include "ClsCondicao.h"
#include "ClsLogicaUnica.h"
#include "ClsPeriodoAno.h"
#include "ClsRegistroLogicas.h"
#include "EnumModulos.h"
#include "EnumAcao.h"
#include "EnumSituacaoAluno.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoTurma.h"
#include "EnumFuncaoProfessor.h"
#include "IntDiariosTurmas.h"
#include "IntServicosTurmas.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QWidget;
class TAluno;
class TCurso;
class TDataAccess;
class TDisciplina;
class TEscola;
class TListaAlunos;
class TOrigemDados;
class TSerie;

class TLGTurmas : public TLogicaUnica<TLGTurmas> {
    friend class TLogicaUnica<TLGTurmas>;

public:
    ~TLGTurmas();

    // The student and minutes logic and the class windows (see
    // IntServicosTurmas.h); the program installs them, tests install fakes.
    static void SetAlunos(std::shared_ptr<IAlunosTurmas> alunos);
    static void SetAtas(std::shared_ptr<IAtasTurmas> atas);
    static void SetJanelas(std::shared_ptr<IJanelasTurmas> janelas);
    // The class-diary import (see IntDiariosTurmas.h), installed when it
    // registers.
    static void SetDiarios(std::shared_ptr<IDiariosTurmas> diarios);
    // The class windows of this module (UntLGTurmasJanelas.cpp), installed
    // when the module registers.
    static void InstalarJanelas();

    // ----- the query window -----
    // "TURMAS": the grid's data source, refreshed by the database event.
    static const QString kOrigemConsulta;
    // Creates the query window (or shows the open one); its closing frees
    // this object.
    void ExibirConsulta();
    // Closes the window, which frees this object once it is closed; false
    // when none is open.
    bool FecharConsulta();
    QWidget* JanelaConsulta() const;
    // Re-runs the grid with its filters after a change made here.
    void AtualizarConsulta();

    // Schools, courses, series, academic periods, disciplines, students,
    // staff, school records and minutes, in that order: each
    // one missing is created and remembered as created by this object.
    void CriarDependencias();
    // Frees those this object created that still exist.
    void LiberarDependencias();
    // This object created the logic object of the module.
    bool CriouDependencia(EnModulos::Valores modulo) const;

    // ----- the module's logical transaction "TURMAS" -----
    void IniciarTransacao();
    void ConfirmarTransacao();
    void CancelarTransacao();

    // ----- registration dialogs -----
    // Inside "TURMAS": reads the class (code 0: a new one), holds it as the
    // loaded class of its kind while its dialog is open, commits on OK and
    // rolls back otherwise, on every way out. A confirmed inclusion reopens
    // the new class for alteration and, unless the windows close after a
    // save, a new inclusion follows. The class belongs to this call: a
    // dialog opened from inside it loads its own class and, when it closes,
    // the outer class is the loaded one again. True when confirmed.
    bool CadastrarTurma(EnAcao::Valores acao, int codigo);
    bool CadastrarTurmaAEE(EnAcao::Valores acao, int codigo);
    bool CadastrarTurmaComplementar(EnAcao::Valores acao, int codigo);
    TTurmaRegular* TurmaCarregada() const { return m_turmaCarregada; }
    // The logical transaction a window runs in ("" for none).
    static QString TransacaoJanela(EnJanelaTurma janela);
    // Opens the window inside its transaction: committed on OK, rolled back
    // otherwise, on every way out. True on OK.
    bool AbrirJanela(EnJanelaTurma janela, TContextoJanela& contexto);
    // The relocation window on the class read in full, held as the loaded
    // regular class while it is open.
    bool RemanejarAlunos(int codigoTurma);
    bool RestaurarAulas(TSerie* serie, TTurmaRegular& turma);
    bool RestaurarAulasAEE(TSerie* serie, TTurmaAEE& turma);
    bool RestaurarAulasComplementar(TSerie* serie, TTurmaComplementar& turma);
    bool CadastrarAulasDadas(TSerie* serie, TTurmaRegular& turma, TListaPeriodosLetivos* periodos,
                             TDisciplina* disciplina);
    bool CadastrarAulasDadasAEE(TSerie* serie, TTurmaAEE& turma, TListaPeriodosLetivos* periodos,
                                TDisciplina* disciplina);
    bool CadastrarAulasDadasComp(TSerie* serie, TTurmaComplementar& turma, TListaPeriodosLetivos* periodos,
                                 TDisciplina* disciplina);
    bool ReconfigurarDisciplinaTurma(TSerie* serie, TListaDisciplinasProfessores& vinculos,
                                     TListaAulasDadas& aulasDadas);
    bool CadastrarOutroProfessor(TTurmaRegular& turma);
    bool CadastrarAEEProfessor(TTurmaAEE& turma);
    bool CadastrarCompProfessor(TTurmaComplementar& turma);
    bool CadastrarDisciplinaProfessor(EnAcao::Valores acao, TTurmaRegular& turma, TDisciplinaProfessor* vinculo);
    bool CadastrarAEEDisciplinaProfessor(EnAcao::Valores acao, TTurmaAEE& turma, TDisciplinaProfessor* vinculo);
    bool CadastrarCompDisciplinaProfessor(EnAcao::Valores acao, TTurmaComplementar& turma,
                                          TDisciplinaProfessor* vinculo);
    bool AlterarDisciplinaProfessor(TTurmaRegular& turma, TDisciplinaProfessor* vinculo);
    bool VisualizarDisciplinaProfessor(TTurmaRegular& turma, TDisciplinaProfessor* vinculo);
    // The class's grade-entry window inside "NotasTurma" (the class read in
    // full when none is given). Confirmed with a request to reopen, it opens
    // again, each time in a new unit of work. True when the first one was
    // confirmed.
    bool LancarNotasTurma(int codigoTurma, int codigoCurso, TTurmaRegular* turma = nullptr,
                          const TDadosDiario* diario = nullptr);
    // The same for a diary period being imported: the class and its course
    // are the diary's.
    bool LancarNotasTurma(const TDadosDiario& diario);
    // The student logic's registration window of a student (action 4 views
    // it) and its grade window of one student (the one given, or the one of
    // that code), answered through the installed student services; their
    // result, or false with a message when no student services are installed.
    bool CadastrarAluno(EnAcao::Valores acao, qint64 codigoAluno);
    bool LancarNotasAluno(TAluno* aluno, qint64 codigoAluno);

    // ----- class diaries -----
    // The import window; an installation without a diary model gets the
    // warning instead.
    void ImportarDiarios();
    // The diary's grade totals for the discipline and period, read from the
    // file now (the grade-entry window's filling in diary mode).
    std::unique_ptr<TListaNotasDiario> LerNotasDiario(const QString& arquivo, const TDiario& diario,
                                                      const TDisciplina& disciplina, const TPeriodoLetivo& periodo);
    // The activity dialog, without a transaction of its own.
    bool CadastrarAtividade(TAtividadeTurmaComplementar& atividade, EnAcao::Valores acao);
    TTurmaAEE* TurmaAEECarregada() const { return m_turmaAEECarregada; }
    TTurmaComplementar* TurmaComplementarCarregada() const { return m_turmaComplementarCarregada; }

    // ----- regular classes -----
    // The class of the code (0 or missing: an empty class with code 0); in
    // full unless only its data is asked.
    std::unique_ptr<TTurmaRegular> RecuperarTurma(int codigo, bool somenteDados = false);
    // Every regular class of the school by code, each as RecuperarTurma(
    // codigo, true) reads it, in one statement.
    std::map<int, std::unique_ptr<TTurmaRegular>> RecuperarTurmasEscola(int codigoEscola);
    // PROCPERSISTIRTURMA and the multi-grade dependents, then the log line
    // of the inclusion (1) or alteration (2). False, rolled back, on error.
    bool PersistirTurma(EnAcao::Valores acao, TTurmaRegular& turma);
    // PROCEXCLUIRTURMA inside "TURMAS"; a foreign-key refusal shows the
    // module's warning. False when not deleted.
    bool ExcluirTurma(int codigo);
    // The class and its minutes, as one unit of work: a main multi-grade
    // class with dependents is refused, minutes with students are refused,
    // empty minutes go with the class; any failure keeps both.
    bool ExcluirTurmaComAta(int codigo);
    bool AlterarCargaHorariaTurma(int codigo, int cargaHoraria);
    int RecuperarCodigoTurma(int codigoEscola, int codigoSerie, const QString& nome);
    QString RecuperarNomeTurma(int codigo);
    EnSituacaoTurma::Valores RecuperarSituacaoTurma(int codigo);
    // The name belongs to another class of the school and series.
    bool NomeTurmaEmUso(int codigoEscola, int codigoSerie, const QString& nome, int codigoTurma);
    QStringList ListarNomesTurmasAbertas(int codigoEscola, int codigoCurso, int codigoExcluir, int codigoSerie);
    int ContarAlunosTurma(int codigo);
    int ContarAlunosEmAberto(int codigo);
    // Places minus enrolments (modo 1) or pre-enrolments (modo 2), never
    // below 0; -999 when the class has no place limit.
    static constexpr int kSemLimiteVagas = -999;
    int CalcularVagasDisponiveis(const TTurmaRegular* turma, int modo);
    // Students of the class's current school year by their last movement
    // there (null when none): a stay a year's closing ended, and any that
    // ended before it, is the closed year's and not listed.
    std::unique_ptr<TListaAlunos> RecuperarAlunosTurma(int codigo, bool porNome);
    // The SQL condition that a class link row (alias `alias` of
    // TABALUNOSTURMAS, the newest row of its student in the class) is a stay
    // of the class's current school year: what the class's list, and every
    // document that numbers a class's students as that list does, keeps.
    static QString CondicaoPermanenciaDoAno(const QString& alias);
    // Students enrolled now; never null.
    std::unique_ptr<TListaAlunos> RecuperarAlunosMatriculados(int codigo, bool porNome);
    // Codes of the class's current students in the situation; empty when none.
    QStringList ListarCodigosAlunosPorSituacao(int codigo, EnSituacaoAluno::Valores situacao);
    // ORDEM of the student's row in one of the student-class link tables.
    bool ReordenarAlunoNaTurma(qint64 codigoAluno, int codigoTurma, const QString& tabela, int ordem);
    void RecuperarNotasTurma(TListaAlunos& alunos, int codigoTurma, int codigoPeriodo, int codigoDisciplina);
    bool PossuiNotasLancadas(int codigo);
    // Through the student logic; false when there is none to ask.
    bool PersistirMovimentacao(const TMovimentacaoAluno& movimentacao);

    // ----- AEE classes -----
    std::unique_ptr<TTurmaAEE> RecuperarTurmaAEE(int codigo, bool somenteDados = false);
    // Every AEE class of the school by code, each as RecuperarTurmaAEE(
    // codigo, true) reads it, in one statement.
    std::map<int, std::unique_ptr<TTurmaAEE>> RecuperarTurmasAEEEscola(int codigoEscola);
    bool PersistirTurmaAEE(EnAcao::Valores acao, TTurmaAEE& turma);
    bool ExcluirTurmaAEE(int codigo);
    bool NomeTurmaAEEEmUso(int codigoEscola, int codigoTurma, const QString& nome);
    bool CalcularVagasDisponiveisAEE(TTurmaAEE* turma);
    void RecuperarAlunosTurmaAEE(TTurmaAEE& turma, bool porNome);
    bool PersistirListaAlunosAEEPorTurma(const TTurmaAEE& turma);
    bool PersistirAlunoTurmaAEE(const TAlunoTurmaAEE& aluno);
    bool ExistemTurmasAEE();
    bool FinalizarTurmasAEE();

    // ----- complementary-activity classes -----
    std::unique_ptr<TTurmaComplementar> RecuperarTurmaComplementar(int codigo, bool somenteDados = false);
    // Every complementary class of the school by code, each as
    // RecuperarTurmaComplementar(codigo, true) reads it (its activities
    // too), in two statements.
    std::map<int, std::unique_ptr<TTurmaComplementar>> RecuperarTurmasComplementaresEscola(int codigoEscola);
    // Raises (with the original message) instead of answering false.
    bool PersistirTurmaComplementar(TTurmaComplementar& turma, EnAcao::Valores acao);
    // A foreign-key refusal shows the module's warning; any other error the
    // unexpected-error box. False when not deleted.
    bool ExcluirTurmaComplementarPorCodigo(int codigo);
    bool NomeTurmaComplementarEmUso(const TTurmaComplementar& turma);
    bool CalcularVagasDisponiveisComp(TTurmaComplementar* turma);
    void RecuperarAlunosTurmaComp(TTurmaComplementar& turma, bool porNome);
    bool PersistirListaAlunosCompPorTurma(const TTurmaComplementar& turma);
    bool PersistirAlunoTurmaComp(const TAlunoTurmaComp& aluno);
    bool ExistemTurmasComplementares();
    bool FinalizarTurmasComplementares();
    // True, or raises the refusal of the first rule broken.
    bool ValidarTurmaComplementar(TTurmaComplementar& turma);
    bool ConflitoHorarioTurmaRegular(const QString& horaInicial, const QString& minutoInicial,
                                     const QString& horaFinal, const QString& minutoFinal,
                                     const TListaAlunosTurmasComp* alunos, int& codigoTurma, QString& nomeTurma,
                                     QString& nomeAluno);
    // Students of a regular class whose schedule the user changes (kind 1)
    // or of the complementary class under test (kind 2, whose own schedule
    // never counts as a conflict).
    bool ConflitoHorarioTurmasComplementares(const QString& horaInicial, const QString& minutoInicial,
                                             const QString& horaFinal, const QString& minutoFinal,
                                             const TListaAlunos* alunos, int& codigoTurma, QString& nomeTurma,
                                             QString& nomeAluno);
    bool ConflitoHorarioTurmasComplementares(int codigoTurmaTeste, const QString& horaInicial,
                                             const QString& minutoInicial, const QString& horaFinal,
                                             const QString& minutoFinal, const TListaAlunosTurmasComp* alunos,
                                             int& codigoTurma, QString& nomeTurma, QString& nomeAluno);
    // Activities.
    void RecuperaAtividadesTurmasComplementares(TTurmaComplementar& turma);
    bool PersisteListaAtividadesTurmasComplementares(TListaAtividadesTurmaComplementar& atividades,
                                                     EnAcao::Valores acao);
    QList<int> RecuperaCodigosAtividadesTurmasComplementaresDiferenteDe(const QList<int>& mantidos,
                                                                        int codigoTurma);
    bool ExcluiAtividadesTurmasComplementaresIguaisA(const QList<int>& codigos);
    bool ValidarAtividade(const TAtividadeTurmaComplementar& atividade);
    // Another activity of the class being edited has the name; `original`
    // (the activity a copy under edit came from) is not another.
    bool AtividadeRepetida(const TAtividadeTurmaComplementar& atividade,
                           const TAtividadeTurmaComplementar* original = nullptr);
    // The codes the last activity save included, altered and deleted.
    const QList<int>& AtividadesIncluidas() const { return m_atividadesIncluidas; }
    const QList<int>& AtividadesAlteradas() const { return m_atividadesAlteradas; }
    const QList<int>& AtividadesExcluidas() const { return m_atividadesExcluidas; }
    QStringList ListarAreasAtividade();
    QStringList ListarSubAreasAtividade(int codigoArea);
    QStringList ListarTiposAtividade(int codigoSubArea);
    int RecuperarCodigoAreaAtividade(const QString& nome);
    int RecuperarCodigoSubAreaAtividade(int codigoArea, const QString& nome);
    // The census code of the activity; within the sub-area when one is
    // given, as the census names two activities alike in two sub-areas.
    int RecuperarCodigoTipoAtividade(const QString& nome, int codigoSubArea = 0);

    // ----- the four sub-lists of the three kinds -----
    void RecuperarProfessoresTurma(TTurmaRegular& turma);
    void RecuperarProfessoresTurmaAEE(TTurmaAEE& turma);
    void RecuperarProfessoresTurmaComp(TTurmaComplementar& turma);
    bool PersistirTurmaProfessor(const TVinculoProfessorTurma& vinculo);
    bool PersistirTurmaAEEProfessor(const TVinculoProfessorTurma& vinculo);
    bool PersistirTurmaComplementarProfessor(const TVinculoProfessorTurma& vinculo);
    bool ExcluirTurmaProfessor(const TVinculoProfessorTurma& vinculo);
    bool ExcluirTurmaAEEProfessor(const TVinculoProfessorTurma& vinculo);
    bool ExcluirTurmaComplementarProfessor(const TVinculoProfessorTurma& vinculo);

    void RecuperarDisciplinasTurma(TTurmaRegular& turma);
    void RecuperarDisciplinasTurmaAEE(TTurmaAEE& turma);
    void RecuperarDisciplinasTurmaComp(TTurmaComplementar& turma);
    QStringList ListarCodigosDisciplinasTurma(int codigoTurma);

    void RecuperarDisciplinasProfessores(TTurmaRegular& turma);
    void RecuperarDisciplinasProfessoresAEE(TTurmaAEE& turma);
    void RecuperarDisciplinasProfessoresComp(TTurmaComplementar& turma);
    bool PersistirListaDisciplinasProfessores(TTurmaRegular& turma);
    bool PersistirListaDisciplinasProfessoresAEE(TTurmaAEE& turma);
    bool PersistirListaDisciplinasProfessoresComp(TTurmaComplementar& turma);
    bool PersistirTurmaDisciplinaProfessor(const TDisciplinaProfessor& vinculo);
    bool PersistirTurmaAEEDisciplinaProfessor(const TDisciplinaProfessor& vinculo);
    bool PersistirTurmaCompDisciplinaProfessor(const TDisciplinaProfessor& vinculo);
    // The discipline's lessons given, then the link itself.
    bool ExcluirTurmaDisciplinaProfessor(int codigoTurma, int codigoDisciplina);
    bool ExcluirTurmaAEEDisciplinaProfessor(int codigoTurma, int codigoDisciplina);
    bool ExcluirTurmaCompDisciplinaProfessor(int codigoTurma, int codigoDisciplina);
    // The link loses its teacher (and, for a regular class, its weekly
    // lessons); false when any step failed.
    bool LimparProfessorDisciplina(TDisciplinaProfessor& vinculo);
    bool LimparProfessorDisciplinaAEE(TDisciplinaProfessor& vinculo);
    bool LimparProfessorDisciplinaComp(TDisciplinaProfessor& vinculo);
    // The same; for a main-diary discipline every joint-diary discipline of
    // the class loses its teacher too. False when any removal failed.
    bool RemoverProfessorDisciplina(TTurmaRegular& turma, TDisciplinaProfessor& vinculo);
    bool RemoverProfessorDisciplinaAEE(TTurmaAEE& turma, TDisciplinaProfessor& vinculo);
    bool RemoverProfessorDisciplinaComp(TTurmaComplementar& turma, TDisciplinaProfessor& vinculo);

    // Weekly lessons of a regular class's discipline: always seven entries.
    void RecuperarAulasSemana(TDisciplinaProfessor& vinculo);
    bool PersistirListaAulasTurmaDisciplinaProfessor(const TDisciplinaProfessor& vinculo);
    bool PersistirAulaTurmaDisciplinaProfessor(const TAulaSemanaDisciplinaProfessorTurma& aula);
    bool ExcluirAulasTurmaDisciplinaProfessor(const TDisciplinaProfessor& vinculo);

    void RecuperarAulasDadas(TTurmaRegular& turma);
    void RecuperarAulasDadasAEE(TTurmaAEE& turma);
    void RecuperarAulasDadasComp(TTurmaComplementar& turma);
    bool PersistirListaAulasDadasTurma(const TTurmaRegular& turma);
    bool PersistirListaAulasDadasTurmaAEE(const TTurmaAEE& turma);
    bool PersistirListaAulasDadasTurmaComp(const TTurmaComplementar& turma);
    bool PersistirAulasDadas(const TAulaDada& aula);
    bool PersistirAulaDadaAEE(const TAulaDada& aula);
    bool PersistirAulaDadaComp(const TAulaDada& aula);
    QString RecuperarAulasDadasDisciplina(int codigoTurma, int codigoPeriodo, int codigoDisciplina);

    // ----- finders -----
    // The finders' data source (slot 1) over VISTURMAS with the base
    // condition of the search. A slot built for another kind of search is
    // rebuilt with this one's select, name and order.
    TOrigemDados* PrepararLocalizacao();
    TOrigemDados* PrepararLocalizacaoAEE();
    TOrigemDados* PrepararLocalizacaoComplementares();
    TOrigemDados* PrepararLocalizacaoFiltrada(int codigoSerie, int codigoTurma, bool restringirModalidades,
                                              bool somenteAbertas);
    TOrigemDados* PrepararLocalizacaoMovimentacao(int codigoEscola, int codigoSerie, int resultadoFinal,
                                                  int codigoTurma);
    TOrigemDados* OrigemDadosLocalizacao(int slot) const;
    // The base condition and, unless the typed text is blank, the classes
    // whose name (or, for regular classes, course) contains it.
    void FiltrarLocalizacaoTurmas(const QString& texto, const TCondicao& base);
    void FiltrarLocalizacaoTurmasAEE(const QString& texto, const TCondicao& base);
    void FiltrarLocalizacaoTurmasComplementares(const QString& texto, const TCondicao& base);
    TCondicao CondicaoLocalizacao() const;
    // The finder windows; the chosen class (the caller owns it) or null.
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegular(QWidget* pai = nullptr);
    std::unique_ptr<TTurmaRegular> LocalizarTurma(const QString& titulo, QWidget* pai = nullptr);
    std::unique_ptr<TTurmaRegular> LocalizarTurmaFiltrada(int codigoSerie, int codigoTurma, const QString& titulo,
                                                          bool restringirModalidades, bool somenteAbertas,
                                                          QWidget* pai = nullptr);
    std::unique_ptr<TTurmaRegular> LocalizarTurmaMovimentacao(int codigoEscola, int codigoSerie,
                                                              const QString& titulo, int resultadoFinal,
                                                              int codigoTurma, QWidget* pai = nullptr);
    std::unique_ptr<TTurmaAEE> LocalizarTurmaAEE(const QString& titulo, QWidget* pai = nullptr);
    std::unique_ptr<TTurmaComplementar> LocalizarTurmaComplementar(const QString& titulo, QWidget* pai = nullptr);

    // ----- multi-grade groups -----
    std::unique_ptr<TListaTurmasMultiDependente> ListarTurmasMultiCandidatas(int codigoEtapa, int codigoTurma,
                                                                              int codigoEscola, int codigoCurso);
    void RecuperarTurmasMultiDependentes(TTurmaRegular& turma);
    bool PersistirListaTurmasMultiDependentes(const TTurmaRegular& turma);
    bool PersistirDependenciaTurmaMulti(int codigoDependente, const TTurmaRegular& principal);
    bool ExcluirDependenciaTurmaMulti(int codigo);

    // ----- lookups -----
    std::unique_ptr<TDisciplina> RecuperarDisciplina(int codigo);
    std::unique_ptr<TSerie> RecuperarSerie(int codigo);
    std::unique_ptr<TCurso> RecuperarCurso(int codigo);
    std::unique_ptr<TEscola> RecuperarEscola(int codigo);
    int RecuperarModalidadeTurma(int codigoTurma);
    int RecuperarEtapaCurso(int codigoCurso);
    int RecuperarEtapaSerie(int codigoSerie);
    QString DescricaoResultadoCurso(int codigoCurso, const QString& resultado);
    int RecuperarCodigoConceito(int codigoCurso, const QString& conceito);
    QString RecuperarConceito(int codigoConceito);
    // The searches of other modules; the staff and school logic are created
    // when missing and freed with this object.
    std::unique_ptr<TVinculoProfessorTurma> LocalizarProfessor(int codigoEscola, int codigoTurma,
                                                               EnFuncaoProfessor::ConjuntoValores funcoes,
                                                               EnTipoTurma::Valores tipoTurma,
                                                               QWidget* pai = nullptr);
    std::unique_ptr<TEscola> LocalizarEscola(int codigoCurso, QWidget* pai = nullptr);
    std::unique_ptr<TCurso> LocalizarCurso(int codigoEscola, QWidget* pai = nullptr);
    std::unique_ptr<TCurso> LocalizarCursoTodos(QWidget* pai = nullptr);
    // The series finder of the series logic (filter 1: regular courses
    // only); the chosen series or null, and the school picked with it.
    std::unique_ptr<TSerie> LocalizarSerie(std::unique_ptr<TEscola>& escola, int filtro, QWidget* pai = nullptr);
    QStringList ListarNomesEscolasComTurmas();
    void RecuperarPeriodosLetivosTurma(TTurmaRegular* turma);
    void RecuperarPeriodosLetivosTurmaAEE(TTurmaAEE* turma);
    void RecuperarPeriodosLetivosTurmaComp(TTurmaComplementar* turma);
    static bool PermiteLocalDiferenciado(int local, const TEscola& escola);
    static QString MensagemLocalDiferenciado(int local);

    // ----- closing a class and its students -----
    bool FinalizarAluno(int codigoTurma, qint64 codigoAluno, bool gerarHistoricos, EnSituacaoAluno::Valores situacao);
    // Every open student of the class becomes finished; a student that
    // fails undoes them all and answers false.
    bool FinalizarAlunosTurma(int codigoTurma, bool gerarHistoricos);
    bool FinalizarTurma(int codigoTurma);
    // The students and then the class, as one unit of work: nothing is kept
    // when either step fails.
    bool FinalizarPeriodoLetivoTurma(int codigoTurma, bool gerarHistoricos);
    bool CancelarFinalizacaoAlunosPorTurma(int codigoTurma);
    bool CancelarFinalizacaoTurma(int codigoTurma);
    bool GerarAtaTurma(int codigoTurma, EnSituacaoTurma::Valores situacao);
    bool ExisteAlunoComResultado(int codigoTurma, const QString& resultado);
    // The names of the class's students with that final result, by name.
    QStringList NomesAlunosComResultado(int codigoTurma, const QString& resultado);
    bool TodosAlunosPossuemHistorico(int codigoTurma);
    // The names of the students the closing needs a school record for and
    // who have none in the class's course, by name.
    QStringList NomesAlunosSemHistorico(int codigoTurma);
    bool PossuiAlunosAta(int codigoTurma);
    // The object keeps the period of year; callers read it, never free it.
    const TPeriodoAno& RecuperarPeriodoAnoTurma(int codigoTurma);
    const TPeriodoAno& RecuperarPeriodoAnoCurso(int codigoCurso);
    const TPeriodoAno& PeriodoAno() const { return *m_periodoAno; }

    TDataAccess& Dados() const { return *m_dados; }

private:
    TLGTurmas();
    void FecharJanelaAoLiberar();
    void LiberarDiarios();

    std::unique_ptr<TComandoSQL> Consultar(const QString& sql, const TParametros& parametros = {});
    QVariant ConsultarValor(const QString& sql, const TParametros& parametros = {});
    QStringList ConsultarTextos(const QString& sql, const TParametros& parametros = {});
    void Executar(const QString& sql, const TParametros& parametros = {});
    // Runs the statement in its own logical transaction; false (rolled
    // back) on any error.
    bool ExecutarEm(const QString& transacao, const QString& sql, const TParametros& parametros);

    template <class Turma, class Ler>
    bool AbrirCadastro(EnAcao::Valores acao, int codigo, Turma*& carregada, const Ler& ler,
                       bool (IJanelasTurmas::*cadastrar)(Turma&, EnAcao::Valores), int& codigoSalvo);

    // The sub-list families, one row per kind of class (UntTabelasTurmas).
    void LerProfessores(EnTipoTurma::Valores tipo, int codigoTurma, int codigoEscola,
                        TListaVinculosProfessorTurma& lista);
    bool SalvarProfessor(EnTipoTurma::Valores tipo, const TVinculoProfessorTurma& vinculo);
    bool ApagarProfessor(EnTipoTurma::Valores tipo, const TVinculoProfessorTurma& vinculo);
    void LerDisciplinas(EnTipoTurma::Valores tipo, int codigoTurma, TListaDisciplina& lista);
    void LerDisciplinasProfessores(EnTipoTurma::Valores tipo, int codigoTurma, TListaDisciplinasProfessores& lista);
    bool SalvarListaDisciplinasProfessores(EnTipoTurma::Valores tipo, int codigoTurma,
                                           TListaDisciplinasProfessores& lista);
    bool SalvarDisciplinaProfessor(EnTipoTurma::Valores tipo, const TDisciplinaProfessor& vinculo);
    bool ApagarDisciplinaProfessor(EnTipoTurma::Valores tipo, int codigoTurma, int codigoDisciplina);
    bool LimparProfessor(EnTipoTurma::Valores tipo, TDisciplinaProfessor& vinculo);
    bool RemoverProfessor(EnTipoTurma::Valores tipo, TListaDisciplinasProfessores& lista,
                          TDisciplinaProfessor& vinculo);
    void LerAulasDadas(EnTipoTurma::Valores tipo, int codigoTurma, TListaAulasDadas& lista);
    bool SalvarListaAulasDadas(EnTipoTurma::Valores tipo, const TListaAulasDadas& lista);
    bool SalvarAulaDada(EnTipoTurma::Valores tipo, const TAulaDada& aula);

    bool ExcluirComAviso(const QString& transacao, const QString& aviso,
                         const std::function<void()>& apagar);
    void LerCamposTurma(TTurmaRegular& turma, int codigo);
    void LerCamposTurmaAEE(TTurmaAEE& turma, int codigo);
    void LerCamposTurmaComplementar(TTurmaComplementar& turma, int codigo);
    int ContarMatriculados(const QString& procedimento, int codigoTurma);
    int ContarMatriculadosTurma(int codigoTurma);
    void RecuperarPeriodosLetivosSerie(int codigoSerie, TListaPeriodosLetivos& lista);
    TOrigemDados* PrepararSlotLocalizacao(const QString& nome, const QString& consulta, const QString& ordem,
                                          const TCondicao& condicao);
    void FiltrarLocalizacao(const QString& texto, const TCondicao& base, bool incluirCurso);
    bool ConflitoComplementar(const QList<QPair<qint64, QString>>& alunos, int codigoTurmaTeste, const QTime& inicio,
                              const QTime& fim, int& codigoTurma, QString& nomeTurma, QString& nomeAluno);
    void RegistrarAtividades();

    // The logic objects a class needs, in the order they are made sure of.
    // The class-diary logic has no module code of its own: it is created where
    // the diary import needs it. Students and staff are freed first, as their
    // logic may still read classes, schools and courses while it closes.
    RegistroLogicas::TDependencias m_dependencias{
        {EnModulos::ModuloEscolas, EnModulos::ModuloCursos, EnModulos::ModuloSeries, EnModulos::ModuloPeriodosLetivos,
         EnModulos::ModuloDisciplinas, EnModulos::ModuloAlunos, EnModulos::ModuloServidores, EnModulos::ModuloHistoricos,
         EnModulos::ModuloAtas},
        {EnModulos::ModuloAlunos, EnModulos::ModuloServidores, EnModulos::ModuloEscolas, EnModulos::ModuloCursos,
         EnModulos::ModuloSeries, EnModulos::ModuloPeriodosLetivos, EnModulos::ModuloDisciplinas,
         EnModulos::ModuloHistoricos, EnModulos::ModuloAtas}};
    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TPeriodoAno> m_periodoAno;
    // The class of each kind open in its dialog: owned by the call that
    // opened the dialog, only pointed at here.
    QPointer<QWidget> m_janela;
    TTurmaRegular* m_turmaCarregada = nullptr;
    TTurmaAEE* m_turmaAEECarregada = nullptr;
    TTurmaComplementar* m_turmaComplementarCarregada = nullptr;
    QList<int> m_atividadesIncluidas;
    QList<int> m_atividadesAlteradas;
    QList<int> m_atividadesExcluidas;
};
