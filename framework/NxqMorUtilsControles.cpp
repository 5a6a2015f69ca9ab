/*
 * Helpers that act directly on Qt widgets: a field's background colour, the focus step on Enter,
 * and a picture of a widget saved to disk.
 */
#include "NxqMorUtilsControles.h"

#include "ClsCores.h"
#include "ClsCoresQt.h"
#include "ClsJpeg.h"

#include <QPalette>
#include <QWidget>

namespace MorUtils {

void DefinirCor(QWidget* controle, const QString& nomeCor)
{
    if (!controle)
        return;
    const QString nome = nomeCor.trimmed().isEmpty() ? QStringLiteral("clWhite") : nomeCor;
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Base, Cores::ParaQColor(Cores::TextoParaCor(nome)));
    controle->setPalette(paleta);
}

void EnterComoTab(QWidget* form, QChar& tecla)
{
    if (tecla != QChar(13))
        return;
    // Cleared before the search, so Enter is consumed even when no control can take the focus.
    tecla = QChar(0);
    if (!form)
        return;
    QWidget* atual = form->focusWidget();
    QWidget* proximo = atual ? atual->nextInFocusChain() : form->nextInFocusChain();
    while (proximo && proximo != atual) {
        // The focus chain runs through the whole window, so controls outside the form are skipped,
        // as are disabled, hidden or non-Tab ones.
        if (form->isAncestorOf(proximo) && proximo->isEnabled() && proximo->isVisible()
            && (proximo->focusPolicy() & Qt::TabFocus)) {
            proximo->setFocus(Qt::TabFocusReason);
            return;
        }
        proximo = proximo->nextInFocusChain();
    }
}

void SalvarGraficoJPEG(QWidget* grafico, const QString& arquivo)
{
    if (!grafico)
        return;
    Jpeg::Salvar(grafico->grab().toImage(), arquivo, 95);
}

}
