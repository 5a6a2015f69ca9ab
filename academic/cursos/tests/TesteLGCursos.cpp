// The course logic on a real database: loading, saving as one unit of work,
// the lookups other modules call, deleting a course in use and the grid that
// follows another workstation's changes.
#include "SuporteCursos.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGSeries.h"

#include <QAbstractItemModel>

TEST_F(TesteCursos, UmCursoNovoTrazTodosOsResultadosComSeuTextoEListasVazias)
{
    // Code 0 asks for a new course, not a stored one: nothing is read back, yet the 17 results are
    // already filled in.
    auto curso = Logica().RecuperarCurso(0);
    ASSERT_EQ(curso->ListaResultadosCurso()->Quantidade(), 17);
    for (int i = 0; i < 17; ++i) {
        const TResultadoCurso* r = curso->ListaResultadosCurso()->Item(i);
        // Codes follow list positions, 1 to 17. Other tests count on this when they take Item(0)
        // for result 1 and Item(16) for result 17.
        EXPECT_EQ(r->CodigoResultado(), i + 1);
        EXPECT_EQ(r->DescricaoResultado(), EnResultado::ToStr(r->Resultado()));
        EXPECT_TRUE(r->TextoDocumento().isEmpty());
    }
    EXPECT_TRUE(curso->ListaConceitos()->Vazia());
    EXPECT_TRUE(curso->ListaAreasConhecimento()->Vazia());
    EXPECT_TRUE(curso->ListaSeries()->Vazia());
}

TEST_F(TesteCursos, IncluirGravaCursoTodosOsResultadosELogNaMesmaUnidade)
{
    // The log is compared by its growth, so lines already there do not matter.
    const int linhasAntes = LinhasLog().size();
    const int codigo = CriarCurso(U8("ENSINO FUNDAMENTAL DE 9 ANOS"));
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSO")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSORESULTADO")), 17);
    const QStringList log = LinhasLog();
    ASSERT_EQ(log.size(), linhasAntes + 1);
    EXPECT_EQ(log.last(), U8("INCLUSÃO DO REGISTRO Nº %1 DE CURSOS").arg(codigo));

    // Loaded back whole; changing one wording writes only that row.
    auto curso = Logica().RecuperarCurso(codigo);
    EXPECT_EQ(curso->Nome(), U8("ENSINO FUNDAMENTAL DE 9 ANOS"));
    EXPECT_EQ(curso->CodigoEnsino(), 2);
    EXPECT_EQ(curso->Ensino(), QStringLiteral("ENSINO FUNDAMENTAL"));
    EXPECT_EQ(curso->Calendario()->Codigo(), 1);
    TResultadoCurso* aprovado = curso->ListaResultadosCurso()->Item(0);
    aprovado->SetDescricaoResultado(QStringLiteral("APTO"));
    // The mark is what makes the save write this result. The other 16 carry none and must be left
    // alone.
    aprovado->SetAcoes(EnAcoes{EnAcao::Alteracao});
    // Changes result 2 behind the loaded object's back. The object still holds the old empty text,
    // so a save that rewrote all 17 rows would wipe INTOCADO out, and the check below would
    // notice.
    Executar(QStringLiteral("UPDATE TABCURSORESULTADO SET TEXTODOCUMENTO = 'INTOCADO' WHERE CODIGORESULTADO = 2"));
    ASSERT_TRUE(Logica().PersistirCurso(EnAcao::Alteracao, *curso));
    EXPECT_TRUE(aprovado->Acoes().Vazio()) << "stored wording is no longer pending";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DESCRICAORESULTADO FROM TABCURSORESULTADO WHERE CODIGORESULTADO = 1"))
                  .toString(),
              QStringLiteral("APTO"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT TEXTODOCUMENTO FROM TABCURSORESULTADO WHERE CODIGORESULTADO = 2"))
                  .toString(),
              QStringLiteral("INTOCADO"));
    EXPECT_EQ(LinhasLog().last(), U8("ALTERAÇÃO DO REGISTRO Nº %1 DE CURSOS").arg(codigo));
}

TEST_F(TesteCursos, UmaFalhaNaGravacaoDosResultadosDesfazOCursoEOLog)
{
    const int linhasAntes = LinhasLog().size();
    auto curso = Logica().RecuperarCurso(0);
    curso->SetNome(QStringLiteral("CURSO QUE FALHA"));
    curso->SetCodigoEtapa(5);
    curso->SetCodigoModalidade(1);
    curso->SetCodigoCalendario(1);
    // Results of a new course must be marked for inclusion one by one, or the save would have no
    // result rows to write.
    for (int i = 0; i < curso->ListaResultadosCurso()->Quantidade(); ++i)
        curso->ListaResultadosCurso()->Item(i)->SetAcoes(EnAcoes{EnAcao::Inclusao});
    // The test database refuses this text. It sits on the last of the 17 results, so a save that
    // goes in list order has already written the course and 16 rows when it fails, which leaves
    // real work to undo.
    curso->ListaResultadosCurso()->Item(16)->SetTextoDocumento(QStringLiteral("FORCAR ERRO"));

    EXPECT_FALSE(Logica().PersistirCurso(EnAcao::Inclusao, *curso));
    EXPECT_FALSE(Logica().UltimoErro().isEmpty());
    // The code must go back to 0, since the same object is saved again as a new course further
    // down.
    EXPECT_EQ(curso->Codigo(), 0) << "a course that was not stored takes no code";
    // Nothing is left, not even in the program's own unit of work.
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    // The commit just above would have made any leftover row permanent and visible to these
    // counts. Zero therefore means the work was undone, not merely still pending.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSO")), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSORESULTADO")), 0);
    EXPECT_EQ(LinhasLog().size(), linhasAntes);

    // Corrected, the same object saves as a new course.
    curso->ListaResultadosCurso()->Item(16)->SetTextoDocumento(QString());
    // The inclusion marks are not set again before this second attempt. All 17 rows arrive, so the
    // failed save must have left the marks in place.
    ASSERT_TRUE(Logica().PersistirCurso(EnAcao::Inclusao, *curso));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSORESULTADO")), 17);
}

TEST_F(TesteCursos, NomeEmUsoOlhaTodosOsOutrosCursos)
{
    const int a = CriarCurso(QStringLiteral("CURSO A"));
    const int b1 = CriarCurso(QStringLiteral("CURSO B"));
    // A second row with the same name (older data) must still count.
    const int b2 = CriarCurso(QStringLiteral("CURSO B"));
    // The code is that of the course being edited, 0 for a new one, and a name counts as used when
    // a row with a different code has it. With b1, leaving out its own row still leaves b2, so the
    // answer is true.
    const struct {
        const char* nome;
        int codigo;
        bool emUso;
    } casos[] = {
        {"CURSO A", a, false},      // its own name
        {"CURSO A", 0, true},       // a new course
        {"CURSO B", a, true},       // another course's name
        {"CURSO B", b1, true},      // another row has it too, though the first one read is its own
        {"CURSO B", b2, true},
        {"CURSO C", a, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Logica().NomeCursoEmUso(QString::fromUtf8(caso.nome), caso.codigo), caso.emUso)
            << caso.nome << " " << caso.codigo;
}

TEST_F(TesteCursos, DescricaoDoResultadoCaiNoTextoDoResultadoQuandoOCursoNaoTemOSeu)
{
    const int codigo = CriarCurso(QStringLiteral("CURSO"));
    // Gives result 1 a wording and a complement of the course's own, different from the standard
    // ones.
    Executar(QStringLiteral("UPDATE TABCURSORESULTADO SET DESCRICAORESULTADO = 'APTO', TEXTODOCUMENTO = 'COM LOUVOR' "
                            "WHERE CODIGOCURSO = :C AND CODIGORESULTADO = 1"),
             {{QStringLiteral("C"), codigo}});
    // With its row gone, result 2 has nothing of the course's own to offer and must come out in
    // the standard wording.
    Executar(QStringLiteral("DELETE FROM TABCURSORESULTADO WHERE CODIGOCURSO = :C AND CODIGORESULTADO = 2"),
             {{QStringLiteral("C"), codigo}});
    // The description falls back on the result's standard wording, while the document text has no
    // fallback and comes back empty. So course 999 still gives APROVADO with no text, and a name
    // that is no known result gives two empty strings.
    const struct {
        int curso;
        const char* resultado;
        const char* descricao;
        const char* texto;
    } casos[] = {
        {codigo, "APROVADO", "APTO", "COM LOUVOR"},
        {codigo, "REPROVADO", "REPROVADO", ""},  // the course never worded it
        {codigo, "REP. FREQ.", "REP. FREQ.", ""},
        {999, "APROVADO", "APROVADO", ""},       // no such course
        {codigo, "INEXISTENTE", "", ""},         // no such result
        {codigo, "", "", ""},
        {codigo, "APROVADO' OR '1'='1", "", ""},  // a value, never SQL
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(Logica().DescricaoResultado(caso.curso, U8(caso.resultado)), U8(caso.descricao)) << caso.resultado;
        EXPECT_EQ(Logica().TextoDocumentoResultado(caso.curso, U8(caso.resultado)), U8(caso.texto)) << caso.resultado;
    }
}

TEST_F(TesteCursos, ExcluirCursoEmUsoAvisaENadaMuda)
{
    const int emUso = CriarCurso(QStringLiteral("EM USO"));
    const int livre = CriarCurso(QStringLiteral("LIVRE"));
    // A reference from a table that does not belong to the course, enough to block its deletion.
    Executar(QStringLiteral("INSERT INTO TABTESTEUSOCURSO (CODIGOCURSO) VALUES (:C)"), {{QStringLiteral("C"), emUso}});
    // A concept belongs to the course itself and does not block by itself. It is here to show that
    // a refused deletion leaves the course's own rows in place.
    Executar(QStringLiteral("INSERT INTO TABCONCEITO (CODIGOCURSO, CONCEITO, DESCRICAO) VALUES (:C, 'A', 'OTIMO')"),
             {{QStringLiteral("C"), emUso}});
    const int linhasAntes = LinhasLog().size();

    EXPECT_FALSE(Logica().ExcluirCurso(emUso));
    EXPECT_EQ(Mensagens(), QStringList{U8("Não foi possível excluir o curso selecionado pois existem lançamentos "
                                          "vinculados ao mesmo.")});
    // Commits the program's own unit of work first, so that a half-done deletion left pending
    // would show up in the counts that follow.
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCURSO WHERE CODIGOCURSO = %1").arg(emUso)).toInt(), 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCURSORESULTADO WHERE CODIGOCURSO = %1").arg(emUso))
                  .toInt(),
              17);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCONCEITO")), 1);
    EXPECT_EQ(LinhasLog().size(), linhasAntes);

    // A course nothing else refers to goes with what belongs to it alone.
    Dialogos::LimparExibidos();
    EXPECT_TRUE(Logica().ExcluirCurso(livre));
    // No message at all: the question seen in the query window is not asked when the logic is
    // called directly.
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSO")), 1);
    // There were 34 result rows for two courses; the 17 left are those of the course in use.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSORESULTADO")), 17);
    EXPECT_EQ(LinhasLog().last(), U8("EXCLUSÃO DO REGISTRO Nº %1 DE CURSOS").arg(livre));
}

TEST_F(TesteCursos, CursosDoCalendarioCarregadosComCopiaDoCalendario)
{
    // A and C use calendar 1 and B uses calendar 2, so asking for calendar 1 must skip the one in
    // the middle.
    CriarCurso(QStringLiteral("A"), 5, 1, 1);
    CriarCurso(QStringLiteral("B"), 5, 1, 2);
    CriarCurso(QStringLiteral("C"), 7, 1, 1);
    // Filled by hand with a code and a title that is not the stored one, so that the title found
    // in the courses tells where their calendar came from.
    TCalendario calendario;
    calendario.SetCodigo(1);
    calendario.SetTitulo(QStringLiteral("DADO PELO CHAMADOR"));
    auto cursos = Logica().CursosDoCalendario(&calendario);
    ASSERT_TRUE(cursos);
    ASSERT_EQ(cursos->Quantidade(), 2);
    EXPECT_EQ(cursos->Item(0)->Nome(), QStringLiteral("A"));
    EXPECT_EQ(cursos->Item(1)->Nome(), QStringLiteral("C"));
    // The caller's title shows that the calendar was taken from the argument and not read from the
    // database, where it would not be called this.
    EXPECT_EQ(cursos->Item(1)->Calendario()->Titulo(), QStringLiteral("DADO PELO CHAMADOR"));
    // Each course needs a calendar object of its own, because the caller's is a local variable
    // that may end before the list does.
    EXPECT_NE(cursos->Item(1)->Calendario(), &calendario);

    TCalendario semCursos;
    semCursos.SetCodigo(3);
    EXPECT_FALSE(Logica().CursosDoCalendario(&semCursos)) << "nothing, not an empty list";
    // A null calendar is accepted and gives the same empty result as a calendar without courses.
    EXPECT_FALSE(Logica().CursosDoCalendario(nullptr));
}

TEST_F(TesteCursos, OutraEstacaoAlteraCursoEAGradeAcompanha)
{
    CriarCurso(QStringLiteral("PRIMEIRO"));
    // Ordered by code, the first course stays in row 0 when the second one arrives. The renaming
    // check at the end reads row 0 and depends on that.
    QAbstractItemModel* grade = Logica().AbrirOrigemConsulta(QStringLiteral("CODIGOCURSO ASC"));
    ASSERT_NE(grade, nullptr);
    ASSERT_EQ(grade->rowCount(), 1);

    // Another workstation: a connection of its own that commits.
    TBancoDados outra;
    outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    TComandoSQL comando(&outra);
    comando.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRCURSO(NULL, 1, 1, 5, NULL, 'SEGUNDO', NULL, NULL, "
                                  "NULL, NULL, NULL, 9, 'SIM', NULL, NULL, NULL, 'SIM', NULL)"));
    comando.Executar();
    comando.Fechar();
    outra.Confirmar();
    // The other connection has committed; the model picks the new row up by itself a little later,
    // so the test waits for it.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return grade->rowCount() == 2; }));

    comando.SetSQL(QStringLiteral("UPDATE TABCURSO SET NOME = 'RENOMEADO' WHERE NOME = 'PRIMEIRO'"));
    comando.Executar();
    comando.Fechar();
    outra.Confirmar();
    // Finds the name column by its header, so the test does not depend on the column order. Gives
    // -1 when there is none.
    const int colunaNome = [&] {
        for (int c = 0; c < grade->columnCount(); ++c)
            if (grade->headerData(c, Qt::Horizontal).toString() == QLatin1String("NOME"))
                return c;
        return -1;
    }();
    // Has to stop the test here: with -1 the index below would be invalid and the wait would run
    // out without telling why.
    ASSERT_GE(colunaNome, 0);
    EXPECT_TRUE(BancoTeste::EsperarAte(
        [&] { return grade->index(0, colunaNome).data().toString() == QLatin1String("RENOMEADO"); }));
}

TEST_F(TesteCursos, OCalendarioDoCursoVemDaLogicaDosCalendarios)
{
    const int codigo = CriarCurso(QStringLiteral("CURSO"), 5, 1, 2);
    // Drops the fixture's course logic so that the next one is made from nothing, along with the
    // calendar logic it needs.
    TLGCursos::Liberar();
    // Without this precondition, finding a calendar logic inside the block would not show who
    // created it.
    ASSERT_EQ(TLGCalendarios::Instancia(), nullptr);
    {
        // Holds the course logic for the length of this block. When it goes out of scope the logic
        // is released, and so are the neighbours the logic created, as the checks after the block
        // show.
        TUsoCursos cursos;  // with the program's own neighbours
        EXPECT_NE(TLGCalendarios::Instancia(), nullptr) << "created with the course logic";
        auto curso = cursos->RecuperarCurso(codigo, true);
        EXPECT_EQ(curso->Calendario()->Codigo(), 2);
        EXPECT_EQ(curso->Calendario()->Titulo(), QStringLiteral("CALENDÁRIO 2"));
        EXPECT_EQ(curso->Calendario()->AnoLetivo(), QStringLiteral("2027"));
        // Its own module frees it meanwhile (the dispatcher closing the
        // calendars): the course logic makes it again when it needs it.
        TLGCalendarios::Liberar();
        // The calendar logic has just been freed from outside, so a pointer kept from the first
        // load would be stale here. A correct title means the course logic looked the instance up
        // again and made a new one.
        EXPECT_EQ(cursos->RecuperarCurso(codigo, true)->Calendario()->Titulo(), QStringLiteral("CALENDÁRIO 2"));
        EXPECT_NE(TLGSeries::Instancia(), nullptr);
    }
    EXPECT_EQ(TLGSeries::Instancia(), nullptr) << "the series logic it created goes with it";
    EXPECT_EQ(TLGCalendarios::Instancia(), nullptr) << "the one it made again goes with it";
    // The view's school year agrees with the one the calendar logic gave for calendar 2.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT ANOLETIVO FROM VISCURSOS")).toString(), QStringLiteral("2027"));
    TLGCursos::Criar();  // for the fixture's end
}
