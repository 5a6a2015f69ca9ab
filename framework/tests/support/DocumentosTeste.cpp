#include "DocumentosTeste.h"

#include "ClsAbrirDocumento.h"

#include <QDir>

TDocumentosTeste::TDocumentosTeste(QList<QUrl>& abertos)
{
    QDir().mkpath(m_pasta.Caminho(QStringLiteral("temp")));
    AbridorDocumentos::Definir([&abertos](const QUrl& url) {
        abertos << url;
        return true;
    });
}

TDocumentosTeste::~TDocumentosTeste()
{
    AbridorDocumentos::Restaurar();
}
