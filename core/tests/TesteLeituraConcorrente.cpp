// Reads of a text blob while another workstation replaces it. The read
// transaction holds no snapshot, so once the other commit lands the engine
// may free the old text between the row's fetch and the text's read; rows
// with texts are read in the unit of reading's snapshot instead, which ends
// with the user action that read them: one transaction for the action, and
// none held while the program waits.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "ClsMensagensBanco.h"
#include "ClsProcedimento.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntOrigemDados.h"

#include <QCoreApplication>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include <ibase.h>

namespace {
class LeituraConcorrente : public TesteComBanco {
protected:
    TBancoDados* Banco() { return TDatabaseAccess::Instancia()->Database(); }

    // Students 1..quantidade, each with a note.
    void CriarAlunos(int quantidade)
    {
        Banco()->ExecutarImediato(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO "
                                                 "BEGIN INSERT INTO TABALUNO (CODIGOALUNO, NOME, OBSERVACAO) VALUES "
                                                 "(:I, 'ALUNO ' || :I, 'NOTA ORIGINAL ' || :I); I = I + 1; END END")
                                      .arg(quantidade));
        Banco()->Confirmar();
    }

    // Students 2, 4, ... 2 × quantidade (room for one between two), named
    // by threes ("ALUNO 000" the first three), each with the note "NOTA
    // <key>": a grid ordered by name meets ties across its packets. Any
    // other student is gone first, and the program has seen the event of it.
    void CriarAlunosPorTres(int quantidade)
    {
        bool avisado = false;
        const QMetaObject::Connection conexao =
            QObject::connect(Banco(), &TBancoDados::EventoRecebido, [&](const QString&) { avisado = true; });
        Banco()->ExecutarImediato(QStringLiteral("DELETE FROM TABALUNO"));
        Banco()->ExecutarImediato(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO "
                           "BEGIN INSERT INTO TABALUNO (CODIGOALUNO, NOME, OBSERVACAO) VALUES "
                           "(2 * :I, 'ALUNO ' || LPAD((:I - 1) / 3, 3, '0'), 'NOTA ' || (2 * :I)); I = I + 1; END END")
                .arg(quantidade));
        Banco()->Confirmar();
        BancoTeste::EsperarAte([&] { return avisado; }, 2000);
        QObject::disconnect(conexao);
    }
};

// The program goes back to its event loop: the user action is over.
void VoltarAoLaco()
{
    QCoreApplication::processEvents();
}

// Each note read is its row's (it ends with the row's key), rows 1..n in
// order: what went wrong, if anything.
QStringList FalhasDasNotas(const QList<QPair<qint64, QString>>& notas, int esperadas)
{
    QStringList falhas;
    for (int n = 0; n < notas.size(); ++n) {
        if (notas[n].first != n + 1)
            falhas << QStringLiteral("linha %1: aluno %2").arg(n + 1).arg(notas[n].first);
        if (!notas[n].second.startsWith(QStringLiteral("NOTA ")) ||
            !notas[n].second.endsWith(QStringLiteral(" %1").arg(notas[n].first)))
            falhas << QStringLiteral("nota do aluno %1: %2").arg(notas[n].first).arg(notas[n].second);
    }
    if (notas.size() != esperadas)
        falhas << QStringLiteral("%1 linhas, não %2").arg(notas.size()).arg(esperadas);
    return falhas;
}

QList<QPair<qint64, QString>> NotasDaGrade(const TConjuntoDados& dados)
{
    QList<QPair<qint64, QString>> notas;
    for (int l = 0; l < dados.rowCount(); ++l)
        notas.append({dados.Valor(l, "CODIGOALUNO").toLongLong(), dados.Valor(l, "OBSERVACAO").toString()});
    return notas;
}

// Another workstation saving the students' notes flat out, each save a new
// text, until told to stop.
class OutraEstacaoSalvando {
public:
    explicit OutraEstacaoSalvando(const QString& arquivo)
        : m_thread([this, arquivo] {
              TBancoDados banco;
              banco.Conectar(arquivo, "SYSDBA", "", "WIN1252");
              TComandoSQL salvar(&banco);
              salvar.SetSQL(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = :NOTA || ' ' || CODIGOALUNO"));
              for (int i = 0; !m_parar.load(); ++i) {
                  salvar.SetParametro("NOTA", QStringLiteral("NOTA SALVA %1").arg(i));
                  salvar.Executar();
                  banco.Confirmar();
                  ++m_salvas;
              }
          })
    {
    }
    int Salvas() const { return m_salvas.load(); }
    // Stops, and answers how many saves were committed.
    int Parar()
    {
        m_parar = true;
        m_thread.join();
        return m_salvas.load();
    }

private:
    std::atomic<bool> m_parar{false};
    std::atomic<int> m_salvas{0};
    std::thread m_thread;
};
}  // namespace

// Reads run over and over while another workstation saves the same
// students' notes: the registration's read of a student (the reading
// procedure, its note a text blob read after its row), a walk over every
// student's row, and the student grid refreshed and scrolled packet by
// packet. Each read is its own user action (the event loop runs after it,
// and between the grid's packets), or all of them are one. No read fails,
// and each gives the note a save left, every row once.
TEST_F(LeituraConcorrente, NotasLidasEnquantoOutraEstacaoSalvaNuncaFalham)
{
    constexpr int kAlunos = 120;
    CriarAlunos(kAlunos);
    TProcedimento aluno(Banco(), QStringLiteral("PROCRECUPERARALUNO"));
    TComandoSQL todos(Banco());
    todos.SetSQL(QStringLiteral("SELECT CODIGOALUNO, OBSERVACAO FROM TABALUNO ORDER BY CODIGOALUNO"));
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "NOTAS", "CODIGOALUNO", "", "SELECT CODIGOALUNO, OBSERVACAO FROM TABALUNO"),
              nullptr);
    TOrigemDados* grade = da.OrigemDados(0);
    bool porAcao = false;
    const struct {
        const char* Leitura;
        int Vezes;
        int Linhas;
        std::function<QList<QPair<qint64, QString>>()> Ler;  // the notes read, in order
    } casos[] = {
        {"the student's registration", 2000, 1,
         [&] {
             aluno.SetParametro("INCODIGOALUNO", 1);
             aluno.Executar();
             return QList<QPair<qint64, QString>>{{1, aluno.Campo("OUTOBSERVACAO").toString()}};
         }},
        {"a walk over every student", 100, kAlunos,
         [&] {
             QList<QPair<qint64, QString>> notas;
             for (todos.Executar(); !todos.Eof(); todos.Proximo())
                 notas.append({todos.Campo("CODIGOALUNO").toLongLong(), todos.Campo("OBSERVACAO").toString()});
             return notas;
         }},
        {"the student grid scrolled to its end", 100, kAlunos,
         [&] {
             grade->Atualiza();
             TConjuntoDados* dados = grade->ClientDataSet();
             while (dados->canFetchMore(QModelIndex())) {
                 if (porAcao)
                     VoltarAoLaco();
                 dados->fetchMore(QModelIndex());
             }
             return NotasDaGrade(*dados);
         }},
    };
    for (const auto& caso : casos) {
        for (const bool cadaUma : {true, false}) {
            porAcao = cadaUma;
            const std::string onde = std::string(caso.Leitura) + (cadaUma ? ", each read an action" : ", one action");
            OutraEstacaoSalvando outra(m_arquivo);
            EXPECT_TRUE(BancoTeste::EsperarAte([&] { return outra.Salvas() > 0; }, 10000)) << "the other one saves";
            QStringList falhas;
            for (int i = 0; i < caso.Vezes; ++i) {
                try {
                    falhas << FalhasDasNotas(caso.Ler(), caso.Linhas);
                } catch (const EErroBanco& e) {
                    falhas << e.Mensagem() + QStringLiteral(" [") + e.MensagemOriginal() + QStringLiteral("]");
                }
                if (porAcao)
                    VoltarAoLaco();
            }
            EXPECT_GT(outra.Parar(), 0) << onde << ": the other workstation saved";
            VoltarAoLaco();
            falhas.removeDuplicates();
            EXPECT_TRUE(falhas.isEmpty()) << onde << ":\n" << falhas.join("\n").toStdString();
        }
    }
}

// Whatever a user action left open, a grid scrolled past its first packet
// among others, holds no snapshot once the program is back in its event
// loop: while another workstation commits a hundred times, the oldest
// snapshot follows its commits. And nothing of what was left is lost: the
// grid scrolled on, the walk gone on, give every row once with its note.
TEST_F(LeituraConcorrente, OQueUmaAcaoDeixouAbertoNaoSeguraAColetaDeLixo)
{
    constexpr int kAlunos = 300;
    CriarAlunos(kAlunos);
    const QString comNotas = QStringLiteral("SELECT CODIGOALUNO, OBSERVACAO FROM TABALUNO");
    // A statement's rows from the current one on: `quantas` of them (0: to
    // its end).
    const auto Andar = [](TComandoSQL& comando, int quantas) {
        QList<QPair<qint64, QString>> notas;
        for (; !comando.Eof() && (quantas == 0 || notas.size() < quantas); comando.Proximo())
            notas.append({comando.Campo("CODIGOALUNO").toLongLong(), comando.Campo("OBSERVACAO").toString()});
        return notas;
    };
    QList<QPair<qint64, QString>> lidas;  // by the walk, before the event loop ran
    const struct {
        const char* Caso;
        int Linhas;  // what reading it to its end gives
        // Opens and reads the first rows; then reads the rest.
        std::function<void(TDataAccess&, TComandoSQL&)> Abrir;
        std::function<QList<QPair<qint64, QString>>(TDataAccess&, TComandoSQL&)> Terminar;
    } casos[] = {
        {"a grid scrolled past its first packet", kAlunos,
         [&](TDataAccess& da, TComandoSQL&) {
             ASSERT_NE(da.CriaOrigemDados(0, "NOTAS", "CODIGOALUNO", "", comNotas), nullptr);
             da.OrigemDados(0)->ClientDataSet()->fetchMore(QModelIndex());
             ASSERT_EQ(da.OrigemDados(0)->ClientDataSet()->rowCount(), 2 * TConjuntoDados::kPacoteLinhas);
         },
         [](TDataAccess& da, TComandoSQL&) {
             TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
             while (dados->canFetchMore(QModelIndex())) {
                 dados->fetchMore(QModelIndex());
                 VoltarAoLaco();
             }
             return NotasDaGrade(*dados);
         }},
        {"a grid whose query bounds its own rows", 250,
         [&](TDataAccess& da, TComandoSQL&) {
             ASSERT_NE(da.CriaOrigemDados(0, "NOTAS", "CODIGOALUNO", "",
                                          QStringLiteral("SELECT FIRST 250 CODIGOALUNO, OBSERVACAO FROM TABALUNO")),
                       nullptr);
             ASSERT_TRUE(da.OrigemDados(0)->ClientDataSet()->canFetchMore(QModelIndex()));
         },
         [](TDataAccess& da, TComandoSQL&) {
             TConjuntoDados* dados = da.OrigemDados(0)->ClientDataSet();
             dados->BuscarTodos();
             return NotasDaGrade(*dados);
         }},
        {"a read by key left on its row", 1,
         [&](TDataAccess&, TComandoSQL& comando) {
             comando.SetSQL(comNotas + QStringLiteral(" WHERE CODIGOALUNO = 1"));
             comando.Executar();
         },
         [&](TDataAccess&, TComandoSQL& comando) { return Andar(comando, 0); }},
        {"a walk over the students left midway", kAlunos,
         [&](TDataAccess&, TComandoSQL& comando) {
             comando.SetSQL(comNotas + QStringLiteral(" ORDER BY CODIGOALUNO"));
             comando.Executar();
             lidas = Andar(comando, 10);
         },
         [&](TDataAccess&, TComandoSQL& comando) { return lidas + Andar(comando, 0); }},
    };
    TBancoDados outra;
    outra.Conectar(m_arquivo, "SYSDBA", "", "WIN1252");
    TComandoSQL salvar(&outra);
    salvar.SetSQL(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = 'NOTA SALVA ' || :N || ' ' || CODIGOALUNO "
                                 "WHERE CODIGOALUNO = MOD(:N, 300) + 1"));
    for (const auto& caso : casos) {
        TDataAccess da;
        TComandoSQL comando(Banco());
        caso.Abrir(da, comando);
        if (::testing::Test::HasFatalFailure())
            return;
        VoltarAoLaco();
        for (int i = 0; i < 100; ++i) {
            salvar.SetParametro("N", i);
            salvar.Executar();
            outra.Confirmar();
        }
        const TBancoDados::TFigurasMotor figuras = outra.FigurasMotor();
        ASSERT_GT(figuras.SnapshotMaisAntigo, 0) << caso.Caso;
        EXPECT_LT(figuras.ProximaTransacao - figuras.SnapshotMaisAntigo, 10)
            << caso.Caso << ": the oldest snapshot follows the other workstation's commits";
        QStringList falhas;
        try {
            falhas = FalhasDasNotas(caso.Terminar(da, comando), caso.Linhas);
        } catch (const EErroBanco& e) {
            falhas << e.Mensagem();
        }
        EXPECT_TRUE(falhas.isEmpty()) << caso.Caso << ":\n" << falhas.join("\n").toStdString();
    }
}

// A grid scrolled a packet at a time while another workstation deletes,
// inserts or moves rows that sort before the last row it holds, with and
// without a text column, ordered by the key or by a name three students
// share. The packet read right after the change (before its event comes)
// holds the rows that follow the last one held, each once, in order, with
// its own note. Scrolled to its end, a grid that listens to the table's
// event (it read again from the start) holds the table as it is now, each
// row once; one that does not holds every row it was shown once, and the
// rows the change put after its last row (a row inserted before it waits
// for the next refresh).
TEST_F(LeituraConcorrente, CadaPacoteSegueAUltimaLinhaQualquerMudancaDeOutraEstacao)
{
    constexpr int kAlunos = 200;
    const auto nomeOriginal = [](qint64 chave) {
        return QStringLiteral("ALUNO %1").arg((chave / 2 - 1) / 3, 3, 10, QLatin1Char('0'));
    };
    QList<qint64> originais;
    for (int i = 1; i <= kAlunos; ++i)
        originais << 2 * i;
    const struct {
        const char* Mudanca;
        QString PorNome;   // the change's SQL, ordered by name
        QString PorChave;  // ordered by the key (empty: the same)
        qint64 Depois;     // a key the change puts after the rows held, ordered by the key
    } mudancas[] = {
        {"a delete", QStringLiteral("DELETE FROM TABALUNO WHERE CODIGOALUNO = 20"), {}, 0},
        {"two deletes", QStringLiteral("DELETE FROM TABALUNO WHERE CODIGOALUNO IN (20, 40)"), {}, 0},
        {"an insert",
         QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME, OBSERVACAO) VALUES (3, 'ALUNO 000', 'NOTA 3')"), {},
         0},
        {"a move to the end", QStringLiteral("UPDATE TABALUNO SET NOME = 'ALUNO ZZZ' WHERE CODIGOALUNO = 10"),
         QStringLiteral("UPDATE TABALUNO SET CODIGOALUNO = 1000, OBSERVACAO = 'NOTA 1000' WHERE CODIGOALUNO = 10"),
         1000},
    };
    for (const auto& mudanca : mudancas)
        for (const bool porNome : {false, true})
            for (const bool comTexto : {true, false})
                for (const bool comEvento : {false, true})
                    for (const int depoisDe : {1, 2}) {
                        const std::string caso =
                            std::string(mudanca.Mudanca) + " after packet " + std::to_string(depoisDe) +
                            (porNome ? ", by name" : ", by key") + (comTexto ? ", with a text" : ", no text") +
                            (comEvento ? ", the table's event" : ", no event");
                        CriarAlunosPorTres(kAlunos);
                        // The order a key had when the grid was opened.
                        const auto ordem = [&](qint64 chave) {
                            return porNome ? nomeOriginal(chave) : QStringLiteral("%1").arg(chave, 6, 10, QLatin1Char('0'));
                        };
                        TDataAccess da;
                        ASSERT_NE(da.CriaOrigemDados(0, comEvento ? "ALUNOS" : "NOTAS",
                                                     porNome ? "NOME" : "CODIGOALUNO", "",
                                                     comTexto ? "SELECT CODIGOALUNO, NOME, OBSERVACAO FROM TABALUNO"
                                                              : "SELECT CODIGOALUNO, NOME FROM TABALUNO"),
                                  nullptr)
                            << caso;
                        TOrigemDados* grade = da.OrigemDados(0);
                        grade->SetLeNaUnidade(false);
                        TConjuntoDados* dados = grade->ClientDataSet();
                        for (int pacote = 1; pacote < depoisDe; ++pacote) {
                            VoltarAoLaco();
                            dados->fetchMore(QModelIndex());
                        }
                        VoltarAoLaco();
                        const QString sql = porNome || mudanca.PorChave.isEmpty() ? mudanca.PorNome : mudanca.PorChave;
                        BancoTeste::ExecutarOutraConexao(m_arquivo, sql);
                        dados->fetchMore(QModelIndex());

                        const auto chaves = [&] {
                            QList<qint64> lidas;
                            for (int l = 0; l < dados->rowCount(); ++l)
                                lidas << dados->Valor(l, "CODIGOALUNO").toLongLong();
                            return lidas;
                        };
                        QStringList falhas;
                        const QList<qint64> lidas = chaves();
                        QString ultima;
                        for (int l = 0; l < lidas.size(); ++l) {
                            const qint64 chave = lidas[l];
                            if (!originais.contains(chave))
                                falhas << QStringLiteral("linha %1: aluno %2, que não estava lá").arg(l + 1).arg(chave);
                            else if (ordem(chave) < ultima)
                                falhas << QStringLiteral("linha %1: aluno %2 fora da ordem").arg(l + 1).arg(chave);
                            ultima = std::max(ultima, ordem(chave));
                            if (lidas.indexOf(chave) != l)
                                falhas << QStringLiteral("linha %1: aluno %2 outra vez").arg(l + 1).arg(chave);
                            if (comTexto && dados->Valor(l, "OBSERVACAO").toString() != QStringLiteral("NOTA %1").arg(chave))
                                falhas << QStringLiteral("linha %1: nota %2").arg(l + 1).arg(dados->Valor(l, "OBSERVACAO").toString());
                        }
                        for (const qint64 chave : originais)
                            if (ordem(chave) < ultima && !lidas.contains(chave))
                                falhas << QStringLiteral("aluno %1 pulado").arg(chave);
                        if (lidas.size() != (depoisDe + 1) * TConjuntoDados::kPacoteLinhas)
                            falhas << QStringLiteral("%1 linhas").arg(lidas.size());
                        EXPECT_TRUE(falhas.isEmpty()) << caso << ", the packet after the change:\n"
                                                      << falhas.join("\n").toStdString();

                        // Scrolled to the end, packet by packet.
                        QList<qint64> esperadas = originais;
                        if (!porNome && mudanca.Depois)
                            esperadas << mudanca.Depois;
                        const auto atual = [] {
                            QList<qint64> agora;
                            for (const QString& chave : ListaValores(QStringLiteral("SELECT CODIGOALUNO FROM TABALUNO")))
                                agora << chave.toLongLong();
                            return agora;
                        };
                        const auto rolarAteOFim = [&] {
                            while (dados->canFetchMore(QModelIndex())) {
                                VoltarAoLaco();
                                dados->fetchMore(QModelIndex());
                            }
                            QList<qint64> lidas = chaves();
                            std::sort(lidas.begin(), lidas.end());
                            if (comEvento)
                                esperadas = atual();
                            std::sort(esperadas.begin(), esperadas.end());
                            return lidas == esperadas;
                        };
                        if (comEvento)
                            BancoTeste::EsperarAte(rolarAteOFim, 5000);
                        if (!rolarAteOFim()) {
                            QStringList linhas;
                            for (const qint64 chave : chaves())
                                linhas << QString::number(chave);
                            ADD_FAILURE() << caso << ", scrolled to the end: " << linhas.join(' ').toStdString();
                        }
                        VoltarAoLaco();
                    }
}

// What one user action reads outside a save, texts and all, it reads in one
// transaction: the registration's read, reads by key and a grid's refresh,
// twenty in all, begin one; the next action begins another. A read without
// texts begins none.
TEST_F(LeituraConcorrente, UmaAcaoLeNumaSoTransacao)
{
    CriarAlunos(10);
    TProcedimento aluno(Banco(), QStringLiteral("PROCRECUPERARALUNO"));
    TComandoSQL porChave(Banco());
    porChave.SetSQL(QStringLiteral("SELECT NOME, OBSERVACAO FROM TABALUNO WHERE CODIGOALUNO = :C"));
    TComandoSQL semTexto(Banco());
    semTexto.SetSQL(QStringLiteral("SELECT NOME FROM TABALUNO WHERE CODIGOALUNO = :C"));
    TDataAccess da;
    ASSERT_NE(da.CriaOrigemDados(0, "NOTAS", "CODIGOALUNO", "", "SELECT CODIGOALUNO, OBSERVACAO FROM TABALUNO"),
              nullptr);
    VoltarAoLaco();
    const auto iniciadas = [&](const std::function<void()>& acao) {
        const qint64 antes = Banco()->FigurasMotor().ProximaTransacao;
        acao();
        const qint64 depois = Banco()->FigurasMotor().ProximaTransacao;
        VoltarAoLaco();
        return depois - antes;
    };
    const auto vinteLeituras = [&] {
        for (int c = 1; c <= 6; ++c) {
            aluno.SetParametro("INCODIGOALUNO", c);
            aluno.Executar();
            EXPECT_EQ(aluno.Campo("OUTOBSERVACAO").toString(), QStringLiteral("NOTA ORIGINAL %1").arg(c));
            porChave.SetParametro("C", c);
            porChave.Executar();
            EXPECT_EQ(porChave.Campo("OBSERVACAO").toString(), QStringLiteral("NOTA ORIGINAL %1").arg(c));
            semTexto.SetParametro("C", c);
            semTexto.Executar();
        }
        da.OrigemDados(0)->Atualiza();
        da.OrigemDados(0)->Atualiza();
    };
    EXPECT_EQ(iniciadas(vinteLeituras), 1);
    EXPECT_EQ(iniciadas(vinteLeituras), 1) << "the next action";
    EXPECT_EQ(iniciadas([&] {
                  semTexto.SetParametro("C", 1);
                  semTexto.Executar();
                  EXPECT_EQ(semTexto.Campo("NOME").toString(), QStringLiteral("ALUNO 1"));
              }),
              0);
}

// A unit of reading never outlives a save of this workstation: a read after
// it, in the same action, reads what is there now: what the save committed,
// or, when it was rolled back (as when refused for a row another
// workstation changed), what that one committed meanwhile.
TEST_F(LeituraConcorrente, DepoisDeUmaGravacaoLeOQueEstaGravado)
{
    CriarAlunos(1);
    TComandoSQL ler(Banco());
    ler.SetSQL(QStringLiteral("SELECT OBSERVACAO FROM TABALUNO WHERE CODIGOALUNO = 1"));
    const auto nota = [&] {
        ler.Executar();
        return ler.Campo("OBSERVACAO").toString();
    };
    const struct {
        const char* Caso;
        std::function<void(const QString&)> Salvar;
    } casos[] = {
        {"a unit of work committed",
         [](const QString& texto) {
             TTransacaoLogica transacao(QStringLiteral("Alunos"));
             Executar(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = :T WHERE CODIGOALUNO = 1"), {{"T", texto}});
             transacao.Confirmar();
         }},
        {"a statement committed on its own",
         [&](const QString& texto) {
             Banco()->ExecutarImediato(
                 QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = '%1' WHERE CODIGOALUNO = 1").arg(texto), true);
         }},
        {"a unit of work rolled back after another workstation's commit",
         [&](const QString& texto) {
             BancoTeste::ExecutarOutraConexao(
                 m_arquivo, QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = '%1' WHERE CODIGOALUNO = 1").arg(texto));
             TTransacaoLogica transacao(QStringLiteral("Alunos"));
             Executar(QStringLiteral("UPDATE TABALUNO SET NOME = 'OUTRO' WHERE CODIGOALUNO = 1"));
             transacao.Cancelar();
         }},
    };
    for (const auto& caso : casos) {
        const QString antes = nota();
        const QString nova = antes + QStringLiteral(" E MAIS");
        caso.Salvar(nova);
        EXPECT_EQ(nota().toStdString(), nova.toStdString()) << caso.Caso;
        VoltarAoLaco();
    }
}

// What the engine says when a text was freed under a read reaches the user
// in Portuguese, whichever way it comes.
TEST(MensagensBanco, TextoLiberadoEmPortugues)
{
    const struct {
        QList<long> Codigos;
        QString Original;
    } casos[] = {
        {{isc_random}, QStringLiteral("BLOB not found")},
        {{isc_bad_segstr_id}, QStringLiteral("invalid BLOB ID")},
    };
    for (const auto& caso : casos) {
        EXPECT_TRUE(MensagensBanco::EhTextoLiberado(caso.Codigos, caso.Original)) << caso.Original.toStdString();
        EXPECT_TRUE(MensagensBanco::ParaUsuario(caso.Codigos, caso.Original)
                        .startsWith(QStringLiteral("Os dados deste registro foram alterados por outro usuário")))
            << caso.Original.toStdString();
    }
    EXPECT_FALSE(MensagensBanco::EhTextoLiberado({isc_random}, QStringLiteral("outro erro")));
}
