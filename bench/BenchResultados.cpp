// Measures the result engine: 10,000 students of 12 disciplines with 6
// periods each (4 bimesters, a recovery and a special recovery), weighted
// averages, recovery by formula and the course's rounding rules on, so every
// step of the calculation runs for the students below the minimum.
//  - BM_Motor: the engine alone on calculation records already built;
//  - BM_Adapter/textos:0: the road of the student logic and of the yearly
//    update of final results: the two typed grade grids (read once from the
//    database) turned into records, calculated and written back;
//  - BM_Adapter/textos:1: the road of a grade window: its two text grids
//    read, calculated and written back as text.
// The time per student is the benchmark's time divided by 10,000; a school of
// 1,000 students takes a tenth of the reported time.
#include "ClsCalculo.h"
#include "UntResultadoAdapter.h"
#include "UntSistemaCalculoResultados.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

constexpr int Alunos = 10000;
constexpr int Disciplinas = 12;
const TRegrasCalculo Regras{
    .DiasLetivos = 200,
    .Modulo = TiposEnumerados::ModuloII,
    .TipoAvaliacao = EnTipoAvaliacao::AvalMedia,
    .AulasDia = 4,
    .FormulaMedia = QStringLiteral("(B1*P1+B2*P2+B3*P3+B4*P4)/(P1+P2+P3+P4)#"),
    .FormulaMediaFinal = QStringLiteral("(M+B5)/2#"),
    .RegrasArredondamento = QStringLiteral("0=0\r\n1=0\r\n2=0\r\n3=5\r\n4=5\r\n5=5\r\n6=5\r\n7=10\r\n8=10\r\n9=10"),
    .ArredondaMedia = true,
    .CasasDecimais = 2,
    .MinimoAprovacao = 6,
};

// Period types and weights of the series: 4 bimesters, recovery, special.
const char* const Tipos[] = {"NORMAL", "NORMAL", "NORMAL", "NORMAL", "RECUPERAÇÃO", "RECUPERAÇÃO ESPECIAL"};
const int Pesos[] = {1, 2, 2, 3, 1, 1};

QString Nota(QRandomGenerator& rng)
{
    return QString::number((300 + rng.bounded(701)) / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

struct Aluno {
    TGradeTextos disciplinas{GradeDisciplinas::Colunas};
    TGradeTextos periodos{GradePeriodos::Colunas};
    // The same grids typed, as the student logic reads them.
    TGradeDisciplinas gradeDisciplinas;
    TGradeNotasPeriodos gradePeriodos;
};

std::vector<Aluno> GerarAlunos()
{
    QRandomGenerator rng(42);
    std::vector<Aluno> alunos(Alunos);
    for (Aluno& aluno : alunos) {
        for (int d = 1; d <= Disciplinas; ++d) {
            const QString codigo = QString::number(d);
            aluno.disciplinas.AdicionarLinha({codigo, QStringLiteral("Disciplina"), QStringLiteral("TRUE"),
                                              QStringLiteral("MÉDIA"), QStringLiteral("-1"), QStringLiteral("-1"),
                                              QStringLiteral("CURSANDO"), QStringLiteral("0"), QStringLiteral("0"),
                                              QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                              QStringLiteral("-1")});
            for (int p = 0; p < 6; ++p) {
                const bool recuperacao = p >= 4;
                aluno.periodos.AdicionarLinha(
                    {codigo, QString::number(p + 1), QString::fromUtf8(Tipos[p]), QStringLiteral("MÉDIA"),
                     QString::number(p + 1), QString::number(Pesos[p]), QStringLiteral("5"),
                     recuperacao && rng.bounded(3) == 0 ? QStringLiteral("-1") : Nota(rng),
                     QString::number(rng.bounded(4)), QString::number(20 + rng.bounded(10)), QStringLiteral("0"),
                     QStringLiteral("-1")});
            }
        }
        aluno.gradeDisciplinas = GradeDisciplinas::Ler(aluno.disciplinas);
        aluno.gradePeriodos = GradePeriodos::Ler(aluno.periodos);
    }
    return alunos;
}

const std::vector<Aluno>& AlunosGerados()
{
    static const std::vector<Aluno> alunos = GerarAlunos();
    return alunos;
}

// The records of one student, built once from the grids.
struct Registros {
    std::unique_ptr<TSerieCalculo> serie;
    std::unique_ptr<TAlunoCalculo> aluno;
};

std::vector<Registros> ConstruirRegistros()
{
    std::vector<Registros> registros;
    for (const Aluno& dados : AlunosGerados()) {
        Registros r;
        r.serie = std::make_unique<TSerieCalculo>(Regras);
        for (int d = 0; d < Disciplinas; ++d) {
            auto disciplina = std::make_unique<TDisciplinaCalculo>(
                d + 1, EnResultado::Cursando, true, 0, 0,
                std::make_unique<TAproveitamento>(QStringLiteral("-1"), EnTipoAvaliacao::AvalMedia),
                std::make_unique<TAproveitamento>(QStringLiteral("-1"), EnTipoAvaliacao::AvalMedia),
                std::make_unique<TAproveitamento>(QStringLiteral("-1"), EnTipoAvaliacao::AvalMedia));
            for (int p = 0; p < 6; ++p) {
                const TLinhaPeriodo& periodo = dados.gradePeriodos[size_t(d * 6 + p)];
                disciplina->Periodos().Adiciona(std::make_unique<TPeriodoLetivoCalculo>(
                    periodo.Tipo, periodo.Ordem, periodo.Peso, periodo.Faltas, periodo.AulasDadas,
                    std::make_unique<TAproveitamento>(periodo.Nota.Texto(), EnTipoAvaliacao::AvalMedia)));
            }
            r.serie->Disciplinas().Adiciona(std::move(disciplina));
        }
        r.aluno = std::make_unique<TAlunoCalculo>(false, false, EnResultado::Cursando, EnSituacaoAluno::AlunoEmAberto,
                                                  r.serie.get());
        registros.push_back(std::move(r));
    }
    return registros;
}

// Seconds per student, shown beside the time of the 10,000.
void TempoPorAluno(benchmark::State& estado)
{
    estado.SetItemsProcessed(estado.iterations() * Alunos);
    estado.counters["tempo_por_aluno"] =
        benchmark::Counter(double(Alunos) * double(estado.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Motor(benchmark::State& estado)
{
    std::vector<Registros> registros = ConstruirRegistros();
    const TPeriodoAno periodoAno(75);
    TSistemaCalculoResultados motor;
    for (auto _ : estado)
        for (Registros& r : registros)
            motor.Calcula(*r.aluno, periodoAno);
    TempoPorAluno(estado);
}

// Argument 0: the typed grids as the student logic reads them; 1: a grade
// window's text grids read, calculated and the disciplines written back.
void BM_Adapter(benchmark::State& estado)
{
    const bool textos = estado.range(0) == 1;
    const std::vector<Aluno>& alunos = AlunosGerados();
    const TResultadoAdapter adapter(75);
    int aprovados = 0;
    for (auto _ : estado) {
        aprovados = 0;
        for (const Aluno& aluno : alunos) {
            TParametrosCalculo calculo;
            calculo.Regras = Regras;
            calculo.Disciplinas = textos ? GradeDisciplinas::Ler(aluno.disciplinas) : aluno.gradeDisciplinas;
            calculo.Periodos = textos ? GradePeriodos::Ler(aluno.periodos) : aluno.gradePeriodos;
            adapter.CalculaResultados(calculo);
            if (textos)
                benchmark::DoNotOptimize(GradeDisciplinas::Textos(calculo.Disciplinas));
            aprovados += calculo.ResultadoFinal == EnResultado::Aprovado;
        }
        benchmark::DoNotOptimize(aprovados);
    }
    TempoPorAluno(estado);
    estado.counters["aprovados"] = aprovados;
}

}  // namespace

BENCHMARK(BM_Motor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Adapter)->Unit(benchmark::kMillisecond)->ArgName("textos")->Arg(0)->Arg(1);
BENCHMARK_MAIN();
