// A printed document always reaches the user: when the desktop cannot open
// it, the program's own document window shows it (and prints it or saves it
// as PDF); when even that cannot read it, a message names the file.
#include "ClsDocumentoImpresso.h"
#include "SuporteImpressao.h"
#include "ClsAbrirDocumento.h"
#include "DocumentoAbertoTeste.h"
#include "UntCaminhos.h"
#include "UntUIVisualizadorDocumento.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

class TDocumentoPagina : public TDocumentoImpresso {
public:
    TDocumentoPagina(const QString& titulo, const QString& corpo) : TDocumentoImpresso(titulo), m_corpo(corpo) {}

protected:
    void ValidarParametros() override {}
    QString MontarHtml() override
    {
        return QStringLiteral("<html><head><title>%1</title><link rel=\"stylesheet\" href=\"estilo.css\"></head>"
                              "<body><img src=\"imagens/marca.png\"><p class=\"nome\">%2</p></body></html>")
            .arg(Titulo(), m_corpo);
    }

private:
    QString m_corpo;
};

// A page of its own body.
class TDocumentoCorpo : public TDocumentoImpresso {
public:
    explicit TDocumentoCorpo(const QString& corpo) : TDocumentoImpresso(QStringLiteral("Página")), m_corpo(corpo) {}

protected:
    void ValidarParametros() override {}
    QString MontarHtml() override
    {
        return QStringLiteral("<html><head><title>Página</title></head><body>%1</body></html>").arg(m_corpo);
    }

private:
    QString m_corpo;
};

class VisualizadorDocumento : public TesteImpressao {
protected:
    void SetUp() override
    {
        TesteImpressao::SetUp();
        Dialogos::LimparExibidos();
        Opener(false);
    }
    void TearDown() override
    {
        for (TUIVisualizadorDocumento* janela : Janelas())
            delete janela;
        TesteImpressao::TearDown();
    }

    // The desktop's answer to every opening from now on.
    void Opener(bool abre)
    {
        AbridorDocumentos::Definir([this, abre](const QUrl& url) {
            m_abertos << url;
            return abre;
        });
    }

    static QList<TUIVisualizadorDocumento*> Janelas()
    {
        QList<TUIVisualizadorDocumento*> janelas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* janela = qobject_cast<TUIVisualizadorDocumento*>(w); janela && janela->isVisible())
                janelas << janela;
        return janelas;
    }

    static QString Texto(QWidget* janela) { return Controle<QTextBrowser>(janela, "TxtDocumento")->toPlainText(); }

    // The pages of a PDF file, by its page objects; -1 when it is no PDF.
    static int PaginasPdf(const QString& arquivo)
    {
        const QByteArray pdf = Ler(arquivo);
        if (!pdf.startsWith("%PDF"))
            return -1;
        return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }
};

}

TEST_F(VisualizadorDocumento, SemProgramaNoDesktopAJanelaPropriaMostraImprimeESalvaPdf)
{
    // The page's stylesheet and image sit beside the export file.
    const QString temp = QFileInfo(CaminhoExportFile()).absolutePath();
    Gravar(QDir(temp).filePath(QStringLiteral("estilo.css")), ".nome { color: #0000ff; }");
    QDir(temp).mkpath(QStringLiteral("imagens"));
    QImage marca(8, 8, QImage::Format_RGB32);
    marca.fill(Qt::red);
    ASSERT_TRUE(marca.save(QDir(temp).filePath(QStringLiteral("imagens/marca.png"))));

    TDocumentoPagina historico(QStringLiteral("Histórico escolar"), QStringLiteral("Ana Conceição"));
    ASSERT_NO_THROW(historico.Imprimir());
    ASSERT_EQ(m_abertos.size(), 1);
    ASSERT_EQ(Janelas().size(), 1);
    TUIVisualizadorDocumento* janela = Janelas().first();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Histórico escolar"));
    EXPECT_EQ(janela->Arquivo(), QFileInfo(CaminhoExportFile()).absoluteFilePath());
    EXPECT_TRUE(Texto(janela).contains(QStringLiteral("Ana Conceição")));
    QTextDocument* pagina = Controle<QTextBrowser>(janela, "TxtDocumento")->document();
    EXPECT_TRUE(pagina->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("imagens/marca.png"))).isValid());
    EXPECT_FALSE(pagina->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("imagens/sumiu.png"))).isValid());
    EXPECT_EQ(pagina->resource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("estilo.css"))).toByteArray(),
              QByteArray(".nome { color: #0000ff; }"));
    EXPECT_TRUE(Mensagens().isEmpty());

    // The next print rewrites the file; the open window keeps its page.
    TDocumentoPagina ata(QStringLiteral("Ata de resultados"), QStringLiteral("Bruno Souza"));
    ata.Imprimir();
    ASSERT_EQ(Janelas().size(), 2);
    EXPECT_TRUE(Texto(janela).contains(QStringLiteral("Ana Conceição")));
    EXPECT_FALSE(Texto(janela).contains(QStringLiteral("Bruno Souza")));

    // "Salvar como PDF" writes the page to the chosen file (".pdf" added).
    const QString pdf = Caminho(QStringLiteral("historico"));
    Responder<QFileDialog>([pdf](QFileDialog* dialogo) {
        EXPECT_EQ(dialogo->objectName(), QStringLiteral("DlgSalvarPdf"));
        EXPECT_EQ(dialogo->acceptMode(), QFileDialog::AcceptSave);
        dialogo->selectFile(pdf);
        return int(QDialog::Accepted);
    });
    Clicar(janela, "BtnSalvarPdf");
    EXPECT_GE(PaginasPdf(pdf + QStringLiteral(".pdf")), 1);

    // "Imprimir" prints through the print dialog, here to a PDF printer.
    const QString impresso = Caminho(QStringLiteral("impresso.pdf"));
    Responder<QPrintDialog>([impresso](QPrintDialog* dialogo) {
        dialogo->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogo->printer()->setOutputFileName(impresso);
        return int(QDialog::Accepted);
    });
    Clicar(janela, "BtnImprimir");
    EXPECT_GE(PaginasPdf(impresso), 1);

    // A PDF that cannot be written says so, with the path.
    const QString semPasta = Caminho(QStringLiteral("nao/existe/doc.pdf"));
    Responder<QFileDialog>([semPasta](QFileDialog* dialogo) {
        dialogo->selectFile(semPasta);
        return int(QDialog::Accepted);
    });
    Clicar(janela, "BtnSalvarPdf");
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().contains(QDir::toNativeSeparators(semPasta))) << Mensagens().first().toStdString();

    Clicar(janela, "BtnFechar");
    EXPECT_EQ(Janelas().size(), 1);
}

TEST_F(VisualizadorDocumento, FalhaDoDesktopTerminaNaJanelaOuNumaMensagemComOCaminho)
{
    const QString pagina = Caminho(QStringLiteral("temp/pagina.htm"));
    Gravar(pagina, "<html><meta charset=\"windows-1252\"><body>Boletim de Jo\xE3o</body></html>");
    // A folder where the page should be: nothing can read it.
    const QString pasta = Caminho(QStringLiteral("temp/pasta.htm"));
    QDir().mkpath(pasta);
    const QString anexo = Caminho(QStringLiteral("temp/nota fiscal.pdf"));
    Gravar(anexo, "%PDF-1.4\n");

    struct TCaso {
        const char* Nome;
        bool Abre;
        QString Arquivo;
        bool Janela;
        bool Mensagem;
    };
    const QList<TCaso> casos = {
        {"desktop opens it", true, pagina, false, false},
        {"desktop has no program", false, pagina, true, false},
        {"file missing", false, Caminho(QStringLiteral("temp/sumiu.htm")), false, true},
        {"file unreadable", false, pasta, false, true},
        {"desktop claims it opened a missing file", true, Caminho(QStringLiteral("temp/sumiu.htm")), false, true},
        {"an attachment the desktop cannot open is no page", false, anexo, false, true},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Opener(caso.Abre);
        Dialogos::LimparExibidos();
        TDocumentoImpresso::Apresentar(caso.Arquivo);
        const QList<TUIVisualizadorDocumento*> janelas = Janelas();
        ASSERT_EQ(janelas.size(), caso.Janela ? 1 : 0);
        if (caso.Janela)
            EXPECT_EQ(Texto(janelas.first()), QStringLiteral("Boletim de João"));
        ASSERT_EQ(Mensagens().size(), caso.Mensagem ? 1 : 0);
        if (caso.Mensagem)
            EXPECT_EQ(Mensagens().first(),
                      QStringLiteral("Não foi possível abrir o documento. Ele foi gravado em:\n%1")
                          .arg(QDir::toNativeSeparators(QFileInfo(caso.Arquivo).absoluteFilePath())));
        for (TUIVisualizadorDocumento* janela : janelas)
            delete janela;
    }
}

// The desktop's own opener (xdg-open) that has no program for HTML: the
// print ends in the program's window, and its PDF is a real one.
TEST_F(VisualizadorDocumento, XdgOpenSemProgramaParaHtmlTerminaNaJanelaComPdf)
{
    AbridorDocumentos::Restaurar();
    const QString pastaOpener = Caminho(QStringLiteral("opener"));
    QDir().mkpath(pastaOpener);
    const QString opener = QDir(pastaOpener).filePath(QStringLiteral("xdg-open"));
    Gravar(opener, "#!/bin/sh\nexit 3\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray caminhoOriginal = qgetenv("PATH");
    qputenv("PATH", pastaOpener.toLocal8Bit() + ':' + caminhoOriginal);

    TDocumentoPagina boletim(QStringLiteral("Boletim escolar"), QStringLiteral("Conceição"));
    boletim.Imprimir();
    qputenv("PATH", caminhoOriginal);

    ASSERT_EQ(Janelas().size(), 1);
    EXPECT_TRUE(Mensagens().isEmpty());
    TUIVisualizadorDocumento* janela = Janelas().first();
    EXPECT_TRUE(Texto(janela).contains(QStringLiteral("Conceição")));
    const QString pdf = Caminho(QStringLiteral("boletim.pdf"));
    Responder<QFileDialog>([pdf](QFileDialog* dialogo) {
        dialogo->selectFile(pdf);
        return int(QDialog::Accepted);
    });
    Clicar(janela, "BtnSalvarPdf");
    EXPECT_GE(PaginasPdf(pdf), 1);
}

// A document opened while modal windows are up (an options window, the
// dialog it opened) is usable at once: on top, scrolled, printed, saved and
// closed, with the window that printed still open; closing that window right
// after printing leaves the document usable too.
TEST_F(VisualizadorDocumento, AbertoDeQualquerJanelaEhUsavelNaHora)
{
    QString paginas;
    for (int i = 1; i <= 120; ++i)
        paginas += QStringLiteral("<p>Linha %1 do relatório</p>").arg(i);
    struct TCaso {
        const char* Nome;
        int Modais;            // modal dialogs up, one opening the next
        bool FechaAoImprimir;  // the dialog that printed closes at once
    };
    const TCaso casos[] = {
        {"from a window that is not modal", 0, false},
        {"from a modal dialog", 1, false},
        {"from a dialog a modal dialog opened", 2, false},
        {"from a dialog that closes once it printed, its opener still up", 2, true},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QWidget principal;
        principal.setObjectName(QStringLiteral("Principal"));
        principal.show();
        std::function<void(QWidget*, int)> abrir = [&](QWidget* pai, int nivel) {
            if (nivel < caso.Modais) {
                QDialog dialogo(pai);
                dialogo.setObjectName(QStringLiteral("DlgOpcoes%1").arg(nivel));
                DocumentoAberto::ExecutarModal(&dialogo, [&] { abrir(&dialogo, nivel + 1); });
                return;
            }
            // The window that prints, by its own button.
            auto* botao = new QPushButton(QStringLiteral("Imprimir"), pai);
            botao->show();
            QObject::connect(botao, &QPushButton::clicked, pai, [&, pai] {
                TDocumentoPagina(QStringLiteral("Relatório"), paginas).Imprimir();
                if (caso.FechaAoImprimir)
                    qobject_cast<QDialog*>(pai)->accept();
            });
            botao->click();
            QWidget* abridor = caso.FechaAoImprimir ? pai->parentWidget() : pai;
            DocumentoAberto::VerificarUsavel(abridor, Caminho(QStringLiteral("relatorio.pdf")));
            delete botao;
        };
        abrir(&principal, 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(DocumentoAberto::Janelas().isEmpty());
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

// "Salvar como PDF" and printing to a file propose the document's title, as
// a file name, in the user's documents folder (made when it is missing).
TEST_F(VisualizadorDocumento, PdfPropostoComOTituloNaPastaDeDocumentos)
{
    const struct {
        const char* Titulo;
        const char* Nome;
    } nomes[] = {
        {"Boletins | Velkor +", "Boletins"},
        {"Históricos | Velkor +", "Históricos"},
        {"Calendário escolar | Velkor +", "Calendário escolar"},
        {"Notas da turma 6º A/2026 | Velkor +", "Notas da turma 6º A-2026"},
        {"Críticas: \"Escola\" <1> | turma * ? | Velkor +", "Críticas- -Escola- -1- - turma - -"},
        {"  Ata\tfinal.  ", "Ata final"},
        {"..oculto", "oculto"},
        {"CON", "CON - documento"},
        {"", "Documento"},
        {" | Velkor +", "Documento"},
    };
    for (const auto& caso : nomes)
        EXPECT_EQ(TUIVisualizadorDocumento::NomeArquivo(QString::fromUtf8(caso.Titulo)), QString::fromUtf8(caso.Nome))
            << caso.Titulo;

    // The desktop's documents folder, not made yet.
    const QString configuracao = Caminho(QStringLiteral("config"));
    const QString documentos = Caminho(QStringLiteral("Meus documentos"));
    QDir().mkpath(configuracao);
    Gravar(QDir(configuracao).filePath(QStringLiteral("user-dirs.dirs")),
           QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documentos).toUtf8());
    const QByteArray configuracaoOriginal = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configuracao.toLocal8Bit());
    const auto restaurar = qScopeGuard([&] {
        if (configuracaoOriginal.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configuracaoOriginal);
    });

    TDocumentoPagina boletim(QStringLiteral("Boletins | Velkor +"), QStringLiteral("Ana"));
    boletim.Imprimir();
    ASSERT_EQ(Janelas().size(), 1);
    TUIVisualizadorDocumento* janela = Janelas().first();
    const QString proposto = QDir(documentos).filePath(QStringLiteral("Boletins.pdf"));
    Responder<QFileDialog>([&](QFileDialog* dialogo) {
        EXPECT_EQ(dialogo->directory().absolutePath(), documentos);
        EXPECT_EQ(dialogo->selectedFiles(), QStringList{proposto});
        return int(QDialog::Rejected);
    });
    Clicar(janela, "BtnSalvarPdf");
    EXPECT_TRUE(QFileInfo(documentos).isDir());
    Responder<QPrintDialog>([&](QPrintDialog* dialogo) {
        EXPECT_EQ(dialogo->printer()->docName(), QStringLiteral("Boletins"));
        auto* arquivo = dialogo->findChild<QLineEdit*>(QStringLiteral("filename"));
        EXPECT_NE(arquivo, nullptr);
        if (arquivo)
            EXPECT_EQ(arquivo->text(), QDir::toNativeSeparators(proposto));
        // The printer chosen at first is still a printer, not the file.
        EXPECT_TRUE(dialogo->printer()->outputFileName().isEmpty());
        return int(QDialog::Rejected);
    });
    Clicar(janela, "BtnImprimir");
    EXPECT_TRUE(Mensagens().isEmpty());
}

// The document window breaks a line between words only: a narrow column (a
// label column of 6 %, a record's grid of disciplines and years) grows to
// its longest word instead of splitting it letter by letter.
TEST_F(VisualizadorDocumento, ColunaEstreitaNaoPartePalavras)
{
    QString rotulos;
    for (const char* rotulo : {"Cadastro......:", "Código.........:", "Campo.........:", "Valor............:",
                               "Descrição.....:"})
        rotulos += QStringLiteral("<tr><td width=\"6%\"><b>%1</b></td><td>%2</td></tr>")
                       .arg(QString::fromUtf8(rotulo), QStringLiteral("O campo informado não é válido. ").repeated(6));
    QString grade = QStringLiteral("<tr>");
    for (int coluna = 0; coluna < 14; ++coluna)
        grade += QStringLiteral("<td width=\"2%\">LÍNGUA PORTUGUESA</td><td width=\"1%\">Ano: 2026</td>");
    grade += QStringLiteral("</tr>");
    TDocumentoCorpo(QStringLiteral("<table width=\"100%\">%1</table><table width=\"100%\" border=\"1\">%2</table>")
                        .arg(rotulos, grade))
        .Imprimir();
    ASSERT_EQ(Janelas().size(), 1);
    const QStringList partidas = DocumentoAberto::PalavrasPartidas();
    EXPECT_TRUE(partidas.isEmpty()) << partidas.join(QLatin1Char('\n')).toStdString();
}
