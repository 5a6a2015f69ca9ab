#pragma once
// Shared pieces of the access-control tests on a real database: profiles and
// accounts made through the data access, logins driven through the login
// window, and what the log and the message boxes received.
#include "BancoTeste.h"
#include "ControleTeste.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

// A text from a UTF-8 literal. Comparing a QString with a long non-ASCII
// literal directly gives wrong answers in this Qt version.
inline QString U8(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Readable texts in the test failures.
inline void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

class QDialog;
class QWidget;
class TLGControleAcesso;

// A test with its own database; password digests use few iterations (the
// stored form keeps its count), and no access control outlives the test.
class TesteAcesso : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;
};

namespace Acesso {
using TPares = QList<QPair<QString, QString>>;

// A profile whose listed (key, action) entries are permitted, in that order.
int CriarPerfil(const QString& nome, const TPares& permitidas = {});
int CodigoPerfil(const QString& nome);
// An account with the password's digest (the password as the edits would
// send it: upper case).
int CriarConta(const QString& login, const QString& senha, int codigoPerfil, bool ativa = true,
               const QString& nome = QString());
// Writes a stored digest as it is (an old MD5 one, say).
void GravarSenhaArmazenada(const QString& login, const QString& armazenada);
QString SenhaArmazenada(const QString& login);
int QuantidadeContas();

// Types into a field key by key, as a user would (validators apply).
void Digitar(QWidget* janela, const char* campo, const QString& texto);
void Clicar(QWidget* janela, const char* botao);

// Answers the next login window with these texts and OK.
void ResponderLogin(const QString& login, const QString& senha);
// Logs in through the login window; fails the test when it does not.
TLGControleAcesso* Logar(const QString& login, const QString& senha);
// An account with the ADMINISTRADOR profile, logged in.
TLGControleAcesso* LogarAdministrador();

// Answers the next dialog with `acao` on it, typed as the dialog's class.
template <class T>
void Responder(std::function<int(T*)> acao);

// The texts of the action log, oldest first.
QStringList LinhasLog();
// The texts of the message boxes shown since the last clear.
QStringList Mensagens();
// The object names of the dialogs shown since the last clear.
QStringList Janelas();
}

#include "ClsDialogos.h"

template <class T>
void Acesso::Responder(std::function<int(T*)> acao)
{
    Dialogos::EnfileirarAcao([acao](QWidget* janela) {
        T* tipada = qobject_cast<T*>(janela);
        if (!tipada) {
            ADD_FAILURE() << "unexpected dialog " << (janela ? janela->objectName().toStdString() : "(message box)");
            return 0;
        }
        return acao(tipada);
    });
}
