// Random formulas through expansion and evaluation.
//  - Formulas of the series window's grammar, with numeric period values: the
//    value must equal an independent evaluation of the same grouping rules
//    (sums and products nested to the right, division chains to the right,
//    15 digits per operation), or both must fail with the same error.
//  - Random texts and bad period values: never a crash or a hang; every
//    failure is one of the program's errors, with a message.
#include "AjudaResultados.h"
#include "ClsDecimal.h"
#include "ClsErroConversao.h"
#include "UntExcecoesResultados.h"
#include "UntExpressao.h"
#include "UntLGControlUtils.h"
#include "UntProcessadoresDisciplina.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace AjudaResultados;

namespace {

constexpr quint32 Semente = 20240611;

template <size_t N>
const char* Sortear(QRandomGenerator& rng, const char* const (&opcoes)[N])
{
    return opcoes[rng.bounded(int(N))];
}

// A formula of the grammar: operands joined by the four operators, groups in
// parentheses (sometimes doubled), B and P of orders 1 to 7 (7 missing from
// the discipline), M.
QString GerarExpressao(QRandomGenerator& rng, int profundidade)
{
    QString texto;
    const int termos = 1 + rng.bounded(4);
    for (int t = 0; t < termos; ++t) {
        if (t > 0)
            texto += QLatin1Char("+-*/"[rng.bounded(4)]);
        const int r = rng.bounded(10);
        if (profundidade < 3 && r < 3) {
            const bool dupla = rng.bounded(6) == 0;
            const QString grupo = GerarExpressao(rng, profundidade + 1);
            texto += dupla ? U("((") + grupo + U("))") : U("(") + grupo + U(")");
        } else if (r < 5) {
            texto += QString::number(rng.bounded(rng.bounded(3) == 0 ? 1000 : 10));
        } else if (r < 8) {
            texto += QLatin1Char('B') + QString::number(1 + rng.bounded(rng.bounded(20) == 0 ? 7 : 6));
        } else if (r < 9) {
            texto += QLatin1Char('P') + QString::number(1 + rng.bounded(6));
        } else {
            texto += QLatin1Char('M');
        }
    }
    return texto;
}

// The independent evaluation: a recursive descent over the formula's tokens.
class Referencia {
public:
    Referencia(const TDisciplinaCalculo& disciplina, const QString& formula, const QString& m)
        : m_disciplina(disciplina), m_texto(formula.chopped(1)), m_m(m)
    {
    }

    TDecimal Calcular()
    {
        // The expansion names every period before anything is calculated.
        for (qsizetype i = 0; i + 1 < m_texto.size(); ++i)
            if ((m_texto.at(i) == QLatin1Char('B') || m_texto.at(i) == QLatin1Char('P'))
                && !TProcessadorMedia::PeriodoPorOrdem(m_disciplina, m_texto.at(i + 1).digitValue()))
                throw EFormulaInvalida(QStringLiteral("referência"));
        const TDecimal valor = Expressao();
        // A lone value that is the whole formula keeps no sign.
        if (OperandoUnico())
            return valor.Negativo() ? -valor : valor;
        return valor;
    }

private:
    QChar Atual() const { return m_i < m_texto.size() ? m_texto.at(m_i) : QChar(); }

    // Terms up to the first "+", summed nested to the right, plus the rest.
    TDecimal Expressao()
    {
        std::vector<TDecimal> termos{Termo()};
        while (Atual() == QLatin1Char('-')) {
            ++m_i;
            termos.push_back(-Termo());
        }
        TDecimal soma = termos.back();
        for (size_t i = termos.size() - 1; i-- > 0;)
            soma = termos[i] + soma;
        if (Atual() == QLatin1Char('+')) {
            ++m_i;
            const TDecimal resto = Expressao();
            return soma + resto;
        }
        return soma;
    }

    // Division chains (nested to the right) multiplied, nested to the right.
    TDecimal Termo()
    {
        std::vector<TDecimal> fatores{Fator()};
        while (Atual() == QLatin1Char('/')) {
            ++m_i;
            fatores.push_back(Fator());
        }
        TDecimal cadeia = fatores.back();
        for (size_t i = fatores.size() - 1; i-- > 0;) {
            if (cadeia.Zero())
                throw EDivisaoPorZero(QStringLiteral("referência"));
            cadeia = fatores[i] / cadeia;
        }
        if (Atual() == QLatin1Char('*')) {
            ++m_i;
            const TDecimal resto = Termo();
            return cadeia * resto;
        }
        return cadeia;
    }

    TDecimal Fator()
    {
        const QChar c = Atual();
        ++m_i;
        if (c == QLatin1Char('(')) {
            const TDecimal valor = Expressao();
            ++m_i;  // ")"
            return valor;
        }
        if (c == QLatin1Char('M'))
            return TDecimal::DeTexto(m_m);
        if (c == QLatin1Char('B') || c == QLatin1Char('P')) {
            const TPeriodoLetivoCalculo* periodo =
                TProcessadorMedia::PeriodoPorOrdem(m_disciplina, m_texto.at(m_i++).digitValue());
            if (!periodo)
                throw EFormulaInvalida(QStringLiteral("referência"));
            if (c == QLatin1Char('P'))
                return TDecimal::DeReal(periodo->Peso());
            return periodo->Nota() == U("-1") ? TDecimal() : TDecimal::DeTexto(periodo->Nota());
        }
        qsizetype fim = m_i;
        while (fim < m_texto.size() && m_texto.at(fim).isDigit())
            ++fim;
        const TDecimal valor = TDecimal::DeTexto(m_texto.mid(m_i - 1, fim - m_i + 1));
        m_i = fim;
        return valor;
    }

    bool OperandoUnico() const
    {
        const QString s = TExpressao::RemoverParentesesExternos(m_texto);
        for (QChar c : s)
            if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('+') || c == QLatin1Char('-')
                || c == QLatin1Char('*') || c == QLatin1Char('/'))
                return false;
        return true;
    }

    const TDisciplinaCalculo& m_disciplina;
    QString m_texto;
    QString m_m;
    qsizetype m_i = 0;
};

// The result's text, or the error's class name; anything else fails the test.
QString ResultadoOuErro(const std::function<QString()>& calcular, const QString& contexto)
{
    try {
        const QString texto = calcular();
        TDecimal valor;
        EXPECT_TRUE(TDecimal::LerTexto(texto, valor)) << qPrintable(contexto) << " → " << qPrintable(texto);
        return texto;
    } catch (const Excecao& erro) {
        EXPECT_FALSE(erro.Mensagem().isEmpty()) << qPrintable(contexto);
        return U("erro ") + U(erro.NomeClasse());
    } catch (const std::exception& erro) {
        ADD_FAILURE() << qPrintable(contexto) << ": erro inesperado " << typeid(erro).name() << " " << erro.what();
    } catch (...) {
        ADD_FAILURE() << qPrintable(contexto) << ": erro desconhecido";
    }
    return QString();
}

std::unique_ptr<TSerieCalculo> SerieComPeriodos(QRandomGenerator& rng, const char* const* notas, int quantasNotas,
                                                TDisciplinaCalculo*& disciplina)
{
    static const double pesos[] = {0, 1, 2, 0.5, -1, 1e-5, 3.3, 0.1, 1e-300};
    auto serie = NovaSerie();
    std::vector<Periodo> periodos;
    for (int ordem = 1; ordem <= 6; ++ordem)
        periodos.push_back({ordem <= 4 ? EnTipoPeriodoLetivo::Normal : EnTipoPeriodoLetivo::Recuperacao, ordem,
                            U(notas[rng.bounded(quantasNotas)]), pesos[rng.bounded(int(std::size(pesos)))]});
    disciplina = NovaDisciplina(*serie, periodos);
    return serie;
}

TEST(FuzzExpressao, FormulasDaGramaticaConferemComAReferencia)
{
    static const char* const notas[] = {"-1", "-2", "0", "7", "7,5", "2,675", "10", "1.234,5", "0,001", "-2,00",
                                        "99999999999999999", "1E-5", "3,3", "0,1"};
    static const char* const medias[] = {"4", "0", "1E-5", "5,5", "-3", "7,25", "-1"};
    QRandomGenerator rng(Semente);
    int calculadas = 0;
    for (int n = 0; n < 20000; ++n) {
        TDisciplinaCalculo* disciplina = nullptr;
        const auto serie = SerieComPeriodos(rng, notas, int(std::size(notas)), disciplina);
        const QString formula = GerarExpressao(rng, 0) + QLatin1Char('#');
        const QString m = U(Sortear(rng, medias));
        ASSERT_TRUE(ControlUtils::ValidarFormulaMediaFinal(formula)) << qPrintable(formula);
        ASSERT_TRUE(ControlUtils::ParentesesBalanceados(formula)) << qPrintable(formula);

        const QString contexto = formula + U(" com M = ") + m;
        const QString obtido = ResultadoOuErro(
            [&] { return TExpressao::Avaliar(TProcessadorMedia::MontarExpressao(*disciplina, formula, m)); }, contexto);
        const QString esperado =
            ResultadoOuErro([&] { return Referencia(*disciplina, formula, m).Calcular().TextoGeral(); }, contexto);
        ASSERT_EQ(obtido, esperado) << qPrintable(contexto + U(" → ")
                                                  + TProcessadorMedia::MontarExpressao(*disciplina, formula, m));
        if (!obtido.startsWith(U("erro")))
            ++calculadas;
    }
    // Most formulas calculate; the rest divide by zero or name order 7.
    EXPECT_GT(calculadas, 12000);
}

TEST(FuzzExpressao, TextosQuaisquerSoDaoErrosDoPrograma)
{
    static const char* const notas[] = {"-1", "7", "", "abc", "-", "(", "7)", "1E999", "-2", "1E-5", "0", "+3", "1,,2"};
    static const char* const pedacos[] = {"0", "1", "7", "9", "+", "-", "*", "/", "(", ")", "((", "))", "B", "P",
                                          "M", "#", ",", ".", "E", "E-", " ", "B1", "P2", "B9", "--", "x"};
    QRandomGenerator rng(Semente + 1);
    for (int n = 0; n < 20000; ++n) {
        TDisciplinaCalculo* disciplina = nullptr;
        const auto serie = SerieComPeriodos(rng, notas, int(std::size(notas)), disciplina);
        QString formula;
        if (rng.bounded(2) == 0) {
            // A formula of the grammar with a few characters changed.
            formula = GerarExpressao(rng, 0) + QLatin1Char('#');
            for (int i = rng.bounded(3); i >= 0 && !formula.isEmpty(); --i)
                formula.replace(rng.bounded(int(formula.size())), 1, U(Sortear(rng, pedacos)));
        } else {
            for (int i = rng.bounded(25); i > 0; --i)
                formula += U(Sortear(rng, pedacos));
        }
        const QString m = U(Sortear(rng, notas));
        ResultadoOuErro([&] { return TExpressao::Avaliar(TProcessadorMedia::MontarExpressao(*disciplina, formula, m)); },
                  formula + U(" com M = ") + m);
        ResultadoOuErro([&] { return TExpressao::Avaliar(formula); }, formula);
    }
}

TEST(FuzzExpressao, TextoLongoNaoTrava)
{
    // A long sum and a deep nesting, as a corrupt stored formula could hold.
    QString soma = U("1");
    for (int i = 0; i < 2000; ++i)
        soma += U("+1");
    EXPECT_EQ(TExpressao::Avaliar(soma), U("2001"));
    const QString aninhada = QString(500, QLatin1Char('(')) + U("2*3") + QString(500, QLatin1Char(')'));
    EXPECT_EQ(TExpressao::Avaliar(aninhada), U("6"));
    const QString negacoes = U("7") + QString(301, QLatin1Char('-')) + U("2");
    EXPECT_EQ(TExpressao::Avaliar(negacoes), U("5"));
}

}  // namespace
