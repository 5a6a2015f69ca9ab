// TUICadastroAlunosAta: the performance grid, its cell editors, which cells
// can be typed into and how they are painted, the live checks of grades and
// absences, Enter's next cell and the NOA mark's box.
#include "UntUICadastroAlunosAta.h"

#include "ClsAta.h"
#include "ClsMensagem.h"
#include "UntLGControlUtilsControles.h"
#include "UntRegrasAlunoAta.h"
#include "UntUIFiltroCampos.h"
#include "ui_UntUICadastroAlunosAta.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

using namespace RegrasAlunoAta;

// The grade and absence editors: the grade filter of the record grids, the
// hour filter for absences, each change checked at once by the form, and
// Enter handed to the form to move on.
class TDelegadoRendimento : public QStyledItemDelegate {
public:
    TDelegadoRendimento(TUICadastroAlunosAta& form, QObject* pai) : QStyledItemDelegate(pai), m_form(form) {}

    // Returning nullptr keeps the view from opening any editor, so code, discipline and NOA cells,
    // and cells that CelulaEditavel locks, cannot be typed into. The NOA column gets its input
    // from m_chkNoa instead. Row and column are taken as plain numbers because the index passed in
    // is not meant to be kept beyond this call.
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex& indice) const override
    {
        const int linha = indice.row(), coluna = indice.column();
        if ((coluna != ColNota && coluna != ColFaltas) || !m_form.CelulaEditavel(linha, coluna))
            return nullptr;
        auto* edit = new QLineEdit(pai);
        edit->setObjectName(QStringLiteral("EdtCelula"));
        // The filter runs on later key presses, long after this function returned, so it holds the
        // column by value.
        ControlUtils::FiltrarTeclas(edit, [coluna](QChar& tecla, const QString& texto) {
            tecla = TeclaCelula(coluna, texto, tecla);
        });
        // textEdited follows the operator's typing and not setText, so text set by code does not
        // start the checks again.
        connect(edit, &QLineEdit::textEdited, edit, [this, edit, linha, coluna] {
            m_form.Proteger(QStringLiteral("verificar a nota"), [=, this] { m_form.TextoEditado(linha, coluna, edit); });
        });
        // The const_cast is needed because createEditor is const while installEventFilter takes a
        // non-const object. Without this filter Enter would not reach AoEnter.
        edit->installEventFilter(const_cast<TDelegadoRendimento*>(this));
        // eventFilter receives nothing but the editor, so the editor carries its own cell as two
        // properties.
        edit->setProperty("linha", linha);
        edit->setProperty("coluna", coluna);
        return edit;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* edit = qobject_cast<QLineEdit*>(objeto);
        if (edit && evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                // The order matters: commitData puts the text into the grid, closeEditor ends the
                // edit, and then AoEnter checks what the grid holds. NoHint stops the view from
                // choosing a next cell itself.
                emit commitData(edit);
                emit closeEditor(edit, QAbstractItemDelegate::NoHint);
                const int linha = edit->property("linha").toInt(), coluna = edit->property("coluna").toInt();
                m_form.Proteger(QStringLiteral("mover para a próxima célula"),
                                [=, this] { m_form.AoEnter(linha, coluna); });
                // Enter is consumed here, so the base delegate does not commit and close a second
                // time.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    TUICadastroAlunosAta& m_form;
};

// Sets up what does not depend on the minutes: columns, delegate, filters and the box. Rows and
// their items come from MontarGrade, and their flags and colours from Pintar.
void TUICadastroAlunosAta::PrepararGrade()
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    grade->setColumnCount(QuantidadeColunas);
    grade->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Disciplinas"), QStringLiteral("Nota"),
                                      QStringLiteral("Faltas"), QStringLiteral("Noa")});
    grade->verticalHeader()->hide();
    grade->verticalHeader()->setDefaultSectionSize(18);
    grade->setColumnHidden(ColCodigo, true);
    // Indexed by column. The first width is not used, since the loop starts at ColDisciplina and
    // the code column is hidden; the code stays readable through Texto as the key of its row.
    const int larguras[] = {0, 265, 74, 74, 68};
    for (int c = ColDisciplina; c < QuantidadeColunas; ++c)
        grade->setColumnWidth(c, larguras[c]);
    // With every trigger on, a cell opens its editor as soon as it becomes current, without a
    // double click.
    grade->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grade->setItemDelegate(new TDelegadoRendimento(*this, grade));
    grade->installEventFilter(this);
    connect(grade, &QTableWidget::currentCellChanged, this,
            [this](int linha, int coluna) { Proteger(QStringLiteral("escolher a célula"), [=, this] { CelulaAtual(linha, coluna); }); });

    // The viewport is the parent because visualRect answers in viewport coordinates, which
    // CelulaAtual passes straight to setGeometry. One box serves the whole column.
    m_chkNoa = new QCheckBox(kSim, grade->viewport());
    m_chkNoa->setObjectName(QStringLiteral("ChkNoa"));
    m_chkNoa->hide();
    m_chkNoa->installEventFilter(this);
}

// A cell without an item reads as empty, so callers can scan rows without testing for null.
QString TUICadastroAlunosAta::Texto(int linha, int coluna) const
{
    const QTableWidgetItem* item = m_ui->SgrdRendimento->item(linha, coluna);
    return item ? item->text() : QString();
}

// Creates the item when the cell has none; the grid then owns it. Flags and colours of an existing
// item are left as Pintar set them.
void TUICadastroAlunosAta::SetTexto(int linha, int coluna, const QString& texto)
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    if (!grade->item(linha, coluna))
        grade->setItem(linha, coluna, new QTableWidgetItem);
    grade->item(linha, coluna)->setText(texto);
}

// Builds one row per discipline, in the order of the minutes' list, with a fresh item in every
// cell. Replacing the items drops earlier texts, marks and flags, so Pintar has to run afterwards.
void TUICadastroAlunosAta::MontarGrade()
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    const TListaDisciplinaAta* disciplinas = m_ata.Disciplinas();
    // Minutes without disciplines still get one blank row. Its empty code converts to 0, and
    // ControlesParaEntidade creates no grade cell for code 0.
    grade->setRowCount(std::max(1, disciplinas->Count()));
    for (int linha = 0; linha < grade->rowCount(); ++linha)
        for (int coluna = 0; coluna < QuantidadeColunas; ++coluna)
            grade->setItem(linha, coluna, new QTableWidgetItem);
    for (int i = 0; i < disciplinas->Count(); ++i) {
        SetTexto(i, ColCodigo, QString::number(disciplinas->GetItem(i)->Codigo()));
        SetTexto(i, ColDisciplina, disciplinas->GetItem(i)->Nome());
    }
    grade->clearSelection();
    // With no current cell, the first click on a cell counts as a change and reaches CelulaAtual.
    grade->setCurrentCell(-1, -1);
}

// With no main row, or a main row without grades, nothing is restricted and every discipline
// passes. Otherwise the discipline needs a grade with the NOA mark there: if the main row marks
// code 12 and holds code 15 unmarked, the row of 12 gives true and the row of 15 false.
bool TUICadastroAlunosAta::DisciplinaNoaDoPrincipal(int linha) const
{
    if (!m_alunoAtaPrincipal || m_alunoAtaPrincipal->Notas()->Count() == 0)
        return true;
    const int codigo = Texto(linha, ColCodigo).toInt();
    for (const TNotaAta* nota : *m_alunoAtaPrincipal->Notas())
        if (nota->CodigoDisciplinaAta() == codigo && nota->NotaNoa())
            return true;
    return false;
}

// The one rule for what is open, shared by the editors, the painting, the NOA box and Enter's next
// cell. It depends on m_resultado, so after a change of result the flags stored in the items are
// stale until Pintar runs again. A row out of range, such as -1 when no cell is current, is
// closed.
bool TUICadastroAlunosAta::CelulaEditavel(int linha, int coluna) const
{
    if (Visualizacao() || linha < 0 || linha >= m_ui->SgrdRendimento->rowCount())
        return false;
    switch (coluna) {
    case ColNota:
        // This result locks the grade but not the absences, which go by the module.
        if (m_resultado == EnResultado::Evadido)
            return false;
        return !AtaNoa() || DisciplinaNoaDoPrincipal(linha);
    case ColFaltas:
        if (m_ata.Modulo() == TiposEnumerados::ModuloI)
            return false;
        return !AtaNoa() || DisciplinaNoaDoPrincipal(linha);
    case ColNoa:
        // Marks are set in the main minutes, and just while the result on the form is NOA; NOA
        // minutes read them from the main row.
        return !AtaNoa() && m_resultado == EnResultado::Noa;
    default:
        return false;
    }
}

// Copies CelulaEditavel into the flags, colours and alignment of the items. It uses the items
// without a null test, so MontarGrade must have filled the grid first. An open NOA cell stays
// selectable but not editable, because the box is laid over it.
void TUICadastroAlunosAta::Pintar()
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    const QPalette paleta = grade->palette();
    for (int l = 0; l < grade->rowCount(); ++l) {
        for (int c = ColNota; c < QuantidadeColunas; ++c) {
            QTableWidgetItem* item = grade->item(l, c);
            const bool editavel = CelulaEditavel(l, c);
            // A cell that cannot be typed into cannot become current either.
            item->setFlags(editavel ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | (c == ColNoa ? Qt::NoItemFlags
                                                                                                : Qt::ItemIsEditable)
                                    : Qt::NoItemFlags);
            item->setBackground(paleta.color(editavel ? QPalette::Base : QPalette::Midlight));
            item->setForeground(Qt::black);
            const bool direita = c == ColNota || (c == ColFaltas && m_ata.Modulo() != TiposEnumerados::ModuloI);
            item->setTextAlignment((c == ColNoa || !direita ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        }
        for (int c : {ColCodigo, ColDisciplina})
            grade->item(l, c)->setFlags(Qt::ItemIsEnabled);
    }
}

// Empties the cells and nothing else: after clearing ColFaltas the total keeps its old value until
// RecalcularTotalFaltas runs.
void TUICadastroAlunosAta::LimparColuna(int coluna)
{
    for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l)
        SetTexto(l, coluna, QString());
}

void TUICadastroAlunosAta::RecalcularTotalFaltas()
{
    if (m_ata.Modulo() == TiposEnumerados::ModuloI)
        return;
    QString total;
    for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l) {
        // Blank cells are skipped, and if all are blank the total stays empty rather than zero.
        // With 2:30, a blank and 1:45, the first sum is 2:30 plus 0 and the second brings it to
        // 4:15.
        const QString falta = Texto(l, ColFaltas).trimmed();
        if (!falta.isEmpty())
            total = total.isEmpty() ? ControlUtils::SomarHoras(falta, QStringLiteral("0"))
                                    : ControlUtils::SomarHoras(total, falta);
    }
    m_ui->EdtTotalFaltas->setText(total);
}

void TUICadastroAlunosAta::TextoEditado(int linha, int coluna, QLineEdit* editor)
{
    const QString texto = editor->text();
    // The typed text goes into the grid before any check, since RecalcularTotalFaltas reads the
    // grid. A refusal must therefore empty both places: text left in the editor would be written
    // back when it commits.
    SetTexto(linha, coluna, texto);
    if (coluna == ColNota) {
        // Without a positive weight there is no scale to measure the grade against, so any text is
        // accepted here.
        const QString aviso = m_ata.Peso() > 0 ? AvisoNota(texto, m_ata.Peso()) : QString();
        if (aviso.isEmpty())
            return;
        editor->clear();
        SetTexto(linha, coluna, QString());
        TMensagem::Aviso(aviso);
        return;
    }
    if (coluna != ColFaltas)
        return;
    // The warning comes last, when the editor, the cell and the total already agree.
    const auto esvaziar = [&](const QString& aviso) {
        editor->clear();
        SetTexto(linha, coluna, QString());
        RecalcularTotalFaltas();
        TMensagem::Aviso(aviso);
    };
    // A duration still being typed gets ValidarMinutos; the ValidarHoraMinuto check waits for
    // Enter or for leaving the grid.
    if (!ControlUtils::ValidarMinutos(texto))
        return esvaziar(FiltroCampos::MensagemInvalida(kFalta));
    RecalcularTotalFaltas();
    const QString total = m_ui->EdtTotalFaltas->text().trimmed();
    // Reaching the workload is already too much: a total equal to it is refused. The cell just
    // typed is emptied whole and the total falls back to the sum of the others.
    if (!total.isEmpty() && !FaltasMenorQueCargaHoraria(total, m_ata.TotalCargaHoraria()))
        esvaziar(QStringLiteral("O total de faltas: %1 não pode ser igual ou maior que o total da carga Horária da "
                                "Ata: %2.")
                     .arg(total, m_ata.TotalCargaHoraria()));
}

// On false the cell has been emptied and the operator warned, so the caller must not go on with
// the move. It reads the grid, so an open editor has to be committed first.
bool TUICadastroAlunosAta::FaltasValidasAntesDeMover(int linha)
{
    if (ControlUtils::ValidarHoraMinuto(Texto(linha, ColFaltas).trimmed()))
        return true;
    SetTexto(linha, ColFaltas, QString());
    RecalcularTotalFaltas();
    TMensagem::Aviso(FiltroCampos::MensagemInvalida(kFalta));
    return false;
}

void TUICadastroAlunosAta::AoEnter(int linha, int coluna)
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    // CelulaEditavel is passed along so that locked cells can be skipped. Getting the same cell
    // back means there is nowhere further to go, and the focus leaves the grid for the total, or
    // for BtnSalvar when the total is locked.
    const TCelula proxima = ProximaCelula(linha, coluna, grade->rowCount(),
                                          [this](int l, int c) { return CelulaEditavel(l, c); });
    // The row being left is checked, except when the next stop is an absences cell: coming from
    // the grade of the same row, its absences are still to be typed. SgrdRendimentoExit goes
    // through all rows later.
    if (proxima.Coluna != ColFaltas && !FaltasValidasAntesDeMover(linha))
        return;
    if (proxima == TCelula{linha, coluna}) {
        (m_ui->EdtTotalFaltas->isEnabled() ? static_cast<QWidget*>(m_ui->EdtTotalFaltas) : m_ui->BtnSalvar)->setFocus();
        return;
    }
    grade->setCurrentCell(proxima.Linha, proxima.Coluna);
    grade->setFocus();
}

void TUICadastroAlunosAta::CelulaAtual(int linha, int coluna)
{
    if (coluna != ColNoa || !CelulaEditavel(linha, coluna)) {
        m_chkNoa->hide();
        return;
    }
    // The NOA mark is ticked in a box laid over the cell.
    const QRect celula = m_ui->SgrdRendimento->visualRect(m_ui->SgrdRendimento->model()->index(linha, coluna));
    m_chkNoa->setGeometry(celula.adjusted(1, 1, 0, 0));
    // Tick and row are loaded before the box takes the focus, because SairChkNoa writes the box
    // back to whatever row m_linhaNoa names.
    m_chkNoa->setChecked(Texto(linha, ColNoa) == kSim);
    m_linhaNoa = linha;
    m_chkNoa->show();
    m_chkNoa->setFocus();
}

// The mark lives in the grid as kSim or empty text, which the checks and the save compare. Running
// twice for the same row does no harm: the same value is written again. Before the box has been
// used the row is -1 and nothing is written.
void TUICadastroAlunosAta::SairChkNoa()
{
    if (m_linhaNoa >= 0)
        SetTexto(m_linhaNoa, ColNoa, m_chkNoa->isChecked() ? kSim : QString());
    m_chkNoa->hide();
}

bool TUICadastroAlunosAta::eventFilter(QObject* objeto, QEvent* evento)
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (objeto == m_chkNoa && enter) {
            // The row is kept aside because AoEnter may open the box on another row and change
            // m_linhaNoa. The mark is stored before the move, so it is in the grid when the next
            // cell is chosen.
            const int linha = m_linhaNoa;
            SairChkNoa();
            grade->setFocus();
            Proteger(QStringLiteral("mover para a próxima célula"), [this, linha] { AoEnter(linha, ColNoa); });
            return true;
        }
        if (objeto == grade) {
            if (enter && grade->currentRow() >= 0) {
                Proteger(QStringLiteral("mover para a próxima célula"),
                         [this, grade] { AoEnter(grade->currentRow(), grade->currentColumn()); });
                return true;
            }
            if (grade->currentColumn() == ColNoa)
                return true;  // the mark is set in its box only
        }
    } else if (evento->type() == QEvent::FocusOut) {
        // The mark is stored whatever SaidaVerificada answers, since it is data and not a check.
        // The grid counts as left only if the focus went outside it: a cell editor or the box is
        // its descendant.
        if (objeto == m_chkNoa)
            SairChkNoa();
        else if (objeto == grade && FiltroCampos::SaidaVerificada(this) && !grade->isAncestorOf(QApplication::focusWidget()))
            Proteger(QStringLiteral("verificar as faltas"), [this] { SgrdRendimentoExit(); });
        else if (FiltroCampos::SaidaVerificada(this))
            Proteger(QStringLiteral("verificar o campo"), [this, objeto] { VerificarSaida(objeto); });
    }
    return TUICadastroEntidade::eventFilter(objeto, evento);
}

// Handles one bad row per leaving. The emptied cell takes the focus back, and rows below it are
// looked at when the grid is left again.
void TUICadastroAlunosAta::SgrdRendimentoExit()
{
    // The first row whose absences are no duration is mended before leaving.
    QTableWidget* grade = m_ui->SgrdRendimento;
    for (int l = 0; l < grade->rowCount(); ++l) {
        if (ControlUtils::ValidarHoraMinuto(Texto(l, ColFaltas).trimmed()))
            continue;
        FaltasValidasAntesDeMover(l);
        grade->setCurrentCell(l, ColFaltas);
        grade->setFocus();
        return;
    }
}

