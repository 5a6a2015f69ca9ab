/*
 * Prepares the staff windows for tests on top of the staff fixture. SetUp adds the school logic, a
 * folder for prints, the loaded settings, the module's windows and an opener that only records
 * paths, then logs in the administrator. TearDown releases the staff logic first and leaves the
 * base fixture for last. The free functions choose and save as the user or the dialog would.
 */
#include "SuporteJanelasServidores.h"

#include "ClsAbrirDocumento.h"
#include "EnumOutrosCursos.h"
#include "NxqHtml.h"
#include "PastaTeste.h"
#include "UntCaminhos.h"
#include "UntLGEscolas.h"
#include "UntLGConfiguracoes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "ClsWin1252.h"

void JanelasServidores::SetUp()
{
    TesteServidores::SetUp();
    // The school logic the links and documents read schools through.
    TLGEscolas::RegistrarLogica(EnModulos::ModuloEscolas);
    m_pasta = std::make_unique<TPastaTeste>();
    QDir(m_pasta->Caminho(QString())).mkpath(QStringLiteral("temp"));
    m_config = &TLGConfiguracoes::Criar();
    m_config->SetConectado(true);
    // A failure here ends SetUp and skips the test body, though TearDown still runs.
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
    m_config->SetFecharJanelas(true);
    TLGServidores::InstalarJanelas();
    // The opener holds this fixture's address, so TearDown has to restore the former one before
    // the fixture is gone.
    AbridorDocumentos::Definir([this](const QUrl& url) {
        Abertos.append(url.toLocalFile());
        return true;
    });
    Acesso::LogarAdministrador();
    Dialogos::LimparExibidos();
}

void JanelasServidores::TearDown()
{
    TLGServidores::Liberar();
    // Objects waiting on deleteLater are deleted now, without an event loop, while the settings
    // and the folder still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AbridorDocumentos::Restaurar();
    TLGConfiguracoes::Liberar();
    m_pasta.reset();
    TesteServidores::TearDown();
}

QString JanelasServidores::PaginaImpressa() const
{
    QFile arquivo(CaminhoExportFile());
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    QString pagina = Win1252::Decodificar(arquivo.readAll());
    // A template without a head gets its charset declared in front of it:
    // checked here, and left out of the text the tests compare.
    EXPECT_EQ(Html::CharsetDeclarado(pagina), QStringLiteral("windows-1252"));
    static const QString declaracao = QStringLiteral("<meta charset=\"windows-1252\">");
    // Only a declaration at the very start is cut; one inside a template's own head stays in the
    // text.
    if (pagina.startsWith(declaracao))
        pagina.remove(0, declaracao.size());
    return pagina;
}

namespace Servidores {

void Escolher(QComboBox* caixa, const QString& texto)
{
    const int indice = caixa->findText(texto, Qt::MatchExactly);
    ASSERT_GE(indice, 0) << texto.toStdString() << " not in " << caixa->objectName().toStdString();
    caixa->setCurrentIndex(indice);
    // Qt emits activated only for a user's choice and not for setCurrentIndex, so it is emitted by
    // hand.
    emit caixa->activated(indice);
}

qint64 IncluirNascido(const QString& nome, const QString& nascimento, QString* senha)
{
    // As the dialog saves one: every item list, "no other course" checked.
    auto servidor = TLGServidores::Instancia()->RecuperarServidor(0);
    servidor->SetNome(nome);
    servidor->SetDataNascimento(TData::DeQDate(QDate::fromString(nascimento, QStringLiteral("dd/MM/yyyy"))));
    servidor->OutrosCursos()->ItemPorCodigo(EnOutrosCursos::CursoNenhum)->SetAcao({EnAcao::Inclusao});
    EXPECT_TRUE(TLGServidores::Instancia()->PersistirServidor(EnAcao::Inclusao, *servidor, senha))
        << TLGServidores::Instancia()->UltimoErro().toStdString();
    return servidor->Codigo();
}

}  // namespace Servidores
