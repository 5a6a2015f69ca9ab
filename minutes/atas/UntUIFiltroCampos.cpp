/*
 * Installs typing filters on line edits and combo boxes through ControlUtils, converts between a
 * masked date field and TData, and decides whether a field's exit check applies. Nothing here
 * keeps state of its own between calls.
 */
#include "UntUIFiltroCampos.h"

#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace FiltroCampos {

void Hora(QLineEdit* edit, int tamanho)
{
    ControlUtils::FiltrarTeclas(edit, [tamanho](QChar& tecla, const QString& texto) {
        ControlUtils::FiltrarTeclaHora(tecla, texto);
        // The hour filter has run by now; this clears whatever it let through once the field is
        // full. With tamanho 5, "12:30" already has five characters, so a sixth is dropped.
        if (texto.size() >= tamanho)
            tecla = QChar();
    });
}

void Numero(QLineEdit* edit)
{
    ControlUtils::FiltrarTeclas(edit, [](QChar& tecla, const QString&) { ControlUtils::FiltrarTeclaNumero(tecla); });
}

void SemApostrofo(QLineEdit* edit)
{
    ControlUtils::FiltrarTeclas(edit, [](QChar& tecla, const QString&) {
        ControlUtils::FiltrarTeclaConjunto(tecla, QStringLiteral("'"));
    });
}

void Maiusculas(QComboBox* combo)
{
    if (!combo->lineEdit())
        return;
    SemApostrofo(combo->lineEdit());
    // This signal fires however the text changes, pasting included, which a filter of keys does
    // not cover.
    QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
}

TData Data(const QLineEdit* mascara)
{
    QDate data;
    if (MorUtils::DataVazia(mascara->displayText()) || !MorUtils::TextoParaData(mascara->displayText(), data))
        return TData();
    return TData::DeQDate(data);
}

QString TextoData(TData data)
{
    return data.Definida() ? data.Formatar() : QString();
}

QString MensagemInvalida(const QString& campo)
{
    return MensagemCampoInvalida(campo);
}

bool SaidaVerificada(const QWidget* janela)
{
    if (!janela->isVisible())
        return false;
    // The focus widget is null when the application has no focus, and the check then still runs.
    const QWidget* foco = QApplication::focusWidget();
    return !foco || foco->objectName() != QLatin1String("BtnCancelar");
}

}  // namespace FiltroCampos
