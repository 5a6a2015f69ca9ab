// The printed-document base: a refusal writes, opens and logs nothing; a
// print writes the export file in Windows-1252, opens it through the
// desktop seam and writes its action-log line.
#include "ClsDocumentoImpresso.h"
#include "SuporteImpressao.h"
#include "ClsAbrirDocumento.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"
#include "UntUIVisualizadorDocumento.h"

#include <QApplication>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// A document's own refusal, as a module's document would raise it.
VELKOR_EXCECAO(RecusaDocumentoException)

class TDocumentoTeste : public TDocumentoImpresso {
public:
    using TDocumentoImpresso::TDocumentoImpresso;
    std::function<void()> Validar = [] {};
    std::function<QString()> Montar = [] { return QStringLiteral("<html><body>Relatório de Ação Őz</body></html>"); };

protected:
    void ValidarParametros() override { Validar(); }
    QString MontarHtml() override { return Montar(); }
};

// A document that says nothing of its parameters: the base refuses it.
class TDocumentoSemValidacao : public TDocumentoImpresso {
public:
    using TDocumentoImpresso::TDocumentoImpresso;

protected:
    QString MontarHtml() override { return QStringLiteral("<html></html>"); }
};

class DocumentoImpresso : public TesteImpressao {};
}

TEST_F(DocumentoImpresso, ImprimeGravaEmWin1252AbreNoNavegadorERegistra)
{
    TDocumentoTeste documento(QStringLiteral("Cursos"));
    ASSERT_NO_THROW(documento.Imprimir());
    // Its charset declared, so the browser reads the accents as written.
    EXPECT_EQ(Ler(CaminhoExportFile()),
              QByteArray("<html><meta charset=\"windows-1252\"><body>Relat\xF3rio de A\xE7\xE3o &#336;z</body></html>"));
    EXPECT_EQ(QFileInfo(CaminhoExportFile()).absoluteFilePath(),
              QDir(Caminho(QStringLiteral("temp"))).absoluteFilePath(QStringLiteral("ExportFile.htm")));
    ASSERT_EQ(m_abertos.size(), 1);
    EXPECT_EQ(m_abertos.first(), QUrl::fromLocalFile(QFileInfo(CaminhoExportFile()).absoluteFilePath()));
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE CURSOS."));

    // A line of its own replaces the default one; a blank one does not.
    documento.SetTextoLog(QStringLiteral("Impressão do relatório de importação de diários de classe"));
    documento.Imprimir();
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("IMPRESSÃO DO RELATÓRIO DE IMPORTAÇÃO DE DIÁRIOS DE CLASSE"));
    documento.SetTextoLog(QStringLiteral("   "));
    documento.Imprimir();
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE CURSOS."));
}

TEST_F(DocumentoImpresso, RecusaOuFalhaNaoGravaNaoAbreNemRegistra)
{
    Gravar(CaminhoExportFile(), "documento anterior");
    const int linhas = LinhasLog().size();

    TDocumentoTeste recusado(QStringLiteral("Boletim"));
    recusado.Validar = [] { throw RecusaDocumentoException(QStringLiteral("A turma não possui alunos.")); };
    try {
        recusado.Imprimir();
        ADD_FAILURE() << "the refusal must reach the caller";
    } catch (const RecusaDocumentoException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("A turma não possui alunos."));
    }

    TDocumentoSemValidacao semValidacao(QStringLiteral("Boletim"));
    try {
        semValidacao.Imprimir();
        ADD_FAILURE() << "the base refuses a document that checks nothing";
    } catch (const Excecao& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("O método ValidarParametros() deve ser sobrescrito nas subclasses de "
                                               "TDocumentoImpresso."));
    }

    TDocumentoTeste quebrado(QStringLiteral("Ata"));
    quebrado.Montar = []() -> QString { throw Excecao(QStringLiteral("dados incompletos")); };
    EXPECT_THROW(quebrado.Imprimir(), Excecao);

    EXPECT_EQ(Ler(CaminhoExportFile()), QByteArray("documento anterior"));
    EXPECT_TRUE(m_abertos.isEmpty());
    EXPECT_EQ(LinhasLog().size(), linhas);
}

TEST_F(DocumentoImpresso, PastaTempAusenteECriadaENavegadorQueFalhaNaoImpede)
{
    ASSERT_TRUE(QDir(Caminho(QStringLiteral("temp"))).removeRecursively());
    AbridorDocumentos::Definir([this](const QUrl& url) {
        m_abertos << url;
        return false;
    });
    TDocumentoTeste documento(QStringLiteral("Calendários escolares"));
    ASSERT_NO_THROW(documento.Imprimir());
    EXPECT_TRUE(QFile::exists(CaminhoExportFile()));
    EXPECT_EQ(m_abertos.size(), 1);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE CALENDÁRIOS ESCOLARES."));
    // The desktop's failure is the program's own window's turn.
    int janelas = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* janela = qobject_cast<TUIVisualizadorDocumento*>(w)) {
            janelas += janela->isVisible() ? 1 : 0;
            delete janela;
        }
    EXPECT_EQ(janelas, 1);
}
