// Every record model as the program's own document window shows it (the
// desktop has no program for pages), its stylesheets in place: no word of
// the page, a discipline's name or a year in a narrow column, is split
// across two lines, at the window's size nor at a 1366-pixel screen's.
#include "SuporteLayouts.h"

#include "ClsAbrirDocumento.h"
#include "DocumentoAbertoTeste.h"
#include "DocumentosTeste.h"
#include "UntRegistroLayoutsHistorico.h"
#include "UntUIVisualizadorDocumento.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class LeituraLayouts : public TesteLayouts {
protected:
    void SetUp() override
    {
        TesteLayouts::SetUp();
        m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
        AbridorDocumentos::Definir([](const QUrl&) { return false; });
        // The program's stylesheets, beside the page as installed.
        const QDir origem(QStringLiteral(VELKOR_CSS));
        QDir().mkpath(m_documentos->Caminho(QStringLiteral("css")));
        for (const QString& css : origem.entryList({QStringLiteral("*.css")}, QDir::Files))
            QFile::copy(origem.filePath(css), m_documentos->Caminho(QStringLiteral("css/") + css));
        RegistrarLayoutsHistorico();
    }
    void TearDown() override
    {
        qDeleteAll(DocumentoAberto::Janelas());
        for (int m = 1; m <= 15; ++m)
            TLGImpressaoHistoricos::RegistrarLayout(EnModeloHistorico::Valores(m), {});
        m_documentos.reset();
        TesteLayouts::TearDown();
    }
    QList<QUrl> m_abertos;
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

}  // namespace

TEST_F(LeituraLayouts, NenhumModeloPartePalavrasNaJanelaDoDocumento)
{
    // Two series of five disciplines: within every model's limits.
    const std::unique_ptr<THistorico> historico = Historico({1, 2}, 5);
    for (int m = 1; m <= 15; ++m) {
        SCOPED_TRACE(QStringLiteral("model %1").arg(m).toStdString());
        TLGImpressaoHistoricos::ImprimirHistorico(Impressao(*historico, nullptr, EnModeloHistorico::Valores(m)));
        const QList<TUIVisualizadorDocumento*> janelas = DocumentoAberto::Janelas();
        ASSERT_EQ(janelas.size(), 1);
        for (const QSize tamanho : {janelas.first()->size(), QSize(1366, 768 - 70)}) {
            SCOPED_TRACE(QStringLiteral("%1 x %2").arg(tamanho.width()).arg(tamanho.height()).toStdString());
            janelas.first()->resize(tamanho);
            const QStringList partidas = DocumentoAberto::PalavrasPartidas();
            EXPECT_TRUE(partidas.isEmpty()) << partidas.join(QLatin1Char('\n')).toStdString();
        }
        delete janelas.first();
    }
}
