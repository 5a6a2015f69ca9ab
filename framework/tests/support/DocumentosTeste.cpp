/*
 * Sets up global state for the object's lifetime and undoes it at the end: the constructor swaps
 * the document opener, TimbreComLogos swaps the letterhead source, and the destructor puts both
 * back.
 */
#include "DocumentosTeste.h"

#include "ClsAbrirDocumento.h"
#include "EnumFormatoTimbre.h"

#include <QDir>

TDocumentosTeste::TDocumentosTeste(QList<QUrl>& abertos)
{
    QDir().mkpath(m_pasta.Caminho(QStringLiteral("temp")));
    // The recorder keeps a reference, so the list must outlive this object. Returning true reports
    // the address as opened.
    AbridorDocumentos::Definir([&abertos](const QUrl& url) {
        abertos << url;
        return true;
    });
}

TDocumentosTeste::~TDocumentosTeste()
{
    if (m_timbre)
        ImpressaoUtils::DefinirFonteTimbre(m_timbreAnterior);
    AbridorDocumentos::Restaurar();
}

void TDocumentosTeste::TimbreComLogos()
{
    m_pasta.Instalar(QStringLiteral("LogoDefault.jpg"));
    m_pasta.Instalar(QStringLiteral("LogoDefaultEntidade.jpg"));
    TDadosTimbre timbre;
    timbre.Formato = EnFormatoTimbre::TimbreCentralizado;
    timbre.Entidade.Nome = QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO");
    timbre.Entidade.Logo = Caminho(QStringLiteral("LogoDefaultEntidade.jpg"));
    timbre.Estabelecimento.Nome = QStringLiteral("ESCOLA MUNICIPAL JOÃO XXIII");
    timbre.Estabelecimento.Logo = Caminho(QStringLiteral("LogoDefault.jpg"));
    // Only the first call saves the previous source; a second would otherwise save this test's own
    // letterhead and the destructor would restore that.
    if (!m_timbre)
        m_timbreAnterior = ImpressaoUtils::FonteTimbre();
    ImpressaoUtils::DefinirFonteTimbre([timbre] { return timbre; });
    m_timbre = true;
}

void TDocumentosTeste::Estilos(const QStringList& folhas)
{
    QDir().mkpath(m_pasta.Caminho(QStringLiteral("css")));
    for (const QString& folha : folhas)
        m_pasta.Instalar(QStringLiteral("css/") + folha);
}
