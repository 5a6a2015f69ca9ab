// A field the user cannot type into shows its text from the start, with the
// whole of it as its tooltip while it does not fit, whatever made it
// read-only and whenever its text came; a field she types into keeps its
// caret where she left it.
#include "JanelasTeste.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

namespace {
const QString kLongo = QStringLiteral("ESCOLA MUNICIPAL DE ENSINO FUNDAMENTAL PROFESSORA ANA MARIA DA CONCEIÇÃO");
const QString kCurto = QStringLiteral("ESCOLA A");
}  // namespace

TEST(CamposSomenteLeitura, TextoDesdeOInicioEInteiroNaDica)
{
    const struct {
        const char* Nome;
        std::function<void(QLineEdit*, QLineEdit*)> Preparar;  // the field, the one before it
        QString Texto;
        bool Inicio;  // the start in sight, not the end
        bool Dica;    // the whole text as tooltip
    } casos[] = {
        {"read-only, filled", [](QLineEdit* c, QLineEdit*) { c->setReadOnly(true); c->setText(kLongo); }, kLongo, true, true},
        {"read-only, short", [](QLineEdit* c, QLineEdit*) { c->setReadOnly(true); c->setText(kCurto); }, kCurto, true, false},
        {"disabled as in a view", [](QLineEdit* c, QLineEdit*) { c->setText(kLongo); c->setEnabled(false); }, kLongo, true, true},
        {"made read-only once filled", [](QLineEdit* c, QLineEdit*) { c->setText(kLongo); c->setReadOnly(true); }, kLongo, true,
         true},
        {"entered by Tab, read-only",
         [](QLineEdit* c, QLineEdit* antes) {
             c->setReadOnly(true);
             c->setText(kLongo);
             antes->setFocus();
             QTest::keyClick(antes, Qt::Key_Tab);
             EXPECT_TRUE(c->hasFocus());
         },
         kLongo, true, true},
        {"typed by her", [](QLineEdit* c, QLineEdit*) { Digitar(c, kLongo); }, kLongo, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QDialog janela;
        auto* layout = new QVBoxLayout(&janela);
        auto* antes = new QLineEdit(&janela);
        auto* campo = new QLineEdit(&janela);
        layout->addWidget(antes);
        layout->addWidget(campo);
        janela.resize(220, 80);
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        caso.Preparar(campo, antes);
        QApplication::processEvents();
        ASSERT_EQ(campo->text(), caso.Texto);
        const QString visivel = TextoVisivel(campo);
        EXPECT_EQ(caso.Texto.startsWith(visivel), caso.Inicio) << visivel.toStdString();
        EXPECT_EQ(DicaMostrada(campo), caso.Dica ? caso.Texto : QString());
        if (caso.Dica) {
            // Wide enough again: the whole shows, the tooltip goes.
            janela.resize(1000, 80);
            QApplication::processEvents();
            EXPECT_EQ(TextoVisivel(campo), caso.Texto);
            EXPECT_EQ(DicaMostrada(campo), QString());
        }
    }
}

// The tooltip a window gave a field stays its own, long text or not.
TEST(CamposSomenteLeitura, DicaDaJanelaFica)
{
    QDialog janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* campo = new QLineEdit(&janela);
    layout->addWidget(campo);
    campo->setToolTip(QStringLiteral("Escola do vínculo"));
    campo->setReadOnly(true);
    janela.resize(220, 60);
    janela.show();
    campo->setText(kLongo);
    QApplication::processEvents();
    EXPECT_TRUE(kLongo.startsWith(TextoVisivel(campo)));
    EXPECT_EQ(DicaMostrada(campo), QStringLiteral("Escola do vínculo"));
}
