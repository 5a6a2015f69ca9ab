#pragma once
// The program folder of a test that prints or exports: a folder of its own
// (temp/ takes the pages) made the program folder while the object lives,
// and the browser replaced by a recorder of what it was asked to open.
// Made after the test's database: the template is built from the scripts of
// the program's own folder.
#include "NxqImpressaoUtils.h"
#include "PastaTeste.h"

#include <QList>
#include <QStringList>
#include <QUrl>

class TDocumentosTeste {
public:
    // Each address the program opens is appended to `abertos`.
    explicit TDocumentosTeste(QList<QUrl>& abertos);
    ~TDocumentosTeste();
    TDocumentosTeste(const TDocumentosTeste&) = delete;
    TDocumentosTeste& operator=(const TDocumentosTeste&) = delete;

    QString Caminho(const QString& relativo) const { return m_pasta.Caminho(relativo); }

    // Every page from now on takes a letterhead of both sides, each with its
    // logo (the program's default ones, installed in the folder), so the
    // pictures a page names are the ones the program writes.
    void TimbreComLogos();
    // The program's stylesheets named (files of resources/css), in the
    // folder's css/ as installed, for a page to be read as the user reads it.
    void Estilos(const QStringList& folhas);

private:
    TPastaTeste m_pasta{TPastaTeste::Vazia};
    bool m_timbre = false;
    ImpressaoUtils::TFonteTimbre m_timbreAnterior;
};
