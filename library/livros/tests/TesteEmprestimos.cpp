// The loan window and the loan history: dates computed from the loan period,
// days late, extensions (each loan starting where the one before it ended,
// old databases' too), refusals, and two workstations lending one book.
#include "SuporteLivros.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "ClsLivro.h"
#include "UntDatabaseAccess.h"
#include "UntLGLivros.h"
#include "UntUICadastroEmprestimos.h"
#include "UntLGAlunos.h"
#include "UntLGServidores.h"
#include "UntUILocalizarAlunos.h"
#include "UntUILocalizarServidores.h"
#include "UntRelogio.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTime>
#include <QTreeWidget>

#include <vector>

using namespace Livros;

namespace {
// The usual loan date. In 2024 the day before it is 29/02, which the return test uses as a real
// date that is one day too early.
const QDate k01 = QDate(2024, 3, 1);

QLineEdit* Campo(QWidget* janela, const char* nome)
{
    return Controle<QLineEdit>(janela, nome);
}

QString Texto(QWidget* janela, const char* nome)
{
    // displayText includes the input mask, so an emptied date reads "  /  /    " and not an empty
    // string; the comparisons below rely on that.
    return Campo(janela, nome)->displayText();
}

// Types into the field and leaves it, as the user does.
void Preencher(QWidget* janela, const char* nome, const QString& texto)
{
    Digitar(Campo(janela, nome), texto);
    Sair(Campo(janela, nome));
}

// The program's clock stopped at the moment given, the system's again when
// the test ends.
class TRelogioParado {
public:
    // Restoring in the destructor also covers a test that a failed ASSERT leaves early; otherwise
    // the next tests would run at the stopped moment.
    ~TRelogioParado() { Relogio::FixarMomento({}); }
    // The moment is captured by value because the function stays installed after this call
    // returns. Calling Em again moves the clock, which is how one test walks through several days.
    void Em(const QDateTime& agora) { Relogio::FixarMomento([agora] { return agora; }); }
};

}  // namespace

// Each test drives the real loan window through the logic: 1 lends, 2 returns and 3 extends.
// Borrowers come from the double set up by TesteLivros, so no search dialog opens unless a test
// puts the program's own searches back.
class Emprestimos : public TesteLivros {
protected:
    TLGLivros& Logica() { return *TLGLivros::Criar(); }
    // The loan window on the book through the logic, driven by `acao`.
    int Abrir(int acaoEmprestimo, int livro, int& historico, std::function<void(TUICadastroEmprestimos*)> acao)
    {
        // The answer has to be queued before the call, because AbrirEmprestimo only comes back
        // once the window is finished. The callback works on the window, and the result its clicks
        // left (1 after a save, 0 otherwise) is handed back as the dialog's. The key is passed by
        // reference, so the caller's variable receives the new one.
        Responder<TUICadastroEmprestimos>([acao](TUICadastroEmprestimos* janela) {
            acao(janela);
            return janela->result();
        });
        return Logica().AbrirEmprestimo(acaoEmprestimo, livro, historico);
    }
    TLocatario Aluno(qint64 codigo, const QString& nome)
    {
        // Registers the name for readings by code and returns the same borrower for the search
        // queue, so both ways of finding the student agree.
        m_locatarios->m_alunos[codigo] = nome;
        return {codigo, nome};
    }
};

// Follows the loan date and the due date in one window. An accepted loan date moves the due date
// by the 7 days set in SetUp, while a refused one is emptied and leaves the due date alone.
TEST_F(Emprestimos, DataPrevistaSegueOPrazoERecusasDaDataDoEmprestimo)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    const QString amanha = Data(QDate::currentDate().addDays(1));
    int historico = 0;
    Abrir(1, livro, historico, [&](TUICadastroEmprestimos* j) {
        EXPECT_EQ(Texto(j, "MskDataEmprestimo"), Data(QDate::currentDate())) << "a loan starts today";
        EXPECT_EQ(Texto(j, "MskDataPrevDevolucao"), Data(QDate::currentDate().addDays(7)));
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtIdentificacao")->text(), QStringLiteral("L-1"));
        struct Caso {
            QString digitado, data, prevista, aviso;
        };
        // The order matters, since the cases share the window. The second gives 05/03 + 7 = 12/03,
        // and the two refused ones after it expect that 12/03 to be still there. The last date,
        // 31/02, does not exist.
        const QList<Caso> casos = {
            {"01032024", "01/03/2024", "08/03/2024", {}},
            {"05032024", "05/03/2024", "12/03/2024", {}},
            {amanha, "  /  /    ", "12/03/2024", U8("A data informada deve ser menor do que a data atual.")},
            {"31022024", "  /  /    ", "12/03/2024", U8("A Data informada é inválida ou foi digitada incorretamente.")},
        };
        for (const Caso& c : casos) {
            Dialogos::LimparExibidos();
            // Tomorrow's date comes formatted with slashes, and only the digits are typed because
            // the mask supplies the rest. The copy is needed since remove changes the string in
            // place and the case is const.
            Preencher(j, "MskDataEmprestimo", QString(c.digitado).remove(QLatin1Char('/')));
            EXPECT_EQ(Texto(j, "MskDataEmprestimo"), c.data) << c.digitado.toStdString();
            EXPECT_EQ(Texto(j, "MskDataPrevDevolucao"), c.prevista) << c.digitado.toStdString();
            EXPECT_EQ(Mensagens(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso}) << c.digitado.toStdString();
        }
        // An expected date before the loan is refused too.
        Preencher(j, "MskDataEmprestimo", QStringLiteral("05032024"));
        Dialogos::LimparExibidos();
        Preencher(j, "MskDataPrevDevolucao", QStringLiteral("04032024"));
        EXPECT_EQ(Mensagens(), QStringList{U8("A data informada deve ser maior ou igual do que a Data do empréstimo.")});
        EXPECT_EQ(Texto(j, "MskDataPrevDevolucao"), QStringLiteral("  /  /    "));
        // Cancelling ends the window without a save, so the count after it must find no history
        // row.
        Clicar(j, "BtnCancelar");
    });
    EXPECT_EQ(Quantidade(QStringLiteral("TABHISTORICOSLIVROS")), 0);
}

// Saves a loan through the window and checks each trace it leaves: the key returned, the book's
// flag, the history row and the log line. A second loan to the same student then shows that a
// notice does not stop the save.
TEST_F(Emprestimos, EmprestimoGravaOLivroEmprestadoEOLog)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    m_locatarios->m_alunosEscolhidos = {Aluno(41, QStringLiteral("ANA SOUZA"))};
    int historico = 0;
    const int resultado = Abrir(1, livro, historico, [&](TUICadastroEmprestimos* j) {
        Dialogos::LimparExibidos();
        // The first save has no borrower. It is refused and the window stays open, so the same
        // callback can go on, choose the student and save again.
        Clicar(j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento do campo 'Aluno' é obrigatório.")});
        Clicar(j, "BtnLocalizarAluno");
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtAluno")->text(), QStringLiteral("ANA SOUZA"));
        // The due date is not typed: it follows the loan date, and the row read back below must
        // hold 01/03 + 7 days = 08/03/2024.
        Preencher(j, "MskDataEmprestimo", QStringLiteral("01032024"));
        Preencher(j, "MskHoraEmprestimo", QStringLiteral("0930"));
        Clicar(j, "BtnSalvar");
    });
    EXPECT_EQ(resultado, 1);
    EXPECT_GT(historico, 0) << "the new loan's key comes back";
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT EMPRESTADO FROM TABLIVROS")).toString(),
              QStringLiteral("SIM"))
        << "committed";
    EXPECT_EQ(Valor(QStringLiteral("SELECT DATADEVOLUCAOPREVISTA FROM TABHISTORICOSLIVROS WHERE CODIGOHISTORICOLIVRO = :H"),
                    {{QStringLiteral("H"), historico}})
                  .toDate(),
              QDate(2024, 3, 8));
    EXPECT_EQ(Valor(QStringLiteral("SELECT CODIGOALUNO FROM TABHISTORICOSLIVROS")).toLongLong(), 41);
    EXPECT_EQ(Log(U8("EMPRÉSTIMO REALIZADO")),
              QStringList{U8("EMPRÉSTIMO REALIZADO PARA O LIVRO DE REGISTRO N° %1 DE LIVROS").arg(livro)});

    // A borrower who already holds a book is told so and may still borrow.
    const int outro = IncluirLivro(QStringLiteral("L-2"));
    // The search double hands out each queued borrower once, so the second window needs its own
    // entry. The name is already known by code from the first half.
    m_locatarios->m_alunosEscolhidos = {TLocatario{41, QStringLiteral("ANA SOUZA")}};
    int segundo = 0;
    EXPECT_EQ(Abrir(1, outro, segundo, [&](TUICadastroEmprestimos* j) {
                  Dialogos::LimparExibidos();
                  Clicar(j, "BtnLocalizarAluno");
                  // The notice appears on choosing the student, before any save, and the save that
                  // follows still returns 1.
                  EXPECT_EQ(Mensagens(), QStringList{U8("O locatário 'ANA SOUZA' já possui um ou mais livros emprestados.")});
                  Clicar(j, "BtnSalvar");
              }),
              1);
}

// Returns a loan made on 01/03/2024 at 10:00 and due on 08/03. Several return dates are tried in
// one window before the valid one is saved, so each refusal must leave the window usable.
TEST_F(Emprestimos, DevolucaoMostraOsDiasDeAtrasoSemGuardar)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    // This loan is written directly and no search is made, so the name has to be found by code;
    // the double answers such readings only from this map.
    m_locatarios->m_alunos[41] = QStringLiteral("ANA SOUZA");
    int historico = IncluirEmprestimo(livro, 41, k01, QDate(2024, 3, 8));
    // The key is passed by reference and could change, so the original is kept for the comparison
    // after the return.
    const int aberto = historico;
    const int resultado = Abrir(2, livro, historico, [&](TUICadastroEmprestimos* j) {
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtAluno")->text(), QStringLiteral("ANA SOUZA"));
        EXPECT_TRUE(Controle<QRadioButton>(j, "RbtAluno")->isChecked());
        EXPECT_FALSE(Campo(j, "MskDataPrevDevolucao")->isEnabled());
        EXPECT_FALSE(Campo(j, "MskDataEmprestimo")->isEnabled());
        struct Caso {
            const char* devolucao;
            const char* atraso;
        };
        // Days late are counted from the due date of 08/03: the 8th is on time and shows an empty
        // field rather than 0, the 11th gives 3. Going back to the 9th gives 1, so the field is
        // worked out again for each date.
        for (const Caso& c : {Caso{"08032024", ""}, Caso{"11032024", "3"}, Caso{"09032024", "1"}}) {
            Preencher(j, "MskDataDevolucao", QString::fromLatin1(c.devolucao));
            EXPECT_EQ(Controle<QLineEdit>(j, "EdtDiasAtraso")->text(), QString::fromLatin1(c.atraso)) << c.devolucao;
        }
        // Before the loan: refused, with the action's name.
        Dialogos::LimparExibidos();
        Preencher(j, "MskDataDevolucao", QStringLiteral("29022024"));
        EXPECT_EQ(Mensagens(), QStringList{U8("A data de Devolução deve ser maior ou igual à data de empréstimo do livro.")});
        EXPECT_EQ(Texto(j, "MskDataDevolucao"), QStringLiteral("  /  /    "));
        // The same day at an earlier hour than the loan's 10:00.
        Preencher(j, "MskDataDevolucao", QStringLiteral("01032024"));
        Dialogos::LimparExibidos();
        // The hour is compared with the loan's only because the dates are equal: 09:00 on 01/03
        // comes before 10:00. At 11:30 on the 11th, below, the hour raises no question.
        Preencher(j, "MskHoraDevolucao", QStringLiteral("0900"));
        EXPECT_EQ(Mensagens(), QStringList{U8("A hora de Devolução deve ser maior ou igual à hora de empréstimo do livro.")});
        // A valid date and hour replace the refused ones, and the delay must be back at 11 - 8 = 3
        // days before saving.
        Preencher(j, "MskDataDevolucao", QStringLiteral("11032024"));
        Preencher(j, "MskHoraDevolucao", QStringLiteral("1130"));
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtDiasAtraso")->text(), QStringLiteral("3"));
        Clicar(j, "BtnSalvar");
    });
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(historico, aberto) << "the closed loan's key";
    EXPECT_EQ(Emprestado(livro), U8("NÃO"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT DATADEVOLUCAO FROM TABHISTORICOSLIVROS")).toDate(), QDate(2024, 3, 11));
    EXPECT_EQ(Log(U8("DEVOLUÇÃO REALIZADA")),
              QStringList{U8("DEVOLUÇÃO REALIZADA PARA O LIVRO DE REGISTRO N° %1 DE LIVROS").arg(livro)});

    // Her only loan came back: lending her another book warns of nothing.
    const int outro = IncluirLivro(QStringLiteral("L-2"));
    // The student is queued again for the second book. The notice about books already held depends
    // on open loans, and hers has just been closed, so no message may appear.
    m_locatarios->m_alunosEscolhidos = {Aluno(41, QStringLiteral("ANA SOUZA"))};
    int novo = 0;
    EXPECT_EQ(Abrir(1, outro, novo, [&](TUICadastroEmprestimos* j) {
                  Dialogos::LimparExibidos();
                  Clicar(j, "BtnLocalizarAluno");
                  EXPECT_EQ(Controle<QLineEdit>(j, "EdtAluno")->text(), QStringLiteral("ANA SOUZA"));
                  EXPECT_EQ(Mensagens(), QStringList()) << "every loan of hers was returned";
                  Clicar(j, "BtnSalvar");
              }),
              1);
}

// An extension is two changes in the history: the open loan is closed at the current moment and a
// new one starts at that same moment. The book stays lent throughout, and the caller's key moves
// on to the new loan.
TEST_F(Emprestimos, ProrrogacaoFechaOEmprestimoEAbreOutro)
{
    TRelogioParado relogio;
    // The closing moment is taken from the program's clock, so it is stopped at 05/03 16:20 to
    // make the expected rows exact.
    relogio.Em(QDateTime(QDate(2024, 3, 5), QTime(16, 20)));
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    m_locatarios->m_alunos[41] = QStringLiteral("ANA SOUZA");
    int historico = IncluirEmprestimo(livro, 41, k01, QDate(2024, 3, 10));
    const int primeiro = historico;
    const int resultado = Abrir(3, livro, historico, [&](TUICadastroEmprestimos* j) {
        EXPECT_EQ(Controle<QLabel>(j, "LblAcaoModulo")->text(), U8("Prorrogação"));
        // The loan is not late on 05/03, so the new period is added to the old due date and not to
        // the day of the extension.
        EXPECT_EQ(Texto(j, "MskDataPrevDevolucao"), QStringLiteral("17/03/2024")) << "10/03 plus 7 days";
        EXPECT_FALSE(Campo(j, "MskDataDevolucao")->isEnabled());
        EXPECT_FALSE(Controle<QRadioButton>(j, "RbtServidor")->isEnabled());
        Clicar(j, "BtnSalvar");
    });
    EXPECT_EQ(resultado, 1);
    EXPECT_NE(historico, primeiro) << "the new loan's key";
    const auto linhas = Logica().RecuperarHistoricosLivro(livro);
    ASSERT_TRUE(linhas);
    // The count is an ASSERT because the lines after it read items 0 and 1, which must exist.
    ASSERT_EQ(linhas->Quantidade(), 2);
    EXPECT_EQ(linhas->Item(0)->DataEmprestimo, QStringLiteral("01/03/2024"));
    EXPECT_EQ(linhas->Item(0)->DataDevolucaoPrevista, QStringLiteral("10/03/2024"));
    EXPECT_EQ(linhas->Item(0)->DataDevolucao, QStringLiteral("05/03/2024")) << "closed the day it was extended";
    EXPECT_EQ(linhas->Item(0)->HoraDevolucao, QStringLiteral("16:20"));
    EXPECT_EQ(linhas->Item(1)->DataEmprestimo, QStringLiteral("05/03/2024")) << "starts where the closed one ends";
    EXPECT_EQ(linhas->Item(1)->HoraEmprestimo, QStringLiteral("16:20"));
    EXPECT_EQ(linhas->Item(1)->DataDevolucaoPrevista, QStringLiteral("17/03/2024"));
    EXPECT_EQ(linhas->Item(1)->DataDevolucao, QString()) << "open";
    EXPECT_EQ(linhas->Item(1)->UsuarioEmprestimo, QStringLiteral("BIBLIOTECARIA")) << "the first loan's user";
    // The open loan found for the book has to be the new row, or a later return would look for the
    // loan that was already closed.
    EXPECT_EQ(Logica().CodigoEmprestimoAberto(livro), historico);
    EXPECT_EQ(Emprestado(livro), QStringLiteral("SIM"));
    // The extension writes a single log line of its own kind; the closing inside it must not pass
    // for a return in the log.
    EXPECT_EQ(Log(U8("PRORROGAÇÃO REALIZADA")).size(), 1);
    EXPECT_TRUE(Log(U8("DEVOLUÇÃO REALIZADA")).isEmpty()) << "closing the extended loan writes no line";
}

// A late loan extended: the new loan starts the day of the extension, so it
// is due a loan period from that day, and a date already past is refused
// (a loan is never due before it starts).
TEST_F(Emprestimos, ProrrogacaoDeAtrasadoVenceDepoisDeHoje)
{
    TRelogioParado relogio;
    // The loan was due on 08/03 and the clock stands at 20/03, so it is 12 days late. Counting
    // from the old due date would give 15/03, already past; the window offers 27/03.
    relogio.Em(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    m_locatarios->m_alunos[41] = QStringLiteral("ANA SOUZA");
    int historico = IncluirEmprestimo(livro, 41, k01, QDate(2024, 3, 8));
    QStringList recusa;
    ASSERT_EQ(Abrir(3, livro, historico, [&](TUICadastroEmprestimos* j) {
                  EXPECT_EQ(Texto(j, "MskDataPrevDevolucao"), QStringLiteral("27/03/2024")) << "20/03 plus 7 days";
                  Dialogos::LimparExibidos();
                  // 15/03 is later than the original loan of 01/03 but earlier than the start of
                  // the new one, 20/03. The limit in an extension is therefore the current day and
                  // not the start of the loan being extended.
                  Preencher(j, "MskDataPrevDevolucao", QStringLiteral("15032024"));
                  // The messages are copied inside the callback, because the save that follows
                  // could add others before the comparison is made.
                  recusa = Mensagens();
                  EXPECT_EQ(Texto(j, "MskDataPrevDevolucao"), QStringLiteral("  /  /    "));
                  Preencher(j, "MskDataPrevDevolucao", QStringLiteral("25032024"));
                  Clicar(j, "BtnSalvar");
              }),
              1);
    EXPECT_EQ(recusa, QStringList{U8("A data informada deve ser maior ou igual do que a data atual.")});
    const auto linhas = Logica().RecuperarHistoricosLivro(livro);
    ASSERT_TRUE(linhas);
    QStringList historia;
    for (const TItemMovimentacao* l : *linhas)
        historia << QStringLiteral("%1 %2 > %3 %4 (prevista %5)")
                        .arg(l->DataEmprestimo, l->HoraEmprestimo, l->DataDevolucao, l->HoraDevolucao,
                             l->DataDevolucaoPrevista);
    // The second loan is open, so its return date and hour are empty and only the blanks of the
    // format remain between ">" and the bracket.
    EXPECT_EQ(historia, (QStringList{QStringLiteral("01/03/2024 10:00 > 20/03/2024 10:00 (prevista 08/03/2024)"),
                                     QStringLiteral("20/03/2024 10:00 >   (prevista 25/03/2024)")}));
}

// Lent, extended and brought back as a librarian does, through the window:
// the extension starts a loan the moment it is made and dates nothing in
// the future, so the book comes back today (a later day is refused and
// emptied). Lent today and due in a week, or lent three weeks ago and late.
TEST_F(Emprestimos, ProrrogadoVoltaNoDiaDeHoje)
{
    // The real current date is used, and only the hour is fixed, because the last check compares
    // the rows with the database's own CURRENT_DATE. A made-up day would put the two out of step.
    const QDate hoje = QDate::currentDate();
    const QString agora = QStringLiteral("08:30");
    TRelogioParado relogio;
    relogio.Em(QDateTime(hoje, QTime(8, 30)));
    const struct {
        const char* Nome;
        int DiasAtras;  // the loan's start, days before today
    } casos[] = {{"lent today", 0}, {"lent three weeks ago", 21}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const QDate inicio = hoje.addDays(-caso.DiasAtras);
        // For the book lent today, 14 days is also what the extension proposes: due in 7 days,
        // plus 7. For the one lent 21 days ago, the due date passed 14 days ago and the proposal
        // would be today + 7, so the date is typed in both cases.
        const QDate prorrogada = hoje.addDays(14);
        const int livro = IncluirLivro(QStringLiteral("L-%1").arg(caso.DiasAtras));
        m_locatarios->m_alunosEscolhidos = {Aluno(41, QStringLiteral("ANA SOUZA"))};
        int historico = 0;
        QString horaEmprestimo;
        ASSERT_EQ(Abrir(1, livro, historico, [&](TUICadastroEmprestimos* j) {
                      Clicar(j, "BtnLocalizarAluno");
                      Preencher(j, "MskDataEmprestimo", Data(inicio).remove(QLatin1Char('/')));
                      // The hour offered by the window is recorded and compared with the history
                      // later, so the test does not assume how the window fills it.
                      horaEmprestimo = Texto(j, "MskHoraEmprestimo");
                      Clicar(j, "BtnSalvar");
                  }),
                  1);
        ASSERT_EQ(Abrir(3, livro, historico, [&](TUICadastroEmprestimos* j) {
                      Preencher(j, "MskDataPrevDevolucao", Data(prorrogada).remove(QLatin1Char('/')));
                      Clicar(j, "BtnSalvar");
                  }),
                  1);
        Dialogos::LimparExibidos();
        QStringList recusas;
        QString recusada;
        EXPECT_EQ(Abrir(2, livro, historico, [&](TUICadastroEmprestimos* j) {
                      EXPECT_EQ(Texto(j, "MskDataEmprestimo"), Data(hoje)) << "the extension's loan";
                      // The new due date lies 14 days ahead, and a return cannot be dated there.
                      // The field's text and the messages are saved before today's date replaces
                      // them, so that both can be checked after the window closes.
                      Preencher(j, "MskDataDevolucao", Data(prorrogada).remove(QLatin1Char('/')));
                      recusada = Texto(j, "MskDataDevolucao");
                      recusas = Mensagens();
                      Dialogos::LimparExibidos();
                      Preencher(j, "MskDataDevolucao", Data(hoje).remove(QLatin1Char('/')));
                      Clicar(j, "BtnSalvar");
                  }),
                  1)
            << Mensagens().join(" | ").toStdString();
        EXPECT_EQ(recusas, QStringList{U8("A data informada deve ser menor do que a data atual.")});
        EXPECT_EQ(recusada, QStringLiteral("  /  /    "));
        EXPECT_EQ(Emprestado(livro), U8("NÃO"));
        const auto linhas = Logica().RecuperarHistoricosLivro(livro);
        ASSERT_TRUE(linhas);
        QStringList historia;
        for (const TItemMovimentacao* l : *linhas)
            historia << QStringList{l->DataEmprestimo, l->HoraEmprestimo, l->DataDevolucaoPrevista, l->DataDevolucao}
                            .join(QLatin1Char(' '));
        // The first row keeps its own due date, start + 7, and is closed today by the extension.
        // The second starts today at 08:30 and ends today as well, which is allowed because a
        // return may fall on the day of the loan.
        EXPECT_EQ(historia, (QStringList{
                                QStringList{Data(inicio), horaEmprestimo, Data(inicio.addDays(7)), Data(hoje)}.join(QLatin1Char(' ')),
                                QStringList{Data(hoje), agora, Data(prorrogada), Data(hoje)}.join(QLatin1Char(' ')),
                            }));
        // The count asks the database for loan or return dates after its current day. Due dates
        // are left out, since the second loan's lies two weeks ahead.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABHISTORICOSLIVROS WHERE CODIGOLIVRO = :L AND "
                                       "(DATAEMPRESTIMO > CURRENT_DATE OR DATADEVOLUCAO > CURRENT_DATE)"),
                        {{QStringLiteral("L"), livro}})
                      .toInt(),
                  0)
            << "no row dated in the future";
    }
}

// A book lent, extended twice and brought back, each through the loan
// window at its own day and hour: its history reads as it happened, each
// loan starting the moment the one before it ended (the hour the extension
// was made), none before; the return is refused before the last extension.
TEST_F(Emprestimos, HistoricoDoLivroUmEmprestimoDepoisDoOutro)
{
    TRelogioParado relogio;
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    m_locatarios->m_alunosEscolhidos = {Aluno(41, QStringLiteral("ANA SOUZA"))};
    int historico = 0;
    // No date is typed in the lending window, so the loan takes the clock's moment, 02/03/2026
    // 09:15, and is due on 09/03.
    relogio.Em(QDateTime(QDate(2026, 3, 2), QTime(9, 15)));
    ASSERT_EQ(Abrir(1, livro, historico, [](TUICadastroEmprestimos* j) {
                  Clicar(j, "BtnLocalizarAluno");
                  Clicar(j, "BtnSalvar");
              }),
              1);
    // Each round extends the loan left open by the one before: Abrir replaces the key in
    // historico, and the next round passes the new one. The clock has to be moved before the
    // window opens, since the new loan starts at that moment.
    for (const QDateTime& prorrogacao : {QDateTime(QDate(2026, 3, 10), QTime(14, 40)),
                                         QDateTime(QDate(2026, 3, 12), QTime(16, 5))}) {
        relogio.Em(prorrogacao);
        ASSERT_EQ(Abrir(3, livro, historico, [](TUICadastroEmprestimos* j) { Clicar(j, "BtnSalvar"); }), 1)
            << Mensagens().join(" | ").toStdString();
    }
    relogio.Em(QDateTime(QDate(2026, 3, 20), QTime(11, 0)));
    QStringList recusa;
    ASSERT_EQ(Abrir(2, livro, historico, [&](TUICadastroEmprestimos* j) {
                  // The window must show the last extension's start, 12/03 16:05, and not the
                  // first loan's 02/03. The limits for a return depend on that open loan.
                  EXPECT_EQ(Texto(j, "MskDataEmprestimo"), QStringLiteral("12/03/2026"));
                  EXPECT_EQ(Texto(j, "MskHoraEmprestimo"), QStringLiteral("16:05"));
                  Dialogos::LimparExibidos();
                  // 11/03 falls after the book was first lent but before the last loan began on
                  // 12/03, so it is refused. Only the date is typed afterwards; the hour saved is
                  // the clock's 11:00.
                  Preencher(j, "MskDataDevolucao", QStringLiteral("11032026"));
                  recusa = Mensagens();
                  Preencher(j, "MskDataDevolucao", QStringLiteral("20032026"));
                  Clicar(j, "BtnSalvar");
              }),
              1);
    EXPECT_EQ(recusa, QStringList{U8("A data de Devolução deve ser maior ou igual à data de empréstimo do livro.")});

    // The book's history as its window lists it.
    const auto linhas = Logica().RecuperarHistoricosLivro(livro);
    ASSERT_TRUE(linhas);
    QStringList historia;
    for (const TItemMovimentacao* l : *linhas)
        historia << QStringLiteral("%1 %2 > %3 %4 (prevista %5)")
                        .arg(l->DataEmprestimo, l->HoraEmprestimo, l->DataDevolucao, l->HoraDevolucao,
                             l->DataDevolucaoPrevista);
    // The due dates show both ways of counting. On 10/03 the loan was late (due 09/03), so 10 + 7
    // gives 17/03. On 12/03 that 17/03 was still ahead, so 17 + 7 gives 24/03.
    EXPECT_EQ(historia, (QStringList{
                            QStringLiteral("02/03/2026 09:15 > 10/03/2026 14:40 (prevista 09/03/2026)"),
                            QStringLiteral("10/03/2026 14:40 > 12/03/2026 16:05 (prevista 17/03/2026)"),
                            QStringLiteral("12/03/2026 16:05 > 20/03/2026 11:00 (prevista 24/03/2026)"),
                        }));
    // Each loan is paired with the earlier ones of the same book, and date plus time gives a full
    // moment to compare. Only an overlap is counted; a loan that starts at the very moment another
    // ended is accepted.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABHISTORICOSLIVROS H JOIN TABHISTORICOSLIVROS A "
                                   "ON A.CODIGOLIVRO = H.CODIGOLIVRO AND A.CODIGOHISTORICOLIVRO < H.CODIGOHISTORICOLIVRO "
                                   "WHERE H.DATAEMPRESTIMO + H.HORAEMPRESTIMO < A.DATADEVOLUCAO + A.HORADEVOLUCAO"))
                  .toInt(),
              0)
        << "no loan starts before one before it ended";
    EXPECT_EQ(Emprestado(livro), U8("NÃO"));
}

// A database of an earlier build, where an extension started the new loan
// on the start of the loan it extended: the upgrade starts each such loan
// where the one before it ended, from the rows alone (a loan extended twice
// too), and leaves every other loan as it was: a book lent again to someone
// else, an extension that already started at its predecessor's end, and
// the extensions that cannot start then (due, or brought back, before it).
TEST_F(Emprestimos, AtualizacaoIniciaOProrrogadoOndeOAnteriorTerminou)
{
    // The rows are written into a database of the first version and the upgrade runs over it, so
    // the check covers what the upgrade does to existing loans and not what the windows write
    // today.
    const QString banco = BancoTeste::BancoPrimeiraVersao();
    struct TLinha {
        const char* Inicio;    // "yyyy-MM-dd HH:mm"
        const char* Prevista;  // "yyyy-MM-dd"
        const char* Fim;       // "yyyy-MM-dd HH:mm"; empty: open
        int Aluno;             // 0 or 1: the first or the second student
    };
    // Each case is one book with its loans in key order and the start expected for each after the
    // upgrade. In "extended twice", the second loan moves to 10/03 14:40 and the third to 12/03
    // 16:05, the ends of the loans before them. In "extended late", the first loan ended on 30/03
    // but the next was due on 16/03, so moving it would start it after its due date and it stays.
    // In "brought back before", the return on 08/03 comes before the end on 10/03, so that one
    // stays too.
    const struct {
        const char* Nome;
        QList<TLinha> Linhas;
        QStringList Inicios;  // after the upgrade
    } casos[] = {
        {"extended once",
         {{"2026-03-02 09:15", "2026-03-09", "2026-03-10 14:40", 0}, {"2026-03-02 09:15", "2026-03-16", "", 0}},
         {"2026-03-02 09:15", "2026-03-10 14:40"}},
        {"extended twice",
         {{"2026-03-02 09:15", "2026-03-09", "2026-03-10 14:40", 0},
          {"2026-03-02 09:15", "2026-03-16", "2026-03-12 16:05", 0},
          {"2026-03-02 09:15", "2026-03-23", "", 0}},
         {"2026-03-02 09:15", "2026-03-10 14:40", "2026-03-12 16:05"}},
        {"lent again to another student",
         {{"2026-03-02 09:15", "2026-03-09", "2026-03-05 10:00", 0}, {"2026-03-06 08:00", "2026-03-13", "", 1}},
         {"2026-03-02 09:15", "2026-03-06 08:00"}},
        {"extension started at the end already",
         {{"2026-03-02 09:15", "2026-03-09", "2026-03-09 14:40", 0}, {"2026-03-09 14:40", "2026-03-16", "", 0}},
         {"2026-03-02 09:15", "2026-03-09 14:40"}},
        {"extended late, due before the extension",
         {{"2026-03-02 09:15", "2026-03-09", "2026-03-30 10:00", 0}, {"2026-03-02 09:15", "2026-03-16", "", 0}},
         {"2026-03-02 09:15", "2026-03-02 09:15"}},
        {"brought back before the extension",
         {{"2026-03-02 09:15", "2026-03-09", "2026-03-10 14:40", 0},
          {"2026-03-02 09:15", "2026-03-16", "2026-03-08 11:00", 0}},
         {"2026-03-02 09:15", "2026-03-02 09:15"}},
    };
    const QString formato = QStringLiteral("yyyy-MM-dd HH:mm");
    // Holds the new books' keys in the order of the cases; the check after the upgrade pairs the
    // two lists by position.
    std::vector<int> livros;
    {
        // This connection lives only in the inner block, so it is gone before the upgrade works on
        // the same database.
        TBancoDados conexao;
        conexao.Conectar(banco, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        // Runs one statement in the open transaction and returns its first column. The book insert
        // uses that for the new key; the loan inserts ignore it.
        const auto executar = [&](const QString& sql, const TParametros& parametros) {
            TComandoSQL c(&conexao);
            c.SetSQL(sql);
            c.SetParametros(parametros);
            c.Executar();
            return c.Valor(0);
        };
        // The lowest and highest codes stand for two different students. The ASSERT after them
        // stops the test if the database held a single one, as "lent again to another student"
        // would then look like an extension.
        const qint64 alunos[] = {
            executar(QStringLiteral("SELECT MIN(CODIGOALUNO) FROM TABALUNO"), {}).toLongLong(),
            executar(QStringLiteral("SELECT MAX(CODIGOALUNO) FROM TABALUNO"), {}).toLongLong()};
        ASSERT_NE(alunos[0], alunos[1]);
        for (const auto& caso : casos) {
            // The case name, cut to 20 characters, identifies the book.
            const int livro = executar(QStringLiteral("INSERT INTO TABLIVROS (IDENTIFICACAO) VALUES (:I) "
                                                      "RETURNING CODIGOLIVRO"),
                                       {{QStringLiteral("I"), QString::fromUtf8(caso.Nome).left(20)}})
                                  .toInt();
            livros.push_back(livro);
            for (const TLinha& l : caso.Linhas) {
                const QDateTime inicio = QDateTime::fromString(QString::fromLatin1(l.Inicio), formato);
                // An empty text gives an invalid moment, and the two return columns then receive
                // null, which is how an open loan is stored.
                const QDateTime fim = QDateTime::fromString(QString::fromLatin1(l.Fim), formato);
                executar(QStringLiteral("INSERT INTO TABHISTORICOSLIVROS (CODIGOLIVRO, CODIGOALUNO, DATAEMPRESTIMO, "
                                        "HORAEMPRESTIMO, USUARIOEMPRESTIMO, DATADEVOLUCAOPREVISTA, DATADEVOLUCAO, "
                                        "HORADEVOLUCAO) VALUES (:L, :A, :D, :H, 'BIBLIOTECARIA', :P, :DD, :HD)"),
                         {{QStringLiteral("L"), livro},
                          {QStringLiteral("A"), alunos[l.Aluno]},
                          {QStringLiteral("D"), inicio.date()},
                          {QStringLiteral("H"), inicio.time()},
                          {QStringLiteral("P"), QDate::fromString(QString::fromLatin1(l.Prevista), Qt::ISODate)},
                          {QStringLiteral("DD"), fim.isValid() ? QVariant(fim.date()) : QVariant()},
                          {QStringLiteral("HD"), fim.isValid() ? QVariant(fim.time()) : QVariant()}});
            }
        }
        // Without the commit the rows would be lost with the connection and the upgrade would find
        // no loans to move.
        conexao.Confirmar();
    }

    // The upgrade takes its scripts from the schema folder under the directory named by the
    // environment variable, so the test needs that variable set.
    Esquema::Atualizar(banco, QDir(qEnvironmentVariable("VELKOR_PROGRAM_DIR")).filePath(QStringLiteral("schema")),
                       QStringLiteral("SYSDBA"), QString());

    TBancoDados conexao;
    conexao.Conectar(banco, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    for (size_t i = 0; i < livros.size(); ++i) {
        SCOPED_TRACE(casos[i].Nome);
        TComandoSQL c(&conexao);
        // Key order is the order of insertion, which is also the order of the expected starts.
        // Ordering by date would not do, since unmoved extensions share the date of the loan
        // before them.
        c.SetSQL(QStringLiteral("SELECT DATAEMPRESTIMO, HORAEMPRESTIMO FROM TABHISTORICOSLIVROS WHERE CODIGOLIVRO = :L "
                                "ORDER BY CODIGOHISTORICOLIVRO"));
        c.SetParametro(QStringLiteral("L"), livros[i]);
        c.Executar();
        QStringList inicios;
        // Date and hour are stored in separate columns and joined here, so each comparison covers
        // both.
        for (; !c.Eof(); c.Proximo())
            inicios << QDateTime(c.Valor(0).toDate(), c.Valor(1).toTime()).toString(formato);
        EXPECT_EQ(inicios, casos[i].Inicios);
    }
}

// A loan, its extension and its return each post LIVROS when committed:
// the book grids of the other workstations follow the book.
TEST_F(Emprestimos, EmprestimoProrrogacaoEDevolucaoAvisamAsOutrasEstacoes)
{
    // Extended and brought back on 20/03/2024.
    TRelogioParado relogio;
    // The clock stands after the due date of the first loan: lent on 01/03, due on 08/03, extended
    // on 20/03. The return on 20/03 at the same stopped hour is equal to the new loan's start and
    // therefore accepted.
    relogio.Em(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    TOutraEstacao outra(m_arquivo);
    m_locatarios->m_alunosEscolhidos = {Aluno(41, QStringLiteral("ANA SOUZA"))};
    // The three steps act on the same book and each needs the one before it: only a lent book can
    // be extended or returned. That is why the order is 1, 3, 2.
    const struct {
        int Acao;
        const char* Nome;
        std::function<void(TUICadastroEmprestimos*)> Preencher;
    } casos[] = {
        {1, "empréstimo",
         [](TUICadastroEmprestimos* j) {
             Clicar(j, "BtnLocalizarAluno");
             Preencher(j, "MskDataEmprestimo", QStringLiteral("01032024"));
         }},
        {3, "prorrogação", [](TUICadastroEmprestimos*) {}},
        {2, "devolução", [](TUICadastroEmprestimos* j) { Preencher(j, "MskDataDevolucao", QStringLiteral("20032024")); }},
    };
    int historico = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // The list is emptied before each step, so that an event heard afterwards belongs to this
        // step and not to an earlier one.
        outra.Eventos.clear();
        const int resultado = Abrir(caso.Acao, livro, historico, [&](TUICadastroEmprestimos* j) {
            caso.Preencher(j);
            Clicar(j, "BtnSalvar");
        });
        // A step that fails ends the test, as the steps after it would start from the wrong state.
        ASSERT_EQ(resultado, 1);
        EXPECT_TRUE(outra.Ouviu(QStringLiteral("LIVROS"))) << "heard: " << outra.Eventos.join(", ").toStdString();
    }
    // The value 0 means that the book has no open loan.
    EXPECT_EQ(Logica().CodigoEmprestimoAberto(livro), 0) << "returned";
}

// Asks for each action on a book in the wrong state, first through the logic that opens the window
// and then straight at the methods that write. The second half matters because another workstation
// can change the book after the first check has passed.
TEST_F(Emprestimos, LivroEmprestadoNaoSeEmprestaDeNovoENemNaoEmprestadoSeDevolve)
{
    const int livre = IncluirLivro(QStringLiteral("L-1"));
    const int emprestado = IncluirLivro(QStringLiteral("L-2"));
    const int aberto = IncluirEmprestimo(emprestado, 41, k01, QDate(2024, 3, 8));
    struct Caso {
        int acao;
        int livro;
        QString aviso;
    };
    const QList<Caso> casos = {
        {1, emprestado, U8("Não é possível realizar a operação, pois o livro selecionado já está emprestado.")},
        {2, livre, U8("Não é possível realizar a operação, pois o livro selecionado ainda não foi emprestado.")},
        {3, livre, U8("Não é possível realizar a operação, pois o livro selecionado ainda não foi emprestado.")},
    };
    for (const Caso& c : casos) {
        Dialogos::LimparExibidos();
        int historico = 0;
        // No window answer is queued: the refusal comes before the loan window opens, with one
        // message and the result 0.
        EXPECT_EQ(Logica().AbrirEmprestimo(c.acao, c.livro, historico), 0) << c.acao;
        EXPECT_EQ(Mensagens(), QStringList{c.aviso}) << c.acao;
    }
    // The database refuses them too, whoever asks.
    int novo = 0;
    // Student 42 tries to borrow a book that student 41 still holds. The write returns false and
    // Conflito tells that the state of the book was the cause.
    EXPECT_FALSE(Logica().PersistirHistoricoLivro(1, emprestado, novo, {}, {}, {}, QStringLiteral("08/03/2024"),
                                                  QStringLiteral("X"), QStringLiteral("10:00"),
                                                  QStringLiteral("01/03/2024"), 0, 42));
    EXPECT_TRUE(Logica().Conflito());
    // The flag changes only from its opposite value, so setting it to what it already is fails
    // instead of passing unnoticed.
    EXPECT_FALSE(Logica().AlterarEmprestado(emprestado, true)) << "lent only from not lent";
    EXPECT_FALSE(Logica().AlterarEmprestado(livre, false)) << "returned only from lent";
    // The method takes the key by reference, so a copy is passed and used again for the second
    // return.
    int fechado = aberto;
    ASSERT_TRUE(Logica().PersistirHistoricoLivro(2, emprestado, fechado, {}, QStringLiteral("11:00"),
                                                 QStringLiteral("02/03/2024"), QStringLiteral("08/03/2024"),
                                                 QStringLiteral("X"), QStringLiteral("10:00"),
                                                 QStringLiteral("01/03/2024"), 0, 41));
    // The second attempt carries a different date, 03/03, so the stored date can show which of the
    // two was kept: it must still be 02/03.
    EXPECT_FALSE(Logica().PersistirHistoricoLivro(2, emprestado, fechado, {}, QStringLiteral("11:00"),
                                                  QStringLiteral("03/03/2024"), QStringLiteral("08/03/2024"),
                                                  QStringLiteral("X"), QStringLiteral("10:00"),
                                                  QStringLiteral("01/03/2024"), 0, 41))
        << "a closed loan is not returned twice";
    EXPECT_EQ(Valor(QStringLiteral("SELECT DATADEVOLUCAO FROM TABHISTORICOSLIVROS")).toDate(), QDate(2024, 3, 2));
}

// Two workstations see the same book free; the second to lend it is refused
// with a clear message and nothing of its attempt stays.
TEST_F(Emprestimos, SegundaEstacaoNaoEmprestaOMesmoLivro)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    TBancoDados outra;
    outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    // Lends the book on the second connection with the two procedures a loan needs, the history
    // row and the flag. It does not commit, so the caller decides when the loan becomes visible to
    // others.
    const auto emprestarNaOutra = [&] {
        outra.IniciarEscrita();
        TComandoSQL c(&outra);
        c.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRHISTORICOLIVRO(NULL, :L, 42, NULL, '2024-03-01', "
                                "'10:00', 'OUTRA', '2024-03-08', NULL, NULL, NULL)"));
        c.SetParametros({{QStringLiteral("L"), livro}});
        c.Executar();
        TComandoSQL f(&outra);
        f.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCALTERAREMPRESTADOLIVRO(:L, 'SIM')"));
        f.SetParametros({{QStringLiteral("L"), livro}});
        f.Executar();
    };
    // Each of the two rounds chooses a borrower once, so the queue holds two entries.
    m_locatarios->m_alunosEscolhidos = {TLocatario{41, QStringLiteral("ANA SOUZA")},
                                        TLocatario{41, QStringLiteral("ANA SOUZA")}};
    // 1. The other workstation lent it and has not committed yet.
    // 2. The other workstation committed while this one's window was open.
    for (int caso = 1; caso <= 2; ++caso) {
        int historico = 0;
        const int resultado = Abrir(1, livro, historico, [&](TUICadastroEmprestimos* j) {
            Clicar(j, "BtnLocalizarAluno");
            // The rounds share one loan by the other workstation. Round 1 writes it and leaves it
            // pending; the second window can therefore still open on a book that looks free, and
            // round 2 commits the loan while that window is open. Saving must be refused both
            // against a pending write and against a committed one.
            if (caso == 1)
                emprestarNaOutra();
            else
                outra.Confirmar();
            // Choosing a borrower may have shown messages, so the list is emptied and only what
            // the save says is compared.
            Dialogos::LimparExibidos();
            Clicar(j, "BtnSalvar");
            EXPECT_EQ(Mensagens(),
                      QStringList{U8("Não é possível realizar a operação, pois o livro selecionado já está emprestado.")})
                << caso;
        });
        EXPECT_EQ(resultado, 0) << caso;
        // The key stays 0, so the caller cannot take the refused attempt for a loan.
        EXPECT_EQ(historico, 0) << caso;
    }
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABHISTORICOSLIVROS")).toInt(), 1)
        << "only the other workstation's loan";
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT USUARIOEMPRESTIMO FROM TABHISTORICOSLIVROS"))
                  .toString(),
              QStringLiteral("OUTRA"));
    EXPECT_TRUE(Log(U8("EMPRÉSTIMO REALIZADO")).isEmpty()) << "the refused loan left no log line";
}

// The borrower searches in use while no test replaces them: the student and
// staff modules' searches and readings.
TEST_F(Emprestimos, BuscasDeLocatariosDoPrograma)
{
    // Passing null removes the double and leaves the program's own searches in use. The double is
    // destroyed with it, so the pointer is cleared and no later line may use it.
    Locatarios::Substituir(nullptr);
    m_locatarios = nullptr;
    Executar(QStringLiteral("UPDATE TABALUNO SET NOMEAFETIVO = 'BIA' WHERE CODIGOALUNO = 42"));
    ILocatariosLivros& locatarios = Locatarios::Atual();
    // A borrower who is not found becomes an empty one, so the comparison fails with a readable
    // difference instead of reading an empty optional.
    EXPECT_EQ(locatarios.RecuperarAluno(41).value_or(TLocatario{}).Nome, QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(locatarios.RecuperarAluno(42).value_or(TLocatario{}).Nome, QStringLiteral("BIA")) << "the display name";
    EXPECT_EQ(locatarios.RecuperarServidor(7).value_or(TLocatario{}).Nome, QStringLiteral("CARLOS MESTRE"));
    EXPECT_FALSE(locatarios.RecuperarAluno(999));
    EXPECT_FALSE(locatarios.RecuperarServidor(999));

    QString titulo;
    Responder<TUILocalizarAlunos>([&](TUILocalizarAlunos* j) {
        j->show();
        titulo = j->windowTitle();
        // The student is found by the registered name, BRUNO LIMA, typed in lower case, while the
        // borrower returned carries the display name BIA.
        QTest::keyClicks(Controle<QLineEdit>(j, "EdtParametrosLocalizar"), QStringLiteral("bruno"));
        Clicar(j, "BtnOk");
        return j->result();
    });
    const auto aluno = locatarios.LocalizarAluno(nullptr);
    ASSERT_TRUE(aluno);
    EXPECT_EQ(aluno->Codigo, 42);
    EXPECT_EQ(aluno->Nome, QStringLiteral("BIA"));

    // Nothing is typed here: OK takes the staff member already selected, the one with code 7
    // inserted by SetUp.
    Responder<TUILocalizarServidores>([](TUILocalizarServidores* j) {
        j->show();
        EXPECT_EQ(Controle<QLabel>(j, "LblNomeModulo")->text(), QStringLiteral("Localizar servidor"));
        Clicar(j, "BtnOk");
        return j->result();
    });
    const auto servidor = locatarios.LocalizarServidor(nullptr);
    ASSERT_TRUE(servidor);
    EXPECT_EQ(servidor->Codigo, 7);
    EXPECT_EQ(servidor->Nome, QStringLiteral("CARLOS MESTRE"));

    // The student and staff logic the searches created go with the library logic.
    ASSERT_NE(TLGAlunos::Instancia(), nullptr);
    ASSERT_NE(TLGServidores::Instancia(), nullptr);
    // The library logic is created just before it is released, so there is an object whose release
    // can take the other two along. The ASSERTs above make sure both existed, or finding them null
    // afterwards would prove nothing.
    TLGLivros::Criar();
    TLGLivros::Liberar();
    EXPECT_EQ(TLGAlunos::Instancia(), nullptr);
    EXPECT_EQ(TLGServidores::Instancia(), nullptr);
}
