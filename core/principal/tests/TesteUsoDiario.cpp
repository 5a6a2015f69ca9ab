// What a secretary meets every day in the running program: Qt's own dialogs
// in Portuguese, the cursor over modal windows, the side menu before and
// after the login.
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsTraducoes.h"
#include "ControleTeste.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
QString SemAtalho(QString texto)
{
    return texto.remove(QLatin1Char('&'));
}

// Runs `acao` on the modal window as soon as it is shown; closes it should
// it never be found, so a test cannot hang on it.
void AoExibirModal(const std::function<void(QWidget*)>& acao)
{
    auto tentativas = std::make_shared<int>(0);
    auto* relogio = new QTimer(qApp);
    QObject::connect(relogio, &QTimer::timeout, relogio, [relogio, tentativas, acao] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            relogio->deleteLater();
            relogio->stop();
            acao(modal);
        } else if (++*tentativas > 200) {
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
    AoExibirModal([&](QWidget* janela) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        ASSERT_NE(caixa, nullptr);
        for (QAbstractButton* b : caixa->buttons())
            botoes << SemAtalho(b->text());
        escape = caixa->escapeButton() ? SemAtalho(caixa->escapeButton()->text()) : QString();
        caixa->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(TMensagem::Confirmacao(QStringLiteral("Deseja excluir a conta selecionada?")));
    botoes.sort();
    EXPECT_EQ(botoes, QStringList({"Não", "Sim"}));
    EXPECT_EQ(escape, "Não") << "Esc answers no";
}

TEST_F(Portugues, DialogoDeArquivosEmPortugues)
{
    QFileDialog dialogo(nullptr, QStringLiteral("Localizar arquivo"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    auto* botoes = dialogo.findChild<QDialogButtonBox*>();
    ASSERT_NE(botoes, nullptr);
    EXPECT_EQ(SemAtalho(botoes->button(QDialogButtonBox::Open)->text()), "Abrir");
    EXPECT_EQ(SemAtalho(botoes->button(QDialogButtonBox::Cancel)->text()), "Cancelar");
}
