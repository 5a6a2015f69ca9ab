// The typed grades of the grade grids at their edges: stored texts and grid
// texts read once and written back, on any locale; the grids' text form.
#include "AjudaResultados.h"
#include "ClsErroConversao.h"
#include "ClsGradesCalculo.h"

#include <QLocale>

#include <functional>

#include <gtest/gtest.h>

using AjudaResultados::U;

namespace {

using Tipo = TNotaGrade::Tipo;

// A German or Brazilian locale writes the decimal comma, the C locale the
// point: none may change a grade.
void EmCadaLocalidade(const std::function<void()>& teste)
{
    const QLocale anterior;
    for (const char* nome : {"C", "pt_BR", "de_DE", "en_US"}) {
        SCOPED_TRACE(nome);
        QLocale::setDefault(QLocale(QString::fromLatin1(nome)));
        teste();
    }
    QLocale::setDefault(anterior);
}

struct CasoNotaGrade {
    const char* entrada;
    Tipo tipo;
    const char* texto;   // the grids' text
    const char* banco;   // the stored form, "" for NULL
};

TEST(NotaGrade, DoBancoParaAGradeEDeVolta)
{
    const struct {
        CasoNotaGrade caso;
        int casas;
    } casos[] = {
        {{"7.500", Tipo::Numero, "7,5", "7.500"}, 1},
        {{"7.500", Tipo::Numero, "7,50", "7.500"}, 2},
        {{"7.450", Tipo::Numero, "7,5", "7.500"}, 1},  // shown rounded, halves away from zero
        {{"2.675", Tipo::Numero, "2,68", "2.680"}, 2},  // a double would give 2,67
        {{"10.000", Tipo::Numero, "10", "10.000"}, 0},
        {{"-0.040", Tipo::Numero, "0,0", "0.000"}, 1},  // no negative zero
        {{"1234.500", Tipo::Numero, "1.234,5", "1234.500"}, 1},
        {{"2988.000", Tipo::Numero, "2.988", "2988.000"}, 0},  // the thousand point is not a decimal one
        {{"7,5", Tipo::Numero, "7,5", "7.500"}, 1},  // an old comma text still reads
        {{"-2.000", Tipo::Isenta, "-2,0", "-2.000"}, 1},
        {{"-2.000", Tipo::Isenta, "-2", "-2.000"}, 0},
        {{"-1.000", Tipo::Numero, "-1,0", ""}, 1},  // a number, not the marker; never stored
        {{"", Tipo::Vazia, "", ""}, 1},
    };
    EmCadaLocalidade([&] {
        for (const auto& [caso, casas] : casos) {
            const TNotaGrade nota = TNotaGrade::DeBanco(U(caso.entrada), casas);
            EXPECT_EQ(nota.TipoNota(), caso.tipo) << caso.entrada;
            EXPECT_EQ(nota.Texto(), U(caso.texto)) << caso.entrada << " " << casas;
            EXPECT_EQ(nota.ParaBanco(), U(caso.banco)) << caso.entrada << " " << casas;
        }
    });
}

TEST(NotaGrade, DaGradeComAsCasasEscritas)
{
    const CasoNotaGrade casos[] = {
        {"-1", Tipo::NaoInformada, "-1", ""},
        {"", Tipo::Vazia, "", ""},
        {"-", Tipo::Isenta, "-2", "-2.000"},
        {"-2,00", Tipo::Isenta, "-2,00", "-2.000"},
        {"7,5", Tipo::Numero, "7,5", "7.500"},
        {"7,50", Tipo::Numero, "7,50", "7.500"},
        {"6,0", Tipo::Numero, "6,0", "6.000"},
        {"8,33333333333333", Tipo::Numero, "8,33333333333333", "8.33333333333333"},
        {"1.234,5", Tipo::Numero, "1.234,5", "1234.500"},
        {"-1,0", Tipo::Numero, "-1,0", ""},
        {"1,5E-5", Tipo::Numero, "0,000015", "0.000015"},
    };
    EmCadaLocalidade([&] {
        for (const CasoNotaGrade& caso : casos) {
            const TNotaGrade nota = TNotaGrade::DeTexto(U(caso.entrada));
            EXPECT_EQ(nota.TipoNota(), caso.tipo) << caso.entrada;
            EXPECT_EQ(nota.Texto(), U(caso.texto)) << caso.entrada;
            EXPECT_EQ(nota.ParaBanco(), U(caso.banco)) << caso.entrada;
        }
    });
}

TEST(NotaGrade, TextoQueNaoENotaEErroDeConversao)
{
    for (const char* texto : {"sete", "7;5", "7,5,1", "--2"}) {
        EXPECT_THROW(TNotaGrade::DeTexto(U(texto)), EErroConversao) << texto;
        EXPECT_THROW(TNotaGrade::DeBanco(U(texto), 1), EErroConversao) << texto;
    }
    EXPECT_THROW(TNotaGrade::DeBanco(U("-"), 1), EErroConversao);
    // A concept is a text of its own: never a number, never a stored grade.
    const TNotaGrade conceito = TNotaGrade::DeConceito(U("B"));
    EXPECT_EQ(conceito.Texto(), U("B"));
    EXPECT_THROW(conceito.ParaBanco(), EErroConversao);
    EXPECT_TRUE(TNotaGrade::DeConceito(U("-1")).IsNaoInformada());
}

// The grids as the student logic writes them come back as the same texts.
TEST(GradesCalculo, TextosLidosEEscritosIguais)
{
    TGradeTextos disciplinas(GradeDisciplinas::Colunas);
    disciplinas.AdicionarLinha({U("12"), U("PORTUGUÊS"), U("TRUE"), U("MÉDIA"), U("4,0"), U("4,5"), U("REPROVADO"),
                                U("9"), U("150"), U("2"), U("0"), U("0"), U("5,0")});
    disciplinas.AdicionarLinha({U("13"), U("ARTE"), U("FALSE"), U("PERSONALIZADA"), U("-2,0"), U("-1"), U("CURSANDO"),
                                U("0"), U("0"), U(""), U("0"), U("0"), U("-1")});
    disciplinas.AdicionarLinha({U("14"), U("LINGUAGEM"), U("TRUE"), U("CONCEITO"), U("B"), U("-1"), U("REP. FREQ."),
                                U("3"), U("40"), U("1"), U("7"), U("0"), U("-1")});
    TGradeTextos periodos(GradePeriodos::Colunas);
    periodos.AdicionarLinha({U("12"), U("101"), U("NORMAL"), U("MÉDIA"), U("1"), U("10"), U("6"), U("7,3"), U("2"),
                             U("40"), U("0"), U("-1")});
    periodos.AdicionarLinha({U("12"), U("105"), U("RECUPERAÇÃO ESPECIAL"), U("MÉDIA"), U("5"), U("1,5"), U("-1"),
                             U("-1"), U("-1"), U("-1"), U("0"), U("-1")});
    periodos.AdicionarLinha({U("14"), U("101"), U("NORMAL"), U("CONCEITO"), U("1"), U("10"), U("6"), U("-1"), U("0"),
                             U("40"), U("7"), U("B")});
    const auto linhas = [](const TGradeTextos& grade) {
        QStringList texto;
        for (int l = 0; l < grade.Linhas(); ++l)
            for (int c = 0; c < grade.Colunas(); ++c)
                texto << grade.Celula(l, c);
        return texto;
    };
    const TGradeDisciplinas lidas = GradeDisciplinas::Ler(disciplinas);
    EXPECT_EQ(lidas[1].MediaParcial.TipoNota(), Tipo::Isenta);
    EXPECT_EQ(lidas[2].MediaParcial.TipoNota(), Tipo::Conceito);
    EXPECT_EQ(lidas[2].Resultado, EnResultado::ReprovadoFrequencia);
    EXPECT_EQ(linhas(GradeDisciplinas::Textos(lidas)), linhas(disciplinas));
    const TGradeNotasPeriodos notas = GradePeriodos::Ler(periodos);
    EXPECT_EQ(notas[1].Peso, 1.5);
    EXPECT_EQ(notas[1].Tipo, EnTipoPeriodoLetivo::RecuperacaoEspecial);
    EXPECT_EQ(linhas(GradePeriodos::Textos(notas)), linhas(periodos));
}

// A weight or an average with more digits than a typed grade (a weight of
// 0,1234567, an average worked out to fifteen significant digits) comes
// back from the grids' texts unchanged, on any locale.
TEST(GradesCalculo, PesosEMediasVoltamComQuinzeAlgarismos)
{
    EmCadaLocalidade([] {
        for (const char* valor : {"0,1234567", "0,123456789012345", "123,456789012345"}) {
            SCOPED_TRACE(valor);
            const QString texto = U(valor);
            TGradeTextos periodos(GradePeriodos::Colunas);
            periodos.AdicionarLinha({U("12"), U("101"), U("NORMAL"), U("MÉDIA"), U("1"), texto, texto, texto, U("2"),
                                     U("40"), U("0"), U("-1")});
            TGradeTextos disciplinas(GradeDisciplinas::Colunas);
            disciplinas.AdicionarLinha({U("12"), U("PORTUGUÊS"), U("TRUE"), U("MÉDIA"), texto, texto, U("APROVADO"),
                                        U("2"), U("40"), U(""), U("0"), U("0"), texto});

            const TGradeNotasPeriodos lidos = GradePeriodos::Ler(periodos);
            const double numero = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            EXPECT_EQ(lidos[0].Peso, numero);
            EXPECT_EQ(lidos[0].MediaPeriodo, numero);
            const TGradeTextos escritos = GradePeriodos::Textos(lidos);
            for (int coluna : {GradePeriodos::Peso, GradePeriodos::MediaPeriodo, GradePeriodos::Nota})
                EXPECT_EQ(escritos.Celula(0, coluna), texto) << "column " << coluna;

            const TGradeTextos medias = GradeDisciplinas::Textos(GradeDisciplinas::Ler(disciplinas));
            for (int coluna : {GradeDisciplinas::MediaParcial, GradeDisciplinas::Media, GradeDisciplinas::MediaAposRec})
                EXPECT_EQ(medias.Celula(0, coluna), texto) << "column " << coluna;
        }
    });
}

}  // namespace
