// Grades, sub-grades, averages and observations of a student on a real
// database: the stored texts, the lists and their pending actions, the
// refusals, the transactions and the events other workstations hear.
#include "ClsBancoDados.h"
#include "ClsTransacaoLogica.h"
#include "IntDialogos.h"
#include "SuporteNotas.h"
#include "UntDatabaseAccess.h"

#include <QLocale>
#include <QObject>

namespace {

// Fixture for the tests that write. Results are mostly read back through Confirmado, which does
// not see rows still pending in an open transaction, so a check passes when the data was really
// committed and not merely sent.
class NotasAluno : public TesteNotas {
protected:
    // Series and disciplines come first, then the class that takes their codes, then the student
    // placed in that class.
    void SetUp() override
    {
        TesteNotas::SetUp();
        CriarPrimeiroAno();
        m_turma = CriarTurma(m_serie, QStringLiteral("1º A"), {m_portugues, m_matematica});
        m_aluno = CriarAluno(QStringLiteral("ANA"), m_turma);
    }
    // Returns the committed grade text of the student for one period and discipline. COALESCE
    // turns a NULL grade into the word NULL, so a row stored without a grade can be told from a
    // grade text in a plain string comparison.
    QString NotaGravada(int periodo, int disciplina)
    {
        return Confirmado(QStringLiteral("SELECT COALESCE(NOTA, 'NULL') FROM TABNOTA WHERE CODIGOALUNO = %1 AND "
                                         "CODIGOPERIODOLETIVO = %2 AND CODIGODISCIPLINA = %3")
                              .arg(m_aluno)
                              .arg(periodo)
                              .arg(disciplina))
            .toString();
    }

    int m_turma = 0;
    qint64 m_aluno = 0;
};

TEST_F(NotasAluno, NotaGravadaNaFormaDoBancoEmQualquerLocalidade)
{
    // A workstation whose locale writes the decimal comma.
    const QLocale anterior;
    // The default locale belongs to the whole process, so the previous one is kept above and put
    // back once the saves are done.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // What is typed against what is stored: grades take a decimal point and three places, a dash
    // for exempt becomes -2.000, and -1 means no grade, so the row exists with a NULL grade.
    const struct {
        int periodo;
        const char* digitada;
        const char* gravada;
    } casos[] = {{0, "7,5", "7.500"}, {1, "-", "-2.000"}, {2, "10", "10.000"}, {3, "-1", "NULL"}};
    for (const auto& caso : casos)
        ASSERT_TRUE(Logica().PersistirNota(m_portugues, m_periodos[caso.periodo], 2, QString::fromUtf8(caso.digitada),
                                           0, m_aluno))
            << caso.digitada;
    // Restored before the checks, so the stored texts are read and compared under the usual locale
    // and not the German one.
    QLocale::setDefault(anterior);
    for (const auto& caso : casos)
        EXPECT_EQ(NotaGravada(m_periodos[caso.periodo], m_portugues), QString::fromUtf8(caso.gravada)) << caso.digitada;

    // Saving again updates the one row of the period.
    ASSERT_TRUE(Logica().PersistirNota(m_portugues, m_periodos[0], -1, QStringLiteral("8,25"), 0, m_aluno));
    EXPECT_EQ(NotaGravada(m_periodos[0], m_portugues), QStringLiteral("8.250"));
    // The second save passed -1 absences over the 2 saved by the first, so this also shows that an
    // update clears the old number.
    EXPECT_TRUE(Confirmado(QStringLiteral("SELECT FALTA FROM TABNOTA WHERE CODIGOPERIODOLETIVO = %1 AND "
                                          "CODIGODISCIPLINA = %2")
                               .arg(m_periodos[0])
                               .arg(m_portugues))
                    .isNull())
        << "absences -1 are stored as NULL";

    // A text that is not a grade is refused, nothing stored.
    EXPECT_FALSE(Logica().PersistirNota(m_matematica, m_periodos[0], 0, QStringLiteral("7;5"), 0, m_aluno));
    // Matemática has no grade from the steps above, so a count of zero shows that the refused text
    // left no row at all, not even one with a NULL grade.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABNOTA WHERE CODIGODISCIPLINA = %1").arg(m_matematica))
                  .toInt(),
              0);
}

TEST_F(NotasAluno, RecuperarNotasLeConceitoENotaDaMesmaLinha)
{
    const int otimo = CriarConceito(m_curso, QStringLiteral("O"));
    // The three rows cover the combinations a period can hold: grade with concept and absences,
    // absences alone, and concept alone.
    InserirNota(m_aluno, m_periodos[0], m_portugues, QStringLiteral("9.000"), 3, otimo);  // both
    InserirNota(m_aluno, m_periodos[1], m_portugues, {}, 4);                              // absences only
    InserirNota(m_aluno, m_periodos[2], m_portugues, {}, {}, otimo);                      // concept only
    TAluno aluno;
    aluno.SetCodigoAluno(m_aluno);
    Logica().RecuperarNotas(aluno);
    ASSERT_EQ(aluno.Notas()->Quantidade(), 3);
    // The lookup takes the period first and the discipline second, the reverse of PersistirNota.
    // Both are integers, so swapped arguments compile without complaint.
    const TNota* ambos = aluno.Notas()->PorDisciplinaPeriodo(m_periodos[0], m_portugues);
    ASSERT_NE(ambos, nullptr);
    // When the row has both, the numeric text is what Nota gives, and the concept's code is still
    // kept beside it.
    EXPECT_EQ(ambos->Aproveitamento()->Nota(), QStringLiteral("9.000"));
    EXPECT_EQ(ambos->Aproveitamento()->CodigoConceito(), otimo);
    EXPECT_FALSE(ambos->SemNota());
    EXPECT_EQ(ambos->Falta(), 3);
    const TNota* faltas = aluno.Notas()->PorDisciplinaPeriodo(m_periodos[1], m_portugues);
    EXPECT_TRUE(faltas->SemNota());
    EXPECT_EQ(faltas->Falta(), 4);
    // A row with absences and no grade answers true to SemNota, yet the list as a whole still
    // reports that something was entered.
    EXPECT_TRUE(aluno.Notas()->PossuiLancamento());
    const TNota* conceito = aluno.Notas()->PorDisciplinaPeriodo(m_periodos[2], m_portugues);
    // Without a number, the concept's name takes the place of the grade text. The NULL absences
    // read as -1, which keeps "not entered" apart from zero absences.
    EXPECT_EQ(conceito->Aproveitamento()->Nota(), QStringLiteral("O"));
    EXPECT_EQ(conceito->Falta(), -1);

    // The single lookup takes its key from the object itself: student, period and discipline must
    // be set before the call, which then fills in the grade and the absences.
    TNota uma;
    uma.SetCodigoAluno(m_aluno);
    uma.SetCodigoPeriodoLetivo(m_periodos[0]);
    uma.SetCodigoDisciplina(m_portugues);
    Logica().RecuperarNota(uma);
    EXPECT_EQ(uma.Aproveitamento()->Nota(), QStringLiteral("9.000"));
    EXPECT_EQ(uma.Falta(), 3);
}

TEST_F(NotasAluno, ListaDeNotasGravaTudoOuNada)
{
    // This row exists beforehand so that the list has something to delete.
    InserirNota(m_aluno, m_periodos[3], m_portugues, QStringLiteral("5.000"));
    // Builds a grade with its pending action. Nenhuma is turned into an empty set of flags, since
    // the list is saved according to the actions each grade carries. The student is left out on
    // purpose: saving the list fills it in.
    const auto nota = [&](int periodo, const char* texto, EnAcao::Valores acao) {
        auto n = std::make_unique<TNota>();
        n->SetCodigoPeriodoLetivo(periodo);
        n->SetCodigoDisciplina(m_portugues);
        n->Aproveitamento()->SetNota(QString::fromLatin1(texto));
        n->SetAcao(acao == EnAcao::Nenhuma ? EnAcoes{} : EnAcoes{acao});
        return n;
    };
    TListaNotas lista;
    lista.Adiciona(nota(m_periodos[0], "6,5", EnAcao::Inclusao));
    lista.Adiciona(nota(m_periodos[3], "", EnAcao::Exclusao));
    lista.Adiciona(nota(m_periodos[1], "8", EnAcao::Nenhuma));  // no pending action: left alone
    ASSERT_TRUE(Logica().PersistirListaNotasPorAluno(m_aluno, lista));
    EXPECT_EQ(NotaGravada(m_periodos[0], m_portugues), QStringLiteral("6.500"));
    // One row is left: the fourth period's was deleted, the first period's was inserted, and the
    // second period's had no action and was not written.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABNOTA")).toInt(), 1);
    // The code given to the call was written into the grade object, which had none when it was
    // built.
    EXPECT_EQ(lista.Item(0)->CodigoAluno(), m_aluno);

    // The second grade fails (not a number): the first is not kept either.
    TListaNotas falha;
    // The valid grade goes first, so that it has been handled by the time "sete" is refused. With
    // the order reversed, the test could pass without undoing anything.
    falha.Adiciona(nota(m_periodos[1], "7", EnAcao::Inclusao));
    falha.Adiciona(nota(m_periodos[2], "sete", EnAcao::Alteracao));
    EXPECT_FALSE(Logica().PersistirListaNotasPorAluno(m_aluno, falha));
    // Still the single row from the first list: neither the new 7 nor the bad text was stored.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABNOTA")).toInt(), 1);
}

TEST_F(NotasAluno, DentroDeUmaUnidadeMaiorQuemDecideEOChamador)
{
    {
        // The outer unit must be opened before the saves, so that they join it instead of
        // committing by themselves.
        TTransacaoLogica janela(QStringLiteral("NotasAluno"));
        // True here means that the save was accepted, not that it was committed: the outer unit
        // can still discard it, as this one does.
        ASSERT_TRUE(Logica().PersistirNota(m_portugues, m_periodos[0], 1, QStringLiteral("7"), 0, m_aluno));
        ASSERT_TRUE(Logica().PersistirMedia(m_aluno, m_portugues, QStringLiteral("CURSANDO"), 40, 1,
                                            QStringLiteral("7"), QString(), QStringLiteral("7"), 0, 0));
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABNOTA")).toInt(), 0) << "nothing committed yet";
        // Cancelled window: the scope ends without confirming.
    }
    // Leaving the scope without confirming undoes both saves together, the grade and the average.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABNOTA")).toInt(), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABMEDIA")).toInt(), 0);
}

// Only the two places grades are entered can be asked about.
TEST_F(NotasAluno, ExisteLancamentoSoNosDoisPares)
{
    // The grade goes into the first period and the sub-grade into the second, so asking about the
    // grade in the second period must answer false.
    const int item = CriarItem(m_portugues, QStringLiteral("LEITURA"));
    InserirNota(m_aluno, m_periodos[0], m_portugues, QStringLiteral("7.000"));
    ASSERT_TRUE(Logica().PersistirSubNota(item, m_periodos[1], QStringLiteral("B"), 0, m_aluno));
    EXPECT_TRUE(Logica().ExisteLancamento(EnLancamento::NotaDisciplina, m_portugues, m_periodos[0], m_aluno));
    EXPECT_FALSE(Logica().ExisteLancamento(EnLancamento::NotaDisciplina, m_portugues, m_periodos[1], m_aluno));
    EXPECT_TRUE(Logica().ExisteLancamento(EnLancamento::SubNotaItem, item, m_periodos[1], m_aluno));
    // The overload taking names accepts the table in lower case. The names must still form one of
    // the two known pairs of table and column.
    EXPECT_TRUE(Logica().ExisteLancamento(QStringLiteral("tabnota"), QStringLiteral("CODIGODISCIPLINA"), m_portugues,
                                          m_periodos[0], m_aluno));
    EXPECT_TRUE(Logica().ExisteLancamento(QStringLiteral("TABSUBNOTA"), QStringLiteral("CODIGOSUBDISCIPLINA"), item,
                                          m_periodos[1], m_aluno));
    // Refused pairs: a known table with the other table's column, a table that holds no grades,
    // and a table name with extra SQL after it. They raise Excecao instead of answering false, so
    // a wrong name is not mistaken for "no entry".
    for (const auto& [tabela, coluna] :
         {std::pair{"TABNOTA", "CODIGOSUBDISCIPLINA"}, std::pair{"TABALUNO", "CODIGOALUNO"},
          std::pair{"TABNOTA WHERE 1=1 --", "CODIGODISCIPLINA"}})
        EXPECT_THROW(Logica().ExisteLancamento(QString::fromLatin1(tabela), QString::fromLatin1(coluna), 1,
                                               m_periodos[0], m_aluno),
                     Excecao)
            << tabela;
    EXPECT_TRUE(Logica().PossuiNotas(m_aluno));
    EXPECT_TRUE(Logica().PossuiSubNotas(m_aluno));
}

TEST_F(NotasAluno, SubNotasPorItemEPeriodoEExclusaoPorDisciplina)
{
    // Two items belong to Português and one to Matemática, so that deleting by discipline later
    // has something it must leave alone.
    const int leitura = CriarItem(m_portugues, QStringLiteral("LEITURA"));
    const int escrita = CriarItem(m_portugues, QStringLiteral("ESCRITA"));
    const int calculo = CriarItem(m_matematica, QStringLiteral("CÁLCULO"));
    const int bom = CriarConceito(m_curso, QStringLiteral("B"));
    // A sub-grade can be given as a concept code with an empty text, as here, or as a text with
    // concept 0, as in the next two.
    ASSERT_TRUE(Logica().PersistirSubNota(leitura, m_periodos[0], QString(), bom, m_aluno));
    ASSERT_TRUE(Logica().PersistirSubNota(escrita, m_periodos[1], QStringLiteral("R"), 0, m_aluno));
    ASSERT_TRUE(Logica().PersistirSubNota(calculo, m_periodos[0], QStringLiteral("S"), 0, m_aluno));

    // The periods and items carry nothing but their codes, which is enough for the list to find
    // the sub-grades.
    TListaPeriodosLetivos periodos;
    for (int p : {m_periodos[0], m_periodos[1]}) {
        auto periodo = std::make_unique<TPeriodoLetivo>();
        periodo->SetCodigo(p);
        periodos.Adiciona(std::move(periodo));
    }
    TListaSubDisciplinas itens;
    for (int i : {leitura, escrita}) {
        auto item = std::make_unique<TSubDisciplina>();
        item->SetCodigo(i);
        itens.Adiciona(std::move(item));
    }
    const auto lista = Logica().MontarListaSubNotas(m_aluno, &periodos, &itens);
    // Two items by two periods give four entries, one for each combination even where nothing is
    // stored. Index 0 is leitura in the first period, 1 is leitura in the second, 2 is escrita in
    // the first and 3 is escrita in the second.
    ASSERT_EQ(lista->Quantidade(), 4);  // items outer, periods inner
    EXPECT_EQ(lista->Item(0)->Aproveitamento()->Nota(), QStringLiteral("B")) << "the concept's text";
    EXPECT_EQ(lista->Item(0)->Aproveitamento()->CodigoConceito(), bom);
    EXPECT_TRUE(lista->Item(1)->SemNota());
    EXPECT_EQ(lista->Item(3)->Aproveitamento()->Nota(), QStringLiteral("R"));
    // A null list of periods is accepted and gives an empty list, not a null one.
    EXPECT_EQ(Logica().MontarListaSubNotas(m_aluno, nullptr, &itens)->Quantidade(), 0);

    const auto grade = Logica().MontarGradeSubNotas(m_aluno);
    ASSERT_NE(grade, nullptr);
    // Unlike the list above, the grid shows stored rows: one for each of the three sub-grades,
    // whatever the discipline.
    EXPECT_EQ(grade->Linhas(), 3);

    ASSERT_TRUE(Logica().ExcluirSubNotasPorDisciplina(m_portugues, m_aluno));
    // LIST joins the codes with commas, and a joined text does not convert to a number. The check
    // therefore passes when calculo is the one code left.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CODIGOSUBDISCIPLINA) FROM TABSUBNOTA")).toInt(), calculo);
    ASSERT_TRUE(Logica().ExcluirSubNota(calculo, m_periodos[0], m_aluno));
    // With the last sub-grade gone the grid is null, not empty, so callers have to test the
    // pointer.
    EXPECT_EQ(Logica().MontarGradeSubNotas(m_aluno), nullptr);
}

TEST_F(NotasAluno, GradeDeNotasMostraIsentoConceitoEFaltas)
{
    const int conceitos = CriarSerie(m_curso, QStringLiteral("2º ANO"), 2, nullptr, QStringLiteral("CONCEITO"));
    const int periodoConceito = Valor(QStringLiteral("SELECT MIN(CODIGOPERIODOLETIVO) FROM TABPERIODOSLETIVOS WHERE "
                                                     "CODIGOSERIE = %1")
                                          .arg(conceitos))
                                    .toInt();
    const int otimo = CriarConceito(m_curso, QStringLiteral("O"));
    // Must run before the grid is built: it loads the year settings of the class, which decide how
    // many decimals a grade is shown with.
    Logica().RecuperarPeriodoAnoTurma(m_turma);  // one grade decimal
    InserirNota(m_aluno, m_periodos[0], m_portugues, QStringLiteral("-2.000"), 1);
    // With one decimal, the stored 7.250 is shown as 7,3: rounded up at the half and written with
    // a comma.
    InserirNota(m_aluno, m_periodos[1], m_portugues, QStringLiteral("7.250"));
    InserirNota(m_aluno, periodoConceito, m_portugues, {}, {}, otimo);
    InserirNota(m_aluno, m_periodos[2], m_portugues, {}, 5);
    const auto grade = Logica().MontarGradeNotas(m_aluno);
    ASSERT_NE(grade, nullptr);
    // Rows are keyed by period, so the test does not depend on their order in the grid. Column 1
    // holds the period's code, 2 the grade text and 3 the absences.
    QMap<int, QStringList> linhas;
    for (int l = 0; l < grade->Linhas(); ++l)
        linhas[grade->Celula(l, 1).toInt()] = {grade->Celula(l, 2), grade->Celula(l, 3)};
    // An exempt grade is shown as a dash, not as -2, and its absence is kept. Further down, a
    // concept shows its name, and a row with absences alone leaves the grade blank.
    EXPECT_EQ(linhas[m_periodos[0]], (QStringList{QStringLiteral("-"), QStringLiteral("1")}));
    EXPECT_EQ(linhas[m_periodos[1]], (QStringList{QStringLiteral("7,3"), QString()}));
    EXPECT_EQ(linhas[periodoConceito], (QStringList{QStringLiteral("O"), QString()}));
    EXPECT_EQ(linhas[m_periodos[2]], (QStringList{QString(), QStringLiteral("5")}));
    // A student without grades gives a null grid, as with the sub-grades.
    EXPECT_EQ(Logica().MontarGradeNotas(CriarAluno(QStringLiteral("SEM NOTAS"), m_turma)), nullptr);
}

TEST_F(NotasAluno, MediasLidasComoNumeroOuConceito)
{
    const int bom = CriarConceito(m_curso, QStringLiteral("B"));
    // The three averages are neighbouring texts, so their order is easy to confuse: the last of
    // them, 6,75 here, goes to MEDIAPARCIAL, the first column of the query below.
    ASSERT_TRUE(Logica().PersistirMedia(m_aluno, m_portugues, QStringLiteral("APROVADO"), 160, 3, QStringLiteral("7,5"),
                                        QStringLiteral("7,5"), QStringLiteral("6,75"), 0, 0));
    // An average given by concept: the three texts are empty and the concept's code carries the
    // value. The -1 for the workload means that none was informed.
    ASSERT_TRUE(Logica().PersistirMedia(m_aluno, m_matematica, QStringLiteral("CURSANDO"), -1, -1, QString(), QString(),
                                        QString(), bom, 0));
    // In SQL, joining with a NULL gives NULL, so this one comparison also proves that all three
    // averages were stored. Typed commas became points, with three decimals.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT MEDIAPARCIAL || '|' || MEDIAAPOSREC || '|' || MEDIA FROM TABMEDIA "
                                        "WHERE CODIGODISCIPLINA = %1")
                             .arg(m_portugues))
                  .toString(),
              QStringLiteral("6.750|7.500|7.500"));
    TAluno aluno;
    aluno.SetCodigoAluno(m_aluno);
    Logica().RecuperarMedias(aluno);
    ASSERT_EQ(aluno.Medias()->Quantidade(), 2);
    // Read back, an average is either a number or a concept, and TipoAvaliacao tells which. For a
    // concept, Nota gives its name, B, instead of a number.
    const TMedia* numero = aluno.Medias()->PorDisciplina(m_portugues);
    EXPECT_EQ(numero->Media()->Nota(), QStringLiteral("7.500"));
    EXPECT_EQ(numero->MediaParcial()->TipoAvaliacao(), EnTipoAvaliacao::AvalMedia);
    EXPECT_EQ(numero->ResultadoFinal(), EnResultado::Aprovado);
    EXPECT_EQ(numero->CargaHoraria(), 160);
    const TMedia* conceito = aluno.Medias()->PorDisciplina(m_matematica);
    EXPECT_EQ(conceito->Media()->Nota(), QStringLiteral("B"));
    EXPECT_EQ(conceito->Media()->TipoAvaliacao(), EnTipoAvaliacao::AvalConceito);
    EXPECT_EQ(conceito->CargaHoraria(), 0) << "no workload reads as 0";

    EXPECT_TRUE(Logica().PossuiMediaDisciplina(m_aluno, m_portugues));
    // True while both disciplines of the class have an average. After Matemática's is deleted the
    // answer turns false, although Português still has one, so this is not a test for at least one
    // average.
    EXPECT_TRUE(Logica().PossuiMediasTurma(m_aluno, m_turma));
    ASSERT_TRUE(Logica().ExcluirMedia(m_aluno, m_matematica));
    EXPECT_FALSE(Logica().PossuiMediasTurma(m_aluno, m_turma));
}

TEST_F(NotasAluno, ObservacaoDaDisciplina)
{
    EXPECT_FALSE(Logica().ExisteObservacaoDisciplina(m_aluno, m_portugues));
    // With no row stored, the answer is still one "Observacao=" entry with nothing after the sign,
    // not an empty list.
    EXPECT_EQ(Logica().RecuperarObservacaoDisciplina(m_aluno, m_portugues),
              QStringList{QStringLiteral("Observacao=")});
    // More than 3000 characters, with an accent and a semicolon, to show that a long text comes
    // back whole and is not cut or split.
    const QString longa = QStringLiteral("Lê com fluência; ") + QString(3000, QLatin1Char('x'));
    // The first argument chooses the operation: 1 inserts and 2 changes the existing row. Using 1
    // when the row is already there is refused, as checked below.
    ASSERT_TRUE(Logica().PersistirObservacaoDisciplina(1, m_aluno, longa, m_portugues));
    EXPECT_TRUE(Logica().ExisteObservacaoDisciplina(m_aluno, m_portugues));
    EXPECT_EQ(Logica().RecuperarObservacaoDisciplina(m_aluno, m_portugues),
              QStringList{QStringLiteral("Observacao=") + longa});
    ASSERT_TRUE(Logica().PersistirObservacaoDisciplina(2, m_aluno, QStringLiteral("Escreve bem."), m_portugues));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT OBSERVACAO FROM TABDISCIPLINAALUNO")).toString(),
              QStringLiteral("Escreve bem."));
    EXPECT_FALSE(Logica().PersistirObservacaoDisciplina(1, m_aluno, QStringLiteral("de novo"), m_portugues))
        << "a second row for the same discipline is refused";

    // A row something else refers to stays, with the warning.
    Executar(QStringLiteral("CREATE TABLE TABTESTEUSOOBSERVACAO (CODIGOALUNO BIGINT, CODIGODISCIPLINA INTEGER, "
                            "FOREIGN KEY (CODIGOALUNO, CODIGODISCIPLINA) REFERENCES TABDISCIPLINAALUNO)"));
    // This row refers to the observation, so the database refuses to delete it while the reference
    // exists. The foreign key names no columns on the other side and therefore points to the
    // table's primary key.
    Executar(QStringLiteral("INSERT INTO TABTESTEUSOOBSERVACAO VALUES (%1, %2)").arg(m_aluno).arg(m_portugues));
    // Cleared first, so that the warning at position 0 is the one raised by the next call.
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Logica().ExcluirObservacaoDisciplina(m_aluno, m_portugues));
    EXPECT_EQ(Dialogos::Exibidos().value(0).Texto,
              QStringLiteral("Não é possível alterar as observações da disciplina selecionada, pois existem "
                             "lançamentos vinculados a mesma."));
    EXPECT_TRUE(Logica().ExisteObservacaoDisciplina(m_aluno, m_portugues));
    // Once the reference is gone the same deletion succeeds, so the refusal came from the
    // reference and not from the row itself.
    Executar(QStringLiteral("DELETE FROM TABTESTEUSOOBSERVACAO"));
    ASSERT_TRUE(Logica().ExcluirObservacaoDisciplina(m_aluno, m_portugues));
    EXPECT_FALSE(Logica().ExisteObservacaoDisciplina(m_aluno, m_portugues));
}

// A row something else refers to stays, with the warning of its kind; the
// operation answers false.
TEST_F(NotasAluno, ExclusaoRecusadaPorChaveEstrangeiraAvisaEMantemALinha)
{
    // One grade, one sub-grade and one average are stored, and each will be held by a row of a
    // helper table, so that every deletion below meets a foreign key.
    const int item = CriarItem(m_portugues, QStringLiteral("LEITURA"));
    InserirNota(m_aluno, m_periodos[0], m_portugues, QStringLiteral("7.000"));
    ASSERT_TRUE(Logica().PersistirSubNota(item, m_periodos[0], QStringLiteral("B"), 0, m_aluno));
    ASSERT_TRUE(Logica().PersistirMedia(m_aluno, m_portugues, QStringLiteral("CURSANDO"), 0, 0, QStringLiteral("7"),
                                        QString(), QStringLiteral("7"), 0, 0));
    Executar(QStringLiteral("CREATE TABLE TABTESTEUSONOTA (A BIGINT, P INTEGER, D INTEGER, FOREIGN KEY (A, P, D) "
                            "REFERENCES TABNOTA)"));
    Executar(QStringLiteral("CREATE TABLE TABTESTEUSOSUBNOTA (A BIGINT, P INTEGER, I INTEGER, FOREIGN KEY (A, P, I) "
                            "REFERENCES TABSUBNOTA)"));
    Executar(QStringLiteral("CREATE TABLE TABTESTEUSOMEDIA (A BIGINT, D INTEGER, FOREIGN KEY (A, D) REFERENCES "
                            "TABMEDIA)"));
    // The values follow the order of the helper table's key, which must match the primary key it
    // refers to: student, period and discipline for a grade, with the item in the last place for a
    // sub-grade.
    Executar(QStringLiteral("INSERT INTO TABTESTEUSONOTA VALUES (%1, %2, %3)").arg(m_aluno).arg(m_periodos[0]).arg(m_portugues));
    Executar(QStringLiteral("INSERT INTO TABTESTEUSOSUBNOTA VALUES (%1, %2, %3)").arg(m_aluno).arg(m_periodos[0]).arg(item));
    Executar(QStringLiteral("INSERT INTO TABTESTEUSOMEDIA VALUES (%1, %2)").arg(m_aluno).arg(m_portugues));

    // Each case pairs a deletion with the table it touches and the warning expected. The two ways
    // of deleting sub-grades, by item and by discipline, must give the same text.
    const struct {
        std::function<bool()> excluir;
        const char* tabela;
        const char* aviso;
    } casos[] = {
        {[&] { return Logica().ExcluirNota(m_portugues, m_periodos[0], m_aluno); }, "TABNOTA",
         "Não é possível alterar a nota e a falta selecionadas, pois existem lançamentos vinculados as mesmas."},
        {[&] { return Logica().ExcluirSubNota(item, m_periodos[0], m_aluno); }, "TABSUBNOTA",
         "Não é possível alterar a avaliação descritiva selecionada, pois existem lançamentos vinculados a mesma."},
        {[&] { return Logica().ExcluirSubNotasPorDisciplina(m_portugues, m_aluno); }, "TABSUBNOTA",
         "Não é possível alterar a avaliação descritiva selecionada, pois existem lançamentos vinculados a mesma."},
        {[&] { return Logica().ExcluirMedia(m_aluno, m_portugues); }, "TABMEDIA",
         "Não é possível alterar a nota selecionada, pois existem lançamentos vinculados a mesma."},
    };
    for (const auto& caso : casos) {
        // The dialogs pile up between cases, so they are cleared for the size check to count just
        // this deletion's warning.
        Dialogos::LimparExibidos();
        EXPECT_FALSE(caso.excluir()) << caso.tabela;
        ASSERT_EQ(Dialogos::Exibidos().size(), 1) << caso.tabela;
        EXPECT_EQ(Dialogos::Exibidos()[0].Texto, QString::fromUtf8(caso.aviso));
        // Each of the three tables started with a single row, so a count of 1 means that the
        // refused deletion kept it. This also lets the two sub-grade cases share one row.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(caso.tabela))).toInt(), 1);
    }
}

TEST_F(NotasAluno, TabelasPostamNotasMediasEAlunos)
{
    // A second listener on the same database file. It is created before the first save so that it
    // is there to hear the events that follow.
    TOutraEstacao outra(m_arquivo);
    ASSERT_TRUE(Logica().PersistirNota(m_portugues, m_periodos[0], 0, QStringLiteral("7"), 0, m_aluno));
    EXPECT_TRUE(outra.Ouviu(QStringLiteral("NOTAS")));
    ASSERT_TRUE(Logica().PersistirMedia(m_aluno, m_portugues, QStringLiteral("CURSANDO"), 0, 0, QStringLiteral("7"),
                                        QString(), QStringLiteral("7"), 0, 0));
    EXPECT_TRUE(outra.Ouviu(QStringLiteral("MEDIAS")));
    // The student grids show the final result: saving it refreshes them.
    auto aluno = Aluno(m_aluno);
    // The final result is set on the loaded object and then saved, and the column receives the
    // text APROVADO, not a number.
    aluno->SetResultadoFinal(EnResultado::Aprovado);
    ASSERT_TRUE(Logica().PersistirResultadosFinaisAluno(*aluno));
    EXPECT_TRUE(outra.Ouviu(QStringLiteral("ALUNOS")));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = %1").arg(m_aluno))
                  .toString(),
              QStringLiteral("APROVADO"));

    // A student that is gone is not reported as saved.
    aluno->SetCodigoAluno(m_aluno + 1000);
    EXPECT_FALSE(Logica().PersistirResultadosFinaisAluno(*aluno));
}

TEST_F(NotasAluno, SituacaoGravadaComOAnoDaTurma)
{
    ASSERT_TRUE(Logica().AlterarSituacaoAluno(m_aluno, EnSituacaoAluno::AlunoFinalizado));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT SITUACAO FROM TABALUNO WHERE CODIGOALUNO = %1").arg(m_aluno)).toString(),
              QStringLiteral("FINALIZADO"));
    // The settings were not loaded by this test directly; changing the situation did it, through
    // the class of the student. Code that reads PeriodoAno afterwards sees that class's year.
    EXPECT_EQ(Logica().PeriodoAno().AnoLetivo(), QStringLiteral("2026")) << "the class's year settings were loaded";
    // An unknown student is refused with false, as in the saving of final results.
    EXPECT_FALSE(Logica().AlterarSituacaoAluno(m_aluno + 1000, EnSituacaoAluno::AlunoFinalizado));

    // Lessons given to the class so far: 40 in each of 5 periods, 2 disciplines.
    ASSERT_TRUE(Logica().AlterarCargaHorariaTransferencia(m_aluno, m_turma));
    // The total is written to the student's own row, so it has to be read from TABALUNO and not
    // worked out again from the class.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT TOTALCARGAHORARIA FROM TABALUNO WHERE CODIGOALUNO = %1").arg(m_aluno))
                  .toInt(),
              400);
}

}  // namespace
