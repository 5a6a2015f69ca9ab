/*
 * Prepares input fields and converts between their text and typed values. Key filters and
 * upper-casing are attached to a field once and then act as the user types, while the checks and
 * readers work on the text when called. Dates rely on the mask set by PrepararData, and the date
 * functions read the displayed text. Most of the work is delegated to ControlUtils and MorUtils.
 */
#include "UntControlesMerenda.h"

#include "UntLGControlUtils.h"
#include "UntLGControlUtilsControles.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QObject>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "ClsTexto.h"

namespace ControlesMerenda {

namespace {
const QString kMascaraData = QStringLiteral("99/99/9999");
}  // namespace

void FiltrarTeclas(QLineEdit* edit, TFiltroTecla filtro)
{
    ControlUtils::FiltrarTeclas(edit, std::move(filtro));
}

void SemApostrofo(QLineEdit* edit)
{
    FiltrarTeclas(edit, [](QChar& tecla, const QString&) { ControlUtils::FiltrarTeclaConjunto(tecla, QStringLiteral("'")); });
}

void SemApostrofo(QComboBox* combo)
{
    // A combo box that is not editable has no line edit, so there is nothing to filter.
    if (combo && combo->lineEdit())
        SemApostrofo(combo->lineEdit());
}

void SomenteNumeros(QLineEdit* edit)
{
    FiltrarTeclas(edit, [](QChar& tecla, const QString&) { ControlUtils::FiltrarTeclaNumero(tecla); });
}

void SomenteDecimal(QLineEdit* edit)
{
    FiltrarTeclas(edit, [](QChar& tecla, const QString& texto) { ControlUtils::FiltrarTeclaDecimal(tecla, texto); });
}

const QString kSomenteNumeros = QStringLiteral("Esse campo só permite números.");

bool NumeroDigitado(QLineEdit* edit)
{
    const QString texto = edit->text().trimmed();
    // A blank field passes, so a caller that requires a number must check for emptiness itself.
    if (texto.isEmpty() || ControlUtils::IsSomenteNumeros(texto))
        return true;
    ControlUtils::ExibirMensagemFocar(kSomenteNumeros, edit, 3);
    return false;
}

void MaiusculasSemApostrofo(QLineEdit* edit)
{
    // textEdited follows the user's edits and not setText, so text the program sets does not pass
    // through here.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
}

void PrepararObservacao(QPlainTextEdit* memo, int tamanho)
{
    ControlUtils::MaiusculasSemApostrofo(memo, tamanho);
}

// Closes and frees the window at once; the caller must not use the pointer afterwards. Null is
// accepted.
void FecharJanela(QWidget* janela)
{
    if (!janela)
        return;
    janela->close();
    auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    // Inside an MDI area the frame is deleted, which takes the window with it as its child.
    QWidget* liberar = moldura ? static_cast<QWidget*>(moldura) : janela;
    delete liberar;
}

void PrepararData(QLineEdit* edit)
{
    edit->setInputMask(kMascaraData);
}

bool DataVazia(const QLineEdit* edit)
{
    // displayText keeps the mask's blanks, whereas text would drop them and shift a partly typed
    // date.
    return MorUtils::DataVazia(edit->displayText());
}

bool DataValida(const QLineEdit* edit)
{
    return MorUtils::ValidarData(edit->displayText());
}

TData Data(const QLineEdit* edit)
{
    QDate data;
    // Both an empty and an unreadable date give an undefined TData; DataVazia tells them apart.
    if (DataVazia(edit) || !MorUtils::TextoParaData(edit->displayText(), data))
        return TData();
    return TData::DeQDate(data);
}

void SetData(QLineEdit* edit, TData data)
{
    edit->setText(data.Definida() ? data.Formatar() : QString());
}

QString Quantidade(double valor)
{
    return MorUtils::FormatarNumero(2, valor);
}

double LerQuantidade(const QString& texto)
{
    return texto.trimmed().isEmpty() ? 0.0 : MorUtils::TextoParaReal(texto.trimmed());
}

int LerInteiro(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    // Empty text, "12a" or a value too large for an int all give 0, just as a typed 0 does.
    return ok ? valor : 0;
}

}
