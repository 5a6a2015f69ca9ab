// The result engine on calculation records: averages, recovery, special
// recovery and rounding per discipline; concepts; attendance; the student's
// final result.
#include "AjudaResultados.h"
#include "ClsErroConversao.h"
#include "UntExcecoesResultados.h"
#include "UntProcessadoresAluno.h"
#include "UntProcessadoresDisciplina.h"
#include "UntSistemaCalculoResultados.h"

#include <functional>

#include <gtest/gtest.h>

using namespace AjudaResultados;

namespace {

// Runs the engine on the student in place: the outcome is read back from aluno and from the
// disciplines of its class, so a test must finish building both before this call. The default of
// 75 is the required attendance percentage, which leaves a quarter of the lessons as permitted
// absences.
void Calcular(TAlunoCalculo& aluno, double percentualFrequencia = 75)
{
    TSistemaCalculoResultados().Calcula(aluno, TPeriodoAno(percentualFrequencia));
}

// The student receives the address of the class, so the caller's serie has to stay alive while the
// student is used. The starting result is Cursando; tests that need another starting state build
// TAlunoCalculo directly.
TAlunoCalculo NovoAluno(TSerieCalculo& serie, bool isentoFrequencia = false, bool isentoNota = false)
{
    return TAlunoCalculo(isentoFrequencia, isentoNota, EnResultado::Cursando, EnSituacaoAluno::AlunoEmAberto, &serie);
}

// One row of the average table. regras adjusts a default Regras, and the three expected values are
// texts with a decimal comma, so a row fixes the number of decimals as well as the value. In these
// texts "-1" stands for no grade and "-2" or "-2,00" for an exemption.
struct CasoMedia {
    const char* nome;
    std::function<void(Regras&)> regras;
    std::vector<Periodo> periodos;
    bool validaNotas;
    const char* parcial;
    const char* aposRecuperacao;
    const char* media;
    EnResultado::Valores resultado;
};

// Leaves the default rules as they are, so that every row can be called in the same way without
// testing for an empty std::function.
void Nada(Regras&) {}

// Each row follows one discipline through three stages: the partial average, the average after
// recovery and the final average. With the default rules, four grades of 4 and a recovery of 7
// give 4, then (4 + 7) / 2 = 5,5, and the final value stays 5,5 unless a special recovery replaces
// it. The pass mark is 5, and reaching it exactly is enough.
TEST(MotorResultados, DisciplinaPorMedia)
{
    // Builds a rule change that sets just the recovery criterion. The inner lambda captures c by
    // value because it is stored in the table and runs long after this call has returned.
    const auto criterio = [](EnCriterioMediaFinal::Valores c) { return [c](Regras& r) { r.criterio = c; }; };
    // Switches rounding on together with the standard rule set. In the rows below those rules turn
    // 7,475 into 7,50 and 6,23 into 6,25 but leave 5,45 alone, and whole results gain two
    // decimals, as in "4,00".
    const auto arredondando = [](Regras& r) {
        r.arredonda = true;
        r.arredondamento = RegrasPadrao();
    };
    // A recovery with a good grade but a weight of -1. The row whose final formula is P5# expands
    // to that -1, which counts as no value, so the average of 4 stands and the 7 has no effect.
    Periodo recuperacaoSemPeso = Recuperacao(5, "7");
    recuperacaoSemPeso.peso = -1;
    // Rows differ from the defaults in as little as possible, so a failing row points at one rule.
    // Exempt rows pass false for validaNotas, and a single missing period grade is enough to leave
    // all three averages at "-1" and the discipline at Cursando, even when the other periods are
    // exempt.
    const CasoMedia casos[] = {
        {"sem períodos", Nada, {}, true, "-1", "-1", "-1", EnResultado::Cursando},
        {"bimestre sem nota", Nada, Bimestres("7", "-1", "8", "9"), true, "-1", "-1", "-1", EnResultado::Cursando},
        {"isenta com duas casas", Nada, Bimestres("-2,00", "-2,00", "-2,00", "-2,00"), false, "-2,00", "-2,00", "-2,00",
         EnResultado::Aprovado},
        {"isenta sem casas", [](Regras& r) { r.casas = 0; }, Bimestres("-2", "-2", "-2", "-2"), false, "-2", "-2", "-2",
         EnResultado::Aprovado},
        {"isenta com bimestre sem nota", Nada, Bimestres("-2,00", "-1", "-2,00", "-2,00"), false, "-1", "-1", "-1",
         EnResultado::Cursando},
        {"média igual ao mínimo: sem recuperação", Nada, Bimestres("5", "5", "5", "5", {Recuperacao(5, "9")}), true,
         "5", "5", "5", EnResultado::Aprovado},
        {"abaixo do mínimo, recuperações vazias", Nada,
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "-1"), Recuperacao(6, "-1")}), true, "4", "4", "4",
         EnResultado::Reprovado},
        {"fórmula final (M+B5)/2", Nada, Bimestres("4", "4", "4", "4", {Recuperacao(5, "7")}), true, "4", "5,5", "5,5",
         EnResultado::Aprovado},
        {"fórmula final expandida em -1: a média", [](Regras& r) { r.formulaFinal = QStringLiteral("P5#"); },
         Bimestres("4", "4", "4", "4", {recuperacaoSemPeso}), true, "4", "4", "4", EnResultado::Reprovado},
        {"critério 3: a maior recuperação acima da média", criterio(EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes),
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "3,0"), Recuperacao(6, "6,0")}), true, "4", "6,0", "6,0",
         EnResultado::Aprovado},
        {"critério 3: recuperação abaixo, fica a média", criterio(EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes),
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "3,0"), Recuperacao(6, "-1")}), true, "4", "4", "4",
         EnResultado::Reprovado},
        {"critério 2: a maior recuperação", criterio(EnCriterioMediaFinal::MaiorEntreRecuperacoes),
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "3,0"), Recuperacao(6, "6,0")}), true, "4", "6,0", "6,0",
         EnResultado::Aprovado},
        {"critério 2: nenhuma acima de 0 dá 0", criterio(EnCriterioMediaFinal::MaiorEntreRecuperacoes),
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "0"), Recuperacao(6, "-1")}), true, "4", "0", "0",
         EnResultado::Reprovado},
        {"critério 4: a última, de ordem maior", criterio(EnCriterioMediaFinal::UltimaRecuperacao),
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "3,0"), Recuperacao(6, "6,0")}), true, "4", "6,0", "6,0",
         EnResultado::Aprovado},
        {"critério 4: a de ordem maior mesmo menor", criterio(EnCriterioMediaFinal::UltimaRecuperacao),
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "6,0"), Recuperacao(6, "3,0")}), true, "4", "3,0", "3,0",
         EnResultado::Reprovado},
        {"critério 4: ordem menor depois não substitui", criterio(EnCriterioMediaFinal::UltimaRecuperacao),
         Bimestres("4", "4", "4", "4", {Recuperacao(6, "6,0"), Recuperacao(5, "3,0")}), true, "4", "6,0", "6,0",
         EnResultado::Aprovado},
        {"critério 4: a última vazia não conta", criterio(EnCriterioMediaFinal::UltimaRecuperacao),
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "6,0"), Recuperacao(6, "-1")}), true, "4", "6,0", "6,0",
         EnResultado::Aprovado},
        {"recuperação especial menor substitui", Nada,
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "7"), Especial(7, "3")}), true, "4", "5,5", "3",
         EnResultado::Reprovado},
        {"recuperação especial maior, sem arredondar", arredondando,
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "-1"), Especial(7, "8,47")}), true, "4,00", "4,00", "8,47",
         EnResultado::Aprovado},
        {"recuperação especial vazia não conta", Nada,
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "7"), Especial(7, "-1")}), true, "4", "5,5", "5,5",
         EnResultado::Aprovado},
        {"sem arredondar: a forma geral", Nada, Bimestres("7", "8", "6,5", "9"), true, "7,625", "7,625", "7,625",
         EnResultado::Aprovado},
        {"regras de arredondamento na média", arredondando, Bimestres("7,5", "7", "7", "8,4"), true, "7,50", "7,50",
         "7,50", EnResultado::Aprovado},
        {"regras de arredondamento na recuperação",
         [&](Regras& r) {
             // Reuses the outer lambda through a reference capture, which is valid because the
             // table is consumed in this same function.
             arredondando(r);
             // With this criterion the recovery grade itself becomes the average, so the 6,23 has
             // to pass through the rounding rules and comes out as 6,25.
             r.criterio = EnCriterioMediaFinal::MaiorEntreRecuperacoes;
         },
         Bimestres("4", "4", "4", "4", {Recuperacao(5, "6,23")}), true, "4,00", "6,25", "6,25", EnResultado::Aprovado},
        {"regras na fórmula final", arredondando, Bimestres("4", "4", "4", "4", {Recuperacao(5, "6,9")}), true, "4,00",
         "5,45", "5,45", EnResultado::Aprovado},
        {"arredondamento sem casas decimais não se aplica",
         [&](Regras& r) {
             arredondando(r);
             // With no decimals the rounding rules are skipped altogether: (7 + 8 + 6,5 + 9) / 4
             // stays 7,625 although rounding is switched on just above.
             r.casas = 0;
         },
         Bimestres("7", "8", "6,5", "9"), true, "7,625", "7,625", "7,625", EnResultado::Aprovado},
        // Decimal, not binary: (2,67 + 2,68) / 2 is 2,675, which rounds to
        // 2,68 (a double holds 2,67499999... and gives 2,67).
        {"metade exata em decimal",
         [](Regras& r) {
             // Rounding is switched on without loading the standard rules, so the row tests plain
             // rounding to two decimals.
             r.arredonda = true;
             r.formula = QStringLiteral("(B1+B2)/2#");
         },
         {Normal(1, "2,67"), Normal(2, "2,68")}, true, "2,68", "2,68", "2,68", EnResultado::Reprovado},
        // 7,5 × 2 / 3 is 7,5·(2/3): 5 in 15 digits, exactly the minimum.
        {"7,5 × 2 / 3 atinge o mínimo", [](Regras& r) { r.formula = QStringLiteral("B1*2/3#"); }, {Normal(1, "7,5")},
         true, "5", "5", "5", EnResultado::Aprovado},
        {"PERSONALIZADA calcula como MÉDIA",
         [](Regras& r) {
             // The personalised type takes the same path as the average type, here with weights:
             // (6 × 1 + 9 × 2) / (1 + 2) = 24 / 3 = 8. The loop below also expects the resulting
             // averages to be typed AvalMedia.
             r.tipo = EnTipoAvaliacao::AvalPersonalizada;
             r.formula = QStringLiteral("(B1*P1+B2*P2)/(P1+P2)#");
         },
         {{EnTipoPeriodoLetivo::Normal, 1, U("6"), 1}, {EnTipoPeriodoLetivo::Normal, 2, U("9"), 2}}, true, "8", "8",
         "8", EnResultado::Aprovado},
    };
    for (const CasoMedia& caso : casos) {
        Regras regras;
        // The row's change is applied to fresh rules, and before NovaSerie reads them, so nothing
        // carries over from one row to the next.
        caso.regras(regras);
        auto serie = NovaSerie(regras);
        // d points at the discipline held by serie, so it is valid just as long as serie is. It is
        // kept to read the averages after the calculation.
        TDisciplinaCalculo* d = NovaDisciplina(*serie, caso.periodos, caso.validaNotas);
        TAlunoCalculo aluno = NovoAluno(*serie);
        Calcular(aluno);
        // Texts are compared, not numbers: "4" and "4,00" are different results here. A recovery
        // grade that is taken over unrounded keeps its own writing, so "6,0" is not shortened to
        // "6".
        EXPECT_EQ(d->MediaParcial()->Nota(), U(caso.parcial)) << caso.nome;
        EXPECT_EQ(d->MediaAposRec()->Nota(), U(caso.aposRecuperacao)) << caso.nome;
        // A special recovery shows up here and not in the average after recovery: with a recovery
        // of 7 and a special one of 3, the latter stays 5,5 while the final average drops to 3.
        EXPECT_EQ(d->Media()->Nota(), U(caso.media)) << caso.nome;
        EXPECT_EQ(d->Resultado(), caso.resultado) << caso.nome;
        // The type and concept code must hold for all three averages in every row, including those
        // left at "-1" and those of an exempt discipline.
        for (const TAproveitamento* valor : {d->MediaParcial(), d->MediaAposRec(), d->Media()}) {
            EXPECT_EQ(valor->TipoAvaliacao(), EnTipoAvaliacao::AvalMedia) << caso.nome;
            EXPECT_EQ(valor->CodigoConceito(), 0) << caso.nome;
        }
    }
}

// Derives the student's result from the disciplines: one still at Cursando keeps the student at
// Cursando, otherwise one failure fails the student, and approval needs every discipline approved.
// A class without disciplines also gives Cursando.
TEST(MotorResultados, ResultadoDoAlunoPorMedia)
{
    const struct {
        const char* nome;
        std::vector<std::vector<Periodo>> disciplinas;
        // Runs parallel to disciplinas and is read with the same index, so each row needs one flag
        // per discipline.
        std::vector<bool> validaNotas;
        // The grade exemption lifts the student's result alone. A discipline averaging (2 + 3 + 4
        // + 5) / 4 = 3,5 still shows Reprovado while the student is approved.
        bool isentoNota;
        EnResultado::Valores resultado;
        std::vector<EnResultado::Valores> resultadosDisciplinas;
    } casos[] = {
        {"sem disciplinas", {}, {}, false, EnResultado::Cursando, {}},
        {"uma disciplina cursando",
         {Bimestres("7", "7", "7", "7"), Bimestres("7", "-1", "7", "7")},
         {true, true},
         false,
         EnResultado::Cursando,
         {EnResultado::Aprovado, EnResultado::Cursando}},
        {"todas aprovadas",
         {Bimestres("7", "7", "7", "7"), Bimestres("5", "5", "5", "5")},
         {true, true},
         false,
         EnResultado::Aprovado,
         {EnResultado::Aprovado, EnResultado::Aprovado}},
        {"uma reprovada",
         {Bimestres("7", "7", "7", "7"), Bimestres("2", "3", "4", "5")},
         {true, true},
         false,
         EnResultado::Reprovado,
         {EnResultado::Aprovado, EnResultado::Reprovado}},
        {"isento por nota: aprovado, a disciplina fica reprovada",
         {Bimestres("7", "7", "7", "7"), Bimestres("2", "3", "4", "5")},
         {true, true},
         true,
         EnResultado::Aprovado,
         {EnResultado::Aprovado, EnResultado::Reprovado}},
        {"disciplina isenta nunca reprova",
         {Bimestres("7", "7", "7", "7"), Bimestres("-2,00", "-2,00", "-2,00", "-2,00")},
         {true, false},
         false,
         EnResultado::Aprovado,
         {EnResultado::Aprovado, EnResultado::Aprovado}},
    };
    for (const auto& caso : casos) {
        auto serie = NovaSerie();
        // Insertion order matters: the check at the end of the loop finds each discipline by its
        // position in the class.
        for (size_t i = 0; i < caso.disciplinas.size(); ++i)
            NovaDisciplina(*serie, caso.disciplinas[i], caso.validaNotas[i]);
        // Starts from Aprovado and AlunoFinalizado rather than from an open record. The rows that
        // end in Cursando or Reprovado then prove that the engine overwrites an old result.
        TAlunoCalculo aluno(false, caso.isentoNota, EnResultado::Aprovado, EnSituacaoAluno::AlunoFinalizado,
                            serie.get());
        Calcular(aluno);
        EXPECT_EQ(aluno.ResultadoFinal(), caso.resultado) << caso.nome;
        // The calculation writes the result but must leave the student's situation as it was.
        EXPECT_EQ(aluno.Situacao(), EnSituacaoAluno::AlunoFinalizado) << caso.nome;
        for (size_t i = 0; i < caso.resultadosDisciplinas.size(); ++i)
            EXPECT_EQ(serie->Disciplinas().Item(int(i))->Resultado(), caso.resultadosDisciplinas[i]) << caso.nome;
    }
}

// Two disciplines: the lessons and the absences split between them.
struct Frequencia {
    // aulas and faltas are totals over both disciplines, and percentual is the attendance
    // required, not the attendance reached.
    const char* nome;
    EnTipoAvaliacao::Valores tipo;
    TiposEnumerados::Modulo modulo;
    double aulasDia;
    int aulas;
    double percentual;
    int faltas;
    bool isento;
    EnResultado::Valores resultado;
};

// The limit is (100 − percentage) × lessons / 100 and only going above it fails: with 200 lessons
// at 75% it is 50, so 50 absences pass and 51 do not. Failing by attendance gives Reprovado for
// averages and Retido for concepts. Where no lessons can be counted, no number of absences fails
// the student.
TEST(MotorResultados, ReprovacaoPorFrequencia)
{
    const auto media = EnTipoAvaliacao::AvalMedia;
    const auto conceito = EnTipoAvaliacao::AvalConceito;
    const auto II = TiposEnumerados::ModuloII;
    const Frequencia casos[] = {
        {"200 aulas, 75%: 50 faltas passam", media, II, 4, 200, 75, 50, false, EnResultado::Aprovado},
        {"200 aulas, 75%: 51 faltas reprovam", media, II, 4, 200, 75, 51, false, EnResultado::Reprovado},
        {"conceito: 51 faltas retêm", conceito, II, 4, 200, 75, 51, false, EnResultado::Retido},
        {"conceito: 50 faltas promovem", conceito, II, 4, 200, 75, 50, false, EnResultado::Promovido},
        {"isento de frequência", media, II, 4, 200, 75, 51, true, EnResultado::Aprovado},
        {"sem módulo conta as aulas", media, TiposEnumerados::SemModulo, 4, 200, 75, 51, false,
         EnResultado::Reprovado},
        {"sem aulas não reprova", media, II, 4, 0, 75, 150, false, EnResultado::Aprovado},
        {"módulo I sem aulas por dia não reprova", media, TiposEnumerados::ModuloI, 0, 50, 75, 150, false,
         EnResultado::Aprovado},
        // (100 − 64,4) × 250 / 100 is exactly 89; a double gives 88,99999...
        {"limite exato em decimal: 89 faltas passam", media, II, 4, 250, 64.4, 89, false, EnResultado::Aprovado},
        {"limite exato em decimal: 90 faltas reprovam", media, II, 4, 250, 64.4, 90, false, EnResultado::Reprovado},
    };
    for (const Frequencia& caso : casos) {
        Regras regras;
        regras.tipo = caso.tipo;
        regras.modulo = caso.modulo;
        regras.aulasDia = caso.aulasDia;
        auto serie = NovaSerie(regras);
        // A passing grade in the form the type expects, so that attendance alone decides the
        // result.
        const char* nota = caso.tipo == conceito ? "B" : "7";
        // Integer halves, with the odd one left to the second discipline: 51 absences become 25
        // and 26. Subtracting the first half, instead of halving twice, keeps the sum equal to the
        // row's total.
        const int aulas1 = caso.aulas / 2, faltas1 = caso.faltas / 2;
        // The last two arguments preset the partial and final values. The concept rows need them,
        // since concepts are entered and not worked out from the periods.
        NovaDisciplina(*serie,
                       {Normal(1, nota, faltas1, aulas1), Normal(2, nota), Normal(3, nota), Normal(4, nota)}, true, 0,
                       nota, nota);
        // Lessons and absences sit in different periods here, with -1 for absences not informed in
        // the first. The totals must therefore be gathered across periods and must skip the -1
        // instead of subtracting it.
        NovaDisciplina(*serie,
                       {Normal(1, nota, -1, caso.aulas - aulas1), Normal(2, nota, caso.faltas - faltas1),
                        Normal(3, nota), Normal(4, nota)},
                       true, 0, nota, nota);
        TAlunoCalculo aluno = NovoAluno(*serie, caso.isento);
        // Stops the test if the split above does not add up, because the limits checked afterwards
        // would then mean nothing.
        ASSERT_EQ(aluno.TotalFaltas(), caso.faltas) << caso.nome;
        Calcular(aluno, caso.percentual);
        EXPECT_EQ(aluno.ResultadoFinal(), caso.resultado) << caso.nome;
        // Whatever the grades, every discipline shows REP. FREQ.
        const bool reprovado = caso.resultado == EnResultado::Reprovado || caso.resultado == EnResultado::Retido;
        // An equality in both directions: every discipline carries the attendance failure when the
        // student fails, and none does when the student passes or is exempt.
        for (const TDisciplinaCalculo* d : serie->Disciplinas())
            EXPECT_EQ(d->Resultado() == EnResultado::ReprovadoFrequencia, reprovado) << caso.nome;
        if (caso.modulo == II) {
            EXPECT_EQ(aluno.TotalCargaHoraria(), caso.aulas) << caso.nome;
        }
    }
}

TEST(MotorResultados, ModuloIContaDiasVezesAulasPorDia)
{
    const struct {
        double aulasDia;
        int dias;
        int faltas;
        int cargaHoraria;
        EnResultado::Valores resultado;
    } casos[] = {
        {4, 50, 12, 200, EnResultado::Aprovado},    // 12,5 allowed
        {4, 50, 13, 200, EnResultado::Reprovado},
        {5.1, 50, 12, 255, EnResultado::Aprovado},  // a double gives 254,99999... → 254
        {3.3, 30, 7, 99, EnResultado::Aprovado},    // 99 / 3,3 = 30 days, 7,5 allowed
        {3.3, 30, 8, 99, EnResultado::Reprovado},
        // 148,5 lessons truncated to 148, which are 32 days: 8 allowed.
        {4.5, 33, 8, 148, EnResultado::Aprovado},
        {4.5, 33, 9, 148, EnResultado::Reprovado},
    };
    for (const auto& caso : casos) {
        Regras regras;
        regras.modulo = TiposEnumerados::ModuloI;
        regras.aulasDia = caso.aulasDia;
        // The class has two normal periods, so the formula must name just those two; a period the
        // discipline lacks would raise an error.
        regras.formula = QStringLiteral("(B1+B2)/2#");
        auto serie = NovaSerie(regras);
        // Period 2 has neither absences nor days informed, and the recovery period carries 10 of
        // each. Both are there to be ignored: counting the recovery would raise the absences and
        // the workload checked below.
        NovaDisciplina(*serie, {Normal(1, "7", caso.faltas, caso.dias), Normal(2, "7", -1, -1),
                                {EnTipoPeriodoLetivo::Recuperacao, 3, U("-1"), 1, 10, 10}});
        TAlunoCalculo aluno = NovoAluno(*serie);
        // The totals are read before the calculation, since the student record works them out by
        // itself from its periods.
        EXPECT_EQ(aluno.TotalFaltas(), caso.faltas);
        EXPECT_EQ(aluno.TotalCargaHoraria(), caso.cargaHoraria) << caso.aulasDia << " × " << caso.dias;
        Calcular(aluno);
        EXPECT_EQ(aluno.ResultadoFinal(), caso.resultado) << caso.aulasDia << " × " << caso.dias;
    }
}

// A module "I" class counts school days, and a day is the class's whatever
// its disciplines: each period's days are the most any discipline was given
// there, added once per period. Summed over the disciplines, three of them
// given the same 100 days would make 300 "days" (more than any calendar
// has) and let 30 absences pass where 25 are the limit.
TEST(MotorResultados, ModuloIContaCadaDiaUmaVezPorPeriodo)
{
    // The days of a row are the sum of each period's maximum: {20, 10}, {10, 22} and {5, 5} give
    // 20 + 22 = 42 days, of which a quarter is 10,5, so 10 absences pass. With 40 days the limit
    // is 10 and 11 absences fail.
    const struct {
        const char* nome;
        std::vector<std::vector<int>> aulas;  // per discipline, the days of periods 1 and 2 (-1 none)
        int faltas;                           // in the first discipline's first period
        int dias;
        EnResultado::Valores resultado;
    } casos[] = {
        {"três disciplinas com os mesmos dias", {{50, 50}, {50, 50}, {50, 50}}, 25, 100, EnResultado::Aprovado},
        {"três disciplinas: 26 faltas em 100 dias reprovam", {{50, 50}, {50, 50}, {50, 50}}, 26, 100,
         EnResultado::Reprovado},
        {"só a principal com os dias", {{50, 50}, {-1, -1}, {0, 0}}, 26, 100, EnResultado::Reprovado},
        {"dias diferentes: o maior de cada período", {{20, 10}, {10, 22}, {5, 5}}, 10, 42, EnResultado::Aprovado},
        {"um período ainda sem dias", {{40, -1}, {30, -1}}, 11, 40, EnResultado::Reprovado},
    };
    for (const auto& caso : casos) {
        // Adds the row's name to every failure inside the loop body, which is why the checks below
        // don't print it.
        SCOPED_TRACE(caso.nome);
        Regras regras;
        regras.modulo = TiposEnumerados::ModuloI;
        regras.aulasDia = 4;
        regras.formula = QStringLiteral("(B1+B2)/2#");
        auto serie = NovaSerie(regras);
        // Only the first discipline's first period has absences, so the student's total equals the
        // row's number however many disciplines there are.
        for (size_t d = 0; d < caso.aulas.size(); ++d)
            NovaDisciplina(*serie, {Normal(1, "7", d == 0 ? caso.faltas : 0, caso.aulas[d][0]),
                                    Normal(2, "7", 0, caso.aulas[d][1]),
                                    // A recovery period's lessons are no days of the class.
                                    {EnTipoPeriodoLetivo::Recuperacao, 3, U("-1"), 1, -1, 30}});
        TAlunoCalculo aluno = NovoAluno(*serie);
        EXPECT_EQ(aluno.DiasLetivos(), caso.dias);
        // Four is the lessons per day set in the rules above, so 42 days make a workload of 168.
        EXPECT_EQ(aluno.TotalCargaHoraria(), caso.dias * 4);
        Calcular(aluno);
        EXPECT_EQ(aluno.ResultadoFinal(), caso.resultado);
    }
}

// Concepts are checked for completeness, not averaged. A period without a concept, or no periods
// at all, resets both values to "-1". Otherwise an empty partial empties the final one, and an
// empty final one takes the partial. An empty recovery period does not count as missing, as the
// first row shows.
TEST(MotorResultados, DisciplinaPorConceito)
{
    const struct {
        const char* nome;
        std::vector<Periodo> periodos;
        const char* parcial;
        const char* media;
        const char* parcialDepois;
        const char* mediaDepois;
        // Distinguishes the two ways of ending up empty: the reset for incomplete periods leaves
        // the type at AvalMedia, while a final concept emptied by its partial keeps AvalConceito.
        EnTipoAvaliacao::Valores tipoMedia;
        EnResultado::Valores resultado;
    } casos[] = {
        {"conceito final vazio toma o parcial", {Normal(1, "A"), Normal(2, "B"), Recuperacao(3, "-1")}, "B", "-1", "B",
         "B", EnTipoAvaliacao::AvalConceito, EnResultado::Promovido},
        {"parcial vazio esvazia o final", {Normal(1, "A"), Normal(2, "B")}, "-1", "A", "-1", "-1",
         EnTipoAvaliacao::AvalConceito, EnResultado::Cursando},
        {"os dois informados ficam", {Normal(1, "A"), Normal(2, "B")}, "B", "A", "B", "A", EnTipoAvaliacao::AvalConceito,
         EnResultado::Promovido},
        {"período sem conceito", {Normal(1, "A"), Normal(2, "-1")}, "B", "A", "-1", "-1", EnTipoAvaliacao::AvalMedia,
         EnResultado::Cursando},
        {"sem períodos", {}, "B", "A", "-1", "-1", EnTipoAvaliacao::AvalMedia, EnResultado::Cursando},
    };
    for (const auto& caso : casos) {
        Regras regras;
        regras.tipo = EnTipoAvaliacao::AvalConceito;
        auto serie = NovaSerie(regras);
        TDisciplinaCalculo* d = NovaDisciplina(*serie, caso.periodos, true, 0, caso.parcial, caso.media);
        d->MediaParcial()->SetCodigoConceito(7);
        // A marker value whose ownership passes to the discipline. Finding it unchanged afterwards
        // shows that the concept path does not write the average after recovery.
        d->SetMediaAposRec(std::make_unique<TAproveitamento>(U("X"), EnTipoAvaliacao::AvalConceito));
        TAlunoCalculo aluno = NovoAluno(*serie, false, false);
        Calcular(aluno);
        EXPECT_EQ(d->MediaParcial()->Nota(), U(caso.parcialDepois)) << caso.nome;
        EXPECT_EQ(d->Media()->Nota(), U(caso.mediaDepois)) << caso.nome;
        EXPECT_EQ(d->Media()->TipoAvaliacao(), caso.tipoMedia) << caso.nome;
        EXPECT_EQ(d->MediaAposRec()->Nota(), U("X")) << caso.nome;  // never touched
        EXPECT_EQ(d->Resultado(), caso.resultado) << caso.nome;
        // With a single discipline the student's result must be that discipline's own, Promovido
        // or Cursando.
        EXPECT_EQ(aluno.ResultadoFinal(), caso.resultado) << caso.nome;
    }
}

// Follows the case where an empty final concept takes the partial one, and checks the object
// behind it as well as its text.
TEST(MotorResultados, ConceitoFinalQueTomaOParcialEUmaCopiaIndependente)
{
    Regras regras;
    regras.tipo = EnTipoAvaliacao::AvalConceito;
    auto serie = NovaSerie(regras);
    TDisciplinaCalculo* d = NovaDisciplina(*serie, {Normal(1, "A")}, true, 0, "B", "-1");
    // Set after the discipline is built, and on the partial value alone, so a 7 found in the final
    // value can only have come from the copy.
    d->MediaParcial()->SetCodigoConceito(7);
    TAlunoCalculo aluno = NovoAluno(*serie);
    Calcular(aluno);
    // The pointers must differ: with one shared object, a later change to the final concept would
    // also change the partial one.
    EXPECT_NE(d->Media(), d->MediaParcial());
    EXPECT_EQ(d->Media()->CodigoConceito(), 7);
    EXPECT_EQ(d->Media()->TipoAvaliacao(), EnTipoAvaliacao::AvalConceito);
}

// No concept is compared with a minimum grade, so a student with E throughout is promoted. Among
// these tests, Retido comes out of a calculation only through absences.
TEST(MotorResultados, ConceitoNaoReprovaPorNota)
{
    Regras regras;
    regras.tipo = EnTipoAvaliacao::AvalConceito;
    auto serie = NovaSerie(regras);
    NovaDisciplina(*serie, {Normal(1, "E")}, true, 0, "E", "E");
    TAlunoCalculo aluno = NovoAluno(*serie, false, false);
    Calcular(aluno);
    EXPECT_EQ(aluno.ResultadoFinal(), EnResultado::Promovido);
}

// Invalid data must reach the caller as an exception and not as a result that looks valid. The
// first part covers the evaluation type, the second the formulas and grades.
TEST(MotorResultados, ErrosChegamAoChamador)
{
    // The class has no disciplines in this loop, so the exception can only come from the
    // evaluation type and not from a grade.
    for (EnTipoAvaliacao::Valores tipo : {EnTipoAvaliacao::NenhumTipoAvaliacao, EnTipoAvaliacao::Valores(4)}) {
        Regras regras;
        regras.tipo = tipo;
        auto serie = NovaSerie(regras);
        TAlunoCalculo aluno = NovoAluno(*serie);
        EXPECT_THROW(Calcular(aluno), ETipoAvaliacaoInvalido);
    }
    // The factory refuses an unknown type by itself, without a student or a class being involved.
    EXPECT_THROW(TProcessadorAlunoFactory().CriarProcessador(EnTipoAvaliacao::Valores(9)), ETipoAvaliacaoInvalido);
    // A student without a class has no evaluation type to choose a processor by, and gets the same
    // exception as an invalid type.
    TAlunoCalculo semSerie(false, false, EnResultado::Cursando, EnSituacaoAluno::AlunoEmAberto, nullptr);
    EXPECT_THROW(Calcular(semSerie), ETipoAvaliacaoInvalido);

    // Each row breaks one step: a weight of 0 makes the formula divide by 0, B6 names a period
    // that periods 1 to 4 do not contain, and "sete" and "x" are grades that cannot be read as
    // numbers, one in a normal period and one in a recovery.
    const struct {
        const char* nome;
        std::function<void(Regras&)> regras;
        std::vector<Periodo> periodos;
    } erros[] = {
        {"pesos zero", [](Regras& r) { r.formula = QStringLiteral("(B1*P1)/(P1)#"); },
         {{EnTipoPeriodoLetivo::Normal, 1, U("7"), 0}}},
        {"período inexistente", [](Regras& r) { r.formula = QStringLiteral("(B1+B2+B3+B4+B6)/5#"); },
         Bimestres("7", "7", "7", "7")},
        {"nota que não é número", Nada, Bimestres("7", "sete", "7", "7")},
        {"recuperação que não é número",
         [](Regras& r) { r.criterio = EnCriterioMediaFinal::MaiorEntreRecuperacoes; },
         Bimestres("1", "1", "1", "1", {Recuperacao(5, "x")})},
        // A special-recovery value that is informed but not above -1 leaves
        // the final average empty, which is no number.
        {"recuperação especial -2", Nada, Bimestres("1", "1", "1", "1", {Especial(6, "-2")})},
    };
    for (const auto& caso : erros) {
        Regras regras;
        caso.regras(regras);
        auto serie = NovaSerie(regras);
        NovaDisciplina(*serie, caso.periodos);
        TAlunoCalculo aluno = NovoAluno(*serie);
        // Caught by hand instead of with EXPECT_THROW because the message is checked too, and
        // because the rows may throw different types derived from Excecao.
        try {
            Calcular(aluno);
            // Reached only if the calculation returns normally, which would otherwise let the row
            // pass unnoticed.
            ADD_FAILURE() << caso.nome << ": sem erro";
        } catch (const Excecao& erro) {
            EXPECT_FALSE(erro.Mensagem().isEmpty()) << caso.nome;
        }
    }
}

// Checks the totals without running the engine. Only normal periods count, and a -1 is skipped and
// not added.
TEST(MotorResultados, TotaisContamSoPeriodosNormaisInformados)
{
    auto serie = NovaSerie();
    // Absences are 3 + 2 = 5 and lessons 20 + 30 = 50. Period 2 holds just -1, and the 9s of the
    // two recovery periods would show up at once if they were counted.
    TDisciplinaCalculo* d = NovaDisciplina(
        *serie, {Normal(1, "7", 3, 20), Normal(2, "7", -1, -1), Normal(3, "7", 2, 30),
                 {EnTipoPeriodoLetivo::Recuperacao, 5, U("7"), 1, 9, 9},
                 {EnTipoPeriodoLetivo::RecuperacaoEspecial, 6, U("-1"), 1, 9, 9}});
    NovaDisciplina(*serie, {Normal(1, "7", 1, 10)});
    // A discipline without periods must add nothing: the student's totals are 5 + 1 = 6 absences
    // and 50 + 10 = 60 lessons.
    NovaDisciplina(*serie, {});
    EXPECT_EQ(d->TotalFaltas(), 5);
    EXPECT_EQ(d->TotalAulasDadas(), 50);
    TAlunoCalculo aluno = NovoAluno(*serie);
    EXPECT_EQ(aluno.TotalFaltas(), 6);
    EXPECT_EQ(aluno.TotalCargaHoraria(), 60);
    // Sets one result on the whole class, reaching the discipline without periods as well.
    serie->AtribuirResultadoDisciplinas(EnResultado::Retido);
    for (const TDisciplinaCalculo* disciplina : serie->Disciplinas())
        EXPECT_EQ(disciplina->Resultado(), EnResultado::Retido);
}

}  // namespace
