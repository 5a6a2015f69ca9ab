// The grade and result lookups: one read-only query each, or a call handed
// to the logic object that owns the answer. Database errors reach the caller.
#include "ClsCurso.h"
#include "ClsProcedimento.h"
#include "UntDataAccess.h"
#include "IntTurmasNotas.h"
#include "UntLGCursos.h"
#include "UntLGNotasAlunos.h"
#include "UntLGPeriodosLetivos.h"
#include "UntLGSeries.h"
#include "UntNotasAlunosInterno.h"

using namespace NotasAlunos;

namespace {

// This result is kept out of the per-course wordings: ResultadoPorDescricao and
// DescricaoResultadoCurso both hand its text back unchanged, without a lookup.
const QString kRepFreq = EnResultado::ToStr(EnResultado::ReprovadoFrequencia);

}  // namespace

// --- student lookups -----------------------------------------------------

int TLGNotasAlunos::RecuperarSerieAtual(qint64 codigoAluno)
{
    // A student has no series of its own here; it is reached through the class. A null value
    // converts to 0, which RecuperarSerieAluno treats as having no series.
    return Escalar(QStringLiteral("SELECT T.CODIGOSERIE FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = "
                                  "A.CODIGOTURMA WHERE A.CODIGOALUNO = :ALUNO"),
                   {{QStringLiteral("ALUNO"), codigoAluno}})
        .toInt();
}

std::unique_ptr<TSerie> TLGNotasAlunos::RecuperarSerieAluno(qint64 codigoAluno)
{
    const int serie = RecuperarSerieAtual(codigoAluno);
    // Without a series code there is nothing to load, and the caller gets null. It must test for
    // that before using the series.
    if (serie <= 0)
        return nullptr;
    TUsoLogica<TLGSeries> series;
    return series->RecuperarSerie(serie);
}

// Reads the stage code from the series of the student's class. CodigoSerieEtapaMultiAluno reads a
// different column, held by the class itself, so the two can differ for the same student.
int TLGNotasAlunos::CodigoSerieEtapaAluno(qint64 codigoAluno)
{
    return Escalar(QStringLiteral("SELECT S.CODIGOSERIEETAPA FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = "
                                  "A.CODIGOTURMA JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE WHERE "
                                  "A.CODIGOALUNO = :ALUNO"),
                   {{QStringLiteral("ALUNO"), codigoAluno}})
        .toInt();
}

int TLGNotasAlunos::CodigoSerieEtapaMultiAluno(qint64 codigoAluno)
{
    return Escalar(QStringLiteral("SELECT T.CODIGOSERIEETAPAMULTI FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = "
                                  "A.CODIGOTURMA WHERE A.CODIGOALUNO = :ALUNO"),
                   {{QStringLiteral("ALUNO"), codigoAluno}})
        .toInt();
}

bool TLGNotasAlunos::SerieTemDisciplinas(qint64 codigoAluno)
{
    // Only the existence of a row matters, so the query stops at the first match instead of
    // counting the disciplines.
    return Existe(QStringLiteral("SELECT FIRST 1 1 FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                                 "JOIN TABDISCIPLINA D ON D.CODIGOSERIE = T.CODIGOSERIE WHERE A.CODIGOALUNO = :ALUNO"),
                  {{QStringLiteral("ALUNO"), codigoAluno}});
}

bool TLGNotasAlunos::SerieTemPeriodosLetivos(qint64 codigoAluno)
{
    return Existe(QStringLiteral("SELECT FIRST 1 1 FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                                 "JOIN TABPERIODOSLETIVOS P ON P.CODIGOSERIE = T.CODIGOSERIE WHERE "
                                 "A.CODIGOALUNO = :ALUNO"),
                  {{QStringLiteral("ALUNO"), codigoAluno}});
}

int TLGNotasAlunos::CodigoTurmaAluno(qint64 codigoAluno)
{
    return Escalar(QStringLiteral("SELECT CODIGOTURMA FROM TABALUNO WHERE CODIGOALUNO = :ALUNO"),
                   {{QStringLiteral("ALUNO"), codigoAluno}})
        .toInt();
}

// Names the disciplines in which the student has at least one grade below the mean set for its
// period. Only periods whose evaluation type is kAvaliacaoMedia take part; a period without a mean
// is left out, and so is a grade stored as '-2.000'.
QStringList TLGNotasAlunos::DisciplinasAbaixoMedia(qint64 codigoAluno)
{
    // Grades are texts: they are compared here as numbers, so "10.000" is
    // not below "7.000" and a text that is not a number counts as none.
    const auto resultado = Consultar(
        QStringLiteral("SELECT D.NOME, N.NOTA, P.MEDIA FROM TABNOTA N JOIN TABPERIODOSLETIVOS P ON "
                       "P.CODIGOPERIODOLETIVO = N.CODIGOPERIODOLETIVO JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = "
                       "N.CODIGODISCIPLINA WHERE N.CODIGOALUNO = :ALUNO AND N.NOTA IS NOT NULL AND N.NOTA <> '-2.000' "
                       "AND P.AVALIACAO = :MEDIA AND P.MEDIA IS NOT NULL ORDER BY D.ORDEM, D.CODIGODISCIPLINA"),
        {{QStringLiteral("ALUNO"), codigoAluno}, {QStringLiteral("MEDIA"), kAvaliacaoMedia}});
    QStringList nomes;
    for (const TLinha& linha : resultado.Linhas) {
        bool ok = false;
        const double nota = linha.value(1).toString().trimmed().toDouble(&ok);
        // The comparison is strict: with a mean of 7, "6.500" puts the discipline on the list and
        // "7.000" does not. A discipline below the mean in two periods appears once, because the
        // name is checked before it is added. This also merges two disciplines that bear the same
        // name.
        if (ok && nota < linha.value(2).toDouble() && !nomes.contains(linha.value(0).toString()))
            nomes.append(linha.value(0).toString());
    }
    return nomes;
}

// --- series and periods --------------------------------------------------

int TLGNotasAlunos::CodigoSeriePorNome(int codigoCurso, const QString& nome)
{
    TUsoLogica<TLGSeries> series;
    return series->CodigoSeriePorNome(codigoCurso, nome);
}

// Runs a stored procedure and returns its answer as "Name=value" lines, always the same six in the
// same order.
QStringList TLGNotasAlunos::RecuperarSerieEtapa(int codigoSerieEtapa)
{
    // The reference points into the map, so the object created on the first call is stored there
    // and used again by later calls.
    auto& procedimento = m_procedimentos[QStringLiteral("PROCRECSERIESETAPA")];
    if (!procedimento)
        procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECSERIESETAPA"));
    // The object may still hold the parameters of an earlier call, so they are cleared before the
    // new one is set.
    procedimento->LimparParametros();
    procedimento->SetParametro(QStringLiteral("INCODIGOSERIEETAPA"), codigoSerieEtapa);
    ++m_comandos;
    procedimento->Executar();
    // When the procedure returns no row, each output reads as empty text. The lines are still
    // produced, as in "Nome=", and only CodigoSerieEtapa has a value, since it comes from the
    // argument.
    const auto saida = [&](const char* nome) {
        return procedimento->Eof() ? QString() : procedimento->Saida(QString::fromLatin1(nome)).toString();
    };
    const QStringList linhas{QStringLiteral("CodigoSerieEtapa=%1").arg(codigoSerieEtapa),
                             QStringLiteral("CodigoEtapa=") + saida("OUTCODIGOETAPA"),
                             QStringLiteral("Nome=") + saida("OUTNOME"),
                             QStringLiteral("IdadeMinima=") + saida("OUTIDADEMINIMA"),
                             QStringLiteral("IdadeMaxima=") + saida("OUTIDADEMAXIMA"),
                             QStringLiteral("IdadeMedia=") + saida("OUTIDADEMEDIA")};
    // Closing comes after the lines are built, because the outputs are read from the open result.
    procedimento->Fechar();
    return linhas;
}

// If two disciplines of the series share the name, the lowest code wins, so repeated calls agree.
int TLGNotasAlunos::CodigoDisciplinaPorNome(int codigoSerie, const QString& nome)
{
    return Escalar(QStringLiteral("SELECT FIRST 1 CODIGODISCIPLINA FROM TABDISCIPLINA WHERE CODIGOSERIE = :SERIE AND "
                                  "NOME = :NOME ORDER BY CODIGODISCIPLINA"),
                   {{QStringLiteral("SERIE"), codigoSerie}, {QStringLiteral("NOME"), nome}})
        .toInt();
}

// Builds a two-column grid of code and name, one row for each subdiscipline. A discipline without
// subdisciplines gives null and not an empty grid, so the caller must test the pointer.
std::unique_ptr<TGradeTextos> TLGNotasAlunos::MontarGradeSubDisciplinas(int codigoDisciplina)
{
    const auto resultado = Consultar(QStringLiteral("SELECT CODIGOSUBDISCIPLINA, NOME FROM TABSUBDISCIPLINA WHERE "
                                                    "CODIGODISCIPLINA = :DISCIPLINA ORDER BY CODIGOSUBDISCIPLINA"),
                                     {{QStringLiteral("DISCIPLINA"), codigoDisciplina}});
    if (resultado.Vazio())
        return nullptr;
    auto grade = std::make_unique<TGradeTextos>(2);
    for (const TLinha& linha : resultado.Linhas)
        grade->AdicionarLinha({linha.value(0).toString(), linha.value(1).toString()});
    return grade;
}

// Only periods of the type Normal are named, in the order of CODIGOORDEM and not of the alphabet.
QStringList TLGNotasAlunos::NomesPeriodosNormais(int codigoSerie)
{
    return Textos(QStringLiteral("SELECT NOME FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE AND TIPO = :TIPO "
                                 "ORDER BY CODIGOORDEM"),
                  {{QStringLiteral("SERIE"), codigoSerie},
                   {QStringLiteral("TIPO"), EnTipoPeriodoLetivo::ToStr(EnTipoPeriodoLetivo::Normal)}});
}

// Covers the periods of whatever type. Where two share the same order number, the period code
// decides, which keeps the sequence stable.
QList<int> TLGNotasAlunos::CodigosPeriodosSerie(int codigoSerie)
{
    return Inteiros(QStringLiteral("SELECT CODIGOPERIODOLETIVO FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE "
                                   "ORDER BY CODIGOORDEM, CODIGOPERIODOLETIVO"),
                    {{QStringLiteral("SERIE"), codigoSerie}});
}

// The numbers returned are positions (CODIGOORDEM), not period codes. CodigoPeriodoPorOrdem turns
// such a position into a code.
QList<int> TLGNotasAlunos::OrdensPeriodosPorTipo(int codigoSerie, const QString& tipo)
{
    return Inteiros(QStringLiteral("SELECT CODIGOORDEM FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE AND "
                                   "TIPO = :TIPO ORDER BY CODIGOORDEM"),
                    {{QStringLiteral("SERIE"), codigoSerie}, {QStringLiteral("TIPO"), tipo}});
}

QList<int> TLGNotasAlunos::OrdensPeriodosPorTipoAvaliacao(int codigoSerie, const QString& tipo,
                                                          const QString& avaliacao)
{
    return Inteiros(QStringLiteral("SELECT CODIGOORDEM FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE AND "
                                   "TIPO = :TIPO AND AVALIACAO = :AVALIACAO ORDER BY CODIGOORDEM"),
                    {{QStringLiteral("SERIE"), codigoSerie},
                     {QStringLiteral("TIPO"), tipo},
                     {QStringLiteral("AVALIACAO"), avaliacao}});
}

// Accepts the position as text. " 3 " is trimmed and looked up as 3, while an empty text or "abc"
// returns 0 without a lookup.
int TLGNotasAlunos::CodigoPeriodoPorOrdem(int codigoSerie, const QString& ordem)
{
    bool ok = false;
    const int valor = ordem.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    TUsoLogica<TLGPeriodosLetivos> periodos;
    return periodos->CodigoPeriodoPorOrdem(codigoSerie, valor);
}

int TLGNotasAlunos::CodigoPeriodoPorNome(int codigoSerie, const QString& nome)
{
    TUsoLogica<TLGPeriodosLetivos> periodos;
    return periodos->CodigoPeriodoPorNome(codigoSerie, nome);
}

int TLGNotasAlunos::OrdemPeriodo(int codigoPeriodo)
{
    TUsoLogica<TLGPeriodosLetivos> periodos;
    return periodos->OrdemPeriodo(codigoPeriodo);
}

// A period without a mean reads as 0, the same as a mean stored as zero. If several periods share
// the position, the one with the lowest code answers.
double TLGNotasAlunos::MediaPeriodo(int codigoSerie, int ordem)
{
    return Escalar(QStringLiteral("SELECT FIRST 1 MEDIA FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE AND "
                                  "CODIGOORDEM = :ORDEM ORDER BY CODIGOPERIODOLETIVO"),
                   {{QStringLiteral("SERIE"), codigoSerie}, {QStringLiteral("ORDEM"), ordem}})
        .toDouble();
}

// Finds the latest period, by position, for which the student has a grade row. The row alone is
// enough, even if its grade is null. With rows in positions 1 and 3 the answer is the code of the
// period in position 3, whatever happened in position 2.
int TLGNotasAlunos::UltimoPeriodoComNotas(qint64 codigoAluno, int codigoSerie)
{
    return Escalar(QStringLiteral("SELECT FIRST 1 P.CODIGOPERIODOLETIVO FROM TABPERIODOSLETIVOS P WHERE "
                                  "P.CODIGOSERIE = :SERIE AND EXISTS (SELECT 1 FROM TABNOTA N WHERE N.CODIGOALUNO = "
                                  ":ALUNO AND N.CODIGOPERIODOLETIVO = P.CODIGOPERIODOLETIVO) ORDER BY P.CODIGOORDEM "
                                  "DESC, P.CODIGOPERIODOLETIVO DESC"),
                   {{QStringLiteral("SERIE"), codigoSerie}, {QStringLiteral("ALUNO"), codigoAluno}})
        .toInt();
}

// --- classes -------------------------------------------------------------

std::unique_ptr<TTurmaRegular> TLGNotasAlunos::RecuperarTurmaRegular(int codigoTurma)
{
    // Classes are reached through an interface that may not be set. Null therefore has two
    // possible origins: no interface, or a null answer from it.
    ITurmasNotas* turmas = TurmasNotas::Atual();
    return turmas ? turmas->RecuperarTurma(codigoTurma) : nullptr;
}

void TLGNotasAlunos::RecuperarDisciplinasTurma(TTurmaRegular& turma)
{
    // Without the interface the class object is left as it was, and the caller is not told.
    if (ITurmasNotas* turmas = TurmasNotas::Atual())
        turmas->RecuperarDisciplinasTurma(turma);
}

void TLGNotasAlunos::RecuperarPeriodosTurma(TTurmaRegular& turma)
{
    if (ITurmasNotas* turmas = TurmasNotas::Atual())
        turmas->RecuperarPeriodosTurma(turma);
}

// The lessons are recorded for a combination of class, period and discipline, so the three codes
// are needed to find the number.
int TLGNotasAlunos::AulasDadasPeriodo(int codigoTurma, int codigoPeriodo, int codigoDisciplina)
{
    return Escalar(QStringLiteral("SELECT FIRST 1 AULASDADAS FROM TABAULADADA WHERE CODIGOTURMA = :TURMA AND "
                                  "CODIGOPERIODOLETIVO = :PERIODO AND CODIGODISCIPLINA = :DISCIPLINA"),
                   {{QStringLiteral("TURMA"), codigoTurma},
                    {QStringLiteral("PERIODO"), codigoPeriodo},
                    {QStringLiteral("DISCIPLINA"), codigoDisciplina}})
        .toInt();
}

int TLGNotasAlunos::TotalAulasDadasTurma(int codigoTurma)
{
    // SUM over no rows gives null in SQL, and that converts to 0: a class without recorded lessons
    // has a total of zero.
    return Escalar(QStringLiteral("SELECT SUM(AULASDADAS) FROM TABAULADADA WHERE CODIGOTURMA = :TURMA"),
                   {{QStringLiteral("TURMA"), codigoTurma}})
        .toInt();
}

// --- concepts ------------------------------------------------------------

int TLGNotasAlunos::CodigoConceitoPorNome(int codigoCurso, const QString& conceito)
{
    TUsoLogica<TLGPeriodosLetivos> periodos;
    return periodos->RecuperarCodigoConceito(codigoCurso, conceito);
}

QString TLGNotasAlunos::NomeConceito(int codigoConceito)
{
    TUsoLogica<TLGPeriodosLetivos> periodos;
    return periodos->RecuperarConceito(codigoConceito);
}

QStringList TLGNotasAlunos::ConceitosPeriodo(int codigoCurso, int codigoPeriodo)
{
    // The concept must belong to the course and also be linked to the period. A period linked to
    // concepts of another course gives an empty list.
    return Textos(QStringLiteral("SELECT C.CONCEITO FROM TABCONCEITO C JOIN TABCONCEITOSPERIODOSLETIVOS CP ON "
                                 "CP.CODIGOCONCEITO = C.CODIGOCONCEITO WHERE C.CODIGOCURSO = :CURSO AND "
                                 "CP.CODIGOPERIODOLETIVO = :PERIODO ORDER BY C.CODIGOCONCEITO"),
                  {{QStringLiteral("CURSO"), codigoCurso}, {QStringLiteral("PERIODO"), codigoPeriodo}});
}

QStringList TLGNotasAlunos::ConceitosCurso(int codigoCurso)
{
    return Textos(QStringLiteral("SELECT CONCEITO FROM TABCONCEITO WHERE CODIGOCURSO = :CURSO ORDER BY CODIGOCONCEITO"),
                  {{QStringLiteral("CURSO"), codigoCurso}});
}

// --- courses and results -------------------------------------------------

std::unique_ptr<TCurso> TLGNotasAlunos::RecuperarCurso(int codigoCurso)
{
    TUsoCursos cursos;
    return cursos->RecuperarCurso(codigoCurso);
}

QStringList TLGNotasAlunos::NomesCursosAtivos()
{
    // Each name once, in the order of the first course that bears it.
    QStringList nomes;
    // A course counts as active when at least one school has it marked 'SIM'. EXISTS keeps a
    // course offered by three schools to a single row, so the name check below only has to deal
    // with different courses of the same name.
    for (const QString& nome :
         Textos(QStringLiteral("SELECT C.NOME FROM TABCURSO C WHERE EXISTS (SELECT 1 FROM TABESCOLA_CURSO E WHERE "
                               "E.CODIGOCURSO = C.CODIGOCURSO AND E.CURSOATIVO = 'SIM') ORDER BY C.CODIGOCURSO"),
                {}))
        if (!nomes.contains(nome))
            nomes.append(nome);
    return nomes;
}

int TLGNotasAlunos::CodigoCalendarioCurso(int codigoCurso)
{
    return Escalar(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO WHERE CODIGOCURSO = :CURSO"),
                   {{QStringLiteral("CURSO"), codigoCurso}})
        .toInt();
}

// Translates a course's own wording back into the standard result; DescricaoResultadoCurso goes
// the other way. If a course words APROVADO as "Promovido", then "Promovido" gives APROVADO here.
QString TLGNotasAlunos::ResultadoPorDescricao(int codigoCurso, const QString& descricao)
{
    if (descricao == kRepFreq)
        return descricao;
    // An empty wording names no result: it must not match a course row
    // left without wording (a student still CURSANDO would pass as finished).
    if (descricao.trimmed().isEmpty())
        return QString();
    // When a course uses one wording for two results, the one with the lowest result code is
    // chosen.
    const QVariant resultado = Escalar(
        QStringLiteral("SELECT FIRST 1 R.RESULTADO FROM TABCURSORESULTADO CR JOIN TABRESULTADO R ON "
                       "R.CODIGORESULTADO = CR.CODIGORESULTADO WHERE CR.CODIGOCURSO = :CURSO AND "
                       "CR.DESCRICAORESULTADO = :DESCRICAO ORDER BY CR.CODIGORESULTADO"),
        {{QStringLiteral("CURSO"), codigoCurso}, {QStringLiteral("DESCRICAO"), descricao}});
    // A wording the course does not know comes back as it was given, so a text that already is a
    // standard result passes through. The caller cannot tell from the answer whether a match was
    // found.
    return resultado.isNull() ? descricao : resultado.toString();
}

QStringList TLGNotasAlunos::ListaDescricoesResultadosCurso(int codigoCurso)
{
    return Textos(QStringLiteral("SELECT DESCRICAORESULTADO FROM TABCURSORESULTADO WHERE CODIGOCURSO = :CURSO ORDER "
                                 "BY CODIGORESULTADO"),
                  {{QStringLiteral("CURSO"), codigoCurso}});
}

// Gives the course's wording for a standard result, for display. An empty result or REP. FREQ. is
// returned as it came, with no lookup.
QString TLGNotasAlunos::DescricaoResultadoCurso(int codigoCurso, const QString& resultado)
{
    if (resultado == kRepFreq || resultado.trimmed().isEmpty())
        return resultado;
    TUsoCursos cursos;
    const QString descricao = cursos->DescricaoResultado(codigoCurso, resultado);
    // A course that left the wording blank falls back to the standard result, so a result that is
    // not empty does not turn into blank text.
    return descricao.trimmed().isEmpty() ? resultado : descricao;
}

// Unlike DescricaoResultadoCurso, this has no fallback: the answer of the course logic is passed
// on as it is.
QString TLGNotasAlunos::TextoDocumentoResultadoCurso(int codigoCurso, const QString& resultado)
{
    TUsoCursos cursos;
    return cursos->TextoDocumentoResultado(codigoCurso, resultado);
}

// Gathers the wordings that active courses use for one result into a single text. Inactive courses
// and missing wordings are left out by the query.
QString TLGNotasAlunos::DescricoesResultado(const QString& resultado)
{
    // Each wording once, in the order of the first course that uses it.
    QStringList descricoes;
    for (const QString& descricao :
         Textos(QStringLiteral("SELECT CR.DESCRICAORESULTADO FROM TABCURSORESULTADO CR JOIN TABRESULTADO R ON "
                               "R.CODIGORESULTADO = CR.CODIGORESULTADO WHERE R.RESULTADO = :RESULTADO AND "
                               "CR.DESCRICAORESULTADO IS NOT NULL AND EXISTS (SELECT 1 FROM TABESCOLA_CURSO E WHERE "
                               "E.CODIGOCURSO = CR.CODIGOCURSO AND E.CURSOATIVO = 'SIM') ORDER BY CR.CODIGOCURSO"),
                {{QStringLiteral("RESULTADO"), resultado}}))
        if (!descricoes.contains(descricao))
            descricoes.append(descricao);
    // The separator ends in a carriage return, so each further wording follows a line break: two
    // wordings give "Aprovado/ ", the break, then "Promovido". A single wording has no separator,
    // and none gives an empty text.
    return descricoes.join(QStringLiteral("/ \r"));
}
