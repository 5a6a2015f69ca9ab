// The grids the result engine reads, the calculation and saving of a
// student's results, and the carrying of grades to a new class.
#include "ClsMensagem.h"
#include "ClsTextoNota.h"
#include "ClsTransacaoLogica.h"
#include "NxqMorUtils.h"
#include "UntLGControlUtils.h"
#include "UntLGNotasAlunos.h"
#include "UntNotasAlunosInterno.h"
#include "UntResultadoAdapter.h"

using namespace NotasAlunos;

namespace {

int Inteiro(const QVariant& valor, int nulo) { return valor.isNull() ? nulo : valor.toInt(); }

// NULL becomes -1, so a period without a weight or average can be told from one holding 0.
double Real(const QVariant& valor) { return valor.isNull() ? -1 : valor.toDouble(); }

// These three stored results survive a calculation: both saving methods write them back over what
// the engine found, for the disciplines and for the student. They also force an average row to be
// written for a discipline whose partial average is not informed, where otherwise the row would be
// deleted.
bool ResultadoMantido(EnResultado::Valores resultado)
{
    return resultado == EnResultado::Promovido || resultado == EnResultado::Retido ||
           resultado == EnResultado::Transferido;
}

// The final-average text the series keeps: the formula for criterion 1,
// the criterion's text otherwise.
QString MediaFinalSerie(const TSerie& serie)
{
    return serie.CriterioMediaFinal() == EnCriterioMediaFinal::FormulaPersonalizada
               ? serie.FormulaMediaFinal()
               : EnCriterioMediaFinal::ToStr(serie.CriterioMediaFinal());
}

// The engine writes no concept codes: a final concept it took over from the
// partial one (none was chosen) is saved with the partial concept's code,
// not as none.
int ConceitoFinal(const TLinhaDisciplina& linha)
{
    // The final concept keeps its own code when it has one, and also when the final value is
    // missing or differs from the partial one. Only equal values fall through: with code 0, final
    // "B", partial "B" and partial code 7, the saved code is 7.
    if (linha.CodigoConceito > 0 || linha.Media.IsNaoInformada() || linha.Media != linha.MediaParcial)
        return linha.CodigoConceito;
    return linha.CodigoConceitoParcial;
}

}  // namespace

// --- grids ---------------------------------------------------------------

QList<int> TLGNotasAlunos::DisciplinasTurma(int codigoTurma)
{
    // Uses the same ordering as the average queries, by ORDEM and then code, so the period grid
    // and the discipline grid list a class's disciplines in the same sequence.
    return Inteiros(QStringLiteral("SELECT D.CODIGODISCIPLINA FROM TABTURMA_DISCIPLINA_PROFESSOR TD JOIN TABDISCIPLINA D "
                                   "ON D.CODIGODISCIPLINA = TD.CODIGODISCIPLINA WHERE TD.CODIGOTURMA = :TURMA ORDER BY "
                                   "D.ORDEM, D.CODIGODISCIPLINA"),
                    {{QStringLiteral("TURMA"), codigoTurma}});
}

// Makes sure the year settings in memory belong to this class before a grid is read.
void TLGNotasAlunos::PrepararTurma(int codigoTurma)
{
    // Outside a scope the settings are read again on each call, since nothing tells how old they
    // are. Inside one they are kept until another class is asked for.
    if (m_lotes == 0 || m_turmaCarregada != codigoTurma)
        RecuperarPeriodoAnoTurma(codigoTurma);
}

// A scope that keeps what was read of a class for as long as it lives. Scopes nest through the
// m_lotes counter: the outermost one loads the settings afresh, inner ones for the same class
// reuse them.
TLGNotasAlunos::TTurmaFixa::TTurmaFixa(TLGNotasAlunos& logica, int codigoTurma) : m_logica(logica)
{
    // Must run before the counter goes up: with m_lotes still 0 the outermost scope forces a fresh
    // read. If the read throws, the counter is untouched, which matters because the destructor of
    // a half-built object does not run.
    logica.PrepararTurma(codigoTurma);
    ++logica.m_lotes;
}

TLGNotasAlunos::TTurmaFixa::~TTurmaFixa()
{
    // Only the outermost scope drops the shared rows. With a batch scope open, the end of a
    // calculation's own scope takes the counter from 2 to 1 and the class data stays for the next
    // student.
    if (--m_logica.m_lotes == 0) {
        m_logica.m_dadosTurma.reset();
        m_logica.m_alunosTurma.reset();
    }
}

// Tells the two grid readers whether the student's rows can be taken from the class-wide read,
// doing that read on first need. On false the caller must query the student alone, so the answer
// decides the source of the rows and not their content.
bool TLGNotasAlunos::AlunoLidoComTurma(qint64 codigoAluno, int codigoTurma)
{
    // Only a batch (a scope around the calculation's own) reads the class.
    if (m_lotes < 2)
        return false;
    // One class is held at a time: asking for another replaces it, so a batch that alternates
    // between classes would read them again and again.
    if (!m_alunosTurma || m_alunosTurma->Turma != codigoTurma) {
        // Filled apart and moved into the member only after both queries are done. If one of them
        // throws, the member still holds what it held before, not a class with averages but no
        // grades.
        auto dados = std::make_unique<TAlunosTurma>();
        dados->Turma = codigoTurma;
        const TParametros turma = {{QStringLiteral("TURMA"), codigoTurma}};
        for (TLinha& l : Consultar(QStringLiteral(
                                       "SELECT A.CODIGOALUNO, D.CODIGODISCIPLINA, D.NOME, D.VALIDANOTAS, S.AVALIACAO, "
                                       "D.CODIGOAREADISCIPLINA, M.CODIGOALUNO, M.MEDIAPARCIAL, M.MEDIAAPOSREC, M.MEDIA, "
                                       "M.CODIGOCONCEITOPARCIAL, CP.CONCEITO, M.CODIGOCONCEITO, CF.CONCEITO, "
                                       "M.RESULTADOFINAL, M.FALTA, M.CARGAHORARIA "
                                       "FROM TABALUNO A JOIN TABTURMA_DISCIPLINA_PROFESSOR TD ON TD.CODIGOTURMA = :TURMA "
                                       "JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = TD.CODIGODISCIPLINA "
                                       "JOIN TABSERIE S ON S.CODIGOSERIE = D.CODIGOSERIE "
                                       "LEFT JOIN TABMEDIA M ON M.CODIGOALUNO = A.CODIGOALUNO AND "
                                       "M.CODIGODISCIPLINA = D.CODIGODISCIPLINA "
                                       "LEFT JOIN TABCONCEITO CP ON CP.CODIGOCONCEITO = M.CODIGOCONCEITOPARCIAL "
                                       "LEFT JOIN TABCONCEITO CF ON CF.CODIGOCONCEITO = M.CODIGOCONCEITO "
                                       "WHERE A.CODIGOTURMA = :TURMA ORDER BY A.CODIGOALUNO, D.ORDEM, D.CODIGODISCIPLINA"),
                                   turma)
                            .Linhas) {
            // Taking the student code off the front leaves the columns at the same positions as in
            // the single-student query of LerGradeDisciplinas. Both SELECT lists must therefore
            // change together, or the indexes used there read the wrong columns.
            const qint64 aluno = l.takeFirst().toLongLong();
            // A student enters this set through a discipline row. If the class has no linked
            // disciplines the set stays empty and the readers fall back to their own queries.
            dados->Alunos.insert(aluno);
            dados->Disciplinas[aluno].push_back(std::move(l));
        }
        // The class's students lead (outer join: the order is the one
        // written), each with its grades by the key's first segment; led by
        // the grades, the engine would read every grade of the network.
        for (TLinha& l : Consultar(QStringLiteral("SELECT N.CODIGOALUNO, N.CODIGODISCIPLINA, N.CODIGOPERIODOLETIVO, "
                                                  "N.NOTA, N.CODIGOCONCEITO, C.CONCEITO, N.FALTA FROM TABALUNO A "
                                                  "LEFT JOIN TABNOTA N ON N.CODIGOALUNO = A.CODIGOALUNO LEFT JOIN "
                                                  "TABCONCEITO C ON C.CODIGOCONCEITO = N.CODIGOCONCEITO WHERE "
                                                  "A.CODIGOTURMA = :TURMA"),
                                   turma)
                            .Linhas) {
            if (l.value(0).isNull())
                continue;  // a student without grades
            // Again the remaining columns match the single-student query, this time the one in
            // LerGradeNotasPeriodos: discipline, period, grade, concept code, concept text,
            // absences.
            const qint64 aluno = l.takeFirst().toLongLong();
            dados->Notas[aluno].push_back(std::move(l));
        }
        m_alunosTurma = std::move(dados);
    }
    // A student is also missing from the set after his results were saved by
    // CalcularResultadosAluno, which erases him there. His next grid is then read from the
    // database instead of from the older rows.
    return !m_alunosTurma->Descartado && m_alunosTurma->Alunos.count(codigoAluno) > 0;
}

// Builds one line per discipline of the class, with the stored averages where they exist and with
// summed absences and lessons where they do not. The rows come from the class read or from a query
// for this student, and from there on both are handled alike.
TGradeDisciplinas TLGNotasAlunos::LerGradeDisciplinas(qint64 codigoAluno, int codigoTurma)
{
    PrepararTurma(codigoTurma);
    const bool daTurma = AlunoLidoComTurma(codigoAluno, codigoTurma);
    // The class's disciplines (one link row each) with the student's average
    // row and, for a discipline without one, the absences of all its periods
    // and the lessons given to the class.
    TResultadoConsulta lida;
    // Column positions matter below: 5 is the student code of the average row, 6 to 8 the
    // averages, 9 to 12 the concept codes and texts, 13 to 15 result, absences and lessons.
    if (!daTurma)
        lida = Consultar(
            QStringLiteral(
                "SELECT D.CODIGODISCIPLINA, D.NOME, D.VALIDANOTAS, S.AVALIACAO, D.CODIGOAREADISCIPLINA, "
                "M.CODIGOALUNO, M.MEDIAPARCIAL, M.MEDIAAPOSREC, M.MEDIA, M.CODIGOCONCEITOPARCIAL, CP.CONCEITO, "
                "M.CODIGOCONCEITO, CF.CONCEITO, M.RESULTADOFINAL, M.FALTA, M.CARGAHORARIA "
                "FROM TABTURMA_DISCIPLINA_PROFESSOR TD JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = TD.CODIGODISCIPLINA "
                "JOIN TABSERIE S ON S.CODIGOSERIE = D.CODIGOSERIE "
                "LEFT JOIN TABMEDIA M ON M.CODIGOALUNO = :ALUNO AND M.CODIGODISCIPLINA = D.CODIGODISCIPLINA "
                "LEFT JOIN TABCONCEITO CP ON CP.CODIGOCONCEITO = M.CODIGOCONCEITOPARCIAL "
                "LEFT JOIN TABCONCEITO CF ON CF.CODIGOCONCEITO = M.CODIGOCONCEITO "
                "WHERE TD.CODIGOTURMA = :TURMA ORDER BY D.ORDEM, D.CODIGODISCIPLINA"),
            {{QStringLiteral("ALUNO"), codigoAluno}, {QStringLiteral("TURMA"), codigoTurma}});
    // Refers to the chosen rows without caring where they came from. The query result is declared
    // outside the condition so that its rows live as long as this reference.
    const std::vector<TLinha>& linhas = daTurma ? m_alunosTurma->Disciplinas[codigoAluno] : lida.Linhas;
    // For the disciplines without an average row: the student's absences of
    // all periods and the class's lessons, each summed by one grouped query
    // (the student's and the class's key prefixes), only when needed; in a
    // batch, summed from the class's rows read already.
    std::map<int, QVariant> faltas, aulas;
    const TParametros turma = {{QStringLiteral("TURMA"), codigoTurma}};
    const QString sqlAulas = QStringLiteral(
        "SELECT CODIGODISCIPLINA, SUM(AULASDADAS) FROM TABAULADADA WHERE CODIGOTURMA = :TURMA GROUP BY "
        "CODIGODISCIPLINA");
    // Column 5 comes from the outer-joined average table and is part of the join condition, so it
    // is NULL exactly when the discipline has no average row. If all disciplines have one, no sums
    // are fetched.
    if (std::any_of(linhas.begin(), linhas.end(), [](const TLinha& l) { return l.value(5).isNull(); })) {
        if (daTurma) {
            // SUM's answer: NULL when no period has absences informed.
            for (const TLinha& n : m_alunosTurma->Notas[codigoAluno]) {
                // Creates a NULL entry even for a grade without absences, which is what the
                // grouped query would return. Absences of NULL, 2 and 3 go through NULL and 2 to
                // 5; a discipline with nothing but NULL stays NULL.
                QVariant& soma = faltas[n.value(0).toInt()];
                if (!n.value(5).isNull())
                    soma = soma.isNull() ? n.value(5).toInt() : soma.toInt() + n.value(5).toInt();
            }
            // The lessons belong to the class and not to the student, so the first student who
            // needs them pays for the query and the following ones reuse the sums.
            if (!m_alunosTurma->Aulas) {
                auto& somadas = m_alunosTurma->Aulas.emplace();
                for (const TLinha& l : Consultar(sqlAulas, turma).Linhas)
                    somadas[l.value(0).toInt()] = l.value(1);
            }
            aulas = *m_alunosTurma->Aulas;
        } else {
            // Outside a batch the database does the summing, over all periods in which the student
            // has a grade row for the discipline.
            for (const TLinha& l : Consultar(QStringLiteral("SELECT CODIGODISCIPLINA, SUM(FALTA) FROM TABNOTA WHERE "
                                                            "CODIGOALUNO = :ALUNO GROUP BY CODIGODISCIPLINA"),
                                             {{QStringLiteral("ALUNO"), codigoAluno}})
                                       .Linhas)
                faltas[l.value(0).toInt()] = l.value(1);
            for (const TLinha& l : Consultar(sqlAulas, turma).Linhas)
                aulas[l.value(0).toInt()] = l.value(1);
        }
    }
    const int casas = CasasDecimais();
    // A NULL average becomes "not informed" and not zero. The savers test the partial average for
    // exactly this to choose between writing a row and deleting it.
    const auto media = [casas](const QVariant& valor) {
        return valor.isNull() ? TNotaGrade::NaoInformada() : TNotaGrade::DeBanco(valor.toString(), casas);
    };
    TGradeDisciplinas grade;
    grade.reserve(linhas.size());
    for (const TLinha& l : linhas) {
        TLinhaDisciplina d;
        d.Codigo = l.value(0).toInt();
        d.Nome = l.value(1).toString();
        d.ValidaNotas = ControlUtils::SimNaoParaBool(l.value(2).toString());
        d.TipoAvaliacao = EnTipoAvaliacao::StrToTipoAvaliacao(l.value(3).toString());
        d.CodigoArea = Inteiro(l.value(4), 0);
        // With an average row, its stored absences and lessons are taken as they are, even when
        // they differ from the current sums of the periods.
        if (!l.value(5).isNull()) {
            // The after-recovery average is read only together with a partial one; without a
            // partial average both keep their initial value. The final average is read
            // independently of them.
            if (d.TipoAvaliacao == EnTipoAvaliacao::AvalMedia || d.TipoAvaliacao == EnTipoAvaliacao::AvalPersonalizada) {
                if (!l.value(6).isNull()) {
                    d.MediaParcial = media(l.value(6));
                    d.MediaAposRec = media(l.value(7));
                }
                d.Media = media(l.value(8));
            } else if (d.TipoAvaliacao == EnTipoAvaliacao::AvalConceito) {
                // A NULL code converts to 0, so this single test covers both a missing concept and
                // a zero code. Text and code are set together, as ConceitoFinal compares the texts
                // and returns the codes.
                if (l.value(9).toInt() > 0) {
                    d.MediaParcial = TNotaGrade::DeConceito(l.value(10).toString());
                    d.CodigoConceitoParcial = l.value(9).toInt();
                }
                if (l.value(11).toInt() > 0) {
                    d.Media = TNotaGrade::DeConceito(l.value(12).toString());
                    d.CodigoConceito = l.value(11).toInt();
                }
            }
            // Blanks around the stored text are removed first, so that a padded column value can
            // still match one of the known results.
            d.Resultado = EnResultado::StrToResultado(l.value(13).toString().trimmed());
            d.Faltas = Inteiro(l.value(14), 0);
            d.AulasDadas = Inteiro(l.value(15), 0);
        } else {
            // Without an average row the discipline counts as still being attended. Absences and
            // lessons come from the sums, and a discipline missing from either map gets a NULL
            // entry from the lookup and so ends at 0.
            d.Resultado = EnResultado::Cursando;
            d.Faltas = Inteiro(faltas[d.Codigo], 0);
            d.AulasDadas = Inteiro(aulas[d.Codigo], 0);
        }
        grade.push_back(std::move(d));
    }
    return grade;
}

// The same lines as text for display. Callers must expect a null pointer, which is the answer for
// a class without disciplines.
std::unique_ptr<TGradeTextos> TLGNotasAlunos::MontarGradeDisciplinas(qint64 codigoAluno, int codigoTurma)
{
    const TGradeDisciplinas grade = LerGradeDisciplinas(codigoAluno, codigoTurma);
    if (grade.empty())
        return nullptr;
    return std::make_unique<TGradeTextos>(GradeDisciplinas::Textos(grade));
}

// Returns the full product of the class's disciplines and the series' periods, whether or not the
// student has grades: 10 disciplines and 4 periods give 40 lines. Missing values are marked in the
// line instead of the line being left out.
TGradeNotasPeriodos TLGNotasAlunos::LerGradeNotasPeriodos(qint64 codigoAluno, int codigoTurma, int codigoSerie)
{
    PrepararTurma(codigoTurma);
    // A batch reads the class's part once; a single call reads it afresh.
    if (m_lotes == 0 || !m_dadosTurma || m_dadosTurma->Turma != codigoTurma || m_dadosTurma->Serie != codigoSerie) {
        // Built apart for the same reason as the class's students: a query that fails midway must
        // not leave a class entry that looks complete.
        auto dados = std::make_unique<TDadosTurma>();
        dados->Turma = codigoTurma;
        dados->Serie = codigoSerie;
        dados->Disciplinas = DisciplinasTurma(codigoTurma);
        // The period order fixed here is the order of the lines within each discipline in the
        // finished grid.
        dados->Periodos = Consultar(QStringLiteral("SELECT CODIGOPERIODOLETIVO, TIPO, AVALIACAO, CODIGOORDEM, PESO, "
                                                   "MEDIA FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE ORDER BY "
                                                   "CODIGOORDEM, CODIGOPERIODOLETIVO"),
                                    {{QStringLiteral("SERIE"), codigoSerie}});
        for (const TLinha& l :
             Consultar(QStringLiteral("SELECT CODIGODISCIPLINA, CODIGOPERIODOLETIVO, AULASDADAS FROM TABAULADADA "
                                      "WHERE CODIGOTURMA = :TURMA"),
                       {{QStringLiteral("TURMA"), codigoTurma}})
                 .Linhas)
            dados->Aulas[{l.value(0).toInt(), l.value(1).toInt()}] = l.value(2);
        m_dadosTurma = std::move(dados);
    }
    // These refer into the cached class data. They stay valid for the rest of the method because
    // reading the students below replaces a different member; replacing m_dadosTurma while they
    // are in use would leave them dangling.
    const QList<int>& disciplinas = m_dadosTurma->Disciplinas;
    const TResultadoConsulta& periodos = m_dadosTurma->Periodos;
    const auto& aulas = m_dadosTurma->Aulas;
    // Without disciplines or without periods there is no line to build, so the student's grades
    // are not even read.
    if (disciplinas.isEmpty() || periodos.Vazio())
        return {};
    // The student's grades, read once (in a batch, with the class's).
    std::map<std::pair<int, int>, TLinha> notas;
    if (AlunoLidoComTurma(codigoAluno, codigoTurma)) {
        // Keyed by discipline and period, so that the loops below can look up a cell directly.
        // Grades of periods or disciplines outside this class and series are loaded as well but
        // are not looked up.
        for (const TLinha& l : m_alunosTurma->Notas[codigoAluno])
            notas[{l.value(0).toInt(), l.value(1).toInt()}] = l;
    } else {
        for (TLinha& l : Consultar(QStringLiteral("SELECT N.CODIGODISCIPLINA, N.CODIGOPERIODOLETIVO, N.NOTA, "
                                                  "N.CODIGOCONCEITO, C.CONCEITO, N.FALTA FROM TABNOTA N LEFT JOIN "
                                                  "TABCONCEITO C ON C.CODIGOCONCEITO = N.CODIGOCONCEITO WHERE "
                                                  "N.CODIGOALUNO = :ALUNO"),
                                   {{QStringLiteral("ALUNO"), codigoAluno}})
                              .Linhas)
            notas[{l.value(0).toInt(), l.value(1).toInt()}] = l;
    }

    const int casas = CasasDecimais();
    TGradeNotasPeriodos grade;
    grade.reserve(size_t(disciplinas.size()) * periodos.Linhas.size());
    for (int disciplina : disciplinas) {
        for (const TLinha& p : periodos.Linhas) {
            TLinhaPeriodo linha;
            linha.CodigoDisciplina = disciplina;
            linha.CodigoPeriodo = p.value(0).toInt();
            linha.Tipo = EnTipoPeriodoLetivo::StrToTipoPeriodoLetivo(p.value(1).toString());
            linha.TipoAvaliacao = EnTipoAvaliacao::StrToTipoAvaliacao(p.value(2).toString());
            // An order or weight that is NULL reaches the engine as -1, which keeps it apart from
            // a configured 0.
            linha.Ordem = Inteiro(p.value(3), -1);
            linha.Peso = Real(p.value(4));
            linha.MediaPeriodo = Real(p.value(5));
            // The period's own evaluation type decides here, not the series': a numeric period
            // takes only the grade, and a period of another type takes only the concept, even if
            // the row holds both.
            const bool media = linha.TipoAvaliacao == EnTipoAvaliacao::AvalMedia;
            const auto nota = notas.find({disciplina, linha.CodigoPeriodo});
            if (nota != notas.end()) {
                const TLinha& n = nota->second;
                if (!n.value(2).isNull() && media)
                    linha.Nota = TNotaGrade::DeBanco(n.value(2).toString(), casas);
                if (!n.value(3).isNull() && !media) {
                    linha.CodigoConceito = n.value(3).toInt();
                    linha.Conceito = TNotaGrade::DeConceito(n.value(4).toString());
                }
                // A grade row with NULL absences gives -1, meaning not informed, while a stored 0
                // stays 0.
                linha.Faltas = Inteiro(n.value(5), -1);
            }
            const auto aula = aulas.find({disciplina, linha.CodigoPeriodo});
            // A missing lessons row and a row with a NULL count are treated alike, both ending at
            // -1.
            linha.AulasDadas = aula == aulas.end() ? -1 : Inteiro(aula->second, -1);
            grade.push_back(std::move(linha));
        }
    }
    return grade;
}

// Text form of the period grid, null when the class has no disciplines or the series no periods.
std::unique_ptr<TGradeTextos> TLGNotasAlunos::MontarGradeNotasPeriodos(qint64 codigoAluno, int codigoTurma,
                                                                       int codigoSerie)
{
    const TGradeNotasPeriodos grade = LerGradeNotasPeriodos(codigoAluno, codigoTurma, codigoSerie);
    if (grade.empty())
        return nullptr;
    return std::make_unique<TGradeTextos>(GradePeriodos::Textos(grade));
}

// --- results -------------------------------------------------------------

TParametrosCalculo TLGNotasAlunos::ParametrosCalculo(const TAluno& aluno, const TPeriodoAno& periodoAno,
                                                     const TSerie& serie)
{
    // Gathers the student's state and the rules by value, so the engine's input no longer depends
    // on the objects given. The two grids are left for Calcular to add.
    TParametrosCalculo calculo;
    calculo.ResultadoFinal = aluno.ResultadoFinal();
    calculo.Situacao = aluno.Situacao();
    calculo.IsentoReprovacaoFrequencia = aluno.IsentoReprovacaoFrequencia();
    calculo.IsentoReprovacaoNota = aluno.IsentoReprovacaoNota();
    // The rules mix two sources: the year gives school days, rounding, decimals and the minimum
    // for approval, while the series gives the module, evaluation type, lessons per day and
    // formulas.
    calculo.Regras = {.DiasLetivos = periodoAno.Dias(),
                      .Modulo = serie.Modulo(),
                      .TipoAvaliacao = serie.Avaliacao(),
                      .AulasDia = serie.AulasDia(),
                      .FormulaMedia = serie.FormulaMedia(),
                      .FormulaMediaFinal = MediaFinalSerie(serie),
                      .RegrasArredondamento = periodoAno.RegrasArredondamento(),
                      .CriterioMediaFinal = serie.CriterioMediaFinal(),
                      .ArredondaMedia = periodoAno.ArredondaMedia(),
                      .CasasDecimais = TextoNota::CasasDecimais(periodoAno.CasasDecimaisNota()),
                      .MinimoAprovacao = double(periodoAno.MinimoAprovacao())};
    return calculo;
}

// Runs the engine for one student without saving anything. The result holds the same discipline
// lines that were read, now with the calculated values, plus the student's totals, final result
// and situation.
TParametrosCalculo TLGNotasAlunos::Calcular(const TAluno& aluno, int codigoTurma, const TPeriodoAno& periodoAno,
                                            const TSerie& serie)
{
    // The settings are read before the grids replace PeriodoAno (which may
    // be the object given).
    const TResultadoAdapter adapter(periodoAno.PercentualFrequencia());
    TParametrosCalculo calculo = ParametrosCalculo(aluno, periodoAno, serie);
    // Opening the scope may reload the year settings, so periodoAno must not be used from here on.
    // The scope also lets both grid reads share one load of the class's settings.
    TTurmaFixa fixa(*this, codigoTurma);
    calculo.Disciplinas = LerGradeDisciplinas(aluno.CodigoAluno(), codigoTurma);
    calculo.Periodos = LerGradeNotasPeriodos(aluno.CodigoAluno(), codigoTurma, serie.CodigoSerie());
    // The engine works in place: it reads the grids just filled in and leaves its results in the
    // same object.
    adapter.CalculaResultados(calculo);
    return calculo;
}

// Calculates and saves in one go. True also covers a student for whom there is nothing to
// calculate, so callers cannot take it as proof that something was written. Failures are shown to
// the user here and answered with false.
bool TLGNotasAlunos::CalcularResultadosAluno(TAluno& aluno, int codigoTurma, const QString& operacao,
                                             const QString& entidade, const TPeriodoAno& periodoAno,
                                             const TSerie& serie)
{
    // Kept in a local because the savers overwrite the student's result, while their rules depend
    // on the value held before the calculation.
    const EnResultado::Valores armazenado = aluno.ResultadoFinal();
    // REP. FREQ. is a calculated result like REPROVADO (older records keep
    // it as the student's), not a movement that ends the calculation.
    if (armazenado == EnResultado::SemResultado ||
        (armazenado >= EnResultado::Evadido && armazenado != EnResultado::ReprovadoFrequencia))
        return true;
    try {
        // All reading and calculating is done before the transaction opens, so the unit spans only
        // the writes.
        const TParametrosCalculo calculo = Calcular(aluno, codigoTurma, periodoAno, serie);
        // One student's averages and final values are one unit: a failed step
        // leaves none of them half saved.
        TTransacaoLogica unidade(kTransCalcularResultados);
        // Raises m_gravandoCalculo for the duration of the writes. Being tied to the block, the
        // flag falls again on every way out, including an early return and an exception.
        struct TGravandoCalculo {
            TLGNotasAlunos& Logica;
            qint64 Aluno;
            explicit TGravandoCalculo(TLGNotasAlunos& l, qint64 a) : Logica(l), Aluno(a) { l.m_gravandoCalculo = true; }
            ~TGravandoCalculo()
            {
                Logica.m_gravandoCalculo = false;
                // What the class read held of this student is out of date now.
                if (Logica.m_alunosTurma)
                    Logica.m_alunosTurma->Alunos.erase(Aluno);
            }
        } gravando(*this, aluno.CodigoAluno());
        // The single command is tried first and the step-by-step saving runs only if it answers
        // false. A lost connection skips both, since it arrives as an exception in the handler
        // below.
        if (!GravarCalculoNumComando(aluno, calculo, armazenado, serie) &&
            !GravarCalculoPorPartes(aluno, calculo, armazenado, serie, entidade))
            return false;
        // Reached only when one of the two ways has saved everything; the return above leaves the
        // unit unconfirmed.
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
        return false;
    }
}

// Sends all of the student's averages and final values as one block of procedure calls. False
// means the block was refused and that the student object has not been changed, so the caller can
// start over with the separate steps.
bool TLGNotasAlunos::GravarCalculoNumComando(TAluno& aluno, const TParametrosCalculo& calculo,
                                             EnResultado::Valores armazenado, const TSerie& serie)
{
    const bool mantido = ResultadoMantido(armazenado);
    const bool conceito = serie.Avaliacao() == EnTipoAvaliacao::AvalConceito;
    const EnResultado::Valores resultadoFinal = mantido ? armazenado : calculo.ResultadoFinal;
    // A transferred student keeps the lesson total he already has; for others the calculated total
    // replaces it.
    const int cargaHoraria =
        armazenado != EnResultado::Transferido ? calculo.TotalCargaHoraria : aluno.TotalCargaHoraria();
    // The same procedures the parts call, from one block: one round trip per
    // student instead of one per discipline and one more for the student.
    QString cabecalho = QStringLiteral(
        "EXECUTE BLOCK (A BIGINT = :A, TF INTEGER = :TF, TCH INTEGER = :TCH, IRF VARCHAR(3) = :IRF, "
        "IRN VARCHAR(3) = :IRN, RF VARCHAR(20) = :RF, SIT VARCHAR(20) = :SIT");
    // Header and body grow together in the loop: the header declares a parameter for each value
    // and the body calls a procedure with them. Values travel as bound parameters, and only the
    // generated row number is written into the SQL text.
    QString corpo;
    TParametros parametros = {
        {QStringLiteral("A"), aluno.CodigoAluno()},
        {QStringLiteral("TF"), calculo.TotalFaltas},
        {QStringLiteral("TCH"), cargaHoraria},
        {QStringLiteral("IRF"), ControlUtils::BoolParaSimNao(aluno.IsentoReprovacaoFrequencia())},
        {QStringLiteral("IRN"), ControlUtils::BoolParaSimNao(aluno.IsentoReprovacaoNota())},
        {QStringLiteral("RF"), EnResultado::ToStr(resultadoFinal)},
        {QStringLiteral("SIT"), EnSituacaoAluno::ToStr(calculo.Situacao)}};
    int i = 0;
    for (const TLinhaDisciplina& linha : calculo.Disciplinas) {
        // The row number makes the names unique within the block. The first discipline uses D0, M0
        // and R0, the second D1, M1 and R1.
        const QString n = QString::number(i++);
        // No partial average means there is nothing to keep, so a stored average row is deleted. A
        // kept result is the exception: with "Transferido" stored, the row is written even without
        // averages so that it carries that result.
        if (linha.MediaParcial.IsNaoInformada() && !mantido) {
            cabecalho += QStringLiteral(", D%1 INTEGER = :D%1").arg(n);
            corpo += QStringLiteral("EXECUTE PROCEDURE PROCEXCLUIRMEDIA(A, D%1); ").arg(n);
            parametros.append({QStringLiteral("D") + n, linha.Codigo});
            continue;
        }
        cabecalho += QStringLiteral(", D%1 INTEGER = :D%1, CP%1 INTEGER = :CP%1, C%1 INTEGER = :C%1, "
                                    "MP%1 VARCHAR(20) = :MP%1, MR%1 VARCHAR(20) = :MR%1, M%1 VARCHAR(20) = :M%1, "
                                    "F%1 INTEGER = :F%1, CH%1 INTEGER = :CH%1, R%1 VARCHAR(20) = :R%1")
                         .arg(n);
        corpo += QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRMEDIA(A, D%1, CP%1, C%1, MP%1, MR%1, M%1, F%1, CH%1, "
                                "R%1); ")
                     .arg(n);
        // Appends a value under the row's numbered name. The names must match those declared in
        // the header above, and a new column needs the declaration, the call argument and the
        // value here.
        const auto valor = [&](const QString& nome, const QVariant& v) { parametros.append({nome + n, v}); };
        valor(QStringLiteral("D"), linha.Codigo);
        // Concept codes are sent only for a series evaluated by concept, and averages only for the
        // others. Whichever half does not apply is cleared, so a row does not keep values of both
        // kinds.
        valor(QStringLiteral("CP"), NuloSeNaoPositivo(conceito ? linha.CodigoConceitoParcial : 0));
        valor(QStringLiteral("C"), NuloSeNaoPositivo(conceito ? ConceitoFinal(linha) : 0));
        valor(QStringLiteral("MP"), conceito ? QVariant() : NuloSeVazio(linha.MediaParcial.ParaBanco()));
        valor(QStringLiteral("MR"), conceito ? QVariant() : NuloSeVazio(linha.MediaAposRec.ParaBanco()));
        valor(QStringLiteral("M"), conceito ? QVariant() : NuloSeVazio(linha.Media.ParaBanco()));
        // Undoes the grid's marker: -1 is saved as NULL, while 0 is saved as a real zero.
        valor(QStringLiteral("F"), linha.Faltas == -1 ? QVariant() : QVariant(linha.Faltas));
        valor(QStringLiteral("CH"), linha.AulasDadas == -1 ? QVariant() : QVariant(linha.AulasDadas));
        // A kept result is repeated in all the student's disciplines in place of what the engine
        // found for each.
        valor(QStringLiteral("R"), EnResultado::ToStr(mantido ? armazenado : linha.Resultado));
    }
    try {
        // The final values come last in the block, after the averages of all disciplines.
        Executar(cabecalho + QStringLiteral(") AS BEGIN ") + corpo +
                     QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRRESULTFINAISALUNO(A, TF, TCH, IRF, IRN, RF, SIT); "
                                    "END"),
                 parametros);
    } catch (const DBConnectionException&) {
        // Repeating the work in parts would need the same connection, so this failure goes
        // straight up to the caller, which reports it.
        throw;
    } catch (const std::exception&) {
        // The block undid itself; the parts run again and tell which step
        // failed (a refused deletion says why), as they always have.
        return false;
    }
    // The object is updated only after the block has run. Had it changed earlier, a refused block
    // would leave the step-by-step saving working from values already replaced.
    aluno.SetResultadoFinal(resultadoFinal);
    aluno.SetSituacao(calculo.Situacao);
    aluno.SetTotalFalta(calculo.TotalFaltas);
    aluno.SetTotalCargaHoraria(cargaHoraria);
    return true;
}

// The same saving as the single command, with one call per discipline, so that a failure can be
// shown for the step where it happened. The rules for kept results, deletions and transferred
// students are repeated here, and a change to one method has to be made in the other.
bool TLGNotasAlunos::GravarCalculoPorPartes(TAluno& aluno, const TParametrosCalculo& calculo,
                                            EnResultado::Valores armazenado, const TSerie& serie,
                                            const QString& entidade)
{
    const bool mantido = ResultadoMantido(armazenado);
    const bool conceito = serie.Avaliacao() == EnTipoAvaliacao::AvalConceito;
    for (const TLinhaDisciplina& linha : calculo.Disciplinas) {
        // The mirror image of the deletion test in the single command: a row is written for an
        // informed partial average or a kept result, and otherwise deleted.
        if (!linha.MediaParcial.IsNaoInformada() || mantido) {
            const QString resultado = EnResultado::ToStr(mantido ? armazenado : linha.Resultado);
            try {
                // The two calls differ in what they leave blank. A concept series passes empty
                // average texts and real codes, the others pass the average texts and zero codes.
                if (conceito)
                    GravarMedia(aluno.CodigoAluno(), linha.Codigo, resultado, linha.AulasDadas, linha.Faltas,
                                QString(), QString(), QString(), ConceitoFinal(linha), linha.CodigoConceitoParcial);
                else
                    GravarMedia(aluno.CodigoAluno(), linha.Codigo, resultado, linha.AulasDadas, linha.Faltas,
                                linha.Media.ParaBanco(), linha.MediaAposRec.ParaBanco(),
                                linha.MediaParcial.ParaBanco(), 0, 0);
            } catch (const std::exception& erro) {
                // The user is told here, close to the cause, and the false answer makes the caller
                // leave without confirming, so the disciplines saved before this one are not kept
                // either.
                TMensagem::ErroInesperado(erro, QStringLiteral("salvar ") + entidade);
                return false;
            }
        } else if (!ApagarMedia(aluno.CodigoAluno(), linha.Codigo)) {
            TMensagem::FalhaAoSalvar(QStringLiteral("excluir ") + entidade);
            return false;
        }
    }
    // The object has to be brought up to date first, because GravarResultadosFinais takes
    // everything it writes from it.
    aluno.SetResultadoFinal(mantido ? armazenado : calculo.ResultadoFinal);
    aluno.SetSituacao(calculo.Situacao);
    aluno.SetTotalFalta(calculo.TotalFaltas);
    if (armazenado != EnResultado::Transferido)
        aluno.SetTotalCargaHoraria(calculo.TotalCargaHoraria);
    try {
        GravarResultadosFinais(aluno);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro,
                                  QStringLiteral("salvar os valores finais do aluno '%1'").arg(aluno.NomeExibicao()));
        return false;
    }
    return true;
}

// Calculates the averages anew but saves the result given by the caller, for the student and for
// all his disciplines. Unlike CalcularResultadosAluno it does not look at the stored result first,
// and it writes a row for each discipline without deleting those that have no partial average.
bool TLGNotasAlunos::RecalcularResultadosAluno(TAluno& aluno, int codigoTurma, EnResultado::Valores resultado,
                                               const TSerie& serie)
{
    try {
        // The grids load the class's year settings: the calculation uses them.
        TTurmaFixa fixa(*this, codigoTurma);
        const TParametrosCalculo calculo = Calcular(aluno, codigoTurma, *m_periodoAno, serie);
        TTransacaoLogica unidade(kTransRecalcularResultados);
        // Only averages, absences, lessons and situation are taken from the calculation; this text
        // takes the place of each discipline's calculated result.
        const QString texto = EnResultado::ToStr(resultado);
        const bool conceito = serie.Avaliacao() == EnTipoAvaliacao::AvalConceito;
        for (const TLinhaDisciplina& linha : calculo.Disciplinas) {
            // With no average to save, the matching concept code is sent as 0, so a code left in
            // the line does not outlive the value it stood for.
            if (conceito)
                GravarMedia(aluno.CodigoAluno(), linha.Codigo, texto, linha.AulasDadas, linha.Faltas, QString(),
                            QString(), QString(), linha.Media.IsNaoInformada() ? 0 : ConceitoFinal(linha),
                            linha.MediaParcial.IsNaoInformada() ? 0 : linha.CodigoConceitoParcial);
            else
                GravarMedia(aluno.CodigoAluno(), linha.Codigo, texto, linha.AulasDadas, linha.Faltas,
                            linha.Media.ParaBanco(), linha.MediaAposRec.ParaBanco(), linha.MediaParcial.ParaBanco(),
                            0, 0);
        }
        // Sets everything the final write reads from the object; moving GravarResultadosFinais
        // above these lines would save the previous totals and result.
        aluno.SetTotalFalta(calculo.TotalFaltas);
        aluno.SetTotalCargaHoraria(calculo.TotalCargaHoraria);
        aluno.SetResultadoFinal(resultado);
        aluno.SetSituacao(calculo.Situacao);
        GravarResultadosFinais(aluno);
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}

// Writes the student's totals, exemptions, result and situation exactly as the object holds them.
// It opens no transaction and lets exceptions through, so its callers supply both the unit and the
// error message.
void TLGNotasAlunos::GravarResultadosFinais(const TAluno& aluno)
{
    // The single command calls this same procedure by position, in the order listed here. A
    // parameter added or moved has to be changed in both places.
    ExecutarProcedimento(
        QStringLiteral("PROCPERSISTIRRESULTFINAISALUNO"),
        {{QStringLiteral("INCODIGOALUNO"), aluno.CodigoAluno()},
         {QStringLiteral("INTOTALFALTA"), aluno.TotalFalta()},
         {QStringLiteral("INTOTALCARGAHORARIA"), aluno.TotalCargaHoraria()},
         {QStringLiteral("INISENTOREPROVACAOFREQUENCIA"), ControlUtils::BoolParaSimNao(aluno.IsentoReprovacaoFrequencia())},
         {QStringLiteral("INISENTOREPROVACAONOTA"), ControlUtils::BoolParaSimNao(aluno.IsentoReprovacaoNota())},
         {QStringLiteral("INRESULTADOFINAL"), EnResultado::ToStr(aluno.ResultadoFinal())},
         {QStringLiteral("INSITUACAO"), EnSituacaoAluno::ToStr(aluno.Situacao())}});
}

// Saves the final values alone, in a unit of its own, for a caller that has already set them on
// the student. No calculation takes place and no average row is touched.
bool TLGNotasAlunos::PersistirResultadosFinaisAluno(const TAluno& aluno)
{
    try {
        TTransacaoLogica unidade(kTransResultadosFinais);
        GravarResultadosFinais(aluno);
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}

// --- a new class ---------------------------------------------------------

namespace {
// What is needed to match disciplines between two classes: the area finds the counterpart, the
// series tells whether anything has to move, and the grade flag whether moving is possible. The
// list is filled by position, so reordering the fields would silently swap the integers.
struct TDisciplinaTurma {
    int Codigo = 0;
    int Serie = 0;
    int Area = 0;
    bool ValidaNotas = true;
};
}

// Goes through the disciplines of the class being left and keeps, moves or deletes the student's
// grades, depending on what the new class offers for the same area. It stops at the first failure
// with false. No transaction is opened in this method, so disciplines handled earlier are undone
// only if the caller holds one.
bool TLGNotasAlunos::AjustarNotasNovaTurma(TAluno& aluno, int codigoTurmaAtual, const QString& texto,
                                           const TSerie* serieDestino, const TSerie& serieAtual,
                                           int codigoTurmaDestino)
{
    try {
        // Run for both classes, so the two lists have the same shape and order. The order matters
        // below, where the first discipline with a matching area wins.
        const auto disciplinas = [this](int turma) {
            std::vector<TDisciplinaTurma> lista;
            for (const TLinha& l :
                 Consultar(QStringLiteral("SELECT D.CODIGODISCIPLINA, D.CODIGOSERIE, D.CODIGOAREADISCIPLINA, "
                                          "D.VALIDANOTAS FROM TABTURMA_DISCIPLINA_PROFESSOR TD JOIN TABDISCIPLINA D ON "
                                          "D.CODIGODISCIPLINA = TD.CODIGODISCIPLINA WHERE TD.CODIGOTURMA = :TURMA "
                                          "ORDER BY D.ORDEM, D.CODIGODISCIPLINA"),
                           {{QStringLiteral("TURMA"), turma}})
                     .Linhas)
                lista.push_back({l.value(0).toInt(), l.value(1).toInt(), l.value(2).toInt(),
                                 ControlUtils::SimNaoParaBool(l.value(3).toString())});
            return lista;
        };
        const auto atuais = disciplinas(codigoTurmaAtual);
        const auto destino = disciplinas(codigoTurmaDestino);
        // The grades to carry are the student's loaded ones; a student whose
        // lists were never loaded would otherwise lose them.
        if (aluno.Notas()->Vazia() && aluno.SubNotas()->Vazia()) {
            // Both lists being empty is the sign of a student not loaded yet. For one who really
            // has no grades this costs two reads and changes nothing.
            RecuperarNotas(aluno);
            RecuperarSubNotas(aluno);
        }
        for (const TDisciplinaTurma& d : atuais) {
            // Disciplines of different series have different codes, so the area is what links
            // them: a discipline of area 3 in the old class looks for the first one of area 3 in
            // the new class.
            const auto correspondente = std::find_if(destino.begin(), destino.end(),
                                                     [&](const TDisciplinaTurma& outra) { return outra.Area == d.Area; });
            bool ok = true;
            if (correspondente == destino.end()) {
                // The new class has nothing in this area, so the grades have no place to go.
                ok = ExcluirNotasDisciplina(aluno.CodigoAluno(), d.Codigo, texto, serieAtual);
            } else if (correspondente->Serie == d.Serie) {
                // Same area and same series: the grades are neither moved nor deleted.
                continue;
            } else if (serieDestino && serieDestino->Avaliacao() == serieAtual.Avaliacao() &&
                       d.ValidaNotas == correspondente->ValidaNotas) {
                // If another discipline of the new class shares the area, there is no telling
                // which should receive the grades. With destinations 40 and 41 both in area 3, the
                // old grades are deleted instead of being given to 40 merely because it comes
                // first.
                const bool areaRepetida = std::any_of(destino.begin(), destino.end(), [&](const TDisciplinaTurma& o) {
                    return o.Codigo != correspondente->Codigo && o.Area == correspondente->Area;
                });
                ok = areaRepetida ? ExcluirNotasDisciplina(aluno.CodigoAluno(), d.Codigo, texto, serieAtual)
                                  : TransferirNotasDisciplina(d.Codigo, correspondente->Codigo, texto, aluno,
                                                              *serieDestino, serieAtual);
            } else {
                // The destination series was not given, or it evaluates differently, or only one
                // of the two disciplines validates grades. The old values would not fit the new
                // discipline, so they are removed.
                ok = ExcluirNotasDisciplina(aluno.CodigoAluno(), d.Codigo, texto, serieAtual);
            }
            if (!ok)
                return false;
        }
        return true;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("excluir as notas ou as médias do aluno") + texto +
                                            QStringLiteral(" de disciplina(s) não existente(s) na turma atual"));
        return false;
    }
}

// Copies the grades, absences and item grades to the new discipline and then deletes the old ones.
// Averages are not copied: the old ones go with the deletion and new ones are left to a later
// calculation. The student's grade lists must be loaded, since the values come from them and not
// from the database.
bool TLGNotasAlunos::TransferirNotasDisciplina(int codigoDisciplina, int codigoDisciplinaDestino, const QString& texto,
                                               TAluno& aluno, const TSerie& serieDestino, const TSerie& serieAtual)
{
    const QString sqlPeriodos = QStringLiteral(
        "SELECT CODIGOPERIODOLETIVO, CODIGOORDEM, TIPO FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :SERIE "
        "ORDER BY CODIGOORDEM, CODIGOPERIODOLETIVO");
    const auto periodosAtuais = Consultar(sqlPeriodos, {{QStringLiteral("SERIE"), serieAtual.CodigoSerie()}});
    const auto periodosDestino = Consultar(sqlPeriodos, {{QStringLiteral("SERIE"), serieDestino.CodigoSerie()}});
    const QString sqlItens = QStringLiteral(
        "SELECT CODIGOSUBDISCIPLINA, NOME FROM TABSUBDISCIPLINA WHERE CODIGODISCIPLINA = :DISCIPLINA ORDER BY "
        "CODIGOSUBDISCIPLINA");
    // The items of each discipline have their own codes, so they are paired by name further down.
    const auto itens = Consultar(sqlItens, {{QStringLiteral("DISCIPLINA"), codigoDisciplina}});
    const auto itensDestino = Consultar(sqlItens, {{QStringLiteral("DISCIPLINA"), codigoDisciplinaDestino}});

    for (const TLinha& p : periodosAtuais.Linhas) {
        // Period codes differ between series, so a period is matched by its order number and its
        // type together. The second period of one type is not paired with a period of another type
        // that has the same order number.
        const auto destino = std::find_if(periodosDestino.Linhas.begin(), periodosDestino.Linhas.end(),
                                          [&](const TLinha& outro) {
                                              return outro.value(1).toInt() == p.value(1).toInt() &&
                                                     outro.value(2).toString() == p.value(2).toString();
                                          });
        // A period without a counterpart is skipped. Its grades are not copied, and the deletion
        // at the end removes them.
        if (destino == periodosDestino.Linhas.end())
            continue;
        const int periodo = p.value(0).toInt();
        const int periodoDestino = destino->value(0).toInt();
        // The lookup gives null when the student has no grade in this period; no empty grade is
        // then created in the new discipline.
        if (const TNota* nota = aluno.Notas()->PorDisciplinaPeriodo(periodo, codigoDisciplina)) {
            if (!PersistirNota(codigoDisciplinaDestino, periodoDestino, nota->Falta(), nota->Aproveitamento()->Nota(),
                               nota->Aproveitamento()->CodigoConceito(), aluno.CodigoAluno())) {
                TMensagem::FalhaAoSalvar(QStringLiteral("ajustar as notas do aluno") + texto +
                                         QStringLiteral(" para a turma atual"));
                return false;
            }
        }
        for (const TLinha& item : itens.Linhas) {
            const auto mesmoNome = std::find_if(itensDestino.Linhas.begin(), itensDestino.Linhas.end(),
                                                [&](const TLinha& outro) { return outro.value(1) == item.value(1); });
            // The item's grade is looked up under the old period and old item, while the save
            // below uses the new codes of both.
            const TSubNota* subNota = aluno.SubNotas()->PorPeriodoSubDisciplina(periodo, item.value(0).toInt());
            // Both are needed: an item of the same name in the new discipline and a grade of the
            // student to carry.
            if (mesmoNome == itensDestino.Linhas.end() || !subNota)
                continue;
            if (!PersistirSubNota(mesmoNome->value(0).toInt(), periodoDestino, subNota->Aproveitamento()->Nota(),
                                  subNota->Aproveitamento()->CodigoConceito(), aluno.CodigoAluno())) {
                TMensagem::FalhaAoSalvar(QStringLiteral("ajustar os itens das notas do aluno") + texto +
                                         QStringLiteral(" para a turma atual"));
                return false;
            }
        }
    }
    // The deletion comes after all copies. An earlier failure returns before this point, with the
    // old grades not yet deleted.
    return ExcluirNotasDisciplina(aluno.CodigoAluno(), codigoDisciplina, texto, serieAtual);
}

// Removes everything the student has in one discipline: period grades, averages and item grades.
// The series given must be the one the discipline belongs to, because its periods decide which
// grades are deleted.
bool TLGNotasAlunos::ExcluirNotasDisciplina(qint64 codigoAluno, int codigoDisciplina, const QString& texto,
                                            const TSerie& serie)
{
    // Shared by the period grades and the item grades, which are reported to the user alike; only
    // the averages have a message of their own.
    const QString excluirNotas = QStringLiteral("excluir as notas do aluno") + texto +
                                 QStringLiteral(" de disciplina(s) não existente(s) na turma atual");
    // Grades are deleted period by period, so the loop does nothing for a series without periods
    // and the averages and items are still removed.
    for (int periodo : CodigosPeriodosSerie(serie.CodigoSerie())) {
        if (!ExcluirNota(codigoDisciplina, periodo, codigoAluno)) {
            TMensagem::FalhaAoSalvar(excluirNotas);
            return false;
        }
    }
    if (!ExcluirMedia(codigoAluno, codigoDisciplina)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("excluir as médias do aluno") + texto +
                                 QStringLiteral(" em disciplina(s) não existente(s) da turma atual"));
        return false;
    }
    if (!ExcluirSubNotasPorDisciplina(codigoDisciplina, codigoAluno)) {
        TMensagem::FalhaAoSalvar(excluirNotas);
        return false;
    }
    return true;
}

// Saves a new situation together with the year settings of the student's class, so the procedure
// gets the calendar, school days, minimum and criteria that apply at that moment.
bool TLGNotasAlunos::AlterarSituacaoAluno(qint64 codigoAluno, EnSituacaoAluno::Valores situacao)
{
    try {
        TTransacaoLogica unidade(kTransAlterarSituacao);
        const int turma = CodigoTurmaAluno(codigoAluno);
        // Called directly and not through PrepararTurma, so the settings are read again even
        // inside a scope that has this class loaded.
        RecuperarPeriodoAnoTurma(turma);
        // Taken only after the load above, which may replace the object m_periodoAno points to.
        const TPeriodoAno& ano = *m_periodoAno;
        ExecutarProcedimento(QStringLiteral("PROCPERSISTIRSITUACAOALUNO"),
                             {{QStringLiteral("INCODIGOALUNO"), codigoAluno},
                              {QStringLiteral("INCODIGOTURMA"), NuloSeNaoPositivo(turma)},
                              {QStringLiteral("INSITUACAOALUNO"), EnSituacaoAluno::ToStr(situacao)},
                              {QStringLiteral("INCODIGOCALENDARIO"), NuloSeNaoPositivo(ano.CodigoCalendario())},
                              {QStringLiteral("INANOLETIVO"), ano.AnoLetivo()},
                              {QStringLiteral("INDIASLETIVOS"), ano.Dias()},
                              {QStringLiteral("INMINIMOAPROVACAO"),
                               MorUtils::FormatarNumero(CasasDecimais(), ano.MinimoAprovacao())},
                              {QStringLiteral("INCRITERIOSAVALIACAO"), ano.CriteriosAvaliacao()},
                              {QStringLiteral("INOBSERVACAO"), ano.ObservacaoHistorico()}});
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}

// Leaves the recalculation of a transferred student's lesson total to a database procedure. Only
// codes are passed in, so a student object the caller already holds keeps its old total until it
// is read again.
bool TLGNotasAlunos::AlterarCargaHorariaTransferencia(qint64 codigoAluno, int codigoTurma)
{
    try {
        TTransacaoLogica unidade(kTransGeraTransferencia);
        ExecutarProcedimento(QStringLiteral("PROCALTCARGAHORARIAALUNOTRANSF"),
                             {{QStringLiteral("INCODIGOALUNO"), codigoAluno}, {QStringLiteral("INCODIGOTURMA"), codigoTurma}});
        // Without this confirmation the procedure's changes are not kept; an exception goes past
        // it to the handler, which tells the user and answers false.
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}
