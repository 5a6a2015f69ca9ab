// The test support's checked lookup of a window's controls.
#include "ControleTeste.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest-spi.h>

TEST(Controle, AchaPeloNomeEPeloTipo)
{
    QDialog janela;
    auto* campo = new QLineEdit(&janela);
    campo->setObjectName(QStringLiteral("EdtNome"));
    // Comparing with the pointer itself shows that the very control created above is found, not
    // just one of the same type.
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtNome"), campo);
    EXPECT_EQ(Controle<QWidget>(&janela, "EdtNome"), campo) << "a base class finds it too";
}

TEST(Controle, AusenteFalhaComONomeSemDerrubarOTeste)
{
    QDialog janela;
    janela.setObjectName(QStringLiteral("TUIJanela"));
    (new QLineEdit(&janela))->setObjectName(QStringLiteral("EdtNome"));
    // Each case uses the control right after looking it up, so a lookup that returned null instead
    // of throwing would not pass unnoticed.
    struct TCaso {
        const char* Nome;
        std::function<void()> Procurar;
    };
    const TCaso casos[] = {
        {"EdtRenomeado", [&] { Controle<QLineEdit>(&janela, "EdtRenomeado")->setText(QStringLiteral("x")); }},
        {"EdtNome", [&] { Controle<QPushButton>(&janela, "EdtNome")->click(); }},  // the right name, another type
    };
    for (const TCaso& caso : casos) {
        std::string lancado;
        // Passes only if the block records exactly one non-fatal failure whose message contains
        // the control's name. The exception is caught inside the block so that the loop reaches
        // the next case.
        EXPECT_NONFATAL_FAILURE(
            {
                try {
                    caso.Procurar();
                } catch (const TControleAusente& e) {
                    lancado = e.Nome;
                }
            },
            std::string("control ") + caso.Nome);
        // The name stays empty when nothing is thrown, so this separates a lookup that stops the
        // test from one that only reports the failure.
        EXPECT_EQ(lancado, caso.Nome) << "the test stops at the missing control";
    }
}
