#pragma once
// TLGGraficos: the logic of the six chart modules (EnModulos 24 to 29) and of
// the report card's student-against-class chart. It owns the database work
// of the charts: a student's grade and a class's mean grade as numbers, the
// tests of whether a class has grades, the students of the distribution pie
// counted by one attribute in a single grouped query, the above/below-average
// counts of the rendimento pie, the lookups that fill the selection fields
// (through the course, series, calendar, class, student and school logic,
// each created here only when missing and freed only by who created it) and
// the school-year settings of a course or class.
//
// Every value reaches the database as a parameter, the grouping column only
// from the fixed table of groupings. The queries raise the database's errors;
// the windows catch and show them.
#include "ClsComandoSQL.h"
#include "ClsLogicaUnica.h"
#include "ClsPeriodoAno.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;
class TAluno;
class TComandoSQL;
class TDataAccess;
class TEscola;
class TListaCursos;
class TListaEscolas;
class TLGAlunos;
class TLGCalendarios;
class TLGCursos;
class TLGEscolas;
class TLGSeries;
class TLGTurmas;
class TSerie;
class TTurmaRegular;

// One slice of the distribution pie: the translated label and its students.
struct TValorAgrupamento {
    QString Rotulo;
    int Quantidade = 0;
};

// The graded students of a class and how many of them are below the passing
// average (the others, at the average included, are above).
struct TRendimento {
    int Total = 0;
    int Abaixo = 0;
    int Acima() const { return Total - Abaixo; }
};

class TLGGraficos : public TLogicaUnica<TLGGraficos> {
    friend class TLogicaUnica<TLGGraficos>;

public:
    // The groupings of the distribution chart, in the order of its list.
    static const QStringList& Agrupamentos();
    // The label of the slice that sums the values after the first 15.
    static const QString kOutros;  // "OUTROS (AS)"
    static constexpr int kMaximoFatias = 15;

    ~TLGGraficos();
    void CriarDependencias();
    void LiberarDependencias();

    TDataAccess& Dados() const { return *m_dados; }

    // ----- grades. A grade counts only when it is "usable": not empty, not
    // the exempt mark "-2.000", and made only of digits, commas and points
    // (so -1 and -2 never count); the first point is the decimal separator
    // (other points are thousand separators and dropped), a comma too, and
    // the value is rounded to the year settings' grade decimals. Raises when
    // the year settings hold no grade-decimal count.
    static std::optional<double> ValorNota(const QString& texto, const QString& casasDecimais);
    // The student's grade in the period and discipline; -1 when there is no
    // usable one.
    double NotaAluno(const TAluno& aluno, int codigoPeriodo, int codigoDisciplina) const;
    // The mean of the usable grades of the students whose current class is
    // the class, over the periods evaluated by MÉDIA; -1 when no grade row
    // exists, 0 when rows exist but none is usable.
    double MediaTurma(int codigoTurma, int codigoDisciplina, int codigoPeriodo);
    // Some grade row (whatever its grade, null too) of the class's current
    // students in the period / in the discipline.
    bool ExistemNotasPeriodo(int codigoTurma, int codigoPeriodo);
    bool ExistemNotasDisciplina(int codigoTurma, int codigoDisciplina);
    // A grade as a percentage of the period's greatest grade; 0 for a period
    // without weight and for a missing grade (below 0).
    static double Percentual(double nota, double peso);

    // ----- the distribution pie. The students whose current class is in one
    // of the schools and in a series of one of the courses.
    bool ExistemAlunos(const QList<int>& codigosCursos, const QList<int>& codigosEscolas);
    // Those students counted by the value of the grouping (an entry of
    // Agrupamentos(); an unknown one raises): one entry per value taken,
    // most frequent first (the series in their course order), labelled as
    // the chart shows them.
    QList<TValorAgrupamento> ContarAgrupamento(const QString& agrupamento, const QList<int>& codigosCursos,
                                               const QList<int>& codigosEscolas);
    // At most 15 entries; the counts of the others summed into "OUTROS (AS)".
    static QList<TValorAgrupamento> Fatias(const QList<TValorAgrupamento>& valores);

    // ----- the rendimento pie: the class's students with a usable grade in
    // the period (evaluated by MÉDIA), in the discipline (any such period),
    // or with a usable final average; below when one of those grades is
    // lower than the period's passing average (the final average: lower than
    // the year settings' minimum to pass, which must be filled first).
    TRendimento RendimentoPeriodo(int codigoTurma, int codigoPeriodo);
    TRendimento RendimentoDisciplina(int codigoTurma, int codigoDisciplina);
    TRendimento RendimentoMediaFinal(int codigoTurma);

    // ----- classes, series, students and the year settings
    // Appends to the school's class list one class (code and name only) per
    // class of the school and series, in name order.
    void CarregarTurmasEscola(TEscola& escola, int codigoSerie);
    // The class read in full (disciplines, periods).
    std::unique_ptr<TTurmaRegular> RecuperarTurma(int codigoTurma);
    // The series with its disciplines and periods.
    std::unique_ptr<TSerie> RecuperarSerie(int codigoSerie);
    // The student with the link to its current class and its grades.
    std::unique_ptr<TAluno> RecuperarAluno(qint64 codigoAluno);
    TPeriodoAno& PeriodoAno() const { return *m_periodoAno; }
    const TPeriodoAno& RecuperarPeriodoAnoTurma(int codigoTurma);
    const TPeriodoAno& RecuperarPeriodoAnoCurso(int codigoCurso);

    // ----- searches: the chosen entries, null when cancelled
    std::unique_ptr<TListaEscolas> LocalizarEscolas(QWidget* pai);
    // The courses of those schools (all courses for none), several allowed.
    std::unique_ptr<TListaCursos> LocalizarCursos(const QList<int>& codigosEscolas, QWidget* pai);
    std::unique_ptr<TTurmaRegular> LocalizarTurma(QWidget* pai);
    // A series offered by a school (AEE and complementary-activity courses
    // left out), read in full; the school of the chosen row goes to `escola`.
    std::unique_ptr<TSerie> LocalizarSerie(std::unique_ptr<TEscola>& escola, QWidget* pai);
    // An enrolled student, read with its class link and grades.
    std::unique_ptr<TAluno> LocalizarAluno(QWidget* pai);

private:
    TLGGraficos();
    // Runs the SELECT in the slot's statement, its errors raised.
    TComandoSQL& Consultar(int slot, const QString& sql, const TParametros& parametros);
    // Some row answers the SELECT.
    bool ExisteLinha(const QString& sql, const TParametros& parametros);
    // The grades of the class under the condition (":CODIGO" its value).
    TRendimento RendimentoNotas(const QString& condicao, int codigoTurma, int codigo);
    TRendimento ContarRendimento(const QString& sql, const TParametros& parametros, bool mediaDoPeriodo);

    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TPeriodoAno> m_periodoAno;
    // The neighbours this object made (and so frees).
    struct TVizinhos;
    std::unique_ptr<TVizinhos> m_vizinhos;
};

// The codes as "(:PREFIXO0, :PREFIXO1, ...)" with their parameters appended;
// "(NULL)" for none, which matches nothing.
QString ListaParametros(const QString& prefixo, const QList<int>& codigos, TParametros& parametros);
