/*
 * Carries out the dialog seam's requests with Qt's modal windows. Prompts and file choices are
 * built here and pass through Executar, which records them and then takes a queued answer, rejects
 * in test mode or runs the dialog. Mensagem runs its box directly instead. What the user typed or
 * chose travels back in the request object, which changes only on acceptance.
 */
#include "ClsDialogos.h"

#include "ClsRegistroTela.h"
#include "IntDialogosTeste.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconeQt(Dialogos::EnIcone icone)
{
    switch (icone) {
    case Dialogos::IconeAviso:
        return QMessageBox::Warning;
    case Dialogos::IconeErro:
        return QMessageBox::Critical;
    case Dialogos::IconePergunta:
        return QMessageBox::Question;
    case Dialogos::IconeInformacao:
        break;
    }
    return QMessageBox::Information;
}

// Buttons and results cross the seam as bare numbers through casts, so the build must stop if the
// two sets of values ever part.
static_assert(int(QMessageBox::Ok) == Dialogos::BotaoOk && int(QMessageBox::Yes) == Dialogos::BotaoSim &&
              int(QMessageBox::No) == Dialogos::BotaoNao && int(QMessageBox::Cancel) == Dialogos::BotaoCancelar);
static_assert(int(QDialog::Accepted) == Dialogos::Aceito && int(QDialog::Rejected) == Dialogos::Rejeitado);

class TDialogosQt : public Dialogos::IDialogos {
public:
    int Mensagem(Dialogos::EnIcone icone, const QString& titulo, const QString& texto, Dialogos::TBotoes botoes,
                 Dialogos::EnBotao padrao, Dialogos::EnBotao escape) override
    {
        QMessageBox caixa(IconeQt(icone), titulo, texto, QMessageBox::StandardButtons(botoes),
                          QApplication::activeWindow());
        caixa.setObjectName(QStringLiteral("CaixaMensagem"));
        caixa.setEscapeButton(QMessageBox::StandardButton(escape));
        if (padrao != Dialogos::BotaoNenhum)
            caixa.setDefaultButton(QMessageBox::StandardButton(padrao));
        return caixa.exec();
    }

    bool PedirTexto(Dialogos::TPedidoTexto& pedido) override
    {
        QInputDialog pergunta(QApplication::activeWindow());
        pergunta.setObjectName(pedido.Nome);
        pergunta.setWindowTitle(pedido.Titulo);
        pergunta.setLabelText(pedido.Rotulo);
        pergunta.setInputMode(QInputDialog::TextInput);
        pergunta.setTextEchoMode(pedido.Senha ? QLineEdit::Password : QLineEdit::Normal);
        pergunta.setTextValue(pedido.Valor);
        if (Dialogos::Executar(&pergunta) != QDialog::Accepted)
            return false;
        pedido.Valor = pergunta.textValue();
        return true;
    }

    bool EscolherArquivo(Dialogos::TPedidoArquivo& pedido) override
    {
        QFileDialog escolha(QApplication::activeWindow(), pedido.Titulo, pedido.Pasta, pedido.Filtro);
        escolha.setObjectName(pedido.Nome);
        escolha.setAcceptMode(pedido.Salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        escolha.setFileMode(pedido.Salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // first() needs a non-empty list, so an acceptance without a file counts as a refusal and
        // leaves the request as it was.
        if (Dialogos::Executar(&escolha) != QDialog::Accepted || escolha.selectedFiles().isEmpty())
            return false;
        pedido.Arquivo = escolha.selectedFiles().first();
        return true;
    }
};

}

namespace Dialogos {

void EnfileirarAcao(std::function<int(QWidget*)> acao)
{
    // Naming the std::function type picks the overload taking a QObject; the bare lambda would fit
    // both overloads. An object that is not a widget reaches the action as null.
    EnfileirarAcao(std::function<int(QObject*)>(
        [acao = std::move(acao)](QObject* dialogo) { return acao(qobject_cast<QWidget*>(dialogo)); }));
}

int Executar(QDialog* dialogo)
{
    // Recorded before the branches, so answered, refused and shown dialogs are all registered.
    const TExibido exibido{dialogo->objectName(), dialogo->windowTitle(), QString()};
    Registrar(exibido);
    // The queue comes before the test-mode check, so a queued answer wins there too. Neither
    // branch runs exec(), hence the result is set by hand for callers that read it from the
    // dialog.
    if (HaResposta()) {
        const int r = Responder(dialogo);
        dialogo->setResult(r);
        return r;
    }
    if (ModoTeste()) {
        AvisarNaoRespondido(exibido);
        dialogo->setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return dialogo->exec();
}

void InstalarQt()
{
    Instalar(std::make_unique<TDialogosQt>());
    // Tells a script driving the program from outside what it shows (off
    // unless asked for by the environment).
    RegistroTela::Instalar();
}

}
