// What the program ships beside itself and shows with it: the default logos
// of the printed documents and the charset of their pages, the buttons'
// icons, and Qt's file dialog wholly in Portuguese.
#include "ClsAplicacao.h"
#include "ClsAbrirDocumento.h"
#include "ClsIconesBotoes.h"
#include "ClsTraducoes.h"
#include "ClsWin1252.h"
#include "ControleTeste.h"
#include "NxqHtml.h"
#include "PrazosTeste.h"
#include "SuportePrincipal.h"
#include "UntCaminhos.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

QByteArray Ler(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

class Documentos : public InicioComDocumentos {
protected:
    // Prints the action log's grid (it lists the login just made) and gives
    // the page as written.
    QByteArray ImprimirLog(TUIPrincipal* janela)
    {
        Controle<QAction>(janela, "ActLogAcoes")->trigger();
        QApplication::processEvents();
        QMdiSubWindow* moldura = janela->Area()->activeSubWindow();
        if (!moldura || !moldura->widget())
            return QByteArray();
        Controle<QAction>(moldura->widget(), "ActImprimir")->trigger();
        return Ler(CaminhoExportFile());
    }
};

}

TEST_F(Documentos, DocumentoImpressoAbreComOLogoEOsAcentos)
{
    // The logos come with the program, beside it.
    const QString instalada = QDir(qEnvironmentVariable("VELKOR_PROGRAM_DIR")).filePath(QStringLiteral("LogoDefault.jpg"));
    EXPECT_FALSE(QImage(instalada).isNull()) << instalada.toStdString();
    EXPECT_FALSE(QImage(QDir(qEnvironmentVariable("VELKOR_PROGRAM_DIR")).filePath(QStringLiteral("LogoDefaultEntidade.jpg"))).isNull());

    TLGPrincipal* principal = IniciarComAdministrador(NovoBanco());
    ASSERT_NE(principal, nullptr);
    const QByteArray pagina = ImprimirLog(principal->JanelaPrincipal());
    ASSERT_FALSE(pagina.isEmpty());
    ASSERT_EQ(m_abertos.size(), 1) << "the page went to the browser";

    // The page says its charset, and its bytes are in it: the accents of the
    // establishment's name and of the title read back as typed.
    const QString declarado = Html::CharsetDeclarado(QString::fromLatin1(pagina));
    EXPECT_EQ(declarado, QStringLiteral("windows-1252"));
    EXPECT_TRUE(pagina.contains("ESCOLA MUNICIPAL JO\xC3O")) << "Ã as one Windows-1252 byte";
    const QString texto = Win1252::Decodificar(pagina);
    EXPECT_TRUE(texto.contains(QStringLiteral("ESCOLA MUNICIPAL JOÃO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Log de ações")));

    // The letterhead's logo is the default one, beside the program, named
    // from the page's folder, and it is a picture the browser can show.
    const QRegularExpressionMatch img = QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).match(texto);
    ASSERT_TRUE(img.hasMatch()) << texto.toStdString();
    EXPECT_EQ(img.captured(1), QStringLiteral("../LogoDefault.jpg"));
    const QString logo = QDir(QFileInfo(CaminhoExportFile()).absolutePath()).absoluteFilePath(img.captured(1));
    EXPECT_EQ(QFileInfo(logo).canonicalFilePath(),
              QFileInfo(Aplicacao::PastaPrograma() + QStringLiteral("LogoDefault.jpg")).canonicalFilePath());
    EXPECT_FALSE(QImage(logo).isNull());

    // Without the file the letterhead goes without a picture, not with a
    // broken one.
    ASSERT_TRUE(QFile::remove(logo));
    const QByteArray semLogo = ImprimirLog(principal->JanelaPrincipal());
    EXPECT_TRUE(semLogo.contains("ESCOLA MUNICIPAL JO\xC3O"));
    EXPECT_FALSE(semLogo.contains("<img")) << semLogo.toStdString();
}

TEST(IconesBotoes, CadaVerboTemSeuIconeEmbutido)
{
    for (const char* nome : {"BtnLocalizarEscola", "BtnIncluirItem", "ActIncluir", "BtnAlterar", "BtnEditarItem",
                             "BtnExcluirAnexo", "BtnVisualizarEvento", "ActExibir", "ActFiltros", "ActImprimir",
                             "ActFerramentas", "ActExportar", "ImgHelp", "BtnAdicionarPerfil", "BtnRemoverPerfil"}) {
        const QIcon icone = IconesBotoes::Icone(QString::fromLatin1(nome));
        EXPECT_FALSE(icone.pixmap(16, 16).isNull()) << nome;
        EXPECT_FALSE(icone.pixmap(24, 24).isNull()) << nome;
    }
    EXPECT_TRUE(IconesBotoes::Icone(QStringLiteral("BtnSalvar")).isNull());
    EXPECT_TRUE(IconesBotoes::Icone(QStringLiteral("Localizar")).isNull()) << "only a control's name";

    // A button that only stood in for an icon ("...", "+", "✎") shows the
    // icon alone; one with a caption keeps it beside the icon. A button the
    // window drew already keeps its own.
    QWidget janela;
    auto* busca = new QToolButton(&janela);
    busca->setObjectName(QStringLiteral("BtnLocalizarCalendario"));
    busca->setText(QStringLiteral("..."));
    auto* editar = new QToolButton(&janela);
    editar->setObjectName(QStringLiteral("BtnEditarItem"));
    editar->setText(QStringLiteral("✎"));
    auto* incluir = new QToolButton(&janela);
    incluir->setObjectName(QStringLiteral("BtnIncluir"));
    incluir->setText(QStringLiteral("Incluir"));
    auto* proprio = new QToolButton(&janela);
    proprio->setObjectName(QStringLiteral("BtnExcluir"));
    const QIcon desenhado = janela.style()->standardIcon(QStyle::SP_TrashIcon);
    proprio->setIcon(desenhado);
    IconesBotoes::Aplicar(&janela);
    EXPECT_FALSE(busca->icon().isNull());
    EXPECT_EQ(busca->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_FALSE(editar->icon().isNull());
    EXPECT_EQ(editar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_FALSE(incluir->icon().isNull());
    EXPECT_EQ(incluir->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(proprio->icon().cacheKey(), desenhado.cacheKey());

    // Installed, every tool button that shows gets its icon, through its
    // action when it shows one.
    IconesBotoes::Instalar();
    QWidget outra;
    auto* tardio = new QToolButton(&outra);
    tardio->setObjectName(QStringLiteral("BtnLocalizarProduto"));
    auto* acao = new QAction(QStringLiteral("Imprimir"), &outra);
    acao->setObjectName(QStringLiteral("ActImprimir"));
    auto* daAcao = new QToolButton(&outra);
    daAcao->setDefaultAction(acao);
    auto* comLegenda = new QToolButton(&outra);
    comLegenda->setObjectName(QStringLiteral("BtnIncluirEvento"));
    comLegenda->setText(QStringLiteral("Incluir"));
    outra.show();
    EXPECT_FALSE(tardio->icon().isNull());
    EXPECT_FALSE(acao->icon().isNull());
    EXPECT_FALSE(comLegenda->icon().isNull());
    EXPECT_EQ(comLegenda->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

namespace {

// Every text the dialog shows: captions, hints, list items, column titles
// and the cells of its file list.
QStringList TextosVisiveis(const QFileDialog& dialogo)
{
    QStringList textos;
    for (const QLabel* rotulo : dialogo.findChildren<QLabel*>())
        if (rotulo->isVisibleTo(&dialogo))
            textos << rotulo->text();
    for (const QAbstractButton* botao : dialogo.findChildren<QAbstractButton*>())
        if (botao->isVisibleTo(&dialogo))
            textos << botao->text() << botao->toolTip();
    for (const QComboBox* combo : dialogo.findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            textos << combo->itemText(i);
    for (const QTreeView* arvore : dialogo.findChildren<QTreeView*>()) {
        const QAbstractItemModel* modelo = arvore->model();
        for (int c = 0; c < modelo->columnCount(arvore->rootIndex()); ++c) {
            textos << modelo->headerData(c, Qt::Horizontal).toString();
            for (int l = 0; l < modelo->rowCount(arvore->rootIndex()); ++l)
                textos << modelo->index(l, c, arvore->rootIndex()).data().toString();
        }
    }
    return textos;
}

}

TEST(DialogoArquivos, TudoEmPortuguesPastasEDatasInclusive)
{
    ASSERT_TRUE(Traducoes::CarregarQt(*qApp)) << "qt6-translations-l10n missing";
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("Documentos")));
    QFile nota(pasta.filePath(QStringLiteral("nota.txt")));
    ASSERT_TRUE(nota.open(QIODevice::WriteOnly));
    nota.write("x");
    nota.flush();
    const QDateTime dezembro(QDate(2024, 12, 14), QTime(10, 30));
    ASSERT_TRUE(nota.setFileTime(dezembro, QFileDevice::FileModificationTime));
    nota.close();

    QFileDialog dialogo(nullptr, QStringLiteral("Localizar arquivo"), pasta.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.show();
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(lista, nullptr);
    const auto linha = [&](const QString& nome) {
        const QAbstractItemModel* modelo = lista->model();
        for (int l = 0; l < modelo->rowCount(lista->rootIndex()); ++l)
            if (modelo->index(l, 0, lista->rootIndex()).data().toString() == nome)
                return l;
        return -1;
    };
    const auto celula = [&](const QString& nome, int coluna) {
        const int l = linha(nome);
        return l < 0 ? QString() : lista->model()->index(l, coluna, lista->rootIndex()).data().toString();
    };
    // The list fills from a thread of its own.
    const QDeadlineTimer prazo(PrazosTeste::kEsperaMs);
    while (!prazo.hasExpired() && (celula(QStringLiteral("Documentos"), 2).isEmpty() || linha(QStringLiteral("nota.txt")) < 0))
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_EQ(celula(QStringLiteral("Documentos"), 2), QStringLiteral("Pasta"));
    EXPECT_TRUE(celula(QStringLiteral("nota.txt"), 3).startsWith(QStringLiteral("14/12/2024")))
        << celula(QStringLiteral("nota.txt"), 3).toStdString();
    EXPECT_EQ(lista->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Data de modificação"));

    static const QRegularExpression ingles(
        QStringLiteral("\\b(Folder|Drive|Look in|File name|Files of type|Name|Size|Type|Date Modified|Detail View|"
                       "List View|Back|Forward|Parent Directory|Create New Folder|Open|Cancel|January|February|"
                       "March|April|June|July|August|September|October|November|December|Jan|Feb|Apr|May|Jun|"
                       "Jul|Aug|Sep|Oct|Nov|Dec|AM|PM)\\b"));
    for (const QString& texto : TextosVisiveis(dialogo))
        EXPECT_FALSE(ingles.match(texto).hasMatch()) << texto.toStdString();
}
