/*
 * Decides what each cell of a transfer's grade grid accepts and shows, and applies it in a
 * delegate. Column arithmetic turns a column into a kind of value and a period group, the group
 * into a period order, and the order into the course's period. The delegate refuses or replaces a
 * key first, then checks the whole text after each edit and empties the cell when a warning comes
 * back. The rules are held by reference and read at every key and paint, so they must outlive the
 * delegate, and changes to them take effect at once.
 */
#include "UntGradeNotasTransferencia.h"

#include "ClsDisciplina.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsMensagem.h"
#include "ClsPeriodoLetivo.h"
#include "ClsSerie.h"
#include "ClsSerieHistorico.h"
#include "NxqMorUtils.h"
#include "UntTextosHistorico.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>

using namespace GradeTransferencia;

// Columns repeat in threes after column 0. Column 5 gives (5 - 1) % 3 = 1, the lessons, and Grupo
// puts it in (5 - 1) / 3 + 1 = 2, the second period.
EnColuna GradeTransferencia::Tipo(int coluna)
{
    if (coluna <= 0)
        return EnColuna::Disciplina;
    switch ((coluna - 1) % 3) {
    case 0: return EnColuna::Nota;
    case 1: return EnColuna::Aulas;
    default: return EnColuna::Faltas;
    }
}

int GradeTransferencia::Grupo(int coluna)
{
    return coluna <= 0 ? 0 : (coluna - 1) / 3 + 1;
}

int GradeTransferencia::NumeroInicial(const QString& texto)
{
    // At most nine digits are taken, so toInt cannot overflow: the largest result is 999999999.
    // The pattern has no end anchor, so whatever follows the digits is ignored.
    static const QRegularExpression inicio(QStringLiteral("^\\s*(\\d{1,9})"));
    const QRegularExpressionMatch m = inicio.match(texto);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool GradeTransferencia::Decimal(const QString& texto, double& valor)
{
    // Digits are required on both sides of a separator, so "-", an empty text and a half-typed
    // "7," are not numbers. When the pattern fails, LerNota is not called and valor keeps its
    // previous value.
    static const QRegularExpression numero(QStringLiteral("^[0-9]+([.,][0-9]+)*$"));
    return numero.match(texto.trimmed()).hasMatch() && TextosHistorico::LerNota(texto.trimmed(), valor);
}

namespace {
QString NumeroTexto(double valor)
{
    // Up to ten significant digits without trailing zeros: 10.0 becomes "10" and 7.5 becomes
    // "7,5".
    return QString::number(valor, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(','));
}
}  // namespace

// The group is a position in Ordens, not the order itself. With Ordens {1, 3}, columns 4 to 6 are
// group 2 and give order 3. A group past the end of the list gives 0, which Periodo turns into
// null.
int TRegrasGradeTransferencia::OrdemPeriodo(int coluna) const
{
    const int k = Grupo(coluna);
    return k >= 1 && k <= Ordens.size() ? Ordens.at(k - 1) : 0;
}

const TPeriodoLetivo* TRegrasGradeTransferencia::Periodo(int coluna) const
{
    const int ordem = OrdemPeriodo(coluna);
    return SerieCurso && ordem > 0 ? SerieCurso->ListaPeriodosLetivos()->PeriodoPorOrdem(ordem) : nullptr;
}

const TDisciplina* TRegrasGradeTransferencia::Disciplina(const QString& nome) const
{
    return SerieCurso ? SerieCurso->ListaDisciplinas()->DisciplinaPorNome(nome.trimmed()) : nullptr;
}

bool TRegrasGradeTransferencia::Editavel(int coluna, const QString& disciplina) const
{
    switch (Tipo(coluna)) {
    case EnColuna::Disciplina: return false;
    case EnColuna::Nota: {
        const TPeriodoLetivo* periodo = Periodo(coluna);
        return Disciplina(disciplina) && periodo && periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalMedia;
    }
    // Lessons and absences stay open even for a discipline the course does not have; Verificar
    // then sets their limit to 0 when AulasTurma is present.
    default: return true;
    }
}

std::optional<QChar> TRegrasGradeTransferencia::Tecla(int coluna, const QString& disciplina, const QString& texto,
                                                      QChar tecla) const
{
    // Must come first: for a grade column it guarantees that the discipline exists, and the
    // approval test below dereferences it without checking.
    if (!Editavel(coluna, disciplina))
        return std::nullopt;
    if (Tipo(coluna) != EnColuna::Nota)
        return tecla.isDigit() ? std::optional<QChar>(tecla) : std::nullopt;
    // Without the approval criterion the grade can only be "-".
    if (!Disciplina(disciplina)->ValidaNotas())
        return texto.trimmed().isEmpty() ? std::optional<QChar>(QLatin1Char('-')) : std::nullopt;
    if (tecla.isDigit())
        return tecla;
    // One comma per grade, and none when the calendar has no decimals. After "7" a point returns a
    // comma; after "7,5" both separators are refused.
    if ((tecla == QLatin1Char(',') || tecla == QLatin1Char('.')) && CasasDecimais > 0
        && !texto.contains(QLatin1Char(',')))
        return QLatin1Char(',');
    return std::nullopt;
}

QString TRegrasGradeTransferencia::Verificar(int coluna, const QString& disciplina, const QString& texto) const
{
    const EnColuna tipo = Tipo(coluna);
    if (tipo == EnColuna::Disciplina || texto.isEmpty())
        return {};
    if (tipo == EnColuna::Nota) {
        const TPeriodoLetivo* periodo = Periodo(coluna);
        double valor = 0;
        // Only a readable number can exceed the weight, so "-" stands. With a weight of 10, "10"
        // stands and "10,5" is refused.
        if (Disciplina(disciplina) && periodo && periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalMedia
            && Decimal(texto, valor) && valor > periodo->Peso())
            return QStringLiteral("O valor da nota: %1 é superior ao peso do período letivo: %2.")
                .arg(texto, NumeroTexto(periodo->Peso()));
        return {};
    }
    if (!AulasTurma) {
        // Without a class to compare with, "120" stands and "1200" is refused.
        if (texto.size() > 3)
            return QStringLiteral("O valor informado: %1 é inválido.").arg(texto);
        return {};
    }
    const TPeriodoLetivo* periodo = Periodo(coluna);
    const TDisciplina* d = Disciplina(disciplina);
    // An unknown period or discipline, or a negative count, gives a limit of 0, so any positive
    // number is refused while "-" and "0" stand.
    const int limite = periodo && d ? qMax(0, AulasTurma(*periodo, *d)) : 0;
    if (NumeroInicial(texto) <= limite)
        return {};
    const QString unidade = ModuloI ? QStringLiteral("dias") : QStringLiteral("aulas");
    // The unit and the text are filled in one call, the unit in both places of %1, and the limit
    // then takes the remaining %3. With ModuloI, "41" against 40 reads "O número de dias: 41 é
    // superior ao número de dias da turma: 40."
    if (tipo == EnColuna::Aulas)
        return QStringLiteral("O número de %1: %2 é superior ao número de %1 da turma: %3.").arg(unidade, texto).arg(limite);
    return QStringLiteral("O número de faltas: %1 é superior ao número de %2 da turma: %3.").arg(texto, unidade).arg(limite);
}

QString TRegrasGradeTransferencia::NotaExibida(const QString& texto) const
{
    double valor = 0;
    // Text that is not a number, such as "-", is shown unchanged.
    return Decimal(texto, valor) ? MorUtils::FormatarNumero(CasasDecimais, valor) : texto;
}

bool TRegrasGradeTransferencia::AbaixoDaMedia(int coluna, const QString& disciplina, const QString& texto) const
{
    double nota = 0;
    double media = 0;
    // Without the entry there are no stored averages, so nothing counts as below.
    if (!Serie || Tipo(coluna) != EnColuna::Nota || !Decimal(texto, nota))
        return false;
    const TDisciplinaHistorico* linha =
        Serie->ListaDisciplinasHistorico()->PorNomeEOrdem(disciplina.trimmed(), OrdemPeriodo(coluna));
    // The comparison is strict: against an average of 6, a 5,9 is below and a 6 is not. A missing
    // row or an average that is not a number gives false.
    return linha && Decimal(linha->MediaPeriodo(), media) && nota < media;
}

// ----- the delegate -----

TDelegadoNotasTransferencia::TDelegadoNotasTransferencia(const TRegrasGradeTransferencia& regras, QObject* pai)
    : QStyledItemDelegate(pai), m_regras(regras)
{
}

QWidget* TDelegadoNotasTransferencia::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                                   const QModelIndex& indice) const
{
    const QString disciplina = indice.sibling(indice.row(), 0).data().toString();
    if (!m_regras.Editavel(indice.column(), disciplina))
        return nullptr;
    // The base class chooses the widget from the cell's data type; the key filter and the check
    // below work only on a text line.
    auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(pai, opcao, indice));
    if (!editor)
        return nullptr;
    editor->setObjectName(QStringLiteral("EdtCelula"));
    editor->setProperty("coluna", indice.column());
    editor->setProperty("disciplina", disciplina);
    editor->installEventFilter(const_cast<TDelegadoNotasTransferencia*>(this));
    // Checked as it is typed: a refused value empties the cell.
    connect(editor, &QLineEdit::textEdited, editor, [this, editor] {
        const QString aviso = m_regras.Verificar(editor->property("coluna").toInt(),
                                                 editor->property("disciplina").toString(), editor->text());
        if (aviso.isEmpty())
            return;
        // clear() does not emit textEdited, so the check does not run again on the emptied line.
        editor->clear();
        TMensagem::Aviso(aviso);
    });
    return editor;
}

bool TDelegadoNotasTransferencia::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* editor = qobject_cast<QLineEdit*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Enter commits the cell and closes its editor now; the key goes on
        // to the grid, whose window walks on from the cell. The base class
        // would commit and close later, after the walk had closed the editor
        // already.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return false;
        }
        const QString texto = tecla->text();
        if (!texto.isEmpty() && texto.at(0).isPrint()) {
            const std::optional<QChar> aceita = m_regras.Tecla(editor->property("coluna").toInt(),
                                                               editor->property("disciplina").toString(),
                                                               editor->text(), texto.at(0));
            // A replaced character is inserted here and the original key swallowed. textEdited is
            // emitted by hand because insert() does not do it, and the check hangs on that signal.
            if (aceita && *aceita != texto.at(0)) {
                editor->insert(QString(*aceita));
                emit editor->textEdited(editor->text());
            }
            // An accepted key that needs no change returns false, so the line inserts it itself; a
            // refused one is swallowed.
            return !aceita || *aceita != texto.at(0);
        }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}

// Data cells with text are drawn entirely by hand, background included. The discipline column and
// empty cells keep the standard drawing.
void TDelegadoNotasTransferencia::paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
                                        const QModelIndex& indice) const
{
    const QString texto = indice.data().toString();
    if (indice.column() == 0 || texto.isEmpty()) {
        QStyledItemDelegate::paint(pintor, opcao, indice);
        return;
    }
    const QString disciplina = indice.sibling(indice.row(), 0).data().toString();
    const bool nota = GradeTransferencia::Tipo(indice.column()) == GradeTransferencia::EnColuna::Nota;
    // The view uses the same painter for the other cells, so the pen set here must not remain.
    pintor->save();
    pintor->fillRect(opcao.rect, (opcao.state & QStyle::State_Selected) ? opcao.palette.highlight() : opcao.palette.base());
    pintor->setPen(nota && m_regras.AbaixoDaMedia(indice.column(), disciplina, texto) ? QColor(Qt::red)
                                                                                       : QColor(Qt::black));
    pintor->drawText(opcao.rect, Qt::AlignCenter, nota ? m_regras.NotaExibida(texto) : texto);
    pintor->restore();
}
