#pragma once
// Shared pieces of the access-control tests on a real database: profiles and
// accounts made through the data access, logins driven through the login
// window, and the dialogs shown; every module's tests log in through it.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ControleTeste.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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

// Answers the next login window with these texts and OK.
void ResponderLogin(const QString& login, const QString& senha);
// Logs in through the login window; fails the test when it does not.
TLGControleAcesso* Logar(const QString& login, const QString& senha);
// An account with the ADMINISTRADOR profile, logged in.
TLGControleAcesso* LogarAdministrador();

// The object names of the dialogs shown since the last clear.
QStringList Janelas();
}

// A database with an account of the ADMINISTRADOR profile logged in.
class TesteAdministrador : public TesteAcesso {
protected:
    void SetUp() override;
};
