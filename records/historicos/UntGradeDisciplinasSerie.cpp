/*
 * Supplies the cell editors of a discipline grid and filters what is typed into them. An editor is
 * opened according to the column and the flags of the shared TEstadoGradeSerie, filled from the
 * model, and written back on commit. The row and column are stored on the editor as properties,
 * because the event filter receives only the widget and has no model index. The state is held by
 * reference: names committed here join its lists, and its callbacks return control to the owner,
 * so it must outlive the delegate.
 */
#include "UntGradeDisciplinasSerie.h"

#include "ClsMensagem.h"
#include "UntLGControlUtilsControles.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace RegrasSerieHistorico;

namespace {
struct TLista {
    int Coluna;
    const char* Nome;
    int Tamanho;
};
// Columns missing from this table get a plain line editor or none at all. The number is the
// longest text the list's line accepts, so a discipline name stops at 60 characters.
constexpr TLista kListas[] = {{ColDisciplina, "CboDisciplinas", 60},
                              {ColResultado, "CboResultadoFinalGrid", 20},
                              {ColArea, "CboArea", 30},
                              {ColItemArea, "CboItemArea", 30},
                              {ColProfessor, "CboProfessor", 60}};

const TLista* Lista(int coluna)
{
    for (const TLista& lista : kListas)
        if (lista.Coluna == coluna)
            return &lista;
    return nullptr;
}
}  // namespace

TDelegadoDisciplinasSerie::TDelegadoDisciplinasSerie(TEstadoGradeSerie& estado, QObject* pai)
    : QStyledItemDelegate(pai), m_estado(estado)
{
}

QString TDelegadoDisciplinasSerie::NomeLista(int coluna)
{
    const TLista* lista = Lista(coluna);
    return lista ? QString::fromLatin1(lista->Nome) : QString();
}

// Returning null keeps a cell read-only. The code column is never edited, and SomenteAreas closes
// every column but the two area ones. With AnoAtual the area item is the one list column still
// editable, through a plain line instead of a list.
QWidget* TDelegadoDisciplinasSerie::createEditor(QWidget* pai, const QStyleOptionViewItem&,
                                                 const QModelIndex& indice) const
{
    const int coluna = indice.column();
    if (coluna == ColCodigo)
        return nullptr;
    const bool colunaArea = coluna == ColArea || coluna == ColItemArea;
    if (m_estado.SomenteAreas && !colunaArea)
        return nullptr;
    QWidget* editor = nullptr;
    const TLista* lista = Lista(coluna);
    if (lista && !m_estado.AnoAtual) {
        auto* combo = new QComboBox(pai);
        combo->setObjectName(QString::fromLatin1(lista->Nome));
        combo->setEditable(true);
        // The combo adds nothing by itself on Enter; setModelData adds new names to the shared
        // list, so they also reach editors opened later.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMaxVisibleItems(12);
        combo->addItems(m_estado.Listas.value(coluna));
        combo->lineEdit()->setMaxLength(lista->Tamanho);
        // Runs on every change of the text, so pasted text passes through it as well, which the
        // key filter does not see.
        QObject::connect(combo, &QComboBox::editTextChanged, combo,
                         [combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
        // The view filters the list's keys; its line is filtered too, for
        // keys sent to the line itself.
        combo->lineEdit()->installEventFilter(const_cast<TDelegadoDisciplinasSerie*>(this));
        editor = combo;
    } else if (lista && coluna != ColItemArea) {
        return nullptr;  // the current year's names come from its class, not from typing
    } else {
        auto* edit = new QLineEdit(pai);
        edit->setObjectName(QStringLiteral("EdtCelula"));
        if (coluna == ColNota)
            // Checked as it is typed: a grade above the year's weight is erased.
            connect(edit, &QLineEdit::textEdited, edit, [this, edit] {
                // A negative weight means there is no calendar, hence no maximum to compare with.
                if (m_estado.Peso < 0)
                    return;
                const QString aviso = AvisoNota(edit->text(), m_estado.Peso);
                if (aviso.isEmpty())
                    return;
                // clear() does not emit textEdited, so emptying the line does not start this check
                // again.
                edit->clear();
                TMensagem::Aviso(aviso);
            });
        editor = edit;
    }
    // eventFilter reads both values back; an editor without a valid "coluna" is left to the base
    // class.
    editor->setProperty("coluna", coluna);
    editor->setProperty("linha", indice.row());
    return editor;
}

void TDelegadoDisciplinasSerie::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    const QString texto = indice.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // findText gives -1 for a name that is not in the list, which leaves no item selected;
        // setEditText then shows the stored name all the same.
        combo->setCurrentIndex(combo->findText(texto));
        combo->setEditText(texto);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(texto);
    }
}

void TDelegadoDisciplinasSerie::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                             const QModelIndex& indice) const
{
    const int coluna = indice.column();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QString texto = combo->currentText().trimmed();
        // A name typed once is offered again while the window is open.
        QStringList& lista = m_estado.Listas[coluna];
        if (!texto.isEmpty() && !lista.contains(texto)) {
            lista << texto;
            lista.sort();
        }
        modelo->setData(indice, texto);
        // Called after the model holds the new text, so the callback can read it from the row. It
        // runs on every commit of this column, even when the name did not change.
        if (coluna == ColDisciplina && m_estado.AoEscolherDisciplina)
            m_estado.AoEscolherDisciplina(indice.row());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        modelo->setData(indice, coluna == ColNota ? NotaFormatada(edit->text(), m_estado.Decimais) : edit->text());
    }
}

void TDelegadoDisciplinasSerie::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    const int coluna = indice.column();
    if (coluna == ColNota || coluna == ColAulas || coluna == ColFaltas)
        opcao->displayAlignment = Qt::AlignCenter;
    // Only the painted text is formatted; the value in the model stays as it is.
    if (coluna == ColNota)
        opcao->text = NotaFormatada(opcao->text, m_estado.Decimais);
}

// Returning true swallows the key, false lets the editor handle it. Keys without printable text,
// such as Tab, Esc or Backspace, go to the base class. Enter is tested before that, since its text
// is not printable either and it would never reach the callback.
bool TDelegadoDisciplinasSerie::eventFilter(QObject* objeto, QEvent* evento)
{
    // The editor: a list (the key reaches the list or its line) or a line.
    auto* edit = qobject_cast<QLineEdit*>(objeto);
    auto* combo = qobject_cast<QComboBox*>(edit ? edit->parentWidget() : objeto);
    QWidget* editor = combo ? static_cast<QWidget*>(combo) : edit;
    // What the base class does to an editor (Esc, Tab, leaving it) is done
    // to the one the view opened: the list, never its line, which the view
    // does not know as an editor.
    QObject* aberto = editor ? editor : objeto;
    if (evento->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(aberto, evento);
    if (!editor || !editor->property("coluna").isValid())
        return QStyledItemDelegate::eventFilter(aberto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Copied before the editor is closed, because AoEnter needs them after closeEditor, when the
    // editor should no longer be used.
    const int coluna = editor->property("coluna").toInt();
    const int linha = editor->property("linha").toInt();
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (m_estado.AoEnter)
            m_estado.AoEnter(linha, coluna);
        return true;
    }
    // Delete carries no printable text for the checks below, so it is decided here: it is
    // swallowed in the columns where DeleteApaga refuses it.
    if (tecla->key() == Qt::Key_Delete)
        return !DeleteApaga(coluna, m_estado.SomenteAreas);
    const QString texto = tecla->text();
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return QStyledItemDelegate::eventFilter(aberto, evento);
    if (texto == QStringLiteral("'"))
        return true;
    if (combo || coluna == ColItemArea)
        return false;  // the lists and the area item take any other key
    // With no combo at this point, the editor is the line itself, so edit is not null.
    const QChar aceita = TeclaGrade(coluna, edit->text(), texto.at(0), m_estado.Decimais, false);
    if (aceita.isNull())
        return true;
    if (aceita != texto.at(0)) {
        edit->insert(QString(aceita));
        // insert() does not emit textEdited, so it is emitted by hand; otherwise a replaced
        // character would skip the check of the grade against the weight.
        emit edit->textEdited(edit->text());
        return true;
    }
    return false;
}
