// The minutes services as the class logic calls them (its interface cannot
// share a unit with the student logic's).
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "UntDatabaseAccess.h"
#include "UntLGAtas.h"
#include "UntServicosAtasTurmas.h"

TEST_F(TesteComBanco, ServicosDaAtaParaALogicaDasTurmas)
{
    Executar(QStringLiteral("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')"));
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (1, 1, '5A')"));
    Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (1, 'ANA')"));
    TLGAtas::Criar();
    const int ata = TLGAtas::Instancia()->CriarAtaPorTurma(1);
    ASSERT_GT(ata, 0);
    Executar(QStringLiteral("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO) VALUES (%1, 1)").arg(ata));
    TLGAtas::Liberar();

    // Without the minutes logic in use, each call makes one for itself.
    std::unique_ptr<IAtasTurmas> servico = std::make_unique<TServicosAtasTurmas>();
    EXPECT_EQ(servico->RecuperarCodigoAtaTurma(1), ata);
    EXPECT_EQ(servico->RecuperarCodigoAtaTurma(2), 0);
    Dialogos::LimparExibidos();
    EXPECT_FALSE(servico->ExcluirAta(ata));  // it still has its row
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Dialogos::Exibidos().value(0).Texto,
              QString::fromUtf8("Não foi possível excluir a ata da turma selecionada pois existem lançamentos "
                                "vinculados à mesma."));
    Executar(QStringLiteral("DELETE FROM TABALUNOATA"));
    EXPECT_TRUE(servico->ExcluirAta(ata));
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABATA")).toInt(), 0);
    EXPECT_EQ(TLGAtas::Instancia(), nullptr);
}
