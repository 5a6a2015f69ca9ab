// The stylesheets the program ships with its pages never ask a browser to
// split a word: a narrow column of a record or a list grows to its longest
// word, as the program's own document window does.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(FolhasEstilo, NenhumaPartePalavras)
{
    static const QRegularExpression parte(
        QStringLiteral("(word-break\\s*:\\s*break-(all|word)|overflow-wrap\\s*:\\s*(anywhere|break-word)"
                       "|word-wrap\\s*:\\s*break-word|hyphens\\s*:\\s*auto)"),
        QRegularExpression::CaseInsensitiveOption);
    const QDir pasta(QStringLiteral(VELKOR_CSS));
    const QStringList folhas = pasta.entryList({QStringLiteral("*.css")}, QDir::Files);
    ASSERT_GT(folhas.size(), 20) << pasta.path().toStdString();
    for (const QString& folha : folhas) {
        QFile arquivo(pasta.filePath(folha));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << folha.toStdString();
        const QRegularExpressionMatch achado = parte.match(QString::fromLatin1(arquivo.readAll()));
        EXPECT_FALSE(achado.hasMatch()) << folha.toStdString() << ": " << achado.captured(0).toStdString();
    }
}
