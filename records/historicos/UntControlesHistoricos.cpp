/*
 * Gives the record and transfer windows their shared field behaviour and handler protection. Line
 * edits are corrected through their own signal, while memos take an event filter for the keys and
 * a second hook for the length. The date warning relies on the blank check first, so that an empty
 * mask is not reported as a bad date.
 */
#include "UntControlesHistoricos.h"

#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// Each typed character in upper case; the apostrophe dropped.
class TFiltroMaiusculas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        if (texto == QStringLiteral("'"))
            return true;
        // Enter, Backspace, arrows and the like carry no text or a control character; they go on
        // to the memo untouched.
        if (texto.isEmpty() || !texto.at(0).isPrint())
            return false;
        // The cast holds because PrepararTextos installs the filter on memos alone. Returning true
        // afterwards keeps the memo from inserting the original character a second time.
        static_cast<QPlainTextEdit*>(objeto)->insertPlainText(Texto::MaiusculaWin1252(texto));
        return true;
    }
};
}  // namespace

namespace ControlesHistoricos {

TAmpulheta::TAmpulheta()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Qt stacks override cursors, so each construction needs exactly one restore; this is why the
// class cannot be copied.
TAmpulheta::~TAmpulheta()
{
    QApplication::restoreOverrideCursor();
}

void PrepararTextos(std::initializer_list<QLineEdit*> edits,
                    std::initializer_list<std::pair<QPlainTextEdit*, int>> memos)
{
    for (QLineEdit* edit : edits)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
    for (const auto& [memo, tamanho] : memos) {
        // The memo is the filter's parent and deletes it.
        memo->installEventFilter(new TFiltroMaiusculas(memo));
        // A longer paste is cut where the stored text ends.
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo = memo, tamanho = tamanho] {
            // Setting the text fires this signal again; the second pass finds the size equal to
            // the limit and stops.
            if (memo->toPlainText().size() > tamanho)
                memo->setPlainText(memo->toPlainText().left(tamanho));
        });
    }
}

bool DataEmBranco(const QString& texto)
{
    return MorUtils::SomenteNumeros(texto).isEmpty();
}

QString AvisoDataImpressao(const QString& texto)
{
    if (DataEmBranco(texto))
        return {};
    QDate data;
    if (!MorUtils::TextoParaData(texto, data))
        return MensagemCampoInvalida(QStringLiteral("Data de impressão"));
    if (data > QDate::currentDate())
        return QStringLiteral("A data informada deve ser %1 do que %2.")
            .arg(QStringLiteral("menor"), QStringLiteral("a data atual"));
    return {};
}

void Proteger(const QString& operacao, const std::function<void()>& acao)
{
    // Handlers are tried in order, so the lost connection has to be caught before the general
    // case.
    try {
        acao();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
    }
}

}  // namespace ControlesHistoricos
