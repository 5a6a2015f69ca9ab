// The series-entry logic on a real database: saving an entry and its
// discipline rows, the null rules, grades, log lines, failures that undo the
// whole entry, deletions and the lists of the entry window.
#include "SuporteHistoricos.h"

#include "ClsTransacaoLogica.h"

#include <functional>
#include <memory>

namespace {
// Entries are built in memory without a key, go to the database through PersistirSerie, and are
// then checked by what was committed, by what RecuperarSerie reads back and by the log lines and
// messages left behind. The helpers fill in only what the tests share, and each test sets the rest
// itself.
class TesteSeriesHistorico : public TesteHistoricosBase {
protected:
    TLGSeriesHistorico& Logica() { return *TLGSeriesHistorico::Instancia(); }

    // The key stays unset, so the first save inserts. The series name is "3º ANO" whatever the
    // order passed in, which lets a test vary the order alone.
    std::unique_ptr<TSerieHistorico> NovaSerie(int codigoHistorico, int ordem = 3)
    {
        auto serie = std::make_unique<TSerieHistorico>();
        serie->SetCodigoHistorico(codigoHistorico);
        // Grades are formatted on saving only when the entry has a calendar, so the grade test
        // puts 0 here to switch that off.
        serie->SetCodigoCalendario(1);
        serie->SetCodigoOrdem(ordem);
        serie->SetAno(QStringLiteral("2026"));
        serie->SetNomeSerie(QStringLiteral("3º ANO"));
        serie->SetResultadoFinal(QStringLiteral("CURSANDO"));
        serie->SetImprimeSerie(true);
        return serie;
    }
    // The list takes ownership of the discipline; the pointer returned is for access only and must
    // not outlive the entry. The actions decide what the save does with the row, and by default it
    // is inserted.
    static TDisciplinaHistorico* NovaDisciplina(TSerieHistorico& serie, const QString& nome, const QString& nota,
                                                EnAcoes acoes = EnAcoes{EnAcao::Inclusao})
    {
        auto disciplina = std::make_unique<TDisciplinaHistorico>();
        disciplina->SetNomeDisciplinaHistorico(nome);
        disciplina->SetNota(nota);
        disciplina->SetAcoes(acoes);
        return serie.ListaDisciplinasHistorico()->Adiciona(std::move(disciplina));
    }
};
}  // namespace

// The key tells an insert from an update: the first save writes it into the object, and the second
// finds it there and changes the same row. The action passed is Nenhuma in both calls, so it does
// not make that choice.
TEST_F(TesteSeriesHistorico, NovaSerieRecebeChaveESegundaGravacaoAtualizaAMesmaLinha)
{
    const int historico = CriarHistorico();
    auto serie = NovaSerie(historico);
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, -1));
    const int codigo = serie->CodigoSerieHistorico();
    // Without a real key the second save would not test an update, so the test stops here.
    ASSERT_GT(codigo, 0);
    serie->SetNomeTurma(QStringLiteral("TURMA B"));
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, -1));
    EXPECT_EQ(serie->CodigoSerieHistorico(), codigo);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOMETURMA FROM TABSERIEHISTORICO")).toString(), QStringLiteral("TURMA B"));
}

// Order 0 is a valid order and must not be mixed up with a missing one, which is -1 in memory and
// NULL in the table. An empty date mask and the word "null" both count as no date.
TEST_F(TesteSeriesHistorico, OrdemZeroGravadaComoZeroMenosUmComoNuloEDataEmBrancoComoNula)
{
    const int historico = CriarHistorico();
    const struct {
        int ordem;
        const char* termino;
        // An empty QVariant stands for NULL in the column.
        QVariant ordemGravada;
        QVariant terminoGravado;
    } casos[] = {{0, "  /  /    ", QVariant(0), QVariant()},
                 {-1, "null", QVariant(), QVariant()},
                 {4, "15/12/2026", QVariant(4), QVariant(QDate(2026, 12, 15))}};
    for (const auto& caso : casos) {
        auto serie = NovaSerie(historico, caso.ordem);
        serie->SetDataTerminoAno(QString::fromUtf8(caso.termino));
        ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, -1));
        const QString onde = QStringLiteral(" FROM TABSERIEHISTORICO WHERE CODIGOSERIEHISTORICO = %1")
                                 .arg(serie->CodigoSerieHistorico());
        const QVariant ordem = Confirmado(QStringLiteral("SELECT CODIGOORDEM") + onde);
        // Nullness is compared first because toInt() gives 0 for NULL as well, which would hide
        // the difference between orders 0 and -1.
        EXPECT_EQ(ordem.isNull(), caso.ordemGravada.isNull()) << caso.ordem;
        if (!ordem.isNull()) {
            EXPECT_EQ(ordem.toInt(), caso.ordemGravada.toInt());
        }
        // NULL turns into an invalid QDate on both sides, and two of those compare equal, so this
        // needs no separate null check.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT DATATERMINOANO") + onde).toDate(), caso.terminoGravado.toDate());

        // Reading must undo the mapping: a NULL order comes back as -1, a NULL date as empty text
        // and a stored date as dd/MM/yyyy.
        auto lida = Logica().RecuperarSerie(serie->CodigoSerieHistorico(), true);
        ASSERT_TRUE(lida);
        EXPECT_EQ(lida->CodigoOrdem(), caso.ordem);
        EXPECT_EQ(lida->DataTerminoAno(), caso.terminoGravado.isNull()
                                              ? QString()
                                              : caso.terminoGravado.toDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
}

// Insertion comes before deletion for a row that carries both marks, so ARTES is stored, gets a
// key and is removed again within the same save.
TEST_F(TesteSeriesHistorico, LinhaMarcadaParaInclusaoEExclusaoEGravadaEDepoisExcluida)
{
    const int historico = CriarHistorico();
    auto serie = NovaSerie(historico);
    NovaDisciplina(*serie, QStringLiteral("MATEMÁTICA"), QStringLiteral("7,5"));
    NovaDisciplina(*serie, QStringLiteral("ARTES"), QStringLiteral("8"), EnAcoes{EnAcao::Inclusao, EnAcao::Exclusao});
    // Never stored: deleting key 0 removes nothing.
    NovaDisciplina(*serie, QStringLiteral("INGLÊS"), QString(), EnAcoes{EnAcao::Exclusao});
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, 2));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAHISTORICO")), 1);
    // The save also takes the deleted rows out of the list in memory: three disciplines went in
    // and only MATEMÁTICA is left.
    ASSERT_EQ(serie->ListaDisciplinasHistorico()->Quantidade(), 1);
    EXPECT_EQ(serie->ListaDisciplinasHistorico()->Item(0)->NomeDisciplinaHistorico(), U8("MATEMÁTICA"));
    // The identity gave ARTES its own key before it was deleted.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT MAX(CODIGODISCIPLINAHISTORICO) FROM TABDISCIPLINAHISTORICO")).toInt(),
              serie->ListaDisciplinasHistorico()->Item(0)->CodigoDisciplinaHistorico());
}

// Formatting needs both a number of decimals and a calendar: "7,5" becomes "7,50" with 2 and
// calendar 1, but stays "7,5" with -1 decimals or with calendar 0.
TEST_F(TesteSeriesHistorico, NotasFormatadasSoComDecimaisECalendarioELidasComVirgula)
{
    const int historico = CriarHistorico();
    const struct {
        int decimais;
        int calendario;
        // A dot is accepted as the decimal sign and stored as a comma, while "B" and "-" are not
        // numbers and pass through unchanged.
        const char* nota;
        const char* gravada;
    } casos[] = {{2, 1, "7,5", "7,50"}, {2, 1, "7.5", "7,50"}, {-1, 1, "7,5", "7,5"}, {2, 0, "7,5", "7,5"},
                 {2, 1, "B", "B"},      {2, 1, "-", "-"}};
    for (const auto& caso : casos) {
        auto serie = NovaSerie(historico);
        serie->SetCodigoCalendario(caso.calendario);
        NovaDisciplina(*serie, QStringLiteral("MATEMÁTICA"), QString::fromUtf8(caso.nota));
        ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, caso.decimais));
        // Looked up by key, because each case leaves its own row in the table. The column is read
        // directly so that the conversion done on reading cannot hide what was stored.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOTA FROM TABDISCIPLINAHISTORICO WHERE CODIGODISCIPLINAHISTORICO = %1")
                                 .arg(serie->ListaDisciplinasHistorico()->Item(0)->CodigoDisciplinaHistorico()))
                      .toString(),
                  QString::fromUtf8(caso.gravada))
            << caso.nota << " " << caso.decimais;
    }
    // What the minutes and the class store ("7.500", "-2.000") reads with the comma.
    auto serie = NovaSerie(historico);
    // Saved without disciplines, just to have a key for the rows inserted below.
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, -1));
    // Inserted by SQL, since PersistirSerie would not leave these forms in the column.
    for (const char* nota : {"7.500", "-2.000"})
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, NOME, NOTA) VALUES (:S, 'X', :N)"),
                 {{QStringLiteral("S"), serie->CodigoSerieHistorico()}, {QStringLiteral("N"), QString::fromUtf8(nota)}});
    auto lida = Logica().RecuperarSerie(serie->CodigoSerieHistorico(), true);
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->ListaDisciplinasHistorico()->Quantidade(), 2);
    // Only the decimal sign changes; the three decimals are kept although the grade was not
    // formatted here.
    EXPECT_EQ(lida->ListaDisciplinasHistorico()->Item(0)->Nota(), QStringLiteral("7,500"));
    // A stored "-2.000" means no grade, and is read as a dash and not as a negative number.
    EXPECT_EQ(lida->ListaDisciplinasHistorico()->Item(1)->Nota(), QStringLiteral("-"));
}

TEST_F(TesteSeriesHistorico, LinhasDeLogPorAcaoETipo)
{
    // A fixed key, so that the expected lines can name record 12.
    Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOHISTORICO, CODIGOCURSO, CODIGOALUNO, TIPO) "
                            "VALUES (12, 1, 7, 'HISTORICO')"));
    const struct {
        EnAcao::Valores acao;
        EnTipoHistorico::Valores tipo;
        // nullptr means that no line is expected. Both an action and a document type are needed
        // for one, but the entry itself is saved in every case.
        const char* linha;
    } casos[] = {
        {EnAcao::Inclusao, EnTipoHistorico::TipoDocHistorico, "INCLUSÃO DA 3ª SÉRIE NO REGISTRO N° 12 DE HISTÓRICOS"},
        {EnAcao::Alteracao, EnTipoHistorico::TipoDocHistorico, "ALTERAÇÃO DA 3ª SÉRIE NO REGISTRO N° 12 DE HISTÓRICOS"},
        {EnAcao::Inclusao, EnTipoHistorico::TipoDocTransferencia,
         "INCLUSÃO DA 3ª SÉRIE NO REGISTRO N° 12 DE TRANSFERÊNCIAS"},
        {EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, nullptr},
        {EnAcao::Inclusao, EnTipoHistorico::NenhumTipoHistorico, nullptr}};
    for (const auto& caso : casos) {
        // Lines pile up over the cases, so each case measures its own growth.
        const int antes = LinhasLog().size();
        auto serie = NovaSerie(12);
        ASSERT_TRUE(Logica().PersistirSerie(caso.acao, caso.tipo, *serie, -1));
        const QStringList linhas = LinhasLog();
        if (!caso.linha) {
            EXPECT_EQ(linhas.size(), antes) << "no line for this action and type";
            continue;
        }
        ASSERT_EQ(linhas.size(), antes + 1);
        EXPECT_EQ(linhas.last(), U8(caso.linha));
    }
}

// The first discipline is good and the second fails, so by then the entry and one row have already
// been written and have to be undone together.
TEST_F(TesteSeriesHistorico, FalhaDeUmaDisciplinaDesfazASerieInteiraEDevolveAsChaves)
{
    const int historico = CriarHistorico();
    auto serie = NovaSerie(historico);
    NovaDisciplina(*serie, QStringLiteral("MATEMÁTICA"), QStringLiteral("7"));
    NovaDisciplina(*serie, QString(150, QLatin1Char('X')), QStringLiteral("7"));  // longer than the column
    const int antes = LinhasLog().size();
    EXPECT_FALSE(Logica().PersistirSerie(EnAcao::Inclusao, EnTipoHistorico::TipoDocHistorico, *serie, -1));
    // The keys go back to 0 along with the rows. If they stayed, the next save of this object
    // would try to update a row that no longer exists.
    EXPECT_EQ(serie->CodigoSerieHistorico(), 0);
    EXPECT_EQ(serie->ListaDisciplinasHistorico()->Item(0)->CodigoDisciplinaHistorico(), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAHISTORICO")), 0);
    // The log line belongs to the same unit, so a failed save leaves none.
    EXPECT_EQ(LinhasLog().size(), antes);
    EXPECT_TRUE(Mensagens().contains(U8("Ocorreu um erro ao tentar salvar a disciplina da série. A operação não foi realizada.")));
}

// PersistirSerie joins a unit that is already open instead of ending it, so its success means only
// that the work was accepted, and the outer unit still decides whether it stays.
TEST_F(TesteSeriesHistorico, DentroDeOutraUnidadeALinhaDeLogVaiEVoltaComASerie)
{
    const int historico = CriarHistorico();
    const int antes = LinhasLog().size();
    {
        // Nothing commits this object, so the end of the block undoes everything done inside it.
        // The braces are needed to make that happen before the last checks.
        TTransacaoLogica janela(QStringLiteral("HISTORICOS"));
        auto serie = NovaSerie(historico);
        ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Inclusao, EnTipoHistorico::TipoDocHistorico, *serie, -1));
        // Not committed by the entry's own name: the window decides.
        EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 0);
    }  // the window closes without saving
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 0);
    // The line was written inside the outer unit, so it disappears with the entry.
    EXPECT_EQ(LinhasLog().size(), antes);
}

// Deleting the entry is enough to remove its disciplines; they need no deletion marks and no
// second call.
TEST_F(TesteSeriesHistorico, ExcluirSerieLevaSuasDisciplinasEEscreveOLog)
{
    const int historico = CriarHistorico();
    auto serie = NovaSerie(historico);
    NovaDisciplina(*serie, QStringLiteral("MATEMÁTICA"), QStringLiteral("7"));
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, -1));
    ASSERT_TRUE(Logica().ExcluirSerie(*serie));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAHISTORICO")), 0);
    // Unlike the lines for adding and changing, this one also names the school year, here 2026
    // beside order 3.
    EXPECT_EQ(LinhasLog().last(),
              U8("EXCLUSÃO DA SÉRIE DE 3ª ORDEM DO ANO LETIVO 2026 NO REGISTRO N° %1 DE HISTÓRICOS").arg(historico));
}

// Two kinds of refusal are set up: a row elsewhere that still refers to the entry, which has its
// own friendly warning, and any other database error, which must be shown with the operation that
// failed.
TEST_F(TesteSeriesHistorico, ExclusaoRecusadaAvisaEOutraFalhaMostraOErro)
{
    const int historico = CriarHistorico();
    auto travada = NovaSerie(historico);
    NovaDisciplina(*travada, QStringLiteral("TRAVADA"), QStringLiteral("7"));
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *travada, -1));
    auto usada = NovaSerie(historico, 4);
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *usada, -1));
    // The reference has no delete rule, so the database refuses to delete the entry while this row
    // points to it.
    Executar(QStringLiteral("CREATE TABLE TABTESTEUSOSERIE (CODIGOSERIEHISTORICO INTEGER REFERENCES TABSERIEHISTORICO)"));
    Executar(QStringLiteral("INSERT INTO TABTESTEUSOSERIE VALUES (%1)").arg(usada->CodigoSerieHistorico()));
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTETRAVADA 'Linha travada pelo teste.'"));
    // Fails for a reason other than a reference. It fires on the discipline, so it stops both the
    // deletion of that row and that of the entry holding it.
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTETRAVADA FOR TABDISCIPLINAHISTORICO BEFORE DELETE AS BEGIN "
                            "IF (OLD.NOME = 'TRAVADA') THEN EXCEPTION EXCTESTETRAVADA; END"));
    // Counted after the setup, so that only lines from the refused deletions could change it.
    const int linhas = LinhasLog().size();

    Dialogos::LimparExibidos();
    EXPECT_FALSE(Logica().ExcluirSerie(*usada));
    EXPECT_EQ(Mensagens(),
              QStringList({U8("Não foi possível excluir a Série selecionada pois existem lançamentos vinculados à mesma.")}));

    // Refused by something else: the error is shown, not swallowed.
    const struct {
        // Lets the two deletions share the same checks. The lambdas capture by reference and run
        // while travada is still alive.
        std::function<bool()> excluir;
        const char* operacao;
    } falhas[] = {
        {[&] { return Logica().ExcluirSerie(*travada); }, "excluir a série do histórico"},
        {[&] { return Logica().ExcluirDisciplina(travada->ListaDisciplinasHistorico()->Item(0)->CodigoDisciplinaHistorico()); },
         "excluir a disciplina da série do histórico"}};
    for (const auto& falha : falhas) {
        // Cleared before each call, otherwise the message of the previous one would break the
        // count of exactly one.
        Dialogos::LimparExibidos();
        EXPECT_FALSE(falha.excluir());
        ASSERT_EQ(Mensagens().size(), 1) << falha.operacao;
        EXPECT_TRUE(Mensagens().value(0).contains(U8(falha.operacao))) << Mensagens().value(0).toStdString();
    }
    // All refused deletions were undone completely: both entries and the locked discipline are
    // still there.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 2);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAHISTORICO")), 1);
    EXPECT_EQ(LinhasLog().size(), linhas);
}

TEST_F(TesteSeriesHistorico, ListasEVerificacoesDaJanela)
{
    const int historico = CriarHistorico();
    // All nine orders are offered although the record has no entry yet.
    EXPECT_EQ(Logica().ListarOrdens(historico),
              QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    auto serie = NovaSerie(historico);
    serie->SetNomeEscola(QStringLiteral("ESCOLA ANTIGA"));
    serie->SetNomeTurma(QStringLiteral("A"));
    // A shift made only of spaces counts as empty and must not show up in ListarTurnos.
    serie->SetTurno(QStringLiteral("  "));
    ASSERT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, -1));
    // The second name comes from the entry just saved. The list is not alphabetical, or "ESCOLA
    // ANTIGA" would come first.
    EXPECT_EQ(Logica().ListarNomesEscolas(), QStringList({"ESCOLA MUNICIPAL A", "ESCOLA ANTIGA"}));
    EXPECT_TRUE(Logica().ListarTurnos().isEmpty());
    EXPECT_EQ(Logica().ListarTurmas(1, U8("3º ANO"), QStringLiteral("ESCOLA ANTIGA")), QStringList({"A"}));
    // The quote and the SQL words are compared as plain text, so they match no school and the list
    // is empty.
    EXPECT_TRUE(Logica().ListarTurmas(1, U8("3º ANO"), QStringLiteral("' OR 1=1 --")).isEmpty());

    // Not saved, so it has no key of its own and the stored entry of the same record counts as
    // another one.
    auto nova = NovaSerie(historico);
    EXPECT_TRUE(Logica().ExisteSerieNoAno(*nova, QStringLiteral("2026")));
    EXPECT_TRUE(Logica().ExisteSerieNoAnoEOrdem(*nova, QStringLiteral("2026"), 3));
    // The year alone is not enough here: 2026 is taken for order 3 but free for order 4.
    EXPECT_FALSE(Logica().ExisteSerieNoAnoEOrdem(*nova, QStringLiteral("2026"), 4));
    // The entry itself does not count.
    EXPECT_FALSE(Logica().ExisteSerieNoAno(*serie, QStringLiteral("2026")));
}
