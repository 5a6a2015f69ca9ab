// A written page reaches the user whole: the grid print and a document model
// name their stylesheets and logos relatively, and those files are there;
// the page declares its charset. The check itself catches each fault.
#include "ClsImpressaoModeloDocumento.h"
#include "NxqHtml.h"
#include "PaginaTeste.h"
#include "SuporteImpressao.h"
#include "UntCaminhos.h"
#include "UntImpressaoGrid.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

// Prints pages to the one export file path, then inspects the bytes that landed there. The first
// test runs two producers, the grid print and the document model subclass below, through the same
// checks. The second pins how a file path becomes an address relative to the page, and the third
// feeds hand-written pages to the checker and compares its exact messages. The tests reuse that
// single path, so each case has to replace the page before checking it.
class TImpressaoModeloTeste : public TImpressaoModeloDocumento {
public:
    explicit TImpressaoModeloTeste(const QString& texto)
        : TImpressaoModeloDocumento(Modelo(texto), QStringLiteral("Observação de teste"))
    {
    }

protected:
    // Only {NOME} is supplied here. The other marks in the test's template, {TIMBRE} and the two
    // logo paths, have to be filled by the base class for the image count to hold.
    QString MontarHtml() override { return Preencher({{QStringLiteral("{NOME}"), QStringLiteral("José Conceição")}}); }

private:
    // Static because it runs while the base class is being constructed, before this object's own
    // part exists.
    static std::unique_ptr<TModeloDocumento> Modelo(const QString& texto)
    {
        auto modelo = std::make_unique<TModeloDocumento>();
        modelo->SetNomeDocumento(QStringLiteral("DECLARAÇÃO"));
        modelo->SetModulo(QStringLiteral("ALUNOS"));
        modelo->SetModelo(texto);
        return modelo;
    }
};

class PaginasCompletas : public TesteImpressao {};

}

TEST_F(PaginasCompletas, ImpressaoDoGridEModeloDeDocumentoNomeiamSoArquivosQueExistem)
{
    TimbreComLogos();
    const struct {
        const char* Nome;
        std::function<void()> Imprimir;
        int Imagens;  // the logos the page must show
    } casos[] = {
        {"grid print",
         [this] {
             TImpressaoGrid impressao(Grade(), QStringLiteral("Nome começa com A"), QStringLiteral("Cursos"));
             impressao.Imprimir();
         },
         2},
        {"document model",
         [] {
             // The expected 4 is the two img tags written in this template plus two more that
             // {TIMBRE} has to bring in.
             TImpressaoModeloTeste impressao(QStringLiteral(
                 "<html><head><meta charset=\"utf-8\"></head><body>{TIMBRE}"
                 "<img src=\"{CAMINHO LOGO ESTABELECIMENTO}\"><img src=\"{CAMINHO LOGO ENTIDADE}\">"
                 "<p>{NOME}</p></body></html>"));
             impressao.Imprimir();
         },
         4},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // Without this, a print that wrote nothing would pass on the page left by the previous
        // case.
        QFile::remove(CaminhoExportFile());
        caso.Imprimir();
        EXPECT_TRUE(PaginaCompleta(CaminhoExportFile()));
        // Latin-1 turns every byte into one character, so the count works whatever charset the
        // page uses. The pattern matches only when src is the first attribute and the logo sits
        // one folder above the page.
        EXPECT_EQ(QString::fromLatin1(Ler(CaminhoExportFile())).count(QStringLiteral("<img src=\"../LogoDefault")),
                  caso.Imagens);
    }
}

TEST_F(PaginasCompletas, EnderecoRelativoAPaginaComBarrasNormais)
{
    const QString pasta = QDir(Caminho(QString())).absolutePath();
    // Addresses start from the page's folder, temp: a file in css needs "../", while one beside
    // the page is just its name.
    EXPECT_EQ(Html::Endereco(CaminhoCssBase()), QStringLiteral("../css/Base.css"));
    EXPECT_EQ(Html::Endereco(pasta + QStringLiteral("/temp/12.jpg")), QStringLiteral("12.jpg"));
    // Blanks, "#" and accents of a logo's folder do not end the address.
    EXPECT_EQ(Html::Endereco(pasta + QStringLiteral("/meus logos/n#1/logotipo ação.png")),
              QStringLiteral("../meus%20logos/n%231/logotipo%20a%C3%A7%C3%A3o.png"));
    // A colon in the first part would read as a scheme.
    EXPECT_EQ(Html::Endereco(pasta + QStringLiteral("/temp/c:logo.png")), QStringLiteral("./c:logo.png"));
}

TEST_F(PaginasCompletas, AVerificacaoApontaCadaFalha)
{
    const QString pagina = CaminhoExportFile();
    QDir().mkpath(QFileInfo(pagina).absolutePath());
    // The first case links this file by bare name, so it must exist beside the page. Its content
    // is no real picture, yet that case expects no fault.
    Gravar(QFileInfo(pagina).absolutePath() + QStringLiteral("/grafico.jpg"), "JFIF");
    const struct {
        const char* Nome;
        // Raw bytes, because the charset cases depend on them: \xE3 is "ã" in Windows-1252 but
        // invalid UTF-8 before "o", while \xC3\xA3 is "ã" in UTF-8. A hex escape also swallows any
        // hex digit that follows it, so the letter after one matters.
        QByteArray Conteudo;
        // The whole list is compared, text and order included; empty means the page passes. Each
        // faulty page carries a single fault, so one extra message fails its case too.
        QStringList Falhas;
    } casos[] = {
        {"whole", "<html><head><meta charset=\"windows-1252\"><link rel=\"stylesheet\" href=\"../css/Base.css\"></head>"
                  "<body><img src=\"../imagens/Erro.png\"><img src='grafico.jpg'><a href=\"#topo\">Jo\xE3o</a></body></html>",
         {}},
        {"no charset", "<html><body>x</body></html>", {QStringLiteral("charset: não declarado")}},
        {"UTF-8 under a Windows-1252 label", "<meta charset=\"windows-1252\">Jo\xC3\xA3o",
         {QStringLiteral("charset: declara windows-1252, mas os bytes são UTF-8")}},
        {"Windows-1252 under a UTF-8 label", "<meta charset=\"utf-8\">Jo\xE3o",
         {QStringLiteral("charset: declara utf-8, mas os bytes não são UTF-8")}},
        {"two labels", "<meta charset=\"utf-8\"><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
         {QStringLiteral("charset: declarações diferentes (utf-8, windows-1252)")}},
        {"icon that does not ship", "<meta charset=\"utf-8\"><img src=\"../imagens/Erro.ico\">",
         {QStringLiteral("../imagens/Erro.ico: arquivo inexistente (%1)")
              .arg(QDir::cleanPath(Caminho(QStringLiteral("imagens/Erro.ico"))))}},
        {"Windows path", "<meta charset=\"utf-8\"><img src=\"..\\imagens\\Erro.png\">",
         {QStringLiteral("..\\imagens\\Erro.png: barra invertida")}},
        {"file address", "<meta charset=\"utf-8\"><link href=\"file:///opt/velkor/css/Base.css\">",
         {QStringLiteral("file:///opt/velkor/css/Base.css: não é relativo à página")}},
        {"absolute path", "<meta charset=\"utf-8\"><img src=\"/opt/velkor/LogoDefault.jpg\">",
         {QStringLiteral("/opt/velkor/LogoDefault.jpg: não é relativo à página")}},
        {"empty image", "<meta charset=\"utf-8\"><img src=\"\">", {QStringLiteral(": endereço vazio")}},
        {"stylesheet picture", "<meta charset=\"utf-8\"><div style=\"background: url('fundo.png')\"></div>",
         {QStringLiteral("fundo.png: arquivo inexistente (%1)").arg(QDir::cleanPath(Caminho(QStringLiteral("temp/fundo.png"))))}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // Every case is written to the same path because relative links resolve from the page's
        // folder: "fundo.png" is expected to be reported as missing from temp.
        Gravar(pagina, caso.Conteudo);
        EXPECT_EQ(FalhasDaPagina(pagina), caso.Falhas);
    }
}
