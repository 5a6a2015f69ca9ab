#include "UntPrograma.h"

#include "ClsAjusteConteudo.h"
#include "ClsAplicacao.h"
#include "ClsCamposSomenteLeitura.h"
#include "ClsCoresQt.h"
#include "ClsCursorJanelasModais.h"
#include "ClsDialogos.h"
#include "ClsFiltroCampos.h"
#include "ClsGerenciadorFoco.h"
#include "ClsIconesBotoes.h"
#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "ClsSinais.h"
#include "NxqUIProgresso.h"
#include "ClsTraducoes.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntDatabaseAccess.h"
#include "UntLGPrincipal.h"
#include "UntModulosAcesso.h"
#include "UntModulosAcoes.h"
#include "UntModulosAlunos.h"
#include "UntLayoutsAtas.h"
#include "UntModulosAtas.h"
#include "UntModulosResultadosFinais.h"
#include "UntModulosBiblioteca.h"
#include "UntModulosCalendarios.h"
#include "UntModulosCancelamento.h"
#include "UntModulosCenso.h"
#include "UntModulosImportacaoCenso.h"
#include "UntModulosConfiguracoes.h"
#include "UntModulosDiarios.h"
#include "UntDocumentosAlunos.h"
#include "UntModulosCursos.h"
#include "UntCadastroEscolas.h"
#include "UntModulosEscolas.h"
#include "UntModulosFinalizacao.h"
#include "UntModulosGraficos.h"
#include "UntModulosHistoricos.h"
#include "UntRegistroLayoutsHistorico.h"
#include "UntModulosMatricula.h"
#include "UntModulosMerenda.h"
#include "UntModulosLancamentos.h"
#include "UntModulosNotas.h"
#include "UntModulosRefeicoes.h"
#include "UntModulosRelatorios.h"
#include "UntModulosServidores.h"
#include "UntModulosTurmas.h"
#include "UntUIErroConexao.h"
#include "UntUIPrincipal.h"
#include "UntUISplashScreen.h"

#include <QApplication>

#include <libxml/parser.h>

void RegistrarModulos()
{
    // One line per subsystem: each registers its modules from its own folder.
    RegistrarModulosAcesso();
    RegistrarModulosConfiguracoes();
    RegistrarModulosCalendarios();
    RegistrarModulosCursos();
    RegistrarModulosEscolas();
    RegistrarCadastroEscolas();
    RegistrarModulosServidores();
    RegistrarModulosAcoes();
    RegistrarModulosMerenda();
    RegistrarModulosRefeicoes();
    RegistrarModulosTurmas();
    RegistrarModulosDiarios();
    RegistrarModulosAlunos();
    RegistrarModulosHistoricos();
    RegistrarLayoutsHistorico();
    RegistrarModulosAtas();
    RegistrarLayoutsAtas();
    RegistrarModulosResultadosFinais();
    RegistrarModulosCancelamento();
    RegistrarModulosNotas();
    RegistrarModulosMatricula();
    RegistrarModulosLancamentos();
    RegistrarModulosFinalizacao();
    RegistrarModulosBiblioteca();
    RegistrarModulosCenso();
    RegistrarModulosImportacaoCenso();
    RegistrarModulosRelatorios();
    RegistrarModulosGraficos();
    RegistrarDocumentosAlunos();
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
    Sinais::Instalar();  // Ctrl+C and kill end the program as "Sair" does
    // The boxes of the seam are Qt's.
    Dialogos::InstalarQt();
    Traducoes::CarregarQt(app);
    TCursorJanelasModais::Instalar();
    // Tool buttons with their icons; grid columns and combo boxes as wide as
    // what they hold.
    IconesBotoes::Instalar();
    AjusteConteudo::Instalar();
    // A long name in a field that only shows it reads from its start.
    CamposSomenteLeitura::Instalar();
    // Long operations (exports, census) show the one progress window.
    TLGProgresso::Instalar();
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
        Dialogos::Mensagem(Dialogos::IconeErro, nossa ? nossa->Mensagem() : QString::fromUtf8(e.what()),
                           Dialogos::BotaoOk, Dialogos::BotaoOk);
        return 1;
    }

    // Every field that takes the focus shows the configured colour, and Enter
    // moves on, from the first window that takes input: the start-up may open
    // the settings (no database, or the establishment of a first run) before
    // the main window.
    const Cores::TCor corFoco = TLGConfiguracoes::Instancia()->CorCampoSelecionado();
    FiltroCampos::SetCorCampoFocado(Cores::ParaQColor(corFoco));
    TGerenciadorFoco foco(corFoco);
    RegistrarModulos();
    InstalarAvisoConexaoPerdida();
    TLGPrincipal::Create();
    const int resultado = app.exec();

    // Whatever ended the loop, nothing stays open.
    TLGPrincipal::Liberar();
    TLGConfiguracoes::Liberar();
    RegistroModulos::Limpar();
    RegistroLogicas::Limpar();
    return resultado;
}
