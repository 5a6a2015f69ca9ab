#include "UntUIUtilsSeries.h"

#include "ClsFiltroCampos.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeWidget>

namespace UISeries {

namespace {
// Digits and, when decimals are allowed, one decimal comma; the point of
// the numeric keypad is taken for the comma.
class TValidadorDecimal : public QValidator {
public:
    TValidadorDecimal(QObject* pai, bool permiteDecimais) : QValidator(pai), m_permiteDecimais(permiteDecimais) {}

    State validate(QString& texto, int&) const override
    {
        texto.replace(QLatin1Char('.'), QLatin1Char(','));
        bool virgula = false;
        for (const QChar c : texto) {
            if (c.isDigit() && c.unicode() < 128)
                continue;
            if (c == QLatin1Char(',') && m_permiteDecimais && !virgula) {
                virgula = true;
                continue;
            }
            return Invalid;
        }
        return Acceptable;
    }

private:
    bool m_permiteDecimais;
};
}

void PrepararTexto(QLineEdit* campo, int maximo)
{
    FiltroCampos::PrepararTexto(campo, maximo, true);
}

void PrepararTexto(QComboBox* combo, int maximo)
{
    if (!combo || !combo->lineEdit())
        return;
    combo->setInsertPolicy(QComboBox::NoInsert);
    FiltroCampos::PrepararTexto(combo->lineEdit(), maximo, true);
}

void PrepararMemo(QPlainTextEdit* memo, int maximo)
{
    if (!memo)
        return;
    FiltroCampos::Preparar(memo);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maximo] {
        const QString original = memo->toPlainText();
        QString novo = Texto::MaiusculaWin1252(original);
        novo.remove(QLatin1Char('\''));
        if (maximo > 0)
            novo.truncate(maximo);
        if (novo == original)
            return;
        QTextCursor cursor = memo->textCursor();
        const int posicao = qMin(cursor.position(), int(novo.size()));
        const QSignalBlocker bloqueio(memo);
        memo->setPlainText(novo);
        cursor = memo->textCursor();
        cursor.setPosition(posicao);
        memo->setTextCursor(cursor);
    });
}

void PrepararDigitos(QLineEdit* campo, int maximo)
{
    if (!campo)
        return;
    FiltroCampos::Preparar(campo);
    campo->setMaxLength(maximo);
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), campo));
}

void PrepararDecimal(QLineEdit* campo, int maximo, bool permiteDecimais)
{
    if (!campo)
        return;
    FiltroCampos::Preparar(campo);
    campo->setMaxLength(maximo);
    campo->setValidator(new TValidadorDecimal(campo, permiteDecimais));
}

double Numero(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = t.toDouble(&ok);
    return ok ? valor : 0;
}

QString TextoNumero(double valor)
{
    QString texto = QString::number(valor, 'f', 3);
    while (texto.contains(QLatin1Char('.')) && (texto.endsWith(QLatin1Char('0')) || texto.endsWith(QLatin1Char('.'))))
        texto.chop(1);
    return texto.replace(QLatin1Char('.'), QLatin1Char(','));
}

TCursorEspera::TCursorEspera()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TCursorEspera::~TCursorEspera()
{
    QApplication::restoreOverrideCursor();
}

namespace {
void MostrarPagina(QWidget* controle, QTabWidget* paginas)
{
    if (!controle || !paginas)
        return;
    for (int i = 0; i < paginas->count(); ++i)
        if (paginas->widget(i)->isAncestorOf(controle))
            paginas->setCurrentIndex(i);
}

void Focar(QWidget* controle)
{
    if (controle && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus)
        controle->setFocus(Qt::OtherFocusReason);
}
}

void Informar(const QString& texto, QWidget* controle, QTabWidget* paginas)
{
    MostrarPagina(controle, paginas);
    TMensagem::Informacao(texto);
    Focar(controle);
}

void Avisar(const QString& texto, QWidget* controle, QTabWidget* paginas)
{
    MostrarPagina(controle, paginas);
    TMensagem::Aviso(texto);
    Focar(controle);
}

void LimparRadios(std::initializer_list<QRadioButton*> radios)
{
    for (QRadioButton* radio : radios) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
    }
    for (QRadioButton* radio : radios)
        radio->setAutoExclusive(true);
}

int Indice(const QComboBox* combo, const QString& texto)
{
    return combo->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void SelecionarLinha(QTreeWidget* lista, int linha)
{
    if (linha < 0 || linha >= lista->topLevelItemCount())
        return;
    QTreeWidgetItem* item = lista->topLevelItem(linha);
    lista->setCurrentItem(item);
    lista->scrollToItem(item);
}

int LinhaSelecionada(const QTreeWidget* lista)
{
    QTreeWidgetItem* item = lista->currentItem();
    return item && item->isSelected() ? lista->indexOfTopLevelItem(item) : -1;
}

void Desligar(QWidget* janela)
{
    for (QObject* filho : janela->findChildren<QObject*>())
        filho->disconnect(janela);
}

bool FocoEmTexto(const QWidget* janela)
{
    const QWidget* foco = QApplication::focusWidget();
    if (!foco || !janela->isAncestorOf(foco))
        return false;
    if (qobject_cast<const QLineEdit*>(foco) || qobject_cast<const QPlainTextEdit*>(foco))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(foco);
    return combo && combo->isEditable();
}

}
