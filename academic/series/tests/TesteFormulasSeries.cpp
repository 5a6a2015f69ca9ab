// The formulas a series carries: the grammar the result engine evaluates,
// the parentheses, the periods the terms name, and the concept periods a
// custom-evaluated series may not use.
#include "SuporteSeries.h"
#include "UntExcecoes.h"
#include "UntFormulasSeries.h"

using FormulasSeries::EnFormula;

TEST(FormulasSeries, GramaticaDoMotorDeResultados)
{
    struct Caso {
        const char* formula;
        EnFormula tipo;
        bool valida;
    };
    const Caso casos[] = {
        {"B1+B2#", EnFormula::Media, true},
        {"(B1+B2)/2#", EnFormula::Media, true},
        {"(B1+B2+B3+B4)/4#", EnFormula::Media, true},
        {"(B1*P1+B2*P2)/(P1+P2)#", EnFormula::Media, true},
        {"(M+B5)/2#", EnFormula::MediaFinal, true},
        {"B1+B2", EnFormula::Media, false},        // no end mark
        {"-B1+B2#", EnFormula::Media, false},      // a leading sign
        {"B1+(B2)B3#", EnFormula::Media, false},   // a term after ")"
        {"B0+B1#", EnFormula::Media, false},       // period 0
        {"B1,5#", EnFormula::Media, false},        // a comma
        {"M+B1#", EnFormula::Media, false},        // M only in the final average
        {"B1++B2#", EnFormula::Media, false},
        {"()#", EnFormula::Media, false},
        {"B1#+B2#", EnFormula::Media, false},      // the engine would read past its one end mark
        {"B1#X", EnFormula::Media, false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(FormulasSeries::SintaxeValida(QString::fromUtf8(caso.formula), caso.tipo), caso.valida)
            << caso.formula;
}

class FormulasComPeriodos : public TesteSeries {};

TEST_F(FormulasComPeriodos, MensagemDaPrimeiraVerificacaoQueFalha)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    const int serie = InserirSerie(curso, QStringLiteral("1º ANO"), 1);
    InserirPeriodo(serie, 1, QStringLiteral("1º BIMESTRE"));
    InserirPeriodo(serie, 2, QStringLiteral("2º BIMESTRE"));
    InserirPeriodo(serie, 3, QStringLiteral("CONCEITUAL"), QStringLiteral("NORMAL"), QStringLiteral("CONCEITO"));
    InserirPeriodo(serie, 5, QStringLiteral("RECUPERAÇÃO"), QStringLiteral("RECUPERAÇÃO"));

    struct Caso {
        const char* formula;
        EnFormula tipo;
        bool personalizada;
        QString mensagem;
    };
    const QString parenteses = QStringLiteral("A fórmula está incorreta. Verifique a formatação dos parenteses.");
    const QString logica = QStringLiteral("A fórmula está incorreta. Verifique a lógica matemática.");
    const QString semFinal = logica + QStringLiteral(" Falta o símbolo final \"#\" no fim da fórmula.");
    const QString finalForaDoFim =
        logica + QStringLiteral(" O símbolo final \"#\" deve aparecer uma única vez, no fim da fórmula.");
    const QString periodos =
        QStringLiteral("A fórmula está incorreta. Verifique os períodos letivos ou pesos informados.");
    const QString conceito = QStringLiteral(
        "A fórmula está incorreta. Apenas os períodos letivos de avaliação MÉDIA são aceitos na fórmula.");
    const Caso casos[] = {
        {"  ", EnFormula::Media, false, MensagemCampoObrigatorio(QStringLiteral("Fórmula"))},
        {"((B1+B2)/2#", EnFormula::Media, false, parenteses},
        // The end mark missing or out of place is named; any other fault
        // of the grammar keeps the general word.
        {"(B1 + B2) / 2", EnFormula::Media, false, semFinal},
        {"(M+B5)/2", EnFormula::MediaFinal, false, semFinal},
        {"(B1+B2)/2#+B1", EnFormula::Media, false, finalForaDoFim},
        {"(B1+B2)/2##", EnFormula::Media, false, finalForaDoFim},
        {"B1+#", EnFormula::Media, false, logica},
        {"B1 B2#", EnFormula::Media, false, logica},
        {"(B1 + B2) / 2#", EnFormula::Media, false, QString()},
        {"B1*P1+B2*P2#", EnFormula::Media, false, QString()},
        {"(B1+B4)/2#", EnFormula::Media, false, periodos},     // no period of order 4
        {"(M+B5)/2#", EnFormula::MediaFinal, false, QString()},
        {"(M+B2)/2#", EnFormula::MediaFinal, false, periodos},  // order 2 is not a recovery
        {"(B1+B3)/2#", EnFormula::Media, false, QString()},
        {"(B1+B3)/2#", EnFormula::Media, true, conceito},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(FormulasSeries::Verificar(Logica(), serie, QString::fromUtf8(caso.formula), caso.tipo,
                                            caso.personalizada),
                  caso.mensagem)
            << caso.formula;
}
