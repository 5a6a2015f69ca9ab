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

const QString kMascaraData = QStringLiteral("99/99/9999");
}  // namespace

void FiltrarTeclas(QLineEdit* edit, TFiltroTecla filtro)
{
    if (edit)
        edit->installEventFilter(new TFiltroTeclas(edit, std::move(filtro)));  // owned by the edit
}

void SemApostrofo(QLineEdit* edit)
{
    FiltrarTeclas(edit, [](QChar& tecla, const QString&) { ControlUtils::FiltrarTeclaConjunto(tecla, QStringLiteral("'")); });
}

void SemApostrofo(QComboBox* combo)
{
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
    if (texto.isEmpty() || ControlUtils::IsSomenteNumeros(texto))
        return true;
    ControlUtils::ExibirMensagemFocar(kSomenteNumeros, edit, 3);
    return false;
}

void MaiusculasSemApostrofo(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
}

void PrepararObservacao(QPlainTextEdit* memo, int tamanho)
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

void FecharJanela(QWidget* janela)
{
    if (!janela)
        return;
    janela->close();
    auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    QWidget* liberar = moldura ? static_cast<QWidget*>(moldura) : janela;
    delete liberar;
}

void PrepararData(QLineEdit* edit)
{
    edit->setInputMask(kMascaraData);
}

bool DataVazia(const QLineEdit* edit)
{
    return MorUtils::DataVazia(edit->displayText());
}

bool DataValida(const QLineEdit* edit)
{
    return MorUtils::ValidarData(edit->displayText());
}

TData Data(const QLineEdit* edit)
{
    QDate data;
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
    return ok ? valor : 0;
}

}
