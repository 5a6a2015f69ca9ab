// The search dialog "Localizar" over a real database: the chosen calendar
// comes fully loaded and belongs to the caller, the typed text narrows the
// list, Up and Down move it from the text, an empty list gives nothing.
#include "ClsDialogos.h"
#include "SuporteCalendarios.h"
#include "UntLGCalendarios.h"
#include "UntUILocalizarCalendarios.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Drives the search dialog as a user would and checks what LocalizarCalendario hands back. SetUp
// stores three calendars that differ in title, so the row counts in both tests start from 3.
// NaJanela is given the steps first and the call to the logic then opens the dialog they act on,
// so each block must come before its call. Tecla stands in for the keyboard.
class LocalizarCalendarios : public TesteCalendarios {
protected:
    void SetUp() override
    {
        TesteCalendarios::SetUp();
        CriarTipos();
        for (const char* titulo : {"MANHÃ", "TARDE", "NOITE"}) {
            std::unique_ptr<TCalendario> calendario = Calendario2026(QString::fromUtf8(titulo));
            // A fatal failure here also keeps the test body from running, so the counts below
            // never start from fewer than three calendars.
            ASSERT_TRUE(TLGCalendarios::Criar()->PersistirCalendario(EnAcao::Inclusao, *calendario, false));
        }
    }

    static void Tecla(QWidget* campo, int tecla)
    {
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the list can be checked on the next
        // line, and the event may live on the stack.
        QApplication::sendEvent(campo, &evento);
    }
};

TEST_F(LocalizarCalendarios, EscolhidoVemCompletoEOTextoEstreitaALista)
{
    NaJanela<TUILocalizarCalendarios>([](TUILocalizarCalendarios* j) {
        EXPECT_EQ(Controle<QLabel>(j, "LblNomeModulo")->text(), QStringLiteral("Localizar calendário escolar"));
        QTableView* lista = Controle<QTableView>(j, "DbgLocalizaCalendario");
        EXPECT_EQ(lista->model()->rowCount(), 3);
        EXPECT_EQ(lista->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Título"));
        auto* texto = Controle<QLineEdit>(j, "EdtParametrosLocalizar");
        // One letter that TARDE and NOITE hold in different places and MANHÃ lacks: the match is
        // anywhere in the title, not only at its start.
        texto->setText(QStringLiteral("T"));  // TARDE, NOITE
        EXPECT_EQ(lista->model()->rowCount(), 2);
        Tecla(texto, Qt::Key_Down);
        // A single Down reaches row 1, so row 0 was already current after the filter.
        EXPECT_EQ(lista->currentIndex().row(), 1);
        EXPECT_EQ(texto->cursorPosition(), 1) << "the cursor stays in the text";
        texto->setText(QStringLiteral("NOITE"));
        EXPECT_EQ(lista->model()->rowCount(), 1);
        // No key is pressed after the list shrinks to one row, so OK must take NOITE without a new
        // selection.
        Controle<QPushButton>(j, "BtnOk")->click();
    });
    std::unique_ptr<TCalendario> escolhido = TLGCalendarios::Criar()->LocalizarCalendario();
    ASSERT_NE(escolhido, nullptr);
    EXPECT_EQ(escolhido->Titulo(), QStringLiteral("NOITE"));
    EXPECT_EQ(escolhido->CountDias(), 230) << "with its days";
    EXPECT_EQ(escolhido->TipoEventoInicio()->Sigla(), QStringLiteral("IPL"));
}

TEST_F(LocalizarCalendarios, ListaVaziaOuCanceladaNaoDaNada)
{
    NaJanela<TUILocalizarCalendarios>([](TUILocalizarCalendarios* j) {
        // OK is pressed with no row to take; the result must be null, not an empty calendar.
        Controle<QLineEdit>(j, "EdtParametrosLocalizar")->setText(QStringLiteral("NENHUM"));
        Controle<QPushButton>(j, "BtnOk")->click();
    });
    EXPECT_EQ(TLGCalendarios::Criar()->LocalizarCalendario(), nullptr);
    NaJanela<TUILocalizarCalendarios>(
        [](TUILocalizarCalendarios* j) { Controle<QPushButton>(j, "BtnCancelar")->click(); });
    EXPECT_EQ(TLGCalendarios::Criar()->LocalizarCalendarioEscola(0, QString(), QStringLiteral("Calendário da merenda")),
              nullptr);
    // A later search starts from the whole list again.
    NaJanela<TUILocalizarCalendarios>([](TUILocalizarCalendarios* j) {
        EXPECT_EQ(Controle<QTableView>(j, "DbgLocalizaCalendario")->model()->rowCount(), 3);
        Controle<QPushButton>(j, "BtnCancelar")->click();
    });
    // The result is of no interest: this call opens the dialog, and without it the checks above
    // would not run.
    TLGCalendarios::Criar()->LocalizarCalendario();
}

}  // namespace
