#include "UntResultadoAdapter.h"

#include "ClsCalculo.h"
#include "ClsErroConversao.h"
#include "NxqMorUtils.h"
#include "UntExcecoesResultados.h"
#include "UntSistemaCalculoResultados.h"

namespace {

int Inteiro(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        ErroConversao::Numero(texto);
    return valor;
}

bool Booleano(const QString& texto)
{
    if (texto.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return true;
    if (texto.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return false;
    throw EErroConversao(QStringLiteral("'%1' não é um valor lógico válido.").arg(texto));
}

std::unique_ptr<TAproveitamento> Valor(const QString& nota, EnTipoAvaliacao::Valores tipo)
{
    return std::make_unique<TAproveitamento>(nota, tipo);
}

std::unique_ptr<TPeriodoLetivoCalculo> LerPeriodo(const TGradeTextos& periodos, int linha)
{
    using namespace GradePeriodos;
    const QString avaliacao = periodos.Celula(linha, TipoAvaliacao);
    std::unique_ptr<TAproveitamento> valor;
    switch (EnTipoAvaliacao::StrToTipoAvaliacao(avaliacao)) {
    case EnTipoAvaliacao::AvalMedia:
        valor = Valor(periodos.Celula(linha, Nota), EnTipoAvaliacao::AvalMedia);
        break;
    case EnTipoAvaliacao::AvalConceito:
        valor = Valor(periodos.Celula(linha, Conceito), EnTipoAvaliacao::AvalConceito);
        break;
    default:
        throw ETipoAvaliacaoInvalido(
            QStringLiteral("O período letivo de ordem %1 da disciplina %2 tem o tipo de avaliação '%3': só são "
                           "calculados os períodos de MÉDIA ou CONCEITO.")
                .arg(periodos.Celula(linha, Ordem), periodos.Celula(linha, CodigoDisciplina), avaliacao));
    }
    return std::make_unique<TPeriodoLetivoCalculo>(
        EnTipoPeriodoLetivo::StrToTipoPeriodoLetivo(periodos.Celula(linha, Tipo)), Inteiro(periodos.Celula(linha, Ordem)),
        MorUtils::TextoParaReal(periodos.Celula(linha, Peso)), Inteiro(periodos.Celula(linha, Faltas)),
        Inteiro(periodos.Celula(linha, AulasDadas)), std::move(valor));
}

std::unique_ptr<TDisciplinaCalculo> LerDisciplina(const TGradeTextos& disciplinas, int linha,
                                                  const TGradeTextos& periodos)
{
    using namespace GradeDisciplinas;
    const auto celula = [&](int coluna) -> const QString& { return disciplinas.Celula(linha, coluna); };
    const EnTipoAvaliacao::Valores tipo = EnTipoAvaliacao::StrToTipoAvaliacao(celula(TipoAvaliacao));
    auto disciplina = std::make_unique<TDisciplinaCalculo>(
        Inteiro(celula(Codigo)), EnResultado::StrToResultado(celula(Resultado).trimmed()), Booleano(celula(ValidaNotas)),
        Inteiro(celula(Faltas)), Inteiro(celula(AulasDadas)), Valor(celula(MediaParcial), tipo),
        Valor(celula(MediaAposRec), tipo), Valor(celula(Media), tipo));
    for (int p = 0; p < periodos.Linhas(); ++p)
        if (periodos.Celula(p, GradePeriodos::CodigoDisciplina) == celula(Codigo))
            disciplina->Periodos().Adiciona(LerPeriodo(periodos, p));
    return disciplina;
}

}  // namespace

TResultadoAdapter::TResultadoAdapter(double percentualFrequencia) : m_periodoAno(percentualFrequencia) {}

void TResultadoAdapter::CalculaResultados(int& totalAulas, int& totalFaltas, EnResultado::Valores& resultadoFinal,
                                          EnSituacaoAluno::Valores& situacao, TGradeTextos& disciplinas,
                                          const TGradeTextos& periodos, EnTipoAvaliacao::Valores tipoAvaliacao,
                                          TiposEnumerados::Modulo modulo, double aulasDia,
                                          bool isentoReprovacaoFrequencia, bool isentoReprovacaoNota,
                                          const QString& formulaMedia, const QString& formulaMediaFinal,
                                          const QString& regrasArredondamento,
                                          EnCriterioMediaFinal::Valores criterioMediaFinal, bool arredondaMedia,
                                          int casasDecimais, int diasLetivos, double minimoAprovacao) const
{
    TSerieCalculo serie(diasLetivos, modulo, tipoAvaliacao, aulasDia, formulaMedia, formulaMediaFinal,
                        regrasArredondamento, criterioMediaFinal, arredondaMedia, casasDecimais, minimoAprovacao);
    TAlunoCalculo aluno(isentoReprovacaoFrequencia, isentoReprovacaoNota, resultadoFinal, situacao, &serie);
    for (int linha = 0; linha < disciplinas.Linhas(); ++linha)
        serie.Disciplinas().Adiciona(LerDisciplina(disciplinas, linha, periodos));

    TSistemaCalculoResultados().Calcula(aluno, m_periodoAno);

    using namespace GradeDisciplinas;
    for (int linha = 0; linha < disciplinas.Linhas(); ++linha) {
        for (const TDisciplinaCalculo* disciplina : serie.Disciplinas()) {
            if (QString::number(disciplina->CodigoDisciplina()) != disciplinas.Celula(linha, Codigo))
                continue;
            disciplinas.SetCelula(linha, MediaParcial, disciplina->MediaParcial()->Nota());
            disciplinas.SetCelula(linha, Media, disciplina->Media()->Nota());
            disciplinas.SetCelula(linha, Resultado, EnResultado::ToStr(disciplina->Resultado()));
            disciplinas.SetCelula(linha, Faltas, QString::number(disciplina->TotalFaltas()));
            disciplinas.SetCelula(linha, AulasDadas, QString::number(disciplina->TotalAulasDadas()));
            disciplinas.SetCelula(linha, MediaAposRec, disciplina->MediaAposRec()->Nota());
        }
    }
    totalFaltas = aluno.TotalFaltas();
    totalAulas = aluno.TotalCargaHoraria();
    resultadoFinal = aluno.ResultadoFinal();
    situacao = aluno.Situacao();
}
