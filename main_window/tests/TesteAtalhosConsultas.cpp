// The keys of the query windows (the tool bar's, "Exportar dados..." and
// "Localizar"), pressed where the user has the focus (the grid) in every
// query window the main window opens: each does what its button or menu
// entry does while that is enabled, and nothing at all when the user's
// profile disables it.
#include "BancoTeste.h"
#include "ClsArquivoAcoes.h"
#include "ClsDialogos.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntLGPerfis.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QKeyCombination>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

// A key of the query window and where the mouse finds what it does: the
// tool bar's button of its action, or the entry of a menu (the tool bar's
// "Ferramentas", a column title's popup) when the tool bar has no button of
// its own for it.
struct TAtalho {
    const char* Acao;
    QKeyCombination Tecla;
    const char* Menu = nullptr;
    const char* Entrada = nullptr;
};
const TAtalho kAtalhos[] = {
    {"ActIncluir", Qt::CTRL | Qt::Key_I},
    {"ActAlterar", Qt::CTRL | Qt::Key_A},
    {"ActVisualizar", Qt::CTRL | Qt::Key_S},
    {"ActExcluir", Qt::CTRL | Qt::Key_Delete},
    {"ActExibir", Qt::CTRL | Qt::Key_E},
    {"ActFiltros", Qt::CTRL | Qt::Key_F},
    {"ActImprimir", Qt::CTRL | Qt::Key_P},
    {"ActExportar", Qt::CTRL | Qt::Key_X, "MnuFerramentas", "ActExportar"},
    {"ActLocalizar", Qt::CTRL | Qt::Key_L, "PmFiltro", "PmiLocalizar"},
};

// The side-menu entries that open a query window in the main area.
const char* const kConsultas[] = {
    "ActCalendarios", "ActCursos",    "ActEscolas",  "ActServidores", "ActTurmas",     "ActAlunos",     "ActHistoricos",
    "ActTransferencias", "ActAtas",   "ActLivros",   "ActProdutos",   "ActMovEstoque", "ActRefeicoes",  "ActLogAcoes",
};

// The actions a restricted profile is denied in every module.
const QStringList kNegadas = {"Incluir", "Alterar", "Excluir", "Exibir", "Imprimir"};

// Every (key, action) of the actions file but the denied ones.
void PermitidasSemNegadas(const std::vector<std::unique_ptr<TNoAcao>>& nos, Acesso::TPares& pares)
{
    for (const auto& no : nos) {
        if (!kNegadas.contains(no->Descricao))
            pares << qMakePair(no->ID, no->Descricao);
        PermitidasSemNegadas(no->Filhos, pares);
    }
}

void LiberarAtalhos()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class AtalhosConsultas : public InicioComDocumentos {
protected:
    // What `fazer` does: the boxes and dialogs it shows (refused, as the
    // seam's test mode refuses them) and the pages it prints.
    QStringList Efeito(const std::function<void()>& fazer)
    {
        Dialogos::LimparExibidos();
        const int paginas = int(m_abertos.size());
        fazer();
        LiberarAtalhos();
        QStringList efeito = Textos();
        for (int i = paginas; i < m_abertos.size(); ++i)
            efeito << QStringLiteral("[página]");
        Dialogos::LimparExibidos();
        return efeito;
    }

    // Presses every key in every query window; `restrito`: the profile is
    // denied kNegadas.
    void PressionarEmCadaConsulta(TLGPrincipal* principal, bool restrito)
    {
        TUIPrincipal* janela = principal->JanelaPrincipal();
        janela->setWindowState(Qt::WindowNoState);
        janela->setGeometry(0, 0, Tela::kLargura, Tela::kAltura);
        janela->show();
        janela->activateWindow();
        QApplication::processEvents();
        for (const char* entrada : kConsultas) {
            SCOPED_TRACE(entrada);
            auto* abrir = Controle<QAction>(janela, entrada);
            ASSERT_TRUE(abrir->isEnabled());
            abrir->trigger();
            LiberarAtalhos();
            QMdiSubWindow* moldura = janela->Area()->activeSubWindow();
            ASSERT_NE(moldura, nullptr) << "no query window";
            auto* consulta = qobject_cast<TUIConsulta*>(moldura->widget());
            ASSERT_NE(consulta, nullptr) << "not a query window";
            TGradeConsulta* grade = consulta->Grade();
            BancoTeste::EsperarAte([&] { return grade->model() && grade->model()->rowCount() > 0; }, 1000);
            if (grade->model() && grade->model()->rowCount() > 0)
                grade->selectRow(0);
            for (const TAtalho& atalho : kAtalhos) {
                SCOPED_TRACE(atalho.Acao);
                QAction* acao = consulta->Acao(atalho.Acao);
                ASSERT_NE(acao, nullptr);
                if (!acao->isVisible())
                    continue;
                EXPECT_EQ(acao->shortcut(), QKeySequence(atalho.Tecla));
                const QString permissao = QString::fromLatin1(atalho.Acao).mid(3);
                if (restrito)
                    EXPECT_EQ(acao->isEnabled(), !kNegadas.contains(permissao));

                janela->activateWindow();
                grade->setFocus();
                QApplication::processEvents();
                QSignalSpy disparos(acao, &QAction::triggered);
                const QStringList pelaTecla = Efeito([&] {
                    QTest::keyClick(janela->windowHandle(), atalho.Tecla.key(), atalho.Tecla.keyboardModifiers());
                });
                if (!acao->isEnabled()) {
                    EXPECT_EQ(disparos.count(), 0);
                    EXPECT_EQ(pelaTecla, QStringList()) << "a disabled key acted";
                    continue;
                }
                EXPECT_EQ(disparos.count(), 1) << "the key does not reach its action";
                // The button, or the menu's entry, does the same.
                if (atalho.Menu) {
                    auto* menu = Controle<QMenu>(consulta, atalho.Menu);
                    QAction* entrada = nullptr;
                    for (QAction* a : menu->actions())
                        if (a->objectName() == QLatin1String(atalho.Entrada))
                            entrada = a;
                    ASSERT_NE(entrada, nullptr) << atalho.Menu << " has no " << atalho.Entrada;
                    EXPECT_EQ(pelaTecla, Efeito([entrada] { entrada->trigger(); })) << "the key and the menu differ";
                    continue;
                }
                auto* botao = qobject_cast<QToolButton*>(consulta->Barra()->widgetForAction(acao));
                ASSERT_NE(botao, nullptr);
                EXPECT_EQ(pelaTecla, Efeito([botao] { botao->click(); })) << "the key and the button differ";
            }
            moldura->close();
            LiberarAtalhos();
        }
    }
};

}  // namespace

TEST_F(AtalhosConsultas, AdministradorTemCadaAtalhoDeCadaConsulta)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    SemearGradesConsultas(banco);
    PressionarEmCadaConsulta(principal, false);
}

TEST_F(AtalhosConsultas, PerfilRestritoNaoTemOsAtalhosQueONegam)
{
    const QString banco = NovoBanco();
    PreencherEstabelecimento(banco);
    BancoTeste::Conectar(banco);
    Acesso::TPares pares;
    PermitidasSemNegadas(TLGPerfis::CarregarArquivoAcoes()->Nos(), pares);
    Acesso::CriarConta("MARIA", "X", Acesso::CriarPerfil("CONSULTA", pares));
    Acesso::ResponderLogin("MARIA", "X");
    TLGPrincipal* principal = TLGPrincipal::Create();
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return principal->JanelaPrincipal()->LoginRealizado(); }));
    SemearGradesConsultas(banco);
    PressionarEmCadaConsulta(principal, true);
}
