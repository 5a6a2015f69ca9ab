// Reads of a text blob while another workstation replaces it. The read
// transaction holds no snapshot, so once the other commit lands the engine
// may free the old text between the row's fetch and the text's read; the
// read runs again and never reaches the user as the engine's English text.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsMensagensBanco.h"
#include "ClsProcedimento.h"
#include "UntDatabaseAccess.h"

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
};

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
// procedure, its note a text blob read after its row) and a walk over every
// student's row. No read fails, and each gives the note a save left, every
// row once.
TEST_F(LeituraConcorrente, NotasLidasEnquantoOutraEstacaoSalvaNuncaFalham)
{
    constexpr int kAlunos = 10;
    CriarAlunos(kAlunos);
    TProcedimento aluno(Banco(), QStringLiteral("PROCRECUPERARALUNO"));
    TComandoSQL todos(Banco());
    todos.SetSQL(QStringLiteral("SELECT CODIGOALUNO, OBSERVACAO FROM TABALUNO ORDER BY CODIGOALUNO"));
    const struct {
        const char* Leitura;
        int Vezes;
        std::function<QStringList()> Ler;  // the notes read, in order
    } casos[] = {
        {"the student's registration", 2000,
         [&] {
             aluno.SetParametro("INCODIGOALUNO", 1);
             aluno.Executar();
             return QStringList{aluno.Campo("OUTOBSERVACAO").toString()};
         }},
        {"a walk over every student", 300,
         [&] {
             QStringList notas;
             for (todos.Executar(); !todos.Eof(); todos.Proximo())
                 notas << todos.Campo("OBSERVACAO").toString();
             return notas;
         }},
    };
    for (const auto& caso : casos) {
        OutraEstacaoSalvando outra(m_arquivo);
        EXPECT_TRUE(BancoTeste::EsperarAte([&] { return outra.Salvas() > 0; }, 10000)) << "the other one saves";
        QStringList falhas;
        for (int i = 0; i < caso.Vezes; ++i) {
            try {
                const QStringList notas = caso.Ler();
                const int esperadas = notas.size() == 1 ? 1 : kAlunos;
                for (int n = 0; n < notas.size(); ++n)
                    if (!notas[n].startsWith(QStringLiteral("NOTA ")) ||
                        !notas[n].endsWith(QStringLiteral(" %1").arg(n + 1)))
                        falhas << QStringLiteral("nota %1: %2").arg(n + 1).arg(notas[n]);
                if (notas.size() != esperadas)
                    falhas << QStringLiteral("%1 linhas").arg(notas.size());
            } catch (const EErroBanco& e) {
                falhas << e.Mensagem() + QStringLiteral(" [") + e.MensagemOriginal() + QStringLiteral("]");
            }
        }
        EXPECT_GT(outra.Parar(), 0) << caso.Leitura << ": the other workstation saved";
        falhas.removeDuplicates();
        EXPECT_TRUE(falhas.isEmpty()) << caso.Leitura << ":\n" << falhas.join("\n").toStdString();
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
