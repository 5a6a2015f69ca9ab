/*
 * Answers the transfer generator's questions with one small query each, all going through Ler. A
 * missing row, a stored null and a failed read look the same to the methods, which turn them into
 * an empty text or -1. A lost connection is the exception and travels up to the caller.
 */
#include "UntDadosAlunosHistorico.h"

#include "UntDataAccess.h"

namespace {
// The first column of the first row; null on no row or on any error but a
// lost connection.
QVariant Ler(const QString& sql, const TParametros& parametros)
{
    try {
        TDataAccess dados;
        auto comando = dados.NovoSQL(sql);
        comando->SetParametros(parametros);
        comando->Executar();
        // Checking the end first keeps the value from being read when no row came back.
        return comando->Eof() ? QVariant() : comando->Valor(0);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return QVariant();
    }
}

TParametros ParametrosNota(qint64 codigoAluno, int codigoPeriodo, int codigoDisciplina)
{
    // The names must match the placeholders in the grade and absence queries, which share this
    // set.
    return {{QStringLiteral("ALUNO"), codigoAluno},
            {QStringLiteral("PERIODO"), codigoPeriodo},
            {QStringLiteral("DISCIPLINA"), codigoDisciplina}};
}
}  // namespace

// The class parameter is unused: the grade is found by student, period and discipline. No grade
// gives an empty text.
QString TDadosAlunosBanco::Nota(qint64 codigoAluno, int, int codigoPeriodo, int codigoDisciplina)
{
    return Ler(QStringLiteral("SELECT NOTA FROM TABNOTA WHERE CODIGOALUNO = :ALUNO AND CODIGOPERIODOLETIVO = :PERIODO "
                              "AND CODIGODISCIPLINA = :DISCIPLINA"),
               ParametrosNota(codigoAluno, codigoPeriodo, codigoDisciplina))
        .toString();
}

int TDadosAlunosBanco::Falta(qint64 codigoAluno, int, int codigoPeriodo, int codigoDisciplina)
{
    const QVariant falta = Ler(QStringLiteral("SELECT FALTA FROM TABNOTA WHERE CODIGOALUNO = :ALUNO "
                                              "AND CODIGOPERIODOLETIVO = :PERIODO AND CODIGODISCIPLINA = :DISCIPLINA"),
                               ParametrosNota(codigoAluno, codigoPeriodo, codigoDisciplina));
    // Zero absences is a real value, so "none" needs -1: the generator writes "0" for the first
    // and leaves the cell unset for the second.
    return falta.isNull() ? -1 : falta.toInt();
}

// Lessons belong to the class and not to the student, so the key here is class, period and
// discipline.
int TDadosAlunosBanco::AulasDadas(int codigoTurma, int codigoPeriodo, int codigoDisciplina)
{
    const QVariant aulas = Ler(QStringLiteral("SELECT AULASDADAS FROM TABAULADADA WHERE CODIGOTURMA = :TURMA "
                                              "AND CODIGOPERIODOLETIVO = :PERIODO AND CODIGODISCIPLINA = :DISCIPLINA"),
                               {{QStringLiteral("TURMA"), codigoTurma},
                                {QStringLiteral("PERIODO"), codigoPeriodo},
                                {QStringLiteral("DISCIPLINA"), codigoDisciplina}});
    return aulas.isNull() ? -1 : aulas.toInt();
}

QString TDadosAlunosBanco::TotalCargaHoraria(qint64 codigoAluno, int)
{
    const QVariant total = Ler(QStringLiteral("SELECT TOTALCARGAHORARIA FROM TABALUNO WHERE CODIGOALUNO = :ALUNO"),
                               {{QStringLiteral("ALUNO"), codigoAluno}});
    // A null total stays an empty text instead of becoming "0", which would read as a recorded
    // total.
    return total.isNull() ? QString() : QString::number(total.toInt());
}

// An empty answer makes the generator keep the plain series name.
QString TDadosAlunosBanco::NomeSerieRemanejamento(qint64, int)
{
    return QString();
}
