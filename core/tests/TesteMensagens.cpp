#include "ClsAplicacao.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"
#include "UntUIErroConexao.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

class Mensagens : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogos::LimparExibidos();
        Dialogos::LimparRespostas();
        Aplicacao::RedefinirTermino();
    }
};

TEST_F(Mensagens, ConfirmacaoSoComSimENaoSemRespostaEhNao)
{
    Dialogos::EnfileirarResposta(QMessageBox::Yes);
    EXPECT_TRUE(TMensagem::Confirmacao("Excluir?"));
    Dialogos::EnfileirarResposta(QMessageBox::No);
    EXPECT_FALSE(TMensagem::Confirmacao("Excluir?"));
    EXPECT_FALSE(TMensagem::Confirmacao("Excluir?")) << "an unanswered box in a test is refused, never waited on";
    ASSERT_EQ(Dialogos::Exibidos().size(), 3);
    EXPECT_EQ(Dialogos::Exibidos()[0].Titulo, "Velkor +");
}

TEST_F(Mensagens, ErroInesperadoQuebraAntesDaDescricao)
{
    TMensagem::ErroInesperado(SenhaInvalidaException("Senha inválida."), "salvar o período letivo");
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Dialogos::Exibidos()[0].Texto,
              "Ocorreu um erro inesperado ao tentar salvar o período letivo. A operação não pôde ser realizada.\n"
              "Descrição do erro: Senha inválida.");
    EXPECT_EQ(MensagemCampoObrigatorio("Nome"), "O preenchimento do campo 'Nome' é obrigatório.");
}

TEST_F(Mensagens, ConexaoPerdidaMostraAJanelaUmaVezECalaAsDemais)
{
    TUIErroConexao janela;
    EXPECT_EQ(janela.windowTitle(), "Conexão com o banco de dados");
    ASSERT_NE(janela.findChild<QPushButton*>("BtnFinalizar"), nullptr);
    EXPECT_EQ(janela.findChild<QPushButton*>("BtnFinalizar")->text(), "Finalizar");

    TratarConexaoPerdida();
    TratarConexaoPerdida();
    TMensagem::Erro("não deve aparecer");
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Dialogos::Exibidos()[0].Tipo, "TUIErroConexao");
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
}

TEST(Caminhos, PastaComEspacosEAcentosFicaComoEsta)
{
    const QString anterior = Aplicacao::PastaPrograma();
    Aplicacao::SetPastaPrograma("/tmp/Pasta Com Espaço/Velkor ção");
    EXPECT_EQ(CaminhoExportFile(), "/tmp/Pasta Com Espaço/Velkor ção/temp/ExportFile.htm");
    EXPECT_EQ(CaminhoCssBase(), "/tmp/Pasta Com Espaço/Velkor ção/css/Base.css");
    EXPECT_EQ(CaminhoLayoutCensoInicial(), CaminhoLayoutCensoImportacao());
    EXPECT_TRUE(CaminhoLayoutCensoFinal().endsWith("censo/LayoutCensoEscolar_Situacao_2018.xml"));
    EXPECT_TRUE(CaminhoLayoutCensoInicial().endsWith("censo/LayoutCensoEscolar_2019.xml"));
    Aplicacao::SetPastaPrograma(anterior);
}
