#pragma once
// A program folder of its own for a test: a temporary folder, made the
// program folder while the object lives, with what the test needs of the
// installed files (the repo's resources/).
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TPastaTeste {
public:
    enum EnConteudo {
        Vazia,            // nothing installed
        SoEsquema,        // the schema of Custom.config
        ComCustomConfig,  // the schema and the default Custom.config
    };
    explicit TPastaTeste(EnConteudo conteudo = ComCustomConfig);
    ~TPastaTeste();
    TPastaTeste(const TPastaTeste&) = delete;
    TPastaTeste& operator=(const TPastaTeste&) = delete;

    QString Caminho(const QString& relativo) const { return m_pasta.filePath(relativo); }
    void Gravar(const QString& relativo, const QByteArray& conteudo) const;
    QByteArray Ler(const QString& relativo) const;
    // Copies an installed file (a path under resources/) into the folder.
    void Instalar(const QString& relativo) { Copiar(relativo); }

private:
    void Copiar(const QString& relativo);

    QTemporaryDir m_pasta;
    QString m_anterior;
};
