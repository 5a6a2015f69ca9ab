/*
 * Translates between the grid lines of a calculation and the engine's object tree. A series with
 * its disciplines and periods is built from the lines, the engine calculates on that tree, and the
 * results are copied back to the lines by discipline code. The tree is local to each call, so the
 * caller's data changes only after the calculation has succeeded.
 */
#include "UntResultadoAdapter.h"

#include "UntExcecoesResultados.h"
#include "UntProcessadoresAluno.h"
#include "UntSistemaCalculoResultados.h"

#include <memory>

namespace {

// The engine's records hold the grades as the text it calculates with.
std::unique_ptr<TAproveitamento> Valor(const TNotaGrade& nota, EnTipoAvaliacao::Valores tipo)
{
    return std::make_unique<TAproveitamento>(nota.Texto(), tipo);
}

// The form of the grade follows the type held by the value itself, not the type of the discipline
// line.
TNotaGrade Nota(const TAproveitamento& valor)
{
    return valor.TipoAvaliacao() == EnTipoAvaliacao::AvalConceito ? TNotaGrade::DeConceito(valor.Nota())
                                                                  : TNotaGrade::DeTexto(valor.Nota());
}

// The period's own type decides whether the grade or the concept of the line is used. A period of
// any other type stops the whole calculation with an error.
std::unique_ptr<TPeriodoLetivoCalculo> NovoPeriodo(const TLinhaPeriodo& linha)
{
    std::unique_ptr<TAproveitamento> valor;
    switch (linha.TipoAvaliacao) {
    case EnTipoAvaliacao::AvalMedia:
        valor = Valor(linha.Nota, EnTipoAvaliacao::AvalMedia);
        break;
    case EnTipoAvaliacao::AvalConceito:
        valor = Valor(linha.Conceito, EnTipoAvaliacao::AvalConceito);
        break;
    default:
        throw ETipoAvaliacaoInvalido(
            QStringLiteral("O período letivo de ordem %1 da disciplina %2 tem o tipo de avaliação '%3': só são "
                           "calculados os períodos de MÉDIA ou CONCEITO.")
                .arg(QString::number(linha.Ordem), QString::number(linha.CodigoDisciplina),
                     EnTipoAvaliacao::ToStr(linha.TipoAvaliacao)));
    }
    return std::make_unique<TPeriodoLetivoCalculo>(linha.Tipo, linha.Ordem, linha.Peso, linha.Faltas,
                                                   linha.AulasDadas, std::move(valor));
}

// Periods are matched by discipline code and keep the order of the grid, which matters because the
// engine takes the first period of an order number and compares recovery periods in list order. A
// period whose code matches no discipline is left out.
std::unique_ptr<TDisciplinaCalculo> NovaDisciplina(const TLinhaDisciplina& linha, const TGradeNotasPeriodos& periodos)
{
    const EnTipoAvaliacao::Valores tipo = linha.TipoAvaliacao;
    auto disciplina = std::make_unique<TDisciplinaCalculo>(
        linha.Codigo, linha.Resultado, linha.ValidaNotas, linha.Faltas, linha.AulasDadas,
        Valor(linha.MediaParcial, tipo), Valor(linha.MediaAposRec, tipo), Valor(linha.Media, tipo));
    for (const TLinhaPeriodo& periodo : periodos)
        if (periodo.CodigoDisciplina == linha.Codigo)
            disciplina->Periodos().Adiciona(NovoPeriodo(periodo));
    return disciplina;
}

}  // namespace

TResultadoAdapter::TResultadoAdapter(double percentualFrequencia) : m_periodoAno(percentualFrequencia) {}

// Builds a reduced tree with null grades, as only the lesson counts and the series rules are
// needed. No period type is checked, so the base is also available for lines that
// CalculaResultados would refuse.
qint64 TResultadoAdapter::BaseFrequencia(const TParametrosCalculo& calculo)
{
    TSerieCalculo serie(calculo.Regras);
    const TAlunoCalculo aluno(calculo.IsentoReprovacaoFrequencia, calculo.IsentoReprovacaoNota, calculo.ResultadoFinal,
                              calculo.Situacao, &serie);
    for (const TLinhaDisciplina& linha : calculo.Disciplinas) {
        auto disciplina = std::make_unique<TDisciplinaCalculo>(linha.Codigo, linha.Resultado, linha.ValidaNotas,
                                                               linha.Faltas, linha.AulasDadas, nullptr, nullptr, nullptr);
        for (const TLinhaPeriodo& periodo : calculo.Periodos)
            if (periodo.CodigoDisciplina == linha.Codigo)
                disciplina->Periodos().Adiciona(std::make_unique<TPeriodoLetivoCalculo>(
                    periodo.Tipo, periodo.Ordem, periodo.Peso, periodo.Faltas, periodo.AulasDadas, nullptr));
        serie.Disciplinas().Adiciona(std::move(disciplina));
    }
    // The :: selects the free function; without it the name would find this method.
    return ::BaseFrequencia(aluno);
}

void TResultadoAdapter::CalculaResultados(TParametrosCalculo& calculo) const
{
    // Declared before the student, which receives its address, so that it is destroyed after it.
    // The disciplines can be added later because the student reaches them through that pointer.
    TSerieCalculo serie(calculo.Regras);
    TAlunoCalculo aluno(calculo.IsentoReprovacaoFrequencia, calculo.IsentoReprovacaoNota, calculo.ResultadoFinal,
                        calculo.Situacao, &serie);
    for (const TLinhaDisciplina& linha : calculo.Disciplinas)
        serie.Disciplinas().Adiciona(NovaDisciplina(linha, calculo.Periodos));

    TSistemaCalculoResultados().Calcula(aluno, m_periodoAno);

    // Everything read back before anything is written: an error leaves the
    // calculation as it was.
    TGradeDisciplinas disciplinas = calculo.Disciplinas;
    for (TLinhaDisciplina& linha : disciplinas) {
        // There is no exit after a match, so with a repeated code the last discipline in the list
        // gives the values.
        for (const TDisciplinaCalculo* disciplina : serie.Disciplinas()) {
            if (disciplina->CodigoDisciplina() != linha.Codigo)
                continue;
            linha.MediaParcial = Nota(*disciplina->MediaParcial());
            linha.Media = Nota(*disciplina->Media());
            linha.MediaAposRec = Nota(*disciplina->MediaAposRec());
            linha.Resultado = disciplina->Resultado();
            linha.Faltas = disciplina->TotalFaltas();
            linha.AulasDadas = disciplina->TotalAulasDadas();
        }
    }
    const int faltas = aluno.TotalFaltas();
    const int cargaHoraria = aluno.TotalCargaHoraria();
    // The new lines replace the old ones by a move, after the totals have been read.
    calculo.Disciplinas = std::move(disciplinas);
    calculo.TotalFaltas = faltas;
    calculo.TotalCargaHoraria = cargaHoraria;
    calculo.ResultadoFinal = aluno.ResultadoFinal();
    calculo.Situacao = aluno.Situacao();
}
