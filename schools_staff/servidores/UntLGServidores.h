#pragma once
// TLGServidores: the logic object of the staff module (EnModulos 4,
// "Servidores"), one per process, created and freed through the registry of
// logic objects. It reads, saves and deletes whole staff members with their
// school links, census items and higher-education courses, gives a new staff
// member its web access, answers the lookups and duplicate checks of the
// staff windows and the census import, checks the higher-education courses,
// and opens the staff and teacher search dialogs. The school and class logic
// objects it depends on are created through the registry when missing and
// freed with it when it created them.
//
// Every value from a user or a file reaches the database as a parameter;
// table and column names come only from this module's fixed lists. A query
// that fails raises: only a query that finds nothing answers 0, empty or a
// new staff member.
#include "ClsCondicao.h"
#include "ClsCursoSuperior.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "ClsServidor.h"
#include "ClsVinculoProfessorTurma.h"
#include "EnumAcao.h"
#include "EnumFuncaoProfessor.h"
#include "EnumTipoTurma.h"
#include "IntCadastroServidor.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>

class QWidget;
class TComandoSQL;
class TConjuntoDados;
class TListaModelosDocumentos;
class TModeloDocumento;
struct TSecoesFicha;
class TDataAccess;
class TEscola;
class TOrigemDados;

class TLGServidores : public TLogicaUnica<TLGServidores> {
    friend class TLogicaUnica<TLGServidores>;

public:
    using TFabricaCadastro = std::function<std::unique_ptr<ICadastroServidor>()>;
    using TFabricaCadastroEscola = std::function<std::unique_ptr<ICadastroEscolaServidor>()>;

    ~TLGServidores();

    static void SetFabricaCadastro(TFabricaCadastro fabrica);
    static void SetFabricaCadastroEscola(TFabricaCadastroEscola fabrica);
    // Installs the module's own registration and link windows.
    static void InstalarJanelas();

    // The school and class logic objects: each one missing is created and
    // remembered as created by this object; freed again in the same order.
    void CriarDependencias();
    void LiberarDependencias();

    // The module's logical transaction "SERVIDORES".
    void IniciarTransacao();
    void ConfirmarTransacao();
    void CancelarTransacao();

    // ----- whole staff members -----
    // The registration window for the action (1 inclusion of code 0, 2
    // alteration, 4 viewing) inside "SERVIDORES": committed on OK, rolled
    // back otherwise. After a confirmed inclusion, unless the windows close
    // after a save, a new inclusion opens at once. True when the first window
    // was confirmed.
    bool CadastrarServidor(EnAcao::Valores acao, qint64 codigo);
    // The staff member of the code with its links, courses, weekly lessons
    // and item lists; code 0: a new staff member whose item lists hold every
    // item unchecked. Errors (a code that does not exist included) reach the
    // caller.
    std::unique_ptr<TServidor> RecuperarServidor(qint64 codigo);
    // Saves the staff member (PROCPERSISTIRSERVIDOR, which gives a new one
    // its code), its web access on inclusion, and its five lists, and logs
    // the inclusion (1) or alteration (2), all in one unit of work. Any
    // failure (the web access or an item of a list included) undoes the
    // whole save, leaves the staff member's codes, login and password as
    // they were and answers false with the reason in UltimoErro. After an
    // inclusion `senhaInicial` receives the new web password in the clear:
    // the only copy, for the saving operator to be shown once.
    bool PersistirServidor(EnAcao::Valores acao, TServidor& servidor, QString* senhaInicial = nullptr);
    // Gives the staff member (already saved) its web access: login = the code
    // padded with zeros to six digits, password = a new random one from the
    // system's secure source, of which only a salted slow hash is stored
    // (Senha). Returns the clear password; raises on failure.
    QString PersistirLoginSenha(TServidor& servidor);
    // Deletes the staff member with its links and items, and logs it. A
    // staff member still in use is refused with the module's warning; any
    // other failure shows the error. False when not deleted.
    bool ExcluirServidor(qint64 codigo);
    // Never null: a new staff member (code 0) when none is found.
    std::unique_ptr<TServidor> RecuperarServidorPorINEP(qint64 codigoInep);
    // WIN_PTBR: letter case and accents do not matter. The date as
    // "dd/mm/yyyy"; a text that is not a date finds nobody.
    std::unique_ptr<TServidor> RecuperarServidorPorNomeNascimento(const QString& nome, const QString& dataNascimento);
    // By the CPF's digits, whatever form the row keeps it in.
    std::unique_ptr<TServidor> RecuperarServidorPorCPF(const QString& cpf);
    // Many staff members at once: each one as RecuperarServidor gives it
    // (row, names, links, courses, weekly lessons and item lists), read in a
    // fixed number of statements per kLoteServidores codes. A code without a
    // staff member (or not positive) is left out; repeated codes count once.
    using TServidoresPorCodigo = std::unordered_map<qint64, std::unique_ptr<TServidor>>;
    static constexpr int kLoteServidores = 200;
    TServidoresPorCodigo RecuperarServidores(const QList<qint64>& codigos);
    // The same for the staff members a selection names: `selecao` is a
    // SELECT naming each of them once in a column CODIGOSERVIDOR (a code
    // without a staff member is left out), `parametros` its parameters; the
    // same statements whatever the number of staff members.
    TServidoresPorCodigo RecuperarServidores(const QString& selecao, const TParametros& parametros);
    const QString& UltimoErro() const { return m_ultimoErro; }

    // ----- school links -----
    // The link window inside "EscolaServidor"; a confirmed inclusion appends
    // the new link to the staff member's list (and, unless the windows close
    // after a save, opens another inclusion). Nothing reaches the database.
    bool CadastrarEscolaServidor(EnAcao::Valores acao, TServidor& servidor, TVinculoServidorEscola* vinculo);
    void RecuperarEscolasServidor(TServidor& servidor);
    void RecuperarEscolasServidorNaEscola(TServidor& servidor, int codigoEscola);
    // Pending action 3 deletes (a link never saved is only dropped), any
    // other non-zero action saves; false (reason in UltimoErro) at the first
    // link that fails.
    bool PersistirListaEscolasServidor(TServidor& servidor);
    bool PersistirEscolaServidor(TVinculoServidorEscola& vinculo);
    // A link in use by a class is refused with the module's warning.
    bool ExcluirEscolaServidor(TVinculoServidorEscola& vinculo);
    // The link has classes for its teacher role (see the role table).
    bool VinculoPossuiTurmas(qint64 codigoServidor, int codigoEscola, EnFuncaoProfessor::Valores funcao,
                             int codigoEscolaServidor);
    bool PossuiDisciplinasTurmaRegular(qint64 codigoServidor, int codigoEscola, EnFuncaoProfessor::Valores funcao);
    bool PossuiTurmaRegular(int codigoEscolaServidor);
    bool PossuiTurmaAEE(int codigoEscolaServidor);
    bool PossuiTurmaComplementar(qint64 codigoServidor, int codigoEscola);
    void RecuperarAulasSemanaServidor(TServidor& servidor);

    // ----- the three item families -----
    struct TFamiliaItens;  // where a family's items live and how they are saved
    void RecuperarDeficienciasServidor(TServidor& servidor);
    void RecuperarPosGraduacoesServidor(TServidor& servidor);
    void RecuperarOutrosCursosServidor(TServidor& servidor);
    // {Exclusão} deletes, any other non-empty set saves; false (reason in
    // UltimoErro) at the first item that fails.
    bool PersistirListaDeficienciasServidor(const TServidor& servidor);
    bool PersistirListaPosGraduacoesServidor(const TServidor& servidor);
    bool PersistirListaOutrosCursosServidor(const TServidor& servidor);
    // Each raises Excecao with its prefixed message on failure.
    void PersistirDeficienciaServidor(qint64 codigoServidor, int codigoItem);
    void ExcluirDeficienciaServidor(qint64 codigoServidor, int codigoItem);
    void PersistirPosGraduacaoServidor(qint64 codigoServidor, int codigoItem);
    void ExcluirPosGraduacaoServidor(qint64 codigoServidor, int codigoItem);
    void PersistirOutroCursoServidor(qint64 codigoServidor, int codigoItem);
    void ExcluirOutroCursoServidor(qint64 codigoServidor, int codigoItem);

    // ----- higher-education courses -----
    void RecuperarCursosSuperioresServidor(TServidor& servidor);
    // Null when the institution cannot be read; empty when it does not exist.
    std::unique_ptr<TInstituicaoSuperior> RecuperarInstituicaoSuperior(int codigo);
    bool PersistirListaCursosSuperioresServidor(TServidor& servidor);
    bool PersistirCursoSuperiorServidor(const TCursoSuperior& curso);
    // Raises Excecao with its prefixed message on failure.
    void ExcluirCursoSuperiorServidor(const TCursoSuperior& curso);

    // ----- lookups -----
    QStringList ListarPaises();
    QStringList ListarEmissoresIdentidade();
    QStringList ListarCartorios();
    int CodigoPais(const QString& nome);
    int CodigoEmissorIdentidade(const QString& nome);
    int CodigoCargo(const QString& cargo);
    QString NomePais(int codigo);
    QString NomeEmissorIdentidade(int codigo);
    QStringList ListarFuncoes();
    QStringList ListarSetores();
    QStringList ListarLocaisOrigem();
    QStringList ListarAreasCursoSuperior();
    QStringList ListarCursosSuperiores(const QString& area, const QString& grau);
    // The institutions of the municipality by name; a name kept there for
    // more than one institution is shown once for each, with its code beside
    // it: "NAME (code)".
    QStringList ListarInstituicoesSuperiores(int codigoMunicipio);
    int CodigoAreaCursoSuperior(const QString& area);
    QString CodigoCursoSuperior(int codigoArea, const QString& nomeCurso);
    // The code of the institution shown by that text of the municipality's
    // list; 0 when none is, as for a name that several of them share.
    int CodigoInstituicaoSuperior(const QString& texto, int codigoMunicipio);
    // The text the municipality's list shows for the institution; empty when
    // it is not in that list.
    QString TextoInstituicaoSuperior(int codigo, int codigoMunicipio);
    EnGrauCursoSuperior::Valores GrauCursoSuperior(const QString& codigoCurso);

    // ----- duplicate checks: any other staff member than the own one -----
    // The table and both columns must be among the known ones (Excecao
    // otherwise); an empty value never counts as used. The CPF is compared
    // by its digits (ChavesPessoa), so the blank mask is no CPF and a row
    // that keeps it in another form still holds it.
    bool ExisteValorDuplicado(const QString& colunaValor, const QString& tabela, qint64 codigoProprio,
                              const QVariant& valor, const QString& colunaCodigo);
    bool ExisteServidorMesmoNome(const QString& nome, qint64 codigoProprio);
    bool ExisteServidorMesmoNomeNascimento(const QString& nome, qint64 codigoProprio, const QString& dataNascimento);

    // ----- higher-education course checks -----
    // Each clears `linhas` and adds one "FIELD n=message" line per problem
    // (n the course's slot); true when it added none.
    bool VerificarCursoSuperiorExiste(const QString& codigo);
    bool ValidarCodigoCursoSuperior(const TCursoSuperior& curso, QStringList& linhas);
    bool ValidarInstituicaoCursoSuperior(const TCursoSuperior& curso, QStringList& linhas);
    bool ValidarAnoConclusao(const TCursoSuperior& curso, QStringList& linhas);
    bool ValidarCursoSuperior(const TCursoSuperior& curso, QStringList& linhas);
    static constexpr int kAnoMinimoConclusao = 1940;

    // ----- the school logic -----
    std::unique_ptr<TEscola> RecuperarEscola(int codigo, bool carregarListas, bool carregarCursos,
                                             bool carregarTurmas);
    std::unique_ptr<TEscola> LocalizarEscola(QWidget* pai = nullptr);

    // ----- the search dialogs -----
    static constexpr int kSlotLocalizacao = 1;
    // The staff search: every staff member, or (restricted) those linked to
    // the school. Null when cancelled.
    std::unique_ptr<TServidor> LocalizarServidor(int codigoEscola, bool restringirEscola, const QString& titulo,
                                                 QWidget* pai = nullptr);
    // The teacher search: the school's links with one of the roles (a set
    // that must not be empty), without those already in the class of that
    // kind. The chosen link, or null when cancelled.
    std::unique_ptr<TVinculoProfessorTurma> LocalizarProfessor(int codigoEscola, int codigoTurma,
                                                               const QString& titulo,
                                                               EnFuncaoProfessor::ConjuntoValores funcoes,
                                                               EnTipoTurma::Valores tipoTurma,
                                                               QWidget* pai = nullptr);
    // The search's data source in the slot with its base condition; a slot
    // already holding the same search is filtered and re-run, any other is
    // (re)created. Roles make it the teacher search.
    TOrigemDados* PrepararLocalizacao(int slot, int codigoEscola, EnFuncaoProfessor::ConjuntoValores funcoes,
                                      bool buscaServidor, bool restringirEscola, const QString& nome,
                                      EnTipoTurma::Valores tipoTurma, int codigoTurma);
    // The two searches' data sources as their dialogs show them.
    TOrigemDados* PrepararLocalizacaoServidores(int codigoEscola, bool restringirEscola);
    TOrigemDados* PrepararLocalizacaoProfessores(int codigoEscola, int codigoTurma,
                                                 EnFuncaoProfessor::ConjuntoValores funcoes,
                                                 EnTipoTurma::Valores tipoTurma);
    TOrigemDados* OrigemDadosLocalizacao(int slot) const;
    // The base condition and, unless the typed text is blank, the rows whose
    // name (or, for teachers, role) contains it; the text compared as it is.
    void FiltrarLocalizacaoServidores(const QString& texto, const TCondicao& base);
    void FiltrarLocalizacaoProfessores(const QString& texto, const TCondicao& base);

    // ----- the query window (UntLGServidoresJanelas.cpp) -----
    // The grid's data source, named after the database event that refreshes it.
    static const QString kOrigemConsulta;  // "SERVIDORES"
    // Opens the staff query window (built when missing) and shows it; its
    // closing frees this object.
    void ExibirConsulta();
    // Closes the window (which frees this object); false when none is open.
    bool FecharConsulta();
    QWidget* JanelaConsulta() const;
    // Re-runs the grid (with its filters) on the same row; a failure leaves
    // the grid as it was.
    void AtualizarConsulta();
    void OrdenarConsulta(const QString& ordem);
    // The grid's filters; without the window there are none.
    // The filter window on the column; on OK the filters are kept (for
    // "Todos os servidores") and true.
    bool MostrarFiltros(const QString& titulo);
    // "todos" removes every user filter, a column title that column's.
    void RemoverFiltros(const QString& titulo);
    bool PossuiFiltros() const;
    int Localizar(const QString& titulo, int x, int y);
    // The quick filters, each replacing its own: "vinculo" ("vinculado",
    // "nao vinculado"), "censo inicial" ("enviado", "nao enviado") and
    // "aniversario" (the month "1" .. "12"). Another value only removes the
    // kind's filter.
    void FiltrarPorTipo(const QString& tipo, const QString& valor);
    // The school filter of the views that have schools ("TODAS": none).
    // Without `forcar` a school filter the user already has stays.
    void FiltrarPorEscola(const QString& nomeEscola, const QString& visao, bool forcar);
    // The distinct school names of a view (none for view 0), blanks left out.
    QStringList ListarNomesEscolas(int visao);

    // ----- documents from document models and the record sheet -----
    // The document models of the staff module, in code order.
    std::unique_ptr<TListaModelosDocumentos> ModelosDocumentos();
    // The observation of a model that asks for one; false when cancelled.
    bool SolicitarObservacoes(QString& observacao);
    // The model for the grid's current row, or for every row (the grid's
    // filters choose them). A model that asks for observations asks first;
    // cancelled, nothing is printed. Refusals of the document reach the caller.
    void ImprimirDocumentoServidor(const TModeloDocumento& modelo, const TConjuntoDados& dados);
    void ImprimirDocumentoServidores(const TModeloDocumento& modelo, TConjuntoDados& dados);
    // The staff members of those rows of a staff grid, each read once with
    // its school links (in the link view, the row's link selected), in row
    // order: the fields the documents print come from the grid itself when
    // it holds them, else from one statement per batch of rows.
    std::unique_ptr<TListaServidores> ServidoresDocumento(const TConjuntoDados& dados, const QList<int>& linhas);
    // The record sheet's options window for the staff member.
    void ExibirOpcoesFicha(qint64 codigo, QWidget* pai = nullptr);
    // Reads the staff member and prints its record sheet with the sections
    // chosen; a failure shows the error box with its reason, and then
    // nothing was written, opened or logged.
    void ImprimirFichaServidor(qint64 codigo, const TSecoesFicha& secoes);

    // The logged user holds the action of the staff module.
    static bool TemPermissao(const QString& acao);
    TDataAccess& Dados() const { return *m_dados; }

private:
    // The windows close after a save (true without settings).
    static bool FecharJanelas();
    TLGServidores();
    void FecharJanelaAoLiberar();
    void LerVinculosServidores(const QHash<qint64, QList<TServidor*>>& servidores);
    // The school links of the staff members a selection names (as above).
    void LerVinculosSelecao(const QHash<qint64, QList<TServidor*>>& servidores, const QString& selecao,
                            const TParametros& parametros);
    // " IN (:C0, :C1, ...)" with the codes appended to the parameters.
    static QString ListaCodigos(const QList<qint64>& codigos, TParametros& parametros);
    // The FROM of the higher-education institution lookups: the institution
    // (I) with its municipality (M), state (U), type (T) and administrative
    // dependency (D), the names left blank when missing.
    static const char* const kDeInstituicoesSuperiores;
    // A selection (as RecuperarServidores takes) of the staff members with these codes.
    static QString SelecaoCodigos(const QList<qint64>& codigos, TParametros& parametros);
    // A statement over the selection: the text's %1 is where the selection
    // goes, as the derived table X.
    using TConsultaLote = std::function<TComandoSQL&(const QString& sql)>;
    // Runs a statement of the batch reads, prepared once per connection for
    // its text; it stays the batch's, read to its end before the next.
    TComandoSQL& ConsultarLote(const QString& sql, const TParametros& parametros);
    void LerServidoresSelecao(const QString& selecao, const TParametros& parametros, TServidoresPorCodigo& servidores);
    void LerCursosSuperioresServidores(const QHash<qint64, TServidor*>& servidores, const TConsultaLote& consultar);
    void LerAulasSemanaServidores(const QHash<qint64, TServidor*>& servidores, const TConsultaLote& consultar);

    std::unique_ptr<TComandoSQL> Consultar(const QString& sql, const TParametros& parametros = {});
    QVariant ConsultarValor(const QString& sql, const TParametros& parametros = {});
    QStringList ConsultarTextos(const QString& sql, const TParametros& parametros = {}, bool semBrancos = false);
    // The municipality's institutions as its list shows them, each text with
    // its code, in the list's order.
    QList<QPair<QString, int>> InstituicoesSuperioresListadas(int codigoMunicipio);
    bool Existe(const QString& sql, const TParametros& parametros);

    bool AbrirCadastro(EnAcao::Valores acao, qint64 codigo);
    std::unique_ptr<TServidor> LerPrimeiroServidor(const QString& sql, const TParametros& parametros);
    void LerEscolas(TServidor& servidor, const QString& condicao, const TParametros& parametros);
    // One link of the current row of a link query, appended to the staff member.
    static void LerVinculo(TServidor& servidor, const TComandoSQL& c);
    void ImprimirModelo(const TModeloDocumento& modelo, const QString& observacao,
                        std::unique_ptr<TListaServidores> servidores);
    void SalvarVinculo(TVinculoServidorEscola& vinculo);
    void ApagarVinculo(const TVinculoServidorEscola& vinculo);
    void SalvarCursoSuperior(const TCursoSuperior& curso);
    void RecuperarItensEnumerados(const TFamiliaItens& familia, TServidor& servidor);
    bool PersistirListaItens(const TFamiliaItens& familia, const TServidor& servidor);
    void GravarItem(const TFamiliaItens& familia, bool excluir, qint64 codigoServidor, int codigoItem);
    void FiltrarLocalizacao(const TCondicao& base, const TCondicao& digitado);

    RegistroLogicas::TDependencias m_dependencias{EnModulos::ModuloEscolas, EnModulos::ModuloTurmas};
    std::unique_ptr<TDataAccess> m_dados;
    QString m_ultimoErro;
    QString m_buscaLocalizacao;  // the data-source name slot 1 was made for
    QPointer<QWidget> m_janela;  // the query window, while open
};
