// The result adapter between a student's two grade grids and the engine.
#include "UntResultadoAdapter.h"

#include "AjudaResultados.h"
#include "ClsErroConversao.h"
#include "UntExcecoesResultados.h"

#include <gtest/gtest.h>

using namespace AjudaResultados;

namespace {

// A "MÉDIA" series of four bimesters averaged, (M+B5)/2 after recovery, two
// decimals, minimum 5, 75% attendance; the grids as the student logic builds
// them before any calculation.
class Adapter : public ::testing::Test {
protected:
    // The row starts with placeholder results: averages at -1, CURSANDO, and counts of 99, a
    // number no test here expects. A 0 found there afterwards therefore proves that the
    // calculation wrote the cell.
    void Disciplina(const char* codigo, const char* validaNotas = "TRUE", const char* tipo = "MÉDIA")
    {
        m_disciplinas.AdicionarLinha({U(codigo), U("Disciplina ") + U(codigo), U(validaNotas), U(tipo), U("-1"),
                                      U("-1"), U("CURSANDO"), U("99"), U("99"), U("1"), U("0"), U("0"), U("-1")});
    }
    // The period's code is derived from its order, 100 + ordem, so orders must differ within a
    // discipline to keep codes apart: the recovery of order 5 gets 105.
    void Periodo(const char* disciplina, const char* tipo, int ordem, const char* nota, const char* faltas = "-1",
                 const char* aulas = "-1", const char* avaliacao = "MÉDIA", const char* peso = "1")
    {
        // One parameter serves both kinds of grade. With CONCEITO the text goes to the last column
        // and the numeric grade is -1; otherwise it is the other way round.
        const bool conceito = U(avaliacao) == U("CONCEITO");
        m_periodos.AdicionarLinha({U(disciplina), QString::number(100 + ordem), U(tipo), U(avaliacao),
                                   QString::number(ordem), U(peso), U("5"), conceito ? U("-1") : U(nota), U(faltas),
                                   U(aulas), U("0"), conceito ? U(nota) : U("-1")});
    }
    // The grids' texts read as a grade window reads its cells, calculated and
    // written back.
    void Calcular(EnTipoAvaliacao::Valores tipo = EnTipoAvaliacao::AvalMedia,
                  TiposEnumerados::Modulo modulo = TiposEnumerados::ModuloII, const char* formula = "(B1+B2+B3+B4)/4#")
    {
        // Works on a local structure and touches the fixture's members only after
        // CalculaResultados has returned. An exception from reading the grids or from the
        // calculation thus leaves the members as they were, which the error test depends on.
        TParametrosCalculo calculo;
        calculo.ResultadoFinal = m_resultado;
        calculo.Situacao = m_situacao;
        calculo.Regras = {.DiasLetivos = 200,
                          .Modulo = modulo,
                          .TipoAvaliacao = tipo,
                          .AulasDia = 4,
                          .FormulaMedia = U(formula),
                          .FormulaMediaFinal = U("(M+B5)/2#"),
                          .RegrasArredondamento = RegrasPadrao(),
                          .CasasDecimais = 2,
                          .MinimoAprovacao = 5};
        calculo.Disciplinas = GradeDisciplinas::Ler(m_disciplinas);
        calculo.Periodos = GradePeriodos::Ler(m_periodos);
        TResultadoAdapter(75).CalculaResultados(calculo);
        // Only the discipline grid is written back; the period grid is input alone.
        m_disciplinas = GradeDisciplinas::Textos(calculo.Disciplinas);
        m_aulas = calculo.TotalCargaHoraria;
        m_faltas = calculo.TotalFaltas;
        m_resultado = calculo.ResultadoFinal;
        m_situacao = calculo.Situacao;
    }
    QString Celula(int linha, int coluna) const { return m_disciplinas.Celula(linha, coluna); }

    TGradeTextos m_disciplinas{GradeDisciplinas::Colunas};
    TGradeTextos m_periodos{GradePeriodos::Colunas};
    // -7 and Transferido are values that no calculation here is expected to give, so a test can
    // tell an output that was written from one left alone.
    int m_aulas = -7;
    int m_faltas = -7;
    EnResultado::Valores m_resultado = EnResultado::Transferido;
    EnSituacaoAluno::Valores m_situacao = EnSituacaoAluno::AlunoFinalizado;
};

using namespace GradeDisciplinas;

// With no rows the totals must still be written, going from -7 to 0, and the result becomes
// Cursando. The situation comes back as it was passed in.
TEST_F(Adapter, GradeSemDisciplinas)
{
    Calcular();
    EXPECT_EQ(m_resultado, EnResultado::Cursando);
    EXPECT_EQ(m_aulas, 0);
    EXPECT_EQ(m_faltas, 0);
    EXPECT_EQ(m_situacao, EnSituacaoAluno::AlunoFinalizado);
}

// Without periods the averages stay at -1, yet absences and lessons are sums over nothing and drop
// from 99 to 0.
TEST_F(Adapter, DisciplinaSemPeriodos)
{
    Disciplina("12");
    Calcular();
    for (int coluna : {MediaParcial, Media, MediaAposRec})
        EXPECT_EQ(Celula(0, coluna), U("-1"));
    EXPECT_EQ(Celula(0, Resultado), U("CURSANDO"));
    EXPECT_EQ(Celula(0, Faltas), U("0"));
    EXPECT_EQ(Celula(0, AulasDadas), U("0"));
    EXPECT_EQ(m_resultado, EnResultado::Cursando);
}

// With the criterion at FALSE the grades decide nothing: four periods of -2,00 carry that text
// into the three averages, and the discipline is still APROVADO, as is the student.
TEST_F(Adapter, DisciplinaSemCriterioDeAprovacao)
{
    Disciplina("12", "FALSE");
    for (int b = 1; b <= 4; ++b)
        Periodo("12", "NORMAL", b, "-2,00");
    Calcular();
    for (int coluna : {MediaParcial, Media, MediaAposRec})
        EXPECT_EQ(Celula(0, coluna), U("-2,00"));
    EXPECT_EQ(Celula(0, Resultado), U("APROVADO"));
    EXPECT_EQ(m_resultado, EnResultado::Aprovado);
}

TEST_F(Adapter, AlunoCompletoComRecuperacaoETotais)
{
    // Discipline 12: (4+4+4+4)/4 = 4 is below the minimum of 5, so the recovery counts and (4+7)/2
    // = 5,5 passes. Absences are 2+1+3 = 6 and lessons 20+20+20 = 60; the 9 and 9 of the recovery
    // stay out.
    Disciplina("12");
    Periodo("12", "NORMAL", 1, "4", "2", "20");
    Periodo("12", "NORMAL", 2, "4", "-1", "20");
    Periodo("12", "NORMAL", 3, "4", "1", "-1");
    Periodo("12", "NORMAL", 4, "4", "3", "20");
    Periodo("12", "RECUPERAÇÃO", 5, "7", "9", "9");
    // Discipline 15: (7+8+6,5+9)/4 = 7,625, kept with three decimals although CasasDecimais is 2.
    // Its special recovery has no grade (-1) and changes nothing.
    Disciplina("15");
    Periodo("15", "NORMAL", 1, "7", "1", "10");
    Periodo("15", "NORMAL", 2, "8", "0", "10");
    Periodo("15", "NORMAL", 3, "6,5", "0", "10");
    Periodo("15", "NORMAL", 4, "9", "0", "10");
    Periodo("15", "RECUPERAÇÃO ESPECIAL", 6, "-1");
    Calcular();

    EXPECT_EQ(Celula(0, MediaParcial), U("4"));
    EXPECT_EQ(Celula(0, MediaAposRec), U("5,5"));
    EXPECT_EQ(Celula(0, Media), U("5,5"));
    EXPECT_EQ(Celula(0, Resultado), U("APROVADO"));
    EXPECT_EQ(Celula(0, Faltas), U("6"));        // NORMAL periods only, -1 skipped
    EXPECT_EQ(Celula(0, AulasDadas), U("60"));
    EXPECT_EQ(Celula(1, MediaParcial), U("7,625"));
    EXPECT_EQ(Celula(1, Media), U("7,625"));
    EXPECT_EQ(Celula(1, Faltas), U("1"));
    EXPECT_EQ(Celula(1, AulasDadas), U("40"));
    // Columns the adapter does not write keep their texts.
    EXPECT_EQ(Celula(1, Nome), U("Disciplina 15"));
    EXPECT_EQ(Celula(1, CodigoArea), U("1"));

    // The student's totals add up the disciplines: 6+1 absences and 60+40 lessons.
    EXPECT_EQ(m_faltas, 7);
    EXPECT_EQ(m_aulas, 100);
    EXPECT_EQ(m_resultado, EnResultado::Aprovado);
    EXPECT_EQ(m_situacao, EnSituacaoAluno::AlunoFinalizado);
}

// Under ModuloI the row keeps the plain sum, 4 x 10 = 40, while the student's total multiplies it
// by AulasDia: 40 x 4 = 160. DiasLetivos (200) does not enter.
TEST_F(Adapter, ModuloIDevolveDiasVezesAulasPorDia)
{
    Disciplina("12");
    for (int b = 1; b <= 4; ++b)
        Periodo("12", "NORMAL", b, "7", "0", "10");
    Calcular(EnTipoAvaliacao::AvalMedia, TiposEnumerados::ModuloI);
    EXPECT_EQ(Celula(0, AulasDadas), U("40"));
    EXPECT_EQ(m_aulas, 160);
}

// Discipline 12 has a concept in both periods and is PROMOVIDO. Discipline 15 lacks its second
// one, so it stays CURSANDO with -1, and that single open discipline holds the whole student at
// Cursando.
TEST_F(Adapter, SerieDeConceitos)
{
    Disciplina("12", "TRUE", "CONCEITO");
    // Disciplina() takes no partial average, so the concept is put straight into row 0, the first
    // row added.
    m_disciplinas.SetCelula(0, MediaParcial, U("B"));
    Periodo("12", "NORMAL", 1, "A", "0", "10", "CONCEITO");
    Periodo("12", "NORMAL", 2, "B", "0", "10", "CONCEITO");
    Disciplina("15", "TRUE", "CONCEITO");
    Periodo("15", "NORMAL", 1, "A", "0", "10", "CONCEITO");
    Periodo("15", "NORMAL", 2, "-1", "0", "10", "CONCEITO");
    Calcular(EnTipoAvaliacao::AvalConceito);
    EXPECT_EQ(Celula(0, Media), U("B"));
    EXPECT_EQ(Celula(0, Resultado), U("PROMOVIDO"));
    EXPECT_EQ(Celula(1, Media), U("-1"));
    EXPECT_EQ(Celula(1, Resultado), U("CURSANDO"));
    EXPECT_EQ(m_resultado, EnResultado::Cursando);
}

TEST_F(Adapter, ErroDeixaAGradeEAsSaidasComoEstavam)
{
    // Each case spoils one cell of an otherwise good pair of grids. The last one is a readable
    // number: period row 0 already weighs 0, so setting row 1 to 0 makes P1+P2 zero and the error
    // arises in the formula, not in the reading.
    const struct {
        const char* nome;
        int linha;       // -1: the discipline row, else the period row
        int coluna;
        const char* texto;
    } casos[] = {
        {"faltas que não são inteiro", -1, Faltas, "abc"},
        {"critério que não é TRUE/FALSE", -1, ValidaNotas, "SIM"},
        {"código que não é inteiro", -1, Codigo, "x"},
        {"ordem que não é inteiro", 0, GradePeriodos::Ordem, "1,5"},
        {"peso que não é número", 0, GradePeriodos::Peso, "um"},
        {"período sem tipo de avaliação", 0, GradePeriodos::TipoAvaliacao, ""},
        {"nota que não é número", 0, GradePeriodos::Nota, "sete"},
        {"pesos zero", 1, GradePeriodos::Peso, "0"},
    };
    for (const auto& caso : casos) {
        // The grids are rebuilt for each case, or one spoiled cell would reach the next. The
        // outputs are not reset, because they must still hold their first values.
        m_disciplinas = TGradeTextos(GradeDisciplinas::Colunas);
        m_periodos = TGradeTextos(GradePeriodos::Colunas);
        Disciplina("12");
        Periodo("12", "NORMAL", 1, "7", "1", "10", "MÉDIA", "0");
        Periodo("12", "NORMAL", 2, "8", "1", "10", "MÉDIA", "1");
        if (caso.linha < 0)
            m_disciplinas.SetCelula(0, caso.coluna, U(caso.texto));
        else
            m_periodos.SetCelula(caso.linha, caso.coluna, U(caso.texto));
        // Copied after the cell is spoiled, so the comparison below expects the bad text itself to
        // survive.
        const TGradeTextos antes = m_disciplinas;
        try {
            // Unspoiled, this formula would give (7*0+8*1)/(0+1) = 8, so an error can come only
            // from the case's cell.
            Calcular(EnTipoAvaliacao::AvalMedia, TiposEnumerados::ModuloII, "(B1*P1+B2*P2)/(P1+P2)#");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << caso.nome << ": sem erro";
        } catch (const Excecao& erro) {
            EXPECT_FALSE(erro.Mensagem().isEmpty()) << caso.nome;
        }
        for (int coluna = 0; coluna < GradeDisciplinas::Colunas; ++coluna)
            EXPECT_EQ(m_disciplinas.Celula(0, coluna), antes.Celula(0, coluna)) << caso.nome;
        EXPECT_EQ(m_aulas, -7) << caso.nome;
        EXPECT_EQ(m_faltas, -7) << caso.nome;
        EXPECT_EQ(m_resultado, EnResultado::Transferido) << caso.nome;
    }
}

// Rows are fitted to the grid's width: the fourth text of the first row is dropped and the missing
// cells of the second read as empty. AdicionarLinha returns the index of the new row.
TEST(GradeTextos, CelulasELinhas)
{
    TGradeTextos grade(3);
    EXPECT_EQ(grade.AdicionarLinha({U("a"), U("b"), U("c"), U("d")}), 0);
    EXPECT_EQ(grade.AdicionarLinha({U("x")}), 1);
    EXPECT_EQ(grade.Linhas(), 2);
    EXPECT_EQ(grade.Celula(0, 2), U("c"));
    EXPECT_EQ(grade.Celula(1, 1), QString());
    EXPECT_EQ(grade.Celula(0, 3), QString());
    EXPECT_EQ(grade.Celula(5, 0), QString());
    grade.SetCelula(1, 2, U("z"));
    // A write outside the grid must be ignored quietly, just as the reads outside it above give an
    // empty text.
    grade.SetCelula(9, 9, U("fora"));
    EXPECT_EQ(grade.Celula(1, 2), U("z"));
}

}  // namespace
