// The class dialogs of the three kinds, with the services the student module
// installs: "Visualizar" and a double-click on an enrolled student open the
// student's registration dialog in view mode, with the student's data, and
// nothing stays held once it closes.
#include "SuporteAlunos.h"

#include "ClsRegistroModulos.h"
#include "ControleTeste.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGTurmas.h"
#include "UntModulosCalendarios.h"
#include "UntModulosCursos.h"
#include "UntModulosEscolas.h"
#include "UntModulosServidores.h"
#include "UntServicosAlunosTurmas.h"
#include "UntUICadastroAlunos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Alunos;

namespace {

class TurmasAbremAluno : public TesteAlunos {
protected:
    void SetUp() override
    {
        TesteAlunos::SetUp();
        TLGConfiguracoes::Criar().SetConectado(true);
        ASSERT_NE(Acesso::LogarAdministrador(), nullptr);
        // What the program registers and installs at start.
        RegistrarModulosCalendarios();
        RegistrarModulosCursos();
        RegistrarModulosEscolas();
        RegistrarModulosServidores();
        InstalarServicosAlunosTurmas();
        TLGAlunos::InstalarCadastro();
        TLGTurmas::InstalarJanelas();
        m_turmas = TLGTurmas::Criar();
        Dialogos::LimparExibidos();
    }
    void TearDown() override
    {
        TLGTurmas::Liberar();
        TLGTurmas::SetAlunos({});
        TLGTurmas::SetJanelas({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegistroModulos::Limpar();
        TesteAlunos::TearDown();
    }

    TLGTurmas* m_turmas = nullptr;
};

// What the student dialog showed, or why it is not what was expected.
QString Visto(TUICadastroAlunos* janela)
{
    QStringList falhas;
    if (janela->Acao() != EnAcao::Visualizacao)
        falhas << QStringLiteral("not in view mode");
    if (Controle<QLineEdit>(janela, "EdtNome")->isEnabled())
        falhas << QStringLiteral("the name can be edited");
    if (Controle<QPushButton>(janela, "BtnSalvar")->isVisible())
        falhas << QStringLiteral("Salvar is shown");
    return falhas.isEmpty() ? Controle<QLineEdit>(janela, "EdtNome")->text() : falhas.join(QStringLiteral(", "));
}

}  // namespace

TEST_F(TurmasAbremAluno, VisualizarEDuploCliqueAbremOCadastroDoAlunoSoParaVer)
{
    const auto ano = CriarAnoLetivo(TData(2026, 2, 2), {QStringLiteral("1º A")});
    const int disciplina = Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, TIPODIARIO, ORDEM) "
                                                   "VALUES (:S, 'PORTUGUÊS', 'PRINCIPAL', 1) RETURNING "
                                                   "CODIGODISCIPLINA"),
                                    {{QStringLiteral("S"), ano.Serie}})
                               .toInt();
    const qint64 vera = Incluir(QStringLiteral("VERA VISTA"), TData(2019, 3, 4));
    const struct {
        const char* Nome;
        const char* Turmas;
        const char* Disciplinas;
        const char* Alunos;
        const char* Ordem;
        std::function<bool(int)> Abrir;
    } tipos[] = {
        {"regular", "TABTURMA", "TABTURMA_DISCIPLINA_PROFESSOR", "TABALUNOSTURMAS", "ORDEMTURMA",
         [this](int c) { return m_turmas->CadastrarTurma(EnAcao::Alteracao, c); }},
        {"AEE", "TABTURMASAEE", "TABTURMASAEEDISCIPLINASPROF", "TABALUNOSTURMASAEE", "ORDEM",
         [this](int c) { return m_turmas->CadastrarTurmaAEE(EnAcao::Alteracao, c); }},
        {"complementar", "TABTURMASCOMPLEMENTARES", "TABTURMASCOMPDISCIPLINASPROF", "TABALUNOSTURMASCOMP", "ORDEM",
         [this](int c) { return m_turmas->CadastrarTurmaComplementar(EnAcao::Alteracao, c); }},
    };
    for (const auto& tipo : tipos) {
        SCOPED_TRACE(tipo.Nome);
        const int turma = tipo.Turmas == QLatin1String("TABTURMA")
                              ? ano.Turmas[0]
                              : Executar(QStringLiteral("INSERT INTO %1 (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
                                                        "VALUES (:E, :S, 'TURMA B', 'MATUTINO') RETURNING CODIGOTURMA")
                                             .arg(QLatin1String(tipo.Turmas)),
                                         {{QStringLiteral("E"), ano.Escola}, {QStringLiteral("S"), ano.Serie}})
                                    .toInt();
        Executar(QStringLiteral("INSERT INTO %1 (CODIGOTURMA, CODIGODISCIPLINA) VALUES (:T, :D)")
                     .arg(QLatin1String(tipo.Disciplinas)),
                 {{QStringLiteral("T"), turma}, {QStringLiteral("D"), disciplina}});
        Executar(QStringLiteral("INSERT INTO %1 (CODIGOALUNO, CODIGOTURMA, %2, MOVIMENTO, DATAMOVIMENTO, "
                                "DATAMATRICULA) VALUES (:A, :T, 1, 'MATRICULADO', '2026-02-02', '2026-02-02')")
                     .arg(QLatin1String(tipo.Alunos), QLatin1String(tipo.Ordem)),
                 {{QStringLiteral("A"), vera}, {QStringLiteral("T"), turma}});

        QStringList vistos;
        Responder<QDialog>([&](QDialog* d) {
            d->show();
            QApplication::processEvents();
            auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
            EXPECT_EQ(lista->topLevelItemCount(), 1);
            lista->setCurrentItem(lista->topLevelItem(0));
            const auto abrir = [&](const std::function<void()>& gesto) {
                NaJanela<TUICadastroAlunos>([&](TUICadastroAlunos* janela) {
                    vistos << Visto(janela);
                    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("TURMAS"))
                        << "the student's unit of work is the class dialog's";
                    Clicar(janela, "BtnCancelar");
                });
                gesto();
                EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "no student dialog opened";
                Dialogos::LimparRespostas();
            };
            abrir([&] { Clicar(d, "BtnVisualizarAlunos"); });
            abrir([&] {
                const QPoint ponto = lista->visualItemRect(lista->topLevelItem(0)).center();
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
                QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
                QApplication::processEvents();
            });
            EXPECT_TRUE(d->isVisible()) << "the class dialog stays open";
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(tipo.Abrir(turma));
        EXPECT_EQ(vistos, (QStringList{QStringLiteral("VERA VISTA"), QStringLiteral("VERA VISTA")}));
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    }
    EXPECT_EQ(Mensagens(), QStringList{});
}
