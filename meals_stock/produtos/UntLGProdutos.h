#pragma once
// TLGProdutos: the logic of the products module (EnModulos 36, "Produtos").
// It keeps the foodstuffs of the school-meals stock with their per-capita
// links to the meal programmes, answers the stock questions the product
// dialog shows (which schools hold a product, its batches and balance at a
// school), and serves the stock movements (product search and names, groups)
// and the meal calculation (programmes and their links).
//
// One instance per process, kept in the registry of logic objects
// (RegistroLogicas, EnModulos 36). The school logic it needs is created
// through that registry when missing and freed with this object only when
// this object created it. It never creates the stock logic: the balance it
// shows is read with the stock's own reading (UntSaldosEstoque.h), so
// products and stock never create each other.
//
// Every value typed by a user reaches the database as a parameter.
#include "ClsBaseLista.h"
#include "ClsCondicao.h"
#include "ClsLogicaUnica.h"
#include "ClsLoteProduto.h"
#include "ClsProduto.h"
#include "EnumAcao.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TUIConsultaProdutos;
class TDataAccess;
class TEscola;
class TOrigemDados;

// The batches of a product at a school, as the product dialog lists them.
class TListaLotesProduto : public TListaBase<TLoteProduto> {
public:
    explicit TListaLotesProduto(bool possuiItens = true) : TListaBase(possuiItens) {}
};

class TLGProdutos : public TLogicaUnica<TLGProdutos> {
    friend class TLogicaUnica<TLGProdutos>;

public:
    // Logical transactions.
    static const QString kTransacao;  // "Produtos": the dialog and a deletion
    // Data sources: the query grid (named after the database event) and the
    // product search.
    enum EnSlot { SlotConsulta = 0, SlotLocalizar = 1 };

    ~TLGProdutos();

    TDataAccess& Dados() const { return *m_dados; }
    // The query window: created once (in the main window's document area)
    // and shown; closing it frees this object.
    void AbrirConsulta();
    TUIConsultaProdutos* JanelaConsulta() const;
    TOrigemDados* OrigemDados(int slot) const;
    // Re-runs the grid's data source (with its filters) when it exists.
    void AtualizarConsulta();
    // Why the last save or delete failed (empty when the database said nothing).
    const QString& UltimoErro() const { return m_ultimoErro; }

    // ----- products
    // The product dialog (1 inclusion of code 0, 2 alteration, 4 view)
    // inside "Produtos": committed when confirmed, rolled back otherwise. A
    // confirmed inclusion is followed by another while the windows do not
    // close after a save. True when the first dialog was confirmed.
    bool CadastrarProduto(EnAcao::Valores acao, int codigo, QWidget* pai = nullptr);
    // NOME of the code; empty when none.
    QString NomeProduto(int codigo);
    // The product with its per-capita links; code 0 gives a new empty
    // product. Null on any error.
    std::unique_ptr<TProduto> RecuperarProduto(int codigo);
    // Saves the product, its pending per-capita links and the log line as one
    // unit ("PersistirProduto"). Any failure, of a single link too, undoes all
    // of it, leaves the codes as they were and answers false (UltimoErro).
    bool PersistirProduto(EnAcao::Valores acao, TProduto& produto);
    // Deletes the product (its links go with it) and logs it. A product the
    // stock still refers to is warned of ("Não foi possível excluir o produto
    // ..."); false when not deleted.
    bool ExcluirProduto(int codigo);
    // Another product has exactly that name.
    bool NomeEmUso(int codigo, const QString& nome);
    // The product has a balance above zero at some school.
    bool ProdutoMovimentado(int codigo);
    // The distinct values of TABPRODUTOS, ordered; empty on error.
    QStringList ListarGrupos();
    QStringList ListarMarcas();
    QStringList ListarUnidadesMedida();

    // ----- the product search
    // The search dialog titled `titulo`; the chosen product loaded, or null.
    std::unique_ptr<TProduto> LocalizarProduto(const QString& titulo, QWidget* pai = nullptr);
    // Data source 1 "LOCALIZARPRODUTOS" with no condition (created when missing).
    TOrigemDados* PrepararLocalizacao();
    // The base condition and, unless the typed text is blank, the products
    // whose name, group or brand contain it (the text taken literally).
    void FiltrarLocalizacao(const QString& texto, const TCondicao& base = {});

    // ----- the product's stock
    // The school search over the schools holding the product; null when none chosen.
    std::unique_ptr<TEscola> LocalizarEscolaEstoque(int codigoProduto, QWidget* pai = nullptr);
    // The only school holding the product; null when none or several do.
    std::unique_ptr<TEscola> RecuperarEscolaEstoqueUnica(int codigoProduto);
    // The entry batches of the product at the school that still hold stock,
    // by entry date then validity, with the entry's document number and date;
    // null when none.
    std::unique_ptr<TListaLotesProduto> RecuperarLotesEscola(int codigoProduto, int codigoEscola);
    // The product's balance at the school; 0 when none.
    double SaldoProdutoEscola(int codigoProduto, int codigoEscola);

    // ----- per-capita links
    // The per-capita dialog inside "ProgramaPercapita". Inclusion: a new link
    // for the product, appended to its list when confirmed (and followed by
    // another while the windows do not close after a save). True when the
    // (first) dialog was confirmed. Nothing reaches the database: the
    // product's save writes the links.
    bool IncluirProgramaPercapita(TProduto& produto, QWidget* pai = nullptr);
    bool AlterarProgramaPercapita(TProduto& produto, TProgramaPercapita& link, QWidget* pai = nullptr);
    bool EditarProgramaPercapita(EnAcao::Valores acao, TProduto& produto, TProgramaPercapita* link,
                                 QWidget* pai = nullptr);
    // Every link with a pending action: inclusion or alteration saved,
    // exclusion deleted (a link never stored is just dropped). Stops at the
    // first failure: false, rolled back ("PersistirListaProgramasPercapitas").
    bool PersistirListaProgramasPercapita(TProduto& produto);
    bool PersistirProgramaPercapita(TProgramaPercapita& link);
    bool ExcluirProgramaPercapita(int codigo);
    void RecuperarProgramasPercapita(TProduto& produto);
    // Every programme name stored, then those of the list's links not among
    // them yet, in list order.
    QStringList ListarProgramas(const TListaProgramasPercapita* lista = nullptr);
    // Another link of the product has that programme name.
    bool ProgramaEmUso(int codigoLink, int codigoProduto, const QString& programa);
    // Every link of the programme with its product's name and unit, by
    // product name; null when none or on error.
    std::unique_ptr<TListaProgramasPercapita> RecuperarProgramasPorNome(const QString& programa);

    // The logged user holds the action of the products module (everything
    // is allowed while nobody is logged, as in the tests of the logic).
    static bool TemPermissao(const QString& acao);
    // The windows close after a save (EXIBIR/FecharJanelas, true by default).
    static bool FecharJanelas();

private:
    // Closes and deletes the query window still open when this object is freed.
    void FecharJanelaAoLiberar();
    TLGProdutos();
    void CriarDependencias();
    void LiberarDependencias();

    std::unique_ptr<TComandoSQL> Consultar(const QString& sql, const TParametros& parametros = {});
    QStringList ConsultarTextos(const QString& sql);
    bool CadastrarProdutoUmaVez(EnAcao::Valores acao, int codigo, QWidget* pai);

    std::unique_ptr<TDataAccess> m_dados;
    QPointer<TUIConsultaProdutos> m_janela;  // the query window while it exists (it owns itself)
    // The school logic, freed with this object when created here.
    RegistroLogicas::TDependencias m_dependencias{EnModulos::ModuloEscolas};
    QString m_ultimoErro;
};
