/*
 * Points the program at a temporary folder while the object lives, filled from the resources
 * folder as the chosen content asks; the destructor puts the earlier program folder back.
 */
#include "PastaTeste.h"

#include "ArquivosTeste.h"
#include "ClsAplicacao.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TPastaTeste::TPastaTeste(EnConteudo conteudo) : m_anterior(Aplicacao::PastaPrograma())
{
    if (conteudo != Vazia) {
        QDir(m_pasta.path()).mkpath(QStringLiteral("schemas"));
        Copiar(QStringLiteral("schemas/SchemaCustomConfig11.xsd"));
    }
    if (conteudo == ComCustomConfig)
        Copiar(QStringLiteral("Custom.config"));
    Aplicacao::SetPastaPrograma(m_pasta.path());
}

TPastaTeste::~TPastaTeste()
{
    Aplicacao::SetPastaPrograma(m_anterior);
}

void TPastaTeste::Gravar(const QString& relativo, const QByteArray& conteudo) const
{
    ::Gravar(Caminho(relativo), conteudo);
}

QByteArray TPastaTeste::Ler(const QString& relativo) const
{
    // The :: reaches the global function; without it the call would find this member again and
    // recurse.
    return ::Ler(Caminho(relativo));
}

void TPastaTeste::Copiar(const QString& relativo)
{
    const QString origem = QStringLiteral(VELKOR_RECURSOS_ORIGEM "/") + relativo;
    ASSERT_TRUE(QFile::copy(origem, m_pasta.filePath(relativo))) << origem.toStdString();
    // A copy keeps its source's permissions, so a read-only resource is made writable for the
    // test.
    QFile::setPermissions(m_pasta.filePath(relativo), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
