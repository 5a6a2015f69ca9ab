#pragma once
// TLGImpressaoRelatorios: the report writers. Each writes one whole HTML
// report into the one export file on the common frame below and has the
// browser open it; none raises to its caller: nothing to print is said in
// an information box, an error while writing in the error box.
//
// The frame: the data are gathered first; then "<html>", the page-break
// style (unless the report leaves it out), "<head>", the charset meta lines
// (unless left out), the title line, "</head>", the body, "</body>",
// "</html>", one text line each; the file is written whole, opened, and
// the report's log line written. Texts from the data are escaped; numbers
// are written in the Brazilian form whatever the machine's locale.
#include <QString>

class TListaCriticas;

class TLGImpressaoRelatorios {
public:
    // The census critics list: totals, then every error and every alert,
    // each numbered from 1. The list stays the caller's.
    static void ImprimirErrosCenso(const TListaCriticas& criticas);

    // ----- the common frame, for every writer -----
    struct TPagina {
        QString Titulo;           // the title element's text
        QString Corpo;            // everything between the body tags
        QString TagCorpo = QStringLiteral("<body>");
        bool EstiloQuebraPagina = true;
        bool MetasCharset = true;
        QString Log;              // the action-log line
    };
    // Writes, opens and logs the page; an error is shown in the error box
    // ("gerar o relatório") and then nothing is opened or logged. False
    // when it failed.
    static bool Gravar(const TPagina& pagina);
    // Report data as text.
    static QString Texto(const QString& texto);
    // A number in the Brazilian form with the decimals given ("1.234,50").
    static QString Numero(double valor, int decimais);
};
