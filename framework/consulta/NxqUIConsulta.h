#pragma once
// The query window every module shows: a heading, the tool bar of the
// standard actions (each enabled by the user's permission), the view box,
// the grid over the module's data source, the column-title menu and the
// colour legend. A module configures it from the grid it declared
// (RegistroConsultas) and overrides only what its own actions do; filters,
// search, order, the column manager and the visibility strings are handled
// here.
#include "ClsLogicaDaJanela.h"
#include "ClsRegistroModulos.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqListaColunas.h"
#include "NxqRegistroConsultas.h"
#include "UntOrigemDados.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TUIConsulta;
}
class QAbstractItemView;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QToolBar;
class TDataAccess;
class TGradeConsulta;

struct TConfiguracaoConsulta {
    // The module's name (EnModulos::ToStr): the first part of the section
    // under which each view keeps its visibility string.
    QString Modulo;
    // A fixed section instead of module and view (the action log's "ACOES").
    QString SecaoFixa;
    // The heading (" Cursos") and the object names of grid and tool bar
    // ("DbgConsultaCursos", "TbrCursos"); the grid's name is also the module
    // of its filter and scheme files.
    QString Titulo;
    QString NomeGrade;
    QString NomeBarra;
    // The data source's name: the database event that refreshes it.
    QString NomeOrigem;
    std::function<std::unique_ptr<TListaColunas>()> CriarColunas;
    QList<TVisaoConsulta> Visoes;
    QString VisaoInicial;
    // The view that a saved name outside the list stands for: it opens with
    // the view box left empty and keeps its visibility string in the
    // module's own section. Empty: such a name opens the first view.
    QString VisaoForaDaLista;
    // The configured order: a column title and "Crescente" or anything else.
    QString TituloOrdem;
    QString DirecaoOrdem = QStringLiteral("Crescente");
    // The field that finds the current row again after a refresh (default: the first).
    QString CampoChave;
    unsigned Acoes = TodasAcoes;
    // The user's permission for an action of the module ("Incluir",
    // "Alterar", "Visualizar", "Excluir", "Exibir", "Filtros", "Imprimir",
    // "Ferramentas"); without one every action is allowed.
    std::function<bool(const QString& acao)> TemPermissao;
    QString CorCampoFocado;
    std::function<void(QAbstractItemView*)> AplicarFonteGrid;
    QString EnderecoAjuda;
    // The title of the grid print (the module's name when empty).
    QString TituloImpressao;
    // Whether "Exibir" stores the visibility string when the manager closes.
    bool SalvarAoExibir = true;
    // The module's data access (not owned); slot 0 is the grid's data source.
    TDataAccess* Dados = nullptr;
    // The short read that tells an event's refresh would show the same rows
    // (TOrigemDados::SetSinalMudancas); empty: every event re-reads them.
    TFonteSinalMudancas SinalMudancas;
};

class TUIConsulta : public QWidget {
    Q_OBJECT
public:
    explicit TUIConsulta(QWidget* pai = nullptr);
    ~TUIConsulta() override;

    // Names the controls, fills the view box, enables the actions by the
    // permissions, then opens the configured view.
    void Configurar(TConfiguracaoConsulta configuracao);
    const TConfiguracaoConsulta& Configuracao() const { return m_config; }

    // Opens a view: its data source in slot 0 (ordered by the configured
    // column), the grid's columns, a new filter manager, its legend.
    void AbrirVisao(int visao);
    int VisaoAtual() const { return m_visao; }
    // Builds the grid's columns for the current view from the list.
    void MontaColunasVisoes(const TListaColunas& lista);
    // The section of the current view's visibility string.
    QString SecaoVisao() const;
    // Places the window in the main window's document area and gives its
    // grid the focus, so that its keys act at once.
    void Exibir();

    TGradeConsulta* Grade() const;
    // A field of the grid's current row; null when the grid has no data.
    QVariant CampoAtual(const QString& campo) const;
    TGerenciadorFiltros* Filtros() const { return m_filtros.get(); }
    QToolBar* Barra() const;
    QComboBox* CboVisoes() const;
    QWidget* BtnGpLegenda() const;
    QAction* Acao(const char* nome) const;
    // The drop-downs: modules add their own items (before "Exportar dados..."
    // in the tools).
    QMenu* MenuFerramentas() const { return m_menuFerramentas; }
    QMenu* PmFiltro() const { return m_pmFiltro; }
    // The grid's pop-up menu, empty until a module fills it.
    QMenu* PmOpcao() const { return m_pmOpcao; }

    int ColunaAtual() const { return m_colunaAtual; }
    QString TituloAtual() const { return m_tituloAtual; }
    bool Agrupado() const { return m_agrupado; }
    void SetAgrupado(bool agrupado) { m_agrupado = agrupado; }

    // The legend buttons, one per entry (140 wide, in the entry's colour),
    // each running its action when given, else LegendaClicada.
    void MontaLegenda(const QList<TEntradaLegenda>& entradas, const QList<QAction*>& acoes = {},
                      const QStringList& dicas = {});
    // Orders by a grid column's field (the template's, never other text).
    void Ordenar(int coluna, bool crescente);
    // The ticked state of "Filtros" follows the user filters.
    void AtualizarFiltros();

signals:
    void LegendaClicada(int entrada);
    // The window is closing (the logic object frees itself).
    void Fechada();

protected:
    // What the module's own actions do; called only when allowed and, but
    // for Incluir, when the grid has rows.
    virtual void ActIncluirExecute() {}
    virtual void ActAlterarExecute() {}
    virtual void ActVisualizarExecute() {}
    virtual void ActExcluirExecute() {}
    // The grid print with the active filters in words, under the print title.
    virtual void ActImprimirExecute();
    // The grid export to a file the user chooses.
    virtual void ActExportarExecute();
    // Whether closing stores the visibility string (not while grouped).
    virtual bool SalvarVisibilidadeAoFechar() const { return !m_agrupado; }

    void closeEvent(QCloseEvent* evento) override;
    // A module's own action given a tool bar key (a drop-down item standing
    // for the button) takes the key: the button's action leaves the window,
    // so the key is not ambiguous and does nothing.
    void actionEvent(QActionEvent* evento) override;

    // Runs an action under the hourglass; a refusal shows its message, any
    // other error the unexpected-error box naming the operation.
    void Executar(const QString& operacao, const std::function<void()>& acao);

private:
    void ConectarAcoes();
    void HabilitarAcoes();
    bool RecusarAgrupado() const;
    void ColunaEntrou(int coluna);
    void TituloClicado(int coluna, const QPoint& posicao);
    void CboVisoesSelect();
    void ActExibirExecute();
    void ActFiltrosExecute();
    void ActLocalizarExecute();
    void LimparFiltros(bool apenasColuna);

    std::unique_ptr<Ui::TUIConsulta> ui;
    TConfiguracaoConsulta m_config;
    std::unique_ptr<TGerenciadorFiltros> m_filtros;
    QMenu* m_pmFiltro;
    QMenu* m_pmOpcao;
    QMenu* m_menuFerramentas;
    QMenu* m_menuFiltros;
    QList<QPushButton*> m_botoesLegenda;
    int m_visao = -1;
    // The open view stands for a saved name outside the list (VisaoForaDaLista).
    bool m_visaoSemNome = false;
    int m_colunaAtual = -1;
    QString m_tituloAtual;
    bool m_agrupado = false;
};

// A module's query window, held by its logic object in a QPointer field.
namespace ConsultaModulo {

// The window goes once its closing is over, and the logic with it: the grid
// shows the logic's data source until then. A window the logic no longer
// holds (a newer one took its place) goes alone, and so does one whose logic
// a neighbour still needs (that neighbour frees it when it goes). Only the
// logic the window held is freed: the dispatcher opens the next module
// before the window is gone, and a logic made meanwhile is that module's.
template <class TLogica, class TCampo>
void LigarFechamento(TUIConsulta* janela, TCampo TLogica::*campo)
{
    QObject::connect(janela, &TUIConsulta::Fechada, janela, [janela, campo] {
        TLogica* logica = TLogica::Instancia();
        if (logica && logica->*campo == janela) {
            logica->*campo = nullptr;
            if (!RegistroLogicas::RetidaPorVizinho(janela)) {
                const unsigned long long geracao = TLogica::Geracao();
                QObject::connect(janela, &QObject::destroyed, [geracao] {
                    if (TLogica::Geracao() == geracao)
                        TLogica::Liberar();
                });
            }
        }
        janela->deleteLater();
    });
}

// Opens a module's query window, the one way every module does. The first
// time, the window is made on the logic object (in the main window), kept in
// the logic's field, linked so that its closing frees the logic
// (LigarFechamento), handed to the logic registry under `modulo` (a
// neighbour going first then leaves the logic to it) and readied by
// `preparar`, which runs once it is all that; every time, it is placed in the
// main area and raised. An open window is shown again as it is.
template <class TJanela, class TLogica, class TCampo>
TJanela* Abrir(TLogica& logica, TCampo TLogica::*campo, EnModulos::Valores modulo,
               const std::function<void(TJanela&)>& preparar = {})
{
    if (!(logica.*campo)) {
        auto* nova = new TJanela(logica, RegistroModulos::JanelaPrincipal());  // freed by its own closing
        logica.*campo = nova;
        LigarFechamento(static_cast<TUIConsulta*>(nova), campo);
        RegistroLogicas::EntregarAJanela(modulo, nova);
        if (preparar)
            preparar(*nova);
    }
    auto* janela = static_cast<TJanela*>((logica.*campo).data());
    janela->Exibir();
    janela->raise();
    return janela;
}

// The logic is freed while its window is open (by the dispatcher): the window
// and its frame in the main area go now, before the data source its grid shows.
void FecharAoLiberar(QPointer<QWidget>& janela);

// Refreshes a module's grid after a change the module made (`atualizar`
// refreshes through the open window, so its filters stay, or else the data
// source). The change is done: a failed refresh leaves the grid the rows it
// had until the next one and is only logged under the grid's name; a lost
// connection still goes on to the lost-connection path.
void AtualizarAposMudanca(const char* grade, const std::function<void()>& atualizar);

}
