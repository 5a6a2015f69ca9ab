// The print observation dialog "Impressão" on the offscreen platform.
#include "ClsDialogos.h"
#include "JanelasTeste.h"
#include "NxqImpressaoUtils.h"
#include "UntUIImpressaoDocumentos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

// The dialog is only built, not shown, since its texts, tab caption and size can already be read
// from the widgets. Each control is looked up by the object name handed to Controle.
TEST(ImpressaoDocumentos, JanelaComSeusControles)
{
    TUIImpressaoDocumentos janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Impressão"));
    EXPECT_EQ(janela.size(), QSize(460, 318));
    EXPECT_EQ(Controle<QLabel>(&janela, "LblTitulo")->text(), QStringLiteral("Impressão de documentos"));
    EXPECT_EQ(Controle<QTabWidget>(&janela, "PgcOpcoes")->tabText(0), QStringLiteral("Opções"));
    EXPECT_EQ(Controle<QPushButton>(&janela, "BtnImprimir")->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(Controle<QPushButton>(&janela, "BtnCancelar")->text(), QStringLiteral("Cancelar"));
}

TEST(ImpressaoDocumentos, ObservacaoEmMaiusculasSemApostrofoEComLimite)
{
    TUIImpressaoDocumentos janela;
    janela.show();
    auto* memo = Controle<QPlainTextEdit>(&janela, "MemObservacao");
    memo->setFocus();
    // The 18 typed characters give 17: the apostrophe is dropped and the rest turn into capitals,
    // accented letters included, so "d'ávila" ends as "DÁVILA".
    Teclar(memo, QStringLiteral("aluno d'ávila, ção"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ALUNO DÁVILA, ÇÃO"));
    // The caret stays where the typing goes on.
    Teclar(memo, QStringLiteral("!"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ALUNO DÁVILA, ÇÃO!"));

    // Pasted text obeys the same rules and the size.
    memo->clear();
    // Text inserted at once sends no key events, so the limit has to hold on the content itself.
    // The expected length is the constant, which must stay at or below 1200 for this check to
    // hold.
    memo->insertPlainText(QString(1200, QLatin1Char('x')));
    EXPECT_EQ(memo->toPlainText(), QString(TUIImpressaoDocumentos::kTamanhoObservacao, QLatin1Char('X')));
}

TEST(ImpressaoDocumentos, ImprimirDevolveAObservacaoQueSubstituiOMarcador)
{
    // Queued before PedirObservacao, because that call returns after the dialog is closed and
    // leaves no later point at which to press a button.
    Dialogos::EnfileirarAcao([](QWidget* janela) {
        Teclar(Controle<QPlainTextEdit>(janela, "MemObservacao"), QStringLiteral("transferido em <março>"));
        Controle<QPushButton>(janela, "BtnImprimir")->click();
        // Read after the click, so it is the result the button itself set.
        return qobject_cast<QDialog*>(janela)->result();
    });
    QString observacao;
    ASSERT_TRUE(TUIImpressaoDocumentos::PedirObservacao(observacao));
    EXPECT_EQ(observacao, QStringLiteral("TRANSFERIDO EM <MARÇO>"));
    // The observation comes back as plain text. It is escaped when it takes the marker's place, so
    // "<MARÇO>" reaches the page as "&lt;MARÇO&gt;".
    const QString pagina = ImpressaoUtils::PreencherModelo(
        QStringLiteral("<p>Obs.: {OBSERVACOES DOCUMENTOS DECLARACOES}</p>"),
        {{ImpressaoUtils::kMarcadorObservacoes, observacao}});
    EXPECT_EQ(pagina, QStringLiteral("<p>Obs.: TRANSFERIDO EM &lt;MARÇO&gt;</p>"));

    // Cancelar: no observation, nothing printed.
    Dialogos::EnfileirarAcao([](QWidget* janela) {
        Teclar(Controle<QPlainTextEdit>(janela, "MemObservacao"), QStringLiteral("x"));
        Controle<QPushButton>(janela, "BtnCancelar")->click();
        return qobject_cast<QDialog*>(janela)->result();
    });
    // A known value beforehand shows that cancelling leaves the caller's string untouched.
    observacao = QStringLiteral("anterior");
    EXPECT_FALSE(TUIImpressaoDocumentos::PedirObservacao(observacao));
    EXPECT_EQ(observacao, QStringLiteral("anterior"));
    // Zero left means both queued actions were used, one for each dialog opened.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
}
