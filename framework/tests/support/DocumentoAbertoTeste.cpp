#include "DocumentoAbertoTeste.h"

#include "ClsDialogos.h"
#include "ControleTeste.h"
#include "UntUIVisualizadorDocumento.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace DocumentoAberto {

namespace {

// Counts the keys that reach a widget.
class TContadorTeclas : public QObject {
public:
    explicit TContadorTeclas(QWidget* alvo) { alvo->installEventFilter(this); }
    int Teclas = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress)
            ++Teclas;
        return false;
    }
};

// A left click in the middle of the control, sent to its window as the
// window system sends it: a window held by a modal one drops it.
void ClicarPelaJanela(QWidget* controle)
{
    QWidget* janela = controle->window();
    QWindow* nativa = janela->windowHandle();
    ASSERT_NE(nativa, nullptr) << "the window " << janela->objectName().toStdString() << " is not shown";
    QTest::mouseClick(nativa, Qt::LeftButton, Qt::NoModifier, controle->mapTo(janela, controle->rect().center()));
    QApplication::processEvents();
}

}

QList<TUIVisualizadorDocumento*> Janelas()
{
    QList<TUIVisualizadorDocumento*> janelas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* janela = qobject_cast<TUIVisualizadorDocumento*>(w); janela && janela->isVisible())
            janelas << janela;
    return janelas;
}

int ExecutarModal(QDialog* dialogo, const std::function<void()>& enquanto)
{
    QPointer<QDialog> vivo(dialogo);
    QTimer::singleShot(0, dialogo, [vivo, enquanto] {
        enquanto();
        if (!vivo || !vivo->isVisible())
            return;
        // A window that asks before it closes is told yes; one that still
        // stays is ended as its own code would end it.
        const int pendentes = Dialogos::RespostasPendentes();
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        vivo->reject();
        if (Dialogos::RespostasPendentes() > pendentes)
            Dialogos::LimparRespostas();
        if (vivo && vivo->isVisible())
            vivo->QDialog::done(QDialog::Rejected);
    });
    return dialogo->exec();
}

void VerificarUsavel(QWidget* abridor, const QString& pdf, bool abridorFica)
{
    const QList<TUIVisualizadorDocumento*> janelas = Janelas();
    ASSERT_FALSE(janelas.isEmpty()) << "no document window was shown";
    QPointer<TUIVisualizadorDocumento> janela = janelas.last();
    QPointer<QWidget> origem(abridor);
    const bool abridorModal = abridor && abridor->window()->isModal();
    QApplication::processEvents();

    // On top: while a modal window is up, the document is the modal one
    // above it; from a window that is not modal it is no modal window.
    EXPECT_TRUE(janela->isVisible());
    if (abridorModal)
        EXPECT_EQ(QApplication::activeModalWidget(), janela.data())
            << "the document window is held behind "
            << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString()
                                                  : std::string("nothing"));
    else
        EXPECT_FALSE(janela->isModal());
    EXPECT_EQ(QApplication::activeWindow(), janela.data()) << "the document window is not the active one";

    // The page takes the keys, and scrolls when it is longer than the window.
    auto* pagina = Controle<QTextBrowser>(janela, "TxtDocumento");
    TContadorTeclas contador(pagina);
    ClicarPelaJanela(pagina->viewport());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(janela->windowHandle(), Qt::Key_PageDown);
    QApplication::processEvents();
    EXPECT_GE(contador.Teclas, 3) << "the page does not take the keys";
    QScrollBar* barra = pagina->verticalScrollBar();
    if (barra->maximum() > 0)
        EXPECT_GT(barra->value(), 0) << "the page does not scroll";

    // "Imprimir" asks for the printer.
    bool impressora = false;
    Dialogos::EnfileirarAcao([&impressora](QWidget* dialogo) {
        impressora = qobject_cast<QPrintDialog*>(dialogo) != nullptr;
        return int(QDialog::Rejected);
    });
    ClicarPelaJanela(Controle<QAbstractButton>(janela, "BtnImprimir"));
    if (!impressora)
        Dialogos::LimparRespostas();
    EXPECT_TRUE(impressora) << "\"Imprimir\" shows no print dialog";

    // "Salvar como PDF", with the file dialog answered.
    QFile::remove(pdf);
    bool perguntado = false;
    Dialogos::EnfileirarAcao([pdf, &perguntado](QWidget* dialogo) {
        auto* arquivo = qobject_cast<QFileDialog*>(dialogo);
        if (!arquivo)
            return int(QDialog::Rejected);
        perguntado = true;
        arquivo->selectFile(pdf);
        return int(QDialog::Accepted);
    });
    ClicarPelaJanela(Controle<QAbstractButton>(janela, "BtnSalvarPdf"));
    if (!perguntado)
        Dialogos::LimparRespostas();
    EXPECT_TRUE(perguntado) << "\"Salvar como PDF\" asks for no file";
    QFile gravado(pdf);
    EXPECT_TRUE(gravado.open(QIODevice::ReadOnly) && gravado.read(4) == "%PDF") << "no PDF in " << pdf.toStdString();

    // "Fechar" closes it; the window that printed is still there.
    ClicarPelaJanela(Controle<QAbstractButton>(janela, "BtnFechar"));
    QApplication::processEvents();
    EXPECT_TRUE(janela.isNull() || !janela->isVisible()) << "\"Fechar\" does not close the document window";
    // Closed all the same, so the next case starts with none.
    if (janela)
        janela->close();
    if (abridor && abridorFica) {
        EXPECT_FALSE(origem.isNull());
        if (origem)
            EXPECT_TRUE(origem->isVisible()) << "the window that printed closed with the document";
    }
    // The document frees itself once closed: nothing is left for the next case.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QStringList> FolhasImpressas(const QString& pdf)
{
    const QList<TUIVisualizadorDocumento*> janelas = Janelas();
    if (janelas.isEmpty()) {
        ADD_FAILURE() << "no document window was shown";
        return {};
    }
    QFile::remove(pdf);
    QPdfWriter folha(pdf);
    const std::unique_ptr<QTextDocument> impresso = janelas.last()->PaginadoPdf(folha);
    QList<QStringList> folhas;
    for (int i = 0; i < impresso->pageCount(); ++i)
        folhas.append(QStringList());
    const qreal altura = impresso->pageSize().height();
    QAbstractTextDocumentLayout* leiaute = impresso->documentLayout();
    for (QTextBlock bloco = impresso->begin(); bloco.isValid(); bloco = bloco.next()) {
        // A picture is a character of its own in its line.
        const QString texto = bloco.text()
                                  .replace(QChar::Nbsp, QLatin1Char(' '))
                                  .remove(QChar::ObjectReplacementCharacter)
                                  .trimmed();
        const int n = int(leiaute->blockBoundingRect(bloco).top() / altura);
        if (!texto.isEmpty() && n >= 0 && n < folhas.size())
            folhas[n].append(texto);
    }
    impresso->print(&folha);
    return folhas;
}

int PaginasPdf(const QString& arquivo)
{
    QFile pdf(arquivo);
    if (!pdf.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray conteudo = pdf.readAll();
    if (!conteudo.startsWith("%PDF"))
        return 0;
    // Each page is an object of type /Page (the tree of pages, /Pages).
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(conteudo).count(pagina));
}

QStringList PalavrasPartidas(QTextDocument* pagina)
{
    QStringList partidas;
    // The whole page laid out, not only what is in sight.
    pagina->documentLayout()->documentSize();
    for (QTextBlock bloco = pagina->begin(); bloco.isValid(); bloco = bloco.next()) {
        const QTextLayout* linhas = bloco.layout();
        const QString texto = bloco.text();
        if (!linhas)
            continue;
        for (int i = 1; i < linhas->lineCount(); ++i) {
            const int inicio = linhas->lineAt(i).textStart();
            if (inicio <= 0 || inicio >= texto.size())
                continue;
            if (texto.at(inicio - 1).isLetterOrNumber() && texto.at(inicio).isLetterOrNumber())
                partidas << texto.left(inicio) + QLatin1Char('|') + texto.mid(inicio);
        }
    }
    return partidas;
}

QStringList PalavrasPartidas()
{
    const QList<TUIVisualizadorDocumento*> janelas = Janelas();
    if (janelas.isEmpty()) {
        ADD_FAILURE() << "no document window was shown";
        return {};
    }
    QApplication::processEvents();
    return PalavrasPartidas(Controle<QTextBrowser>(janelas.last(), "TxtDocumento")->document());
}

}
