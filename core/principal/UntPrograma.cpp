#include "UntPrograma.h"

#include "ClsAplicacao.h"
#include "ClsDialogos.h"
#include "ClsFiltroCampos.h"
#include "ClsGerenciadorFoco.h"
#include "ClsRegistroModulos.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGGerenciamentoContas.h"
#include "UntDatabaseAccess.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"
#include "UntUIErroConexao.h"
#include "UntUISplashScreen.h"

#include <QApplication>
#include <QMessageBox>

#include <libxml/parser.h>

void RegistrarModulos()
{
    RegistroModulos::Registrar(
        11, std::make_unique<THospedeSimples>([] {
            TLGPrincipal* principal = TLGPrincipal::Instancia();
            TLGGerenciamentoContas::ExibirContas(principal ? principal->JanelaPrincipal() : nullptr);
        }));
    RegistroModulos::Registrar(43, std::make_unique<THospedeSimples>([] {
                                   if (TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia())
                                       configuracoes->ExibirConfiguracoes();
                               }));
}

void InstalarAvisoConexaoPerdida()
{
    // The data layer calls this once, having marked the connection lost
    // first: an event that arrives while the window is open finds the
    // connection already given up and opens nothing more. The program is
    // asked to end when it returns.
    TDatabaseAccess::SetAoPerderConexao([] {
        TUIErroConexao janela(QApplication::activeWindow());
        Dialogos::Executar(&janela);
    });
}

int ExecutarVelkor(QApplication& app)
{
    {
        TUISplashScreen splash;
        Dialogos::Executar(&splash);
    }
    QApplication::setApplicationName(QStringLiteral("Velkor"));
    // Once, on this thread, before any worker touches XML.
    xmlInitParser();

    try {
        TLGConfiguracoes::Criar();
    } catch (const std::exception& e) {
        // Before the main window exists, the message is shown without owner
        // and the program halts at once.
        const auto* nossa = dynamic_cast<const Excecao*>(&e);
        Dialogos::Mensagem(QMessageBox::Critical, nossa ? nossa->Mensagem() : QString::fromUtf8(e.what()),
                           QMessageBox::Ok, QMessageBox::Ok);
        return 1;
    }

    // Every field that takes the focus shows the configured colour.
    const Cores::TCor corFoco = TLGConfiguracoes::Instancia()->CorCampoSelecionado();
    FiltroCampos::SetCorCampoFocado(Cores::ParaQColor(corFoco));
    RegistrarModulos();
    InstalarAvisoConexaoPerdida();
    TLGPrincipal::Create();
    TGerenciadorFoco foco(corFoco);
    const int resultado = app.exec();

    // Whatever ended the loop, nothing stays open.
    TLGPrincipal::Liberar();
    TLGConfiguracoes::Liberar();
    RegistroModulos::Limpar();
    return resultado;
}
