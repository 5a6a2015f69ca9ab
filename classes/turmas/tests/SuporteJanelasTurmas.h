#pragma once
// The class windows under test: the class database of SuporteTurmas, the
// class grid registered, a user logged in with the permissions a test asks
// for, and the query window opened by the logic as the dispatcher does.
#include "ControleTeste.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "SuporteAcesso.h"
#include "SuporteTurmas.h"

class TUIConsultaTurmas;

class TesteJanelasTurmas : public TesteTurmas {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new account whose profile permits exactly these (key, action) pairs,
    // logged in; every call replaces the user logged before.
    void Logar(const Acesso::TPares& permitidas);
    void LogarAdministrador();
    TUIConsultaTurmas* AbrirConsulta();
    // Makes the class of that code the grid's current row.
    static void IrPara(TUIConsultaTurmas* janela, int codigo);

private:
    int m_contas = 0;
};
