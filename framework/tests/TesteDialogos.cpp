// The dialog seam's Qt side: boxes and prompts shown for real when no test
// answers them, and the lost-connection window.
#include "ClsAplicacao.h"
#include "ClsDialogos.h"
#include "ClsGerenciadorFoco.h"
#include "ClsMensagem.h"
#include "DialogosTeste.h"
#include "UntUIErroConexao.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

class DialogosQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogos::LimparExibidos();
        Dialogos::LimparRespostas();
        Aplicacao::RedefinirTermino();
    }
    void TearDown() override
    {
        Dialogos::SetModoTeste(true);
        Aplicacao::RedefinirTermino();
    }
};

// Runs `acao` on the modal window once it is up; a window that never comes
// up fails the test instead of blocking it.
template <class T>
void QuandoAbrir(std::function<void(T*)> acao)
{
    auto* espera = new QTimer(qApp);
    espera->setInterval(10);
    QObject::connect(espera, &QTimer::timeout, [espera, acao, tentativas = 0]() mutable {
        auto* janela = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!janela && ++tentativas < 200)
            return;
        espera->stop();
        espera->deleteLater();
        if (janela) {
            acao(janela);
            return;
        }
        ADD_FAILURE() << "the modal window never opened";
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialogo = qobject_cast<QDialog*>(w))
                dialogo->reject();
    });
    espera->start();
}

}

TEST_F(DialogosQt, ConfirmacaoDestrutivaMostradaDeVerdadeComNaoComoPadrao)
{
    // Test mode off: what the program does, on the offscreen platform too.
    Dialogos::SetModoTeste(false);
    QString texto;
    QuandoAbrir<QMessageBox>([&texto](QMessageBox* caixa) {
        texto = caixa->text();
        EXPECT_EQ(caixa->windowTitle(), "Velkor +");
        EXPECT_EQ(caixa->defaultButton(), caixa->button(QMessageBox::No));
        QTest::keyClick(caixa, Qt::Key_Return);  // a hurried Enter
    });
    EXPECT_FALSE(TMensagem::Confirmacao("Deseja excluir a conta selecionada?", Dialogos::BotaoNao));
    EXPECT_EQ(texto, "Deseja excluir a conta selecionada?");

    QuandoAbrir<QMessageBox>([](QMessageBox* caixa) { caixa->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(TMensagem::Confirmacao("Deseja excluir a conta selecionada?", Dialogos::BotaoNao));
}

TEST_F(DialogosQt, PedidoDeSenhaMascaradoDevolveOTexto)
{
    Dialogos::TPedidoTexto pedido{"DlgConfirmacaoSenha", "Confirmação de senha", "Digite a senha atual", "", true};
    Dialogos::EnfileirarAcao([](QWidget* janela) {
        auto* prompt = qobject_cast<QInputDialog*>(janela);
        EXPECT_NE(prompt, nullptr);
        if (!prompt)
            return int(QDialog::Rejected);
        EXPECT_EQ(prompt->labelText(), "Digite a senha atual");
        EXPECT_EQ(prompt->findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);
        prompt->setTextValue("segredo");
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Dialogos::PedirTexto(pedido));
    EXPECT_EQ(pedido.Valor, "segredo");
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Dialogos::Exibidos()[0].Tipo, "DlgConfirmacaoSenha");
    EXPECT_EQ(Dialogos::Exibidos()[0].Titulo, "Confirmação de senha");

    EXPECT_FALSE(Dialogos::PedirTexto(pedido)) << "unanswered in test mode: refused";
}

// While a test holds that only the boxes it answers are expected, a box, a
// dialog or a prompt it did not answer in advance takes its escape button
// (a dialog is rejected) and fails the test with its text or its name. One
// answered in advance takes the answer and fails nothing.
TEST_F(DialogosQt, CaixaOuDialogoSemRespostaFalhaOTesteComSeuTexto)
{
    const TSoCaixasRespondidas soRespondidas;
    int resposta = -1;
    EXPECT_NONFATAL_FAILURE(resposta = Dialogos::Mensagem(Dialogos::IconePergunta, "Deseja salvar as notas da turma?",
                                                          Dialogos::BotaoSim | Dialogos::BotaoNao, Dialogos::BotaoNao),
                            "Deseja salvar as notas da turma?");
    EXPECT_EQ(resposta, Dialogos::BotaoNao) << "the escape button";

    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("TUICadastroNotas"));
    dialogo.setWindowTitle(QStringLiteral("Lançamento de notas"));
    EXPECT_NONFATAL_FAILURE(resposta = Dialogos::Executar(&dialogo), "TUICadastroNotas");
    EXPECT_EQ(resposta, int(QDialog::Rejected));

    Dialogos::TPedidoTexto pedido{"DlgConfirmacaoSenha", "Confirmação de senha", "Digite a senha atual", "", true};
    bool aceito = true;
    EXPECT_NONFATAL_FAILURE(aceito = Dialogos::PedirTexto(pedido), "DlgConfirmacaoSenha");
    EXPECT_FALSE(aceito);

    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    EXPECT_EQ(Dialogos::Mensagem(Dialogos::IconePergunta, "Deseja salvar as notas da turma?",
                                 Dialogos::BotaoSim | Dialogos::BotaoNao, Dialogos::BotaoNao),
              Dialogos::BotaoSim);
    Dialogos::EnfileirarResposta(QDialog::Accepted);
    EXPECT_EQ(Dialogos::Executar(&dialogo), int(QDialog::Accepted));
}

TEST_F(DialogosQt, JanelaDeConexaoPerdida)
{
    TUIErroConexao janela;
    EXPECT_EQ(janela.windowTitle(), "Conexão com o banco de dados");
    ASSERT_NE(janela.findChild<QPushButton*>("BtnFinalizar"), nullptr);
    EXPECT_EQ(janela.findChild<QPushButton*>("BtnFinalizar")->text(), "Finalizar");
}

// With the focus manager of the program, whose Enter moves on in data entry,
// one Enter in the field of Qt's own dialogs answers them.
TEST_F(DialogosQt, EnterConfirmaOsDialogosDoQtDeUmaVez)
{
    Dialogos::SetModoTeste(false);
    TGerenciadorFoco foco;
    const auto enter = [](QDialog* dialogo, QLineEdit* campo, const QString& texto) {
        if (!campo) {
            ADD_FAILURE() << "no text field in " << dialogo->metaObject()->className();
            dialogo->reject();
            return;
        }
        QApplication::setActiveWindow(dialogo);
        campo->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
    };

    QTemporaryDir pasta;
    Dialogos::TPedidoArquivo arquivo{"DlgSalvar", "Salvar como", "Arquivos de texto (*.txt)", pasta.path(), true, {}};
    QuandoAbrir<QFileDialog>([&](QFileDialog* dialogo) {
        enter(dialogo, dialogo->findChild<QLineEdit*>("fileNameEdit"), "notas.txt");
    });
    ASSERT_TRUE(Dialogos::EscolherArquivo(arquivo));
    EXPECT_EQ(arquivo.Arquivo, pasta.filePath("notas.txt"));

    Dialogos::TPedidoTexto pedido{"DlgConfirmacaoSenha", "Confirmação de senha", "Digite a senha atual", "", true};
    QuandoAbrir<QInputDialog>([&](QInputDialog* prompt) { enter(prompt, prompt->findChild<QLineEdit*>(), "segredo"); });
    ASSERT_TRUE(Dialogos::PedirTexto(pedido));
    EXPECT_EQ(pedido.Valor, "segredo");
}
