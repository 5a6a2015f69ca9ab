// What the program writes of its screen for a script driving it from outside
// X: the windows, the windows inside the main area with their close button,
// the buttons where a click reaches them, and every message box's text.
#include "ClsRegistroTela.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QStringList Linhas(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       : QStringList();
}

// The fields of the first line of that kind whose second field is `nome`.
QStringList Linha(const QString& arquivo, const QString& tipo, const QString& nome)
{
    for (const QString& linha : Linhas(arquivo)) {
        const QStringList campos = linha.split(QLatin1Char('\t'));
        if (campos.value(0) == tipo && campos.value(1) == nome)
            return campos;
    }
    return {};
}

}

TEST(RegistroTela, DescreveJanelasBotoesECaixasParaQuemClicaDeFora)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tela.txt"));
    qputenv("VELKOR_REGISTRO_TELA", arquivo.toUtf8());
    RegistroTela::Instalar();
    qunsetenv("VELKOR_REGISTRO_TELA");

    QMainWindow principal;
    principal.setObjectName(QStringLiteral("Principal"));
    principal.setWindowTitle(QStringLiteral("Velkor +"));
    auto* area = new QMdiArea;
    principal.setCentralWidget(area);
    auto* botao = new QToolButton;
    botao->setObjectName(QStringLiteral("BtnAbrir"));
    botao->setText(QStringLiteral("&Abrir"));
    auto* conteudo = new QLabel(QStringLiteral("consulta"));
    conteudo->setObjectName(QStringLiteral("TUIConsultaTeste"));
    principal.setMenuWidget(botao);
    QMdiSubWindow* sub = area->addSubWindow(conteudo);
    sub->setWindowTitle(QStringLiteral("Consulta de teste"));
    principal.resize(800, 600);
    principal.show();
    sub->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !Linha(arquivo, "janela", "Principal").isEmpty(); }));
    const QRect moldura = principal.frameGeometry();
    EXPECT_EQ(Linha(arquivo, "janela", "Principal").mid(2),
              (QStringList{QString::number(moldura.x()), QString::number(moldura.y()), QString::number(moldura.width()),
                           QString::number(moldura.height()), "Velkor +"}));
    EXPECT_GE(moldura.width(), 800);
    const QPoint centro = botao->mapToGlobal(botao->rect().center());
    EXPECT_EQ(Linha(arquivo, "botao", "BtnAbrir").mid(2),
              (QStringList{QString::number(centro.x()), QString::number(centro.y()), "1", "&Abrir"}));
    QStringList campos = Linha(arquivo, "sub", "TUIConsultaTeste");
    ASSERT_EQ(campos.size(), 9) << Linhas(arquivo).join('\n').toStdString();
    EXPECT_EQ(campos[6], "Consulta de teste");

    // The close button is where the style draws it: a click there, as xdotool
    // would give it, closes the window inside the area.
    QPointer<QMdiSubWindow> aberta(sub);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint fechar = sub->mapFromGlobal(QPoint(campos[7].toInt(), campos[8].toInt()));
    QTest::mouseMove(sub, fechar);
    QTest::mouseClick(sub, Qt::LeftButton, {}, fechar);
    EXPECT_TRUE(QTest::qWaitFor([&] { return aberta.isNull(); })) << "o clique não fechou a janela";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linha(arquivo, "sub", "TUIConsultaTeste").isEmpty(); }));

    // A box's text, line breaks kept as "\n", stays in the file once it is
    // closed: what it said is read after the script has answered it.
    {
        QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Velkor +"),
                          QStringLiteral("Este módulo não está disponível.\nConsulte o administrador."),
                          QMessageBox::Ok, &principal);
        caixa.setObjectName(QStringLiteral("CaixaMensagem"));
        caixa.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Linha(arquivo, "janela", "CaixaMensagem").isEmpty(); }));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linha(arquivo, "janela", "CaixaMensagem").isEmpty(); }));
    EXPECT_TRUE(Linhas(arquivo).contains("caixa\tEste módulo não está disponível.\\nConsulte o administrador."))
        << Linhas(arquivo).join('\n').toStdString();

    // A button hidden (a page of the side menu closed) leaves the file.
    botao->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linha(arquivo, "botao", "BtnAbrir").isEmpty(); }));
    delete qApp->findChild<QObject*>(QStringLiteral("RegistroTela"), Qt::FindDirectChildrenOnly);
}
