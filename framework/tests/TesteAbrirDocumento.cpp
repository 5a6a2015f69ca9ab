// Opening documents with the desktop's program: documents and web addresses
// only, never a program; attachments restored under a unique name.
#include "ClsAbrirDocumento.h"
#include "ClsCompactador.h"
#include "IntDialogos.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The start of a 64-bit little-endian ELF executable.
QByteArray CabecalhoELF()
{
    // The array starts as 64 zero bytes and only the identifying ones are set. Bytes 16 and 18 are
    // the low halves of two-byte little-endian fields, so their high bytes can stay zero. No
    // program code follows; the header alone has to be enough for the refusals that use it.
    QByteArray elf(64, '\0');
    elf[0] = '\x7F';
    elf[1] = 'E';
    elf[2] = 'L';
    elf[3] = 'F';
    elf[4] = 2;
    elf[5] = 1;
    elf[6] = 1;
    elf[16] = 2;
    elf[18] = 0x3E;
    return elf;
}

// Puts a recorder in place of the desktop's opener, so no test here that goes through it starts a
// real program. m_abertos keeps the addresses in the order they arrived, and an empty list proves
// that a refusal came before the opener was reached.
class AbrirDocumentoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda holds this, so it must not outlive the fixture; TearDown takes it out again.
        AbridorDocumentos::Definir([this](const QUrl& url) {
            m_abertos << url;
            return true;
        });
    }
    void TearDown() override { AbridorDocumentos::Restaurar(); }

    // Writes a file in the test's temporary folder and returns its full path. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    QString Criar(const QString& nome, const QByteArray& conteudo, bool executavel = false)
    {
        const QString caminho = m_pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        // The execute bit is added to the permissions the file already has, so it stays readable
        // and writable.
        if (executavel)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return caminho;
    }

    // Gives the bytes in the compressed form that AbrirArquivoRestaurado reads from its stream.
    static QByteArray Compactar(const QByteArray& dados)
    {
        QBuffer entrada, saida;
        entrada.setData(dados);
        entrada.open(QIODevice::ReadOnly);
        saida.open(QIODevice::WriteOnly);
        TCompactador::Compactar(entrada, saida);
        return saida.data();
    }

    QTemporaryDir m_pasta;
    QList<QUrl> m_abertos;
};

}

TEST_F(AbrirDocumentoTeste, AbreDocumentosEEnderecosDaWeb)
{
    const QString html = Criar(QStringLiteral("ExportFile.htm"), "<html><body>ok</body></html>");
    const QString pdf = Criar(QStringLiteral("Declaração.pdf"), "%PDF-1.4\n");
    MorUtils::AbrirDocumento(html);
    MorUtils::AbrirDocumento(pdf);
    MorUtils::AbrirDocumento(QStringLiteral("https://exemplo.org/ajuda"));
    MorUtils::AbrirDocumento(QStringLiteral("mailto:suporte@exemplo.org"));
    // An ASSERT, since the indexes below need the four entries. The mailto address is checked by
    // this count alone.
    ASSERT_EQ(m_abertos.size(), 4);
    EXPECT_EQ(m_abertos[0], QUrl::fromLocalFile(html));
    EXPECT_EQ(m_abertos[1], QUrl::fromLocalFile(pdf));
    EXPECT_EQ(m_abertos[2].scheme(), QStringLiteral("https"));
}

TEST_F(AbrirDocumentoTeste, RecusaProgramasScriptsELancadores)
{
    // The first four are refused under names that already tell what they are. The last two have
    // document names, so their content must give them away: relatorio.txt has a script's first
    // line and the execute bit, while boletim.pdf has no execute bit and only the ELF header. The
    // "MZ" literal ends at its NUL, so that file holds three bytes.
    const QString casos[] = {
        Criar(QStringLiteral("instalar.exe"), "MZ\x90\x00"),
        Criar(QStringLiteral("rodar.sh"), "#!/bin/sh\necho oi\n", true),
        Criar(QStringLiteral("atalho.desktop"), "[Desktop Entry]\nType=Application\nExec=xterm\n"),
        Criar(QStringLiteral("script.bat"), "@echo off\n"),
        // Content that runs, under a document's name.
        Criar(QStringLiteral("relatorio.txt"), "#!/bin/sh\nrm -rf ~\n", true),
        Criar(QStringLiteral("boletim.pdf"), CabecalhoELF()),
    };
    for (const QString& arquivo : casos)
        EXPECT_THROW(MorUtils::AbrirDocumento(arquivo), DocumentoNaoPermitidoException) << arquivo.toStdString();
    EXPECT_THROW(MorUtils::AbrirDocumento(QStringLiteral("javascript:alert(1)")), DocumentoNaoPermitidoException);
    EXPECT_THROW(MorUtils::AbrirDocumento(QStringLiteral("smb://servidor/programa")), DocumentoNaoPermitidoException);
    // A missing document raises its own exception, so the caller can tell it from a refused one.
    EXPECT_THROW(MorUtils::AbrirDocumento(m_pasta.filePath(QStringLiteral("sumiu.pdf"))), ArquivoNaoEncontradoException);
    EXPECT_TRUE(m_abertos.isEmpty());
}

TEST_F(AbrirDocumentoTeste, AnexoRestauradoTemNomeUnicoENaoExecuta)
{
    const QByteArray conteudo = "%PDF-1.4\nconteúdo do anexo\n";
    const QByteArray zlib = Compactar(conteudo);
    QStringList caminhos;
    // The same attachment is restored twice under one name, and the first copy still exists when
    // the second is written; a fixed name would give equal paths or overwrite it.
    for (int i = 0; i < 2; ++i) {
        QBuffer fluxo;
        fluxo.setData(zlib);
        fluxo.open(QIODevice::ReadOnly);
        caminhos << MorUtils::AbrirArquivoRestaurado(fluxo, QStringLiteral("Laudo médico.pdf"));
    }
    EXPECT_NE(caminhos[0], caminhos[1]);
    for (const QString& caminho : caminhos) {
        // The unique part must not replace the extension, from which the desktop picks the
        // program.
        EXPECT_TRUE(caminho.endsWith(QStringLiteral(".pdf")));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), conteudo);
        EXPECT_FALSE(QFileInfo(caminho).permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        // The restored copies do not go to m_pasta by the test's choice, so the test deletes them
        // itself.
        QFile::remove(caminho);
    }
    EXPECT_EQ(m_abertos.size(), 2);
}

TEST_F(AbrirDocumentoTeste, AnexoQueEhProgramaNaoEhRestauradoNemAberto)
{
    QBuffer fluxo;
    fluxo.setData(Compactar("#!/bin/sh\necho oi\n"));
    fluxo.open(QIODevice::ReadOnly);
    EXPECT_THROW(MorUtils::AbrirArquivoRestaurado(fluxo, QStringLiteral("foto.sh")), DocumentoNaoPermitidoException);

    // The name says image, so only the decompressed content can cause this refusal.
    QBuffer disfarcado;
    disfarcado.setData(Compactar(CabecalhoELF()));
    disfarcado.open(QIODevice::ReadOnly);
    EXPECT_THROW(MorUtils::AbrirArquivoRestaurado(disfarcado, QStringLiteral("foto.jpg")), DocumentoNaoPermitidoException);
    EXPECT_TRUE(m_abertos.isEmpty());
}

// The desktop's opener is xdg-open where there is one: its exit code says
// whether a program took the document, and one that does not return in time
// is a failure, not a success.
TEST_F(AbrirDocumentoTeste, OpenerDoDesktopEhConferidoPeloCodigoDeSaidaEPeloTempo)
{
    const QString html = Criar(QStringLiteral("pagina.htm"), "<html></html>");
    const QString recebido = m_pasta.filePath(QStringLiteral("recebido.txt"));
    const QByteArray caminhoOriginal = qgetenv("PATH");
    // The test's folder goes first, so its own xdg-open is found before a real one, while the rest
    // of PATH still supplies sleep.
    qputenv("PATH", m_pasta.path().toLocal8Bit() + ':' + caminhoOriginal);

    struct TCaso {
        const char* Nome;
        QByteArray Corpo;
        bool Aberto;
    };
    // Exit code 0 is the one success. In the last case exec turns the shell into sleep itself, so
    // no child process is left behind when the opener is given up.
    const QList<TCaso> casos = {
        {"a program took it", "exit 0", true},
        {"no program for the type", "exit 3", false},
        {"never returns", "exec sleep 60", false},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // Without this, the address written by the previous case could pass for this one's.
        QFile::remove(recebido);
        QFile::remove(m_pasta.filePath(QStringLiteral("xdg-open")));
        // The script first writes its argument to recebido.txt and only then runs the case's
        // ending, so even the opener that never returns leaves proof of what it was given.
        Criar(QStringLiteral("xdg-open"),
              "#!/bin/sh\nprintf '%s' \"$1\" > '" + recebido.toLocal8Bit() + "'\n" + caso.Corpo + "\n", true);
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_EQ(AbridorDocumentos::AbrirNoDesktop(QUrl::fromLocalFile(html), 500), caso.Aberto);
        // Given up at its limit, not waited for: the opener that never
        // returns would hold the window a minute (the bound leaves a loaded
        // machine its seconds).
        EXPECT_LT(relogio.elapsed(), 30000);
        QFile lido(recebido);
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        // The opener receives a plain local path, not a file: URL.
        EXPECT_EQ(QString::fromLocal8Bit(lido.readAll()), html);
    }
    qputenv("PATH", caminhoOriginal);
}

// A help or release-notes address the desktop cannot open is named to the
// user, who can open it by hand; one it opens says nothing.
TEST_F(AbrirDocumentoTeste, EnderecoQueODesktopNaoAbreEhDitoAoUsuario)
{
    const QString endereco = QStringLiteral("https://ajuda.exemplo.br/velkor");
    for (const bool abre : {true, false}) {
        SCOPED_TRACE(abre ? "opened" : "not opened");
        // Takes the place of the fixture's recorder for this round; TearDown still restores the
        // original.
        AbridorDocumentos::Definir([abre](const QUrl&) { return abre; });
        // Boxes from the round before would spoil the count below.
        Dialogos::LimparExibidos();
        MorUtils::AbrirEndereco(endereco);
        if (abre) {
            EXPECT_TRUE(Dialogos::Exibidos().isEmpty());
        } else {
            ASSERT_EQ(Dialogos::Exibidos().size(), 1);
            EXPECT_TRUE(Dialogos::Exibidos().first().Texto.contains(endereco)) << Dialogos::Exibidos().first().Texto.toStdString();
        }
    }
}
