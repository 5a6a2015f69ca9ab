// The rules of the series-entry window without a window: order items, the
// totals questions, the grid's keys, Enter moves, grade limit and format,
// the grid's rows against the entry's rows, and the locks.
#include "ClsDisciplinaHistorico.h"
#include "ClsSerieHistorico.h"
#include "UntRegrasSerieHistorico.h"

#include <gtest/gtest.h>

using namespace RegrasSerieHistorico;

// The two functions are opposites: TextosOrdens adds the "ª" for display and OrdemDoTexto gets the
// number back. The leading "0ª" is there when the second argument is 8 and gone when it is 9,
// while the list passed in holds just "1" and "2" in both calls.
TEST(RegrasSerieHistorico, OrdensZeroSoParaCursoDeOitoSeries)
{
    const QStringList ordens{QStringLiteral("1"), QStringLiteral("2")};
    EXPECT_EQ(TextosOrdens(ordens, 8), (QStringList{QStringLiteral("0ª"), QStringLiteral("1ª"), QStringLiteral("2ª")}));
    EXPECT_EQ(TextosOrdens(ordens, 9), (QStringList{QStringLiteral("1ª"), QStringLiteral("2ª")}));
    EXPECT_EQ(OrdemDoTexto(QStringLiteral("0ª")), 0);
    EXPECT_EQ(OrdemDoTexto(QStringLiteral("12ª")), 12);
    // Empty text must give -1, because 0 is a real order ("0ª") and could not mean "nothing
    // chosen".
    EXPECT_EQ(OrdemDoTexto(QString()), -1);
}

// Each case gives the fields whose typed total needs a confirmation from the user; an empty list
// means the save goes on without a question.
TEST(RegrasSerieHistorico, PerguntasDosTotais)
{
    const struct {
        const char* caso;
        // Dashes and empty cells are skipped in the sums: "-", "" and "10" add up to 10 and match
        // a typed "10".
        QStringList aulas, faltas;
        // The totals are compared by value and not by spelling: 40:00 + 40:30 matches both "80:30"
        // and "80,5".
        const char* totalAulas;
        // A total ending in "%" is not held against the sum of the rows, so rows adding to 10
        // beside "20%" raise no question. An empty total raises none either.
        const char* totalFaltas;
        // Minimum attendance in percent, or -1 when there is no calendar. With 100:00 given and
        // 30:00 missed the attendance is 70%, so 75 raises the Faltas question although the sums
        // match, and -1 raises none.
        double frequencia;
        QList<EnCampoTotal> perguntas;
    } casos[] = {
        {"percentual de faltas passa sem perguntas", {"40"}, {"10"}, "40", "20%", 75, {}},
        {"h:mm conferem", {"40:00", "40:30"}, {}, "80:30", "", 75, {}},
        {"soma simples confere", {"40:00", "40:30"}, {}, "80,5", "", 75, {}},
        {"aulas não conferem", {"40", "40"}, {}, "81", "", 75, {EnCampoTotal::Aulas}},
        {"faltas não conferem", {"40"}, {"3", "4"}, "40", "8", -1, {EnCampoTotal::Faltas}},
        {"frequência abaixo do mínimo", {"100:00"}, {"30:00"}, "100:00", "30:00", 75, {EnCampoTotal::Faltas}},
        {"sem calendário não há frequência", {"100:00"}, {"30:00"}, "100:00", "30:00", -1, {}},
        {"traços e vazios fora da soma", {"-", "", "10"}, {"-"}, "10", "", 75, {}},
    };
    for (const auto& c : casos) {
        const QList<TPergunta> perguntas = PerguntasTotais(c.aulas, c.faltas, QString::fromUtf8(c.totalAulas),
                                                           QString::fromUtf8(c.totalFaltas), c.frequencia);
        QList<EnCampoTotal> campos;
        for (const TPergunta& p : perguntas)
            campos << p.Campo;
        EXPECT_EQ(campos, c.perguntas) << c.caso;
    }
    // The rows add up to 80 and a half hours, so a typed "80" differs. The message shows the sum
    // in the h:mm form of the rows and the total exactly as it was typed.
    const QList<TPergunta> aulas = PerguntasTotais({QStringLiteral("40:00"), QStringLiteral("40:30")}, {},
                                                   QStringLiteral("80"), QString(), 75);
    // Stops the test here on an empty list, since first() below needs an element.
    ASSERT_EQ(aulas.size(), 1);
    EXPECT_EQ(aulas.first().Texto, QStringLiteral("A soma dos valores das aulas dadas das disciplinas: '80:30' não confere "
                                                  "com o valor digitado no total: '80'.\nDeseja continuar a salvar os "
                                                  "dados?"));
}

// TeclaGrade returns the character that goes into the cell, which may differ from the key pressed:
// "." becomes "," and "a" becomes "A" in the grade column.
TEST(RegrasSerieHistorico, TeclasDaGrade)
{
    const struct {
        int coluna;
        // What the cell holds before the key. It decides on repeats and length: a second "," or
        // ":" is refused, as is a ninth character in ColNota or a seventh in ColFaltas.
        const char* texto;
        char tecla;
        // For ColNota this chooses between numbers and concepts: with 2 decimals "A" is refused,
        // with 0 a letter is taken. The dash is taken in an empty cell even with decimals.
        int decimais;
        // In area-only mode ColItemArea refuses the same "x" it takes otherwise.
        bool somenteAreas;
        char aceita;  // 0: refused
    } casos[] = {
        {ColNota, "7", '.', 2, false, ','},   {ColNota, "7,", ',', 2, false, 0},  {ColNota, "", 'A', 2, false, 0},
        {ColNota, "", '-', 2, false, '-'},    {ColNota, "", 'a', 0, false, 'A'},  {ColNota, "", '%', 0, false, '%'},
        {ColNota, "12345678", '1', 0, false, 0}, {ColAulas, "40:", ':', 0, false, 0}, {ColAulas, "40", ':', 0, false, ':'},
        {ColFaltas, "123456", '7', 0, false, 0}, {ColAulas, "4", 'x', 0, false, 0}, {ColItemArea, "", 'x', 0, false, 'x'},
        {ColDisciplina, "", 'A', 0, false, 0}, {ColItemArea, "", '\'', 0, false, 0}, {ColItemArea, "", 'x', 0, true, 0},
    };
    for (const auto& c : casos) {
        const QChar r = TeclaGrade(c.coluna, QString::fromLatin1(c.texto), QLatin1Char(c.tecla), c.decimais, c.somenteAreas);
        // A refused key comes back as the null QChar, so the 0 in the table is turned into one
        // before comparing.
        EXPECT_EQ(r, c.aceita ? QChar(QLatin1Char(c.aceita)) : QChar()) << c.coluna << " " << c.texto << " " << c.tecla;
    }
}

// Order 1 goes along the row and then to the start of the next one; order 2 goes down the column
// and then to the top of the next one; order 3 stays put. In orders 1 and 2 the last cell of the
// grid asks for the save.
TEST(RegrasSerieHistorico, EnterPorLinhasOuColunasAteSalvar)
{
    const struct {
        int ordem, linha, coluna;
        TDestino destino;
    } casos[] = {
        {1, 0, ColNota, {0, ColAulas}},
        {1, 0, ColProfessor, {1, ColDisciplina}},
        {1, 19, ColProfessor, {19, ColProfessor, true}},
        {2, 0, ColNota, {1, ColNota}},
        {2, 19, ColNota, {0, ColAulas}},
        {2, 19, ColProfessor, {19, ColProfessor, true}},
        {3, 0, ColNota, {0, ColNota, false, true}},
    };
    for (const auto& c : casos) {
        // The grid has 20 rows, so row 19 is the last. In order 2, ColNota on row 19 leads to row
        // 0 of ColAulas.
        const TDestino d = ProximaCelula(c.linha, c.coluna, 20, c.ordem);
        EXPECT_EQ(d.Salvar, c.destino.Salvar) << c.ordem << " " << c.linha << " " << c.coluna;
        EXPECT_EQ(d.Parado, c.destino.Parado) << c.ordem << " " << c.linha << " " << c.coluna;
        // Row and column are compared only for a real move; when saving or staying, the flags
        // alone are the result.
        if (!d.Salvar && !d.Parado) {
            EXPECT_EQ(d.Linha, c.destino.Linha) << c.ordem << " " << c.linha << " " << c.coluna;
            EXPECT_EQ(d.Coluna, c.destino.Coluna) << c.ordem << " " << c.linha << " " << c.coluna;
        }
    }
}

TEST(RegrasSerieHistorico, NotaContraOPesoEComAsDecimais)
{
    // An empty text means no warning. A grade equal to the weight passes, so the limit is
    // inclusive, and a concept such as "A" is not compared at all.
    EXPECT_TRUE(AvisoNota(QStringLiteral("10"), 10).isEmpty());
    EXPECT_EQ(AvisoNota(QStringLiteral("10,5"), 10), QStringLiteral("O valor da nota: 10,5 é superior ao peso do ano: 10."));
    EXPECT_TRUE(AvisoNota(QStringLiteral("A"), 10).isEmpty());
    EXPECT_EQ(NotaFormatada(QStringLiteral("7"), 1), QStringLiteral("7,0"));
    EXPECT_EQ(NotaFormatada(QStringLiteral("7,5"), 2), QStringLiteral("7,50"));
    // With 0 decimals the text stays as it is, and so does a concept whatever the decimals;
    // numbers are padded with zeros, as 7,5 to 7,50.
    EXPECT_EQ(NotaFormatada(QStringLiteral("7"), 0), QStringLiteral("7"));
    EXPECT_EQ(NotaFormatada(QStringLiteral("B"), 2), QStringLiteral("B"));
    EXPECT_EQ(QuantidadeLinhas(25), 25);  // with its header row, 26
    // Short lists are filled up to the minimum, so 3 disciplines still give kLinhasMinimas rows.
    EXPECT_EQ(QuantidadeLinhas(3), kLinhasMinimas);
}

// Goes the whole way round: LinhasDaSerie makes the rows, the test edits them as a user would, and
// AtribuirDisciplinas brings them back into the entry, marking each changed discipline with the
// action to be saved.
TEST(RegrasSerieHistorico, LinhaEditadaGuardaOPeriodoENomeApagadoExclui)
{
    TSerieHistorico serie;
    // The new discipline must receive this key from the entry, which is checked at the end of the
    // first part.
    serie.SetCodigoSerieHistorico(5);
    for (int codigo : {11, 12}) {
        auto d = std::make_unique<TDisciplinaHistorico>();
        d->SetCodigoDisciplinaHistorico(codigo);
        d->SetNomeDisciplinaHistorico(QStringLiteral("D%1").arg(codigo));
        // The period fields must survive an edit of another cell in the same row.
        d->SetOrdemPeriodo(2);
        d->SetNomePeriodo(QStringLiteral("2º BIMESTRE"));
        d->SetMediaPeriodo(QStringLiteral("6,00"));
        serie.ListaDisciplinasHistorico()->Adiciona(std::move(d));
    }
    // Rows follow the list's order: row 0 is key 11 and row 1 is key 12.
    TLinhas linhas = LinhasDaSerie(serie);
    // The spaces around the grade are trimmed on the way back, leaving "8,5".
    linhas[0][ColNota] = QStringLiteral(" 8,5 ");
    // Clearing the name of a stored discipline marks it for deletion but keeps it in the list, so
    // that the save still finds its key.
    linhas[1][ColDisciplina] = QString();
    linhas << QStringList{QString(), QStringLiteral("ARTE"), QString(), QString(), QString(), QString(), QString(),
                          QString(), QString()};
    // A row with nothing in it adds no discipline: four rows go in and three disciplines come out.
    linhas << QStringList(QuantidadeColunas);
    AtribuirDisciplinas(linhas, serie, false);

    const TListaDisciplinasHistorico* lista = serie.ListaDisciplinasHistorico();
    ASSERT_EQ(lista->Quantidade(), 3);
    const TDisciplinaHistorico* editada = lista->PorCodigo(11);
    ASSERT_NE(editada, nullptr);
    EXPECT_EQ(editada->Nota(), QStringLiteral("8,5"));
    EXPECT_EQ(editada->OrdemPeriodo(), 2);
    EXPECT_EQ(editada->NomePeriodo(), QStringLiteral("2º BIMESTRE"));
    EXPECT_EQ(editada->MediaPeriodo(), QStringLiteral("6,00"));
    EXPECT_EQ(editada->Acoes(), EnAcoes{EnAcao::Alteracao});
    EXPECT_EQ(lista->PorCodigo(12)->Acoes(), EnAcoes{EnAcao::Exclusao});
    EXPECT_EQ(lista->Item(2)->NomeDisciplinaHistorico(), QStringLiteral("ARTE"));
    EXPECT_EQ(lista->Item(2)->Acoes(), EnAcoes{EnAcao::Inclusao});
    EXPECT_EQ(lista->Item(2)->CodigoSerieHistorico(), 5);

    // Area-only: only the areas of keyed rows change.
    TLinhas areas = LinhasDaSerie(serie);
    areas[0][ColArea] = QStringLiteral("LINGUAGENS");
    // Changed on purpose although area-only mode must ignore it: the grade has to remain "8,5"
    // afterwards.
    areas[0][ColNota] = QStringLiteral("1");
    AtribuirDisciplinas(areas, serie, true);
    EXPECT_EQ(lista->PorCodigo(11)->NomeAreaConhecimento(), QStringLiteral("LINGUAGENS"));
    EXPECT_EQ(lista->PorCodigo(11)->Nota(), QStringLiteral("8,5"));
}

TEST(RegrasSerieHistorico, DisciplinaRepetidaPorNomeExato)
{
    TLinhas linhas(3, QStringList(QuantidadeColunas));
    linhas[0][ColDisciplina] = QStringLiteral("ARTE");
    linhas[2][ColDisciplina] = QStringLiteral("ARTE");
    EXPECT_TRUE(DisciplinaRepetida(linhas, 2));
    // "ARTE" is only the beginning of "ARTES", and a partial match does not count as a repeat.
    linhas[2][ColDisciplina] = QStringLiteral("ARTES");
    EXPECT_FALSE(DisciplinaRepetida(linhas, 2));
    EXPECT_FALSE(DisciplinaRepetida(linhas, 1));
}

// The same class order with an unfinished class gives Turma and a finished one gives Ata. With
// another order, a promotion still gives Turma; without it nothing is locked, even with 4 in the
// last field.
TEST(RegrasSerieHistorico, TabelaDeBloqueios)
{
    // aluno, curso, calendário atual, tem calendário, mesma ordem, finalizado, promoção, ata
    const struct {
        // The last field matters only in some situations. Without the course match, 4 locks as Ata
        // if there is a calendar and locks nothing if there is none; 0 locks nothing.
        TSituacaoBloqueio s;
        EnBloqueio esperado;
    } casos[] = {
        {{true, true, true, true, true, true, false, 0}, EnBloqueio::Ata},
        {{true, true, true, true, true, false, false, 0}, EnBloqueio::Turma},
        {{true, true, true, true, false, false, true, 0}, EnBloqueio::Turma},
        {{true, true, true, true, false, false, false, 4}, EnBloqueio::Nenhum},
        {{true, false, false, true, false, false, false, 4}, EnBloqueio::Ata},
        {{true, false, false, false, false, false, false, 4}, EnBloqueio::Nenhum},
        {{true, false, false, true, false, false, false, 0}, EnBloqueio::Nenhum},
        {{false, false, false, false, false, false, false, 4}, EnBloqueio::Ata},
        {{false, false, false, false, false, false, false, 0}, EnBloqueio::Nenhum},
    };
    int i = 0;
    for (const auto& c : casos)
        EXPECT_EQ(DecidirBloqueio(c.s), c.esperado) << "caso " << i++;
}
