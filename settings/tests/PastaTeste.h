/*
 * Copies configuration files into a temporary folder and points Aplicacao at it for as long as the
 * object lives. The constructor remembers the previous program folder and the destructor restores
 * it, so nested objects must end in the reverse order of their creation.
 */
#pragma once
// A program folder of its own for a test: a temporary folder with the schema
// of Custom.config (and, when asked, the default Custom.config), made the
// program folder while the object lives.
#include "ClsAplicacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TPastaTeste {
public:
    explicit TPastaTeste(bool comCustomConfig = true) : m_anterior(Aplicacao::PastaPrograma())
    {
        // QFile::copy creates no folders, so the subfolder has to exist before the schema is
        // copied.
        QDir(m_pasta.path()).mkpath(QStringLiteral("schemas"));
        Copiar(QStringLiteral("schemas/SchemaCustomConfig11.xsd"));
        if (comCustomConfig)
            Copiar(QStringLiteral("Custom.config"));
        Aplicacao::SetPastaPrograma(m_pasta.path());
    }
    ~TPastaTeste() { Aplicacao::SetPastaPrograma(m_anterior); }
    TPastaTeste(const TPastaTeste&) = delete;
    TPastaTeste& operator=(const TPastaTeste&) = delete;

    QString Caminho(const QString& relativo) const { return m_pasta.filePath(relativo); }

    void Gravar(const QString& relativo, const QByteArray& conteudo) const
    {
        QFile f(Caminho(relativo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }

    QByteArray Ler(const QString& relativo) const
    {
        QFile f(Caminho(relativo));
        // A file that cannot be opened reads the same as an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    void Copiar(const QString& relativo)
    {
        const QString origem = QStringLiteral(VELKOR_RECURSOS_ORIGEM "/") + relativo;
        ASSERT_TRUE(QFile::copy(origem, m_pasta.filePath(relativo))) << origem.toStdString();
        // QFile::copy carries the permissions over, so a read-only source would otherwise give a
        // copy that Gravar could not open.
        QFile::setPermissions(m_pasta.filePath(relativo), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QTemporaryDir m_pasta;
    QString m_anterior;
};
