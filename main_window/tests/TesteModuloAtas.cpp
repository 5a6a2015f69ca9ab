// The minutes module as a secretary opens it from the main window: the side
// menu's "Atas de resultados finais" opens the minutes query window on the
// stored minutes, Alterar reaches the editing form's place, and closing the
// window frees the minutes logic.
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "SuportePrincipal.h"
#include "UntLGAtas.h"
#include "UntUIPrincipal.h"
#include "UntUIConsultaAtas.h"

#include <QAction>
#include <QCoreApplication>

TEST_F(Inicio, AtasDaJanelaPrincipalAbremAConsultaDeAtas)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABATA (NOMEESCOLA, NOMETURMA, SITUACAO) "
                                                           "VALUES ('ESCOLA CENTRAL', '5º A', 'FINALIZADA')"));

    Controle<QAction>(JanelaPrincipal(), "ActAtas")->trigger();
    ASSERT_NE(TLGAtas::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaAtas*>(TLGAtas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr) << "the entry opens the minutes query window";
    auto* grade = Controle<TGradeConsulta>(consulta, "DbgConsultaAtas");
    EXPECT_TRUE(grade->TemLinhas());
    for (const char* acao : {"ActAlterar", "ActVisualizar", "ActImprimir", "ActImprimirAtaIndividual",
                             "ActImprimirAtasUnificadas", "ActExportar"})
        EXPECT_TRUE(Controle<QAction>(consulta, acao)->isEnabled()) << acao;

    // The editing form comes with a later build: it says so and nothing changes.
    grade->setCurrentIndex(grade->model()->index(0, 1));
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    EXPECT_EQ(Mensagens(), QStringList{U8("A janela de cadastro de atas de resultados finais ainda não está "
                                          "disponível nesta versão do sistema.")});
    EXPECT_TRUE(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT NOMETURMA FROM TABATA")).toString()
                == U8("5º A"));

    consulta->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TLGAtas::Instancia(), nullptr) << "closing the window frees the minutes logic";
}
