// A query window opened with a click on its side-menu button answers its
// keys at once: the secretary clicks "Escolas" and presses Ctrl+I, with no
// click into the window first. Each key then does what its button does, and
// the open window clicked again in the side menu takes the keys again.
#include "BancoTeste.h"
#include "ClsDialogos.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyCombination>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>

// Named: the test files of this folder are compiled together.
namespace AtalhosAoAbrir {

struct TAtalho {
    const char* Acao;
    QKeyCombination Tecla;
};
const TAtalho kAtalhos[] = {
    {"ActIncluir", Qt::CTRL | Qt::Key_I},  {"ActAlterar", Qt::CTRL | Qt::Key_A},
    {"ActVisualizar", Qt::CTRL | Qt::Key_S}, {"ActExcluir", Qt::CTRL | Qt::Key_Delete},
    {"ActExibir", Qt::CTRL | Qt::Key_E},   {"ActFiltros", Qt::CTRL | Qt::Key_F},
    {"ActImprimir", Qt::CTRL | Qt::Key_P},
};

// The side-menu buttons that open a query window in the main area.
const char* const kConsultas[] = {
    "BtnCalendarios", "BtnCursos",  "BtnEscolas",  "BtnServidores", "BtnTurmas",    "BtnAlunos",    "BtnHistoricos",
    "BtnTransferencias", "BtnAtas", "BtnLivros",   "BtnProdutos",   "BtnMovEstoque", "BtnRefeicoes", "BtnLogAcoes",
};

void Liberar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class AtalhosAoAbrir : public InicioComDocumentos {
protected:
    void Iniciar()
    {
        const QString banco = NovoBanco();
        m_principal = IniciarComAdministrador(banco);
        ASSERT_NE(m_principal, nullptr);
        SemearGradesConsultas(banco);
        m_janela = m_principal->JanelaPrincipal();
        m_janela->setWindowState(Qt::WindowNoState);
        m_janela->setGeometry(0, 0, Tela::kLargura, Tela::kAltura);
        m_janela->show();
        m_janela->activateWindow();
        Liberar();
    }

    // What the secretary does: the button's header brought forward in the
    // side menu, then a mouse click on the button. `semTeclado`: the main
    // window has not the keyboard when the click opens the window and takes
    // it right after, as just after the login box closed on a desktop that
    // hands the keyboard back only then. The query window opened (or brought
    // back), its grid showing its rows; null when none.
    TUIConsulta* ClicarNoMenu(const char* botao, bool semTeclado = false)
    {
        auto* menu = m_janela->MenuLateral();
        auto* alvo = Controle<QToolButton>(menu, botao);
        for (QWidget* w = alvo; w && w != menu; w = w->parentWidget())
            if (menu->indexOf(w) >= 0)
                menu->setCurrentWidget(w);
        Liberar();
        if (semTeclado)
            Ativar(&m_outraJanela);
        QTest::mouseClick(alvo, Qt::LeftButton);
        Liberar();
        if (semTeclado)
            Ativar(m_janela);
        QMdiSubWindow* moldura = m_janela->Area()->activeSubWindow();
        auto* consulta = moldura ? qobject_cast<TUIConsulta*>(moldura->widget()) : nullptr;
        if (consulta) {
            TGradeConsulta* grade = consulta->Grade();
            BancoTeste::EsperarAte([&] { return grade->model() && grade->model()->rowCount() > 0; }, 1000);
        }
        return consulta;
    }

    // The boxes and dialogs shown and the pages printed since `paginas`.
    QStringList Efeito(int paginas) const
    {
        QStringList efeito = Textos();
        for (int i = paginas; i < m_abertos.size(); ++i)
            efeito << QStringLiteral("[página]");
        return efeito;
    }

    // Presses the key where the main window has the focus, as the keyboard
    // does: nothing is clicked or focused first. What it did.
    QStringList Pressionar(QKeyCombination tecla)
    {
        Dialogos::LimparExibidos();
        const int paginas = int(m_abertos.size());
        QTest::keyClick(m_janela->windowHandle(), tecla.key(), tecla.keyboardModifiers());
        Liberar();
        return Efeito(paginas);
    }

    QStringList ClicarBotao(TUIConsulta* consulta, QAction* acao)
    {
        auto* botao = qobject_cast<QToolButton*>(consulta->Barra()->widgetForAction(acao));
        if (!botao) {
            ADD_FAILURE() << "no button for " << qPrintable(acao->objectName());
            return {};
        }
        Dialogos::LimparExibidos();
        const int paginas = int(m_abertos.size());
        botao->click();
        Liberar();
        return Efeito(paginas);
    }

    static void Fechar(TUIConsulta* consulta)
    {
        if (auto* moldura = qobject_cast<QMdiSubWindow*>(consulta->parentWidget()))
            moldura->close();
        Liberar();
    }

    static void Ativar(QWidget* janela)
    {
        janela->show();
        janela->activateWindow();
        BancoTeste::EsperarAte([janela] { return QApplication::activeWindow() == janela; }, 2000);
        Liberar();
    }

    TLGPrincipal* m_principal = nullptr;
    TUIPrincipal* m_janela = nullptr;
    // Another window of the desktop, holding the keyboard for a moment.
    QWidget m_outraJanela;
};

// Every key of every query window, each pressed right after the window
// opened from its side-menu button: the grid has the focus, and the key
// reaches its action and does what the button does, whether the main window
// had the keyboard when the click opened the window or took it just after.
TEST_F(AtalhosAoAbrir, CadaTeclaAgeLogoQueAJanelaAbre)
{
    Iniciar();
    for (const char* entrada : kConsultas) {
        SCOPED_TRACE(entrada);
        bool semTeclado = false;
        for (const TAtalho& atalho : kAtalhos) {
            SCOPED_TRACE(atalho.Acao);
            semTeclado = !semTeclado;
            SCOPED_TRACE(semTeclado ? "the keyboard came after the click" : "the keyboard was there");
            TUIConsulta* consulta = ClicarNoMenu(entrada, semTeclado);
            ASSERT_NE(consulta, nullptr) << "no query window";
            EXPECT_EQ(QApplication::focusWidget(), consulta->Grade()) << "the grid has the focus as the window opens";
            QAction* acao = consulta->Acao(atalho.Acao);
            ASSERT_NE(acao, nullptr);
            if (!acao->isVisible() || !acao->isEnabled()) {
                Fechar(consulta);
                continue;
            }
            if (consulta->Grade()->model() && consulta->Grade()->model()->rowCount() > 0)
                EXPECT_EQ(consulta->Grade()->currentIndex().row(), 0) << "the first row is current";
            QSignalSpy disparos(acao, &QAction::triggered);
            const QStringList pelaTecla = Pressionar(atalho.Tecla);
            EXPECT_EQ(disparos.count(), 1) << "the key does not reach its action as the window opens";
            EXPECT_EQ(pelaTecla, ClicarBotao(consulta, acao)) << "the key and the button differ";
            Fechar(consulta);
        }
    }
}

// The open window clicked again in the side menu, after the focus went
// elsewhere (the side menu's headers), takes the keys again.
TEST_F(AtalhosAoAbrir, JanelaAbertaClicadaDeNovoNoMenuRecebeAsTeclas)
{
    Iniciar();
    TUIConsulta* escolas = ClicarNoMenu("BtnEscolas");
    ASSERT_NE(escolas, nullptr);
    m_janela->MenuLateral()->setFocus(Qt::MouseFocusReason);
    Liberar();
    ASSERT_FALSE(escolas->isAncestorOf(QApplication::focusWidget()));
    ASSERT_EQ(ClicarNoMenu("BtnEscolas"), escolas) << "the open window is shown again";
    QSignalSpy filtros(escolas->Acao("ActFiltros"), &QAction::triggered);
    const QStringList pelaTecla = Pressionar(Qt::CTRL | Qt::Key_F);
    EXPECT_EQ(filtros.count(), 1);
    EXPECT_FALSE(pelaTecla.isEmpty()) << "the filter window of the schools opened";
}

}  // namespace AtalhosAoAbrir
