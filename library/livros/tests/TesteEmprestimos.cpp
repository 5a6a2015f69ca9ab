// The loan window and the loan history: dates computed from the loan period,
// days late, extensions, refusals, and two workstations lending one book.
#include "SuporteLivros.h"

#include "ClsBancoDados.h"
#include "ClsLivro.h"
#include "UntDatabaseAccess.h"
#include "UntLGLivros.h"
#include "UntUICadastroEmprestimos.h"
#include "UntLGAlunos.h"
#include "UntLGServidores.h"
#include "UntUILocalizarAlunos.h"
#include "UntUILocalizarServidores.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

using namespace Livros;

namespace {
const QDate k01 = QDate(2024, 3, 1);

QLineEdit* Campo(QWidget* janela, const char* nome)
{
    return Controle<QLineEdit>(janela, nome);
}

QString Texto(QWidget* janela, const char* nome)
{
    return Campo(janela, nome)->displayText();
}

// Types into the field and leaves it, as the user does.
void Preencher(QWidget* janela, const char* nome, const QString& texto)
{
    Digitar(Campo(janela, nome), texto);
    Sair(Campo(janela, nome));
}

}  // namespace

class Emprestimos : public TesteLivros {
protected:
    TLGLivros& Logica() { return *TLGLivros::Criar(); }
    // The loan window on the book through the logic, driven by `acao`.
    int Abrir(int acaoEmprestimo, int livro, int& historico, std::function<void(TUICadastroEmprestimos*)> acao)
    {
        Responder<TUICadastroEmprestimos>([acao](TUICadastroEmprestimos* janela) {
            acao(janela);
            return janela->result();
        });
        return Logica().AbrirEmprestimo(acaoEmprestimo, livro, historico);
    }
    TLocatario Aluno(qint64 codigo, const QString& nome)
    {
        m_locatarios->m_alunos[codigo] = nome;
        return {codigo, nome};
    }
};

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
        const QList<Caso> casos = {
            {"01032024", "01/03/2024", "08/03/2024", {}},
            {"05032024", "05/03/2024", "12/03/2024", {}},
            {amanha, "  /  /    ", "12/03/2024", U8("A data informada deve ser menor do que a data atual.")},
            {"31022024", "  /  /    ", "12/03/2024", U8("A Data informada é inválida ou foi digitada incorretamente.")},
        };
        for (const Caso& c : casos) {
            Dialogos::LimparExibidos();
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
        Clicar(j, "BtnCancelar");
    });
    EXPECT_EQ(Quantidade(QStringLiteral("TABHISTORICOSLIVROS")), 0);
}

TEST_F(Emprestimos, EmprestimoGravaOLivroEmprestadoEOLog)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    m_locatarios->m_alunosEscolhidos = {Aluno(41, QStringLiteral("ANA SOUZA"))};
    int historico = 0;
    const int resultado = Abrir(1, livro, historico, [&](TUICadastroEmprestimos* j) {
        Dialogos::LimparExibidos();
        Clicar(j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento do campo 'Aluno' é obrigatório.")});
        Clicar(j, "BtnLocalizarAluno");
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtAluno")->text(), QStringLiteral("ANA SOUZA"));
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
    m_locatarios->m_alunosEscolhidos = {TLocatario{41, QStringLiteral("ANA SOUZA")}};
    int segundo = 0;
    EXPECT_EQ(Abrir(1, outro, segundo, [&](TUICadastroEmprestimos* j) {
                  Dialogos::LimparExibidos();
                  Clicar(j, "BtnLocalizarAluno");
                  EXPECT_EQ(Mensagens(), QStringList{U8("O locatário 'ANA SOUZA' já possui um ou mais livros emprestados.")});
                  Clicar(j, "BtnSalvar");
              }),
              1);
}

TEST_F(Emprestimos, DevolucaoMostraOsDiasDeAtrasoSemGuardar)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    m_locatarios->m_alunos[41] = QStringLiteral("ANA SOUZA");
    int historico = IncluirEmprestimo(livro, 41, k01, QDate(2024, 3, 8));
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
        Preencher(j, "MskHoraDevolucao", QStringLiteral("0900"));
        EXPECT_EQ(Mensagens(), QStringList{U8("A hora de Devolução deve ser maior ou igual à hora de empréstimo do livro.")});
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

TEST_F(Emprestimos, ProrrogacaoFechaOEmprestimoEAbreOutro)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    m_locatarios->m_alunos[41] = QStringLiteral("ANA SOUZA");
    int historico = IncluirEmprestimo(livro, 41, k01, QDate(2024, 3, 10));
    const int primeiro = historico;
    const int resultado = Abrir(3, livro, historico, [&](TUICadastroEmprestimos* j) {
        EXPECT_EQ(Controle<QLabel>(j, "LblAcaoModulo")->text(), U8("Prorrogação"));
        EXPECT_EQ(Texto(j, "MskDataPrevDevolucao"), QStringLiteral("17/03/2024")) << "10/03 plus 7 days";
        EXPECT_FALSE(Campo(j, "MskDataDevolucao")->isEnabled());
        EXPECT_FALSE(Controle<QRadioButton>(j, "RbtServidor")->isEnabled());
        Clicar(j, "BtnSalvar");
    });
    EXPECT_EQ(resultado, 1);
    EXPECT_NE(historico, primeiro) << "the new loan's key";
    const auto linhas = Logica().RecuperarHistoricosLivro(livro);
    ASSERT_TRUE(linhas);
    ASSERT_EQ(linhas->Quantidade(), 2);
    EXPECT_EQ(linhas->Item(0)->DataEmprestimo, QStringLiteral("01/03/2024"));
    EXPECT_EQ(linhas->Item(0)->DataDevolucaoPrevista, QStringLiteral("10/03/2024"));
    EXPECT_EQ(linhas->Item(0)->DataDevolucao, Data(QDate::currentDate())) << "closed the day it was extended";
    EXPECT_EQ(linhas->Item(1)->DataEmprestimo, QStringLiteral("01/03/2024")) << "the loan's real start";
    EXPECT_EQ(linhas->Item(1)->HoraEmprestimo, QStringLiteral("10:00"));
    EXPECT_EQ(linhas->Item(1)->DataDevolucaoPrevista, QStringLiteral("17/03/2024"));
    EXPECT_EQ(linhas->Item(1)->DataDevolucao, QString()) << "open";
    EXPECT_EQ(linhas->Item(1)->UsuarioEmprestimo, QStringLiteral("BIBLIOTECARIA")) << "the first loan's user";
    EXPECT_EQ(Logica().CodigoEmprestimoAberto(livro), historico);
    EXPECT_EQ(Emprestado(livro), QStringLiteral("SIM"));
    EXPECT_EQ(Log(U8("PRORROGAÇÃO REALIZADA")).size(), 1);
    EXPECT_TRUE(Log(U8("DEVOLUÇÃO REALIZADA")).isEmpty()) << "closing the extended loan writes no line";
}

// Lent, extended and brought back as a librarian does, through the window:
// the extension keeps the loan's real start and dates nothing in the future,
// so the book comes back any day from its loan to today (a later day is
// refused and emptied). Lent today and due in a week, or lent three weeks
// ago and late.
TEST_F(Emprestimos, ProrrogadoVoltaNoDiaDeHoje)
{
    const QDate hoje = QDate::currentDate();
    const struct {
        const char* Nome;
        int DiasAtras;  // the loan's start, days before today
    } casos[] = {{"lent today", 0}, {"lent three weeks ago", 21}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const QDate inicio = hoje.addDays(-caso.DiasAtras);
        const QDate prorrogada = hoje.addDays(14);
        const int livro = IncluirLivro(QStringLiteral("L-%1").arg(caso.DiasAtras));
        m_locatarios->m_alunosEscolhidos = {Aluno(41, QStringLiteral("ANA SOUZA"))};
        int historico = 0;
        QString horaEmprestimo;
        ASSERT_EQ(Abrir(1, livro, historico, [&](TUICadastroEmprestimos* j) {
                      Clicar(j, "BtnLocalizarAluno");
                      Preencher(j, "MskDataEmprestimo", Data(inicio).remove(QLatin1Char('/')));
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
                      EXPECT_EQ(Texto(j, "MskDataEmprestimo"), Data(inicio));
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
        EXPECT_EQ(historia, (QStringList{
                                QStringList{Data(inicio), horaEmprestimo, Data(inicio.addDays(7)), Data(hoje)}.join(QLatin1Char(' ')),
                                QStringList{Data(inicio), horaEmprestimo, Data(prorrogada), Data(hoje)}.join(QLatin1Char(' ')),
                            }));
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABHISTORICOSLIVROS WHERE CODIGOLIVRO = :L AND "
                                       "(DATAEMPRESTIMO > CURRENT_DATE OR DATADEVOLUCAO > CURRENT_DATE)"),
                        {{QStringLiteral("L"), livro}})
                      .toInt(),
                  0)
            << "no row dated in the future";
    }
}

// A loan, its extension and its return each post LIVROS when committed:
// the book grids of the other workstations follow the book.
TEST_F(Emprestimos, EmprestimoProrrogacaoEDevolucaoAvisamAsOutrasEstacoes)
{
    const int livro = IncluirLivro(QStringLiteral("L-1"));
    TOutraEstacao outra(m_arquivo);
    m_locatarios->m_alunosEscolhidos = {Aluno(41, QStringLiteral("ANA SOUZA"))};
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
        outra.Eventos.clear();
        const int resultado = Abrir(caso.Acao, livro, historico, [&](TUICadastroEmprestimos* j) {
            caso.Preencher(j);
            Clicar(j, "BtnSalvar");
        });
        ASSERT_EQ(resultado, 1);
        EXPECT_TRUE(outra.Ouviu(QStringLiteral("LIVROS"))) << "heard: " << outra.Eventos.join(", ").toStdString();
    }
    EXPECT_EQ(Logica().CodigoEmprestimoAberto(livro), 0) << "returned";
}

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
        EXPECT_EQ(Logica().AbrirEmprestimo(c.acao, c.livro, historico), 0) << c.acao;
        EXPECT_EQ(Mensagens(), QStringList{c.aviso}) << c.acao;
    }
    // The database refuses them too, whoever asks.
    int novo = 0;
    EXPECT_FALSE(Logica().PersistirHistoricoLivro(1, emprestado, novo, {}, {}, {}, QStringLiteral("08/03/2024"),
                                                  QStringLiteral("X"), QStringLiteral("10:00"),
                                                  QStringLiteral("01/03/2024"), 0, 42));
    EXPECT_TRUE(Logica().Conflito());
    EXPECT_FALSE(Logica().AlterarEmprestado(emprestado, true)) << "lent only from not lent";
    EXPECT_FALSE(Logica().AlterarEmprestado(livre, false)) << "returned only from lent";
    int fechado = aberto;
    ASSERT_TRUE(Logica().PersistirHistoricoLivro(2, emprestado, fechado, {}, QStringLiteral("11:00"),
                                                 QStringLiteral("02/03/2024"), QStringLiteral("08/03/2024"),
                                                 QStringLiteral("X"), QStringLiteral("10:00"),
                                                 QStringLiteral("01/03/2024"), 0, 41));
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
    m_locatarios->m_alunosEscolhidos = {TLocatario{41, QStringLiteral("ANA SOUZA")},
                                        TLocatario{41, QStringLiteral("ANA SOUZA")}};
    // 1. The other workstation lent it and has not committed yet.
    // 2. The other workstation committed while this one's window was open.
    for (int caso = 1; caso <= 2; ++caso) {
        int historico = 0;
        const int resultado = Abrir(1, livro, historico, [&](TUICadastroEmprestimos* j) {
            Clicar(j, "BtnLocalizarAluno");
            if (caso == 1)
                emprestarNaOutra();
            else
                outra.Confirmar();
            Dialogos::LimparExibidos();
            Clicar(j, "BtnSalvar");
            EXPECT_EQ(Mensagens(),
                      QStringList{U8("Não é possível realizar a operação, pois o livro selecionado já está emprestado.")})
                << caso;
        });
        EXPECT_EQ(resultado, 0) << caso;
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
    Locatarios::Substituir(nullptr);
    m_locatarios = nullptr;
    Executar(QStringLiteral("UPDATE TABALUNO SET NOMEAFETIVO = 'BIA' WHERE CODIGOALUNO = 42"));
    ILocatariosLivros& locatarios = Locatarios::Atual();
    EXPECT_EQ(locatarios.RecuperarAluno(41).value_or(TLocatario{}).Nome, QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(locatarios.RecuperarAluno(42).value_or(TLocatario{}).Nome, QStringLiteral("BIA")) << "the display name";
    EXPECT_EQ(locatarios.RecuperarServidor(7).value_or(TLocatario{}).Nome, QStringLiteral("CARLOS MESTRE"));
    EXPECT_FALSE(locatarios.RecuperarAluno(999));
    EXPECT_FALSE(locatarios.RecuperarServidor(999));

    QString titulo;
    Responder<TUILocalizarAlunos>([&](TUILocalizarAlunos* j) {
        j->show();
        titulo = j->windowTitle();
        QTest::keyClicks(Controle<QLineEdit>(j, "EdtParametrosLocalizar"), QStringLiteral("bruno"));
        Clicar(j, "BtnOk");
        return j->result();
    });
    const auto aluno = locatarios.LocalizarAluno(nullptr);
    ASSERT_TRUE(aluno);
    EXPECT_EQ(aluno->Codigo, 42);
    EXPECT_EQ(aluno->Nome, QStringLiteral("BIA"));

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
    TLGLivros::Criar();
    TLGLivros::Liberar();
    EXPECT_EQ(TLGAlunos::Instancia(), nullptr);
    EXPECT_EQ(TLGServidores::Instancia(), nullptr);
}
