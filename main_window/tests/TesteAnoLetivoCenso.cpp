// Step 8: the school census. The initial export of the school with its
// critics report, the final export, and the exported file imported into a
// second database made by the schema, as a new installation would.
#include "SuporteAnoLetivo.h"

#include "ClsAplicacao.h"
#include "DialogosTeste.h"
#include "UntLGPrincipal.h"
#include "UntUIExportacaoCenso.h"
#include "UntUIImportacaoCenso.h"
#include "UntUIPrincipal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The next file dialog chooses the file.
void EscolherArquivo(const QString& arquivo)
{
    Dialogos::EnfileirarAcao([arquivo](QWidget* dialogo) {
        auto* escolha = qobject_cast<QFileDialog*>(dialogo);
        EXPECT_NE(escolha, nullptr) << "the file dialog was expected";
        if (!escolha)
            return int(QDialog::Rejected);
        escolha->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
}

// The export window of the side menu's button, on the database's school,
// saving to the file.
void Exportar(QWidget* principal, const char* botao, const QString& arquivo)
{
    NaJanela<TUIExportacaoCenso>([arquivo](TUIExportacaoCenso* j) {
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscola")->text(), QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO"));
        EscolherArquivo(arquivo);
        Clicar(j, "BtnOk");
        Clicar(j, "BtnCancelar");
    });
    Controle<QToolButton>(principal, botao)->click();
}

}  // namespace

void AnoLetivo::Censo()
{
    const QString pasta = BancoTeste::PastaTemporaria();
    const QString inicial = QDir(pasta).filePath(QStringLiteral("censo_inicial.txt"));
    const QString final_ = QDir(pasta).filePath(QStringLiteral("censo_final.txt"));

    const int documentos = m_abertos.size();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // see the critics now
    Exportar(Principal(), "BtnExportacaoCensoInicial", inicial);
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    const QStringList mensagens = MensagensNovas();
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_TRUE(mensagens.last().contains(QStringLiteral("Deseja visualizar"))) << mensagens.join(" | ").toStdString();
    ASSERT_EQ(m_abertos.size(), documentos + 1) << "the critics report was opened";
    EXPECT_TRUE(PaginaImpressa().contains(QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO")));

    Exportar(Principal(), "BtnExportacaoCensoFinal", final_);
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    MensagensNovas();

    // A second installation: its own database from the schema, its first
    // use, then the file imported.
    const QString exportado = QFileInfo::exists(inicial) ? inicial : final_;
    ASSERT_TRUE(QFileInfo::exists(exportado)) << "no census file was written";
    TLGPrincipal::Liberar();
    Aplicacao::RedefinirTermino();
    m_segundoBanco = BancoTeste::NovoArquivo();
    PrimeiroUsoEm(m_segundoBanco);
    ASSERT_FALSE(HasFailure());
    NaJanela<TUIImportacaoCenso>([exportado](TUIImportacaoCenso* j) {
        EscolherArquivo(exportado);
        Clicar(j, "BtnLocalizarArquivoCenso");
        auto* escolas = Controle<QTreeWidget>(j, "LstEscolas");
        ASSERT_EQ(escolas->topLevelItemCount(), 1);
        EXPECT_EQ(escolas->topLevelItem(0)->text(2), QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO"));
        escolas->topLevelItem(0)->setCheckState(0, Qt::Checked);
        Clicar(j, "BtnOk");
        Clicar(j, "BtnCancelar");
    });
    Controle<QToolButton>(Principal(), "BtnImportacaoCenso")->click();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    MensagensNovas();
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_segundoBanco, "SELECT COUNT(*) FROM TABESCOLA WHERE CODIGOESCOLAINEP = "
                                                          "'35012345'")
                  .toInt(),
              1);
}
