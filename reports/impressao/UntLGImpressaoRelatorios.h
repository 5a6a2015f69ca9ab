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
#include <QStringList>

#include <functional>

class TListaCriticas;

class TLGImpressaoRelatorios {
public:
    // The census critics list: totals, then every error and every alert,
    // each numbered from 1. The list stays the caller's.
    static void ImprimirErrosCenso(const TListaCriticas& criticas);

    // The option windows pass their choices as "Nome=valor" lines; a name
    // reads without regard to case, a missing one as the empty text.
    // The students with a grade below the period's average, class by class,
    // in the scope the "Filtro..." lines choose.
    static void ImprimirAlunosAbaixoMedia(int codigoCurso, const QStringList& parametros);
    // How many students of each series of the course are enrolled and in
    // each final situation, with their share of all enrolled; codigoEscola
    // 0 for all schools.
    static void ImprimirSituacaoAlunos(int codigoEscola, int codigoCurso, const QStringList& parametros);
    // Absences and attendance of every student of the class per discipline
    // in the period, for the period and for the year.
    static void ImprimirFrequenciaAlunos(int codigoSerie, int codigoTurma, int codigoPeriodoLetivo,
                                         const QStringList& parametros);
    // The class's students grouped by neighbourhood: how many were measured
    // and their average attendance per period and for the year, ranked from
    // the lowest yearly average.
    static void ImprimirFrequenciaLocalidades(int codigoCurso, int codigoTurma, const QStringList& parametros);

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
    // Gathers the page with `montar` and writes it. `montar` answers false
    // when there is nothing to print (it said so itself): nothing is written.
    // An error while gathering is shown in the same error box as one while
    // writing, and nothing is written, opened or logged.
    static bool Imprimir(const std::function<bool(TPagina&)>& montar);
    static QString Parametro(const QStringList& parametros, const QString& nome);
    // Report data as text.
    static QString Texto(const QString& texto);
    // A student's name as the reports of a class print it: followed by " - "
    // and the movement in bold parentheses when his last movement there
    // took him out of the class (relocated, transferred, evaded, advanced,
    // dropped out, deceased, (re)classified, or his stay ended with a
    // closed school year), so no one who left reads as one of its students.
    static QString NomeNaTurma(const QString& nome, const QString& movimento);
    // The movement (its stored text) says the student left the class.
    static bool SaiuDaTurma(const QString& movimento);
    // A number in the Brazilian form with the decimals given ("1.234,50").
    static QString Numero(double valor, int decimais);
    // The shortest form of a number, with the decimal comma ("87,5", "100").
    static QString NumeroCurto(double valor);
    // The page's foot: "dd/mm/yyyy - HH:mm" of now.
    static QString DataHora();
};
