// The average formulas: expansion of the tokens with a discipline's values,
// the tree the operator searches build, its values, and its errors.
#include "UntExpressao.h"

#include "AjudaResultados.h"
#include "ClsErroConversao.h"
#include "UntExcecoesResultados.h"
#include "UntProcessadoresDisciplina.h"

#include <gtest/gtest.h>

using namespace AjudaResultados;

namespace {

// A discipline of five periods: four bimesters and a recovery (order 5), with
// the grades and weights given.
class Formula : public ::testing::Test {
protected:
    // Position in the list decides order and kind: the first four grades become normal periods 1
    // to 4, and a fifth becomes recovery period 5. The reference returned points into m_serie and
    // is valid for the rest of the test.
    TDisciplinaCalculo& Disciplina(std::vector<const char*> notas, std::vector<double> pesos = {})
    {
        std::vector<Periodo> periodos;
        for (size_t i = 0; i < notas.size(); ++i) {
            Periodo p{i < 4 ? EnTipoPeriodoLetivo::Normal : EnTipoPeriodoLetivo::Recuperacao, int(i) + 1,
                      U(notas[i])};
            // Weights may be fewer than grades; the periods left over keep the default weight 1.
            if (i < pesos.size())
                p.peso = pesos[i];
            periodos.push_back(p);
        }
        return *NovaDisciplina(*m_serie, periodos);
    }
    // Goes through the same two steps as a real average: the tokens are replaced by the
    // discipline's values, then the resulting text is evaluated. The media text stands in for M,
    // so its empty default suits only formulas without M.
    QString Calcular(const TDisciplinaCalculo& disciplina, const char* formula, const char* media = "")
    {
        return TExpressao::Avaliar(TProcessadorMedia::MontarExpressao(disciplina, U(formula), U(media)));
    }

    // The test framework builds a new fixture for each test, so discipline codes start again at 1
    // every time.
    std::unique_ptr<TSerieCalculo> m_serie = NovaSerie();
};

// These cases cover expansion and evaluation together, so a failure here may come from either;
// ExpansaoDosTokens and the Expressao tests below tell the two apart. A nested one traced:
// B4-(B1-(B2-B3)) with 1, 2, 3 and 10 is 10-(1-(2-3)) = 10-2 = 8.
TEST_F(Formula, CasosDeFormulasComValoresDosPeriodos)
{
    const struct {
        const char* formula;
        std::vector<const char*> notas;
        std::vector<double> pesos;
        const char* media;
        const char* esperado;
    } casos[] = {
        {"(B1+B2+B3+B4)/4#", {"7", "8", "6,5", "9"}, {}, "", "7,625"},
        {"(B1*P1+B2*P2)/(P1+P2)#", {"6", "9"}, {1, 2}, "", "8"},
        {"(B1+B2)/2#", {"8", "-1"}, {}, "", "4"},                 // "-1" counts as 0
        {"(M+B5)/2#", {"3", "4", "4", "5", "7"}, {}, "4", "5,5"},
        {"2*B1#", {"7"}, {}, "", "14"},                            // a leading number stays
        {"B1*2/3#", {"7,5"}, {}, "", "5"},                         // 7,5·(2/3), in 15 digits
        {"(B1+B2)/2#", {"2,67", "2,68"}, {}, "", "2,675"},
        {"(B1*P1+B2*P2)/(P1+P2)#", {"7", "8"}, {0.1, 0.2}, "", "7,66666666666667"},
        {"B1+B2#", {"1.234,5", "0,5"}, {}, "", "1235"},
        // Formulas the series window accepts that once failed or gave 0.
        {"B1-(B2+B3)#", {"10", "2", "3"}, {}, "", "5"},
        {"B1-(B2+B3)*2#", {"10", "2", "3"}, {}, "", "0"},
        {"((B1+B2))/2#", {"7", "8"}, {}, "", "7,5"},
        {"(((B1)+B2))/(2)#", {"7", "8"}, {}, "", "7,5"},
        {"B4-(B1-(B2-B3))#", {"1", "2", "3", "10"}, {}, "", "8"},
        // A negative value after an operator keeps its sign.
        {"B1-B2#", {"7", "-2,00"}, {}, "", "9"},
        {"B1*B2#", {"7", "-2"}, {}, "", "-14"},
        {"B1+B2#", {"7", "-2"}, {}, "", "5"},
        {"B1*P1#", {"7"}, {0.00001}, "", "7E-5"},
        {"M-1#", {"7"}, {}, "1E-5", "-0,99999"},
        // The sign of a lone value that is the whole formula is not applied.
        {"B1#", {"-2"}, {}, "", "2"},
        {"(B1)#", {"-2"}, {}, "", "2"},
    };
    // Each case adds one more discipline to the shared series; this does no harm, because the
    // expansion is given the one discipline to read.
    for (const auto& caso : casos)
        EXPECT_EQ(Calcular(Disciplina(caso.notas, caso.pesos), caso.formula, caso.media), U(caso.esperado))
            << caso.formula;
}

// A grade is copied as its stored text, so "7,50" keeps its zero, while a "-1" becomes 0. Weights
// are numbers and are written with a decimal comma: 2.5 becomes 2,5. The closing "#" is dropped,
// but a formula without it loses no character.
TEST_F(Formula, ExpansaoDosTokens)
{
    // Only four weights are given, so period 5 has weight 1.
    const TDisciplinaCalculo& d = Disciplina({"6", "-1", "7,50", "9", "3"}, {1, 2.5, 0.1, 0});
    const struct {
        const char* formula;
        const char* expandida;
    } casos[] = {
        {"(B1*P1+B2*P2)/(P1+P2)#", "(6*1+0*2,5)/(1+2,5)"},
        {"(M+B5)/2#", "(4,25+3)/2"},
        {"B3*P3+P4#", "7,50*0,1+0"},
        {"10*B1#", "10*6"},
        {"B1+B2", "6+0"},  // no terminator: nothing is dropped
        {"#", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TProcessadorMedia::MontarExpressao(d, U(caso.formula), U("4,25")), U(caso.expandida))
            << caso.formula;
    EXPECT_EQ(TProcessadorMedia::PeriodoPorOrdem(d, 3)->Nota(), U("7,50"));
    // An order the discipline does not have gives null, and callers must check for it before
    // reading the grade.
    EXPECT_EQ(TProcessadorMedia::PeriodoPorOrdem(d, 9), nullptr);
}

TEST_F(Formula, TokenSemPeriodoEErroComMensagem)
{
    const TDisciplinaCalculo& d = Disciplina({"6", "7"});
    try {
        // The discipline has two periods, so B3 cannot be expanded. The message names discipline 1
        // because this is the first one added to the fixture's series.
        Calcular(d, "(B1+B2+B3)/3#");
        // Without this line the test would pass when nothing is thrown.
        FAIL() << "o período 3 não existe";
    } catch (const EFormulaInvalida& erro) {
        EXPECT_EQ(erro.Mensagem(),
                  U("A fórmula '(B1+B2+B3)/3#' usa o período letivo de ordem 3, que a disciplina 1 não tem."));
    }
    // A token letter needs an order right after it; neither the terminator nor the end of the text
    // will do.
    EXPECT_THROW(Calcular(d, "B1+B#"), EFormulaInvalida);
    EXPECT_THROW(Calcular(d, "B1+P"), EFormulaInvalida);
}

// With all weights zero the divisor is 0+0. The error must come out as a division by zero, and its
// message quotes the expanded text, where the values responsible can be seen, rather than the
// formula with its tokens.
TEST_F(Formula, PesosTodosZeroSaoDivisaoPorZero)
{
    const TDisciplinaCalculo& d = Disciplina({"6", "9"}, {0, 0});
    try {
        Calcular(d, "(B1*P1+B2*P2)/(P1+P2)#");
        FAIL() << "divisão por zero";
    } catch (const EDivisaoPorZero& erro) {
        EXPECT_EQ(erro.Mensagem(), U("Divisão por zero na expressão '(6*0+9*0)/(0+0)'."));
    }
}

// An empty grade is not the same as "-1": it must raise an error, where "-1" would count as 0 and
// give an average of 3.
TEST_F(Formula, NotaVaziaEErroNaoZero)
{
    const TDisciplinaCalculo& d = Disciplina({"6", ""});
    EXPECT_THROW(Calcular(d, "(B1+B2)/2#"), EFormulaInvalida);
}

// Pins the grouping rules, which differ from ordinary arithmetic in places: 10/4/2 is 10/(4/2) =
// 5, not 1,25. Rounding happens after each operation, so 1/3*3 is 0,333333333333333*3 =
// 0,999999999999999. Changing either would change averages. A minus right after an operator or
// inside an exponent is not a subtraction, and the sign of a lone value is dropped, so "-5" gives
// 5.
TEST(Expressao, ValoresDeTextosExpandidos)
{
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"10/4/2", "5"},           // a chain of divisions groups to the right
        {"10-4-2", "4"},           {"10-4*2-3", "-1"},       {"2*3-4", "2"},
        {"8/2*4", "16"},           // (8/2)·4
        {"2*8/4", "4"},            // 2·(8/4)
        {"1/3*3", "0,999999999999999"},  // 1/3 kept with 15 digits first
        {"(-2+7)/2", "2,5"},       {"(7,5*1+8*2)/(1+2)", "7,83333333333333"},
        {"7-(2+3)", "2"},          {"7-(2+3)*2", "-3"},     {"7-(-(2))", "9"},
        {"((7+8))/2", "7,5"},      {"7--2", "9"},            {"7*-2", "-14"},
        {"6/-2", "-3"},            {"2*1,5E-7", "3E-7"},    {"1E-5-1", "-0,99999"},
        {"0,1+0,2", "0,3"},        {" 1 + 2 ", "3"},         {"-5", "5"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TExpressao::Avaliar(U(caso.texto)), U(caso.esperado)) << caso.texto;
}

TEST(Expressao, ErrosClaros)
{
    // Turns the outcome into one text, with a prefix for the exception type caught, so each case
    // checks type and message together. An exception of another type escapes and fails the test.
    const auto erro = [](const char* texto) -> QString {
        try {
            TExpressao::Avaliar(U(texto));
        } catch (const EDivisaoPorZero& e) {
            return U("divisão: ") + e.Mensagem();
        } catch (const EFormulaInvalida& e) {
            return U("fórmula: ") + e.Mensagem();
        } catch (const EErroConversao& e) {
            return U("conversão: ") + e.Mensagem();
        }
        return U("sem erro");
    };
    // Similar texts fail in different ways. "7+" has nothing after the plus, which is a formula
    // error, but in "7-" the minus is taken as the sign of the right value, so the lone "-" fails
    // as a number. In "7+*3" the plus splits first and leaves "*3", whose operator has no left
    // value.
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"7/0", "divisão: Divisão por zero na expressão '7/0'."},
        {"0/0", "divisão: Divisão por zero na expressão '0/0'."},
        {"(1-1)/(2-2)*3", "divisão: Divisão por zero na expressão '(1-1)/(2-2)*3'."},
        {"", "fórmula: A fórmula está vazia."},
        {"  ", "fórmula: A fórmula está vazia."},
        {"7+", "fórmula: Falta um valor na expressão '7+'."},
        {"*3", "fórmula: O operador '*' está sem um dos seus valores na expressão '*3'."},
        {"7+*3", "fórmula: O operador '*' está sem um dos seus valores na expressão '7+*3'."},
        {"7-", "conversão: '-' não é um número válido."},
        {"(8+6", "conversão: '(8+6' não é um número válido."},
        {"7#", "conversão: '7#' não é um número válido."},
        {"(7)(8)", "conversão: '(7)(8)' não é um número válido."},
        {"B1+2", "conversão: 'B1' não é um número válido."},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(erro(caso.texto), U(caso.esperado)) << caso.texto;
}

TEST(Expressao, ArvoreDasBuscasDeOperadores)
{
    // a/b/c is a/(b/c).
    auto raiz = TExpressao::MontarArvore(U("10/4/2"));
    // Must be an assertion that stops the test, since the lines below follow the children of this
    // node.
    ASSERT_TRUE(raiz->IsOperador());
    EXPECT_EQ(raiz->Valor, U("/"));
    EXPECT_EQ(raiz->Esquerda->Valor, U("10"));
    EXPECT_EQ(raiz->Direita->Valor, U("/"));
    EXPECT_EQ(raiz->Direita->Esquerda->Valor, U("4"));

    // a*b/c is a·(b/c); a/b*c is (a/b)·c.
    raiz = TExpressao::MontarArvore(U("2*8/4"));
    // The product splits before the division, so the right side is 8/4 and the result 2*2 = 4.
    EXPECT_EQ(raiz->Valor, U("*"));
    EXPECT_EQ(raiz->Direita->Valor, U("/"));
    raiz = TExpressao::MontarArvore(U("8/2*4"));
    EXPECT_EQ(raiz->Valor, U("*"));
    EXPECT_EQ(raiz->Esquerda->Valor, U("/"));

    // a - b is a + (-b): the minus is the sign of the right leaf.
    raiz = TExpressao::MontarArvore(U("10-4"));
    EXPECT_EQ(raiz->Valor, U("+"));
    EXPECT_TRUE(raiz->Direita->IsNumero());
    EXPECT_EQ(raiz->Direita->Valor, U("4"));
    // The sign is held apart from the text, which stays "4"; the sum 10 + (-4) then gives 6.
    EXPECT_EQ(raiz->Direita->Sinal, QLatin1Char('-'));
    EXPECT_EQ(raiz->Esquerda->Sinal, QLatin1Char('+'));

    // A minus before a group: the group's node, negated.
    raiz = TExpressao::MontarArvore(U("7-(2+3)"));
    EXPECT_TRUE(raiz->Direita->IsOperador());
    EXPECT_EQ(raiz->Direita->Valor, U("+"));
    // The group's own operator and its negation are separate: 7 + -(2+3) = 2.
    EXPECT_TRUE(raiz->Direita->IsNegativo());

    // Leaves of CriarNo.
    EXPECT_TRUE(TExpressao::CriarNo(U("*3"))->IsOperador());
    // An incomplete operator still becomes a node, with a null child and no exception; the error
    // for "*3" appears when it is evaluated, as ErrosClaros shows.
    EXPECT_FALSE(TExpressao::CriarNo(U("*3"))->Esquerda);
    EXPECT_TRUE(TExpressao::CriarNo(U("(7"))->Tipo.isEmpty());
    // A null node counts as zero, so a missing operand has to be detected before its value is
    // asked for, or "*3" would give 0.
    EXPECT_EQ(TExpressao::AvaliarNo(nullptr), TDecimal());
}

TEST(Expressao, AjudantesDeTexto)
{
    EXPECT_EQ(TExpressao::RemoverEspacos(U(" ( 7 + 8 ) ")), U("(7+8)"));
    // An outer pair goes only when its two ends match each other: stripping "(7)+(8)" would leave
    // "7)+(8". In "((7)+(8))" just one layer goes.
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"(7+8)", "7+8"},     {"((7+8))", "7+8"},  {"(7)+(8)", "(7)+(8)"},
        {"((7)+(8))", "(7)+(8)"}, {"(7", "(7"},    {"()", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TExpressao::RemoverParentesesExternos(U(caso.texto)), U(caso.esperado)) << caso.texto;
    EXPECT_TRUE(TExpressao::ParentesesBalanceados(U("(a)(b)")));
    // Equal counts are not enough: here the closing parenthesis comes before its opening one.
    EXPECT_FALSE(TExpressao::ParentesesBalanceados(U(")(")));
    EXPECT_FALSE(TExpressao::ParentesesBalanceados(U("((")));
    // Positions count from 0. The minus at 0 is a sign, so the search finds the one at 2.
    EXPECT_EQ(TExpressao::PosicaoOperador(U("-4-2"), QLatin1Char('-')), 2);
    // The plus at 2 lies inside the group and is skipped.
    EXPECT_EQ(TExpressao::PosicaoOperador(U("(1+2)+3"), QLatin1Char('+')), 5);
    // A minus that follows an operator or an exponent's E is part of the value, so the search
    // reports -1 for both texts.
    EXPECT_EQ(TExpressao::PosicaoOperador(U("7*-2"), QLatin1Char('-')), -1);
    EXPECT_EQ(TExpressao::PosicaoOperador(U("1E-5"), QLatin1Char('-')), -1);
}

}  // namespace
