#pragma once
// TLGEscolas: the logic object of the school module (EnModulos 3,
// "Escolas"), one per process. It reads, saves and deletes whole schools
// with their eighteen census item lists, finds schools and looks up the
// small tables the school registration needs, opens the school search
// dialog, and drives the school query window. The course, class and staff
// logic objects it depends on are created through the registry of logic
// objects when missing and freed with it when it created them.
//
// Every value from a user or a file reaches the database as a parameter;
// table and column names come only from this module's fixed lists.
#include "ClsBaseLista.h"
#include "ClsComandoSQL.h"
#include "ClsCondicao.h"
#include "ClsEscola.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "EnumAcao.h"
#include "EnumSituacaoEscola.h"
#include "IntCadastroEscola.h"
#include "UntVinculosEscola.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QWidget;
class TBancoDados;
class TDataAccess;
class TProcedimento;
class TOrigemDados;
class TGerenciadorFiltros;

// The schools chosen in the search dialog with multiple selection; the list
// owns them.
class TListaEscolas : public TListaBase<TEscola> {
public:
    explicit TListaEscolas(bool possuiItens = true) : TListaBase(possuiItens) {}
};

// The classes and staff of a school are read by the logic that owns those
// tables; the school logic asks it through here. Nothing installed: those
// lists stay empty.
class ILigacoesEscola {
public:
    virtual ~ILigacoesEscola() = default;
    virtual void RecuperarTurmasEscola(TEscola& escola) = 0;
    virtual void RecuperarServidoresEscola(TEscola& escola) = 0;
    virtual void RecuperarFuncionariosCenso(TEscola& escola) = 0;
};

class TLGEscolas : public TLogicaUnica<TLGEscolas> {
    friend class TLogicaUnica<TLGEscolas>;

public:
    using TFabricaCadastro = std::function<std::unique_ptr<ICadastroEscola>()>;
    using TFabricaEquipamento = std::function<std::unique_ptr<ICadastroEquipamento>()>;
    using TFabricaCursoEscola = std::function<std::unique_ptr<ICadastroCursoEscola>()>;

    ~TLGEscolas();

    // The windows and readers of other modules (see IntCadastroEscola.h).
    static void SetFabricaCadastro(TFabricaCadastro fabrica);
    static void SetFabricaEquipamento(TFabricaEquipamento fabrica);
    static void SetFabricaCursoEscola(TFabricaCursoEscola fabrica);
    static void SetLigacoes(std::shared_ptr<ILigacoesEscola> ligacoes);

    // The course, class and staff logic objects, in that order: each one
    // missing is created and remembered as created by this object.
    void CriarDependencias();
    // Frees those this object created that still exist, in the same order.
    void LiberarDependencias();
    // The staff logic (the manager's search), created when missing and then
    // freed with this object.
    void CriarServidores();

    // The module's logical transaction "ESCOLAS".
    void IniciarTransacao();
    void ConfirmarTransacao();
    void CancelarTransacao();

    // ----- whole schools -----
    // The school of the code (0 or a missing code: a new school with its
    // presets and every list built unmarked). Errors reach the caller.
    std::unique_ptr<TEscola> RecuperarEscola(int codigo, bool carregarListas, bool carregarCursos,
                                             bool carregarTurmas);
    // Saves the school (PROCPERSISTIRESCOLA, which gives a new school its
    // code) and its eighteen lists, and logs the inclusion (1) or
    // alteration (2), all in one unit of work. Any failure, an item of a
    // list included, undoes the whole save, leaves the school's code as it
    // was and answers false with the reason in UltimoErro.
    bool PersistirEscola(EnAcao::Valores acao, TEscola& escola);
    // Deletes the school and logs it. A school still in use is refused with
    // the warning of the module; any other failure shows the error. False
    // when not deleted.
    bool ExcluirEscola(int codigo);
    // The registration window for the action (1 inclusion of code 0, 2
    // alteration, 4 viewing) inside "ESCOLAS": committed on OK, rolled back
    // otherwise. A confirmed inclusion opens the new school at once for
    // alteration and then, unless the windows close after a save, a new
    // inclusion. True when the first window was confirmed.
    bool CadastrarEscola(EnAcao::Valores acao, int codigo);
    static QString MontarEnderecoCompleto(const TEscola& escola);
    // Why the last save failed.
    const QString& UltimoErro() const { return m_ultimoErro; }

    // ----- course links of a school (TABESCOLA_CURSO) -----
    // Appends the school's links, course by course; a failing query keeps
    // what was read.
    void RecuperarCursosEscola(TEscola& escola);
    // The link window inside "VinculoEscolaCurso" (1 inclusion of a new link
    // when `vinculo` is null, 2 alteration of `vinculo`): committed on OK,
    // rolled back otherwise. A confirmed new link joins the school's list;
    // then, unless the windows close after a save, a further inclusion
    // opens. True when the first window was confirmed.
    bool CadastrarCursoEscola(EnAcao::Valores acao, TEscola& escola, TVinculoCursoEscola* vinculo);
    // Saves the link (a new one, or its activity flag) and its log line
    // ("PersistirCursoNaEscola"); false, rolled back, with the reason in
    // UltimoErro on failure.
    bool PersistirCursoNaEscola(const TVinculoCursoEscola& vinculo);
    // Removes the link and logs it ("ExcluirCursoDaEscola"). A refusal by
    // the database (rows still refer to it) shows the module's warning;
    // any other failure answers false with the reason in UltimoErro.
    bool ExcluirCursoDaEscola(int codigoEscola, int codigoCurso);
    // The school has a regular class of a series of the course; a school
    // record of the course was issued at the school.
    bool PossuiTurmasCurso(int codigoEscola, int codigoCurso);
    bool PossuiHistoricosCurso(int codigoEscola, int codigoCurso);
    // A course with classes or school records at the school cannot be
    // unlinked: the warning is shown and the answer is false.
    bool PodeDesvincularCurso(int codigoEscola, int codigoCurso);

    // ----- census item lists -----
    // Builds the family's items of the school and appends them to its list.
    void RecuperarLista(VinculosEscola::EnFamilia familia, TEscola& escola);
    // Walks the family's list: the family's save set links an item,
    // {Exclusão} unlinks it, anything else leaves it. False (rolled back,
    // reason in UltimoErro) at the first item that fails.
    bool PersistirLista(VinculosEscola::EnFamilia familia, const TEscola& escola);
    // Links one item (its extra values too: quantity, indigenous languages,
    // the stage's modality); false, rolled back and silent on failure.
    bool PersistirItem(VinculosEscola::EnFamilia familia, int codigoEscola, const TItemVinculoEscola& item);
    bool PersistirItem(VinculosEscola::EnFamilia familia, int codigoEscola, int codigoItem);
    // Unlinks one item; a refusal by the database shows the family's
    // warning (when it has one). False on failure.
    bool ExcluirItem(VinculosEscola::EnFamilia familia, int codigoEscola, const TItemVinculoEscola& item);
    bool ExcluirItem(VinculosEscola::EnFamilia familia, int codigoEscola, int codigoItem);
    bool PersistirEtapaEscola(int codigoEscola, int codigoModalidade, int codigoEtapaCenso);
    bool ExcluirEtapaEscola(int codigoEscola, int codigoModalidade, int codigoEtapaCenso);
    // A slot (1 to 6) holds one other school, by its census code; clearing a
    // slot deletes that slot only.
    bool PersistirEscolaCompartilhada(int codigoEscola, int codigoEscolaCompartilhada, int ordem);
    bool ExcluirEscolaCompartilhada(int codigoEscola, int ordem);
    // Links many items of a school in one statement (families other than
    // the stages and the shared-building slots), each exactly as
    // PersistirItem would: each one that fails is undone alone. Whether each
    // was linked, in order; nothing when the statement could not run at all
    // (nothing was linked: the caller goes item by item).
    struct TItemEmLote {
        VinculosEscola::EnFamilia Familia;
        int Codigo = 0;
        int Quantidade = 0;
        std::array<int, 3> LinguasIndigenas{};
    };
    // `semVinculos`: the school's row was inserted in the caller's open
    // unit, so it has no links yet and its row posted the schools' event:
    // the items first go in by the cheaper statement that has no handler
    // and posts no event again (without an open unit, the usual one).
    std::optional<std::vector<bool>> PersistirItens(int codigoEscola, const std::vector<TItemEmLote>& itens,
                                                    bool semVinculos = false);

    // The equipment quantity window inside "Equipamentos"; nothing reaches
    // the database (the school's save does). True on OK.
    bool CadastrarEquipamento(EnAcao::Valores acao, TItemVinculoEscola& equipamento);
    bool AlterarEquipamento(TItemVinculoEscola& equipamento);
    // Another stage of infant education than this one is selected.
    static bool OutraEtapaInfantilSelecionada(const TListaEtapasEscola& etapas, const TEtapaEscola& etapa);
    // The operating place suits a class with this differentiated location.
    static bool LocalAtendeTurma(const TItemVinculoEscola& local, int localDiferenciado);
    QString NomeLinguaIndigena(int codigo);

    // ----- finding schools and checks -----
    // Never null: a new school (code 0) when none is found.
    std::unique_ptr<TEscola> RecuperarEscolaPorInep(qint64 codigoInep);
    std::unique_ptr<TEscola> RecuperarEscolaPorNomeMunicipio(const QString& nome, int codigoMunicipio, int codigoUF);
    // The stored schools a census file's school may be: those holding its
    // census code; when none does, those of its name in its municipality and
    // state that hold no census code (a school holding another code is
    // another school, were its name the same). Names compare without case,
    // accents or repeated blanks. In key order; more than one by name is
    // for the caller to refuse, never to choose from. One statement, kept
    // prepared (an import looks up every school of its file).
    struct TEscolaCenso {
        int Codigo = 0;
        QString Nome;
        bool PeloCodigoInep = false;
    };
    QList<TEscolaCenso> EscolasCenso(qint64 codigoInep, const QString& nome, int codigoMunicipio, int codigoUF);
    // Its statement (parameters INEP, UF, MUNICIPIO), whose plan the tests
    // check.
    static QString ConsultaEscolaCenso();
    int RecuperarCodigoEscolaPorNome(const QString& nome);
    static bool ValidarCodigoInep(qint64 codigoInep, int codigoUF);
    // Another school (any other row) has the value; an empty value never
    // counts as used.
    bool NomeUtilizadoPorOutraEscola(const QString& nome, int codigoEscola);
    bool ValorUtilizadoPorOutraEscola(const QString& coluna, const QVariant& valor, int codigoEscola);
    // The same on another table; the table and both columns must be among
    // the known ones (Excecao otherwise).
    bool ValorUtilizadoPorOutroRegistro(const QString& colunaValor, const QString& tabela,
                                        const QString& colunaCodigo, const QVariant& valor, qint64 codigoRegistro);
    bool InstituicaoSuperiorAtiva(const QString& codigo);

    // ----- the search dialog -----
    std::unique_ptr<TEscola> LocalizarEscola(EnSituacaoEscola::Valores situacao, bool carregarListas,
                                             QWidget* pai = nullptr);
    std::unique_ptr<TEscola> LocalizarEscolaCurso(int codigoCurso, QWidget* pai = nullptr);
    std::unique_ptr<TListaEscolas> LocalizarEscolas(QWidget* pai = nullptr);
    std::unique_ptr<TEscola> LocalizarEscolaComSaldo(int codigoProduto, const QString& titulo,
                                                     QWidget* pai = nullptr);
    // The school of the only row that qualifies; null when none or several do.
    std::unique_ptr<TEscola> RecuperarEscolaUnica(EnSituacaoEscola::Valores situacao, bool carregarListas);
    std::unique_ptr<TEscola> RecuperarEscolaUnicaComSaldo(int codigoProduto);
    // The search data source (slot 1, "LOCALIZARESCOLAS") with the base
    // condition of a situation (0: every school), a course or a product.
    TOrigemDados* PrepararBuscaPorSituacao(EnSituacaoEscola::Valores situacao);
    TOrigemDados* PrepararBuscaPorCurso(int codigoCurso);
    TOrigemDados* PrepararBuscaPorProduto(int codigoProduto);
    // The base condition and, unless the typed text is blank, the names that
    // contain it (the text compared as it is: quotes, "%" and "_" included).
    void FiltrarBuscaPorNome(const QString& texto, const TCondicao& base);
    TCondicao CondicaoBusca() const;
    TOrigemDados* OrigemDados(int slot) const;

    // ----- lookups -----
    QStringList ListarCargosDirigentes();
    QStringList ListarDistritos(const QString& siglaUF, const QString& nomeMunicipio);
    QStringList ListarOrgaosRegionais(int codigoUF);
    QStringList ListarLinguasIndigenas();
    int CodigoDistrito(const QString& nome, int codigoMunicipio);
    QString CodigoOrgaoRegional(const QString& nome, int codigoUF);
    int CodigoLinguaIndigena(const QString& nome);
    QString NomeDistrito(int codigoDistrito, int codigoMunicipio);
    QString NomeOrgaoRegional(const QString& codigo, int codigoUF);
    QString DddMunicipio(int codigoMunicipio);

    // ----- the query window -----
    // The grid's data source, named after the database event that refreshes it.
    static const QString kOrigemConsulta;  // "ESCOLAS"
    // Opens the school query window (built when missing) and shows it.
    void ExibirConsulta();
    // Closes the window (which frees this object); false when none is open.
    bool FecharConsulta();
    // Re-runs the grid's data source (with its filters) when there is one,
    // on the same row; a failure leaves the grid as it was.
    void AtualizarConsulta();
    QWidget* JanelaConsulta() const;
    // The logged user holds the action of the school module.
    static bool TemPermissao(const QString& acao);

    TDataAccess& Dados() const { return *m_dados; }
    // Statements this object has sent to the database (for the benchmark).
    int QuantidadeComandos() const { return m_comandos; }

private:
    TLGEscolas();
    void FecharJanelaAoLiberar();

    // Gives a statement of Consultar back to the kept ones, its cursor closed.
    struct TDevolveConsulta {
        TLGEscolas* Logica;
        std::vector<std::unique_ptr<TComandoSQL>>* Livres;  // those of its text
        void operator()(TComandoSQL* comando) const;
    };
    using TConsulta = std::unique_ptr<TComandoSQL, TDevolveConsulta>;
    TConsulta Consultar(const QString& sql, const TParametros& parametros = {});
    QVariant ConsultarValor(const QString& sql, const TParametros& parametros = {});
    QStringList ConsultarTextos(const QString& sql, const TParametros& parametros = {});
    void Executar(const QString& sql, const TParametros& parametros);

    void LerCampos(TEscola& escola, int codigo);
    bool AbrirCadastro(EnAcao::Valores acao, int codigo, int& codigoSalvo);
    std::unique_ptr<TEscola> LerPrimeiraEscola(const QString& sql, const TParametros& parametros);

    void RecuperarCatalogo(const VinculosEscola::TFamilia& familia, TEscola& escola);
    void RecuperarEnumeracao(const VinculosEscola::TFamilia& familia, TEscola& escola);
    void RecuperarAbastecimentos(TEscola& escola);
    void RecuperarEscolasCompartilhadas(TEscola& escola);
    void RecuperarEtapas(TEscola& escola);
    // The family's link procedure, prepared once per connection: a census
    // import links thousands of items.
    TProcedimento& ProcedimentoItem(VinculosEscola::EnFamilia familia);
    // Some item of the family's list is to be linked or unlinked.
    static bool PossuiPendencias(VinculosEscola::EnFamilia familia, const TEscola& escola);
    void SalvarItem(VinculosEscola::EnFamilia familia, int codigoEscola, const TItemVinculoEscola& item);
    void ApagarItem(VinculosEscola::EnFamilia familia, int codigoEscola, const TItemVinculoEscola& item);
    bool ExcluirComAviso(const VinculosEscola::TFamilia& familia, bool exibirAviso,
                         const std::function<void()>& apagar);

    TOrigemDados* PrepararBusca(const TCondicao& condicao);
    std::unique_ptr<TEscola> EscolaUnica(TOrigemDados* origem, bool carregarListas);
    // What a search dialog call prepares and shows.
    struct TBusca {
        TOrigemDados* Origem;
        bool Multipla;
        bool CarregarListas;
        QString Titulo;
    };
    std::unique_ptr<TEscola> AbrirBusca(const TBusca& busca, std::unique_ptr<TListaEscolas>* varias, QWidget* pai);

    // Dependencies this object created (courses, classes, staff).
    RegistroLogicas::TDependencias m_dependencias{EnModulos::ModuloCursos, EnModulos::ModuloTurmas,
                                                  EnModulos::ModuloServidores};
    std::unique_ptr<TDataAccess> m_dados;
    struct TProcedimentoItem {
        QPointer<TBancoDados> Banco;  // the connection it was prepared on
        std::unique_ptr<TProcedimento> Procedimento;
    };
    std::array<TProcedimentoItem, VinculosEscola::kQuantidade> m_procedimentosItens;
    TProcedimentoItem m_procedimentoEscola;  // PROCPERSISTIRESCOLA
    // The procedure kept, prepared on this connection (again on a new one),
    // its parameters cleared.
    TProcedimento& Procedimento(TProcedimentoItem& guardado, const QString& nome);
    TProcedimentoItem m_procedimentoLeitura;  // PROCRECUPERARESCOLA
    // Consultar's statements, kept prepared by their text on the connection
    // they were prepared on: reading a school runs some twenty, and preparing
    // one anew cost more than running it (a census import looks up, reads
    // and links every school of its file).
    QPointer<TBancoDados> m_bancoConsultas;
    std::unordered_map<QString, std::vector<std::unique_ptr<TComandoSQL>>> m_consultas;
    QPointer<QWidget> m_janela;  // the query window, while open
    TCondicao m_condicaoBusca;
    QString m_ultimoErro;
    int m_comandos = 0;
};
