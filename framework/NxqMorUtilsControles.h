#pragma once
// The helpers of the window framework that work on controls: colours of
// fields, Enter as Tab and charts saved as JPEG.
#include "NxqMorUtils.h"

class QWidget;

namespace MorUtils {

// Paints the control (its base colour) from a colour name or "$" text; a blank
// name means "clWhite". An unknown name raises EErroConversao.
void DefinirCor(QWidget* controle, const QString& nomeCor);
// Enter (carriage return) moves the focus to the next control of the form
// and clears the key.
void EnterComoTab(QWidget* form, QChar& tecla);
// Draws the widget (a chart panel) and saves it as a JPEG of quality 95.
void SalvarGraficoJPEG(QWidget* grafico, const QString& arquivo);

}
