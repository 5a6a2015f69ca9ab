#pragma once
// A page against its golden file in golden/, line by line so that a failure
// names the first line that differs; VELKOR_GRAVAR_REFERENCIAS=1 writes the
// file anew instead (read it before committing).
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline void CompararComReferencia(const QString& nome, const QString& pagina)
{
    const QString caminho = QDir(QStringLiteral(VELKOR_REFERENCIAS)).filePath(nome);
    QFile arquivo(caminho);
    if (qEnvironmentVariableIsSet("VELKOR_GRAVAR_REFERENCIAS")) {
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly)) << caminho.toStdString();
        arquivo.write(pagina.toUtf8());
        return;
    }
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
    const QStringList esperado = QString::fromUtf8(arquivo.readAll()).split(QStringLiteral("\r\n"));
    const QStringList obtido = pagina.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < std::max(esperado.size(), obtido.size()); ++i)
        ASSERT_EQ(esperado.value(i), obtido.value(i)) << nome.toStdString() << " line " << i + 1;
}
