// The minutes logic on a real database: reading a record with its columns,
// rows and cells by type, saving record, columns, rows and cells, the null
// rules, the deletions and their refusals, and the census links.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "SuporteAcesso.h"
#include "UntDatabaseAccess.h"
#include "UntLGAtas.h"
#include "UntServicosAtas.h"
#include "UntMatriculaTransferido.h"
#include "UntGeradorHistoricos.h"
#include "UntLGHistoricos.h"
#include "UntLGAlunos.h"
#include "ClsAluno.h"
#include "ClsCurso.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntModulosAtas.h"
#include "UntLGTurmas.h"
#include "ClsRegistroLogicas.h"

namespace {
// Checks the logic behind a class's final minutes by saving, reading and deleting through it and
// then looking at the tables themselves. SetUp lays down one calendar, course, series, school and
// class plus three students, all with fixed codes that the tests rely on, and then creates the
// logic singleton reached through Logica(). NovaAta and LinhaNoa build stored minutes on top of
// that, and the tests compare the objects in memory with what Confirmado and ContarConfirmadas
// read back. The singleton has to exist before a test uses it, so a test that frees it must create
// it again.
class TesteAtas : public TesteAdministrador {
protected:
    void SetUp() override
    {
        TesteAdministrador::SetUp();
        // The inserts run from parent to child, since each row names the code of one before it:
        // course 1 points to calendar 1, series 1 to course 1, class 1 to school 1 and series 1.
        // The year 2026 reaches the minutes only through this calendar, and the census searches
        // further down compare against it.
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, CASASDECIMAISNOTA) "
                                "VALUES (1, '2026', 'CALENDÁRIO 2026', 1)"));
        Executar(QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (1, 1, 'FUNDAMENTAL')"));
        Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (1, 1, 5, '5º ANO')"));
        Executar(QStringLiteral("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')"));
        Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (1, 1, 1, '5A')"));
        // The same argument fills each %1, so student 2 becomes 'ALUNO 2' born on 2015-03-02. The
        // date keeps a fixed zero before the digit, so this form only works for codes 1 to 9.
        for (int aluno = 1; aluno <= 3; ++aluno)
            Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO) "
                                    "VALUES (%1, 'ALUNO %1', '2015-03-0%1')").arg(aluno));
        TLGAtas::Criar();
    }
    void TearDown() override
    {
        // The logic objects are released before the base fixture takes down what they were working
        // on; keep the base call last.
        TLGAtas::Liberar();
        TLGConfiguracoes::Liberar();
        TesteAdministrador::TearDown();
    }
    // Dereferences the singleton without a check, so it may be called only between Criar and
    // Liberar.
    TLGAtas& Logica() { return *TLGAtas::Instancia(); }

    // A record of class 1 with two columns and one main row per student of
    // `alunos`, each with a cell per column; stored.
    std::unique_ptr<TAta> NovaAta(const QList<int>& alunos = {1, 2})
    {
        auto ata = std::make_unique<TAta>();
        ata->SetCodigoTurma(1);
        ata->SetCodigoCalendario(1);
        ata->SetCodigoEscola(1);
        ata->SetNomeTurma(QStringLiteral("5A"));
        ata->SetSituacao(EnSituacaoTurma::TurmaFinalizada);
        for (const char* nome : {"MATEMÁTICA", "PORTUGUÊS"}) {
            auto disciplina = std::make_unique<TDisciplinaAta>();
            disciplina->SetNome(QString::fromUtf8(nome));
            disciplina->SetCargaHoraria(QStringLiteral("160"));
            ata->Disciplinas()->Adicionar(std::move(disciplina));
        }
        // The first save gives the minutes and their two columns their codes. The cells built
        // below copy the column codes, so without this save they would point to no column. EXPECT
        // is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(Logica().PersistirAta(*ata));
        int ordem = 0;
        // The order number counts positions in the list, not student codes: {2, 3} would get
        // orders 1 and 2.
        for (int codigo : alunos) {
            auto aluno = std::make_unique<TAlunoAta>();
            aluno->SetCodigoAluno(codigo);
            aluno->SetOrdem(++ordem);
            aluno->SetNomeAluno(QStringLiteral("ALUNO %1").arg(codigo));
            aluno->SetResultadoFinal(EnResultado::Aprovado);
            // Rows added to the list of the minutes carry the inclusion mark in these tests, while
            // rows handed straight to PersistirAlunoAta are stored without one.
            aluno->SetAcoes(EnAcoes{EnAcao::Inclusao});
            for (TDisciplinaAta* disciplina : *ata->Disciplinas()) {
                auto nota = std::make_unique<TNotaAta>();
                nota->SetCodigoDisciplinaAta(disciplina->Codigo());
                // Grades and absences are held as text, so the tests compare strings and "7.5"
                // would not equal "7.500".
                nota->SetNota(QStringLiteral("7.500"));
                nota->SetFalta(QStringLiteral("2"));
                aluno->Notas()->Adicionar(std::move(nota));
            }
            ata->Alunos()->Adicionar(std::move(aluno));
        }
        // The second save stores the rows and their cells under the header already there. With the
        // default students that makes 1 record, 2 columns, 2 rows and 4 cells, the base figures
        // for the counts in the tests.
        EXPECT_TRUE(Logica().PersistirAta(*ata));
        // The caller owns the minutes; pointers taken with GetItem point into them and last no
        // longer than they do.
        return ata;
    }
    // A NOA row completing the main row.
    int LinhaNoa(const TAta& ata, const TAlunoAta& principal)
    {
        TAlunoAta noa;
        noa.SetCodigoAta(ata.Codigo());
        noa.SetCodigoAluno(principal.CodigoAluno());
        // The link to the main row is that row's own code, so the main row must have been saved
        // before this is called.
        noa.SetCodigoAlunoAtaPrincipal(principal.Codigo());
        noa.SetNomeAluno(principal.NomeAluno());
        noa.SetResultadoFinal(EnResultado::Aprovado);
        auto nota = std::make_unique<TNotaAta>();
        // Only the first column gets a cell, so each call adds one row and one cell to the totals.
        nota->SetCodigoDisciplinaAta(ata.Disciplinas()->GetItem(0)->Codigo());
        nota->SetNotaNoa(true);
        nota->SetNota(QStringLiteral("6.000"));
        noa.Notas()->Adicionar(std::move(nota));
        EXPECT_TRUE(Logica().PersistirAlunoAta(noa));
        // The row is written straight to the database and never joins the list inside the minutes,
        // so the caller's object still shows just its main rows. Only the code outlives this
        // function.
        return noa.Codigo();
    }
};
}  // namespace

TEST_F(TesteAtas, CodigoZeroOuNegativoNaoConsultaNada)
{
    // A null answer could also come from a query that found nothing. Comparing the count of
    // commands before and after shows that the codes 0 and -3 are turned away before the database
    // is asked.
    const int antes = Logica().ComandosEmitidos();
    EXPECT_EQ(Logica().RecuperarAta(0, EnTipoAta::AtaPrincipal), nullptr);
    EXPECT_EQ(Logica().RecuperarAta(-3, EnTipoAta::AtaNoa), nullptr);
    EXPECT_EQ(Logica().ComandosEmitidos(), antes);
}

TEST_F(TesteAtas, GravarELerAAtaComColunasLinhasENotasPorTipo)
{
    auto ata = NovaAta();
    // A hard stop here: the remaining steps look the minutes up by this code, and 0 would find
    // nothing.
    ASSERT_GT(ata->Codigo(), 0);
    const int codigo = ata->Codigo();
    // A second save of the same object updates the same row.
    ata->SetObservacao(QStringLiteral("SEM OCORRÊNCIAS"));
    ASSERT_TRUE(Logica().PersistirAta(*ata));
    EXPECT_EQ(ata->Codigo(), codigo);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABATA")), 1);
    LinhaNoa(*ata, *ata->Alunos()->GetItem(1));

    auto lida = Logica().RecuperarAta(codigo, EnTipoAta::AtaPrincipal);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Observacao(), U8("SEM OCORRÊNCIAS"));
    EXPECT_EQ(lida->Situacao(), EnSituacaoTurma::TurmaFinalizada);
    EXPECT_EQ(lida->Disciplinas()->Count(), 2);
    // The NOA row stored above brings the table to three rows, and reading by the main type must
    // leave it out. The check also has to stop the test, since the next lines index into the list.
    ASSERT_EQ(lida->Alunos()->Count(), 2);
    const TAlunoAta* primeiro = lida->Alunos()->GetItem(0);
    EXPECT_EQ(primeiro->CodigoAluno(), 1);
    // NovaAta never sets a birth date on the row, so the value checked here is the one seeded for
    // student 1 in TABALUNO.
    EXPECT_EQ(primeiro->DataNascimento().ParaQDate(), QDate(2015, 3, 1));
    ASSERT_EQ(primeiro->Notas()->Count(), 2);
    EXPECT_EQ(primeiro->Notas()->GetItem(0)->Nota(), QStringLiteral("7.500"));
    EXPECT_EQ(lida->Calendario()->Codigo(), 1);
    // Empty signers stay empty.
    EXPECT_TRUE(lida->ResponsavelAta()->Nome().isEmpty());

    auto noa = Logica().RecuperarAta(codigo, EnTipoAta::AtaNoa);
    ASSERT_EQ(noa->Alunos()->Count(), 1);
    // The second main row is the one the NOA row was built from, so its code must come back as the
    // link.
    EXPECT_EQ(noa->Alunos()->GetItem(0)->CodigoAlunoAtaPrincipal(), ata->Alunos()->GetItem(1)->Codigo());
    ASSERT_EQ(noa->Alunos()->GetItem(0)->Notas()->Count(), 1);
    EXPECT_TRUE(noa->Alunos()->GetItem(0)->Notas()->GetItem(0)->NotaNoa());
}

TEST_F(TesteAtas, CalendarioNaoInformadoVaiNuloEInepZeroVaiVazio)
{
    TAta ata;
    ata.SetCodigoTurma(1);
    ASSERT_TRUE(Logica().PersistirAta(ata));
    // A calendar that was not set must be stored as NULL rather than as the number 0, for which no
    // calendar was seeded.
    EXPECT_TRUE(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABATA")).isNull());
    // An empty string and NULL both pass this check, because the value is turned into text first.
    EXPECT_TRUE(Confirmado(QStringLiteral("SELECT RESPONSAVELATA FROM TABATA")).toString().isEmpty());

    TAlunoAta aluno;
    aluno.SetCodigoAta(ata.Codigo());
    aluno.SetCodigoAluno(1);
    ASSERT_TRUE(Logica().PersistirAlunoAta(aluno));
    // Qt treats a null and an empty QString as equal, so this accepts either in the column but
    // refuses a stored "0".
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOMATRICULAINEP FROM TABALUNOATA")).toString(), QString());
    EXPECT_TRUE(Confirmado(QStringLiteral("SELECT ORDEM FROM TABALUNOATA")).isNull());
    auto lida = Logica().RecuperarAta(ata.Codigo(), EnTipoAta::AtaPrincipal);
    ASSERT_EQ(lida->Alunos()->Count(), 1);
    // The way back closes the circle: 0 in the object is stored as no text and is read as 0 again.
    EXPECT_EQ(lida->Alunos()->GetItem(0)->CodigoMatriculaInep(), 0);
}

TEST_F(TesteAtas, NotaMarcadaParaExclusaoSaiDaTabelaMasFicaNaLista)
{
    auto ata = NovaAta({1});
    TAlunoAta* aluno = ata->Alunos()->GetItem(0);
    // One cell is marked for deletion and the other is changed, so a single save of the row has to
    // do both a delete and an update.
    aluno->Notas()->GetItem(0)->SetAcoes(EnAcoes{EnAcao::Exclusao});
    aluno->Notas()->GetItem(1)->SetNota(QStringLiteral("9.000"));
    ASSERT_TRUE(Logica().PersistirAlunoAta(*aluno));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABNOTAATA")), 1);
    // The save removes the table row but leaves the object in the list, so the count in memory (2)
    // and in the table (1) differ afterwards. Code that walks the list after a save must expect
    // the deleted cell to be there still.
    EXPECT_EQ(aluno->Notas()->Count(), 2);
    // The query needs no filter because just one cell is left in the table.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOTA FROM TABNOTAATA")).toString(), QStringLiteral("9.000"));
}

TEST_F(TesteAtas, AtaComLinhasRecusadaEAlunoComNotasExcluidoComElas)
{
    auto ata = NovaAta();
    // The NOA row hangs on student 2's main row, which makes that row undeletable while student
    // 1's stays free to go.
    const int noa = LinhaNoa(*ata, *ata->Alunos()->GetItem(1));
    // Each case pairs a deletion with the exact message it must show. The lambdas hold the minutes
    // by reference, which works because they run while the minutes are still in scope.
    const struct {
        std::function<bool()> excluir;
        const char* aviso;
    } recusas[] = {
        {[&] { return Logica().ExcluirAta(ata->Codigo()); },
         "Não foi possível excluir a ata da turma selecionada pois existem lançamentos vinculados à mesma."},
        {[&] { return Logica().ExcluirAlunoAta(ata->Alunos()->GetItem(1)->Codigo()); },
         "Não foi possível excluir o aluno da ata selecionado pois existem lançamentos vinculados ao mesmo."}};
    for (const auto& recusa : recusas) {
        // Clearing first leaves only this refusal's message in the list, so the comparison below
        // also proves that it is shown once.
        Dialogos::LimparExibidos();
        EXPECT_FALSE(recusa.excluir());
        EXPECT_EQ(Mensagens(), QStringList({U8(recusa.aviso)}));
    }
    // Nothing may have gone in the refused deletions: 2 main rows and 1 NOA row make 3, and 2 x 2
    // cells plus the NOA one make 5.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABALUNOATA")), 3);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABNOTAATA")), 5);

    // A row with cells goes with its cells.
    Dialogos::LimparExibidos();
    // Cells alone do not block a deletion, whereas a NOA row pointing to the main row does.
    // Student 1's row takes 2 cells with it and the NOA row takes 1, so 1 row and 2 cells remain
    // of the 3 and 5.
    ASSERT_TRUE(Logica().ExcluirAlunoAta(ata->Alunos()->GetItem(0)->Codigo()));
    ASSERT_TRUE(Logica().ExcluirAlunoAta(noa));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABALUNOATA")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABNOTAATA")), 2);
    EXPECT_TRUE(Mensagens().isEmpty());

    // Any other refusal is shown as the error it is.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTEATA 'Ata travada pelo teste.'"));
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTEATA FOR TABATA BEFORE DELETE AS BEGIN EXCEPTION EXCTESTEATA; END"));
    // These minutes have no rows, so the refusal for linked entries cannot arise and the trigger
    // is the only thing in the way.
    TAta vazia;
    ASSERT_TRUE(Logica().PersistirAta(vazia));
    EXPECT_FALSE(Logica().ExcluirAta(vazia.Codigo()));
    ASSERT_EQ(Mensagens().size(), 1);
    // Only the part naming the failed operation is compared, which keeps the test independent of
    // the rest of the error text.
    EXPECT_TRUE(Mensagens().value(0).contains(QStringLiteral("excluir a ata de resultados finais")));
}

// A save refused half-way (the header and its columns written, a row
// refused) answers false and leaves the minutes as it came: no code for a
// new one, nothing in the database; once the refusal is gone it saves whole.
TEST_F(TesteAtas, GravacaoRecusadaDevolveOCodigoENadaFica)
{
    // The trigger sits on the student rows, which come after the header and the columns, so the
    // save fails only when there is already something to undo.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTEATA 'Linha recusada pelo teste.'"));
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTEATA FOR TABALUNOATA BEFORE INSERT AS BEGIN "
                            "EXCEPTION EXCTESTEATA; END"));
    TAta ata;
    ata.SetCodigoTurma(1);
    ata.SetNomeTurma(QStringLiteral("5A"));
    for (const char* nome : {"MATEMÁTICA", "PORTUGUÊS"}) {
        auto disciplina = std::make_unique<TDisciplinaAta>();
        disciplina->SetNome(QString::fromUtf8(nome));
        ata.Disciplinas()->Adicionar(std::move(disciplina));
    }
    auto aluno = std::make_unique<TAlunoAta>();
    aluno->SetCodigoAluno(1);
    aluno->SetNomeAluno(QStringLiteral("ALUNO 1"));
    aluno->SetAcoes(EnAcoes{EnAcao::Inclusao});
    ata.Alunos()->Adicionar(std::move(aluno));

    EXPECT_FALSE(Logica().PersistirAta(ata));
    // A code left on the object would make the next save treat the minutes as stored already and
    // update a row that was rolled back.
    EXPECT_EQ(ata.Codigo(), 0) << "the code the save handed out is given back";
    for (const char* tabela : {"TABATA", "TABDISCIPLINAATA", "TABALUNOATA"})
        EXPECT_EQ(ContarConfirmadas(QString::fromLatin1(tabela)), 0) << tabela;

    Executar(QStringLiteral("DROP TRIGGER TRGTESTEATA"));
    // The same object is saved again without being rebuilt. The counts of 2 columns and 1 row
    // below show that its columns and its row, too, are still treated as new after the refused
    // attempt.
    ASSERT_TRUE(Logica().PersistirAta(ata));
    EXPECT_GT(ata.Codigo(), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABATA")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABDISCIPLINAATA")), 2);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABALUNOATA")), 1);
}

TEST_F(TesteAtas, ServicosDaTurmaEDoAluno)
{
    // A class without minutes answers 0, not an error, so callers can test the code directly.
    EXPECT_EQ(Logica().RecuperarCodigoAtaTurma(1), 0);
    auto ata = NovaAta();
    // Student 1 now has two rows in the same minutes, so the search by student below has a wrong
    // one to pick.
    LinhaNoa(*ata, *ata->Alunos()->GetItem(0));
    EXPECT_EQ(Logica().RecuperarCodigoAtaTurma(1), ata->Codigo());
    // The main row, not the NOA one.
    EXPECT_EQ(Logica().RecuperarCodigoAlunoAta(1, ata->Codigo()), ata->Alunos()->GetItem(0)->Codigo());
    // Student 3 exists in TABALUNO but has no row in these minutes, which also answers 0.
    EXPECT_EQ(Logica().RecuperarCodigoAlunoAta(3, ata->Codigo()), 0);
    auto linha = Logica().RecuperarAlunoAta(ata->Alunos()->GetItem(1)->Codigo());
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->NomeAluno(), QStringLiteral("ALUNO 2"));
    EXPECT_EQ(linha->ResultadoFinal(), EnResultado::Aprovado);
    // The row was stored with two cells, yet this call brings the row without them. Whoever needs
    // the cells has to load the minutes with RecuperarAta.
    EXPECT_EQ(linha->Notas()->Count(), 0);
    EXPECT_EQ(Logica().RecuperarAlunoAta(9999), nullptr);
}

TEST_F(TesteAtas, CodigoInepDaMatriculaVaiParaAsAtasDeClassificacaoDoMesmoCalendario)
{
    // Three minutes of the same class and calendar, each with one row of student 1. NovaAta stores
    // them all as approved, so the update below makes the second one the only classified row.
    auto ata = NovaAta({1});
    auto outra = NovaAta({1});
    auto semClassificacao = NovaAta({1});
    Executar(QStringLiteral("UPDATE TABALUNOATA SET RESULTADOFINAL = 'CLASSIFICADO' WHERE CODIGOATA = %1")
                 .arg(outra->Codigo()));
    // The number does not fit in 32 bits, hence the LL suffix. The first row gets it because it is
    // the row handed in, the second because it is classified; the third is neither and stays
    // empty.
    ASSERT_TRUE(Logica().PersistirCodigoMatriculaINEPNoAlunoAta(*ata->Alunos()->GetItem(0), 123456789012LL));
    const auto inep = [&](const TAta& a) {
        return Confirmado(QStringLiteral("SELECT CODIGOMATRICULAINEP FROM TABALUNOATA WHERE CODIGOATA = %1").arg(a.Codigo()))
            .toString();
    };
    EXPECT_EQ(inep(*ata), QStringLiteral("123456789012"));
    EXPECT_EQ(inep(*outra), QStringLiteral("123456789012"));
    EXPECT_EQ(inep(*semClassificacao), QString());

    // The two minutes are tied to census class 1 in different columns: the main one by
    // CODIGOTURMACENSO, the dependent one by CODIGOTURMAMULTI. The third gets no link and must
    // stay out of what follows.
    Executar(QStringLiteral("UPDATE TABATA SET CODIGOTURMACENSO = 1, TIPOMULTI = 'PRINCIPAL' WHERE CODIGOATA = %1")
                 .arg(ata->Codigo()));
    Executar(QStringLiteral("UPDATE TABATA SET CODIGOTURMAMULTI = 1, TIPOMULTI = 'DEPENDENTE' WHERE CODIGOATA = %1")
                 .arg(outra->Codigo()));
    // Another school's class of the same code is not this one.
    EXPECT_EQ(Logica().RecuperarAtaPorTurmaCenso(1, 2, 2026), nullptr);
    // Nor are another year's minutes of the class.
    EXPECT_EQ(Logica().RecuperarAtaPorTurmaCenso(1, 1, 2025), nullptr);
    auto censo = Logica().RecuperarAtaPorTurmaCenso(1, 1, 2026);
    ASSERT_TRUE(censo);
    EXPECT_EQ(censo->Codigo(), ata->Codigo());
    // QList compares element by element, so the main minutes must come first and the dependent
    // ones after.
    EXPECT_EQ(Logica().ListarCodigosAtasMulti(*censo, 2026), QList<int>({ata->Codigo(), outra->Codigo()}));
    ASSERT_TRUE(Logica().PersistirCodigoINEPTurmaNasAtas(*censo, 5551234, 2026));
    // Starting from the main minutes alone, the code has to reach the dependent ones as well: 2
    // rows out of the 3 stored.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABATA WHERE CODIGOTURMAINEP = '5551234'")).toInt(), 2);
    // Both linked minutes now hold the class code and a row of student 1, and the main ones are
    // the expected answer.
    auto porInep = Logica().RecuperarAtaPorAlunoTurmaInep(1, 5551234, 1, 2026);
    ASSERT_TRUE(porInep);
    EXPECT_EQ(porInep->Codigo(), ata->Codigo());
    EXPECT_EQ(Logica().RecuperarAtaPorAlunoTurmaInep(1, 5551234, 1, 2025), nullptr);
    // Student 2 has no row in these minutes, so a matching class code alone is not enough.
    EXPECT_EQ(Logica().RecuperarAtaPorAlunoTurmaInep(2, 5551234, 1, 2026), nullptr);
    // Zero stands for no census code; it must find nothing, even though the third minutes never
    // received one.
    EXPECT_EQ(Logica().RecuperarAtaPorAlunoTurmaInep(1, 0, 1, 2026), nullptr);
    // Another school's minutes of the same class code are not this one's.
    EXPECT_EQ(Logica().RecuperarAtaPorAlunoTurmaInep(1, 5551234, 2, 2026), nullptr);
}

// Before it writes a census code, the import asks who holds it in the
// year: each question reads the few rows holding the code through the index
// on its digits, never the whole minutes (NATURAL).
TEST_F(TesteAtas, DetentoresDeUmCodigoINEPProcuradosPeloIndiceDosDigitos)
{
    // Each query is paired with the index its plan must use. Renaming an index, or changing the
    // expression it is built on, has to be followed here.
    const struct {
        QString Sql;
        const char* Indice;
    } consultas[] = {
        {TLGAtas::ConsultaAtasComCodigoTurmaInep(), "IDXATA_TURMAINEPDIGITOS"},
        {TLGAtas::ConsultaAlunosAtaComCodigoMatriculaInep(), "IDXALUNOATA_MATRINEPDIGITOS"},
    };
    for (const auto& consulta : consultas) {
        TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
        comando.SetSQL(consulta.Sql);
        // The plan is asked for without binding values, since it depends on the statement and not
        // on the code being searched.
        const QString plano = comando.Plano();
        EXPECT_TRUE(plano.contains(QLatin1String(consulta.Indice))) << plano.toStdString();
        // Finding the index name is not enough: a plan may use it for one table and still scan
        // another in full, which Firebird reports as NATURAL.
        EXPECT_FALSE(plano.contains(QStringLiteral("NATURAL"))) << plano.toStdString();
    }
}

TEST_F(TesteAtas, ServicosParaALogicaDosAlunos)
{
    auto ata = NovaAta({1, 2});
    // Held through the interface, so the test can use only what IAtasAlunos offers.
    std::unique_ptr<IAtasAlunos> servico = std::make_unique<TServicosAtasAlunos>();
    EXPECT_EQ(servico->RecuperarCodigoAtaTurma(1), ata->Codigo());
    const int linha = servico->RecuperarCodigoAlunoAta(2, ata->Codigo());
    EXPECT_EQ(linha, ata->Alunos()->GetItem(1)->Codigo());
    // The row goes although it has two cells, as no NOA row points to it; the next search for the
    // same student then answers 0.
    EXPECT_TRUE(servico->ExcluirAlunoAta(linha));
    EXPECT_EQ(servico->RecuperarCodigoAlunoAta(2, ata->Codigo()), 0);
    // Without the minutes logic in use the service makes one for the call.
    TLGAtas::Liberar();
    EXPECT_EQ(servico->RecuperarCodigoAtaTurma(1), ata->Codigo());
    // The instance made for the call must not stay behind, or the service would leave a singleton
    // that nobody asked for.
    EXPECT_EQ(TLGAtas::Instancia(), nullptr);
    // Restores the state that SetUp left, so TearDown finds an instance to release.
    TLGAtas::Criar();
}

TEST_F(TesteAtas, AtaGeradaAoFinalizarATurmaComAlunosNotasEHistorico)
{
    // These two disciplines of series 1 are where the columns of the generated minutes come from.
    for (const char* nome : {"ARTES", "CIÊNCIAS"})
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, CARGAHORARIA) VALUES (1, '%1', 80)")
                     .arg(QString::fromUtf8(nome)));
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = 1, RESULTADOFINAL = 'APROVADO', TOTALFALTA = 4 "
                            "WHERE CODIGOALUNO IN (1, 2)"));
    for (int aluno : {1, 2, 3})
        Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, "
                                "DATAMOVIMENTO) VALUES (%1, 1, %1, 'MATRICULADO', '2026-02-01')").arg(aluno));
    // Student 3 left by transfer in May.
    Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
                            "VALUES (3, 1, 3, 'TRANSFERIDO', '2026-05-10')"));

    // Class 99 does not exist, and the answer is 0 instead of a new record.
    EXPECT_EQ(Logica().CriarAtaPorTurma(99), 0);
    ASSERT_TRUE(Logica().GerarAtaTurma(1, 1, QStringLiteral("FINALIZADA"), TData(2026, 12, 15)));
    ASSERT_TRUE(Logica().GerarAtaTurma(1, 1, QStringLiteral("FINALIZADA"), TData(2026, 12, 15)));  // no duplicates
    const int codigo = Logica().RecuperarCodigoAtaTurma(1);
    ASSERT_GT(codigo, 0);
    auto ata = Logica().RecuperarAta(codigo, EnTipoAta::AtaPrincipal);
    EXPECT_EQ(ata->NomeTurma(), QStringLiteral("5A"));
    EXPECT_EQ(ata->NomeEscola(), QStringLiteral("ESCOLA A"));
    EXPECT_EQ(ata->Situacao(), EnSituacaoTurma::TurmaFinalizada);
    ASSERT_EQ(ata->Disciplinas()->Count(), 2);
    // Student 3 has two movements in the class, enrolled and transferred, but must get a single
    // row.
    ASSERT_EQ(ata->Alunos()->Count(), 3);
    EXPECT_EQ(ata->Alunos()->GetItem(0)->ResultadoFinal(), EnResultado::Aprovado);
    EXPECT_EQ(ata->Alunos()->GetItem(0)->TotalFalta(), QStringLiteral("4"));
    const TAlunoAta* transferido = ata->Alunos()->GetItem(2);
    EXPECT_EQ(transferido->ResultadoFinal(), EnResultado::Transferido);
    // The leaving date is that of the transfer movement, not that of the enrolment in February.
    EXPECT_EQ(transferido->DataSaida().ParaQDate(), QDate(2026, 5, 10));
    // 3 students x 2 disciplines give 6 cells, the transferred student's included. Had the second
    // run added its own, there would be 12.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABNOTAATA")), 6);

    // The first student's row brings the school record up to date, and takes it back.
    TAlunoAta* primeiro = ata->Alunos()->GetItem(0);
    primeiro->Notas()->GetItem(0)->SetNota(QStringLiteral("8.000"));
    primeiro->SetAcoes(EnAcoes{EnAcao::Alteracao});
    // The row is saved before the school record is updated because AtualizarHistoricoAluno
    // receives only codes and cannot see a grade changed in memory.
    ASSERT_TRUE(Logica().PersistirAlunoAta(*primeiro));
    ASSERT_TRUE(Logica().AtualizarHistoricoAluno(codigo, primeiro->Codigo()));
    ASSERT_TRUE(Logica().AtualizarHistoricoAluno(codigo, primeiro->Codigo()));  // rewritten, not repeated
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABSERIEHISTORICO")).toString(), QStringLiteral("APROVADO"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOTA FROM TABDISCIPLINAHISTORICO WHERE NOME = 'ARTES'")).toString(),
              QStringLiteral("8.000"));
    ASSERT_TRUE(Logica().ExcluirHistoricoAlunoPorAta(codigo, primeiro->Codigo()));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABHISTORICO")), 0);
}

TEST_F(TesteAtas, VisoesDaConsultaEEventoParaAsOutrasEstacoes)
{
    // The second station is connected before anything is saved, as an event reaches only those
    // already listening when it is posted.
    TOutraEstacao outra(m_arquivo);
    auto ata = NovaAta({1, 2});
    LinhaNoa(*ata, *ata->Alunos()->GetItem(0));
    TAta aberta;
    aberta.SetCodigoTurma(1);
    aberta.SetSituacao(EnSituacaoTurma::TurmaEmAberta);
    ASSERT_TRUE(Logica().PersistirAta(aberta));
    // Events arrive some time after the commit, so the test waits for this one instead of checking
    // at once.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return outra.Eventos.contains(QStringLiteral("ATAS")); }));
    // One line for each of the two minutes; the NOA row must not make its minutes appear twice in
    // this view.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM VISATAS")).toInt(), 2);
    // In the NOA view the same minutes appear once per kind of row, not once per student: two main
    // rows and one NOA row give two lines. The descending sort puts PRINCIPAL before NOA.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(TIPOATA, ',') FROM (SELECT TIPOATA FROM VISATASNOA WHERE CODIGOATA = %1 "
                                        "ORDER BY TIPOATA DESC)").arg(ata->Codigo()))
                  .toString(),
              QStringLiteral("PRINCIPAL,NOA"));
    // The conversion to a number also proves there is only one code in the list, since text such
    // as "1,2" would become 0.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CODIGOATA) FROM VISATASNAOFINALIZADAS")).toInt(), aberta.Codigo());
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT ANOLETIVO FROM VISATAS WHERE CODIGOATA = %1").arg(ata->Codigo())).toString(),
              QStringLiteral("2026"));
}

TEST_F(TesteAtas, MatriculaDeTransferidoNaRedeRemoveLinhaDaAtaETransferenciaEGeraOHistorico)
{
    // No WHERE is needed with a single course. The school record expected at the end depends on
    // the course being set to generate them.
    Executar(QStringLiteral("UPDATE TABCURSO SET GERAHISTORICOS = 'SIM', QUANTIDADESERIES = 9"));
    Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, ORDEM) VALUES (1, 'ARTES', 1)"));
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (2, 1, 1, '5B')"));
    // Student 1 was in class 1 and left it transferred.
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = 1, RESULTADOFINAL = 'TRANSFERIDO' WHERE CODIGOALUNO = 1"));
    Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO) "
                            "VALUES (1, 1, 1, 'MATRICULADO')"));
    Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO) "
                            "VALUES (1, 1, 1, 'TRANSFERIDO')"));
    // The new class's minutes still hold a row of the student, and a transfer
    // record of that school and year exists.
    const int ataNova = Logica().CriarAtaPorTurma(2);
    ASSERT_GT(ataNova, 0);
    TAlunoAta linha;
    linha.SetCodigoAta(ataNova);
    linha.SetCodigoAluno(1);
    ASSERT_TRUE(Logica().PersistirAlunoAta(linha));
    Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO) "
                            "VALUES (1, 1, 1, 'TRANSFERENCIA', '2026')"));

    // Remembers whether the student logic was already in use, so that the end of the test releases
    // it only if it was created here.
    const bool criouAlunos = !TLGAlunos::Instancia();
    TLGAlunos* alunos = TLGAlunos::Criar();
    auto aluno = alunos->RecuperarAluno(1);
    // The test never creates TLGHistoricos itself yet uses its instance just below; keep the
    // generator built before that use and alive until the enrolment is done.
    auto gerador = std::make_unique<TGeradorHistoricos>();
    auto turma = gerador->RecuperarTurmaRegular(2);
    auto serie = TLGHistoricos::Instancia()->RecuperarSerie(1);
    auto curso = TLGHistoricos::Instancia()->RecuperarCurso(1);
    ASSERT_TRUE(aluno && turma && serie && curso);
    Dialogos::LimparExibidos();
    ASSERT_TRUE(MatriculaTransferido::MatricularAlunoTransferido(*aluno, *turma, false, *serie, *curso, TData(2026, 6, 1)))
        << Mensagens().join('|').toStdString();

    // Joining the columns checks both in one comparison, and a NULL in either would make the whole
    // text NULL and fail as well.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOTURMA || '|' || RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = 1"))
                  .toString(),
              QStringLiteral("2|CURSANDO"));
    // The movements in class 1 are kept, so the highest code is taken to see just the one added by
    // this enrolment.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT FIRST 1 CODIGOTURMA || '|' || MOVIMENTO FROM TABALUNOSTURMAS "
                                        "WHERE CODIGOALUNO = 1 ORDER BY CODIGOALUNOTURMA DESC"))
                  .toString(),
              QStringLiteral("2|MATRICULADO"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOATA WHERE CODIGOATA = %1").arg(ataNova)).toInt(), 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABHISTORICO WHERE TIPO = 'TRANSFERENCIA'")).toInt(), 0);
    // The type filter matters: the transfer record is gone, and a new record of type HISTORICO
    // must show the student in progress in the new class, 5B.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT S.RESULTADOFINAL || '|' || S.NOMETURMA FROM TABSERIEHISTORICO S "
                                        "JOIN TABHISTORICO H ON H.CODIGOHISTORICO = S.CODIGOHISTORICO "
                                        "WHERE H.CODIGOALUNO = 1 AND H.TIPO = 'HISTORICO'"))
                  .toString(),
              QStringLiteral("CURSANDO|5B"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT FIRST 1 MOVIMENTO || '|' || CODIGOTURMAREGULAR FROM TABALUNOMOVIMENTACAO "
                                        "WHERE CODIGOALUNO = 1 ORDER BY CODIGOMOVIMENTACAO DESC"))
                  .toString(),
              QStringLiteral("MATRICULADO|2"));
    // The generator goes before the student logic it was working beside is released.
    gerador.reset();
    if (criouAlunos)
        TLGAlunos::Liberar();
}


// Registered, the transfer enrolment carries the student's grades to the
// disciplines of the new class (by area; a discipline the new class cannot
// take loses them) and recalculates the results there.
TEST_F(TesteAtas, MatriculaDeTransferidoLevaAsNotasParaANovaTurmaERecalculaOsResultados)
{
    // The four grades entered below average 7.500, above 60 percent of the weight 10, so the
    // recalculated result can be approval without a recovery grade.
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET DIAS = 200, PESO = 10, PERCENTUALAPROVACAO = 60, "
                            "PERCENTUALFREQUENCIA = 75"));
    Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (2, 1, 6, '6º ANO')"));
    // Applied to both series, so the average is worked out alike before and after the move: (8 + 6
    // + 7 + 9) / 4 = 7.5.
    Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = 'II', AULASDIA = 4, AVALIACAO = 'MÉDIA', "
                            "FORMULAMEDIA = '(B1+B2+B3+B4)/4#', FORMULAMEDIAFINAL = 'MAIOR_ENTRE_MEDIA_RECUPERACOES'"));
    // Four NORMAL periods and a recovery in each series: 1..5 of series 1, 6..10 of series 2.
    for (int serie : {1, 2})
        for (int p = 1; p <= 5; ++p)
            Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, "
                                    "TIPO, AVALIACAO, PESO, MEDIA) VALUES (%1, %2, %3, 'P%3', '%4', 'MÉDIA', 10, 6)")
                         .arg((serie - 1) * 5 + p)
                         .arg(serie)
                         .arg(p)
                         .arg(p < 5 ? QStringLiteral("NORMAL") : QStringLiteral("RECUPERAÇÃO")));
    // Series 1 teaches ARTES (area 1) and MATEMÁTICA (area 2); series 2 only MATEMÁTICA.
    Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME, "
                            "VALIDANOTAS, ORDEM) VALUES (11, 1, 1, 'ARTES', 'SIM', 1)"));
    Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME, "
                            "VALIDANOTAS, ORDEM) VALUES (12, 1, 2, 'MATEMÁTICA', 'SIM', 2)"));
    // Discipline 21 shares area 2 with discipline 12, though its order differs (1 against 2).
    // Discipline 11, of area 1, has no counterpart in series 2.
    Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME, "
                            "VALIDANOTAS, ORDEM) VALUES (21, 2, 2, 'MATEMÁTICA', 'SIM', 1)"));
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (2, 1, 2, '6A')"));
    // Each entry holds class, discipline and first period. Only the first one spells out
    // std::tuple; the element type is deduced from it and the other entries are converted to it.
    for (const auto& [turma, disciplina, primeiroPeriodo] : {std::tuple{1, 11, 1}, {1, 12, 1}, {2, 21, 6}}) {
        Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (%1, %2)")
                     .arg(turma)
                     .arg(disciplina));
        // Five periods from the first one: 1 to 5 for class 1 and 6 to 10 for class 2. With 40
        // lessons in each, the 3 absences carried over keep attendance far above the 75 percent
        // required.
        for (int p = primeiroPeriodo; p < primeiroPeriodo + 5; ++p)
            Executar(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                                    "AULASDADAS) VALUES (%1, %2, %3, 40)")
                         .arg(turma)
                         .arg(p)
                         .arg(disciplina));
    }
    // Student 1 left class 1 transferred, with grades in both disciplines.
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = 1, RESULTADOFINAL = 'TRANSFERIDO', SITUACAO = 'EM ABERTO', "
                            "ISENTOREPROVACAOFREQUENCIA = 'NÃO', ISENTOREPROVACAONOTA = 'NÃO' WHERE CODIGOALUNO = 1"));
    // The order of the list matters, because the transfer has to be the later movement.
    for (const char* movimento : {"MATRICULADO", "TRANSFERIDO"})
        Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO) "
                                "VALUES (1, 1, 1, '%1')").arg(QString::fromLatin1(movimento)));
    // Each entry holds period, discipline, grade and absences. The MATEMÁTICA absences add up to 2
    // + 1 + 0 + 0 = 3; the 4 from ARTES are there to show up in the totals if they were carried by
    // mistake.
    for (const auto& [periodo, disciplina, nota, falta] : {std::tuple{1, 12, "8.000", 2}, {2, 12, "6.000", 1},
                                                            {3, 12, "7.000", 0}, {4, 12, "9.000", 0}, {1, 11, "5.000", 4}})
        Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
                                "VALUES (1, %1, %2, '%3', %4)")
                     .arg(periodo)
                     .arg(disciplina)
                     .arg(QString::fromLatin1(nota))
                     .arg(falta));

    // An average of the old class's ARTES, which the new class does not teach.
    Executar(QStringLiteral("INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIAPARCIAL, RESULTADOFINAL) "
                            "VALUES (1, 11, '5.000', 'CURSANDO')"));

    RegistrarModulosAtas();  // installs the grade steps among the minutes services
    const bool criouAlunos = !TLGAlunos::Instancia();
    TLGAlunos* alunos = TLGAlunos::Criar();
    auto aluno = alunos->RecuperarAluno(1);
    auto gerador = std::make_unique<TGeradorHistoricos>();
    auto turma = gerador->RecuperarTurmaRegular(2);
    auto serie = TLGHistoricos::Instancia()->RecuperarSerie(2);
    auto curso = TLGHistoricos::Instancia()->RecuperarCurso(1);
    ASSERT_TRUE(aluno && turma && serie && curso);
    Dialogos::LimparExibidos();
    // The result is kept rather than asserted at once: an ASSERT leaves the function on failure,
    // and the clean-up below would then be skipped, leaving the registered services in place for
    // the next test.
    const bool matriculou =
        MatriculaTransferido::MatricularAlunoTransferido(*aluno, *turma, false, *serie, *curso, TData(2026, 6, 1));
    // Copied before the clean-up, so the failure text still shows what this enrolment reported.
    const QStringList mensagens = Mensagens();
    gerador.reset();
    if (criouAlunos)
        TLGAlunos::Liberar();
    // The services and the registry are static and outlast the fixture, so they are taken out by
    // hand; the tests that follow must not run with the grade steps installed.
    MatriculaTransferido::SetNotas(nullptr);
    TLGAlunos::SetAtas(nullptr);
    TLGTurmas::SetAtas(nullptr);
    RegistroLogicas::Limpar();
    ASSERT_TRUE(matriculou) << mensagens.join('|').toStdString();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    // The MATEMÁTICA grades now sit on the new class's MATEMÁTICA, period for
    // period (same order and type); the ARTES grade, without a place in the
    // new class, is gone.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CODIGODISCIPLINA || ':' || CODIGOPERIODOLETIVO || ':' || NOTA || ':' "
                                        "|| FALTA, ' ') FROM (SELECT * FROM TABNOTA WHERE CODIGOALUNO = 1 "
                                        "ORDER BY CODIGOPERIODOLETIVO)"))
                  .toString(),
              QStringLiteral("21:6:8.000:2 21:7:6.000:1 21:8:7.000:0 21:9:9.000:0"));
    // The results recalculated in the new class from the carried grades:
    // the one average row is the new discipline's (the old ARTES average is
    // gone), and the student, enrolled as CURSANDO, gets the computed result
    // and totals.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CODIGODISCIPLINA || ':' || MEDIAPARCIAL || ':' || RESULTADOFINAL "
                                        "|| ':' || FALTA) FROM TABMEDIA WHERE CODIGOALUNO = 1"))
                  .toString(),
              QStringLiteral("21:7.500:APROVADO:3"));
    // The total is 3, the MATEMÁTICA absences alone; counting the dropped ARTES grade would give
    // 7. The approval replaces the CURSANDO set on enrolment.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOTURMA || '|' || RESULTADOFINAL || '|' || TOTALFALTA FROM TABALUNO "
                                        "WHERE CODIGOALUNO = 1"))
                  .toString(),
              QStringLiteral("2|APROVADO|3"));
    // The recalculation must not add a movement of its own on top: the latest one is still the
    // enrolment.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT FIRST 1 MOVIMENTO FROM TABALUNOMOVIMENTACAO WHERE CODIGOALUNO = 1 "
                                        "ORDER BY CODIGOMOVIMENTACAO DESC"))
                  .toString(),
              QStringLiteral("MATRICULADO"));
}
