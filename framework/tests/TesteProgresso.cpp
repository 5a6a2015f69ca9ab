// The shared progress window and its driver: Cancelar stops the work at its
// next step with "cancelado".
#include "IntProgresso.h"
#include "NxqExcecoes.h"
#include "NxqUIProgresso.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Progresso, CancelarParaOTrabalhoNoPassoSeguinte)
{
    TLGProgresso::Iniciar(10, QStringLiteral("Exportação"), QStringLiteral("Exportando dados..."));
    TUIProgresso* janela = TUIProgresso::Instancia();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), "Exportação");
    EXPECT_EQ(janela->LblTarefa()->text(), "Exportando dados...");
    EXPECT_TRUE(janela->ImgIconeModulo()->isHidden());
    EXPECT_EQ(janela->PgrExportacao()->maximum(), 10);

    // The user presses Cancelar while the third step runs.
    int feitos = 0;
    QString mensagem;
    try {
        for (int i = 0; i < 10; ++i) {
            if (i == 2)
                QTimer::singleShot(0, janela->BbtnCancelar(), &QPushButton::click);
            ++feitos;
            TLGProgresso::Incrementar(1);
        }
    } catch (const OperacaoCanceladaException& e) {
        mensagem = e.Mensagem();
    }
    EXPECT_EQ(mensagem, "cancelado");
    // The third step was counted before its Incrementar threw. The bar also stands at 3, so the
    // step is added before the cancel is raised.
    EXPECT_EQ(feitos, 3);
    EXPECT_FALSE(janela->isVisible()) << "hidden by Cancelar";
    EXPECT_EQ(janela->PgrExportacao()->value(), 3);
    // Cancelling only hides the window; Finalizar is what removes the instance, and the janela
    // pointer must not be used after it.
    TLGProgresso::Finalizar();
    EXPECT_EQ(TUIProgresso::Instancia(), nullptr);

    // The next long operation gets a fresh window, not cancelled.
    TLGProgresso::Iniciar(3, QStringLiteral("Censo"), QStringLiteral("Gerando..."));
    ASSERT_NE(TUIProgresso::Instancia(), nullptr);
    EXPECT_FALSE(TUIProgresso::Instancia()->Cancelado());
    // Iniciar without a Finalizar in between keeps the open window and changes its text.
    TLGProgresso::Iniciar(0, QStringLiteral("Censo"), QStringLiteral("Gravando..."));
    EXPECT_EQ(TUIProgresso::Instancia()->LblTarefa()->text(), "Gravando...");
    EXPECT_EQ(TUIProgresso::Instancia()->PgrExportacao()->maximum(), 3) << "a maximum of 0 keeps the bar's";
    EXPECT_NO_THROW(TLGProgresso::Incrementar(3));
    TLGProgresso::Finalizar();
}

TEST(Progresso, SemJanelaNadaAcontece)
{
    // A maximum of 0 creates no window when none is open. The steps that follow must then do
    // nothing instead of failing.
    TLGProgresso::Iniciar(0, QStringLiteral("Exportação"), QStringLiteral("..."));
    EXPECT_EQ(TUIProgresso::Instancia(), nullptr);
    EXPECT_NO_THROW(TLGProgresso::Incrementar(1));
    EXPECT_NO_THROW(TLGProgresso::Finalizar());
}

TEST(Progresso, JanelaInstaladaComoOProgressoDoPrograma)
{
    // From here on, code that knows only the IProgresso interface drives the window through
    // Progresso::Atual().
    TLGProgresso::Instalar();
    IProgresso& progresso = Progresso::Atual();
    progresso.Iniciar(5, QStringLiteral("Exportação"), QStringLiteral("Exportando dados..."));
    ASSERT_NE(TUIProgresso::Instancia(), nullptr);
    {
        // Declared outside the try so that it outlives the catch. Its destructor ends the progress
        // when the block is left, which is why the window is gone right after it.
        Progresso::TFinalizador finalizador(progresso);
        QTimer::singleShot(0, TUIProgresso::Instancia()->BbtnCancelar(), &QPushButton::click);
        try {
            for (int i = 0; i < 5; ++i)
                progresso.Incrementar(1);
            // Reached only if all five steps run without the cancel throwing.
            ADD_FAILURE() << "the cancel must stop the work";
        } catch (const std::exception& e) {
            // The work's caller catches a plain std::exception, and this call is how it tells a
            // cancel from a real error.
            EXPECT_TRUE(Progresso::Cancelado(e));
        }
    }
    EXPECT_EQ(TUIProgresso::Instancia(), nullptr) << "finished on the way out";
    // The installed progress is global state, so it is removed to keep it out of the tests that
    // run later.
    Progresso::Definir(nullptr);
}
