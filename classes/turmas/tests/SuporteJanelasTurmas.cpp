/*
 * Prepares and clears the shared state that the class window tests run on, and gives them helpers
 * to log in, open the query window and select a class. A test logs in through Logar or
 * LogarAdministrador, each replacing the previous access control, then opens the window and moves
 * to a row.
 */
#include "SuporteJanelasTurmas.h"

#include "ClsConjuntoDados.h"
#include "ClsRegistroModulos.h"
#include "ClsSenha.h"
#include "NxqGradeConsulta.h"
#include "NxqModeloGrade.h"
#include "UntColunasTurmas.h"
#include "UntLGControleAcesso.h"
#include "UntModulosCalendarios.h"
#include "UntModulosCursos.h"
#include "UntModulosEscolas.h"
#include "UntModulosServidores.h"
#include "UntUIConsultaTurmas.h"

#include <QCoreApplication>

void TesteJanelasTurmas::SetUp()
{
    TesteTurmas::SetUp();
    Senha::SetIteracoes(1000);
    RegistroConsultas::Registrar(DeclaracaoConsultaTurmas());
    // The logic objects a class reaches, as the program registers them.
    RegistrarModulosCalendarios();
    RegistrarModulosCursos();
    RegistrarModulosEscolas();
    RegistrarModulosServidores();
}

void TesteJanelasTurmas::TearDown()
{
    // The logic takes its open window along.
    TLGTurmas::Liberar();
    // Objects released with deleteLater wait for an event loop, which is not running here, so
    // their deletion is forced before the objects below go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TLGControleAcesso::Destruir();
    RegistroModulos::Limpar();
    // Checked before LimparRespostas discards the leftovers; EXPECT, unlike ASSERT, lets the
    // remaining cleanup run.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answered dialog never opened";
    Dialogos::LimparRespostas();
    TesteTurmas::TearDown();
}

void TesteJanelasTurmas::Logar(const Acesso::TPares& permitidas)
{
    TLGControleAcesso::Destruir();
    // The counter gives each call its own login and profile, such as USUARIO1 then USUARIO2, so
    // one test can switch between sets of permissions.
    const QString login = QStringLiteral("USUARIO%1").arg(++m_contas);
    Acesso::CriarConta(login, QStringLiteral("SENHA"), Acesso::CriarPerfil(QStringLiteral("PERFIL ") + login, permitidas));
    ASSERT_NE(Acesso::Logar(login, QStringLiteral("SENHA")), nullptr);
}

void TesteJanelasTurmas::LogarAdministrador()
{
    TLGControleAcesso::Destruir();
    ASSERT_NE(Acesso::LogarAdministrador(), nullptr);
}

TUIConsultaTurmas* TesteJanelasTurmas::AbrirConsulta()
{
    Logica().ExibirConsulta();
    auto* janela = static_cast<TUIConsultaTurmas*>(Logica().JanelaConsulta());
    janela->resize(1200, 600);
    return janela;
}

void TesteJanelasTurmas::IrPara(TUIConsultaTurmas* janela, int codigo)
{
    TConjuntoDados* dados = janela->Grade()->Dados();
    const int linha = dados->Localizar(0, codigo, 1000);
    // A failed ASSERT leaves just this helper; the calling test goes on unless it checks for the
    // failure.
    ASSERT_GE(linha, 0) << "class " << codigo << " is not in the grid";
    janela->Grade()->setCurrentIndex(janela->Grade()->Modelo()->index(linha, 1));
}
