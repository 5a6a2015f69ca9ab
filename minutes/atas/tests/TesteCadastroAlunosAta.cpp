// The student-row form of the minutes on a real database and the offscreen
// platform: grades typed, stored and shown again, absences per discipline
// and their total against the workload, the result-type rule and its
// confirmations, a cancelled form leaving the row's cells unmarked, the NOA
// minutes' editable cells and the NOA clean-up of a main row, the movement
// date against the school year and the INEP enrolment code.
#include "SuporteAtas.h"

#include "JanelasTeste.h"
#include "UntModulosAtas.h"
#include "NxqMorUtils.h"
#include "UntRegrasAlunoAta.h"
#include "UntUICadastroAlunosAta.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace RegrasAlunoAta;

namespace {
// Each test here works the real row form: a lambda handed to Abrir types into the controls, reads
// the grid and closes the form with BtnSalvar or BtnCancelar. The tests then look at what Abrir
// returned, at the row object or at the tables.
class CadastroAlunosAta : public TesteAtasEdicao {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the UPDATE below already works on the database.
        // Weight 10 and two decimals are what later tests count on: 11 is refused as a grade, and
        // a stored 7.500 is shown as 7,50.
        TesteAtasEdicao::SetUp();
        InstalarJanelasAtas();
        Executar(QStringLiteral("UPDATE TABCALENDARIOS SET PESO = 10, CASASDECIMAISNOTA = 2"));
    }
    // The row's form on the record read now; `corpo` works it; true on OK.
    bool Abrir(TAta& ata, TAlunoAta& linha, EnAcao::Valores acao,
               const std::function<void(TUICadastroAlunosAta*)>& corpo)
    {
        // The body is handed over before ManterAlunoAta is called, because that call opens the
        // form and returns only with its outcome. A body must therefore close the form itself.
        // Salvar accepted gives true, Cancelar false.
        NaJanela<TUICadastroAlunosAta>(corpo);
        return Logica().ManterAlunoAta(acao, ata, linha);
    }
    // Reads a fresh record from the database. Tests change the tables with SQL first and call this
    // afterwards, as a record already in memory would not show those changes.
    std::unique_ptr<TAta> Ler(int ata, EnTipoAta::Valores tipo = EnTipoAta::AtaPrincipal)
    {
        return Logica().RecuperarAta(ata, tipo);
    }
    // A cell of a row of the record, stored as given.
    void Celula(int ata, int aluno, const char* disciplina, const QString& nota, const QString& falta = {},
                bool noa = false, bool linhaNoa = false)
    {
        // The SELECT finds the keys by minutes, student and discipline name, so a name that
        // matches nothing inserts no row and raises no error. A student can have two rows in the
        // same minutes, the main one and the NOA one linked to it; :P picks the main row when true
        // and the linked row when false.
        Executar(QStringLiteral("INSERT INTO TABNOTAATA (CODIGOALUNOATA, CODIGODISCIPLINAATA, NOTA, FALTA, NOTANOA) "
                                "SELECT L.CODIGOALUNOATA, D.CODIGODISCIPLINAATA, :N, :F, :NOA FROM TABALUNOATA L "
                                "JOIN TABDISCIPLINAATA D ON D.CODIGOATA = L.CODIGOATA WHERE L.CODIGOATA = :A AND "
                                "L.CODIGOALUNO = :L AND D.NOME = :D AND (L.CODIGOALUNOATAPRINCIPAL IS NULL) = :P"),
                 {{QStringLiteral("N"), nota},
                  {QStringLiteral("F"), falta},
                  {QStringLiteral("NOA"), noa ? QStringLiteral("SIM") : QString::fromUtf8("NÃO")},
                  {QStringLiteral("A"), ata},
                  {QStringLiteral("L"), aluno},
                  {QStringLiteral("D"), QString::fromUtf8(disciplina)},
                  {QStringLiteral("P"), !linhaNoa}});
    }
    static QTableWidget* Grade(TUICadastroAlunosAta* form) { return Controle<QTableWidget>(form, "SgrdRendimento"); }
    static void DigitarCelula(TUICadastroAlunosAta* form, int linha, int coluna, const QString& texto)
    {
        ::DigitarCelula(Grade(form), linha, coluna, texto);
    }
    // The cell must already hold an item: QTableWidget::item returns null for a cell that was
    // never given one.
    static QString Texto(TUICadastroAlunosAta* form, int linha, int coluna)
    {
        return Grade(form)->item(linha, coluna)->text();
    }
};
}  // namespace

// The comparison is strict and goes by hours and minutes, not by text. 800:29 is below 800:30,
// 800:00 equals 800 and so is not below it, and 9 is below 10 although it sorts after it as text.
// Empty absences count as below, and "10:" reads as 10 hours.
TEST(RegrasAlunoAta, FaltasAbaixoDaCargaHoraria)
{
    const struct {
        const char* Faltas;
        const char* Carga;
        bool Menor;
    } casos[] = {{"800", "800", false},   {"800:00", "800", false}, {"799:59", "800", true}, {"", "800", true},
                 {"801", "800:30", false}, {"800:29", "800:30", true}, {"9", "10", true},    {"10:", "10:30", true}};
    for (const auto& c : casos)
        EXPECT_EQ(FaltasMenorQueCargaHoraria(QString::fromLatin1(c.Faltas), QString::fromLatin1(c.Carga)), c.Menor)
            << c.Faltas << " / " << c.Carga;
}

// A number is stored with a point and three decimals whichever separator was typed, and is shown
// with a comma and the calendar's decimals. Concepts, the dash and an empty grade pass through
// both ways unchanged.
TEST(RegrasAlunoAta, NotaArmazenadaEExibidaETeclas)
{
    const struct {
        const char* Digitada;
        const char* Armazenada;
        const char* Exibida;  // with two decimals
    } casos[] = {{"7,5", "7.500", "7,50"}, {"7.5", "7.500", "7,50"}, {"10", "10.000", "10,00"},
                 {"MB", "MB", "MB"},       {"-", "-", "-"},          {"", "", ""}};
    for (const auto& c : casos) {
        // The stored text feeds the display check, so each case runs the whole round trip: 7.5 is
        // stored as 7.500 and shown as 7,50.
        const QString armazenada = NotaArmazenada(QString::fromLatin1(c.Digitada));
        EXPECT_EQ(armazenada, QString::fromLatin1(c.Armazenada)) << c.Digitada;
        EXPECT_EQ(NotaExibida(armazenada, 2), QString::fromLatin1(c.Exibida)) << c.Digitada;
    }
    // With no decimals the grade is rounded, not cut: 7.500 gives 8. This case does not tell
    // rounding half up from rounding half to even, as 8 is the result of both.
    EXPECT_EQ(NotaExibida(QStringLiteral("7.500"), 0), "8");
    // The keys: a point is the comma, one separator only, a concept's letters upper-cased.
    const struct {
        int Coluna;
        // The cell's content before the key is pressed; whether a key is accepted depends on it.
        // The dash is accepted in an empty grade but refused after a 7, and a second comma or
        // colon is refused.
        const char* Texto;
        char Tecla;
        char Aceita;  // 0 refused
    } teclas[] = {{ColNota, "7", '.', ','}, {ColNota, "7,", ',', 0},  {ColNota, "7,5", '.', 0}, {ColNota, "", 'b', 'B'},
                  {ColNota, "", '-', '-'},  {ColNota, "7", '-', 0},   {ColFaltas, "10", ':', ':'},
                  {ColFaltas, "10:", ':', 0}, {ColFaltas, "1", 'a', 0}};
    // TeclaCelula returns the character to be typed, which may differ from the key: a point comes
    // back as a comma and b as B. A refused key comes back as the null character, which is what
    // the 0 in the table turns into.
    for (const auto& t : teclas)
        EXPECT_EQ(TeclaCelula(t.Coluna, QString::fromLatin1(t.Texto), QLatin1Char(t.Tecla)), QChar(t.Aceita))
            << t.Texto << " + " << t.Tecla;
    // AvisoNota returns the warning as text, with the grade as it was typed, and an empty string
    // when there is nothing to warn about. Only a grade above the weight is warned about.
    EXPECT_EQ(AvisoNota(QStringLiteral("10,5"), 10), U8("O valor da nota: 10,5 é superior ao peso do ano letivo: 10."));
    EXPECT_TRUE(AvisoNota(QStringLiteral("10"), 10).isEmpty()) << "the weight itself is a grade";
    EXPECT_TRUE(AvisoNota(QStringLiteral("10,0"), 10).isEmpty());
    EXPECT_TRUE(AvisoNota(QStringLiteral("1,2,3"), 10).isEmpty()) << "not a readable number: no failure";
}

// Enter's next cell over a grid of three rows, by what can be typed into:
// "*" every cell, "NF" grade and absences (module II, no NOA), "N" grades
// only (module I), "N1" the grade of row 1 only (a NOA minutes' row).
TEST(RegrasAlunoAta, ProximaCelulaPelaEditabilidade)
{
    // Turns a rule's short name into the predicate ProximaCelula asks about each cell. The inner
    // lambda copies r because it outlives the call that made it; a reference would dangle.
    const auto editavel = [](const char* regra) {
        const QString r = QString::fromLatin1(regra);
        return [r](int linha, int coluna) {
            if (r == QLatin1String("*"))
                return true;
            if (r == QLatin1String("NF"))
                return coluna == ColNota || coluna == ColFaltas;
            if (r == QLatin1String("N"))
                return coluna == ColNota;
            // What is left is "N1": only the grade of row 1 can be typed into.
            return coluna == ColNota && linha == 1;
        };
    };
    const struct {
        const char* Regra;
        int Linha, Coluna;
        // The cell Enter should lead to. The search goes right along the row, then on to the rows
        // below, skipping cells that cannot be edited: under "NF", absences of row 0 lead past the
        // NOA column to the grade of row 1. With no editable cell further on, the starting cell
        // itself comes back, as for "N1" from row 1.
        TCelula Destino;
    } casos[] = {
        {"*", 0, ColNota, {0, ColFaltas}},  {"*", 0, ColFaltas, {0, ColNoa}},  {"*", 0, ColNoa, {1, ColNota}},
        {"NF", 0, ColFaltas, {1, ColNota}}, {"NF", 2, ColFaltas, {2, ColFaltas}},
        {"N", 0, ColNota, {1, ColNota}},    {"N", 2, ColNota, {2, ColNota}},
        {"N1", 1, ColNota, {1, ColNota}},   {"*", 2, ColNoa, {2, ColNoa}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ProximaCelula(c.Linha, c.Coluna, 3, editavel(c.Regra)), c.Destino)
            << c.Regra << " " << c.Linha << "," << c.Coluna;
}

// Enter in the last cell leaves the grid: to the typed total under module I,
// to Salvar otherwise.
TEST_F(CadastroAlunosAta, EnterNaUltimaCelulaSaiDaGrade)
{
    const int codigo = NovaAta();
    for (const char* modulo : {"I", "II"}) {
        // The module is changed before Ler, so that the record the form works on carries it.
        Executar(QStringLiteral("UPDATE TABATA SET MODULO = :M"), {{QStringLiteral("M"), QString::fromLatin1(modulo)}});
        auto ata = Ler(codigo);
        Abrir(*ata, *ata->Alunos()->GetItem(0), EnAcao::Alteracao, [&](TUICadastroAlunosAta* form) {
            // Compared as a QByteArray because == between two const char pointers would compare
            // addresses, not text.
            const bool moduloI = QByteArray(modulo) == "I";
            DigitarCelula(form, 1, moduloI ? ColNota : ColFaltas, QStringLiteral("5"));
            EXPECT_EQ(QApplication::focusWidget()->objectName(), moduloI ? "EdtTotalFaltas" : "BtnSalvar") << modulo;
            Clicar(form, "BtnCancelar");
        });
    }
}

// Follows a grade all the way: typed in the form, put into the row object on Salvar, written by
// PersistirAta, and read back by a new record for viewing.
TEST_F(CadastroAlunosAta, NotasDigitadasGravadasEExibidasDeNovo)
{
    const int codigo = NovaAta();
    auto ata = Ler(codigo);
    TAlunoAta& linha = *ata->Alunos()->GetItem(0);
    EXPECT_TRUE(Abrir(*ata, linha, EnAcao::Alteracao, [](TUICadastroAlunosAta* form) {
        // Wherever a test expects Salvar to be accepted, the row has a result description, either
        // typed as here or already stored by the set-up.
        Digitar(form, "CboDescricaoResultado", QStringLiteral("APROVADO"));
        DigitarCelula(form, 0, ColNota, QStringLiteral("7.5"));
        EXPECT_EQ(Texto(form, 0, ColNota), "7,5") << "the point is typed as the comma";
        // Above the weight: warned and emptied as it is typed.
        Dialogos::LimparExibidos();
        // The shown messages were cleared just before, so the list compared next holds this
        // warning alone. The refused grade leaves the cell empty and the form open, and 8 can then
        // be typed in its place.
        DigitarCelula(form, 1, ColNota, QStringLiteral("11"));
        EXPECT_EQ(Mensagens(), QStringList{U8("O valor da nota: 11 é superior ao peso do ano letivo: 10.")});
        EXPECT_EQ(Texto(form, 1, ColNota), "") ;
        DigitarCelula(form, 1, ColNota, QStringLiteral("8"));
        Clicar(form, "BtnSalvar");
    }));
    // The row had no cells when it was read; saving the form created one for each discipline
    // graded. The count is asserted because GetItem is called on both right after.
    ASSERT_EQ(linha.Notas()->Count(), 2);
    EXPECT_EQ(linha.Notas()->GetItem(0)->Nota(), "7.500");
    EXPECT_EQ(linha.Notas()->GetItem(1)->Nota(), "8.000");
    // The checks above read the row object only; the table is queried after the whole record has
    // been persisted.
    ASSERT_TRUE(Logica().PersistirAta(*ata));
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT NOTA FROM TABNOTAATA ORDER BY CODIGODISCIPLINAATA")),
              QStringList({"7.500", "8.000"}));

    // A new record is read so that the text shown comes from the database and not from the objects
    // just edited.
    auto lida = Ler(codigo);
    Abrir(*lida, *lida->Alunos()->GetItem(0), EnAcao::Visualizacao, [](TUICadastroAlunosAta* form) {
        EXPECT_EQ(Texto(form, 0, ColNota), "7,50");
        EXPECT_FALSE(form->CelulaEditavel(0, ColNota)) << "viewing types nothing";
        Clicar(form, "BtnCancelar");
    });
}

TEST_F(CadastroAlunosAta, FaltasPorDisciplinaETotalNoModuloII)
{
    const int codigo = NovaAta();
    Executar(QStringLiteral("UPDATE TABATA SET MODULO = 'II'"));
    auto ata = Ler(codigo);
    Abrir(*ata, *ata->Alunos()->GetItem(0), EnAcao::Alteracao, [](TUICadastroAlunosAta* form) {
        auto* total = Controle<QLineEdit>(form, "EdtTotalFaltas");
        EXPECT_FALSE(total->isEnabled()) << "module II adds the disciplines' absences";
        DigitarCelula(form, 0, ColFaltas, QStringLiteral("10:30"));
        DigitarCelula(form, 1, ColFaltas, QStringLiteral("2:45"));
        // Minutes carry over into hours: 10:30 plus 2:45 is 12 hours and 75 minutes, shown as
        // 13:15.
        EXPECT_EQ(total->text(), "13:15");
        // The workload is 800: absences reaching it are refused, just below it kept.
        const struct {
            const char* Faltas;
            bool Aceita;
        } casos[] = {{"800", false}, {"797:15", false}, {"797:14", true}};
        // Row 1 still holds 2:45, and it is the sum that is checked. 797:15 makes exactly 800:00
        // and is refused, while 797:14 makes 799:59 and stays. A refused value is emptied from its
        // cell. The accepted case comes last because the total is read after the loop.
        for (const auto& caso : casos) {
            Dialogos::LimparExibidos();
            DigitarCelula(form, 0, ColFaltas, QString::fromLatin1(caso.Faltas));
            EXPECT_EQ(Mensagens().isEmpty(), caso.Aceita) << caso.Faltas;
            EXPECT_EQ(Texto(form, 0, ColFaltas).isEmpty(), !caso.Aceita) << caso.Faltas;
        }
        EXPECT_EQ(total->text(), "799:59");
        Clicar(form, "BtnCancelar");
    });
    // Module I: no absences per discipline; the total is typed and checked on Salvar.
    Executar(QStringLiteral("UPDATE TABATA SET MODULO = 'I'"));
    // Replacing the pointer destroys the module II record; the new one carries module I.
    ata = Ler(codigo);
    for (const char* faltas : {"800", "800:00", "799:59"}) {
        const bool aceita = QByteArray(faltas) == "799:59";
        // All three rounds share one record. A refused total ends in Cancelar, so Abrir returns
        // false for 800 and 800:00 and true for 799:59 only.
        EXPECT_EQ(Abrir(*ata, *ata->Alunos()->GetItem(0), EnAcao::Alteracao, [&](TUICadastroAlunosAta* form) {
            EXPECT_FALSE(form->CelulaEditavel(0, ColFaltas));
            Digitar(form, "CboDescricaoResultado", QStringLiteral("APROVADO"));
            Digitar(form, "EdtTotalFaltas", QString::fromLatin1(faltas));
            Clicar(form, "BtnSalvar");
            // A refused Salvar leaves the form open, and it must be closed for Abrir to return.
            // After an accepted one it is no longer visible and there is nothing to cancel.
            if (form->isVisible())
                Clicar(form, "BtnCancelar");
        }),
                  aceita)
            << faltas;
    }
}

// A grade corrected in a row of generated minutes leaves the absences of
// every cell as they were stored: under module II the grid shows and writes
// them back, under module I it shows none and so must not write them away.
TEST_F(CadastroAlunosAta, NotaAlteradaGuardaAsFaltasDasCelulas)
{
    for (const char* modulo : {"I", "II"}) {
        SCOPED_TRACE(modulo);
        // Each round starts from empty tables, rows before the minutes they belong to. The query
        // at the end reads TABNOTAATA without a filter and expects two rows, so cells left from
        // the first round would break the second.
        Executar(QStringLiteral("DELETE FROM TABALUNOATA"));
        Executar(QStringLiteral("DELETE FROM TABDISCIPLINAATA"));
        Executar(QStringLiteral("DELETE FROM TABATA"));
        const int codigo = NovaAta();
        Executar(QStringLiteral("UPDATE TABATA SET MODULO = :M"), {{QStringLiteral("M"), QString::fromLatin1(modulo)}});
        Celula(codigo, 1, "PORTUGUÊS", QStringLiteral("5.000"), QStringLiteral("16"));
        Celula(codigo, 1, "MATEMÁTICA", QStringLiteral("4.000"), QStringLiteral("15"));
        auto ata = Ler(codigo);
        EXPECT_TRUE(Abrir(*ata, *ata->Alunos()->GetItem(0), EnAcao::Alteracao, [](TUICadastroAlunosAta* form) {
            Digitar(form, "CboDescricaoResultado", QStringLiteral("APROVADO"));
            // Only the first discipline is touched; the second shows that saving the form leaves
            // an unedited cell's grade and absences alone.
            DigitarCelula(form, 0, ColNota, QStringLiteral("5,5"));
            Clicar(form, "BtnSalvar");
        }));
        ASSERT_TRUE(Logica().PersistirAta(*ata));
        // COALESCE makes absences that were lost show up as "~". Without it, joining a null FALTA
        // would make the whole value null and hide the grade as well.
        EXPECT_EQ(ListaValores(QStringLiteral("SELECT NOTA || '|' || COALESCE(FALTA, '~') FROM TABNOTAATA "
                                              "ORDER BY CODIGODISCIPLINAATA")),
                  QStringList({"5.500|16", "4.000|15"}));
    }
}

// Opening a transferred row applies the result rule at once and marks the
// cells it clears, but on the form's copy: Cancelar leaves the row's cells
// as they were; only a confirmed save hands the marks over.
TEST_F(CadastroAlunosAta, TransferidoCanceladoNaoMarcaAsCelulasENaoRestaura)
{
    const int codigo = NovaAta();
    Celula(codigo, 1, "PORTUGUÊS", QStringLiteral("7.000"));
    // The row is stored as already transferred, with its description and leaving date, since
    // Salvar is clicked further down with nothing typed.
    Executar(QStringLiteral("UPDATE TABALUNOATA SET RESULTADOFINAL = 'TRANSFERIDO', DESCRICAORESULTADO = "
                            "'TRANSFERIDO', DATASAIDA = '2026-05-10' WHERE CODIGOALUNO = 1"));
    auto ata = Ler(codigo);
    TAlunoAta& transferido = *ata->Alunos()->GetItem(0);
    ASSERT_EQ(transferido.Notas()->Count(), 1);
    EXPECT_FALSE(Abrir(*ata, transferido, EnAcao::Alteracao, [](TUICadastroAlunosAta* form) {
        // The stored grade is 7.000, yet the grid opens empty: the result rule has cleared the
        // cell on the form's side.
        EXPECT_EQ(Texto(form, 0, ColNota), "");
        Clicar(form, "BtnCancelar");
    }));
    // This has to be checked before the form is opened again on the same row. Otherwise the mark
    // found after Salvar could have come from the cancelled form.
    EXPECT_TRUE(transferido.Notas()->GetItem(0)->Acoes().Vazio()) << "the cancelled form marked nothing";
    EXPECT_TRUE(Abrir(*ata, transferido, EnAcao::Alteracao, [](TUICadastroAlunosAta* form) { Clicar(form, "BtnSalvar"); }));
    // A cleared grade stays in the row's list, marked for deletion; it is not taken out of the
    // list.
    EXPECT_TRUE(transferido.Notas()->GetItem(0)->Acoes().Contem(EnAcao::Exclusao));

    // APROVADO → TRANSFERIDO asks first; No restores APROVADO and the grade.
    TAlunoAta& aprovado = *ata->Alunos()->GetItem(1);
    Celula(codigo, 2, "PORTUGUÊS", QStringLiteral("9.000"));
    // The grade of student 2 was inserted after the first read, so the record is read again. The
    // old record is destroyed here, and references into it, such as transferido, must not be used
    // any more.
    ata = Ler(codigo);
    Abrir(*ata, *ata->Alunos()->GetItem(1), EnAcao::Alteracao, [](TUICadastroAlunosAta* form) {
        // The answer is queued before the choice is made, because the question comes up while
        // Escolher is still running.
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        Escolher(form, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
        EXPECT_EQ(Controle<QComboBox>(form, "CboResultadoFinal")->currentText(), "APROVADO");
        EXPECT_EQ(Texto(form, 0, ColNota), "9,00");
        EXPECT_EQ(Mensagens().size(), 1);
        Clicar(form, "BtnCancelar");
    });
    (void)aprovado;
}

// In the NOA minutes the cells that can be edited are decided by the marks on the student's main
// row. PORTUGUÊS is marked there and opens for grade and absences; MATEMÁTICA is not and stays
// closed. The NOA column itself cannot be edited in either row.
TEST_F(CadastroAlunosAta, AtaNoaEditaSoAsDisciplinasNoaDaLinhaPrincipal)
{
    const int codigo = NovaAta();
    Executar(QStringLiteral("UPDATE TABATA SET MODULO = 'II'"));
    Executar(QStringLiteral("UPDATE TABALUNOATA SET RESULTADOFINAL = 'NOA' WHERE CODIGOALUNO = 1"));
    Celula(codigo, 1, "PORTUGUÊS", QStringLiteral("4.000"), {}, true);
    Celula(codigo, 1, "MATEMÁTICA", QStringLiteral("8.000"));
    NovaLinhaNoa(codigo, 1);
    // Read as NOA minutes, the record lists only the linked row, so the single student expected is
    // the one given to NovaLinhaNoa.
    auto noa = Ler(codigo, EnTipoAta::AtaNoa);
    ASSERT_EQ(noa->Alunos()->Count(), 1);
    Abrir(*noa, *noa->Alunos()->GetItem(0), EnAcao::Alteracao, [](TUICadastroAlunosAta* form) {
        const struct {
            int Linha, Coluna;
            bool Editavel;
        } casos[] = {{0, ColNota, true},   {0, ColFaltas, true},  {0, ColNoa, false},
                     {1, ColNota, false},  {1, ColFaltas, false}, {1, ColNoa, false}};
        for (const auto& c : casos)
            EXPECT_EQ(form->CelulaEditavel(c.Linha, c.Coluna), c.Editavel) << c.Linha << "," << c.Coluna;
        EXPECT_FALSE(Controle<QWidget>(form, "BtnLocalizarAluno")->isEnabled()) << "a NOA row keeps its student";
        Clicar(form, "BtnCancelar");
    });
}

// A main row that was NOA: keeping NOA but unmarking a discipline deletes
// that grade of the NOA row; leaving NOA deletes the NOA row itself.
TEST_F(CadastroAlunosAta, LimpezaDaAtaNoaAoSalvarALinhaPrincipal)
{
    for (const bool sairDeNoa : {false, true}) {
        SCOPED_TRACE(sairDeNoa);
        // Linked rows go first, as they point to main rows through CODIGOALUNOATAPRINCIPAL; the
        // main rows follow, then the disciplines and the minutes.
        Executar(QStringLiteral("DELETE FROM TABALUNOATA WHERE CODIGOALUNOATAPRINCIPAL IS NOT NULL"));
        Executar(QStringLiteral("DELETE FROM TABALUNOATA"));
        Executar(QStringLiteral("DELETE FROM TABDISCIPLINAATA"));
        Executar(QStringLiteral("DELETE FROM TABATA"));
        const int codigo = NovaAta();
        Executar(QStringLiteral("UPDATE TABALUNOATA SET RESULTADOFINAL = 'NOA', DESCRICAORESULTADO = 'NOA' "
                                "WHERE CODIGOALUNO = 1"));
        // Both disciplines are marked NOA on the main row, so the round that keeps NOA can unmark
        // one and still have the other.
        for (const char* disciplina : {"PORTUGUÊS", "MATEMÁTICA"}) {
            Celula(codigo, 1, disciplina, QStringLiteral("4.000"), {}, true);
        }
        // The linked row must exist before its grades are inserted: Celula looks the row up and
        // would insert nothing without it.
        NovaLinhaNoa(codigo, 1);
        for (const char* disciplina : {"PORTUGUÊS", "MATEMÁTICA"})
            Celula(codigo, 1, disciplina, QStringLiteral("6.000"), {}, false, true);
        auto ata = Ler(codigo);
        EXPECT_TRUE(Abrir(*ata, *ata->Alunos()->GetItem(0), EnAcao::Alteracao, [&](TUICadastroAlunosAta* form) {
            if (sairDeNoa) {
                // Leaving NOA asks for confirmation; Yes lets the change through, and the NOA
                // marks disappear from the grid.
                Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
                Escolher(form, "CboResultadoFinal", QStringLiteral("APROVADO"));
                EXPECT_EQ(Texto(form, 0, ColNoa), "");
            } else {
                // Unticking MATEMÁTICA's box.
                Grade(form)->setFocus();
                // Making the NOA cell current brings up the check box over it, already ticked from
                // the stored mark. Return then passes the unticked state on to the cell, which is
                // read as empty.
                Grade(form)->setCurrentCell(1, ColNoa);
                auto* chk = Controle<QCheckBox>(form, "ChkNoa");
                ASSERT_TRUE(chk->isVisible());
                EXPECT_TRUE(chk->isChecked());
                chk->setChecked(false);
                QTest::keyClick(chk, Qt::Key_Return);
                EXPECT_EQ(Texto(form, 1, ColNoa), "");
            }
            Clicar(form, "BtnSalvar");
        }));
        // Limited to linked rows, so the main row's own grades, which have the same discipline
        // names, are not counted.
        const QString notasNoa = QStringLiteral("SELECT D.NOME FROM TABNOTAATA N JOIN TABALUNOATA L ON "
                                                "L.CODIGOALUNOATA = N.CODIGOALUNOATA JOIN TABDISCIPLINAATA D ON "
                                                "D.CODIGODISCIPLINAATA = N.CODIGODISCIPLINAATA WHERE "
                                                "L.CODIGOALUNOATAPRINCIPAL IS NOT NULL");
        // PersistirAta is not called in this test: the clean-up must already be in the database
        // once the form has been saved. Unmarking MATEMÁTICA leaves PORTUGUÊS and the linked row;
        // leaving NOA removes both grades and the row.
        EXPECT_EQ(ListaValores(notasNoa), sairDeNoa ? QStringList() : QStringList{U8("PORTUGUÊS")});
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABALUNOATA WHERE CODIGOALUNOATAPRINCIPAL IS NOT NULL"))
                      .toInt(),
                  sairDeNoa ? 0 : 1);
    }
}

// Each limit applies only when the calendar has it, and on its own. With an end of 12/12/2026 and
// no start, 13/12/2026 is refused but 01/01/2020 is accepted. With no limits even 2030 passes,
// while 31/02/2026 is refused because there is no such day.
TEST_F(CadastroAlunosAta, DataDaMovimentacaoDentroDoAnoLetivoQuandoHaDatas)
{
    const int codigo = NovaAta();
    const struct {
        const char* Inicio;  // null: the calendar has no such date
        const char* Termino;
        const char* Data;
        bool Aceita;
    } casos[] = {{nullptr, nullptr, "10/10/2030", true},     {nullptr, "2026-12-12", "13/12/2026", false},
                 {nullptr, "2026-12-12", "01/01/2020", true}, {"2026-02-02", nullptr, "01/02/2026", false},
                 {"2026-02-02", "2026-12-12", "10/05/2026", true}, {nullptr, nullptr, "31/02/2026", false}};
    for (const auto& c : casos) {
        // An empty QVariant is bound as NULL, which is how the calendar comes to have no date on
        // that side.
        Executar(QStringLiteral("UPDATE TABCALENDARIOS SET INICIO = :I, TERMINO = :T"),
                 {{QStringLiteral("I"), c.Inicio ? QVariant(QString::fromLatin1(c.Inicio)) : QVariant()},
                  {QStringLiteral("T"), c.Termino ? QVariant(QString::fromLatin1(c.Termino)) : QVariant()}});
        auto ata = Ler(codigo);
        Abrir(*ata, *ata->Alunos()->GetItem(0), EnAcao::Alteracao, [&](TUICadastroAlunosAta* form) {
            // The move to TRANSFERIDO asks for confirmation, so Yes is queued first. The messages
            // are cleared after the choice, so that what is counted later concerns the date alone.
            Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
            Escolher(form, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
            Dialogos::LimparExibidos();
            auto* data = Controle<QLineEdit>(form, "MskDataMovimentacao");
            // Only the digits are typed, for example 13122026.
            Digitar(data, QString::fromLatin1(c.Data).remove(QLatin1Char('/')));
            // The date is checked when the field is left, not while it is being typed.
            Sair(data);
            EXPECT_EQ(Mensagens().isEmpty(), c.Aceita) << c.Data;
            // A refused date is also wiped from the field. The test reads the displayed text and
            // lets DataVazia decide, so a field showing only its separators can count as empty.
            EXPECT_EQ(MorUtils::DataVazia(data->displayText()), !c.Aceita) << c.Data;
            Clicar(form, "BtnCancelar");
        });
    }
}

// The code is compared with other minutes: student 1 may repeat the 456 already stored for him
// there, but not the 123 that belongs to student 2.
TEST_F(CadastroAlunosAta, CodigoInepDoMesmoAlunoAceitoDeOutroRecusado)
{
    const int codigo = NovaAta();
    // A second set of minutes with the same students holds the codes, so the row being edited has
    // none of its own to clash with.
    const int outra = NovaAta(QStringLiteral("FINALIZADA"), 0);
    Executar(QStringLiteral("UPDATE TABALUNOATA SET CODIGOMATRICULAINEP = '456' WHERE CODIGOATA = :O AND CODIGOALUNO = 1"),
             {{QStringLiteral("O"), outra}});
    Executar(QStringLiteral("UPDATE TABALUNOATA SET CODIGOMATRICULAINEP = '123' WHERE CODIGOATA = :O AND CODIGOALUNO = 2"),
             {{QStringLiteral("O"), outra}});
    auto ata = Ler(codigo);
    Abrir(*ata, *ata->Alunos()->GetItem(0), EnAcao::Alteracao, [](TUICadastroAlunosAta* form) {
        const struct {
            const char* Codigo;
            bool Aceito;
        } casos[] = {{"456", true}, {"123", false}};
        for (const auto& c : casos) {
            Dialogos::LimparExibidos();
            Digitar(form, "EdtCodigoMatriculaInep", QString::fromLatin1(c.Codigo));
            // Leaving the field sets off the check, so the message is there before Salvar is ever
            // clicked.
            Sair(form, "EdtCodigoMatriculaInep");
            EXPECT_EQ(Mensagens(), c.Aceito ? QStringList()
                                            : QStringList{U8("O Código matrícula INEP informado já está sendo "
                                                             "utilizado por outro aluno.")})
                << c.Codigo;
        }
        Clicar(form, "BtnCancelar");
    });
}

// The row form opens over the minutes form on the smallest screen the
// program is used on (1366 × 768, less the task bar and title).
TEST_F(CadastroAlunosAta, CabeNaTelaMenor)
{
    const int codigo = NovaAta();
    auto ata = Ler(codigo);
    Abrir(*ata, *ata->Alunos()->GetItem(0), EnAcao::Alteracao, [](TUICadastroAlunosAta* form) {
        // Gives the form the size its contents ask for, so the limits below measure what the
        // layout needs. The height left is 768 less 70, that is 698.
        form->adjustSize();
        EXPECT_LE(form->width(), 1366);
        EXPECT_LE(form->height(), 768 - 70);
        QTableWidget* grade = Grade(form);
        // Each column from the discipline on must be at least as wide as its header asks for, so
        // no title is cut; the code column stays hidden.
        for (int c = ColDisciplina; c < QuantidadeColunas; ++c)
            EXPECT_GE(grade->columnWidth(c), grade->horizontalHeader()->sectionSizeHint(c)) << c;
        EXPECT_TRUE(grade->isColumnHidden(ColCodigo));
        Clicar(form, "BtnCancelar");
    });
}
