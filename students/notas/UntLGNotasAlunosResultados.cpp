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

QString Inteiro(const QVariant& valor, const QString& nulo)
{
    return valor.isNull() ? nulo : QString::number(valor.toLongLong());
}

// A real number in the form the adapter reads (decimal comma, no thousands
// separator), whatever the machine's locale.
QString Real(const QVariant& valor)
{
    if (valor.isNull())
        return kNaoInformado;
    return QString::number(valor.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool MediaOuPersonalizada(const QString& avaliacao)
{
    return avaliacao == kAvaliacaoMedia ||
           avaliacao == EnTipoAvaliacao::ToStr(EnTipoAvaliacao::AvalPersonalizada);
}

// The stored form of an average cell; empty for "-1".
QString Armazenada(const QString& celula) { return celula == kNaoInformado ? QString() : TextoNota::ParaBanco(celula); }

int Numero(const QString& celula) { return celula.trimmed().toInt(); }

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
int ConceitoFinal(const TGradeTextos& grade, int linha)
{
    const int codigo = Numero(grade.Celula(linha, GradeDisciplinas::CodigoConceito));
    const QString final = grade.Celula(linha, GradeDisciplinas::Media);
    if (codigo > 0 || final == kNaoInformado || final != grade.Celula(linha, GradeDisciplinas::MediaParcial))
        return codigo;
    return Numero(grade.Celula(linha, GradeDisciplinas::CodigoConceitoParcial));
}

}  // namespace

// --- grids ---------------------------------------------------------------

QList<int> TLGNotasAlunos::DisciplinasTurma(int codigoTurma)
{
    return Inteiros(QStringLiteral("SELECT D.CODIGODISCIPLINA FROM TABTURMA_DISCIPLINA_PROFESSOR TD JOIN TABDISCIPLINA D "
                                   "ON D.CODIGODISCIPLINA = TD.CODIGODISCIPLINA WHERE TD.CODIGOTURMA = :TURMA ORDER BY "
                                   "D.ORDEM, D.CODIGODISCIPLINA"),
                    {{QStringLiteral("TURMA"), codigoTurma}});
}

void TLGNotasAlunos::PrepararTurma(int codigoTurma)
{
    if (m_lotes == 0 || m_turmaCarregada != codigoTurma)
        RecuperarPeriodoAnoTurma(codigoTurma);
}

TLGNotasAlunos::TTurmaFixa::TTurmaFixa(TLGNotasAlunos& logica, int codigoTurma) : m_logica(logica)
{
    logica.PrepararTurma(codigoTurma);
    ++logica.m_lotes;
}

TLGNotasAlunos::TTurmaFixa::~TTurmaFixa()
{
    if (--m_logica.m_lotes == 0)
        m_logica.m_dadosTurma.reset();
}

std::unique_ptr<TGradeTextos> TLGNotasAlunos::MontarGradeDisciplinas(qint64 codigoAluno, int codigoTurma)
{
    PrepararTurma(codigoTurma);
    // The class's disciplines (one link row each) with the student's average
    // row and, for a discipline without one, the absences of all its periods
    // and the lessons given to the class.
    const auto resultado = Consultar(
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
    if (resultado.Vazio())
        return nullptr;
    // For the disciplines without an average row: the student's absences of
    // all periods and the class's lessons, each summed by one grouped query
    // (the student's and the class's key prefixes), only when needed.
    std::map<int, QVariant> faltas, aulas;
    if (std::any_of(resultado.Linhas.begin(), resultado.Linhas.end(), [](const TLinha& l) { return l.value(5).isNull(); })) {
        for (const TLinha& l : Consultar(QStringLiteral("SELECT CODIGODISCIPLINA, SUM(FALTA) FROM TABNOTA WHERE "
                                                        "CODIGOALUNO = :ALUNO GROUP BY CODIGODISCIPLINA"),
                                         {{QStringLiteral("ALUNO"), codigoAluno}})
                                   .Linhas)
            faltas[l.value(0).toInt()] = l.value(1);
        for (const TLinha& l : Consultar(QStringLiteral("SELECT CODIGODISCIPLINA, SUM(AULASDADAS) FROM TABAULADADA "
                                                        "WHERE CODIGOTURMA = :TURMA GROUP BY CODIGODISCIPLINA"),
                                         {{QStringLiteral("TURMA"), codigoTurma}})
                                   .Linhas)
            aulas[l.value(0).toInt()] = l.value(1);
    }
    const int casas = CasasDecimais();
    const auto exibicao = [casas](const QVariant& valor) {
        return valor.isNull() ? kNaoInformado : TextoNota::ParaExibicao(valor.toString(), casas);
    };
    auto grade = std::make_unique<TGradeTextos>(GradeDisciplinas::Colunas);
    for (const TLinha& l : resultado.Linhas) {
        QStringList c(GradeDisciplinas::Colunas);
        const QString avaliacao = l.value(3).toString();
        c[GradeDisciplinas::Codigo] = QString::number(l.value(0).toInt());
        c[GradeDisciplinas::Nome] = l.value(1).toString();
        c[GradeDisciplinas::ValidaNotas] = ControlUtils::BoolParaTrueFalse(ControlUtils::SimNaoParaBool(l.value(2).toString()));
        c[GradeDisciplinas::TipoAvaliacao] = avaliacao;
        c[GradeDisciplinas::CodigoArea] = Inteiro(l.value(4), QString());
        if (!l.value(5).isNull()) {
            c[GradeDisciplinas::MediaParcial] = c[GradeDisciplinas::Media] = c[GradeDisciplinas::MediaAposRec] = kNaoInformado;
            c[GradeDisciplinas::CodigoConceitoParcial] = c[GradeDisciplinas::CodigoConceito] = QStringLiteral("0");
            if (MediaOuPersonalizada(avaliacao)) {
                if (!l.value(6).isNull()) {
                    c[GradeDisciplinas::MediaParcial] = exibicao(l.value(6));
                    c[GradeDisciplinas::MediaAposRec] = exibicao(l.value(7));
                }
                c[GradeDisciplinas::Media] = exibicao(l.value(8));
            } else if (avaliacao == kAvaliacaoConceito) {
                if (l.value(9).toInt() > 0) {
                    c[GradeDisciplinas::MediaParcial] = l.value(10).toString();
                    c[GradeDisciplinas::CodigoConceitoParcial] = QString::number(l.value(9).toInt());
                }
                if (l.value(11).toInt() > 0) {
                    c[GradeDisciplinas::Media] = l.value(12).toString();
                    c[GradeDisciplinas::CodigoConceito] = QString::number(l.value(11).toInt());
                }
            }
            c[GradeDisciplinas::Resultado] = l.value(13).toString();
            c[GradeDisciplinas::Faltas] = Inteiro(l.value(14), QStringLiteral("0"));
            c[GradeDisciplinas::AulasDadas] = Inteiro(l.value(15), QStringLiteral("0"));
        } else {
            c[GradeDisciplinas::MediaParcial] = c[GradeDisciplinas::Media] = c[GradeDisciplinas::MediaAposRec] = kNaoInformado;
            c[GradeDisciplinas::Resultado] = EnResultado::ToStr(EnResultado::Cursando);
            c[GradeDisciplinas::CodigoConceitoParcial] = c[GradeDisciplinas::CodigoConceito] = QStringLiteral("0");
            c[GradeDisciplinas::Faltas] = Inteiro(faltas[l.value(0).toInt()], QStringLiteral("0"));
            c[GradeDisciplinas::AulasDadas] = Inteiro(aulas[l.value(0).toInt()], QStringLiteral("0"));
        }
        grade->AdicionarLinha(c);
    }
    return grade;
}

std::unique_ptr<TGradeTextos> TLGNotasAlunos::MontarGradeNotasPeriodos(qint64 codigoAluno, int codigoTurma,
                                                                       int codigoSerie)
{
    PrepararTurma(codigoTurma);
    // A batch reads the class's part once; a single call reads it afresh.
    if (m_lotes == 0 || !m_dadosTurma || m_dadosTurma->Turma != codigoTurma || m_dadosTurma->Serie != codigoSerie) {
        auto dados = std::make_unique<TDadosTurma>();
        dados->Turma = codigoTurma;
        dados->Serie = codigoSerie;
        dados->Disciplinas = DisciplinasTurma(codigoTurma);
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
    const QList<int>& disciplinas = m_dadosTurma->Disciplinas;
    const TResultadoConsulta& periodos = m_dadosTurma->Periodos;
    const auto& aulas = m_dadosTurma->Aulas;
    if (disciplinas.isEmpty() || periodos.Vazio())
        return nullptr;
    // The student's grades, read once.
    std::map<std::pair<int, int>, TLinha> notas;
    for (TLinha& l : Consultar(QStringLiteral("SELECT N.CODIGODISCIPLINA, N.CODIGOPERIODOLETIVO, N.NOTA, "
                                              "N.CODIGOCONCEITO, C.CONCEITO, N.FALTA FROM TABNOTA N LEFT JOIN "
                                              "TABCONCEITO C ON C.CODIGOCONCEITO = N.CODIGOCONCEITO WHERE "
                                              "N.CODIGOALUNO = :ALUNO"),
                               {{QStringLiteral("ALUNO"), codigoAluno}})
                          .Linhas)
        notas[{l.value(0).toInt(), l.value(1).toInt()}] = l;

    const int casas = CasasDecimais();
    auto grade = std::make_unique<TGradeTextos>(GradePeriodos::Colunas);
    for (int disciplina : disciplinas) {
        for (const TLinha& p : periodos.Linhas) {
            const int periodo = p.value(0).toInt();
            const QString avaliacao = p.value(2).toString();
            QStringList c(GradePeriodos::Colunas);
            c[GradePeriodos::CodigoDisciplina] = QString::number(disciplina);
            c[GradePeriodos::CodigoPeriodo] = QString::number(periodo);
            c[GradePeriodos::Tipo] = p.value(1).toString();
            c[GradePeriodos::TipoAvaliacao] = avaliacao;
            c[GradePeriodos::Ordem] = Inteiro(p.value(3), kNaoInformado);
            c[GradePeriodos::Peso] = Real(p.value(4));
            c[GradePeriodos::MediaPeriodo] = Real(p.value(5));
            c[GradePeriodos::Nota] = c[GradePeriodos::Faltas] = c[GradePeriodos::Conceito] = kNaoInformado;
            c[GradePeriodos::CodigoConceito] = QStringLiteral("0");
            const auto nota = notas.find({disciplina, periodo});
            if (nota != notas.end()) {
                const TLinha& n = nota->second;
                if (!n.value(2).isNull() && avaliacao == kAvaliacaoMedia)
                    c[GradePeriodos::Nota] = TextoNota::ParaExibicao(n.value(2).toString(), casas);
                if (!n.value(3).isNull() && avaliacao != kAvaliacaoMedia) {
                    c[GradePeriodos::CodigoConceito] = QString::number(n.value(3).toInt());
                    c[GradePeriodos::Conceito] = n.value(4).toString();
                }
                c[GradePeriodos::Faltas] = Inteiro(n.value(5), kNaoInformado);
            }
            const auto aula = aulas.find({disciplina, periodo});
            c[GradePeriodos::AulasDadas] = aula == aulas.end() ? kNaoInformado : Inteiro(aula->second, kNaoInformado);
            grade->AdicionarLinha(c);
        }
    }
    return grade;
}

// --- results -------------------------------------------------------------

struct TLGNotasAlunos::TCalculo {
    std::unique_ptr<TGradeTextos> Disciplinas;
    std::unique_ptr<TGradeTextos> Periodos;
    int TotalAulas = 0;
    int TotalFaltas = 0;
    EnResultado::Valores Resultado = EnResultado::SemResultado;
    EnSituacaoAluno::Valores Situacao = EnSituacaoAluno::NenhumaSituacaoAluno;
};

std::unique_ptr<TLGNotasAlunos::TCalculo> TLGNotasAlunos::Calcular(const TAluno& aluno, int codigoTurma,
                                                                   const TPeriodoAno& periodoAno,
                                                                   const TSerie& serie)
{
    // The settings are read before the grids replace PeriodoAno (which may
    // be the object given).
    const double frequencia = periodoAno.PercentualFrequencia();
    const QString regras = periodoAno.RegrasArredondamento();
    const bool arredonda = periodoAno.ArredondaMedia();
    const int casas = TextoNota::CasasDecimais(periodoAno.CasasDecimaisNota());
    const int dias = periodoAno.Dias();
    const double minimo = periodoAno.MinimoAprovacao();

    auto calculo = std::make_unique<TCalculo>();
    TTurmaFixa fixa(*this, codigoTurma);
    calculo->Disciplinas = MontarGradeDisciplinas(aluno.CodigoAluno(), codigoTurma);
    calculo->Periodos = MontarGradeNotasPeriodos(aluno.CodigoAluno(), codigoTurma, serie.CodigoSerie());
    if (!calculo->Disciplinas)
        calculo->Disciplinas = std::make_unique<TGradeTextos>(GradeDisciplinas::Colunas);
    if (!calculo->Periodos)
        calculo->Periodos = std::make_unique<TGradeTextos>(GradePeriodos::Colunas);
    calculo->Resultado = aluno.ResultadoFinal();
    calculo->Situacao = aluno.Situacao();
    TResultadoAdapter(frequencia).CalculaResultados(
        calculo->TotalAulas, calculo->TotalFaltas, calculo->Resultado, calculo->Situacao, *calculo->Disciplinas,
        *calculo->Periodos, serie.Avaliacao(), serie.Modulo(), serie.AulasDia(), aluno.IsentoReprovacaoFrequencia(),
        aluno.IsentoReprovacaoNota(), serie.FormulaMedia(), MediaFinalSerie(serie), regras, serie.CriterioMediaFinal(),
        arredonda, casas, dias, minimo);
    return calculo;
}

bool TLGNotasAlunos::CalcularResultadosAluno(TAluno& aluno, int codigoTurma, const QString& operacao,
                                             const QString& entidade, const TPeriodoAno& periodoAno,
                                             const TSerie& serie)
{
    const EnResultado::Valores armazenado = aluno.ResultadoFinal();
    if (armazenado == EnResultado::SemResultado || armazenado >= EnResultado::Evadido)
        return true;
    try {
        const auto calculo = Calcular(aluno, codigoTurma, periodoAno, serie);
        // One student's averages and final values are one unit: a failed step
        // leaves none of them half saved.
        TTransacaoLogica unidade(kTransCalcularResultados);
        const bool mantido = ResultadoMantido(armazenado);
        const bool conceito = serie.Avaliacao() == EnTipoAvaliacao::AvalConceito;
        const TGradeTextos& grade = *calculo->Disciplinas;
        for (int linha = 0; linha < grade.Linhas(); ++linha) {
            const auto celula = [&](int coluna) { return grade.Celula(linha, coluna); };
            const int disciplina = Numero(celula(GradeDisciplinas::Codigo));
            if (celula(GradeDisciplinas::MediaParcial) != kNaoInformado || mantido) {
                const QString resultado = mantido ? EnResultado::ToStr(armazenado) : celula(GradeDisciplinas::Resultado);
                try {
                    if (conceito)
                        GravarMedia(aluno.CodigoAluno(), disciplina, resultado,
                                    Numero(celula(GradeDisciplinas::AulasDadas)), Numero(celula(GradeDisciplinas::Faltas)),
                                    QString(), QString(), QString(), ConceitoFinal(grade, linha),
                                    Numero(celula(GradeDisciplinas::CodigoConceitoParcial)));
                    else
                        GravarMedia(aluno.CodigoAluno(), disciplina, resultado,
                                    Numero(celula(GradeDisciplinas::AulasDadas)), Numero(celula(GradeDisciplinas::Faltas)),
                                    Armazenada(celula(GradeDisciplinas::Media)),
                                    Armazenada(celula(GradeDisciplinas::MediaAposRec)),
                                    Armazenada(celula(GradeDisciplinas::MediaParcial)), 0, 0);
                } catch (const std::exception& erro) {
                    TMensagem::ErroInesperado(erro, QStringLiteral("salvar ") + entidade);
                    return false;
                }
            } else if (!ApagarMedia(aluno.CodigoAluno(), disciplina)) {
                TMensagem::FalhaAoSalvar(QStringLiteral("excluir ") + entidade);
                return false;
            }
        }
        aluno.SetResultadoFinal(mantido ? armazenado : calculo->Resultado);
        aluno.SetSituacao(calculo->Situacao);
        aluno.SetTotalFalta(calculo->TotalFaltas);
        if (armazenado != EnResultado::Transferido)
            aluno.SetTotalCargaHoraria(calculo->TotalAulas);
        try {
            GravarResultadosFinais(aluno);
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(
                erro, QStringLiteral("salvar os valores finais do aluno '%1'").arg(aluno.NomeExibicao()));
            return false;
        }
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
        return false;
    }
}

bool TLGNotasAlunos::RecalcularResultadosAluno(TAluno& aluno, int codigoTurma, EnResultado::Valores resultado,
                                               const TSerie& serie)
{
    try {
        // The grids load the class's year settings: the calculation uses them.
        TTurmaFixa fixa(*this, codigoTurma);
        const auto calculo = Calcular(aluno, codigoTurma, *m_periodoAno, serie);
        TTransacaoLogica unidade(kTransRecalcularResultados);
        const QString texto = EnResultado::ToStr(resultado);
        const bool conceito = serie.Avaliacao() == EnTipoAvaliacao::AvalConceito;
        const TGradeTextos& grade = *calculo->Disciplinas;
        for (int linha = 0; linha < grade.Linhas(); ++linha) {
            const auto celula = [&](int coluna) { return grade.Celula(linha, coluna); };
            const int disciplina = Numero(celula(GradeDisciplinas::Codigo));
            const int aulas = Numero(celula(GradeDisciplinas::AulasDadas));
            const int faltas = Numero(celula(GradeDisciplinas::Faltas));
            if (conceito)
                GravarMedia(aluno.CodigoAluno(), disciplina, texto, aulas, faltas, QString(), QString(), QString(),
                            celula(GradeDisciplinas::Media) != kNaoInformado ? ConceitoFinal(grade, linha) : 0,
                            celula(GradeDisciplinas::MediaParcial) != kNaoInformado
                                ? Numero(celula(GradeDisciplinas::CodigoConceitoParcial))
                                : 0);
            else
                GravarMedia(aluno.CodigoAluno(), disciplina, texto, aulas, faltas,
                            Armazenada(celula(GradeDisciplinas::Media)),
                            Armazenada(celula(GradeDisciplinas::MediaAposRec)),
                            Armazenada(celula(GradeDisciplinas::MediaParcial)), 0, 0);
        }
        aluno.SetTotalFalta(calculo->TotalFaltas);
        aluno.SetTotalCargaHoraria(calculo->TotalAulas);
        aluno.SetResultadoFinal(resultado);
        aluno.SetSituacao(calculo->Situacao);
        GravarResultadosFinais(aluno);
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}

void TLGNotasAlunos::GravarResultadosFinais(const TAluno& aluno)
{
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
struct TDisciplinaTurma {
    int Codigo = 0;
    int Serie = 0;
    int Area = 0;
    bool ValidaNotas = true;
};
}

bool TLGNotasAlunos::AjustarNotasNovaTurma(TAluno& aluno, int codigoTurmaAtual, const QString& texto,
                                           const TSerie* serieDestino, const TSerie& serieAtual,
                                           int codigoTurmaDestino)
{
    try {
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
            RecuperarNotas(aluno);
            RecuperarSubNotas(aluno);
        }
        for (const TDisciplinaTurma& d : atuais) {
            const auto correspondente = std::find_if(destino.begin(), destino.end(),
                                                     [&](const TDisciplinaTurma& outra) { return outra.Area == d.Area; });
            bool ok = true;
            if (correspondente == destino.end()) {
                ok = ExcluirNotasDisciplina(aluno.CodigoAluno(), d.Codigo, texto, serieAtual);
            } else if (correspondente->Serie == d.Serie) {
                continue;
            } else if (serieDestino && serieDestino->Avaliacao() == serieAtual.Avaliacao() &&
                       d.ValidaNotas == correspondente->ValidaNotas) {
                const bool areaRepetida = std::any_of(destino.begin(), destino.end(), [&](const TDisciplinaTurma& o) {
                    return o.Codigo != correspondente->Codigo && o.Area == correspondente->Area;
                });
                ok = areaRepetida ? ExcluirNotasDisciplina(aluno.CodigoAluno(), d.Codigo, texto, serieAtual)
                                  : TransferirNotasDisciplina(d.Codigo, correspondente->Codigo, texto, aluno,
                                                              *serieDestino, serieAtual);
            } else {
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
    const auto itens = Consultar(sqlItens, {{QStringLiteral("DISCIPLINA"), codigoDisciplina}});
    const auto itensDestino = Consultar(sqlItens, {{QStringLiteral("DISCIPLINA"), codigoDisciplinaDestino}});

    for (const TLinha& p : periodosAtuais.Linhas) {
        const auto destino = std::find_if(periodosDestino.Linhas.begin(), periodosDestino.Linhas.end(),
                                          [&](const TLinha& outro) {
                                              return outro.value(1).toInt() == p.value(1).toInt() &&
                                                     outro.value(2).toString() == p.value(2).toString();
                                          });
        if (destino == periodosDestino.Linhas.end())
            continue;
        const int periodo = p.value(0).toInt();
        const int periodoDestino = destino->value(0).toInt();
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
            const TSubNota* subNota = aluno.SubNotas()->PorPeriodoSubDisciplina(periodo, item.value(0).toInt());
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
    return ExcluirNotasDisciplina(aluno.CodigoAluno(), codigoDisciplina, texto, serieAtual);
}

bool TLGNotasAlunos::ExcluirNotasDisciplina(qint64 codigoAluno, int codigoDisciplina, const QString& texto,
                                            const TSerie& serie)
{
    const QString excluirNotas = QStringLiteral("excluir as notas do aluno") + texto +
                                 QStringLiteral(" de disciplina(s) não existente(s) na turma atual");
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

bool TLGNotasAlunos::AlterarSituacaoAluno(qint64 codigoAluno, EnSituacaoAluno::Valores situacao)
{
    try {
        TTransacaoLogica unidade(kTransAlterarSituacao);
        const int turma = CodigoTurmaAluno(codigoAluno);
        RecuperarPeriodoAnoTurma(turma);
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

bool TLGNotasAlunos::AlterarCargaHorariaTransferencia(qint64 codigoAluno, int codigoTurma)
{
    try {
        TTransacaoLogica unidade(kTransGeraTransferencia);
        ExecutarProcedimento(QStringLiteral("PROCALTCARGAHORARIAALUNOTRANSF"),
                             {{QStringLiteral("INCODIGOALUNO"), codigoAluno}, {QStringLiteral("INCODIGOTURMA"), codigoTurma}});
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}
