// What a secretary meets every day in the running program: Qt's own dialogs
// in Portuguese, the cursor over modal windows, the side menu before and
// after the login.
#include "ClsAplicacao.h"
#include "ClsCursorJanelasModais.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsTraducoes.h"
#include "SuportePrincipal.h"
#include "UntLGPrincipal.h"
#include "UntUIConfiguracoes.h"
#include "UntUIControleAcesso.h"
#include "UntUIGerenciamentoContas.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBox>
#include <QToolButton>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Drops every ampersand, so "&Não" compares equal to "Não". The text comes in by value, so the
// button's own text stays as it is.
QString SemAtalho(QString texto)
{
    return texto.remove(QLatin1Char('&'));
}

// Runs `acao` on the modal window as soon as it is shown; closes it should
// it never be found, so a test cannot hang on it.
void AoExibirModal(const std::function<void(QWidget*)>& acao)
{
    // The slot's captures are const, so the count sits behind a shared pointer and carries over
    // from one tick to the next.
    auto tentativas = std::make_shared<int>(0);
    auto* relogio = new QTimer(qApp);
    // The ticks are also delivered by the event loop a modal dialog runs inside its blocking call.
    // A test must therefore call this before the line that opens the dialog, since nothing after
    // that line runs until the dialog closes.
    QObject::connect(relogio, &QTimer::timeout, relogio, [relogio, tentativas, acao] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            relogio->deleteLater();
            // Stopped before the action runs: an action that processes events would otherwise be
            // entered again by the next tick.
            relogio->stop();
            acao(modal);
        } else if (++*tentativas > 200) {
            // At 10 ms a tick, the 201st tick without a modal window gives up, after about two
            // seconds.
            relogio->deleteLater();
            relogio->stop();
            ADD_FAILURE() << "no modal window was shown";
        }
    });
    relogio->start(10);
}

class Portugues : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Traducoes::CarregarQt(*qApp)) << "qt6-translations-l10n missing"; }
    void TearDown() override
    {
        // Done here and not at the end of the test that turns test mode off, so that it also
        // happens when an ASSERT leaves that test early.
        Dialogos::SetModoTeste(true);
        Dialogos::LimparExibidos();
    }
};
}

TEST_F(Portugues, ConfirmacaoDizSimENao)
{
    // A real box, as the user sees it.
    Dialogos::SetModoTeste(false);
    QStringList botoes;
    QString escape;
    QString padrao;
    // Queued before the confirmation below, which blocks until the box is answered. The locals
    // captured by reference outlive the call, and the expectations read them after it returns.
    AoExibirModal([&](QWidget* janela) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        ASSERT_NE(caixa, nullptr);
        for (QAbstractButton* b : caixa->buttons())
            botoes << SemAtalho(b->text());
        // A box without an escape or default button gives an empty string, which fails the
        // comparison below instead of dereferencing null.
        escape = caixa->escapeButton() ? SemAtalho(caixa->escapeButton()->text()) : QString();
        padrao = caixa->defaultButton() ? SemAtalho(caixa->defaultButton()->text()) : QString();
        // Comes last, once the texts are collected, because the click ends the box and lets the
        // confirmation return.
        caixa->button(QMessageBox::No)->click();
    });
    // A destructive confirmation: Enter must not delete.
    EXPECT_FALSE(TMensagem::Confirmacao(QStringLiteral("Deseja excluir a conta selecionada?"), Dialogos::BotaoNao));
    EXPECT_EQ(padrao, "Não") << "Enter answers no";
    // Sorted so that the order in which the box lists its buttons does not matter.
    botoes.sort();
    EXPECT_EQ(botoes, QStringList({"Não", "Sim"}));
    EXPECT_EQ(escape, "Não") << "Esc answers no";
}

TEST_F(Portugues, DialogoDeArquivosEmPortugues)
{
    QFileDialog dialogo(nullptr, QStringLiteral("Localizar arquivo"));
    // A native dialog would have no Qt child widgets, and the button box could not be found.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    auto* botoes = dialogo.findChild<QDialogButtonBox*>();
    ASSERT_NE(botoes, nullptr);
    EXPECT_EQ(SemAtalho(botoes->button(QDialogButtonBox::Open)->text()), "Abrir");
    EXPECT_EQ(SemAtalho(botoes->button(QDialogButtonBox::Cancel)->text()), "Cancelar");
}

namespace {
// Qt shows only the top override cursor, so the depth is found by popping them all and pushing
// them back. With Wait below Busy, Busy is popped first, then Wait; prepending yields Wait, Busy,
// which are pushed in that order, and the result is 2.
int AltitudeDaPilha()
{
    // The override cursors stacked now, given back as found.
    QList<QCursor> cursores;
    while (const QCursor* c = QGuiApplication::overrideCursor()) {
        // Copied before the restore, which invalidates the pointer to the top cursor.
        cursores.prepend(*c);
        QGuiApplication::restoreOverrideCursor();
    }
    for (const QCursor& c : cursores)
        QGuiApplication::setOverrideCursor(c);
    return int(cursores.size());
}
}

TEST(CursorJanelasModais, AmpulhetaSaiDaFrenteDaJanelaModalEVolta)
{
    TCursorJanelasModais::Instalar();
    TCursorJanelasModais::Instalar();  // once is enough
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    {
        QDialog modal;
        modal.setModal(true);
        modal.show();
        EXPECT_EQ(AltitudeDaPilha(), 0) << "no hourglass over the dialog";
        QDialog semModo;
        semModo.show();
        EXPECT_EQ(AltitudeDaPilha(), 0) << "a window that does not wait on the user changes nothing";
        // Hiding the modeless dialog must not bring the cursors back while the modal one is still
        // open.
        semModo.hide();
        EXPECT_EQ(AltitudeDaPilha(), 0);
        modal.hide();
        // An ASSERT, because the next line dereferences the top cursor, which is null on an empty
        // stack.
        ASSERT_EQ(AltitudeDaPilha(), 2);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor) << "in their order";
        modal.show();
        EXPECT_EQ(AltitudeDaPilha(), 0);
    }  // freed while shown
    EXPECT_EQ(AltitudeDaPilha(), 2);
    // One restore for each of the two cursors pushed above, so the application-wide stack does not
    // leak into later tests.
    QGuiApplication::restoreOverrideCursor();
    QGuiApplication::restoreOverrideCursor();
}

class Cursor : public Inicio {
protected:
    void SetUp() override
    {
        Inicio::SetUp();
        TCursorJanelasModais::Instalar();
    }
};

TEST_F(Cursor, NenhumaAmpulhetaSobreOLoginNemSobreAsJanelasDosModulos)
{
    const QString banco = NovoBanco();
    PreencherEstabelecimento(banco);
    BancoTeste::Conectar(banco);
    Acesso::CriarConta("ANA", "X", Acesso::CodigoPerfil("ADMINISTRADOR"));
    // Starts at -1, so a login handler that never ran fails the expectation of 0 too.
    int sobreOLogin = -1;
    Responder<TUIControleAcesso>([&](TUIControleAcesso* login) {
        // Shown inside the handler so that the depth is measured with the login really on screen,
        // before the credentials are typed.
        login->show();
        sobreOLogin = AltitudeDaPilha();
        Digitar(login, "EdtLogin", "ANA");
        Digitar(login, "EdtSenha", "X");
        Clicar(login, "BbtnOk");
        return login->result();
    });
    TLGPrincipal* principal = TLGPrincipal::Create();
    ASSERT_NE(principal, nullptr);
    // The login may complete only after Create has returned, so the test waits for it before
    // looking at the cursors.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return principal->JanelaPrincipal()->LoginRealizado(); }));
    EXPECT_EQ(sobreOLogin, 0);
    EXPECT_EQ(AltitudeDaPilha(), 0) << "every hourglass given back";

    // The settings (opened under the hourglass) and the accounts (without).
    for (const char* acao : {"ActConfiguracoes", "ActContasUsuarios"}) {
        int sobreAJanela = -1;
        Dialogos::EnfileirarAcao([&](QWidget* janela) {
            janela->show();
            sobreAJanela = AltitudeDaPilha();
            return int(QDialog::Rejected);
        });
        Controle<QAction>(principal->JanelaPrincipal(), acao)->trigger();
        EXPECT_EQ(sobreAJanela, 0) << acao;
        EXPECT_EQ(AltitudeDaPilha(), 0) << acao;
    }
}

TEST(MenuLateral, NadaHabilitadoAntesDoLogin)
{
    TUIPrincipal janela;
    for (const TAcaoPrincipal& a : TUIPrincipal::Acoes()) {
        EXPECT_FALSE(Controle<QAction>(&janela, a.Nome)->isEnabled()) << a.Nome;
        // Swaps the three-letter prefix: ActConfiguracoes leads to BtnConfiguracoes.
        const QString botao = QStringLiteral("Btn") + QString::fromLatin1(a.Nome).mid(3);
        EXPECT_FALSE(Controle<QToolButton>(&janela, botao)->isEnabled()) << a.Nome;
    }
}

TEST(MenuLateral, CadaPaginaMostraSeusBotoesInteirosSemRolar)
{
    TUIPrincipal janela;
    // Needed for the scroll bar check, since isVisible is false for any child of a hidden window.
    janela.show();
    QToolBox* menu = janela.MenuLateral();
    for (int i = 0; i < menu->count(); ++i) {
        menu->setCurrentIndex(i);
        // Lets the layout of the newly current page settle before widths are read.
        QApplication::processEvents();
        QWidget* pagina = menu->widget(i);
        QScrollArea* rolagem = nullptr;
        // QToolBox wraps each page in a scroll area it does not expose, so the search climbs the
        // page's parents until it meets one.
        for (QWidget* w = pagina->parentWidget(); w && !rolagem; w = w->parentWidget())
            rolagem = qobject_cast<QScrollArea*>(w);
        ASSERT_NE(rolagem, nullptr);
        EXPECT_FALSE(rolagem->horizontalScrollBar()->isVisible()) << menu->itemText(i).toStdString();
        for (const QToolButton* botao : pagina->findChildren<QToolButton*>())
            EXPECT_GE(botao->width(), botao->sizeHint().width()) << botao->objectName().toStdString();
    }
}
