// The entries enrolment, results, transfers and the closing of a class write
// into the students' records, on a real database: series 1 of course 1 has
// three disciplines and two NORMAL periods evaluated by average, class 1
// of school 1 is of that series.
#include "SuporteHistoricos.h"

#include "ClsAluno.h"
#include "ClsCurso.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "UntDatabaseAccess.h"
#include "UntGeradorHistoricos.h"
#include "UntLGCalendarios.h"
#include "UntLGCursos.h"
#include "UntLGHistoricos.h"
#include "UntLGSeries.h"
#include "UntServicosHistoricos.h"
#include "ClsRegistroLogicas.h"
#include "UntLGAlunos.h"
#include "UntModulosHistoricos.h"
#include "UntLGTurmas.h"
#include "UntServicosAlunosTurmas.h"

namespace {
// Grades of student 7: exempt in the first discipline, 7.5 elsewhere.
class TDadosFalsos : public IDadosAlunosHistorico {
public:
    // Stands in for the grade source. The transfer test shows how the raw texts are read:
    // "-2.000", the exemption of discipline 1 (ARTES), is written as "-", and "7.500" as "7,50".
    QString Nota(qint64, int, int, int codigoDisciplina) override
    {
        return codigoDisciplina == 1 ? QStringLiteral("-2.000") : QStringLiteral("7.500");
    }
    // The -1 for discipline 3 (PORTUGUÊS) means that no absences were informed, and the transfer
    // test expects an empty text for it. The other disciplines have 2, written as "2".
    int Falta(qint64, int, int, int codigoDisciplina) override { return codigoDisciplina == 3 ? -1 : 2; }
    // The result depends on the period, 41 for the first and 42 for the second, so a row filled
    // from the wrong period shows in the workload the transfer test compares.
    int AulasDadas(int, int codigoPeriodo, int) override { return 40 + codigoPeriodo; }
    QString TotalCargaHoraria(qint64, int) override { return QStringLiteral("160"); }
    QString NomeSerieRemanejamento(qint64, int) override { return QStringLiteral("4º ANO"); }
};

// Fixture that prepares the rows the generator reads and holds the generator, its data source and
// the series and course objects passed to it. The data source is registered through a static
// method, so it outlives the generator object and has to be taken out again after each test.
class TesteGeracaoHistoricos : public TesteHistoricosBase {
protected:
    void SetUp() override
    {
        // The base goes first: course 1, calendar 1, the school and the students are updated or
        // referred to by the code below but not inserted here, so they have to exist already.
        TesteHistoricosBase::SetUp();
        // The tests expect records to be written, so the course is switched to keep them. A later
        // test sets the same column to NÃO and expects nothing to be written.
        Executar(QStringLiteral("UPDATE TABCURSO SET QUANTIDADESERIES = 9, GERAHISTORICOS = 'SIM' WHERE CODIGOCURSO = 1"));
        // This text is what a newly created record is expected to receive as its observation; a
        // record that already has its own keeps it.
        Executar(QStringLiteral("UPDATE TABCALENDARIOS SET OBSERVACAOHISTORICO = 'NOTA DO ANO' WHERE CODIGOCALENDARIO = 1"));
        // The counter is raised inside the loop and its value serves as both key and order: ARTES
        // is 1, MATEMÁTICA 2 and PORTUGUÊS 3. Tests that must tell key from order therefore change
        // ORDEM first.
        int ordem = 0;
        for (const char* nome : {"ARTES", "MATEMÁTICA", "PORTUGUÊS"})
            Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM) "
                                    "VALUES (%1, 1, :NOME, %1)").arg(++ordem),
                     {{QStringLiteral("NOME"), QString::fromUtf8(nome)}});
        // The number replaces every %1, giving period 1 the order 1 and the name "1º BIMESTRE".
        // The mean of 6 comes back as "6,00" in the transfer rows.
        for (int periodo : {1, 2})
            Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, "
                                    "TIPO, AVALIACAO, MEDIA) VALUES (%1, 1, %1, '%1º BIMESTRE', 'NORMAL', :AVALIACAO, 6)")
                         .arg(periodo),
                     {{QStringLiteral("AVALIACAO"), U8("MÉDIA")}});
        Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
                                "VALUES (1, 1, 1, '3A', 'MATUTINO')"));
        m_gerador = std::make_unique<TGeradorHistoricos>();
        // The generator is handed the address of a member of this fixture, so the registration
        // must not last longer than the test; TearDown removes it.
        TGeradorHistoricos::SetDados(&m_dados);
        // Loaded after the disciplines and periods have been inserted. A test that changes
        // TABSERIE afterwards loads the series again, so that the object passed to the generator
        // agrees with the table.
        m_serie = TLGSeries::Instancia()->RecuperarSerie(1);
        m_curso = TLGCursos::Instancia()->RecuperarCurso(1);
    }
    void TearDown() override
    {
        // The static pointer is cleared before anything else, because m_dados dies with the
        // fixture and a later test would otherwise reach a destroyed object.
        TGeradorHistoricos::SetDados(nullptr);
        // The objects are released before the base takes down what they were loaded from.
        m_serie.reset();
        m_curso.reset();
        m_gerador.reset();
        TesteHistoricosBase::TearDown();
    }
    // Enrols student 7 in series 1 with the given result and returns whether the writing
    // succeeded. The 0 is the order of the previous series: another test passes 2 there for
    // student 8 and finds 2 in the new entry.
    bool Matricular(EnResultado::Valores resultado = EnResultado::Cursando)
    {
        return m_gerador->GerarSerieHistorico(1, 7, resultado, U8(": 'ALUNO 7'"), QStringLiteral("ALUNO 7"), *m_serie, 0,
                                              1, 1);
    }

    // The disciplines of the rows of the only record entry, in the order
    // written: the order the records read them in.
    static QStringList NomesDasLinhas()
    {
        // The query does not filter by entry, so the list means something only while the database
        // holds a single one. Ordering by the generated key gives the order in which the rows were
        // inserted.
        return ListaValores(QStringLiteral("SELECT NOME FROM TABDISCIPLINAHISTORICO ORDER BY CODIGODISCIPLINAHISTORICO"));
    }

    // Registered by address from SetUp to TearDown. Two tests replace it with nullptr to make the
    // generator read the database itself.
    TDadosFalsos m_dados;
    std::unique_ptr<TGeradorHistoricos> m_gerador;
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TCurso> m_curso;
};
}  // namespace

TEST_F(TesteGeracaoHistoricos, MatriculaCriaOHistoricoEASerieCursandoComUmaLinhaPorDisciplina)
{
    ASSERT_TRUE(Matricular());
    ASSERT_TRUE(Matricular());  // a second time reuses the record and the entry of the year
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT OBSERVACAO FROM TABHISTORICO")).toString(), QStringLiteral("NOTA DO ANO"));
    // Reading back through the records logic, not with SQL, checks that what the generator wrote
    // can also be loaded as a record with its entries and rows.
    auto historico = TLGHistoricos::Instancia()->RecuperarHistoricoAlunoCurso(7, 1, EnTipoHistorico::TipoDocHistorico);
    ASSERT_TRUE(historico);
    ASSERT_EQ(historico->ListaSeriesHistorico()->Quantidade(), 1);
    const TSerieHistorico* serie = historico->ListaSeriesHistorico()->Item(0);
    EXPECT_EQ(serie->ResultadoFinal(), QStringLiteral("CURSANDO"));
    // The entry stores the order of the series in the course, which is 3, and not its key, which
    // is 1.
    EXPECT_EQ(serie->CodigoOrdem(), 3);
    EXPECT_EQ(serie->Ano(), QStringLiteral("2026"));
    EXPECT_EQ(serie->NomeEscola(), QStringLiteral("ESCOLA MUNICIPAL A"));
    EXPECT_EQ(serie->NomeTurma(), QStringLiteral("3A"));
    // The series has no legal basis at this point and CURSANDO does not bring one by itself, so
    // the entry is not protected.
    EXPECT_FALSE(serie->SerieAmparada());
    const TListaDisciplinasHistorico* linhas = serie->ListaDisciplinasHistorico();
    ASSERT_EQ(linhas->Quantidade(), 3);
    EXPECT_EQ(linhas->Nomes(), QStringList({"ARTES", U8("MATEMÁTICA"), U8("PORTUGUÊS")}));
    // An enrolment writes dashes even though the installed source would answer 7.5 and 2 absences:
    // grades and absences are not asked for at this stage.
    for (const TDisciplinaHistorico* linha : *linhas) {
        EXPECT_EQ(linha->Nota(), QStringLiteral("-"));
        EXPECT_EQ(linha->Falta(), QStringLiteral("-"));
        EXPECT_EQ(linha->ResultadoFinal(), QStringLiteral("CURSANDO"));
    }

    // The rows follow the disciplines' order, not their keys.
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET ORDEM = 4 - CODIGODISCIPLINA WHERE CODIGOSERIE = 1"));
    // With 4 minus the key, the orders 1, 2, 3 become 3, 2, 1. Enrolling again rewrites the rows
    // of the same entry, so the list still has three names, now reversed.
    ASSERT_TRUE(Matricular());
    EXPECT_EQ(NomesDasLinhas(), QStringList({U8("PORTUGUÊS"), U8("MATEMÁTICA"), "ARTES"}));
}

// Every column of every row of the table, in key order, as one text a row
// ("~" for NULL): what a rewrite of the record's writing must leave alike.
QStringList LinhasCompletas(const QString& tabela, const QString& chave)
{
    // The column names come from the Firebird catalogue, where they are padded with blanks, hence
    // the TRIM. Field position fixes the place of each value in the text, so adding a column to a
    // table changes the texts expected below.
    const QStringList colunas = ListaValores(QStringLiteral(
        "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA "
        "ORDER BY RDB$FIELD_POSITION"), {{QStringLiteral("TABELA"), tabela}});
    QStringList partes;
    // A NULL would turn the whole concatenation into NULL, so each column is cast to text and
    // replaced by "~" when it has no value. An empty text stays empty: the values 1, NULL, '' and
    // X give "1|~||X".
    for (const QString& coluna : colunas)
        partes << QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(300)), '~')").arg(coluna);
    // Table, key and column names cannot be bound as parameters, so they are placed in the
    // statement itself. One arg call with three values substitutes them together, without
    // searching the inserted text for further markers.
    return ListaValores(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(partes.join(QStringLiteral(" || '|' || ")), tabela, chave));
}

TEST_F(TesteGeracaoHistoricos, MatriculaGravaAsMesmasLinhasDoRegistro)
{
    // A knowledge area of the course over PORTUGUÊS's disciplinary area, the
    // course's acts, and student 7's record already holding this year's
    // entry of the series (with an old row) and an earlier year's entry.
    Executar(QStringLiteral("INSERT INTO TABAREASCONHECIMENTO (CODIGOAREACONHECIMENTO, CODIGOCURSO, NOME) "
                            "VALUES (1, 1, 'LINGUAGENS')"));
    Executar(QStringLiteral("INSERT INTO TABITENSAREACONHECIMENTO (CODIGOITEMAREACONHECIMENTO, CODIGOAREACONHECIMENTO, "
                            "NOME) VALUES (1, 1, :NOME)"), {{QStringLiteral("NOME"), U8("LÍNGUA MATERNA")}});
    // Whichever disciplinary area has the lowest key will do: the test only needs the same area on
    // the knowledge area's item and on PORTUGUÊS.
    const int area = Valor(QStringLiteral("SELECT MIN(CODIGOAREADISCIPLINA) FROM TABAREADISCIPLINA")).toInt();
    Executar(QStringLiteral("INSERT INTO TABAREASDISCITEMAREACONHEC (CODIGOAREADISCIPLINA, CODIGOAREACONHECIMENTO, "
                            "CODIGOITEMAREACONHECIMENTO) VALUES (%1, 1, 1)").arg(area));
    // Only discipline 3 is tied to the area, so LINGUAGENS and LÍNGUA MATERNA must appear on the
    // PORTUGUÊS rows while the other two disciplines keep NULL there.
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET CODIGOAREADISCIPLINA = %1 WHERE CODIGODISCIPLINA = 3").arg(area));
    Executar(QStringLiteral("UPDATE TABCURSO SET ATOCRIACAOCURSO = 'LEI 1', DATACRIACAOCURSO = '2001-02-03' WHERE CODIGOCURSO = 1"));
    Executar(QStringLiteral("UPDATE TABESCOLA SET RESPONSAVELI = 'DIRETORA', AUTORIZACAOI = 'PORTARIA 9', "
                            "CODIGOUF = (SELECT MIN(CODIGOUF) FROM TABUF), CODIGOMUNICIPIO = (SELECT MIN(CODIGOMUNICIPIO) "
                            "FROM TABMUNICIPIO) WHERE CODIGOESCOLA = 1"));
    // A series that names its legal basis makes its entries protected whatever the result: both
    // new entries below carry SIM and RESOLUÇÃO 3, one of them being CURSANDO.
    Executar(QStringLiteral("UPDATE TABSERIE SET AMPAROLEGAL = :AMPARO, MODULO = 'II' WHERE CODIGOSERIE = 1"),
             {{QStringLiteral("AMPARO"), U8("RESOLUÇÃO 3")}});
    // The object loaded in SetUp predates the legal basis and the module just written, so it is
    // replaced before the enrolments use it.
    m_serie = TLGSeries::Instancia()->RecuperarSerie(1);
    const int historico = CriarHistorico();
    // An observation different from the calendar's makes an overwrite visible: the enrolment must
    // not put NOTA DO ANO in its place.
    Executar(QStringLiteral("UPDATE TABHISTORICO SET OBSERVACAO = 'JÁ ESCRITA' WHERE CODIGOHISTORICO = %1").arg(historico));
    // The 2025 entry has to come out untouched and the 2026 one has to be reused. Inserting 2025
    // first gives it the lower key, which the next statement relies on.
    for (const char* ano : {"2025", "2026"})
        Executar(QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, CODIGOSERIEMATRICULA, "
                                "ANOLETIVO, CODIGOORDEM, CODIGOORDEMANTERIOR, DIASLETIVOS, RESULTADOFINAL) "
                                "VALUES (%1, 1, 1, '%2', 3, 2, '200', 'APROVADO')").arg(historico).arg(ano));
    // MAX picks the entry inserted last, the one of 2026. The old row takes key 1, which is why
    // the rows expected at the end start at key 2.
    Executar(QStringLiteral("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, NOME, NOTA) "
                            "SELECT MAX(CODIGOSERIEHISTORICO), 'ANTIGA', '5' FROM TABSERIEHISTORICO"));

    // This call passes 0 as the previous order, yet the existing entry keeps its 2. The next one
    // passes 2 for student 8, who has no record, and there the new entry takes the value from the
    // argument.
    ASSERT_TRUE(Matricular());
    ASSERT_TRUE(m_gerador->GerarSerieHistorico(1, 8, EnResultado::Reclassificado, U8(": 'ALUNO 8'"),
                                               QStringLiteral("ALUNO 8"), *m_serie, 2, 1, 1));

    // Student 7's record keeps its observation; the year's entry keeps its
    // key, previous order and school days, and its old row goes.
    EXPECT_EQ(LinhasCompletas(QStringLiteral("TABHISTORICO"), QStringLiteral("CODIGOHISTORICO")),
              QStringList({U8("1|1|1|7|HISTORICO||ALUNO 7|ENSINO FUNDAMENTAL||LEI 1|2001-02-03||~|~|||9||SIM|JÁ ESCRITA"),
                           U8("2|1|1|8|HISTORICO||ALUNO 8|ENSINO FUNDAMENTAL||LEI 1|2001-02-03||~|~|||9||SIM|NOTA DO ANO")}));
    // The first line is the 2025 entry exactly as inserted. The school days tell the other two
    // apart: the reused entry still has 200, while the new one has an empty text.
    EXPECT_EQ(LinhasCompletas(QStringLiteral("TABSERIEHISTORICO"), QStringLiteral("CODIGOSERIEHISTORICO")),
              QStringList({U8("1|1|1|~|1|2025|~|3|2|NÃO|NÃO|~|~|~|~|~|~|~|~|~|~|~|APROVADO|200|~|NÃO|~|SIM|~"),
                           U8("2|1|1|~|1|2026|~|3|2|NÃO|NÃO|II|3º ANO|3A|ESCOLA MUNICIPAL A|Alta Floresta D'Oeste|RO|"
                              "DIRETORA|PORTARIA 9|MATUTINO|-|-|CURSANDO|200||SIM|RESOLUÇÃO 3|SIM|"),
                           U8("3|2|1|~|1|2026|~|3|2|NÃO|NÃO|II|3º ANO|3A|ESCOLA MUNICIPAL A|Alta Floresta D'Oeste|RO|"
                              "DIRETORA|PORTARIA 9|MATUTINO|-|-|RECLASSIFICADO|||SIM|RESOLUÇÃO 3|SIM|")}));
    // Each entry has its own three rows, and their last column repeats the result of the entry
    // they belong to. Key 1, the row ANTIGA, is gone.
    EXPECT_EQ(LinhasCompletas(QStringLiteral("TABDISCIPLINAHISTORICO"), QStringLiteral("CODIGODISCIPLINAHISTORICO")),
              QStringList({U8("2|2|~|ARTES|~|~|~|~|-|-|-|~|CURSANDO"), U8("3|2|~|MATEMÁTICA|~|~|~|~|-|-|-|~|CURSANDO"),
                           U8("4|2|~|PORTUGUÊS|~|~|LINGUAGENS|LÍNGUA MATERNA|-|-|-|~|CURSANDO"),
                           U8("5|3|~|ARTES|~|~|~|~|-|-|-|~|RECLASSIFICADO"),
                           U8("6|3|~|MATEMÁTICA|~|~|~|~|-|-|-|~|RECLASSIFICADO"),
                           U8("7|3|~|PORTUGUÊS|~|~|LINGUAGENS|LÍNGUA MATERNA|-|-|-|~|RECLASSIFICADO")}));
}

// A student advanced, classified or reclassified into a series that names
// no legal basis is protected by law; one who is approved there is not.
TEST_F(TesteGeracaoHistoricos, AvancoSemAmparoDaSerieFicaAmparadoPorLei)
{
    const struct {
        EnResultado::Valores resultado;
        const char* amparada;
        const char* amparo;
    } casos[] = {
        {EnResultado::Avancado, "SIM", "AMPARADO POR LEI"},
        {EnResultado::Classificado, "SIM", "AMPARADO POR LEI"},
        {EnResultado::Reclassificado, "SIM", "AMPARADO POR LEI"},
        {EnResultado::Aprovado, "NÃO", ""},
    };
    // Each case starts from an empty record table, because an entry left by the previous case
    // would be reused and the single-value queries expect one entry.
    for (const auto& caso : casos) {
        SCOPED_TRACE(EnResultado::ToStr(caso.resultado).toStdString());
        Executar(QStringLiteral("DELETE FROM TABHISTORICO"));
        ASSERT_TRUE(Matricular(caso.resultado));
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT SERIEAMPARADA FROM TABSERIEHISTORICO")).toString(),
                  QString::fromUtf8(caso.amparada));
        // COALESCE makes NULL and an empty text equal here, so the APROVADO case accepts either as
        // having no legal basis.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(AMPAROLEGAL, '') FROM TABSERIEHISTORICO")).toString(),
                  QString::fromUtf8(caso.amparo));
    }
}

TEST_F(TesteGeracaoHistoricos, DesfazerAMatriculaApagaOHistoricoOuSoASerieCursando)
{
    // No record: nothing to do.
    EXPECT_TRUE(m_gerador->ExcluirSerieHistoricoCursando(8, 1, QStringLiteral("2026"), 1));

    // The record now holds the CURSANDO entry and nothing else. Removing that entry leaves it
    // empty, so the record itself must go too, along with the discipline rows.
    ASSERT_TRUE(Matricular());
    ASSERT_TRUE(m_gerador->ExcluirSerieHistoricoCursando(7, 1, QStringLiteral("2026"), 1));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAHISTORICO")), 0);

    // With an earlier year's entry only the CURSANDO entry goes.
    ASSERT_TRUE(Matricular());
    const int historico = Confirmado(QStringLiteral("SELECT CODIGOHISTORICO FROM TABHISTORICO")).toInt();
    // A second entry in the same record, of another year and with another result, is what should
    // keep the record alive when the CURSANDO entry is removed.
    Executar(QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, ANOLETIVO, CODIGOORDEM, "
                            "RESULTADOFINAL) VALUES (%1, 1, '2025', 2, 'APROVADO')").arg(historico));
    ASSERT_TRUE(m_gerador->ExcluirSerieHistoricoCursando(7, 1, QStringLiteral("2026"), 1));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 1);
    // LIST joins the years of all remaining entries with commas, so the plain text "2025" proves
    // both that this entry stayed and that no other did.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(ANOLETIVO) FROM TABSERIEHISTORICO")).toString(), QStringLiteral("2025"));
    // An entry with another result stays.
    ASSERT_TRUE(Matricular(EnResultado::Aprovado));
    ASSERT_TRUE(m_gerador->ExcluirSerieHistoricoCursando(7, 1, QStringLiteral("2026"), 1));
    // Finding no CURSANDO entry to remove still counts as success. The two entries left are
    // APROVADO of 2025 and APROVADO of 2026.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 2);
}

TEST_F(TesteGeracaoHistoricos, ReescreverComoCursandoDevolveOResultadoDasLinhas)
{
    // Starting from APROVADO makes the rewrite visible: the three rows begin with that result and
    // must all read CURSANDO after the update.
    ASSERT_TRUE(Matricular(EnResultado::Aprovado));
    auto turma = m_gerador->RecuperarTurmaRegular(1);
    ASSERT_TRUE(turma);
    ASSERT_TRUE(m_gerador->AtualizarSerieHistoricoCursando(7, *m_curso, *turma, *m_serie));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABDISCIPLINAHISTORICO WHERE RESULTADOFINAL = 'CURSANDO'")).toInt(), 3);
    // Without a record there is nothing to rewrite.
    EXPECT_TRUE(m_gerador->AtualizarSerieHistoricoCursando(8, *m_curso, *turma, *m_serie));

    // Rows that cannot be written fail the operation, and so the enrolment.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTELINHA 'Linha recusada pelo teste.'"));
    // The trigger refuses every insertion into the discipline rows, which makes the rewrite fail
    // at its last stage without touching the generator.
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTELINHA FOR TABDISCIPLINAHISTORICO BEFORE INSERT AS BEGIN "
                            "EXCEPTION EXCTESTELINHA; END"));
    // Messages shown earlier are dropped, so the check below can be met only by what the failing
    // call reports.
    Dialogos::LimparExibidos();
    EXPECT_FALSE(m_gerador->AtualizarSerieHistoricoCursando(7, *m_curso, *turma, *m_serie));
    EXPECT_FALSE(Mensagens().isEmpty());
}

TEST_F(TesteGeracaoHistoricos, TransferenciaTemPeriodosVezesDisciplinasComTracoParaDispensa)
{
    TAluno aluno;
    aluno.SetCodigoAluno(7);
    aluno.SetNome(QStringLiteral("ALUNO 7"));
    aluno.SetTotalFalta(12);
    auto turma = m_gerador->RecuperarTurmaRegular(1);
    ASSERT_TRUE(turma);
    // An older transfer of the same student and course, from 2025. Generating a new one replaces
    // it, which is checked by looking for this key afterwards.
    const int antiga = CriarHistorico(QStringLiteral("TRANSFERENCIA"), QStringLiteral("2025"));
    // The date is an empty input mask, slashes with blanks between them. It is accepted as no
    // date, and the record's transfer date stays undefined.
    ASSERT_TRUE(m_gerador->GerarTransferencia(aluno, *turma, QStringLiteral("  /  /    "), *m_curso, *m_serie));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABHISTORICO WHERE CODIGOHISTORICO = %1").arg(antiga)).toInt(), 0);
    auto transferencia =
        TLGHistoricos::Instancia()->RecuperarHistoricoAlunoCurso(7, 1, EnTipoHistorico::TipoDocTransferencia);
    ASSERT_TRUE(transferencia);
    EXPECT_FALSE(transferencia->DataTransferencia().Definida());
    EXPECT_EQ(transferencia->NomeSolicitante(), QStringLiteral("XXX"));
    EXPECT_EQ(transferencia->Ano(), QStringLiteral("2026"));
    EXPECT_EQ(LinhasLog().last(),
              U8("INCLUSÃO DO REGISTRO N° %1 DE TRANSFERÊNCIAS").arg(transferencia->CodigoHistorico()));
    ASSERT_EQ(transferencia->ListaSeriesHistorico()->Quantidade(), 1);
    const TSerieHistorico* serie = transferencia->ListaSeriesHistorico()->Item(0);
    EXPECT_EQ(serie->ResultadoFinal(), QStringLiteral("CURSANDO"));
    EXPECT_EQ(serie->TotalFalta(), QStringLiteral("12"));
    const TListaDisciplinasHistorico* linhas = serie->ListaDisciplinasHistorico();
    // A transfer has one row for each period and discipline, 2 times 3, where an enrolment has one
    // for each discipline.
    ASSERT_EQ(linhas->Quantidade(), 6);
    for (int periodo : {1, 2}) {
        // The name alone repeats in each period, so a row is found by its name together with the
        // order of the period.
        const TDisciplinaHistorico* artes = linhas->PorNomeEOrdem(QStringLiteral("ARTES"), periodo);
        const TDisciplinaHistorico* portugues = linhas->PorNomeEOrdem(U8("PORTUGUÊS"), periodo);
        ASSERT_TRUE(artes && portugues);
        EXPECT_EQ(artes->Nota(), QStringLiteral("-"));
        EXPECT_EQ(portugues->Nota(), QStringLiteral("7,50"));
        EXPECT_EQ(artes->Falta(), QStringLiteral("2"));
        EXPECT_TRUE(portugues->Falta().isEmpty());
        EXPECT_EQ(artes->CargaHoraria(), QString::number(40 + periodo));
        EXPECT_EQ(artes->NomePeriodo(), QStringLiteral("%1º BIMESTRE").arg(periodo));
        EXPECT_EQ(artes->MediaPeriodo(), QStringLiteral("6,00"));
    }
}

TEST_F(TesteGeracaoHistoricos, HistoricoDoBancoAoFecharATurma)
{
    // The generator is given no class here, so the student's own row must supply it, along with
    // the final result. Student 8 is left without a class for the check further down.
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = 1, RESULTADOFINAL = 'APROVADO' WHERE CODIGOALUNO = 7"));
    ASSERT_TRUE(m_gerador->GeraHistoricoAlunoBanco(7, 1));
    ASSERT_TRUE(m_gerador->GeraHistoricoAlunoBanco(7, 1));  // replaces the entry of the year
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAHISTORICO")), 3);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABSERIEHISTORICO")).toString(), QStringLiteral("APROVADO"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABSERIEHISTORICO")).toInt(), 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOMETURMA FROM TABSERIEHISTORICO")).toString(), QStringLiteral("3A"));
    // A student in no class gets nothing.
    ASSERT_TRUE(m_gerador->GeraHistoricoAlunoBanco(8, 1));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 1);

    // Without the calendar logic in memory the entry still takes the class's
    // year settings, and the logic made for the call is freed again.
    Executar(QStringLiteral("DELETE FROM TABHISTORICO"));
    // Frees the calendar logic that normally stays in memory, so the next call has to manage
    // without an existing instance.
    TLGCalendarios::Liberar();
    ASSERT_TRUE(m_gerador->GeraHistoricoAlunoBanco(7, 1));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABSERIEHISTORICO")).toInt(), 1);
    // A null instance shows that the call left nothing behind.
    EXPECT_EQ(TLGCalendarios::Instancia(), nullptr);
    TLGCalendarios::Criar();  // the records logic of the fixture frees it

    // A course without a calendar: the entry has none (NULL, never a key 0).
    Executar(QStringLiteral("UPDATE TABCURSO SET CODIGOCALENDARIO = NULL WHERE CODIGOCURSO = 1"));
    Executar(QStringLiteral("DELETE FROM TABHISTORICO"));
    ASSERT_TRUE(m_gerador->GeraHistoricoAlunoBanco(7, 1));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 1);
    // The test asks for NULL itself, because converting the value to a number would give 0 for
    // NULL as well as for a stored 0.
    EXPECT_TRUE(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABSERIEHISTORICO")).isNull());

    // The rows follow the disciplines' order, not their keys.
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET ORDEM = 4 - CODIGODISCIPLINA WHERE CODIGOSERIE = 1"));
    ASSERT_TRUE(m_gerador->GeraHistoricoAlunoBanco(7, 1));
    EXPECT_EQ(NomesDasLinhas(), QStringList({U8("PORTUGUÊS"), U8("MATEMÁTICA"), "ARTES"}));
}

TEST_F(TesteGeracaoHistoricos, ServicoDaMatriculaParaALogicaDosAlunos)
{
    TAluno aluno;
    aluno.SetCodigoAluno(7);
    aluno.SetNome(QStringLiteral("ALUNO 7"));
    // Held through the interface, as the student logic uses it. The service takes the keys of the
    // series and course and looks the objects up, where the generator is handed a loaded series.
    std::unique_ptr<IHistoricosAlunos> servico = std::make_unique<TServicosHistoricosAlunos>();
    ASSERT_TRUE(servico->GerarSerieHistorico(aluno, 1, 1, 1, 1, EnResultado::Cursando, U8(": 'ALUNO 7'")));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABSERIEHISTORICO")).toString(), QStringLiteral("CURSANDO"));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAHISTORICO")), 3);
    // A series that does not exist writes nothing.
    EXPECT_FALSE(servico->GerarSerieHistorico(aluno, 1, 99, 1, 1, EnResultado::Cursando, QString()));
    // The refused call for series 99 neither added an entry nor disturbed the one written before
    // it.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 1);
}

// The statements an enrolment sends for the entry (the savepoints of its
// units of work included) do not grow with the class's disciplines.
TEST_F(TesteGeracaoHistoricos, MatriculaEscreveAEntradaComPoucosComandosQualquerQueSejaONumeroDeDisciplinas)
{
    TServicosHistoricosAlunos servico;
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    // Enrols one student and returns how far the execution and savepoint counters moved meanwhile.
    // The check inside is EXPECT_TRUE because the ASSERT macros return without a value, which a
    // lambda returning a number does not allow.
    const auto comandos = [&](qint64 codigoAluno) {
        TAluno aluno;
        aluno.SetCodigoAluno(codigoAluno);
        aluno.SetNome(QStringLiteral("ALUNO"));
        const qint64 antes = banco->QuantidadeExecucoes() + banco->QuantidadeSavepoints();
        EXPECT_TRUE(servico.GerarSerieHistorico(aluno, 1, 1, 1, 1, EnResultado::Cursando, QString()));
        return banco->QuantidadeExecucoes() + banco->QuantidadeSavepoints() - antes;
    };
    // The measurement needs a student without a record each time: a repeated enrolment would reuse
    // the entry and so not be comparable. Student 7 warms up, 8 and 9 are measured.
    Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (9, 'ALUNO 9')"));
    comandos(7);  // the first also meets the logic objects it uses
    const qint64 tres = comandos(8);
    // Twelve more disciplines bring the series from 3 to 15, enough for a statement sent per
    // discipline to change the count.
    for (int d = 4; d <= 15; ++d)
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM) "
                                "VALUES (%1, 1, 'DISCIPLINA %1', %1)").arg(d));
    EXPECT_EQ(comandos(9), tres);
    // Equality alone would also accept a large constant number, so the cost is given an upper
    // limit too.
    EXPECT_LE(tres, 20);
    // Students 7 and 8 were enrolled with three disciplines each and student 9 with fifteen, 21
    // rows in all. This shows the equal counts were not reached by leaving rows out.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAHISTORICO")), 3 + 3 + 15);
}

TEST_F(TesteGeracaoHistoricos, TransferenciaLeNotasEAulasDasTabelasQuandoNadaEInstalado)
{
    // Takes out the false source installed by SetUp, so that grades, absences and lessons have to
    // come from the tables filled below.
    TGeradorHistoricos::SetDados(nullptr);
    // Stand-ins with the grade and lesson tables' columns where this build lacks them.
    CriarTabelaSeAusente(QStringLiteral("TABNOTA"),
                         QStringLiteral("CODIGOALUNO BIGINT, CODIGOPERIODOLETIVO INTEGER, "
                                        "CODIGODISCIPLINA INTEGER, NOTA VARCHAR(20), FALTA INTEGER"));
    CriarTabelaSeAusente(QStringLiteral("TABAULADADA"),
                         QStringLiteral("CODIGOTURMA INTEGER, CODIGOPERIODOLETIVO INTEGER, "
                                        "CODIGODISCIPLINA INTEGER, AULASDADAS INTEGER"));
    // The same exemption value as in the false source, now read from the table: it must again be
    // written as "-".
    Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
                            "VALUES (7, 1, 1, '-2.000', 1)"));
    Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
                            "VALUES (7, 1, 2, '6.250', 3)"));
    if (TabelaExiste(QStringLiteral("TABTURMA_DISCIPLINA_PROFESSOR")))  // the lessons hang on the class's discipline
        Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (1, 2)"));
    Executar(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
                            "VALUES (1, 1, 2, 38)"));
    TAluno aluno;
    aluno.SetCodigoAluno(7);
    auto turma = m_gerador->RecuperarTurmaRegular(1);
    ASSERT_TRUE(m_gerador->GerarTransferencia(aluno, *turma, QStringLiteral("10/06/2026"), *m_curso, *m_serie));
    auto transferencia =
        TLGHistoricos::Instancia()->RecuperarHistoricoAlunoCurso(7, 1, EnTipoHistorico::TipoDocTransferencia);
    ASSERT_TRUE(transferencia);
    EXPECT_EQ(transferencia->DataTransferencia().ParaQDate(), QDate(2026, 6, 10));
    const TListaDisciplinasHistorico* linhas = transferencia->ListaSeriesHistorico()->Item(0)->ListaDisciplinasHistorico();
    // All six rows are written although only two grades exist; a missing grade does not drop its
    // row.
    ASSERT_EQ(linhas->Quantidade(), 6);
    const TDisciplinaHistorico* artes = linhas->PorNomeEOrdem(QStringLiteral("ARTES"), 1);
    const TDisciplinaHistorico* matematica = linhas->PorNomeEOrdem(U8("MATEMÁTICA"), 1);
    ASSERT_TRUE(artes && matematica);
    EXPECT_EQ(artes->Nota(), QStringLiteral("-"));
    // The stored "6.250" is written with a decimal comma and two places, the same treatment the
    // installed source's values get.
    EXPECT_EQ(matematica->Nota(), QStringLiteral("6,25"));
    EXPECT_EQ(matematica->Falta(), QStringLiteral("3"));
    EXPECT_EQ(matematica->CargaHoraria(), QStringLiteral("38"));
    // No grade informed: an empty grade and no absences.
    const TDisciplinaHistorico* semNota = linhas->PorNomeEOrdem(QStringLiteral("ARTES"), 2);
    ASSERT_TRUE(semNota);
    EXPECT_TRUE(semNota->Nota().isEmpty());
    EXPECT_TRUE(semNota->Falta().isEmpty());
}

TEST_F(TesteGeracaoHistoricos, MatriculaPelaLogicaDosAlunosEscreveOHistoricoEDesfazerOApaga)
{
    RegistrarModulosHistoricos();  // installs the record service in the student logic
    // Remembered before Criar is called, so that the test frees the student logic at the end only
    // if it was not there already.
    const bool criouAlunos = !TLGAlunos::Instancia();
    TLGAlunos* alunos = TLGAlunos::Criar();
    auto aluno = alunos->RecuperarAluno(7);
    ASSERT_TRUE(aluno);
    ASSERT_TRUE(alunos->MatricularAlunoTurmaRegular(*aluno, 1, false, TData(2026, 2, 2))) << Mensagens().join('|').toStdString();
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABSERIEHISTORICO")).toString(), QStringLiteral("CURSANDO"));
    // The three rows carry the dash of an enrolment, so the path through the student logic ends in
    // the same writing as the direct call to the generator.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABDISCIPLINAHISTORICO WHERE NOTA = '-'")).toInt(), 3);
    // Undoing the enrolment of a record holding only that entry deletes the record.
    ASSERT_TRUE(m_gerador->ExcluirSerieHistoricoCursando(7, 1, QStringLiteral("2026"), 1));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 0);

    // A course that keeps no records writes none.
    Executar(QStringLiteral("UPDATE TABCURSO SET GERAHISTORICOS = 'NÃO'"));
    auto outro = alunos->RecuperarAluno(8);
    ASSERT_TRUE(alunos->MatricularAlunoTurmaRegular(*outro, 1, false, TData(2026, 2, 2)));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 0);
    if (criouAlunos)
        TLGAlunos::Liberar();
    // The service and the registrations are held statically, so they are removed here to keep the
    // tests that follow from running with them.
    TLGAlunos::SetHistoricos(nullptr);
    RegistroLogicas::Limpar();
}

// Closing a class: the class logic asks the student logic, which asks the
// record service, for the entry the database builds. Without the record
// service the student's closing is refused and undone.
TEST_F(TesteGeracaoHistoricos, FechamentoDaTurmaGeraOHistoricoPeloBancoAtravesDaLogicaDosAlunos)
{
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = 1, RESULTADOFINAL = 'APROVADO', SITUACAO = 'EM ABERTO' "
                            "WHERE CODIGOALUNO = 7"));
    // The minimum for approval is derived from these values: 60 percent of a weight of 10 gives
    // the "6,00" expected in the entry, and the 200 days appear there as well.
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET DIAS = 200, PESO = 10, PERCENTUALAPROVACAO = 60"));
    InstalarServicosAlunosTurmas();  // what the student module's registration installs
    // Both answers are taken before any logic is created here, since they decide what the test has
    // to free once it is done.
    const bool criouAlunos = !TLGAlunos::Instancia();
    const bool criouTurmas = !TLGTurmas::Instancia();
    TLGTurmas* turmas = TLGTurmas::Criar();
    // The outcomes are kept in variables and checked after the clean-up, so a failed assertion
    // cannot leave the services installed for other tests.
    const bool semServico = turmas->FinalizarAluno(1, 7, true, EnSituacaoAluno::AlunoFinalizado);
    const QString situacaoSemServico = Confirmado(QStringLiteral("SELECT SITUACAO FROM TABALUNO WHERE CODIGOALUNO = 7")).toString();
    const int entradasSemServico = ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO"));

    RegistrarModulosHistoricos();
    // The same call as before, now with the record service registered. That it can succeed also
    // shows that the refused attempt left the student open for closing.
    const bool comServico = turmas->FinalizarAluno(1, 7, true, EnSituacaoAluno::AlunoFinalizado);
    if (criouTurmas)
        TLGTurmas::Liberar();
    TLGTurmas::SetAlunos(nullptr);
    TLGAlunos::SetTurmas(nullptr);
    TLGAlunos::SetHistoricos(nullptr);
    RegistroLogicas::Limpar();
    if (criouAlunos)
        TLGAlunos::Liberar();

    EXPECT_FALSE(semServico);
    EXPECT_EQ(situacaoSemServico, QStringLiteral("EM ABERTO")) << "the closing of the student is undone";
    EXPECT_EQ(entradasSemServico, 0);
    ASSERT_TRUE(comServico) << Mensagens().join('|').toStdString();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT SITUACAO FROM TABALUNO WHERE CODIGOALUNO = 7")).toString(),
              QStringLiteral("FINALIZADO"));
    // The year settings of the class reach the entry the database builds.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL || '|' || NOMETURMA || '|' || CODIGOCALENDARIO || '|' || "
                                        "DIASLETIVOS || '|' || MINIMOAPROVACAO FROM TABSERIEHISTORICO"))
                  .toString(),
              QStringLiteral("APROVADO|3A|1|200|6,00"));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAHISTORICO")), 3);
}

// An entry of a flow-correction series, without a data source installed,
// is named after the series the student was relocated from at the school,
// as the student logic reads it from the movements.
TEST_F(TesteGeracaoHistoricos, SerieDeCorrecaoDeFluxoLevaONomeDaSerieDeOrigemDoRemanejamento)
{
    // The false source answers "4º ANO" for any student, which would give student 8 a relocation
    // too. Without it the name has to come from the movements.
    TGeradorHistoricos::SetDados(nullptr);
    // Stage 13 is what makes the series count as flow correction, which is asserted after the
    // series has been loaded again.
    Executar(QStringLiteral("UPDATE TABSERIE SET CODIGOSERIEETAPA = 13, NOME = 'ACELERA' WHERE CODIGOSERIE = 1"));
    Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (2, 1, 4, '4º ANO')"));
    // The movement records a class, not a series, so the name is reached in two steps: class 2
    // leads to series 2, whose name is "4º ANO".
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (2, 1, 2, '4A')"));
    // Student 7 was relocated at school 1 from class 2; student 8 never was.
    Executar(QStringLiteral("INSERT INTO TABALUNOMOVIMENTACAO (CODIGOALUNO, CODIGOESCOLA, CODIGOTURMAREGULAR, MOVIMENTO) "
                            "VALUES (7, 1, 2, 'REMANEJADO')"));
    m_serie = TLGSeries::Instancia()->RecuperarSerie(1);
    ASSERT_TRUE(m_serie && m_serie->IsCorrecaoFluxo());
    const bool criouAlunos = !TLGAlunos::Instancia();
    ASSERT_TRUE(Matricular());
    ASSERT_TRUE(m_gerador->GerarSerieHistorico(1, 8, EnResultado::Cursando, U8(": 'ALUNO 8'"), QStringLiteral("ALUNO 8"),
                                               *m_serie, 0, 1, 1));
    // Whether the logic existed must be the same before and after: an instance made for the lookup
    // is gone, and one that was already there stays.
    EXPECT_EQ(criouAlunos, !TLGAlunos::Instancia()) << "the student logic made for the question is freed";
    // The inner query sorts by student and LIST joins the entries with a blank. Student 7 gets the
    // series name followed by the one of origin, student 8 the plain name because no movement
    // exists for him.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(ENTRADA, ' ') FROM (SELECT H.CODIGOALUNO || ':' || S.NOMESERIE "
                                        "AS ENTRADA FROM TABSERIEHISTORICO S JOIN TABHISTORICO H "
                                        "ON H.CODIGOHISTORICO = S.CODIGOHISTORICO ORDER BY H.CODIGOALUNO)"))
                  .toString(),
              QStringLiteral("7:ACELERA - 4º ANO 8:ACELERA"));
}
