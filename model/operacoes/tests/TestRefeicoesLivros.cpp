// Meal records, library books and the decimal amounts they store.
#include "ClsDecimal.h"
#include "ClsLivro.h"
#include "ClsRefeicao.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Exercises the decimal helpers, the meal-day list and the book entity in memory, without a
// database. The decimal tests go from comparison after rounding, through text that ignores the
// locale, to the stored form of a typed leftover. The meal and book tests then fill one object,
// copy it and check field by field what the copy took and what it left out. Objects are local to
// each test; the one process-wide state touched is the default QLocale, which the second test
// replaces while it runs.
TEST(Decimal, ComparacaoComArredondamentoFixo)
{
    // In binary doubles 0.1 + 0.2 gives 0.30000000000000004, so a plain == would fail and a plain
    // > would hold. Both sides are rounded before they are compared.
    EXPECT_TRUE(Decimal::Iguais(0.1 + 0.2, 0.3));
    EXPECT_FALSE(Decimal::Menor(0.1 + 0.2, 0.3));
    // Without a third argument the comparison keeps three decimals: 2.999 stays below 3.000, while
    // 2.9999 on the next line rounds to 3.000 and counts as equal.
    EXPECT_TRUE(Decimal::Menor(2.999, 3.0));
    EXPECT_TRUE(Decimal::Iguais(2.9999, 3.0));  // beyond the quantity decimals
    EXPECT_TRUE(Decimal::Maior(10.001, 10.0));
    // A tiny negative remainder rounds to zero, so it does not count as less than zero.
    EXPECT_TRUE(Decimal::Iguais(-0.0001, 0.0));
    // The third argument replaces the default number of decimals, and the result is the sign of
    // the comparison: 1.004 becomes 1.00 and gives 0, 1.005 becomes 1.01 and gives 1.
    EXPECT_EQ(Decimal::Comparar(1.004, 1.0, 2), 0);
    EXPECT_EQ(Decimal::Comparar(1.005, 1.0, 2), 1);  // 1.005 is rounded as written
    // The double nearest to 2.675 lies slightly below it, and multiplying by 100 and rounding
    // would give 2.67. The expected 2.68 follows the decimal digits instead.
    EXPECT_DOUBLE_EQ(Decimal::Arredondar(2.675, 2), 2.68);
    // A half goes away from zero for negative numbers too: -2.5 becomes -3, not -2.
    EXPECT_DOUBLE_EQ(Decimal::Arredondar(-2.5, 0), -3);
}

TEST(Decimal, TextoSemLocalidade)
{
    // A default-built QLocale takes the current default, kept here so the end of the test can put
    // it back; setDefault affects the whole process.
    const QLocale antes;
    // Brazilian Portuguese writes a decimal comma and groups thousands with dots, so the dotted,
    // ungrouped texts expected below show that ParaTexto ignores the default locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(Decimal::ParaTexto(7.5, 2), QStringLiteral("7.50"));
    EXPECT_EQ(Decimal::ParaTexto(1234567.891, 2), QStringLiteral("1234567.89"));
    // The value rounds to zero and the sign goes with it: "0.00", not "-0.00".
    EXPECT_EQ(Decimal::ParaTexto(-0.001, 2), QStringLiteral("0.00"));
    EXPECT_EQ(Decimal::ParaTexto(7.5, 3), QStringLiteral("7.500"));
    EXPECT_EQ(Decimal::ParaTexto(3, 0), QStringLiteral("3"));

    // Comma and dot both serve as the decimal separator, outer blanks are ignored and the integer
    // part may be missing. Thousands separators are refused, since "1.234,5" holds two separators,
    // and so is "inf". In the invalid rows valor is a filler that is not compared.
    const struct {
        const char* texto;
        bool valido;
        double valor;
    } leituras[] = {{"7.5", true, 7.5}, {"7,5", true, 7.5}, {" 12 ", true, 12}, {",5", true, 0.5},
                    {"", false, 0},     {"abc", false, 0},  {"1.234,5", false, 0}, {"1,234,5", false, 0},
                    {"7,5x", false, 0}, {"inf", false, 0}};
    for (const auto& l : leituras) {
        SCOPED_TRACE(l.texto);
        const auto valor = Decimal::DeTexto(QString::fromUtf8(l.texto));
        ASSERT_EQ(valor.has_value(), l.valido);
        if (l.valido) {
            EXPECT_DOUBLE_EQ(*valor, l.valor);
        }
    }
    QLocale::setDefault(antes);
}

TEST(Decimal, SobraGuardadaComPontoEDuasCasas)
{
    // Input without digits is stored as "0", while a typed number gets a dot and two decimals,
    // even where that rounds it: "0,005" becomes "0.01".
    const struct {
        const char* digitado;
        const char* guardado;
    } casos[] = {{"", "0"}, {"  ", "0"}, {",", "0"}, {"3,5", "3.50"}, {"999999,99", "999999.99"}, {"0,005", "0.01"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(Decimal::SobraParaArmazenar(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.guardado));
    }
    // Text that is not a number gives an empty optional, which keeps a typing error apart from a
    // blank field stored as "0".
    EXPECT_FALSE(Decimal::SobraParaArmazenar(QStringLiteral("3,5,1")).has_value());
}

// Builds a day with just the date and the meal set; the caller gets ownership and passes it on to
// the list.
std::unique_ptr<TItemRefeicao> Dia(TData data, const char* refeicao)
{
    auto item = std::make_unique<TItemRefeicao>();
    item->SetData(data);
    item->SetRefeicao(QString::fromUtf8(refeicao));
    return item;
}

TEST(Refeicao, DiasPorDataECopia)
{
    TRefeicao refeicao;
    EXPECT_EQ(refeicao.Itens()->Count(), 0);
    EXPECT_EQ(refeicao.Itens()->PorData(TData(2024, 2, 1)), nullptr);

    // Adicionar takes the ownership and returns the plain pointer, which is not used again after
    // Limpar below.
    TItemRefeicao* primeiro = refeicao.Itens()->Adicionar(Dia(TData(2024, 2, 1), "SOPA"));
    refeicao.Itens()->Adicionar(Dia(TData(2024, 2, 1), "ARROZ"));
    // A null item is ignored, so the count stays at 2.
    refeicao.Itens()->Adicionar(nullptr);
    EXPECT_EQ(refeicao.Itens()->Count(), 2);
    // Two items share this date, and the search returns the one added first.
    EXPECT_EQ(refeicao.Itens()->PorData(TData(2024, 2, 1)), primeiro);
    EXPECT_EQ(refeicao.Itens()->PorData(TData(2024, 2, 2)), nullptr);
    EXPECT_EQ(refeicao.Itens()->PorData(TData()), nullptr);

    primeiro->SetQuantidadeSolicitada(120);
    primeiro->SetCodigoRefeicao(4);
    primeiro->SetSobraSuja(QStringLiteral("1.25"));
    primeiro->SetQuantidadeServida(118);
    primeiro->SetCodigo(31);
    primeiro->SetSobraLimpa(QStringLiteral("0.50"));
    // Set on the source so that the check after Atribuir can tell that the pending actions are not
    // copied.
    primeiro->SetAcoes({EnAcao::Alteracao});
    TItemRefeicao copia;
    EXPECT_EQ(copia.SobraLimpa(), QStringLiteral("0"));
    EXPECT_EQ(copia.SobraSuja(), QStringLiteral("0"));
    copia.Atribuir(primeiro);
    EXPECT_EQ(copia.QuantidadeSolicitada(), 120);
    EXPECT_EQ(copia.CodigoRefeicao(), 4);
    EXPECT_EQ(copia.SobraSuja(), QStringLiteral("1.25"));
    EXPECT_EQ(copia.QuantidadeServida(), 118);
    EXPECT_EQ(copia.Codigo(), 31);
    EXPECT_EQ(copia.Refeicao(), QStringLiteral("SOPA"));
    EXPECT_EQ(copia.SobraLimpa(), QStringLiteral("0.50"));
    EXPECT_EQ(copia.Data(), TData(2024, 2, 1));
    EXPECT_TRUE(copia.Acoes().Vazio());

    refeicao.Itens()->Limpar();
    EXPECT_EQ(refeicao.Itens()->Count(), 0);
}

TEST(Livro, NovoExemplarDeUmLivroRetiradoEEmprestado)
{
    // The fields get values that differ from those of a new book, so one forgotten by the copy
    // shows up as a failed comparison.
    TLivro livro;
    livro.SetCodigo(12);
    livro.SetIdentificacao(QStringLiteral("BIB-0012"));
    livro.SetDataAquisicao(TData(2019, 5, 2));
    livro.SetTitulo(QStringLiteral("DOM CASMURRO"));
    livro.SetAutores(QStringLiteral("MACHADO DE ASSIS"));
    livro.SetEditora(QStringLiteral("GARNIER"));
    livro.SetEdicao(QStringLiteral("3"));
    livro.SetVolume(QStringLiteral("1"));
    livro.SetAno(QStringLiteral("1899"));
    livro.SetIsbn(QStringLiteral("978-85"));
    livro.SetLocalizacao(QStringLiteral("E1"));
    livro.SetIdioma(QStringLiteral("PORTUGUÊS"));
    livro.SetCategoria(QStringLiteral("ROMANCE"));
    livro.SetAssunto(QStringLiteral("LITERATURA"));
    livro.SetClassificacao(QStringLiteral("869.3"));
    livro.SetResenha(QStringLiteral("RESENHA"));
    livro.SetEmprestado(true);
    livro.SetDataInativo(TData(2023, 1, 9));
    livro.SetInativo(true);
    livro.SetMotivoInativo(QStringLiteral("DANIFICADO"));
    livro.SetObservacao(QStringLiteral("OBS"));

    const std::unique_ptr<TLivro> novo = livro.NovoExemplar();
    ASSERT_NE(novo.get(), &livro);
    // What identifies or describes the single physical copy starts afresh: code, identification,
    // loan and withdrawal. The acquisition date and the bibliographic data below are kept.
    EXPECT_EQ(novo->Codigo(), 0);
    EXPECT_TRUE(novo->Identificacao().isEmpty());
    EXPECT_FALSE(novo->Emprestado());
    EXPECT_FALSE(novo->Inativo());
    EXPECT_TRUE(novo->DataInativo().Vazia());
    EXPECT_TRUE(novo->MotivoInativo().isEmpty());
    EXPECT_EQ(novo->DataAquisicao(), TData(2019, 5, 2));
    EXPECT_EQ(novo->Titulo(), QStringLiteral("DOM CASMURRO"));
    EXPECT_EQ(novo->Autores(), QStringLiteral("MACHADO DE ASSIS"));
    EXPECT_EQ(novo->Editora(), QStringLiteral("GARNIER"));
    EXPECT_EQ(novo->Edicao(), QStringLiteral("3"));
    EXPECT_EQ(novo->Volume(), QStringLiteral("1"));
    EXPECT_EQ(novo->Ano(), QStringLiteral("1899"));
    EXPECT_EQ(novo->Isbn(), QStringLiteral("978-85"));
    EXPECT_EQ(novo->Localizacao(), QStringLiteral("E1"));
    EXPECT_EQ(novo->Idioma(), QStringLiteral("PORTUGUÊS"));
    EXPECT_EQ(novo->Categoria(), QStringLiteral("ROMANCE"));
    EXPECT_EQ(novo->Assunto(), QStringLiteral("LITERATURA"));
    EXPECT_EQ(novo->Classificacao(), QStringLiteral("869.3"));
    EXPECT_EQ(novo->Resenha(), QStringLiteral("RESENHA"));
    EXPECT_EQ(novo->Observacao(), QStringLiteral("OBS"));
    // The source is left as it was.
    EXPECT_EQ(livro.Codigo(), 12);
    EXPECT_TRUE(livro.Inativo());
    EXPECT_EQ(livro.Identificacao(), QStringLiteral("BIB-0012"));

    // An acquisition date that was not set stays empty in the new copy.
    TLivro semData;
    EXPECT_TRUE(semData.NovoExemplar()->DataAquisicao().Vazia());

    // Atribuir takes every field: the bibliographic ones NovoExemplar keeps
    // (above, it copies through Atribuir) and those it leaves out.
    TLivro copia;
    copia.Atribuir(&livro);
    EXPECT_EQ(copia.Codigo(), 12);
    EXPECT_EQ(copia.Identificacao(), QStringLiteral("BIB-0012"));
    EXPECT_TRUE(copia.Emprestado());
    EXPECT_TRUE(copia.Inativo());
    EXPECT_EQ(copia.DataInativo(), TData(2023, 1, 9));
    EXPECT_EQ(copia.MotivoInativo(), QStringLiteral("DANIFICADO"));
}

}  // namespace
