#include "SuporteTela.h"

#include "ClsAjusteConteudo.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace Tela {

namespace {

// "TUICadastroCursos/CboModeloAta": the window's class and the control.
QString Nome(const QWidget* w)
{
    const QString nome = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QWidget* janela = w;
    while (janela->parentWidget() && !janela->isWindow() && !qobject_cast<const QMdiSubWindow*>(janela->parentWidget()))
        janela = janela->parentWidget();
    const QString classe = QString::fromLatin1(janela->metaObject()->className());
    return janela == w ? classe : classe + QLatin1Char('/') + nome;
}

QString Retangulo(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Widgets Qt draws for itself inside others (a tab bar's scroll arrows, a
// file dialog's views): not the program's to size.
bool DeQt(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w; p && p != janela; p = p->parentWidget()) {
        // A tab widget's pages and a scroll area's contents are the
        // program's, inside holders Qt names.
        const QString nome = p->objectName();
        const bool suporte =
            nome == QLatin1String("qt_tabwidget_stackedwidget") || nome == QLatin1String("qt_scrollarea_viewport");
        if ((nome.startsWith(QLatin1String("qt_")) && !suporte) || qobject_cast<const QTabBar*>(p)
            || qobject_cast<const QFileDialog*>(p) || qobject_cast<const QCalendarWidget*>(p))
            return true;
    }
    return false;
}

// Inside the scrolled contents of a scroll area (a grid's cells, a scrolled
// page): out of sight by design until scrolled to.
bool Rolado(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget()) {
        const auto* rolagem = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (rolagem && rolagem->viewport() == p)
            return true;
    }
    return false;
}

QString SemAtalho(QString texto)
{
    texto.replace(QLatin1String("&&"), QLatin1String("\x01"));
    texto.remove(QLatin1Char('&'));
    return texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

void Posicoes(QWidget* janela, QWidget* referencia, const QRect& limite, QStringList& problemas)
{
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(janela) || w->width() <= 0 || w->height() <= 0 || Rolado(w, janela))
            continue;
        const QRect r(w->mapTo(referencia, QPoint(0, 0)), w->size());
        // The one furthest out says it: its children go with it.
        const QWidget* pai = w->parentWidget();
        const bool paiFora = pai && pai != janela && !limite.contains(QRect(pai->mapTo(referencia, QPoint()), pai->size()));
        if (!limite.contains(r) && !paiFora)
            problemas << QStringLiteral("%1 fora da área %2: %3").arg(Nome(w), Retangulo(limite), Retangulo(r));
    }
}

// A control whose text needs more pixels than it has.
void Corta(const QWidget* w, const QString& texto, int espaco, int largura, QStringList& problemas)
{
    if (largura > espaco)
        problemas << QStringLiteral("%1 corta \"%2\": %3 de %4 pixels").arg(Nome(w), texto).arg(espaco).arg(largura);
}

void Rotulo(const QLabel* rotulo, QStringList& problemas)
{
    if (rotulo->wordWrap() || rotulo->text().isEmpty() || Qt::mightBeRichText(rotulo->text())
        || !rotulo->pixmap().isNull())
        return;
    const QFontMetrics medidas = rotulo->fontMetrics();
    int texto = 0;
    for (const QString& linha : SemAtalho(rotulo->text()).split(QLatin1Char('\n')))
        texto = qMax(texto, medidas.horizontalAdvance(linha));
    int recuo = rotulo->indent();
    if (recuo < 0)
        recuo = rotulo->frameWidth() > 0 ? medidas.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int espaco = rotulo->contentsRect().width() - 2 * rotulo->margin() - recuo;
    Corta(rotulo, rotulo->text(), espaco, texto, problemas);
}

// A field that shows a chosen value ("ESCOLA MUNICIPAL ...", the stage of a
// course) is read like a label: it must show the whole of it.
void Campo(const QLineEdit* campo, QStringList& problemas)
{
    if (campo->text().isEmpty() || campo->echoMode() != QLineEdit::Normal
        || qobject_cast<const QComboBox*>(campo->parentWidget()))
        return;
    const QMargins margens = campo->textMargins();
    // A line edit keeps two pixels each side, inside its frame.
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    opcao.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo) : 0;
    const QRect area = campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, campo);
    const int espaco = area.width() - margens.left() - margens.right() - 4;
    const int texto = campo->fontMetrics().horizontalAdvance(campo->displayText());
    Corta(campo, campo->text(), espaco, texto, problemas);
}

void Combo(const QComboBox* combo, QStringList& problemas)
{
    QStyleOptionComboBox opcao;
    opcao.initFrom(combo);
    opcao.editable = combo->isEditable();
    opcao.frame = combo->hasFrame();
    opcao.subControls = QStyle::SC_All;
    const QRect campo = combo->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn a pixel in from each side; a line edit keeps two.
    const int espaco = campo.width() - (combo->isEditable() ? 4 : 2);
    // A text too long for a box of the greatest width the program gives one
    // shows whole in the list only.
    const int maximo = AjusteConteudo::kLarguraMaximaCombo - (combo->width() - espaco);
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i)
        textos << combo->itemText(i);
    if (combo->isEditable())
        textos << combo->currentText();
    QString maior;
    int texto = 0;
    for (const QString& t : textos) {
        const int largura = combo->fontMetrics().horizontalAdvance(t);
        if (largura > texto && largura <= maximo) {
            texto = largura;
            maior = t;
        }
    }
    Corta(combo, maior, espaco, texto, problemas);
}

void Colunas(QAbstractItemView* grade, QHeaderView* cabecalho, QStringList& problemas)
{
    if (!cabecalho || !grade->model())
        return;
    QSet<QString> titulos;
    for (int c = 0; c < cabecalho->count(); ++c) {
        if (cabecalho->isSectionHidden(c))
            continue;
        const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
        if (cabecalho->isVisible() && !titulo.isEmpty() && titulos.contains(titulo))
            problemas << QStringLiteral("%1 tem duas colunas \"%2\"").arg(Nome(grade), titulo);
        titulos.insert(titulo);
        int conteudo = grade->sizeHintForColumn(c);
        if (cabecalho->isVisible()) {
            conteudo = qMax(conteudo, cabecalho->sectionSizeHint(c));
            // The title as it is drawn: the header's type with what the
            // model's font for it sets (a bold title), between the margins.
            const QVariant fonteTitulo = grade->model()->headerData(c, Qt::Horizontal, Qt::FontRole);
            const QFont desenhada = fonteTitulo.canConvert<QFont>()
                                        ? fonteTitulo.value<QFont>().resolve(cabecalho->font())
                                        : cabecalho->font();
            const int margem = cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho);
            conteudo = qMax(conteudo, QFontMetrics(desenhada).horizontalAdvance(titulo) + 2 * margem);
        }
        // A column of long free text stops there; its rows scroll.
        conteudo = qMin(conteudo, AjusteConteudo::kLarguraMaxima);
        if (cabecalho->sectionSize(c) < conteudo)
            problemas << QStringLiteral("%1 corta a coluna \"%2\": %3 de %4 pixels")
                             .arg(Nome(grade), titulo)
                             .arg(cabecalho->sectionSize(c))
                             .arg(conteudo);
    }
}

// Every action of a tool bar in sight, none behind its extension button.
void Barra(const QToolBar* barra, QStringList& problemas)
{
    for (const QToolButton* botao : barra->findChildren<QToolButton*>())
        if (botao->objectName() == QLatin1String("qt_toolbar_ext_button") && botao->isVisible())
            problemas << QStringLiteral("%1 esconde ações atrás de »: %2 pixels de %3")
                             .arg(Nome(barra))
                             .arg(barra->width())
                             .arg(barra->sizeHint().width());
}

// Every tab's title in sight, without scrolling the tab bar.
void Abas(const QTabWidget* abas, QStringList& problemas)
{
    const QTabBar* barra = abas->tabBar();
    int titulos = 0;
    for (int i = 0; i < barra->count(); ++i)
        if (barra->isTabVisible(i))
            titulos += barra->tabRect(i).width();
    if (titulos > abas->width())
        problemas << QStringLiteral("%1 corta os títulos das abas: %2 de %3 pixels")
                         .arg(Nome(abas))
                         .arg(abas->width())
                         .arg(titulos);
}

// A push button, check box or radio button as wide as its caption needs.
void Legenda(const QAbstractButton* botao, QStringList& problemas)
{
    if (!botao->text().isEmpty())
        Corta(botao, botao->text(), botao->width(), botao->sizeHint().width(), problemas);
}

void Botao(const QToolButton* botao, QStringList& problemas)
{
    const bool icone = !botao->icon().isNull() || (botao->defaultAction() && !botao->defaultAction()->icon().isNull());
    if (!icone)
        problemas << QStringLiteral("%1 sem ícone (\"%2\")").arg(Nome(botao), botao->text());
    // A caption it shows beside its icon reads whole ("E" was "Editar"'s
    // stand-in cut to a letter); a tool bar's buttons are the bar's to fit.
    if (botao->toolButtonStyle() != Qt::ToolButtonIconOnly && !botao->text().isEmpty()
        && !qobject_cast<const QToolBar*>(botao->parentWidget()))
        Corta(botao, botao->text(), botao->width(), botao->sizeHint().width(), problemas);
}

// A page of controls that scrolls sideways cuts its fields at the right edge
// until the user scrolls: a page may grow downwards only.
void Rolagem(const QScrollArea* rolagem, QStringList& problemas)
{
    if (rolagem->widget() && rolagem->horizontalScrollBar()->isVisible())
        problemas << QStringLiteral("%1 rola na horizontal: %2 de %3 pixels")
                         .arg(Nome(rolagem))
                         .arg(rolagem->viewport()->width())
                         .arg(rolagem->widget()->width());
}

void Coletar(QWidget* janela, QWidget* referencia, const QRect& limite, QStringList& problemas)
{
    Posicoes(janela, referencia, limite, problemas);
    QList<QWidget*> controles = janela->findChildren<QWidget*>();
    controles.prepend(janela);
    for (QWidget* w : controles) {
        if (!w->isVisibleTo(janela) || DeQt(w, janela))
            continue;
        if (auto* rotulo = qobject_cast<QLabel*>(w))
            Rotulo(rotulo, problemas);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            Combo(combo, problemas);
        else if (auto* campo = qobject_cast<QLineEdit*>(w))
            Campo(campo, problemas);
        else if (auto* tabela = qobject_cast<QTableView*>(w))
            Colunas(tabela, tabela->horizontalHeader(), problemas);
        else if (auto* arvore = qobject_cast<QTreeView*>(w))
            Colunas(arvore, arvore->header(), problemas);
        else if (auto* botao = qobject_cast<QToolButton*>(w))
            Botao(botao, problemas);
        else if (auto* abas = qobject_cast<QTabWidget*>(w))
            Abas(abas, problemas);
        else if (auto* barra = qobject_cast<QToolBar*>(w))
            Barra(barra, problemas);
        else if (auto* rolagem = qobject_cast<QScrollArea*>(w))
            Rolagem(rolagem, problemas);
        else if (auto* outro = qobject_cast<QAbstractButton*>(w))
            Legenda(outro, problemas);
    }
}

// Makes `pagina` the page shown by every tab widget (or stack) it is in.
void MostrarPagina(QWidget* pagina, QWidget* janela)
{
    for (QWidget* w = pagina; w && w != janela; w = w->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
            pilha->setCurrentWidget(w);
}

}

QStringList Problemas(QWidget* janela, QWidget* referencia, const QRect& limite)
{
    QApplication::processEvents();
    // VELKOR_CAPTURAR_TELAS=<folder> keeps a picture of every window checked.
    const QString capturas = qEnvironmentVariable("VELKOR_CAPTURAR_TELAS");
    if (!capturas.isEmpty())
        janela->grab().save(QDir(capturas).filePath(QString::fromLatin1(janela->metaObject()->className()) + ".png"));
    QStringList problemas;
    if (qobject_cast<QFileDialog*>(janela)) {
        // Qt's own dialog: only where it stands is the program's.
        Posicoes(janela, referencia, limite, problemas);
        return problemas;
    }
    Coletar(janela, referencia, limite, problemas);
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        if (DeQt(abas, janela))
            continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (!abas->isTabEnabled(i) || !abas->isTabVisible(i))
                continue;
            MostrarPagina(abas->widget(i), janela);
            abas->setCurrentIndex(i);
            QApplication::processEvents();
            if (abas->isVisibleTo(janela))
                Coletar(janela, referencia, limite, problemas);
        }
        abas->setCurrentIndex(atual);
    }
    problemas.removeDuplicates();
    return problemas;
}

QStringList ProblemasDialogo(QWidget* dialogo, const QRect& limite)
{
    dialogo->show();
    QApplication::processEvents();
    QStringList problemas;
    if (dialogo->width() > limite.width() || dialogo->height() > limite.height())
        problemas << QStringLiteral("%1 maior que a área %2: %3x%4")
                         .arg(Nome(dialogo), Retangulo(limite))
                         .arg(dialogo->width())
                         .arg(dialogo->height());
    problemas << Problemas(dialogo, dialogo, dialogo->rect());
    dialogo->hide();
    return problemas;
}

}
