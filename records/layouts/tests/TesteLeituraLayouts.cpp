// Every record model as the program's own document window shows it (the
// desktop has no program for pages), its stylesheets in place: no word of
// the page, a discipline's name or a year in a narrow column, is split
// across two lines, at the window's size nor at a 1366-pixel screen's; and
// as that window prints it, page by page as the layout breaks it.
#include "SuporteLayouts.h"

#include "ClsAbrirDocumento.h"
#include "ClsWin1252.h"
#include "DocumentoAbertoTeste.h"
#include "DocumentosTeste.h"
#include "UntRegistroLayoutsHistorico.h"
#include "UntUIVisualizadorDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <functional>
#include <set>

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

// The sheets of a printed page: where the header of the record falls, and
// which sheets begin with a break of the page's own.
struct TFolhas {
    int Quantidade = 0;
    QMap<int, int> Cabecalhos;        // sheet -> headers on it
    std::set<int> ComecamComQuebra;  // sheets that a page break begins
    QStringList QuebrasForaDoTopo;    // breaks that do not begin a sheet
};

TFolhas Folhas(QTextDocument& documento)
{
    TFolhas f;
    f.Quantidade = documento.pageCount();
    QAbstractTextDocumentLayout* leiaute = documento.documentLayout();
    const qreal altura = documento.pageSize().height();
    const auto quebra = [&](qreal topo, const QString& onde) {
        const int folha = int(topo / altura);
        // Only the document's margin above the first line of the sheet.
        if (topo - folha * altura > documento.documentMargin() + 2)
            f.QuebrasForaDoTopo << QStringLiteral("%1 at %2 on sheet %3").arg(onde).arg(topo).arg(folha + 1);
        else
            f.ComecamComQuebra.insert(folha);
    };
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        const qreal topo = leiaute->blockBoundingRect(bloco).top();
        if (bloco.text().replace(QChar::Nbsp, QLatin1Char(' ')).contains(QStringLiteral("HISTÓRICO ESCOLAR"), Qt::CaseInsensitive))
            ++f.Cabecalhos[int(topo / altura)];
        if (bloco.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            quebra(topo, QStringLiteral("block \"%1\"").arg(bloco.text().left(20)));
    }
    std::function<void(QTextFrame*)> quadros = [&](QTextFrame* pai) {
        for (QTextFrame* quadro : pai->childFrames()) {
            if (quadro->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                quebra(leiaute->frameBoundingRect(quadro).top(), QStringLiteral("table"));
            quadros(quadro);
        }
    };
    quadros(documento.rootFrame());
    return f;
}

}  // namespace

// Each model printed as the document window prints it (the A4 sheets of its
// PDF): the sheet turned as the model's pages are, each fixed page of the
// layout beginning a sheet of its own, and no sheet showing the record's
// header twice; with one year of record and with every year the model takes,
// and a transfer of the year after them.
TEST_F(LeituraLayouts, CadaPaginaDoModeloComecaUmaFolhaComOCabecalhoUmaVez)
{
    struct TModelo {
        int UltimaOrdem;
        bool Paisagem;
    };
    // By model, 1 to 15, as the record-layout choice lists them.
    const TModelo modelos[] = {{5, false}, {9, true},  {5, false}, {9, true},  {5, false},
                               {9, false}, {9, true},  {9, true},  {8, false}, {9, false},
                               {9, true},  {2, true},  {4, true},  {9, true},  {8, false}};
    for (int m = 1; m <= 15; ++m) {
        const TModelo& modelo = modelos[m - 1];
        for (const int anos : {1, modelo.UltimaOrdem}) {
            QList<int> ordens;
            for (int o = 1; o <= anos; ++o)
                ordens << o;
            const std::unique_ptr<THistorico> historico = Historico(ordens);
            const std::unique_ptr<THistorico> anteriores = Historico(ordens.mid(0, anos - 1));
            const std::unique_ptr<THistorico> transferencia = Transferencia(anos);
            const auto modeloHistorico = EnModeloHistorico::Valores(m);
            for (const auto& [caso, impressao] :
                 {std::pair{"record", Impressao(*historico, nullptr, modeloHistorico)},
                  std::pair{"transfer", Impressao(*anteriores, transferencia.get(), modeloHistorico)}}) {
                SCOPED_TRACE(QStringLiteral("model %1, %2 of %3 year(s)").arg(m).arg(QLatin1String(caso)).arg(anos).toStdString());
                TLGImpressaoHistoricos::ImprimirHistorico(impressao);
                const QList<TUIVisualizadorDocumento*> janelas = DocumentoAberto::Janelas();
                ASSERT_EQ(janelas.size(), 1);
                QFile arquivo(janelas.first()->Arquivo());
                ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
                const QString pagina = Win1252::Decodificar(arquivo.readAll()).replace(QStringLiteral("&nbsp;"),
                                                                                      QStringLiteral(" "));
                const int paginasFixas = int(pagina.count(QStringLiteral("id=\"PaginaFixa")));
                const int cabecalhos = int(pagina.count(QStringLiteral("HISTÓRICO ESCOLAR"), Qt::CaseInsensitive));
                {
                    QPdfWriter pdf(m_documentos->Caminho(QStringLiteral("folhas.pdf")));
                    const std::unique_ptr<QTextDocument> impresso = janelas.first()->PaginadoPdf(pdf);
                    EXPECT_EQ(pdf.pageLayout().orientation(),
                              modelo.Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
                    const TFolhas folhas = Folhas(*impresso);
                    EXPECT_TRUE(folhas.QuebrasForaDoTopo.isEmpty()) << folhas.QuebrasForaDoTopo.join(QLatin1Char('\n')).toStdString();
                    std::set<int> comecos = folhas.ComecamComQuebra;
                    comecos.insert(0);
                    EXPECT_EQ(int(comecos.size()), paginasFixas)
                        << "each of the " << paginasFixas << " fixed pages begins a sheet; " << folhas.Quantidade
                        << " sheets";
                    EXPECT_GE(cabecalhos, 1);
                    int impressos = 0;
                    for (auto it = folhas.Cabecalhos.cbegin(); it != folhas.Cabecalhos.cend(); ++it) {
                        EXPECT_EQ(it.value(), 1) << "the header " << it.value() << " times on sheet " << it.key() + 1;
                        impressos += it.value();
                    }
                    EXPECT_EQ(impressos, cabecalhos) << "every header of the page printed";
                }
                delete janelas.first();
            }
        }
    }
}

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
