/*
 * Keeps the grid's current cell and the data set's current record in step both ways. A record
 * change reaches SeguirLinhaDados, which selects the cell; a cell change reaches currentChanged,
 * which sets the record. The circle ends because a cell that is already current is not set again.
 * While the model resets, m_emReset suspends both directions, and m_colunaSemLinhas holds the
 * column to return to once rows are back.
 */
#include "NxqGradeConsulta.h"

#include "ClsConjuntoDados.h"
#include "NxqUtilsGrade.h"
#include "UntLGControlUtilsControles.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

class TDelegadoGrade : public QStyledItemDelegate {
public:
    explicit TDelegadoGrade(TGradeConsulta* grade) : QStyledItemDelegate(grade), m_grade(grade) {}

    void paint(QPainter* canvas, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        // Asked anew at each paint, so SetCorLinha only has to repaint the viewport to recolour
        // the rows.
        const std::optional<QColor> cor = m_grade->CorLinha(indice.row());
        ControlUtils::DesenharCelulaGrid(canvas, opcao, indice, m_grade->Numerico(),
                                         cor.value_or(m_grade->palette().color(QPalette::Text)));
    }

private:
    TGradeConsulta* m_grade;
};

}

TGradeConsulta::TGradeConsulta(QWidget* pai) : QTableView(pai), m_modelo(new TModeloGrade(this))
{
    setModel(m_modelo);
    m_modelo->SetFonteTitulos(font());
    setItemDelegate(new TDelegadoGrade(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { emit TituloClicado(coluna, QCursor::pos()); });
    // These two connections come after setModel on purpose: slots run in the order they were
    // connected, so the view has finished its own reset before the widths and the current cell are
    // set here.
    connect(m_modelo, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_emReset = true;
        // A refresh keeps the column the user was on.
        if (currentIndex().isValid())
            m_colunaSemLinhas = currentIndex().column();
    });
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] {
        m_emReset = false;
        // Each reset brings back the template widths; one the user dragged lasts until the next
        // refresh.
        for (int i = 0; i < QuantidadeColunas(); ++i)
            setColumnWidth(i, Coluna(i).Modelo.Largura);
        SeguirLinhaDados();
    });
}

TGradeConsulta::~TGradeConsulta() = default;

void TGradeConsulta::changeEvent(QEvent* evento)
{
    QTableView::changeEvent(evento);
    // The grid's type from the settings: its titles follow it.
    if (evento->type() == QEvent::FontChange)
        m_modelo->SetFonteTitulos(font());
}

void TGradeConsulta::SetDados(TConjuntoDados* dados)
{
    // Dados() reads the model's pointer, so the old data set has to be disconnected before the
    // model takes the new one. The model's SetDados also drops the columns, which must then be
    // built again with MontarColunas.
    if (Dados())
        disconnect(Dados(), &TConjuntoDados::RegistroAtualMudou, this, nullptr);
    m_modelo->SetDados(dados);
    if (dados)
        connect(dados, &TConjuntoDados::RegistroAtualMudou, this, [this] {
            // In the middle of a reset the columns and rows are in transition; the modelReset
            // handler calls SeguirLinhaDados once they are settled.
            if (!m_emReset)
                SeguirLinhaDados();
        });
}

bool TGradeConsulta::TemLinhas() const
{
    return Dados() && !Dados()->Vazio();
}

// Selects the cell at the data set's record, in the current column, else the remembered one, else
// the first visible one. With column 2 remembered, a grid of five columns selects column 2, while
// a grid rebuilt with two falls back to the first visible. A record outside the model's rows
// selects nothing.
void TGradeConsulta::SeguirLinhaDados()
{
    const int linha = LinhaAtual();
    if (linha < 0 || linha >= m_modelo->rowCount())
        return;
    int coluna = currentIndex().isValid() ? currentIndex().column() : m_colunaSemLinhas;
    if (coluna < 0 || coluna >= QuantidadeColunas())
        coluna = ControlUtils::PrimeiraColunaVisivel(this);
    if (coluna < 0)
        return;
    const QModelIndex alvo = m_modelo->index(linha, coluna);
    // This test stops the circle through currentChanged and SetRegistroAtual.
    if (alvo != currentIndex())
        setCurrentIndex(alvo);
}

int TGradeConsulta::ColunaAtual() const
{
    return currentIndex().isValid() ? currentIndex().column() : m_colunaSemLinhas;
}

void TGradeConsulta::SetColunaAtual(int coluna)
{
    if (coluna < 0 || coluna >= QuantidadeColunas())
        return;
    // Without a current cell the data set's record is used, and -1 becomes row 0. On an empty grid
    // 0 < 0 fails, so the branch that only remembers the column runs.
    const int linha = currentIndex().isValid() ? currentIndex().row() : std::max(LinhaAtual(), 0);
    if (linha < m_modelo->rowCount()) {
        setCurrentIndex(m_modelo->index(linha, coluna));
    } else if (coluna != m_colunaSemLinhas) {
        // An empty grid has no cell to select; the column is still remembered.
        m_colunaSemLinhas = coluna;
        emit ColunaEntrou(coluna);
    }
}

int TGradeConsulta::LinhaAtual() const
{
    return Dados() ? Dados()->RegistroAtual() : -1;
}

void TGradeConsulta::currentChanged(const QModelIndex& atual, const QModelIndex& anterior)
{
    QTableView::currentChanged(atual, anterior);
    // The record moves before ColunaEntrou is emitted, so its listeners find the data set already
    // on the new row.
    if (atual.isValid() && Dados() && !m_emReset)
        Dados()->SetRegistroAtual(atual.row());
    // An invalid previous index has column -1, so the first cell chosen after a reset also counts
    // as entering a column, even if it is the same one as before.
    if (atual.isValid() && atual.column() != anterior.column()) {
        m_colunaSemLinhas = -1;
        emit ColunaEntrou(atual.column());
    }
}

QString TGradeConsulta::TextoVisibilidade() const
{
    QString texto;
    for (int i = 0; i < QuantidadeColunas(); ++i)
        texto += ColunaVisivel(i) ? QLatin1Char('T') : QLatin1Char('F');
    return texto;
}

// With "TF" on three columns, column 0 is shown, column 1 is hidden by its letter and column 2 by
// the length test, which runs first and keeps at() inside the text.
void TGradeConsulta::AplicarVisibilidade(const QString& texto)
{
    for (int i = 0; i < QuantidadeColunas(); ++i)
        SetColunaVisivel(i, i < texto.size() && texto.at(i) == QLatin1Char('T'));
}

std::optional<QColor> TGradeConsulta::CorLinha(int linha) const
{
    // Calling an empty std::function throws, hence the test for a grid without a legend.
    return m_corLinha ? m_corLinha(linha) : std::nullopt;
}

TGradeSaida TGradeConsulta::GradeSaida() const
{
    QList<TColunaSaida> colunas;
    for (int i = 0; i < QuantidadeColunas(); ++i) {
        TColunaSaida c;
        // The title as shown now, which SetTitulo may have changed, while the field comes from the
        // template. Hidden columns stay in the list, marked by Visivel.
        c.Titulo = Coluna(i).Titulo;
        c.Campo = Coluna(i).Modelo.Campo;
        c.Visivel = ColunaVisivel(i);
        c.Tipo = TGradeSaida::TipoDoMetaTipo(m_modelo->TipoCampo(i));
        c.ColunaModelo = i;
        colunas << c;
    }
    return TGradeSaida(m_modelo, colunas, Dados());
}
