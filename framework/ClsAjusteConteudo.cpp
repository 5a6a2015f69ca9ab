#include "ClsAjusteConteudo.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <QTreeView>

namespace AjusteConteudo {

namespace {

QHeaderView* Cabecalho(QAbstractItemView* grade)
{
    if (auto* tabela = qobject_cast<QTableView*>(grade))
        return tabela->horizontalHeader();
    if (auto* arvore = qobject_cast<QTreeView*>(grade))
        return arvore->header();
    return nullptr;
}

void Alargar(QAbstractItemView* grade, bool mover);

// Follows one grid: its model's changes, coalesced, widen its columns once
// the rows are in; when asked, its window follows the columns too.
class TAcompanhamento : public QObject {
public:
    explicit TAcompanhamento(QAbstractItemView* grade) : QObject(grade), m_grade(grade)
    {
        Seguir();
    }

    // The grid may be given another model after it was first seen.
    void Seguir()
    {
        QAbstractItemModel* modelo = m_grade->model();
        if (modelo == m_modelo)
            return;
        if (m_modelo)
            disconnect(m_modelo, nullptr, this, nullptr);
        m_modelo = modelo;
        if (!modelo)
            return;
        connect(modelo, &QAbstractItemModel::modelReset, this, &TAcompanhamento::Agendar);
        connect(modelo, &QAbstractItemModel::layoutChanged, this, &TAcompanhamento::Agendar);
        connect(modelo, &QAbstractItemModel::rowsInserted, this, &TAcompanhamento::Agendar);
        connect(modelo, &QAbstractItemModel::columnsInserted, this, &TAcompanhamento::Agendar);
        connect(modelo, &QAbstractItemModel::dataChanged, this, &TAcompanhamento::Agendar);
        connect(modelo, &QAbstractItemModel::headerDataChanged, this, &TAcompanhamento::Agendar);
        Agendar();
    }

    // The window widens with the columns, from the moment it shows (its
    // layout done, before it reaches the screen).
    void SeguirJanela()
    {
        if (m_janela)
            return;
        m_janela = m_grade->window();
        if (m_janela != m_grade)
            m_janela->installEventFilter(this);
    }

    void Agendar()
    {
        if (m_agendado)
            return;
        m_agendado = true;
        QTimer::singleShot(0, this, [this] {
            m_agendado = false;
            Ajustar();
        });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == m_janela && evento->type() == QEvent::Show && !evento->spontaneous())
            Ajustar(false);
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Ajustar(bool mover = true)
    {
        AjustarColunas(m_grade);
        if (m_janela && m_janela->isVisible())
            Alargar(m_grade, mover);
    }

    QAbstractItemView* m_grade;
    QPointer<QAbstractItemModel> m_modelo;
    QPointer<QWidget> m_janela;
    bool m_agendado = false;
};

// The window of AcompanharComJanela widened to the grid's columns; a window
// about to show grows only, and takes the place a window of its new width
// takes (a dialog centres itself once it has seen its showing, unless it was
// moved before).
void Alargar(QAbstractItemView* grade, bool mover)
{
    QHeaderView* cabecalho = Cabecalho(grade);
    QWidget* janela = grade ? grade->window() : nullptr;
    if (!cabecalho || !janela || janela == grade || janela->isMaximized() || janela->isFullScreen())
        return;
    // The columns beyond what the grid shows of them.
    const int falta = cabecalho->length() - grade->viewport()->width();
    if (falta <= 0)
        return;
    const QScreen* tela = janela->screen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, kLarguraMaximaJanela, 768);
    const QRect moldura = janela->frameGeometry();
    const int bordas = moldura.width() - janela->width();
    const int largura = qMin(janela->width() + falta, qMin(area.width(), kLarguraMaximaJanela) - bordas);
    if (largura <= janela->width())
        return;
    // A shown window grows to both sides, as far as the screen lets it.
    const int x = qBound(area.left(), moldura.x() - (largura - janela->width()) / 2,
                         area.left() + qMax(0, area.width() - largura - bordas));
    janela->resize(largura, janela->height());
    if (mover)
        janela->move(x, moldura.y());
}

TAcompanhamento* Acompanhamento(QAbstractItemView* grade)
{
    for (QObject* filho : grade->children())
        if (auto* acompanhamento = dynamic_cast<TAcompanhamento*>(filho)) {
            acompanhamento->Seguir();
            acompanhamento->Agendar();
            return acompanhamento;
        }
    return new TAcompanhamento(grade);  // owned by the grid
}

// The height a row needs for a line of the font, centred in it as a list
// draws its text: room for the marks above the capitals and the tails below
// the line, which some types draw beyond their ascent and descent, and a
// pixel of air on each side.
int AlturaLinha(const QFont& fonte)
{
    static QHash<QString, int> alturas;  // the GUI thread's only
    const QString chave = fonte.key();
    const auto guardada = alturas.constFind(chave);
    if (guardada != alturas.cend())
        return *guardada;
    const QFontMetrics metricas(fonte);
    const QRect tinta = metricas.boundingRect(QStringLiteral("ÁÂÃÀÄÉÊËÍÎÓÔÕÖÚÛÜÇÑÝŸ"));
    const int acima = qMax(0, -tinta.top() - metricas.ascent());
    const int abaixo = qMax(0, tinta.bottom() + 1 - metricas.descent());
    const int altura = metricas.height() + 2 * (qMax(acima, abaixo) + 1);
    alturas.insert(chave, altura);
    return altura;
}

// Qt's style, with the rows of the lists as tall as AlturaLinha says.
class TEstiloLinhas : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& tamanho,
                           const QWidget* controle) const override
    {
        QSize medida = QProxyStyle::sizeFromContents(tipo, opcao, tamanho, controle);
        if (tipo != CT_ItemViewItem)
            return medida;
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(opcao);
        if (item && (item->features & QStyleOptionViewItem::HasDisplay))
            medida.setHeight(qMax(medida.height(), AlturaLinha(item->font)));
        return medida;
    }
};

bool DeDialogoDoQt(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QFileDialog*>(p))
            return true;
    return false;
}

class TFiltroAjuste : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::Polish && tipo != QEvent::Show)
            return QObject::eventFilter(objeto, evento);
        if (auto* combo = qobject_cast<QComboBox*>(objeto)) {
            if (tipo == QEvent::Polish && combo->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow
                && !DeDialogoDoQt(combo)) {
                combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                combo->setMaximumWidth(qMin(combo->maximumWidth(), kLarguraMaximaCombo));
            }
        } else if (auto* abas = qobject_cast<QTabWidget*>(objeto)) {
            // Every tab's title in sight: the window is as wide as its tabs.
            if (tipo == QEvent::Polish && !DeDialogoDoQt(abas)) {
                abas->setUsesScrollButtons(false);
                abas->setElideMode(Qt::ElideNone);
            }
        } else if (auto* grade = qobject_cast<QAbstractItemView*>(objeto)) {
            if (Cabecalho(grade) && !DeDialogoDoQt(grade))
                Acompanhar(grade);
        }
        return QObject::eventFilter(objeto, evento);
    }
};

}

void AjustarColunas(QAbstractItemView* grade)
{
    QHeaderView* cabecalho = Cabecalho(grade);
    if (!cabecalho || !grade->model())
        return;
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        if (cabecalho->isSectionHidden(coluna) || cabecalho->sectionResizeMode(coluna) != QHeaderView::Interactive)
            continue;
        // The rows in sight, as the grid draws them.
        int largura = grade->sizeHintForColumn(coluna);
        if (cabecalho->isVisible())
            largura = qMax(largura, cabecalho->sectionSizeHint(coluna));
        largura = qMin(largura, kLarguraMaxima);
        if (cabecalho->sectionSize(coluna) < largura)
            cabecalho->resizeSection(coluna, largura);
    }
}

void Acompanhar(QAbstractItemView* grade)
{
    Acompanhamento(grade);
}

void AcompanharComJanela(QAbstractItemView* grade)
{
    if (grade)
        Acompanhamento(grade)->SeguirJanela();
}

void Instalar()
{
    static QPointer<TFiltroAjuste> instalado;
    if (!qApp || instalado)
        return;
    instalado = new TFiltroAjuste(qApp);
    qApp->installEventFilter(instalado);
    InstalarAlturaLinhas();
}

void InstalarAlturaLinhas()
{
    if (!qApp || dynamic_cast<TEstiloLinhas*>(QApplication::style()))
        return;
    // The style the application has now (the desktop's or the one asked
    // for) goes on drawing everything; the application owns the new one.
    QApplication::setStyle(new TEstiloLinhas(QStyleFactory::create(QApplication::style()->name())));
}

}
