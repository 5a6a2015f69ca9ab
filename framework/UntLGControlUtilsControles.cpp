// The helpers that work on controls: messages with focus, lists, grids,
// edits and the painting of grid cells and legends.
#include "UntLGControlUtilsControles.h"

#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsCoresQt.h"
#include "ClsTexto.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QPainter>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QListWidget>
#include <QEvent>
#include <QTableView>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ControlUtils {

namespace {
class TFiltroTeclas : public QObject {
public:
    TFiltroTeclas(QLineEdit* edit, TFiltroTecla filtro) : QObject(edit), m_edit(edit), m_filtro(std::move(filtro)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != m_edit || evento->type() != QEvent::KeyPress)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        // Keys without a printable character (arrows, Enter, Backspace) pass.
        if (texto.size() != 1 || !texto[0].isPrint() || (tecla->modifiers() & Qt::ControlModifier))
            return false;
        QChar c = texto[0];
        m_filtro(c, m_edit->text());
        if (c == texto[0])
            return false;
        if (!c.isNull() && !m_edit->isReadOnly())
            m_edit->insert(QString(c));
        return true;
    }

private:
    QLineEdit* m_edit;
    TFiltroTecla m_filtro;
};

// Qt's completer keeps a click made outside its list to itself: the list
// closes and the click is lost, so the next keys still go to the completed
// field. Here the list closes and the click goes on to the control under it.
class TCliqueForaDaLista : public QObject {
public:
    explicit TCliqueForaDaLista(QCompleter* completar) : QObject(completar), m_completar(completar) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonDblClick)
            return false;
        QAbstractItemView* lista = m_completar->popup();
        const auto* clique = static_cast<QMouseEvent*>(evento);
        const QPointF global = clique->globalPosition();
        if (objeto != lista || !lista->isVisible() || lista->rect().contains(lista->mapFromGlobal(global).toPoint()))
            return false;
        lista->hide();
        QWidget* campo = m_completar->widget();
        QWidget* janela = campo ? campo->window() : nullptr;
        QWidget* alvo = janela ? janela->childAt(janela->mapFromGlobal(global).toPoint()) : nullptr;
        if (!alvo || !alvo->isEnabled())
            return true;
        // The focus a click there gives, then the press itself.
        for (QWidget* w = alvo; w; w = w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (w->isWindow())
                break;
        }
        QMouseEvent pressao(QEvent::MouseButtonPress, alvo->mapFromGlobal(global), global, clique->button(),
                            clique->buttons(), clique->modifiers());
        QApplication::sendEvent(alvo, &pressao);
        return true;
    }

private:
    QCompleter* m_completar;
};
}  // namespace

void FiltrarTeclas(QLineEdit* edit, TFiltroTecla filtro)
{
    if (edit)
        edit->installEventFilter(new TFiltroTeclas(edit, std::move(filtro)));  // owned by the edit
}

void CliqueForaDaListaChega(QCompleter* completar)
{
    if (!completar)
        return;
    // The list is made now, with the completer's own filter on it: this one,
    // installed after, sees the click first. Qt's own replay of the click,
    // which some platforms make, is left out, so the click arrives once.
    QAbstractItemView* lista = completar->popup();
    lista->setAttribute(Qt::WA_NoMouseReplay);
    lista->installEventFilter(new TCliqueForaDaLista(completar));  // owned by the completer
}

void MaiusculasSemApostrofo(QPlainTextEdit* memo, int tamanho)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, tamanho] {
        const QString texto = memo->toPlainText();
        QString limpo = Texto::MaiusculaWin1252(texto);
        limpo.remove(QLatin1Char('\''));
        limpo.truncate(tamanho);
        if (limpo == texto)
            return;
        const QSignalBlocker bloqueio(memo);
        QTextCursor cursor = memo->textCursor();
        const int posicao = std::min<int>(cursor.position(), int(limpo.size()));
        memo->setPlainText(limpo);
        cursor = memo->textCursor();
        cursor.setPosition(posicao);
        memo->setTextCursor(cursor);
    });
}

void FocarControle(QWidget* form, QWidget* controle)
{
    if (!form || !controle || !controle->isEnabled() || !controle->isVisible() || controle->focusPolicy() == Qt::NoFocus)
        return;
    if (!form->isVisible() || !form->isActiveWindow())
        return;
    controle->setFocus(Qt::OtherFocusReason);
}

void ExibirMensagemFocar(const QString& texto, QWidget* controle, int tipo)
{
    if (!texto.trimmed().isEmpty()) {
        if (tipo == 1)
            TMensagem::Erro(texto);
        else if (tipo == 3)
            TMensagem::Informacao(texto);
        else
            TMensagem::Aviso(texto);
    }
    if (!controle || !controle->isEnabled() || !controle->isVisible() || controle->focusPolicy() == Qt::NoFocus)
        return;
    controle->setFocus(Qt::OtherFocusReason);
    // On a page that scrolls, the field the message speaks of comes into
    // sight with the focus (each enclosing scroll area, the innermost first).
    for (QWidget* w = controle->parentWidget(); w; w = w->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(w))
            rolagem->ensureWidgetVisible(controle);
}

void AjustarAlturaGrupoBotoes(QWidget* form, QWidget* grupo)
{
    if (!form || !grupo)
        return;
    const QList<QAbstractButton*> botoes = grupo->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    const int largura = botoes.isEmpty() ? 0 : botoes.first()->width();
    grupo->setFixedHeight(int(botoes.size()) * largura < form->width() ? 24 : 48);
}

QColor CorTextoLegenda(Cores::TCor cor)
{
    // Relative luminance and contrast ratio as the accessibility guidelines
    // define them; 3:1 is what they ask of a short caption of this size.
    const auto luminancia = [](const QColor& c) {
        const auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double fundo = luminancia(Cores::ParaQColor(cor));
    const auto contraste = [fundo, &luminancia](const QColor& texto) {
        const double l = luminancia(texto);
        return (std::max(fundo, l) + 0.05) / (std::min(fundo, l) + 0.05);
    };
    const QColor janela = Cores::ParaQColor(Cores::clWindow);
    const QColor textoJanela = Cores::ParaQColor(Cores::clWindowText);
    if (contraste(janela) >= 3.0 || contraste(janela) >= contraste(textoJanela))
        return janela;
    return textoJanela;
}

void DesenharLegenda(QPainter* canvas, const QString& texto, Cores::TCor cor, const QRect& retangulo)
{
    if (!canvas)
        return;
    const QRect caixa = retangulo.adjusted(3, 2, -3, -2);
    canvas->save();
    canvas->fillRect(caixa, Cores::ParaQColor(cor));
    QFont fonte = canvas->font();
    fonte.setPointSize(8);
    canvas->setFont(fonte);
    canvas->setPen(CorTextoLegenda(cor));
    canvas->drawText(caixa.translated(0, 3), Qt::AlignCenter, texto);
    canvas->restore();
}

void PintarCelula(QPainter* canvas, const QColor& cor, const QRect& retangulo)
{
    if (canvas)
        canvas->fillRect(retangulo, cor);
}

void DesenharTextoCelula(QPainter* canvas, const QString& texto, const QColor& cor, const QRect& retangulo)
{
    if (!canvas)
        return;
    canvas->save();
    canvas->fillRect(retangulo, canvas->background());
    canvas->setClipRect(retangulo);
    canvas->setPen(cor);
    canvas->drawText(retangulo.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, texto);
    canvas->restore();
}

void DesenharTextoAlinhado(QPainter* canvas, const QString& texto, int alinhamento, const QRect& retangulo)
{
    if (!canvas)
        return;
    Qt::Alignment horizontal = Qt::AlignLeft;
    QRect area = retangulo.adjusted(2, 0, 0, 0);
    if (alinhamento == 1) {
        horizontal = Qt::AlignHCenter;
        area = retangulo;
    } else if (alinhamento == 2) {
        horizontal = Qt::AlignRight;
        area = retangulo.adjusted(0, 0, -2, 0);
    }
    canvas->drawText(area, horizontal | Qt::AlignVCenter, texto);
}

void MaiusculasSemApostrofo(QLineEdit* edit)
{
    if (!edit)
        return;
    const QString original = edit->text();
    const int cursor = edit->cursorPosition();
    const int antesDoCursor = int(original.left(cursor).count(QLatin1Char('\'')));
    const QString novo = Texto::MaiusculaWin1252(RemoverApostrofos(original));
    if (novo == original)
        return;
    edit->setText(novo);
    edit->setCursorPosition(cursor - antesDoCursor);
}

void MaiusculasSemApostrofo(QComboBox* combo)
{
    // The same rule as a line edit's: a name typed in a combo keeps every
    // letter, those after the caret too (a letter put back in the middle of
    // "MARIA JOS DA SILVA" once cut the rest away).
    if (combo)
        MaiusculasSemApostrofo(combo->lineEdit());
}

void DefinirMascara(QLineEdit* edit, const TMascara& mascara)
{
    edit->setInputMask(mascara.MascaraQt());
}

QString TextoMascarado(const QLineEdit* edit, const TMascara& mascara)
{
    // The shown text keeps the blanks where text() would drop them.
    return mascara.Formatar(edit->displayText());
}

void MostrarMascarado(QLineEdit* edit, const TMascara& mascara, const QString& armazenado)
{
    edit->setText(mascara.EstaVazio(armazenado) ? QString() : mascara.SemLiterais(mascara.Formatar(armazenado)));
}

void CorCampoNormal(QWidget* controle)
{
    DefinirCor(controle, QStringLiteral("clWhite"));
}

void DestacarRotulosPorTag(QWidget* pagina)
{
    if (!pagina)
        return;
    for (QLabel* rotulo : pagina->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        QFont fonte = rotulo->font();
        fonte.setBold(rotulo->property("tag").toInt() == 1);
        rotulo->setFont(fonte);
    }
}

int PrimeiraColunaVisivel(const QTableView* grade)
{
    if (!grade || !grade->model() || grade->model()->columnCount() == 0)
        return -1;
    const int colunas = grade->model()->columnCount();
    for (int i = 0; i < colunas; ++i)
        if (!grade->isColumnHidden(i))
            return i;
    return 0;
}

void LimparStringGrid(QTableWidget* grade)
{
    if (grade)
        grade->clearContents();
}

void MarcarItensLista(QListWidget* lista, int modo)
{
    if (!lista)
        return;
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        Qt::CheckState estado = Qt::Checked;
        if (modo == 1)
            estado = Qt::Unchecked;
        else if (modo == 2)
            estado = item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        else if (modo != 0)
            continue;
        item->setCheckState(estado);
    }
}

void MoverItemLista(QListWidget* lista, int deslocamento)
{
    if (!lista || deslocamento == 0 || !lista->currentItem() || !lista->currentItem()->isSelected())
        return;
    const int atual = lista->currentRow();
    const int destino = atual + deslocamento;
    if (destino < 0 || destino >= lista->count())
        return;
    // Take the later item first so the earlier index stays right.
    const int menor = qMin(atual, destino), maior = qMax(atual, destino);
    QListWidgetItem* itemMaior = lista->takeItem(maior);
    QListWidgetItem* itemMenor = lista->takeItem(menor);
    lista->insertItem(menor, itemMaior);
    lista->insertItem(maior, itemMenor);
    lista->setCurrentRow(destino);
    lista->setFocus();
}

}
