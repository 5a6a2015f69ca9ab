// The students page of each kind of class dialog opens the selected student
// through the class logic's student services, in view mode: "Visualizar",
// Ctrl+S and a double-click on the row. The double-click also asks for the
// students permission, which a class opened for viewing does not ask of its
// AEE and complementary button; without student services a message says the
// registration is not available and nothing else happens.
#include "SuporteJanelasTurmas.h"

#include "UntUICadastroTurmas.h"
#include "UntUICadastroTurmasAEE.h"
#include "UntUICadastroTurmasComplementares.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Turmas;

namespace {

enum class EnTipo { Regular, AEE, Complementar };

const char* Nome(EnTipo tipo)
{
    switch (tipo) {
    case EnTipo::Regular: return "regular";
    case EnTipo::AEE: return "AEE";
    case EnTipo::Complementar: return "complementar";
    }
    return "";
}

class AlunoDaTurma : public TesteJanelasTurmas {
protected:
    void SetUp() override
    {
        TesteJanelasTurmas::SetUp();
        TLGTurmas::InstalarJanelas();
        LogarAdministrador();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        m_serie = CriarSerie(CriarCurso(QStringLiteral("FUNDAMENTAL")), QStringLiteral("1º ANO"));
        m_disciplina = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), QStringLiteral("PRINCIPAL"), 1);
    }

    // A class of the kind with its discipline configured and two students,
    // ANA then BRUNO; BRUNO's code in m_bruno.
    int CriarTurma(EnTipo tipo)
    {
        const struct {
            const char* Turmas;
            const char* Disciplinas;
            const char* Alunos;
            const char* Ordem;
        } tabelas[] = {{"TABTURMA", "TABTURMA_DISCIPLINA_PROFESSOR", "TABALUNOSTURMAS", "ORDEMTURMA"},
                       {"TABTURMASAEE", "TABTURMASAEEDISCIPLINASPROF", "TABALUNOSTURMASAEE", "ORDEM"},
                       {"TABTURMASCOMPLEMENTARES", "TABTURMASCOMPDISCIPLINASPROF", "TABALUNOSTURMASCOMP", "ORDEM"}};
        const auto& t = tabelas[int(tipo)];
        const int turma = Executar(QStringLiteral("INSERT INTO %1 (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) VALUES "
                                                  "(:E, :S, 'TURMA A', 'MATUTINO') RETURNING CODIGOTURMA")
                                       .arg(QLatin1String(t.Turmas)),
                                   {{QStringLiteral("E"), m_escola}, {QStringLiteral("S"), m_serie}})
                              .toInt();
        Executar(QStringLiteral("INSERT INTO %1 (CODIGOTURMA, CODIGODISCIPLINA) VALUES (:T, :D)")
                     .arg(QLatin1String(t.Disciplinas)),
                 {{QStringLiteral("T"), turma}, {QStringLiteral("D"), m_disciplina}});
        int ordem = 0;
        for (const char* nome : {"ANA", "BRUNO"}) {
            m_bruno = Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA) VALUES (:N, :T) "
                                              "RETURNING CODIGOALUNO"),
                               {{QStringLiteral("N"), QString::fromLatin1(nome)},
                                {QStringLiteral("T"), tipo == EnTipo::Regular ? QVariant(turma) : QVariant()}})
                          .toLongLong();
            Executar(QStringLiteral("INSERT INTO %1 (CODIGOALUNO, CODIGOTURMA, %2, MOVIMENTO, DATAMOVIMENTO, "
                                    "DATAMATRICULA) VALUES (:A, :T, :O, 'MATRICULADO', CURRENT_DATE, CURRENT_DATE)")
                         .arg(QLatin1String(t.Alunos), QLatin1String(t.Ordem)),
                     {{QStringLiteral("A"), m_bruno}, {QStringLiteral("T"), turma}, {QStringLiteral("O"), ++ordem}});
        }
        return turma;
    }

    // Opens the class through the logic in the mode, on its students page,
    // and runs `acao` on the dialog; the dialog is then closed.
    void Abrir(EnTipo tipo, int turma, EnAcao::Valores acao, const std::function<void(QDialog*)>& comDialogo)
    {
        Responder<QDialog>([comDialogo](QDialog* d) {
            d->show();
            QApplication::processEvents();
            EXPECT_TRUE(Controle<QWidget>(d, "TabAlunos")->isVisible()) << "the students page comes first";
            comDialogo(d);
            return int(QDialog::Rejected);
        });
        switch (tipo) {
        case EnTipo::Regular: Logica().CadastrarTurma(acao, turma); break;
        case EnTipo::AEE: Logica().CadastrarTurmaAEE(acao, turma); break;
        case EnTipo::Complementar: Logica().CadastrarTurmaComplementar(acao, turma); break;
        }
    }

    // BRUNO's row made current, then "Visualizar", Ctrl+S and a double-click
    // on it, each followed by what the student services were asked.
    QStringList TresPedidos(QDialog* d)
    {
        auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
        lista->setCurrentItem(lista->topLevelItem(1));
        m_alunos->Chamadas.clear();  // what reading the class asked
        QStringList pedidos;
        const auto pedido = [&] {
            pedidos << m_alunos->Chamadas.join(QLatin1Char(','));
            m_alunos->Chamadas.clear();
        };
        Clicar(d, "BtnVisualizarAlunos");
        pedido();
        QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::sendEvent(d, &ctrlS);
        pedido();
        const QPoint ponto = lista->visualItemRect(lista->currentItem()).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QApplication::processEvents();
        pedido();
        return pedidos;
    }

    int m_escola = 0;
    int m_serie = 0;
    int m_disciplina = 0;
    qint64 m_bruno = 0;
};

}  // namespace

TEST_F(AlunoDaTurma, VisualizarAtalhoEDuploCliqueVeemOAlunoSelecionado)
{
    for (EnTipo tipo : {EnTipo::Regular, EnTipo::AEE, EnTipo::Complementar}) {
        const int turma = CriarTurma(tipo);
        const QString visto = QStringLiteral("Cadastro:4:%1").arg(m_bruno);
        for (EnAcao::Valores acao : {EnAcao::Alteracao, EnAcao::Visualizacao}) {
            SCOPED_TRACE(std::string(Nome(tipo)) + " " + EnAcao::ToStr(acao).toStdString());
            QStringList pedidos;
            Abrir(tipo, turma, acao, [&](QDialog* d) { pedidos = TresPedidos(d); });
            EXPECT_EQ(pedidos, (QStringList{visto, visto, visto}));
        }
    }
    EXPECT_EQ(Mensagens(), QStringList{});
}

// A user without the students permission: the regular dialog's button stays
// off, the others' button works in view mode, and no double-click opens.
TEST_F(AlunoDaTurma, DuploCliquePedeAPermissaoDeAlunos)
{
    Logar({{QStringLiteral("Turmas"), QStringLiteral("Visualizar")}});
    const struct {
        EnTipo Tipo;
        bool Botao;  // "Visualizar" opens the student
    } casos[] = {{EnTipo::Regular, false}, {EnTipo::AEE, true}, {EnTipo::Complementar, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(Nome(caso.Tipo));
        const int turma = CriarTurma(caso.Tipo);
        const QString visto = caso.Botao ? QStringLiteral("Cadastro:4:%1").arg(m_bruno) : QString();
        QStringList pedidos;
        Abrir(caso.Tipo, turma, EnAcao::Visualizacao, [&](QDialog* d) { pedidos = TresPedidos(d); });
        EXPECT_EQ(pedidos, (QStringList{visto, visto, QString()}));
    }
}

TEST_F(AlunoDaTurma, SemOsServicosDeAlunosDizQueNaoEstaDisponivel)
{
    const int turma = CriarTurma(EnTipo::Complementar);
    TLGTurmas::SetAlunos({});
    Abrir(EnTipo::Complementar, turma, EnAcao::Visualizacao, [](QDialog* d) {
        auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
        lista->setCurrentItem(lista->topLevelItem(0));
        Clicar(d, "BtnVisualizarAlunos");
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_FALSE(Logica().LancarNotasAluno(nullptr, m_bruno));
    EXPECT_EQ(Mensagens(), (QStringList{
                               QStringLiteral("O cadastro de alunos não está disponível nesta versão do sistema."),
                               QStringLiteral("O lançamento de notas do aluno não está disponível nesta versão do "
                                              "sistema."),
                           }));
}
