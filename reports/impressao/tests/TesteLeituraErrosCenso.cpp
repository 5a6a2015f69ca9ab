// The census critics list read in the program's own document window (the
// desktop has no program for pages): every label of a critic reads whole,
// at the window's size and at a 1366-pixel screen's, and its cell tells a
// browser not to wrap it either.
#include "AjudaTestes.h"
#include "ClsAbrirDocumento.h"
#include "ClsListaCriticas.h"
#include "DocumentoAbertoTeste.h"
#include "DocumentosTeste.h"
#include "SuporteAcesso.h"
#include "UntCaminhos.h"
#include "UntLGImpressaoRelatorios.h"
#include "UntUIVisualizadorDocumento.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class LeituraErrosCenso : public TesteAdministrador {
protected:
    void SetUp() override
    {
        TesteAdministrador::SetUp();
        m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
        AbridorDocumentos::Definir([](const QUrl&) { return false; });
    }
    void TearDown() override
    {
        qDeleteAll(DocumentoAberto::Janelas());
        m_documentos.reset();
        TesteAdministrador::TearDown();
    }
    QList<QUrl> m_abertos;
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

}  // namespace

TEST_F(LeituraErrosCenso, RotulosDasCriticasLidosInteirosNaJanelaDoDocumento)
{
    TListaCriticas criticas;
    const QString longa = U8("O código INEP informado para a escola não confere com o cadastro do censo escolar. ");
    criticas.Adicionar(EnTipoCritica::Erro, U8("Alunos"), QString(), "1234567", QString(), U8("Nome da mãe"),
                       U8("MARIA DA CONCEIÇÃO DOS SANTOS"), longa.repeated(4));
    criticas.Adicionar(EnTipoCritica::Alerta, U8("Servidores"), QString(), "88", QString(), U8("Escolaridade"), "",
                       longa);
    TLGImpressaoRelatorios::ImprimirErrosCenso(criticas);

    QFile arquivo(CaminhoExportFile());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromLatin1(arquivo.readAll());
    // Five labels a critic, each in a cell that does not wrap.
    static const QRegularExpression rotulo(QStringLiteral("<td[^>]*><font[^>]*><b>[^<]*\\.:</b>"));
    static const QRegularExpression semQuebra(QStringLiteral("<td[^>]*\\bnowrap\\b[^>]*><font[^>]*><b>[^<]*\\.:</b>"));
    EXPECT_EQ(pagina.count(rotulo), 10);
    EXPECT_EQ(pagina.count(semQuebra), 10);

    const QList<TUIVisualizadorDocumento*> janelas = DocumentoAberto::Janelas();
    ASSERT_EQ(janelas.size(), 1);
    for (const QSize tamanho : {janelas.first()->size(), QSize(1366, 768 - 70)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(tamanho.width()).arg(tamanho.height()).toStdString());
        janelas.first()->resize(tamanho);
        const QStringList partidas = DocumentoAberto::PalavrasPartidas();
        EXPECT_TRUE(partidas.isEmpty()) << partidas.join(QLatin1Char('\n')).toStdString();
    }
}
