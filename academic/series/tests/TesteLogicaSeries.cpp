// The series logic on a real database: saving and loading a series, its
// final-average rule, the uniqueness checks within a course, the census
// stages, the periods a formula names, the calculation inputs of a course,
// deleting, and the search by name.
#include "ClsCalculo.h"
#include "ClsConjuntoDados.h"
#include "ClsDisciplina.h"
#include "ClsPeriodoLetivo.h"
#include "EnumSerieEtapa.h"
#include "SuporteSeries.h"
#include "UntDatabaseAccess.h"
#include "UntLGDisciplinas.h"
#include "UntLGPeriodosLetivos.h"
#include "UntOrigemDados.h"

namespace {

// Fixture for the tests that need rows in the database. To the helpers of TesteSeries it adds a
// ready-made series held in memory and a row count.
class LogicaSeries : public TesteSeries {
protected:
    // Builds a series in memory without touching the database. The key is not set here, so a save
    // with EnAcao::Inclusao has to supply it, and neither are the workload and the lessons per
    // day, which the NULL check of the first save test relies on. The stage is fixed at Ano1, so
    // two series made here for one course share it.
    std::unique_ptr<TSerie> NovaSerie(int curso, const QString& nome, int ordem)
    {
        auto serie = std::make_unique<TSerie>();
        serie->SetCodigoCurso(curso);
        serie->SetCodigoSerieEtapa(EnSerieEtapa::Ano1);
        serie->SetCodigoOrdem(ordem);
        serie->SetModulo(TiposEnumerados::ModuloI);
        serie->SetNome(nome);
        serie->SetAvaliacao(EnTipoAvaliacao::AvalMedia);
        serie->SetCriterioMediaFinal(EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes);
        return serie;
    }

    // Counts the rows of a table that meet the condition; the default "1 = 1" keeps the WHERE
    // clause valid and counts the whole table. Both texts are pasted into the SQL, so pass only
    // fixed names and numbers made by the test.
    int Linhas(const QString& tabela, const QString& condicao = QStringLiteral("1 = 1"))
    {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, condicao)).toInt();
    }
};

}

// A plain TEST without the fixture, because the checks on Criou() need a start where no logic
// object exists yet. It follows who makes each instance and who frees it, once from the series
// side and once from the period side.
TEST(LogicasSeries, CadaUmaExisteUmaVezEQuemCriaLibera)
{
    {
        // The use lives in an inner block so that its destructor runs before the checks below the
        // brace, which expect the instances to be gone.
        TUsoLogica<TLGSeries> series;
        ASSERT_TRUE(series.Criou());
        EXPECT_NE(TLGPeriodosLetivos::Instancia(), nullptr) << "the series logic makes the period logic";
        EXPECT_NE(TLGDisciplinas::Instancia(), nullptr);
        // Declared after series, so it is destroyed first. As it did not create the instance, its
        // end must not free what series still uses.
        TUsoLogica<TLGSeries> outra;
        EXPECT_FALSE(outra.Criou()) << "a second use keeps the instance";
        EXPECT_EQ(&*outra, &*series);
        // The period logic already exists, made along with the series logic, so there is nothing
        // to create and the answer is false.
        EXPECT_FALSE(TLGPeriodosLetivos::CriarSeAusente());
    }
    EXPECT_EQ(TLGSeries::Instancia(), nullptr);
    EXPECT_EQ(TLGPeriodosLetivos::Instancia(), nullptr) << "freed with the series logic that made it";
    EXPECT_EQ(TLGDisciplinas::Instancia(), nullptr);

    // Made the other way round, each still stops at the other's instance.
    {
        // Here the period logic comes first and brings the series logic with it. The two refer to
        // each other, so the series logic has to take up the period instance already there; making
        // its own would give a second one.
        TUsoLogica<TLGPeriodosLetivos> periodos;
        ASSERT_TRUE(periodos.Criou());
        ASSERT_NE(TLGSeries::Instancia(), nullptr);
        EXPECT_EQ(TLGSeries::Instancia()->LogicaPeriodos(), &*periodos);
    }
    EXPECT_EQ(TLGSeries::Instancia(), nullptr);
    EXPECT_EQ(TLGDisciplinas::Instancia(), nullptr);
}

// Follows one good insert down to its columns and its log line, then two saves that must fail, and
// checks that those two change neither the table, the log nor the key in the object.
TEST_F(LogicaSeries, SalvarSerieNovaComNulosChaveELinhaDeLog)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    auto serie = NovaSerie(curso, QStringLiteral("1º ANO"), 1);
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Inclusao, *serie));
    // The save writes the new key back into the object; the queries below depend on it.
    const int chave = serie->CodigoSerie();
    ASSERT_GT(chave, 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABSERIE WHERE CARGAHORARIA IS NULL AND AULASDIA IS NULL "
                                        "AND CODIGOSERIE = %1").arg(chave))
                  .toInt(),
              1)
        << "a workload and lessons per day of 0 are stored as NULL, and committed";
    // The criterion set by NovaSerie has no formula text, so the column holds a fixed word for it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT FORMULAMEDIAFINAL FROM TABSERIE WHERE CODIGOSERIE = :C"),
                    {{QStringLiteral("C"), chave}}),
              QStringLiteral("MAIOR_ENTRE_MEDIA_RECUPERACOES"));
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("INCLUSÃO DO REGISTRO Nº %1 DE SÉRIES").arg(chave));

    // A failed save leaves nothing behind and gives back the key it had.
    const QString ultima = UltimaLinhaLog();
    // The name has 35 characters and is there to make the insert fail. The key must read 0
    // afterwards, so that the object still counts as unsaved.
    auto longa = NovaSerie(curso, QStringLiteral("UM NOME LONGO DEMAIS PARA UMA SÉRIE"), 2);
    EXPECT_FALSE(Logica().PersistirSerie(EnAcao::Inclusao, *longa));
    EXPECT_EQ(longa->CodigoSerie(), 0);
    auto sumida = NovaSerie(curso, QStringLiteral("2º ANO"), 2);
    // No row has key 9999, so the update finds nothing to change. That has to come back as a
    // failure, with the key left as the caller set it.
    sumida->SetCodigoSerie(9999);
    EXPECT_FALSE(Logica().PersistirSerie(EnAcao::Alteracao, *sumida)) << "a series that is gone is not saved";
    EXPECT_EQ(sumida->CodigoSerie(), 9999);
    EXPECT_EQ(Linhas(QStringLiteral("TABSERIE")), 1);
    EXPECT_EQ(UltimaLinhaLog(), ultima);
    // An empty name means that no logical transaction was left open by the two failures; one left
    // open would reach into whatever is saved next.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

// One column holds either a fixed word for a built-in criterion or the text of a custom formula.
// The test reads each form back, then changes a series and reads it again.
TEST_F(LogicaSeries, RegraDaMediaFinalGuardadaNaMesmaColuna)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    // guardado is the raw column text; criterio and formula are what the loaded series must show
    // for it.
    struct Caso {
        QString guardado;
        EnCriterioMediaFinal::Valores criterio;
        QString formula;
    };
    // The two fixed words give their criterion and an empty formula. The third text is neither
    // word, so it is read as a custom formula and returned whole, closing "#" included.
    const Caso casos[] = {
        {QStringLiteral("ULTIMA_RECUPERACAO"), EnCriterioMediaFinal::UltimaRecuperacao, QString()},
        {QStringLiteral("MAIOR_ENTRE_RECUPERACOES"), EnCriterioMediaFinal::MaiorEntreRecuperacoes, QString()},
        {QStringLiteral("(M+B5)/2#"), EnCriterioMediaFinal::FormulaPersonalizada, QStringLiteral("(M+B5)/2#")},
    };
    int ordem = 0;
    for (const Caso& caso : casos) {
        ++ordem;
        // The row is put in by InserirSerie and not by PersistirSerie, so reading is checked apart
        // from saving: a mistake made the same way in both could not cancel itself out.
        const int chave = InserirSerie(curso, QStringLiteral("SÉRIE %1").arg(ordem), ordem, 14,
                                       QStringLiteral("MÉDIA"), caso.guardado);
        auto serie = Logica().RecuperarSerie(chave);
        ASSERT_NE(serie, nullptr);
        EXPECT_EQ(serie->CriterioMediaFinal(), caso.criterio) << caso.guardado.toStdString();
        EXPECT_EQ(serie->FormulaMediaFinal(), caso.formula);
        EXPECT_EQ(serie->Modulo(), TiposEnumerados::ModuloI);
        EXPECT_EQ(serie->AulasDia(), 5.0);
        EXPECT_EQ(serie->NomeCurso(), QStringLiteral("ENSINO FUNDAMENTAL"));
    }
    auto serie = Logica().RecuperarSerie(InserirSerie(curso, QStringLiteral("SÉRIE 4"), 4));
    serie->SetCriterioMediaFinal(EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes);
    // A value with a fraction, so that a loss of decimals on the way to the column or back would
    // show.
    serie->SetAulasDia(4.5);
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Alteracao, *serie));
    auto lida = Logica().RecuperarSerie(serie->CodigoSerie());
    EXPECT_EQ(lida->CriterioMediaFinal(), EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes);
    EXPECT_EQ(lida->AulasDia(), 4.5);
    EXPECT_EQ(Logica().RecuperarSerie(123456), nullptr) << "a series that does not exist";
}

// Disciplines and periods come back in the order given to them, not in the
// order they were written (their keys).
TEST_F(LogicaSeries, DisciplinasEPeriodosLidosPelaOrdemNaoPelaChave)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    const int chave = InserirSerie(curso, QStringLiteral("1º ANO"), 1);
    // Written in the order 3, 1, 2, so the keys and the order numbers disagree. Sorted by order
    // number the names are MATEMÁTICA, HISTÓRIA, ARTE; sorted by key ARTE would come first.
    InserirDisciplina(chave, QStringLiteral("ARTE"), 3);
    InserirDisciplina(chave, QStringLiteral("MATEMÁTICA"), 1);
    InserirDisciplina(chave, QStringLiteral("HISTÓRIA"), 2);
    // The second period is written first, for the same reason.
    InserirPeriodo(chave, 2, QStringLiteral("2º BIMESTRE"));
    InserirPeriodo(chave, 1, QStringLiteral("1º BIMESTRE"));
    auto serie = Logica().RecuperarSerie(chave);
    ASSERT_NE(serie, nullptr);
    QStringList disciplinas, periodos;
    for (const TDisciplina* disciplina : *serie->ListaDisciplinas())
        disciplinas << disciplina->Nome();
    for (const TPeriodoLetivo* periodo : *serie->ListaPeriodosLetivos())
        periodos << periodo->Nome();
    EXPECT_EQ(disciplinas, (QStringList{QStringLiteral("MATEMÁTICA"), QStringLiteral("HISTÓRIA"), QStringLiteral("ARTE")}));
    EXPECT_EQ(periodos, (QStringList{QStringLiteral("1º BIMESTRE"), QStringLiteral("2º BIMESTRE")}));
}

// Each check looks for any other series with the value, whatever the
// first row read.
TEST_F(LogicaSeries, DuplicadosSaoQualquerOutraSerieDoCurso)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    const int outroCurso = CriarCurso(QStringLiteral("OUTRO CURSO"));
    // These two rows share name, order and stage on purpose. A check that read one matching row
    // and compared its key with the series being edited would miss the other row whenever it met
    // its own first; asking for both keys covers either reading order.
    const int primeira = InserirSerie(curso, QStringLiteral("1º ANO"), 1, 14);
    const int repetida = InserirSerie(curso, QStringLiteral("1º ANO"), 1, 14);
    const int unica = InserirSerie(curso, QStringLiteral("2º ANO"), 2, 15);
    // A name, order and stage found only in the other course, to show that the checks stop at the
    // course given.
    InserirSerie(outroCurso, QStringLiteral("3º ANO"), 3, 16);

    EXPECT_TRUE(Logica().ExisteNomeSerie(curso, primeira, QStringLiteral("1º ANO")));
    EXPECT_TRUE(Logica().ExisteNomeSerie(curso, repetida, QStringLiteral("1º ANO")));
    EXPECT_FALSE(Logica().ExisteNomeSerie(curso, unica, QStringLiteral("2º ANO"))) << "its own name";
    // Key 0 stands for a series not saved yet, so no row is left out as its own.
    EXPECT_FALSE(Logica().ExisteNomeSerie(curso, 0, QStringLiteral("3º ANO"))) << "another course's";
    EXPECT_TRUE(Logica().ExisteNomeSerie(curso, 0, QStringLiteral("2º ANO")));
    EXPECT_TRUE(Logica().ExisteOrdemSerie(curso, 1, primeira));
    EXPECT_FALSE(Logica().ExisteOrdemSerie(curso, 2, unica)) << "its own order";
    EXPECT_TRUE(Logica().ExisteEtapaSerie(curso, 14, repetida));
    EXPECT_FALSE(Logica().ExisteEtapaSerie(curso, 15, unica));
    EXPECT_EQ(Logica().CodigoSeriePorNome(curso, QStringLiteral("2º ANO")), unica);
    // 0 is the answer for a name the course does not have, even when another course does.
    EXPECT_EQ(Logica().CodigoSeriePorNome(curso, QStringLiteral("3º ANO")), 0);
    // The list has one entry per series and keeps repeats: orders 1, 1 and 2 give "1ª" twice. The
    // other course's order 3 does not appear.
    EXPECT_EQ(Logica().ListarOrdensSeries(curso), (QStringList{QStringLiteral("1ª"), QStringLiteral("1ª"),
                                                               QStringLiteral("2ª")}));
}

// Checks the stages offered for a course stage, then the way back from a name to its code, which
// depends on the course stage as well as on the name.
TEST_F(LogicaSeries, EtapasDoCensoPorEtapaDoCurso)
{
    QStringList esperadas;
    // The whole list is compared, so order counts as much as content. Codes 12 and 22 are missing
    // from the run, and 41 comes last.
    for (int codigo : {4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 41})
        esperadas << EnSerieEtapa::CodigoToStr(codigo);
    EXPECT_EQ(Logica().ListarSeriesEtapas(6, 1), esperadas);
    EXPECT_EQ(Logica().ListarSeriesEtapas(16, 5), QStringList{QStringLiteral("AEE")});
    EXPECT_EQ(Logica().ListarSeriesEtapas(7, 1).first(), QStringLiteral("1ª SÉRIE")) << "from the stage tables";

    // Every name the window lists turns back into a stage of that course.
    for (int etapa : {1, 4, 5, 6, 10, 11, 14})
        for (const QString& nome : Logica().ListarSeriesEtapas(etapa, 1))
            EXPECT_GT(Logica().CodigoSerieEtapaPorNome(etapa, nome), 0) << etapa << " " << nome.toStdString();
    // The same name gives 13 under course stage 6 and 23 under 5, so a lookup by name alone could
    // not tell them apart.
    EXPECT_EQ(Logica().CodigoSerieEtapaPorNome(6, QStringLiteral("CORREÇÃO DE FLUXO")), 13);
    EXPECT_EQ(Logica().CodigoSerieEtapaPorNome(5, QStringLiteral("CORREÇÃO DE FLUXO")), 23);
    EXPECT_EQ(Logica().CodigoSerieEtapaPorNome(14, QStringLiteral("PRÉ-ESCOLA (4 A 5 ANOS)")), 2);
    EXPECT_EQ(Logica().CodigoSerieEtapaPorNome(4, QStringLiteral("1º ANO")), 0) << "a stage of another course stage";
    EXPECT_EQ(Logica().NomeSerieEtapa(41), QStringLiteral("9º ANO"));
}

// Period 1 keeps the default type and evaluation of InserirPeriodo; period 2 is a recovery period
// evaluated by concept. The number after the letter in a formula picks the period, and the checks
// below turn on which of the two is named.
TEST_F(LogicaSeries, PeriodosNomeadosNasFormulas)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    const int serie = InserirSerie(curso, QStringLiteral("1º ANO"), 1);
    InserirPeriodo(serie, 1, QStringLiteral("1º BIMESTRE"));
    InserirPeriodo(serie, 2, QStringLiteral("RECUPERAÇÃO"), QStringLiteral("RECUPERAÇÃO"), QStringLiteral("CONCEITO"));
    EXPECT_TRUE(Logica().PeriodosFormulaValidos(serie, QStringLiteral("B1*P1#"), QStringLiteral("NORMAL")));
    // B2 names the recovery period, which a formula of type NORMAL may not use. One wrong period
    // is enough to refuse the formula, although B1 is accepted.
    EXPECT_FALSE(Logica().PeriodosFormulaValidos(serie, QStringLiteral("(B1+B2)/2#"), QStringLiteral("NORMAL")));
    // M carries no period number, so only B2 is checked, and it has the type asked for.
    EXPECT_TRUE(Logica().PeriodosFormulaValidos(serie, QStringLiteral("(M+B2)/2#"), QStringLiteral("RECUPERAÇÃO")));
    // A formula that names no period has nothing to refuse.
    EXPECT_TRUE(Logica().PeriodosFormulaValidos(serie, QStringLiteral("10#"), QStringLiteral("NORMAL")));
    // One concept period among those named is enough: B1 is not one, B2 is.
    EXPECT_TRUE(Logica().FormulaUsaPeriodoConceito(serie, QStringLiteral("(B1+B2)/2#")));
    EXPECT_FALSE(Logica().FormulaUsaPeriodoConceito(serie, QStringLiteral("B1#")));
    EXPECT_EQ(Logica().AvaliacaoPeriodo(serie, 2), QStringLiteral("CONCEITO"));
    EXPECT_TRUE(Logica().ExistePeriodoAvaliacao(serie, QStringLiteral("MÉDIA")));
}

// Builds the course up step by step. Null comes back, and not an empty list, for a null course,
// for one without a calendar and for one without series, so callers have to test the pointer
// before they count.
TEST_F(LogicaSeries, EntradasDoCalculoDeUmCurso)
{
    const int codigo = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    auto curso = Curso(codigo);
    EXPECT_EQ(Logica().ListarSeriesCalculo(nullptr), nullptr);
    EXPECT_EQ(Logica().ListarSeriesCalculo(curso.get()), nullptr) << "a course without a calendar";

    auto calendario = std::make_unique<TCalendario>();
    calendario->SetCodigo(7);
    calendario->SetDias(200);
    calendario->SetCasasDecimaisNota(1);
    calendario->SetPeso(70);
    calendario->SetPercentualAprovacao(90);
    // The calendar is handed over to the course and the local pointer is empty afterwards, so its
    // values are set before this line.
    curso->SetCalendario(std::move(calendario));
    curso->SetArredondaMedia(true);
    EXPECT_EQ(Logica().ListarSeriesCalculo(curso.get()), nullptr) << "a course without series";

    const int primeira = InserirSerie(curso->Codigo(), QStringLiteral("1º ANO"), 1, 14, QStringLiteral("MÉDIA"),
                                      QStringLiteral("(M+B5)/2#"));
    // No final-average text is passed, so this series takes the default of InserirSerie, which the
    // last check reads back as MaiorEntreMediaRecuperacoes.
    const int segunda = InserirSerie(curso->Codigo(), QStringLiteral("2º ANO"), 2, 15, QStringLiteral("CONCEITO"));
    auto lista = Logica().ListarSeriesCalculo(curso.get());
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Quantidade(), 2);
    // The entry is reached through lista, which stays in scope to the end of the test.
    const TSerieCalculo* um = lista->Item(0);
    EXPECT_EQ(um->CodigoSerie(), primeira);
    EXPECT_EQ(um->DiasLetivos(), 200);
    EXPECT_EQ(um->CriterioMediaFinal(), EnCriterioMediaFinal::FormulaPersonalizada);
    EXPECT_EQ(um->FormulaMediaFinal(), QStringLiteral("(M+B5)/2#"));
    // The calendar's weight of 70 and approval percentage of 90 give 70 x 90 / 100 = 63.
    EXPECT_EQ(um->MinimoAprovacao(), 63.0) << "70 x 90% in whole numbers";
    EXPECT_EQ(um->CasasDecimais(), 1);
    EXPECT_TRUE(um->ArredondaMedia());
    EXPECT_EQ(lista->Item(1)->CodigoSerie(), segunda);
    EXPECT_EQ(lista->Item(1)->TipoAvaliacao(), EnTipoAvaliacao::AvalConceito);
    EXPECT_EQ(lista->Item(1)->CriterioMediaFinal(), EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes);
}

// Deletes a series without grades, then tries one with a grade. The refusal must show one message,
// keep the rows and write no log line.
TEST_F(LogicaSeries, ExcluirSerieLevaSeusPeriodosEDisciplinasMasNaoUmaEmUso)
{
    GarantirNotas();
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    const int livre = InserirSerie(curso, QStringLiteral("1º ANO"), 1);
    InserirPeriodo(livre, 1, QStringLiteral("1º BIMESTRE"));
    InserirDisciplina(livre, QStringLiteral("MATEMÁTICA"), 1);
    const int usada = InserirSerie(curso, QStringLiteral("2º ANO"), 2);
    // C++ leaves open which of the two arguments runs first. That does no harm here, as each adds
    // a row of its own and returns its key.
    InserirNota(InserirPeriodo(usada, 1, QStringLiteral("1º BIMESTRE")),
                InserirDisciplina(usada, QStringLiteral("MATEMÁTICA"), 1));
    // Messages gathered so far are dropped, so Mensagens() holds just what the deletions below
    // show.
    Dialogos::LimparExibidos();

    ASSERT_TRUE(Logica().ExcluirSerie(livre));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABSERIE WHERE CODIGOSERIE = %1").arg(livre)).toInt(), 0);
    EXPECT_EQ(Linhas(QStringLiteral("TABDISCIPLINA"), QStringLiteral("CODIGOSERIE = %1").arg(livre)), 0);
    // The log line gives the series by its ordinal and the course by its key; the key of the
    // deleted series is not in it.
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("EXCLUSÃO DA 1ª SÉRIE DO REGISTRO N° %1 DE CURSOS").arg(curso));
    EXPECT_TRUE(Mensagens().isEmpty());

    const QString ultima = UltimaLinhaLog();
    EXPECT_FALSE(Logica().ExcluirSerie(usada));
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Não foi possível excluir a série selecionada pois "
                                         "existem lançamentos vinculados à mesma.")});
    EXPECT_EQ(Linhas(QStringLiteral("TABSERIE"), QStringLiteral("CODIGOSERIE = %1").arg(usada)), 1);
    EXPECT_EQ(Linhas(QStringLiteral("TABPERIODOSLETIVOS"), QStringLiteral("CODIGOSERIE = %1").arg(usada)), 1);
    EXPECT_EQ(UltimaLinhaLog(), ultima);
    EXPECT_TRUE(Logica().SerieTemNotas(usada));
    EXPECT_FALSE(Logica().ExcluirSerie(livre)) << "a series that is gone is not reported deleted";
}

// The text typed is a parameter: an apostrophe or a "%" is looked for as it is.
TEST_F(LogicaSeries, BuscaDeSeriesPeloNomeDaSerieOuDoCurso)
{
    GarantirEscolas();
    const int agua = CriarCurso(QStringLiteral("CURSO D'ÁGUA"));
    const int aee = CriarCurso(QStringLiteral("ATENDIMENTO"), 16, 5);
    InserirSerie(agua, QStringLiteral("1º ANO"), 1);
    InserirSerie(agua, QStringLiteral("100% INTEGRAL"), 2, 15);
    InserirSerie(aee, QStringLiteral("AEE"), 1, 71, QStringLiteral("CONCEITO"));
    InserirEscola(QStringLiteral("ESCOLA CENTRAL"), agua);
    InserirEscola(QStringLiteral("ESCOLA DO CAMPO"), agua);
    InserirEscola(QStringLiteral("ESCOLA CENTRAL"), aee);

    TOrigemDados* origem = Logica().CriarOrigemLocalizarSeries(1, 1, QStringLiteral("LOCALIZARSERIES"));
    ASSERT_NE(origem, nullptr);
    // Kept and read again after each filter and after the second CriarOrigemLocalizarSeries, so
    // the data source must go on using this same dataset.
    TConjuntoDados* dados = origem->ClientDataSet();
    EXPECT_EQ(dados->rowCount(), 4) << "one row per series and school; filter 1 leaves out AEE";
    // Each search starts from this saved condition. Starting from the current one would pile the
    // searches up, each narrowing the one before.
    const TCondicao base = origem->Condicao();
    struct Caso {
        QString texto;
        int linhas;
    };
    // "D'ÁGUA" is in the course name, so its 4 rows match. "%" and "100%" match one series in 2
    // schools, and "ANO" another one in 2. "1" is in both series names and gives 4. "_" gives 0;
    // as a LIKE wildcard it would match every name that is not empty.
    const Caso casos[] = {
        {QStringLiteral("D'ÁGUA"), 4}, {QStringLiteral("%"), 2},  {QStringLiteral("100%"), 2},
        {QStringLiteral("1"), 4},      {QStringLiteral("ANO"), 2}, {QStringLiteral("_"), 0},
        {QStringLiteral("  "), 4},     {QStringLiteral("' OR 1=1 --"), 0},
    };
    for (const Caso& caso : casos) {
        Logica().FiltrarLocalizarSeries(caso.texto, base);
        EXPECT_EQ(dados->rowCount(), caso.linhas) << caso.texto.toStdString();
    }
    Logica().FiltrarLocalizarSeries(QStringLiteral(" "), base);
    EXPECT_EQ(origem->Condicao(), base) << "a blank text leaves the base condition alone";

    // The same slot with another filter: the source is set up again in place, and aee's one series
    // in one school leaves 1 row.
    Logica().CriarOrigemLocalizarSeries(1, 3, QStringLiteral("LOCALIZARSERIES"));
    EXPECT_EQ(Logica().OrigemDados(1), origem) << "the slot's data source is reused";
    EXPECT_EQ(dados->rowCount(), 1) << "filter 3: AEE only";
    EXPECT_EQ(dados->Valor(0, QStringLiteral("SERIE")), QStringLiteral("AEE"));
}
