// A school record of 9 series × 20 disciplines built in the layout of
// model 2 and of model 7: time per page, and the calendars read for it
// (three distinct calendars over the nine years: one read each, however
// many grade cells ask).
#include "ClsBancoDados.h"
#include "ClsCalendario.h"
#include "ClsImpressaoHistoricoFundamentalCafelda.h"
#include "ClsImpressaoHistoricoFundamentalIntMarinco.h"
#include "ClsEsquema.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int kSeries = 9;
constexpr int kDisciplinas = 20;
// Built once by Preparar and only lent to the benchmarks as a raw pointer, so it must stay alive
// until the last run ends; main resets it after that.
std::unique_ptr<THistorico> g_historico;

void Preparar()
{
    // Static, so the folder and the database in it outlast this function and are removed only at
    // program exit, after main has called Destruir.
    static QTemporaryDir pasta;
    const QString banco = pasta.path() + "/historicos.fdb";
    Esquema::CriarBanco(banco, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    // Calendars 1, 2 and 3 get the school years 2024, 2025 and 2026.
    for (int c = 1; c <= 3; ++c)
        bd->ExecutarImediato(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PESO, "
                                            "PERCENTUALAPROVACAO, CASASDECIMAISNOTA) VALUES (%1, '%2', 'C%1', 100, 60, 1)")
                                 .arg(c)
                                 .arg(2023 + c));
    bd->ExecutarImediato(QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, QUANTIDADESERIES) "
                                        "VALUES (1, 3, 'FUNDAMENTAL', 9)"));
    TLGHistoricos::Criar()->CriarDependencias();
    g_historico = std::make_unique<THistorico>();
    g_historico->SetCodigoCurso(1);
    g_historico->SetQuantidadeSeries(kSeries);
    g_historico->SetExibirPrimeiraSerie(true);
    for (int s = 1; s <= kSeries; ++s) {
        auto serie = std::make_unique<TSerieHistorico>();
        serie->SetCodigoOrdem(s);
        serie->SetNomeSerie(QStringLiteral("%1º ANO").arg(s));
        // Integer division gives three series to each calendar: series 1 to 3 use calendar 1, 4 to
        // 6 calendar 2, 7 to 9 calendar 3.
        serie->SetCodigoCalendario(1 + (s - 1) / 3);
        serie->SetResultadoFinal(QStringLiteral("APROVADO"));
        serie->SetImprimeSerie(true);
        for (int d = 0; d < kDisciplinas; ++d) {
            auto disciplina = std::make_unique<TDisciplinaHistorico>();
            // Codes stay distinct across series while there are at most 100 disciplines: series 1
            // has 100 to 119, series 9 has 900 to 919.
            disciplina->SetCodigoDisciplinaHistorico(s * 100 + d);
            disciplina->SetNomeDisciplinaHistorico(QStringLiteral("DISCIPLINA %1").arg(d));
            disciplina->SetNomeAreaConhecimento(QStringLiteral("AREA %1").arg(d / 5));
            // Grades cycle from 5.5 to 9.5 every five disciplines.
            disciplina->SetNota(QStringLiteral("%1.5").arg(5 + d % 5));
            serie->ListaDisciplinasHistorico()->Adiciona(std::move(disciplina));
        }
        g_historico->ListaSeriesHistorico()->Adiciona(std::move(serie));
    }
}

template <class Layout>
void Pagina(benchmark::State& estado)
{
    TLGHistoricos::TImpressao impressao;
    impressao.Historico = g_historico.get();
    impressao.DataImpressao = QStringLiteral("05/03/2026");
    int lidos = 0;
    TConsultasLayoutHistorico consultas = TConsultasLayoutHistorico::DaLogica();
    // Copied before the member is replaced below; calling consultas.Calendario from inside the
    // lambda would make it call itself without end.
    const auto ler = consultas.Calendario;
    consultas.Calendario = [&](int codigo) {
        ++lidos;
        return ler(codigo);
    };
    qsizetype tamanho = 0;
    for (auto _ : estado) {
        // Zeroed for each page, so the counter reports the reads of the last page alone and not a
        // sum that grows with the iterations.
        lidos = 0;
        // A new layout in each iteration, so its construction is timed too and no page profits
        // from what an earlier layout object held.
        Layout layout(impressao, TOpcoesLayoutHistorico(), consultas);
        tamanho = layout.Html().size();
        benchmark::DoNotOptimize(tamanho);
    }
    estado.counters["calendarios_lidos"] = lidos;
    estado.counters["caracteres"] = double(tamanho);
}
BENCHMARK(Pagina<TImpressaoHistoricoFundamentalCafelda>)->Unit(benchmark::kMillisecond);
BENCHMARK(Pagina<TImpressaoHistoricoFundamentalIntMarinco>)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Torn down in the reverse of Preparar's order: the record, the logic, then the database
    // connection.
    g_historico.reset();
    TLGHistoricos::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}
