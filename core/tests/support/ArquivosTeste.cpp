/*
 * Reads and writes whole files for the tests, turning a failed write into a test failure.
 */
#include "ArquivosTeste.h"

#include <QFile>

#include <gtest/gtest.h>

QByteArray Ler(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

void Gravar(const QString& caminho, const QByteArray& conteudo)
{
    QFile arquivo(caminho);
    // A failed ASSERT returns from Gravar only; the caller goes on.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    ASSERT_EQ(arquivo.write(conteudo), conteudo.size()) << caminho.toStdString();
}
