#pragma once
// TUIGrafico: what the six chart windows share. The chart (flat: Qt Charts
// draws no 3-D), its title of several bold lines, the fixed 14-colour
// palette, the legend whose markers hide and show a series, the print
// preview and the JPEG export; bar series over a category axis with vertical
// labels and a percentage axis, or one pie. A window is an MDI child that
// opens maximized beside the main menu.
//
// A window derives from this class and from its Designer form; it hands the
// form's chart panel and print/save buttons over with Montar.
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QChart;
class QCheckBox;
class QLineEdit;
class TTurmaRegular;
class QRadioButton;
class QChartView;
class QPieSeries;
class QToolButton;
class QValueAxis;
class TLGGraficos;

class TUIGrafico : public QWidget {
    Q_OBJECT

public:
    // The palette's colours, one per series or slice in turn.
    static const QList<QColor>& Paleta();

    TUIGrafico(TLGGraficos& logica, QWidget* pai);
    ~TUIGrafico() override;

    // Puts the window into the main window's area, maximized, and shows it.
    void Exibir();

    QChart* Grafico() const { return m_grafico; }
    QChartView* Vista() const { return m_vista; }
    const QStringList& LinhasTitulo() const { return m_linhasTitulo; }
    // The chart drawn at that size (the window need not be shown).
    QImage Imagem(const QSize& tamanho) const;
    // The chart at its current size written as JPEG (quality 95); false
    // when the file cannot be written.
    bool SalvarJPEG(const QString& arquivo) const;

    // ----- bars (the windows' series, in the legend's order)
    QBarSeries* Barras() const { return m_barras; }
    QList<QBarSet*> Series() const;
    QStringList Rotulos() const;
    // Whether the user hid the series by its legend marker.
    static bool Oculta(const QBarSet* serie);
    void OcultarSerie(QBarSet* serie, bool oculta);
    // ----- the pie
    QPieSeries* Pizza() const { return m_pizza; }
    // The legend's lines: the padded label, " = " and the value or percentage.
    QStringList LegendaPizza() const;

protected:
    // The form's chart panel and buttons; makes the chart in `bar` or pie
    // form.
    enum class EnTipo { Barras, Pizza };
    void Montar(QWidget* painel, QToolButton* imprimir, QToolButton* salvar, EnTipo tipo);
    TLGGraficos& Logica() const { return m_logica; }

    void LimparTitulo();
    void AdicionarTitulo(const QString& linha);
    // The first title line: the chart's name, the school year and, for a
    // semester course, the semester.
    QString TituloAno(const QString& nome) const;

    // Bars: series and categories go; a new series gets the next colour of
    // the palette. A point below 0 (nothing to show) is a bar of 0 in black.
    void LimparSeries();
    QBarSet* AdicionarSerie(const QString& titulo);
    void AdicionarPonto(QBarSet* serie, double valor, const QString& rotulo);
    // The value marks of every series, as "Exibir valores" says.
    void AplicarMarcasBarras(bool visiveis);
    // The bar chart's check box "Exibir valores": it shows and hides the
    // marks of every series.
    void LigarExibirValores(QCheckBox* exibir);
    // After the series are built: the marks as the check box says, and the
    // log line (none when empty).
    void ConcluirBarras(const QString& linhaLog);
    // A grade (or mean) as the bar drawn: a percentage of the period's
    // weight, below 0 when there is nothing to show.
    static double Ponto(double nota, double peso);

    // The pie: slices with labels padded to one width, so the legend lines up.
    void LimparPizza();
    void AdicionarFatias(const QList<QPair<QString, double>>& fatias);
    // Marks shown or not, as value ("#00") or percentage ("#,##0.00%").
    void AplicarMarcasPizza(bool visiveis, bool porcentagem);
    // "Exibir marcadores" enables the choice between "Em valor" and "Em
    // porcentagem"; each of the three applies the marks at once.
    void LigarMarcasPizza(QCheckBox* exibir, QRadioButton* valores, QRadioButton* porcentagem);
    // The pie emptied and the title cleared.
    void LimparGraficoPizza();
    // The slices (label, count) added, the marks applied, the log line written.
    void ConcluirPizza(const QList<QPair<QString, double>>& fatias, const QString& linhaLog);

    // Runs a search under the wait cursor; its result.
    template <class F>
    static auto Buscar(F&& busca);
    // Runs the handler; an error is shown with the operation's name.
    template <class F>
    void Tratar(const QString& operacao, F&& tratador);
    static void MostrarErro(const std::exception& e, const QString& operacao);

    void BtnImprimirClick();
    void BtnSalvarClick();

    // The printed margins, in per cent of the page: left/right, top/bottom.
    int m_margemHorizontal = 15;
    int m_margemVertical = 21;

private:
    void ConectarMarcadores();

    TLGGraficos& m_logica;
    QChart* m_grafico = nullptr;  // owned by the view
    QChartView* m_vista = nullptr;
    QBarSeries* m_barras = nullptr;
    QBarCategoryAxis* m_eixoRotulos = nullptr;
    QValueAxis* m_eixoValores = nullptr;
    QPieSeries* m_pizza = nullptr;
    QStringList m_linhasTitulo;
    QCheckBox* m_exibirValores = nullptr;
    QCheckBox* m_exibirMarcador = nullptr;
    QRadioButton* m_porcentagem = nullptr;
    QRadioButton* m_valores = nullptr;
};

// The wait cursor for a scope.
struct TCursorEspera {
    TCursorEspera();
    ~TCursorEspera();
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};

template <class F>
auto TUIGrafico::Buscar(F&& busca)
{
    TCursorEspera espera;
    return busca();
}

template <class F>
void TUIGrafico::Tratar(const QString& operacao, F&& tratador)
{
    try {
        tratador();
    } catch (const std::exception& e) {
        MostrarErro(e, operacao);
    }
}

// The chosen class in its fields: its name (the placeholder when none) and
// the names of its series, course and school.
void MostrarTurma(const TTurmaRegular* turma, QLineEdit* edtTurma, QLineEdit* edtSerie, QLineEdit* edtCurso,
                  QLineEdit* edtEscola);
// A search button's placeholder: "(SELECIONE UM ALUNO CLICANDO NO BOTÃO AO
// LADO)" with UMA for the feminine ones.
QString TextoSelecione(const QString& artigo, const QString& nome);
// Names joined by "; ", each cut to that many characters.
QString NomesJuntos(const QStringList& nomes, int tamanho);
// The codes joined by ", " (the selection fields' code texts).
QString CodigosTexto(const QList<int>& codigos);
