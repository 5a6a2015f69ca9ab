// Finding students: the lookups, the checks of a value used by another
// student, the lists of the registration window, and the search dialog on
// the offscreen platform.
#include "SuporteAlunos.h"

#include "ClsAta.h"
#include "UntChavesPessoa.h"
#include "UntExcecoesAlunos.h"
#include "UntOrigemDados.h"
#include "UntUILocalizarAlunos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTest>

using namespace Alunos;

namespace {
// Adds two helpers to the common student fixture. The tests reach the code under test through
// Logica(), and nearly all of them start by inserting their own students, so the row counts they
// expect follow from what each one inserted.
class BuscaAlunos : public TesteAlunos {
protected:
    // Inserts a student with the given name after definir has set whatever other fields the test
    // needs, and returns the code the insert left in aluno. A refused insert is reported with
    // EXPECT and the last error, because an ASSERT cannot be used in a function that returns a
    // value.
    qint64 Com(const QString& nome, const std::function<void(TAluno&)>& definir)
    {
        TAluno aluno;
        aluno.SetNome(nome);
        definir(aluno);
        EXPECT_TRUE(Logica().PersistirAluno(EnAcao::Inclusao, aluno)) << Logica().UltimoErro().toStdString();
        return aluno.CodigoAluno();
    }
    // Counts the rows of data source 1, the one FiltrarNomeLocalizacao refills, so it is
    // meaningful after a filter has run.
    int LinhasBusca() const { return m_logica->OrigemDados(1)->DataSource()->rowCount(); }
};
}  // namespace

TEST_F(BuscaAlunos, BuscaPorNomeTomaAspasPorcentoESublinhadoAoPeDaLetra)
{
    Incluir(QStringLiteral("ANA D'ÁVILA"));
    Incluir(QStringLiteral("ANA DAVILA"));
    Incluir(QStringLiteral("JOSE 100% SILVA"));
    Incluir(QStringLiteral("JOSE 1000 SILVA"));
    Incluir(QStringLiteral("MARIA_CLARA"));
    Incluir(QStringLiteral("MARIAXCLARA"));
    // One student with two names: the table below looks him up once by the social name and once by
    // the civil one.
    Com(QStringLiteral("PEDRO CIVIL"), [](TAluno& a) { a.SetNomeAfetivo(QStringLiteral("PIETRA")); });
    // The search is prepared before its base condition is read. That condition is taken once and
    // handed to each filter, so every case starts from the same base instead of narrowing the
    // result of the case before it.
    Logica().PrepararBusca(false);
    const TCondicao base = Logica().CondicaoBusca();
    struct TCaso {
        const char* Texto;
        int Linhas;
    };
    // Seven students are inserted, so a text of blanks, which filters nothing, lists 7. As a
    // wildcard "%" would list all 7 too, but it matches just the name holding "100%". In the same
    // way "A_C" would also find MARIAXCLARA, and "100%" would also find JOSE 1000 SILVA, if their
    // signs were not taken literally.
    const TCaso casos[] = {{"D'Á", 1}, {"100%", 1}, {"A_C", 1}, {"   ", 7}, {"PIETRA", 1}, {"CIVIL", 1}, {"%", 1}};
    for (const TCaso& caso : casos) {
        Logica().FiltrarNomeLocalizacao(QString::fromUtf8(caso.Texto), base);
        EXPECT_EQ(LinhasBusca(), caso.Linhas) << caso.Texto;
    }
    // Found by the civil name, listed under the social name.
    Logica().FiltrarNomeLocalizacao(QStringLiteral("CIVIL"), base);
    // The cast gives access to a column by its name. The "CIVIL" filter leaves a single row, so
    // row 0 is known to be that student.
    auto* dados = qobject_cast<TConjuntoDados*>(Logica().OrigemDados(1)->DataSource());
    ASSERT_NE(dados, nullptr);
    EXPECT_EQ(dados->Valor(0, QStringLiteral("NOMEPRINCIPAL")).toString(), QStringLiteral("PIETRA"));
}

TEST_F(BuscaAlunos, DialogoEscolheOAlunoEMantemACondicaoBase)
{
    // Both students are called RAFAEL and just one is put in the class, so the typed text matches
    // the two of them and the enrolment alone can tell them apart.
    const auto ano = CriarAnoLetivo(TData(2026, 2, 2), {QStringLiteral("A")});
    const qint64 matriculado = Incluir(QStringLiteral("RAFAEL MATRICULADO"));
    Incluir(QStringLiteral("RAFAEL SEM TURMA"));
    ASSERT_TRUE(Logica().AtualizarCodigoTurma(matriculado, ano.Turmas[0]));

    // The handler must be registered before the call that opens the dialog, since that call gives
    // back the outcome of a dialog already answered. It plays the user: types, checks the grid,
    // presses Ok and returns the dialog's own result.
    Responder<TUILocalizarAlunos>([](TUILocalizarAlunos* dialogo) {
        auto* edit = dialogo->findChild<QLineEdit*>(QStringLiteral("EdtParametrosLocalizar"));
        // EXPECT rather than ASSERT, because the lambda has to return an int and ASSERT would
        // return without one.
        EXPECT_NE(edit, nullptr);
        QTest::keyClicks(edit, QStringLiteral("rafael"));
        EXPECT_EQ(edit->text(), QStringLiteral("RAFAEL")) << "typed letters turn upper case";
        auto* grade = dialogo->findChild<QTableView*>(QStringLiteral("DbgLocalizaAluno"));
        EXPECT_EQ(grade->model()->rowCount(), 1) << "only enrolled students, whatever is typed";
        dialogo->findChild<QPushButton*>(QStringLiteral("BtnOk"))->click();
        return dialogo->result();
    });
    // The true asks for enrolled students. The later call passes false and gets no row for another
    // reason, the typed name that nobody has.
    const auto escolhido = Logica().LocalizarAlunoTitulo(true, QStringLiteral("Localizar aluno para a ata"));
    ASSERT_NE(escolhido, nullptr);
    EXPECT_EQ(escolhido->CodigoAluno(), matriculado);

    // OK on an empty grid returns no student.
    Responder<TUILocalizarAlunos>([](TUILocalizarAlunos* dialogo) {
        QTest::keyClicks(dialogo->findChild<QLineEdit*>(QStringLiteral("EdtParametrosLocalizar")),
                         QStringLiteral("NINGUEM"));
        dialogo->findChild<QPushButton*>(QStringLiteral("BtnOk"))->click();
        return dialogo->result();
    });
    EXPECT_EQ(Logica().LocalizarAluno(false), nullptr);
}

TEST_F(BuscaAlunos, ConsultasPorInepNomeENascimentoCertidaoECPF)
{
    // One student carries all the keys the lookups below use, so each of them must lead back to
    // the same code.
    const qint64 codigo = Com(QStringLiteral("JOÃO SALVADOR"), [](TAluno& a) {
        a.SetDataNascimento(TData(2015, 3, 9));
        a.SetCodigoAlunoInep(112233445566);
        a.SetMatriculaCertidao(QStringLiteral("12345601552013100012000123456789"));
        a.SetCPF(QStringLiteral("123.456.789-09"));
    });
    EXPECT_EQ(Logica().RecuperarAlunoPorInep(112233445566)->CodigoAluno(), codigo);
    // These lookups return an object even when nothing matches, recognised by code 0, whereas the
    // dialog methods return a null pointer when no student is chosen. Callers have to test for the
    // right one.
    EXPECT_EQ(Logica().RecuperarAlunoPorInep(1)->CodigoAluno(), 0) << "an empty student when none matches";
    EXPECT_EQ(Logica().RecuperarAlunoPorNomeNascimento(QStringLiteral("joao salvador"), TData(2015, 3, 9))->CodigoAluno(),
              codigo)
        << "letter case and accents ignored";
    // The name is right and the date is one day early: both must match, so this finds nobody.
    EXPECT_EQ(Logica().RecuperarAlunoPorNomeNascimento(QStringLiteral("JOÃO SALVADOR"), TData(2015, 3, 8))->CodigoAluno(),
              0);
    EXPECT_EQ(Logica().RecuperarAlunoPorMatriculaCertidao(QStringLiteral("12345601552013100012000123456789"))
                  ->CodigoAluno(),
              codigo);
    EXPECT_EQ(Logica().RecuperarAlunoPorCPF(QStringLiteral("123.456.789-09"))->CodigoAluno(), codigo);
}

TEST_F(BuscaAlunos, ValorDeOutroAlunoEmQualquerLinha)
{
    // The same CPF twice already (an import): the check must see the other
    // student even when the first row read is the student being edited.
    const qint64 primeiro = Com(QStringLiteral("SARA"), [](TAluno& a) { a.SetCPF(QStringLiteral("111.111.111-11")); });
    // The insert itself accepts a repeated CPF and a repeated name. Finding repetitions is the
    // work of the separate checks below, which must be called before saving.
    const qint64 segundo = Com(QStringLiteral("SARA"), [](TAluno& a) { a.SetCPF(QStringLiteral("111.111.111-11")); });
    Com(QStringLiteral("TITO"), [](TAluno& a) {
        a.SetNIS(98765432100);
        a.SetCodigoAlunoInep(555);
        a.SetMatriculaCertidao(QStringLiteral("CERT-1"));
    });
    using V = TLGAlunos::EnValorUnico;
    // The last argument is the code of the student being edited, whose own row does not count.
    // Asking once for each of the two SARAs covers both reading orders: whichever row comes first,
    // the other one has to be noticed.
    EXPECT_TRUE(Logica().ValorJaUtilizado(V::CPF, QStringLiteral("111.111.111-11"), primeiro));
    EXPECT_TRUE(Logica().ValorJaUtilizado(V::CPF, QStringLiteral("111.111.111-11"), segundo));
    EXPECT_TRUE(Logica().NomeUtilizado(QStringLiteral("NOME"), QStringLiteral("SARA"), primeiro));
    // Code 0 stands for a student not stored yet: no row is left out, so TITO's own row counts as
    // a use of the name.
    EXPECT_TRUE(Logica().NomeUtilizado(QStringLiteral("NOME"), QStringLiteral("TITO"), 0));
    // NIS and INEP are stored as numbers but are passed here as text, like the CPF.
    EXPECT_TRUE(Logica().ValorJaUtilizado(V::NIS, QStringLiteral("98765432100"), primeiro));
    EXPECT_TRUE(Logica().ValorJaUtilizado(V::CodigoAlunoInep, QStringLiteral("555"), primeiro));
    EXPECT_TRUE(Logica().MatriculaCertidaoUtilizada(QStringLiteral("CERT-1"), primeiro));

    // TITO's code was not kept when he was inserted, so it is read back by name. With it the same
    // values that were in use for SARA become free, because the row holding them is his own.
    const qint64 tito = Valor(QStringLiteral("SELECT CODIGOALUNO FROM TABALUNO WHERE NOME = 'TITO'")).toLongLong();
    EXPECT_FALSE(Logica().ValorJaUtilizado(V::NIS, QStringLiteral("98765432100"), tito)) << "its own value";
    EXPECT_FALSE(Logica().MatriculaCertidaoUtilizada(QStringLiteral("CERT-1"), tito));
    EXPECT_FALSE(Logica().NomeUtilizado(QStringLiteral("NOME"), QStringLiteral("TITO"), tito));
    // Spliced into the statement, this text would add a condition true for all rows, and the SARAs
    // would count as a hit. Compared as a plain value it equals no stored CPF.
    EXPECT_FALSE(Logica().ValorJaUtilizado(V::CPF, QStringLiteral("X' OR '1'='1"), tito))
        << "a value is a parameter, never SQL";
    // A column name cannot be a query parameter, so NomeUtilizado accepts certain columns and
    // throws for others: NOME is accepted above, SENHA is refused.
    EXPECT_THROW(Logica().NomeUtilizado(QStringLiteral("SENHA"), QStringLiteral("x"), 0), ColunaAlunoInvalidaException);
}

TEST_F(BuscaAlunos, CPFVazioNuncaEstaEmUso)
{
    // Students saved with an empty CPF, typed or as the blank mask.
    Com(QStringLiteral("UBIRATAN"), [](TAluno& a) { a.SetCPF(QString()); });
    Com(QStringLiteral("VERA"), [](TAluno& a) { a.SetCPF(QStringLiteral("   .   .   -  ")); });
    // A null text, the blank mask, the mask's signs alone and plain blanks all hold no digit.
    // Without that rule the two students saved above would make an empty CPF look taken, and a
    // second student without one would be refused.
    for (const QString& vazio : {QString(), QStringLiteral("   .   .   -  "), QStringLiteral("..-"), QStringLiteral("  ")}) {
        EXPECT_FALSE(ChavesPessoa::CPFPreenchido(vazio)) << vazio.toStdString();
        EXPECT_FALSE(Logica().ValorJaUtilizado(TLGAlunos::EnValorUnico::CPF, vazio, 0)) << vazio.toStdString();
    }
    // Three digits are enough to count as filled. This tells an empty field from a started one and
    // says nothing about the CPF being complete or valid.
    EXPECT_TRUE(ChavesPessoa::CPFPreenchido(QStringLiteral("123.   .   -  ")));
}

// The database keeps a key's digits as the program does: the lookups of
// every module compare FUNCDIGITOS of the column with ChavesPessoa::Digitos
// of the value, so they must agree on every text a row may hold.
TEST_F(BuscaAlunos, DigitosNoBancoComoNoPrograma)
{
    // The list mixes full and partial masks, blanks, an empty text and letters. The superscripts
    // and the fraction are numeric characters in Unicode without being 0 to 9, a point where two
    // implementations could part. The certificate number has 32 digits and 8 blanks, which fills
    // the VARCHAR(40) exactly, and the long run of zeros would shrink if either side treated it as
    // a number.
    const char* const textos[] = {
        "111.444.777-35", "111444777-35", " 111 444 777 35 ", "   .   .   -  ", "", "ABC",
        "111111 01 55 2010 1 00012 021 0000123 38", "CERT-1", "nº 1²³¹ ½ çã", "0000000000000000000000000000000000000009",
    };
    for (const char* texto : textos) {
        const QString valor = QString::fromUtf8(texto);
        // The expected value is computed by the program, not written out, so the test proves
        // agreement between the two sides. The CAST gives the parameter a type, and RDB$DATABASE
        // is Firebird's one-row table for selecting an expression.
        EXPECT_EQ(Valor(QStringLiteral("SELECT FUNCDIGITOS(CAST(:T AS VARCHAR(40))) FROM RDB$DATABASE"),
                        {{QStringLiteral("T"), valor}})
                      .toString(),
                  ChavesPessoa::Digitos(valor))
            << texto;
    }
    // NULL must stay NULL and not become an empty text.
    EXPECT_TRUE(Valor(QStringLiteral("SELECT FUNCDIGITOS(NULL) FROM RDB$DATABASE")).isNull());
}

TEST_F(BuscaAlunos, ListasDaJanelaDeCadastro)
{
    // The rows get fixed codes so the lookups below can be checked in both directions, name to
    // code and code to name. The doubled apostrophe is how SQL writes a single one inside a
    // literal.
    Executar("INSERT INTO TABPAIS (CODIGOPAIS, NOME) VALUES (9001, 'PAÍS D''ALÉM')");
    Executar("INSERT INTO TABEMISSORIDENTIDADE (CODIGOEMISSORIDENTIDADE, NOME) VALUES (9010, 'ÓRGÃO D''ALÉM')");
    Com(QStringLiteral("XAVIER"), [](TAluno& a) { a.SetReligiao(QStringLiteral("CATÓLICA")); });
    Com(QStringLiteral("YARA"), [](TAluno& a) { a.SetReligiao(QStringLiteral("CATÓLICA")); });
    // Two students share the religion and the list shows it once.
    EXPECT_EQ(Logica().ListarDistintos(TLGAlunos::EnListaDistinta::Religioes), QStringList{U8("CATÓLICA")});
    EXPECT_TRUE(Logica().ListarPaises().contains(U8("PAÍS D'ALÉM")));
    EXPECT_TRUE(Logica().ListarEmissoresIdentidade().contains(U8("ÓRGÃO D'ALÉM")));
    EXPECT_EQ(Logica().CodigoPais(U8("PAÍS D'ALÉM")), 9001) << "a name with an apostrophe travels as a parameter";
    EXPECT_EQ(Logica().NomePais(9001), U8("PAÍS D'ALÉM"));
    EXPECT_EQ(Logica().CodigoEmissorIdentidade(U8("ÓRGÃO D'ALÉM")), 9010);
    // Code 0, used when nothing is chosen, gives an empty name and no error.
    EXPECT_EQ(Logica().NomeEmissorIdentidade(0), QString());
    // The census's office without a municipality, as a new database has it.
    EXPECT_EQ(Logica().CodigoCartorio(0, QStringLiteral("OUTROS")), 7177);
    // A municipality's offices, as the window lists them to choose from.
    EXPECT_TRUE(Logica().ListarCartorios(3510609).contains(
        QStringLiteral("OFICIAL DE REGISTRO CIVIL DAS PESSOAS NATURAIS E DE INTERDICOES E TUTELAS")));
    // A name taken from the list goes back together with the same municipality to obtain the
    // office's code.
    EXPECT_EQ(Logica().CodigoCartorio(
                  3510609, QStringLiteral("OFICIAL DE REGISTRO CIVIL DAS PESSOAS NATURAIS E DE INTERDICOES E TUTELAS")),
              5959);
}

TEST_F(BuscaAlunos, BuscaDeAlunoDaAtaPeloTipoEPelasLinhas)
{
    const qint64 primeiro = Incluir(QStringLiteral("ZECA"));
    Incluir(QStringLiteral("ZULMIRA"));
    TAta ata;
    ata.SetCodigo(3);
    EXPECT_TRUE(TLGAlunos::CondicaoBuscaAta(true, ata, primeiro).Vazia()) << "main minutes without rows: everyone";

    // The row is built apart and its ownership moves to the minutes' list, so linha must not be
    // used afterwards.
    auto linha = std::make_unique<TAlunoAta>();
    linha->SetCodigoAluno(primeiro);
    ata.Alunos()->Adicionar(std::move(linha));
    // With a row in the minutes the condition is no longer empty. TCondicao keeps text and values
    // apart, which is why the student's code must not show up in Texto.
    const TCondicao outros = TLGAlunos::CondicaoBuscaAta(true, ata, primeiro);
    EXPECT_FALSE(outros.Texto.contains(QString::number(primeiro))) << "the codes travel as parameters";

    // Only the given student.
    Responder<TUILocalizarAlunos>([](TUILocalizarAlunos* dialogo) {
        // Two students exist, so a single row shows that the search was narrowed to the one passed
        // in.
        EXPECT_EQ(dialogo->findChild<QTableView*>(QStringLiteral("DbgLocalizaAluno"))->model()->rowCount(), 1);
        dialogo->findChild<QPushButton*>(QStringLiteral("BtnOk"))->click();
        return dialogo->result();
    });
    // The false here, against the true passed to CondicaoBuscaAta above, selects the search for
    // the given student alone, even though the minutes already list him.
    const auto escolhido = Logica().LocalizarAlunoAta(false, ata, primeiro);
    ASSERT_NE(escolhido, nullptr);
    EXPECT_EQ(escolhido->CodigoAluno(), primeiro);

    // Changing the type of the same minutes changes the condition: it now filters by 'NOA', a
    // fixed literal of the text and not a parameter.
    ata.SetTipo(EnTipoAta::AtaNoa);
    EXPECT_TRUE(TLGAlunos::CondicaoBuscaAta(true, ata, primeiro).Texto.contains(QStringLiteral("'NOA'")));
}

TEST_F(BuscaAlunos, AtalhosDoDialogoPelasPermissoesEAbremOCadastro)
{
    const qint64 codigo = Incluir(QStringLiteral("AMANDA"));
    Incluir(QStringLiteral("BRUNA"));
    // Replaces the registration window with a function, so the shortcuts can be tested without
    // opening it. Each opening is recorded as action and student code, for example "1:0".
    const auto aberturas = UsarCadastro([](TAluno&, int) { return false; });
    bool semPermissao = false;
    Responder<TUILocalizarAlunos>([&](TUILocalizarAlunos* dialogo) {
        // The state is copied out to a local because the dialog no longer exists when the call
        // returns. The local starts as false, so a handler that never ran would fail the test.
        semPermissao = !dialogo->findChild<QToolButton*>(QStringLiteral("BtnIncluir"))->isEnabled();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(Logica().LocalizarAluno(false), nullptr);
    EXPECT_TRUE(semPermissao) << "nobody logged in: no inclusion";

    Acesso::LogarAdministrador();
    Responder<TUILocalizarAlunos>([](TUILocalizarAlunos* dialogo) {
        auto* edit = dialogo->findChild<QLineEdit*>(QStringLiteral("EdtParametrosLocalizar"));
        // The keys go to the text box and not to the grid: shortcuts and arrows have to work while
        // the user is still typing. Down moves to BRUNA and Up returns to AMANDA, the row that
        // Ctrl+A must then open.
        QTest::keyClick(edit, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        return int(QDialog::Rejected);
    });
    Logica().LocalizarAluno(false);
    // The inclusion opens with a new student, hence code 0, and the alteration with AMANDA's code,
    // in the order the keys were pressed.
    EXPECT_EQ(*aberturas, (QStringList{"1:0", QStringLiteral("2:%1").arg(codigo)}))
        << "Ctrl+I includes; Ctrl+A alters the row the arrows left selected";
}

// The include, alter and view buttons sit at the bottom left, below the
// grid and before "Ok"; a search the database refuses is not silent: the
// unexpected-error box names it, and the dialog stays with what was typed.
TEST_F(BuscaAlunos, BotoesDoCadastroEmbaixoAEsquerdaEBuscaRecusadaAvisaSemPerderODialogo)
{
    Incluir(QStringLiteral("ANA"));
    Incluir(QStringLiteral("BRUNO"));
    // The dialog is built directly here, not through LocalizarAluno, so the test prepares the
    // search itself.
    Logica().PrepararBusca(false);
    // A condition on a column no view has: the database refuses the search.
    TUILocalizarAlunos dialogo(Logica(), TCondicao(QStringLiteral("COLUNAQUENAOEXISTE = 1"), {}));
    // A fixed size makes the positions below predictable: a quarter of 482 is 120, the limit for
    // the buttons' left edge. The dialog must be shown before they are measured, so that its
    // layout has placed the controls.
    dialogo.resize(482, 471);
    dialogo.show();
    // Gives a control's rectangle in the dialog's coordinates. Controls may have different
    // parents, so their own positions could not be compared with one another.
    const auto area = [&](const char* nome) {
        QWidget* controle = Controle<QWidget>(&dialogo, nome);
        return QRect(controle->mapTo(&dialogo, QPoint(0, 0)), controle->size());
    };
    const QRect grade = area("DbgLocalizaAluno");
    const QRect ok = area("BtnOk");
    const struct {
        const char* Nome;
        const char* Dica;
    } botoes[] = {{"BtnIncluir", "Incluir um novo aluno (Ctrl+I)"},
                  {"BtnAlterar", "Editar o aluno selecionado (Ctrl+A)"},
                  {"BtnVisualizar", "Visualizar o aluno selecionado (Ctrl+S)"}};
    // Starts at -1 so that a first button at position 0 still passes. From then on each button
    // must begin to the right of the one before.
    int esquerda = -1;
    for (const auto& botao : botoes) {
        SCOPED_TRACE(botao.Nome);
        const QRect r = area(botao.Nome);
        EXPECT_GT(r.top(), grade.bottom()) << "below the grid";
        EXPECT_LT(r.right(), ok.left()) << "left of Ok";
        EXPECT_LT(r.left(), dialogo.width() / 4) << "at the left";
        EXPECT_GT(r.left(), esquerda) << "in this order";
        esquerda = r.left();
        EXPECT_EQ(Controle<QToolButton>(&dialogo, botao.Nome)->toolTip(), QString::fromUtf8(botao.Dica));
    }

    auto* edit = Controle<QLineEdit>(&dialogo, "EdtParametrosLocalizar");
    Dialogos::LimparExibidos();
    QTest::keyClicks(edit, QStringLiteral("an"));
    // Stops here when nothing was shown, since the loop below would pass without checking
    // anything. It goes through a list because each typed letter may start a search of its own and
    // so raise its own box.
    ASSERT_FALSE(Mensagens().isEmpty());
    for (const QString& mensagem : Mensagens())
        EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Ocorreu um erro inesperado ao tentar localizar o aluno.")))
            << mensagem.toStdString();
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("AN"));
}
