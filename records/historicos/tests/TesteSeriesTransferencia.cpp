// Which entries of a school record a printed transfer shows: every finished
// year up to the series the student is leaving, that series once, and what
// the layouts and the transfer window's check of repeated orders read.
#include "ClsSerieHistorico.h"
#include "UntSeriesTransferencia.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The expected lists name entries by Codigo. Imprime defaults to true, so only the case of a
// failed year kept off the print sets it.
struct TEntrada {
    int Codigo;
    int Ordem;
    const char* Ano;
    const char* Resultado;
    bool Imprime = true;
};

// The records use codes 1 to 3, so a 99 in an expected list can only mean the transfer's entry was
// added because the record had none for that series.
constexpr int kTransferencia = 99;  // the transfer's own entry

}  // namespace

// Each case is held against the same transfer: order 2, year 2026, still CURSANDO.
TEST(SeriesTransferencia, CadaAnoConcluidoEASerieEmCursoUmaVez)
{
    // In the retained case the failed 2025 entry of order 2 takes the place, so neither the 2026
    // entry nor 99 is expected. In the case with a later year, order 3 lies above the series being
    // left and the order 2 entry is of 2027, so both drop out and 99 fills the place.
    const struct {
        const char* Caso;
        std::vector<TEntrada> Registro;
        bool ExibirPrimeira;
        QList<int> Impressas;
        // True only where the 2024 and 2025 entries, both failed and both of order 2, are printed
        // together.
        bool Repetida;
    } casos[] = {
        {"promoted, the record holds the year in progress",
         {{1, 1, "2025", "APROVADO"}, {2, 2, "2026", "CURSANDO"}}, true, {1, 2}, false},
        {"promoted, the record without the year in progress", {{1, 1, "2025", "APROVADO"}}, true, {1, kTransferencia},
         false},
        {"retained: the failed year keeps the series' place",
         {{1, 2, "2025", "REPROVADO"}, {2, 2, "2026", "CURSANDO"}}, true, {1}, false},
        {"retained twice: two finished years claim one place",
         {{1, 2, "2024", "REPROVADO"}, {2, 2, "2025", "REPROVADO"}, {3, 2, "2026", "CURSANDO"}}, true, {1, 2}, true},
        {"retained, the failed year not to be printed",
         {{1, 2, "2025", "REPROVADO", false}, {2, 2, "2026", "CURSANDO"}}, true, {2}, false},
        {"a higher order and a later year left out",
         {{1, 1, "2025", "APROVADO"}, {2, 3, "2027", "CURSANDO"}, {3, 2, "2027", "APROVADO"}}, true,
         {1, kTransferencia}, false},
        {"the first series hidden", {{1, 1, "2025", "APROVADO"}, {2, 2, "2026", "CURSANDO"}}, false, {2}, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TListaSeriesHistorico registro;
        for (const TEntrada& e : caso.Registro) {
            auto s = std::make_unique<TSerieHistorico>();
            s->SetCodigoSerieHistorico(e.Codigo);
            s->SetCodigoOrdem(e.Ordem);
            s->SetAno(QString::fromLatin1(e.Ano));
            s->SetResultadoFinal(QString::fromLatin1(e.Resultado));
            s->SetImprimeSerie(e.Imprime);
            registro.Adiciona(std::move(s));
        }
        // Declared before the result, which may hold its address, so it is still alive when that
        // list is destroyed.
        TSerieHistorico transferida;
        transferida.SetCodigoSerieHistorico(kTransferencia);
        transferida.SetCodigoOrdem(2);
        transferida.SetAno(QStringLiteral("2026"));
        transferida.SetResultadoFinal(QStringLiteral("CURSANDO"));
        const auto impressas = SeriesTransferencia::Impressas(registro, &transferida, caso.ExibirPrimeira);
        QList<int> codigos;
        for (const TSerieHistorico* s : *impressas)
            codigos << s->CodigoSerieHistorico();
        EXPECT_EQ(codigos, caso.Impressas);
        EXPECT_FALSE(impressas->PossuiItens()) << "the entries stay the record's and the transfer's";
        EXPECT_EQ(impressas->PossuiOrdemRepetida(nullptr, true), caso.Repetida);
        // Only the series being left, never a finished year of its order.
        for (const TSerieHistorico* s : *impressas)
            EXPECT_EQ(SeriesTransferencia::Propria(s, &transferida),
                      s == &transferida || (s->Ano() == QLatin1String("2026") && s->CodigoOrdem() == 2))
                << s->CodigoSerieHistorico();
    }
    // An empty record with no transfer gives an empty list, not a null one, and a null entry does
    // not match even a null transfer.
    TListaSeriesHistorico vazio;
    EXPECT_TRUE(SeriesTransferencia::Impressas(vazio, nullptr, true)->Vazia());
    EXPECT_FALSE(SeriesTransferencia::Propria(nullptr, nullptr));
}
