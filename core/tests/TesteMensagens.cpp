/*
 * Exercises message boxes and text requests with no window layer: a test queues answers, the calls
 * consume them, and what would have been shown is recorded for the test to read back. With nothing
 * queued the answer is a refusal, so a test does not block. The last test checks paths built from
 * the program folder, which is global as well.
 */
#include "ClsAplicacao.h"
#include "ClsMensagem.h"
#include "IntDialogos.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"

#include <gtest/gtest.h>

class Mensagens : public ::testing::Test {
protected:
    // The queued answers and the record of boxes outlive a test, so leftovers from an earlier one
    // would change the answers, counts and indexes checked here.
    void SetUp() override
    {
        Dialogos::LimparExibidos();
        Dialogos::LimparRespostas();
        Aplicacao::RedefinirTermino();
    }
};

TEST_F(Mensagens, ConfirmacaoSoComSimENaoSemRespostaEhNao)
{
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    EXPECT_TRUE(TMensagem::Confirmacao("Excluir?"));
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    EXPECT_FALSE(TMensagem::Confirmacao("Excluir?"));
    EXPECT_FALSE(TMensagem::Confirmacao("Excluir?", Dialogos::BotaoNao))
        << "an unanswered box in a test is refused, never waited on";
    // An ASSERT because index 2 is read below; all three calls are recorded, the unanswered one
    // included.
    ASSERT_EQ(Dialogos::Exibidos().size(), 3);
    EXPECT_EQ(Dialogos::Exibidos()[0].Titulo, "Velkor +");
    EXPECT_EQ(Dialogos::Exibidos()[0].Padrao, Dialogos::BotaoSim);
    EXPECT_EQ(Dialogos::Exibidos()[2].Padrao, Dialogos::BotaoNao) << "the default button reaches the seam";
}

TEST_F(Mensagens, SemJanelasPedidosSoSaoRespondidosPelaFila)
{
    Dialogos::TPedidoTexto pedido{"DlgConfirmacaoSenha", "Confirmação de senha", "Digite a senha atual"};
    EXPECT_FALSE(Dialogos::PedirTexto(pedido)) << "no window layer and nothing queued: refused";
    Dialogos::EnfileirarResposta(Dialogos::Aceito);
    EXPECT_TRUE(Dialogos::PedirTexto(pedido));
    ASSERT_EQ(Dialogos::Exibidos().size(), 2);
    EXPECT_EQ(Dialogos::Exibidos()[0].Tipo, "DlgConfirmacaoSenha");
}

TEST_F(Mensagens, ErroInesperadoQuebraAntesDaDescricao)
{
    TMensagem::ErroInesperado(PermissaoNegadaException("Senha inválida."), "salvar o período letivo");
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Dialogos::Exibidos()[0].Texto,
              "Ocorreu um erro inesperado ao tentar salvar o período letivo. A operação não pôde ser realizada.\n"
              "Descrição do erro: Senha inválida.");
    EXPECT_EQ(MensagemCampoObrigatorio("Nome"), "O preenchimento do campo 'Nome' é obrigatório.");
}

TEST(Caminhos, PastaComEspacosEAcentosFicaComoEsta)
{
    // The checks that follow use EXPECT, which carries on after a failure, so the last line still
    // puts this folder back for later tests.
    const QString anterior = Aplicacao::PastaPrograma();
    Aplicacao::SetPastaPrograma("/tmp/Pasta Com Espaço/Velkor ção");
    EXPECT_EQ(CaminhoExportFile(), "/tmp/Pasta Com Espaço/Velkor ção/temp/ExportFile.htm");
    EXPECT_EQ(CaminhoCssBase(), "/tmp/Pasta Com Espaço/Velkor ção/css/Base.css");
    EXPECT_EQ(CaminhoLayoutCensoInicial(), CaminhoLayoutCensoImportacao());
    EXPECT_TRUE(CaminhoLayoutCensoFinal().endsWith("censo/LayoutCensoEscolar_Situacao_2018.xml"));
    EXPECT_TRUE(CaminhoLayoutCensoInicial().endsWith("censo/LayoutCensoEscolar_2019.xml"));
    Aplicacao::SetPastaPrograma(anterior);
}
