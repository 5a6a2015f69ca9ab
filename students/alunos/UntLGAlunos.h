#pragma once
// TLGAlunos: the logic object of the student module (EnModulos 10,
// "Alunos"), one per process, reached by other modules through the registry
// of logic objects. It reads, saves and deletes whole students with their
// class links, pre-enrolment, item lists and attachments, finds students,
// answers the lookups of the registration window, keeps the class links of
// the three kinds and the movement records, pre-enrols students, checks the
// resource rules, timetable clashes and the age of a student for a series,
// and prepares the student search dialog.
//
// Every value from a user reaches the database as a parameter; table and
// column names come only from this module's fixed lists.
#include "ClsAluno.h"
#include "ClsAlunoMatricula.h"
#include "ClsListaAlunos.h"
#include "ClsLogicaUnica.h"
#include "ClsProcedimento.h"
#include "ClsRegistroLogicas.h"
#include "EnumModulos.h"
#include "ClsComandoSQL.h"
#include "ClsCondicao.h"
#include "EnumAcao.h"
#include "IntServicosAlunos.h"
#include "UntOrigemDados.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTime>

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>

class QTemporaryDir;

class QWidget;
class TAgrupamentoAlunos;
class TDataAccess;
class TGerenciadorFiltros;
class TListaModelosDocumentos;
struct TConsultaAgrupada;
class TOrigemDados;
class TSerie;
class TEscola;
class TServidor;
class TConjuntoDados;
class TAta;
class TPeriodoAno;

// The outcome of the resource rules: an empty message accepts the resource;
// otherwise the list ("DEF" the needs, "REC" the resources) the user must
// correct.
struct TCriticaRecurso {
    QString Mensagem;
    QString Tipo = QStringLiteral("DEF");
};

// The class that clashes with a new time span.
struct TConflitoHorarioAluno {
    bool Conflita = false;
    QString NomeTurma;
    qint64 CodigoTurma = 0;
};

class TLGAlunos : public TLogicaUnica<TLGAlunos> {
    friend class TLogicaUnica<TLGAlunos>;

public:
    using TFabricaCadastro = std::function<std::unique_ptr<ICadastroAluno>()>;

    ~TLGAlunos();

    // The services of other modules (IntServicosAlunos.h).
    static void SetFabricaCadastro(TFabricaCadastro fabrica);
    static void SetHistoricos(std::shared_ptr<IHistoricosAlunos> historicos);
    static void SetAtas(std::shared_ptr<IAtasAlunos> atas);
    static void SetTurmas(std::shared_ptr<ITurmasAlunos> turmas);
    static void SetJanelasMatricula(std::shared_ptr<IJanelasMatricula> janelas);
    // The student documents (report cards, enrolment forms, documents from
    // models); until the reports install theirs, each print says it is not
    // available yet.
    static void SetDocumentos(std::shared_ptr<IDocumentosAlunos> documentos);
    static IDocumentosAlunos& Documentos();
    // Installs this module's registration window (the program does at start).
    static void InstalarCadastro();

    // Schools, staff, courses, series, disciplines, academic periods and
    // calendars, in that order: each one missing is created through the
    // registry and remembered as created by this object.
    void CriarDependencias();
    void LiberarDependencias();

    void IniciarTransacao();
    void ConfirmarTransacao();
    void CancelarTransacao();

    // ----- whole students -----
    // A new student owned by the caller (code 0: an empty student); with
    // somenteDados the class links, lists of movements and so on are not
    // read. The four item lists are always filled. Errors reach the caller.
    std::unique_ptr<TAluno> RecuperarAluno(qint64 codigo, bool somenteDados = false);
    // Saves the student and every part it carries (class link,
    // pre-enrolment, the four item lists, attachments) and logs the
    // inclusion (1) or alteration (2), as one unit of work: any part that
    // fails undoes the whole save, leaves the code as it was and answers
    // false with the reason in UltimoErro. A new credential in NovaSenha is
    // stored only as its digest.
    bool PersistirAluno(EnAcao::Valores acao, TAluno& aluno);
    // Deletes the student and logs it; a student with dependants is refused
    // with the module's warning and kept. False when not deleted.
    bool ExcluirAluno(qint64 codigo);
    // The registration window inside "ALUNOS" for a record loaded here and
    // freed when the window closes: committed on OK, rolled back otherwise.
    // A confirmed inclusion opens an empty window again (without recursion)
    // while the windows stay open after saving. True when the first window
    // was confirmed.
    bool AbrirCadastroAluno(EnAcao::Valores acao, qint64 codigo);
    const QString& UltimoErro() const { return m_ultimoErro; }
    // The enrolment window of the class kind over the candidates, inside
    // "MatricularAlunos", and the pre-enrolment window inside
    // "PreMatricularAlunos": committed on OK, rolled back otherwise. True on
    // OK; false (with a message) when the windows are not installed.
    bool AbrirMatricula(std::unique_ptr<TListaAlunosMatricula> candidatos, int tipoTurma);
    bool AbrirPreMatricula(std::unique_ptr<TListaAlunosMatricula> candidatos);

    // ----- many students at once -----
    // `selecao` is a SELECT written by the caller (never a user's text) that
    // names each student once in a column CODIGOALUNO; `parametros` are its
    // parameters. Each answer costs the same few statements whatever the
    // number of students.
    using TAlunosPorCodigo = std::unordered_map<qint64, std::unique_ptr<TAluno>>;
    // The selected students, each as RecuperarAluno(codigo, true) reads it;
    // a code without a student row is left out.
    TAlunosPorCodigo RecuperarAlunos(const QString& selecao, const TParametros& parametros);
    // Per selected student, what QuantidadeMatriculasCompAEE answers.
    QHash<qint64, int> QuantidadesMatriculasCompAEE(const QString& selecao, const TParametros& parametros);
    // Per selected student with a birth certificate: the number without
    // its blanks and whether another student holds it, as
    // MatriculaCertidaoUtilizada answers for that number.
    struct TCertidaoAluno {
        QString Numero;
        bool DeOutroAluno = false;
    };
    QHash<qint64, TCertidaoAluno> CertidoesDosAlunos(const QString& selecao, const TParametros& parametros);
    // Both answers above in one pass over the selection.
    struct TCertidoesEMatriculas {
        QHash<qint64, TCertidaoAluno> Certidoes;
        QHash<qint64, int> MatriculasCompAEE;
    };
    TCertidoesEMatriculas CertidoesEMatriculasCompAEE(const QString& selecao, const TParametros& parametros);
    // RecuperarAlunos and CertidoesEMatriculasCompAEE together, the rows,
    // the names, the four lists' links, the certificates and the counts in
    // one pass over the selection (evaluating it is most of what each of
    // those statements costs). The same answers, but a selected code without
    // a student row is left out of the certificates and counts as well.
    // `campos`: only these fields of the row (as CamposAluno names them) and
    // names behind its codes (by the property they fill: UFNATURALIDADE,
    // NATURALIDADE, PAISORIGEM, UF, MUNICIPIO, PAIS, UFRG,
    // EMISSORIDENTIDADE, UFCARTORIO, CARTORIO), the others left as a new
    // student has them (the row's hundred columns and eleven joins cost
    // most of the statement); empty: every field, as RecuperarAlunos.
    struct TAlunosECertidoes {
        TAlunosPorCodigo Alunos;
        TCertidoesEMatriculas Certidoes;
    };
    TAlunosECertidoes RecuperarAlunosECertidoes(const QString& selecao, const TParametros& parametros,
                                                const QStringList& campos = {});

    // ----- lookups of a student (never null: an empty student when none) -----
    std::unique_ptr<TAluno> RecuperarAlunoPorInep(qint64 codigoInep);
    // The name under the Portuguese collation (letter case and accents ignored).
    std::unique_ptr<TAluno> RecuperarAlunoPorNomeNascimento(const QString& nome, TData dataNascimento);
    // The certificate and the CPF by their digits (ChavesPessoa), whatever
    // form the row keeps them in.
    std::unique_ptr<TAluno> RecuperarAlunoPorMatriculaCertidao(const QString& numero);
    std::unique_ptr<TAluno> RecuperarAlunoPorCPF(const QString& cpf);

    // ----- values used by another student -----
    // True when a student other than `codigoAluno` holds the value; an empty
    // value never counts as used. The certificate and the CPF are compared
    // by their digits, whatever form each row keeps them in.
    bool MatriculaCertidaoUtilizada(const QString& numero, qint64 codigoAluno);
    // `coluna`: "NOME" or "NOMEAFETIVO" (anything else raises Excecao).
    bool NomeUtilizado(const QString& coluna, const QString& valor, qint64 codigoAluno);
    bool NomeDataNascimentoUtilizados(const QString& coluna, const QString& valor, TData dataNascimento,
                                      qint64 codigoAluno);
    // The columns ValorJaUtilizado may test.
    enum class EnValorUnico { CPF, CodigoAlunoInep, NIS, ProtocoloPreMatWeb };
    bool ValorJaUtilizado(EnValorUnico coluna, const QString& valor, qint64 codigoAluno);

    // ----- lists and conversions of the registration window -----
    QStringList ListarPaises();
    QStringList ListarEmissoresIdentidade();
    // The values typed for other students in one of these columns.
    enum class EnListaDistinta { Religioes, NomesPais, NomesMaes, ProfissoesPais, ProfissoesMaes, Transportadores,
                                 LocalidadesTransporte, Rotas };
    QStringList ListarDistintos(EnListaDistinta lista);
    int CodigoPais(const QString& nome);
    QString NomePais(int codigo);
    int CodigoEmissorIdentidade(const QString& nome);
    QString NomeEmissorIdentidade(int codigo);
    QString NomeOrgaoRegional(const QString& codigo, int codigoUF);
    QStringList ListarCartorios(int codigoMunicipio);
    // Municipality 0 looks for the office without municipality ("OUTROS").
    int CodigoCartorio(int codigoMunicipio, const QString& nome);
    void RecuperarCartorio(TCartorio& cartorio);
    // Deceased students (final result or a complementary/AEE movement FALECIDO).
    std::unique_ptr<TListaAlunos> ListarAlunosFalecidos();
    bool AlunoFalecido(qint64 codigo);
    QStringList ListarEscolasVisao(int visao);

    // ----- regular class links -----
    bool PersistirAlunoTurma(const TAlunoTurma& vinculo);
    bool ExcluirAlunoTurma(int codigoAlunoTurma, qint64 codigoTurma);
    bool AtualizarCodigoTurma(qint64 codigoAluno, qint64 codigoTurma);
    void RecuperarAlunoTurmaAtual(TAluno& aluno);
    void RecuperarAlunoTurma(TAluno& aluno, qint64 codigoTurma);
    // Every link of the student, newest first, appended to AlunosTurmas.
    void ListarTurmasRegularesAluno(TAluno& aluno);
    std::unique_ptr<TAlunoTurma> RecuperarUltimoMovimentoEscola(qint64 codigoAluno, int codigoEscola);
    // How the student came into the link's class, and where the student
    // went after leaving it.
    void RecuperarMovimentacaoEntrada(TAlunoTurma& vinculo);
    void RecuperarMovimentacaoDestino(TAlunoTurma& vinculo);
    // The link's movement as the link's course names it (its own description
    // of the result of that name, when it has one).
    QString DescricaoMovimento(const TAlunoTurma& vinculo);
    static QString DescricaoMatricula(const QString& escola, const QString& curso, EnMovimentacaoAluno::Valores movimento,
                                      const QString& turma, const QString& serie, const QString& textoAnterior = {});
    bool PersistirMatricula(TAluno& aluno);
    bool DesvincularAluno(TAluno& aluno);
    // The school-record entry the database builds for the student of a
    // class being closed, through the school-record service; false when it
    // is missing or fails.
    bool GeraHistoricoAlunoBanco(qint64 codigoAluno, qint64 codigoTurma);
    // Enrols the student in the class: enrolment data with a new login and
    // a random credential (its digest stored, the clear text left in
    // NovaSenha for the operator only), the link MATRICULADO, the
    // pre-enrolment removed, the school record of the year when the course
    // keeps them, and the movement. Stops at the first failing step with its
    // message; false then (the caller's unit of work undoes the rest).
    bool MatricularAlunoTurmaRegular(TAluno& aluno, qint64 codigoTurma, bool recebidoTransferencia,
                                     TData dataMatricula);
    // The start of the school year of the class's calendar (no date when unknown).
    TData InicioAnoLetivoTurma(qint64 codigoTurma);
    // The message when the age on the initial census reference date is out of
    // the stage's limits; empty when it fits or no reference date is set.
    QString VerificarIdadeSerie(TData dataNascimento, const QString& complementoNome, int codigoSerieEtapa);
    // The parts of that check, for a caller that asks it of many students:
    // the stage's age limits (0 for none), the reference date it counts
    // from, and the message from both.
    struct TIdadesSerie {
        int Minima = 0, Maxima = 0, Media = 0;
    };
    TIdadesSerie IdadesSerie(int codigoSerieEtapa);
    TData DataReferenciaIdade();
    static QString CriticaIdadeSerie(TData dataNascimento, TData referencia, const TIdadesSerie& idades,
                                     const QString& complementoNome);
    // Whole years from birth to the date, counted by birthdays.
    static int IdadeEmAnos(TData nascimento, TData referencia);

    // ----- movements -----
    bool PersistirMovimentacao(const TMovimentacaoAluno* movimentacao);
    void RecuperarMovimentacoes(TAluno& aluno);
    QString NomeSerieRemanejamento(qint64 codigoAluno, int codigoEscola);

    // ----- forwarded to the school, staff, series and class logic -----
    // Each of those logic objects is a dependency made sure of on creation;
    // a missing one raises Excecao.
    int CodigoEscolaPorNome(const QString& nome);
    std::unique_ptr<TEscola> RecuperarEscola(int codigo, bool carregarListas);
    std::unique_ptr<TServidor> RecuperarServidor(qint64 codigo);
    std::unique_ptr<TServidor> LocalizarServidor(int codigoEscola, bool restringirEscola, QWidget* pai = nullptr);
    std::unique_ptr<TSerie> RecuperarSerie(int codigo);
    // The students whose newest link in the class is MATRICULADO or
    // REMATRICULADO, by their number in the class, each with that link.
    std::unique_ptr<TListaAlunos> RecuperarAlunosMatriculadosTurma(qint64 codigoTurma);

    // ----- the school year of a class or course -----
    // PeriodoAno filled by the calendar logic for the class or course.
    const TPeriodoAno& RecuperarPeriodoAnoTurma(qint64 codigoTurma);
    const TPeriodoAno& RecuperarPeriodoAnoCurso(int codigoCurso);
    const TPeriodoAno& PeriodoAno() const { return *m_periodoAno; }

    // ----- class finders (the class logic's, created when missing) -----
    // Creates the class logic object when it does not exist and remembers
    // that this object created it.
    void GarantirTurmas();
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegular(int codigoSerie, qint64 codigoTurma,
                                                         bool somenteCursosRegulares, bool somenteAbertas);
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularMovimento(int codigoEscola, int codigoSerie,
                                                                  EnResultado::Valores resultado, qint64 codigoTurma);
    std::unique_ptr<TTurmaAEE> LocalizarTurmaAEE();
    std::unique_ptr<TTurmaComplementar> LocalizarTurmaComplementar();

    // ----- complementary and AEE links -----
    void RecuperarTurmasAEEAluno(TAluno& aluno);
    void RecuperarTurmasCompAluno(TAluno& aluno);
    bool PersistirAlunoTurmaAEE(const TAlunoTurmaAEE& vinculo);
    bool PersistirAlunoTurmaComp(const TAlunoTurmaComp& vinculo);
    bool ExcluirAlunoTurmaAEE(int codigoAlunoTurma, qint64 codigoTurma);
    bool ExcluirAlunoTurmaComp(int codigoAlunoTurma);
    int QuantidadeMatriculasCompAEE(qint64 codigoAluno);
    // Hours and minutes as typed ("07", "30"...).
    TConflitoHorarioAluno ConflitoHorarioTurmasComp(qint64 codigoAluno, const QString& horaInicial,
                                               const QString& minutoInicial, const QString& horaFinal,
                                               const QString& minutoFinal);
    TConflitoHorarioAluno ConflitoHorarioTurmaRegular(qint64 codigoAluno, const QString& horaInicial,
                                                 const QString& minutoInicial, const QString& horaFinal,
                                                 const QString& minutoFinal);
    // Every complementary class of the student (movement MATRICULADO) whose
    // hours clash with the span, in the order found.
    QList<TConflitoHorarioAluno> ConflitosHorarioTurmasComp(qint64 codigoAluno, QTime inicio, QTime fim);
    // Stores the student's situation (the class closing and its undoing).
    bool AlterarSituacaoAluno(qint64 codigoAluno, EnSituacaoAluno::Valores situacao);
    // Two spans clash when equal or when an end of one lies strictly inside
    // the other; spans that only touch do not.
    static bool HorariosConflitantes(QTime inicioA, QTime fimA, QTime inicioB, QTime fimB);

    // ----- pre-enrolments -----
    void RecuperarPreMatricula(TAluno& aluno);
    bool PersistirPreMatricula(TAluno& aluno);
    bool PersistirAlunoPreMatricula(const TAlunoPreMatricula& preMatricula);
    bool ExcluirAlunoPreMatricula(const TAlunoPreMatricula& preMatricula);
    bool ExcluirPreMatriculaAlunos();
    bool ExistemPreMatriculas();
    // The codes joined by ", " in lines of at most 20, each written as
    // prefix + codes.
    static void RegistrarCodigosLog(const QStringList& codigos, const QString& prefixo);
    static bool DataPreMatriculaValida(TData data, int anoAtual = QDate::currentDate().year());
    static bool SeriePermitida(const TAlunoMatricula* candidato, int ordemSerie, const QString& nomeCursoSerie);

    // ----- item lists -----
    void RecuperarTransportes(TAluno& aluno);
    void RecuperarNecessidades(TAluno& aluno);
    void RecuperarTiposAEE(TAluno& aluno);
    void RecuperarRecursos(TAluno& aluno);
    bool PersistirListaTransportes(const TAluno& aluno);
    bool PersistirListaNecessidadesAluno(const TAluno& aluno);
    bool PersistirListaTiposAEEPorAluno(const TAluno& aluno);
    bool PersistirListaRecursosPorAluno(const TAluno& aluno);
    static TCriticaRecurso CriticaRecursos(const TItem& recurso, const TListaItens& recursos,
                                           const TListaItens& necessidades);

    // ----- attachments and occurrences -----
    // The student's attachments without their content.
    void RecuperarAnexos(TAluno& aluno);
    bool PersistirListaAnexos(TAluno& aluno);
    // Lists the file (its full path) as a new attachment, unless the same
    // path is listed and not removed. A file over the size cap raises
    // AnexoIndisponivelException.
    void AdicionarAnexo(TAluno& aluno, const QString& caminho);
    // Compresses every new attachment in memory (zlib, best compression, as
    // the stored ones are); nothing is written beside the user's file. A file
    // that vanished, cannot be read or is over the cap raises
    // AnexoIndisponivelException naming it, before anything is stored.
    void CompactarAnexos(TAluno& aluno);
    static constexpr qint64 kTamanhoMaximoAnexo = 20LL * 1024 * 1024;
    // The stored attachment with its compressed content; null when its row is gone.
    std::unique_ptr<TAnexoAluno> RecuperarAnexo(const TAnexoAluno& anexo);
    // Writes the stored attachment, inflated, into this session's temporary
    // folder under a new name with the attachment's extension, and gives its
    // path. An extension that is not 1 to 8 letters or digits raises
    // AnexoIndisponivelException before anything is written.
    QString RestaurarAnexo(const TAnexoAluno& anexo);
    // The folder of this session's restored attachments, made on first use
    // and removed with this object (the program's shutdown).
    QString PastaTemporaria();
    // Newest first, each with the name of the staff member who noted it.
    void RecuperarOcorrencias(TAluno& aluno);
    // Saves the occurrence of the student ("PersistirOcorrencia"); its code
    // comes back from the database. False (rolled back, reason in
    // UltimoErro) on an error.
    bool PersistirOcorrencia(qint64 codigoAluno, TOcorrencia& ocorrencia);
    // Deletes the occurrence ("ExcluirOcorrencia"). A refusal is shown here:
    // the foreign-key warning, or the unexpected-error box; false then.
    bool ExcluirOcorrencia(const TOcorrencia& ocorrencia);
    // The occurrence window inside "Ocorrencia": committed on OK, rolled back
    // otherwise. An inclusion (no occurrence given) adds the saved one to the
    // student's list and, while the windows stay open after saving, opens
    // again. True when the first window was confirmed.
    bool AbrirCadastroOcorrencia(EnAcao::Valores acao, TOcorrencia* ocorrencia, TAluno& aluno,
                                 QWidget* pai = nullptr);

    // ----- enrolment candidates and student lists -----
    // The candidates of the rows of a student grid's data set (`visao`, the
    // grid's view 0..5; `tipoTurma` 1 regular, 2 complementary, 3 AEE):
    // every row qualifying, or only the selected student's row. Null when
    // none qualifies or the list cannot be built. The data set's current
    // row is kept.
    std::unique_ptr<TListaAlunosMatricula> MontarCandidatosMatricula(TConjuntoDados* dados, int visao,
                                                                     int tipoTurma, const TAluno* selecionado);
    std::unique_ptr<TListaAlunosMatricula> MontarCandidatosPreMatricula(TConjuntoDados* dados, bool umAluno);
    // The distinct non-empty schools (ESCOLA) of the data set's rows.
    static int ContarEscolasDados(TConjuntoDados* dados);
    // The distinct non-empty courses (CURSO) of the data set's rows.
    static int ContarCursosDados(TConjuntoDados* dados);
    std::unique_ptr<TListaAlunos> ListarAlunosPreMatriculadosNaoMatriculados();
    std::unique_ptr<TListaAlunos> ListarAlunosCurso(int codigoCurso);
    // NOMEAFETIVO when not empty, else NOME.
    static QString NomeAlunoRegistro(const QString& nome, const QString& nomeAfetivo);

    // ----- the search dialog -----
    // Data source slot 1 ("LOCALIZARALUNOS") with the base condition.
    TOrigemDados* PrepararBusca(bool somenteMatriculados);
    TOrigemDados* PrepararBuscaCondicao(const TCondicao& condicao);
    // The base condition and, unless the text is blank, the names or social
    // names that contain it (quotes, "%" and "_" taken literally).
    void FiltrarNomeLocalizacao(const QString& texto, const TCondicao& base);
    TCondicao CondicaoBusca() const { return m_condicaoBusca; }
    TOrigemDados* OrigemDados(int slot) const;
    // The search dialog; null when cancelled.
    std::unique_ptr<TAluno> LocalizarAluno(bool somenteMatriculados, QWidget* pai = nullptr);
    std::unique_ptr<TAluno> LocalizarAlunoTitulo(bool somenteMatriculados, const QString& titulo,
                                                 QWidget* pai = nullptr);
    // The search for a student of final minutes: with `somenteOutros`, the
    // students the minutes can still take (a NOA minutes: its NOA students
    // not listed yet; the main minutes: students listed in no minutes row
    // among those it holds), otherwise only the student given.
    std::unique_ptr<TAluno> LocalizarAlunoAta(bool somenteOutros, const TAta& ata, qint64 codigoAluno,
                                              QWidget* pai = nullptr);
    static TCondicao CondicaoBuscaAta(bool somenteOutros, const TAta& ata, qint64 codigoAluno);

    // ----- the query window (UntLGAlunosConsulta.cpp) -----
    // "ALUNOS": the grid's data source, refreshed by the database event.
    static const QString kOrigemConsulta;
    // Creates the query window (or shows the open one); its closing frees
    // this object.
    void AbrirConsulta();
    // Closes the window, which frees this object once it is closed; false
    // when none is open.
    bool FecharConsulta();
    QWidget* JanelaConsulta() const;
    // Re-runs the grid with its filters (the window's refresh when open).
    void AtualizarConsulta();

    // The grouped counts of the grid's students: the grid's current filter
    // condition under the query the view and key give (AgrupamentoAlunos).
    // The counts live in their own data set, which counts again on every
    // "ALUNOS" event; the grid's data source is not touched. Errors reach
    // the caller.
    TConjuntoDados* AgruparConsulta(const TConsultaAgrupada& consulta);
    void DesagruparConsulta();
    const TAgrupamentoAlunos* Agrupamento() const { return m_agrupamento.get(); }

    // The quick filters of the legend and the birthday months: tipo
    // "matricula" ("matriculado" / "nao matriculado"), "resultado" (a result
    // text), "recebido", "censo inicial" / "censo final" ("enviado" / "nao
    // enviado"), "aniversario" (a month number). A legend filter replaces the
    // other legend filters; a month replaces the month. "matriculado" with a
    // school chosen filters by that school instead.
    static void AplicarFiltroRapido(TGerenciadorFiltros& filtros, const QString& tipo, const QString& opcao,
                                    const QString& escola);
    // The school filter of the view (its school column): replaced when
    // `forcar` or when none exists; "TODAS" only removes it.
    static void FiltrarEscola(TGerenciadorFiltros& filtros, const QString& escola, int visao, bool forcar);
    static void RemoverFiltroMatriculado(TGerenciadorFiltros& filtros);
    // The school column of the view: its field and its grid title.
    static QString CampoEscolaVisao(int visao);
    static QString TituloEscolaVisao(int visao);
    // The change read of the student grid (TOrigemDados::SetSinalMudancas):
    // the default view, whole or filtered by one school (its school filter,
    // joined to the others by AND only), reads the marks the database
    // leaves for each student a commit changed; any other grid re-reads at
    // every event.
    static std::optional<TSinalMudancas> SinalMudancasGrade(const QString& consulta, const TCondicao& condicao);
    // That read: the marks of the students changed after a position, in
    // the order their commits ended (TSinalMudancas's marks form); for a
    // grid of one school, each mark also says whether its student ended
    // that commit out of the school.
    static TSinalMudancas SinalMarcasAlunos(const std::optional<QString>& escola = std::nullopt);
    // Fields the quick filters test that the grid shows only worded (the
    // final result): the filter manager accepts them.
    static QStringList CamposFiltroRapido();
    // The students of the shown rows enrolled with the result (its text),
    // each with its name, birth date and the names of its class link; the
    // data set's current row is kept.
    std::unique_ptr<TListaAlunos> ListarAlunosResultado(TConjuntoDados& dados, const QString& resultado);
    // The students' codes of the rows (fetching them all), or only of the rows
    // with a class (`somenteComTurma`), in row order; the current row is kept.
    static QList<qint64> CodigosAlunos(TConjuntoDados& dados, bool somenteComTurma = false);
    // The document models of the students, in code order.
    std::unique_ptr<TListaModelosDocumentos> ModelosDocumentos();
    // The legend hint of a result: the wordings the active courses give it,
    // in title case; empty without a result.
    QString DicaLegenda(const QString& resultado);

    // One item list's catalogue, link table and operation names.
    struct TListaCatalogo;

    // The logged user holds the action of the student module.
    static bool TemPermissao(const QString& acao);
    TDataAccess& Dados() const { return *m_dados; }
    int QuantidadeComandos() const { return m_comandos; }

private:
    TLGAlunos();

    std::unique_ptr<TComandoSQL> Consultar(const QString& sql, const TParametros& parametros = {});
    // Plain reads that read as no row after a database error (a lost
    // connection still ends the program in the data layer).
    QVariant ConsultarValorSemErro(const QString& sql, const TParametros& parametros = {});
    QStringList ConsultarTextosSemErro(const QString& sql, const TParametros& parametros = {});
    void Executar(const QString& sql, const TParametros& parametros = {});
    // Runs `acao` in the named transaction; false (rolled back, reason in
    // UltimoErro) when it raises.
    bool EmTransacao(const QString& nome, const std::function<void()>& acao);

    void LerCampos(TAluno& aluno, qint64 codigo);
    // The names behind the student's codes, `valor(i)` the i-th column of
    // the names statement.
    static void AplicarNomes(TAluno& aluno, const std::function<QVariant(int)>& valor);
    static void AdicionarItem(TListaItens& itens, int codigo, const QString& nome, const QString& tipo, bool vinculado);
    // lidos: the list's links of the selected students, already read (null:
    // read them here).
    void RecuperarListaDosAlunos(const TListaCatalogo& lista, const QString& selecao, const TParametros& parametros,
                                 const TAlunosPorCodigo& alunos, bool errosAoChamador,
                                 const QHash<qint64, QList<int>>* lidos = nullptr);
    // The four lists' links of each student (transports, AEE kinds, needs,
    // resources), as the columns ColunasListas adds to a statement over the
    // students give them.
    using TVinculosListas = std::array<QHash<qint64, QList<int>>, 4>;
    static QStringList ColunasListas(const QString& codigoAluno);
    static void LerColunasListas(const TComandoSQL& c, int primeira, qint64 codigo, TVinculosListas& vinculos);
    // lidos: the links already read (null: read here in one pass).
    void RecuperarListasDosAlunos(const QString& selecao, const TParametros& parametros,
                                  const TAlunosPorCodigo& alunos, const TVinculosListas* lidos = nullptr);
    // The selected students' rows (of `campos` only, unless empty) with the
    // names behind their codes; `extras` more columns over the student row
    // A, handed to `lerExtras` with the index of the first.
    TAlunosPorCodigo LerAlunosDaSelecao(const QString& selecao, const TParametros& parametros,
                                        const QStringList& campos, const QStringList& extras,
                                        const std::function<void(qint64, const TComandoSQL&, int)>& lerExtras);
    std::unique_ptr<TAluno> AbrirBusca(const QString& titulo, QWidget* pai);
    std::unique_ptr<TAluno> PrimeiroAluno(const QString& sql, const TParametros& parametros);
    // Some student other than the one the query excludes holds the value.
    bool ValorDeOutroAluno(const QString& sql, const TParametros& parametros);
    void LerVinculo(TAlunoTurma& vinculo, const TProcedimento& procedimento);
    // The clashing classes of the rows of `sql`; with `todos` false, only the first.
    QList<TConflitoHorarioAluno> Conflitos(const QString& sql, const TParametros& parametros, const QString& campoNome,
                                           const QString& campoCodigo, const QString& prefixo, QTime inicio, QTime fim,
                                           bool todos);
    void RecuperarLista(const TListaCatalogo& lista, TAluno& aluno, bool errosAoChamador);
    bool PersistirLista(const TListaCatalogo& lista, const TAluno& aluno);

    // Defined with the windows (UntLGAlunosJanelas.cpp).
    void FecharJanelaAoLiberar();

    // The order in which the dependencies are made sure of and freed. Only
    // the very instance made here is freed: one freed meanwhile and made
    // again by a menu entry belongs to its query window.
    RegistroLogicas::TDependencias m_dependencias{
        EnModulos::ModuloEscolas, EnModulos::ModuloServidores, EnModulos::ModuloCursos, EnModulos::ModuloSeries,
        EnModulos::ModuloDisciplinas, EnModulos::ModuloPeriodosLetivos, EnModulos::ModuloHistoricos,
        EnModulos::ModuloAtas, EnModulos::ModuloCalendarios};
    QPointer<QWidget> m_janela;
    std::unique_ptr<TAgrupamentoAlunos> m_agrupamento;
    // The class logic, when made here for a class search or a window of
    // the class: freed with this object unless the class query window
    // opened meanwhile holds it (its windows would lose it from under them).
    RegistroLogicas::TDependencias m_turmas{EnModulos::ModuloTurmas};
    std::unique_ptr<TPeriodoAno> m_periodoAno;
    std::unique_ptr<QTemporaryDir> m_pastaTemporaria;
    std::unique_ptr<TDataAccess> m_dados;
    TCondicao m_condicaoBusca;
    QString m_ultimoErro;
    int m_comandos = 0;
};
