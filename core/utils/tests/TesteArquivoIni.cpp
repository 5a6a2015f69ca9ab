// The INI class: the platform's INI semantics on a real file.
#include "ClsArquivoIni.h"
#include "UntExcecoes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fixture, and with it an empty folder of its own, so no test sees the file
// another one wrote.
class ArquivoIni : public ::testing::Test {
protected:
    QString Caminho() const { return m_pasta.filePath(QStringLiteral("Configuracao.ini")); }
    void Gravar(const QByteArray& conteudo)
    {
        QFile f(Caminho());
        // A failed ASSERT leaves this helper only, not the test that called it; the test then goes
        // on without the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QByteArray Ler() const
    {
        QFile f(Caminho());
        // A file that cannot be opened gives the same empty array as an empty file, so comparing
        // with the expected bytes fails in both cases.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The folder is created with the fixture and deleted with its contents when the fixture is
    // destroyed.
    QTemporaryDir m_pasta;
};

}

TEST_F(ArquivoIni, ArquivoAusenteDaOsPadroesEEhCriadoAoGravar)
{
    TArquivoIni ini(Caminho());
    EXPECT_EQ(ini.LerTexto(QStringLiteral("GERAL"), QStringLiteral("CaminhoBanco"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(ini.LerInteiro(QStringLiteral("EXIBIR"), QStringLiteral("Tamanho"), 10), 10);
    EXPECT_TRUE(ini.LerBooleano(QStringLiteral("GERAL"), QStringLiteral("ValidarCPF_CNPJ"), true));
    // Neither the constructor nor the three reads may create the file. This has to be checked
    // before Salvar(), which does create it.
    EXPECT_FALSE(QFile::exists(Caminho()));
    ini.GravarTexto(QStringLiteral("GERAL"), QStringLiteral("CaminhoBanco"), QStringLiteral("/dados/velkor.fdb"));
    ini.Salvar();
    EXPECT_EQ(Ler(), QByteArray("[GERAL]\r\nCaminhoBanco=/dados/velkor.fdb\r\n"));
}

TEST_F(ArquivoIni, SecoesEChavesSemDiferencaDeCaixaETextoEmWindows1252)
{
    {
        // The inner block ends this object's life before the file is read again, so the later
        // checks see what reached the disk and not what was in memory.
        TArquivoIni ini(Caminho());
        ini.GravarTexto(QStringLiteral("Alunos Padrão"), QStringLiteral("Colunas"), QStringLiteral("TTF"));
        ini.GravarTexto(QStringLiteral("Geral"), QStringLiteral("Escola"), QStringLiteral("Escola São João"));
        ini.GravarBooleano(QStringLiteral("geral"), QStringLiteral("ligado"), true);
        ini.GravarBooleano(QStringLiteral("GERAL"), QStringLiteral("desligado"), false);
        ini.Salvar();
    }
    const QByteArray bytes = Ler();
    // In Windows-1252 the letter ã is the single byte E3; in UTF-8 it would be the two bytes C3 A3
    // and this search would fail.
    EXPECT_TRUE(bytes.contains("Escola=Escola S\xE3o Jo\xE3o\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("ligado=1\r\n"));
    EXPECT_TRUE(bytes.contains("desligado=0\r\n"));
    EXPECT_EQ(bytes.count("[Geral]"), 1) << "one section, whatever the case used";

    TArquivoIni ini(Caminho());
    // The accented à has to match ã as well, so comparing without case covers more than the ASCII
    // letters.
    EXPECT_EQ(ini.LerTexto(QStringLiteral("ALUNOS PADRÃO"), QStringLiteral("COLUNAS")), QStringLiteral("TTF"));
    EXPECT_EQ(ini.LerTexto(QStringLiteral("GERAL"), QStringLiteral("ESCOLA")), QStringLiteral("Escola São João"));
    EXPECT_TRUE(ini.LerBooleano(QStringLiteral("GERAL"), QStringLiteral("Ligado"), false));
    EXPECT_FALSE(ini.LerBooleano(QStringLiteral("GERAL"), QStringLiteral("Desligado"), true));
}

TEST_F(ArquivoIni, LeituraComoNaPlataforma)
{
    Gravar("; comentario\r\n"
           "[GERAL]\r\n"
           "  Espacos  =   valor com espacos   \r\n"
           "Aspas=\"  entre aspas  \"\r\n"
           "Simples='x'\r\n"
           "Cinco=5\r\n"
           "Hex=$1F\r\n"
           "Palavra=true\r\n"
           "Vazio=\r\n"
           "SemIgual\r\n"
           "[EXIBIR]\r\n"
           "Cor=clWhite\r\n"
           "Foco=$00FFF3E5\r\n"
           "Ruim=azul\r\n"
           "[GERAL]\r\n"
           "Duplicada=segunda secao\r\n");
    TArquivoIni ini(Caminho());
    const QString g = QStringLiteral("geral");
    EXPECT_EQ(ini.LerTexto(g, QStringLiteral("espacos")), QStringLiteral("valor com espacos"));
    // Quotes are taken off after the trimming, which is how a value keeps the spaces at its ends.
    EXPECT_EQ(ini.LerTexto(g, QStringLiteral("Aspas")), QStringLiteral("  entre aspas  "));
    EXPECT_EQ(ini.LerTexto(g, QStringLiteral("Simples")), QStringLiteral("x"));
    // A boolean is read as a number, and 5 counts as true just as 1 does.
    EXPECT_TRUE(ini.LerBooleano(g, QStringLiteral("Cinco"), false));
    // The dollar sign marks hexadecimal: 1F is 1 * 16 + 15 = 31.
    EXPECT_EQ(ini.LerInteiro(g, QStringLiteral("Hex"), 0), 31);
    // A word is not a number: the default stays.
    EXPECT_FALSE(ini.LerBooleano(g, QStringLiteral("Palavra"), false));
    // Asking again with the other default shows that the answer is the default itself and not a
    // fixed false.
    EXPECT_TRUE(ini.LerBooleano(g, QStringLiteral("Palavra"), true));
    // An empty value is no number, so the default 7 comes back, although the key does exist. A
    // line without an equals sign is not a key at all.
    EXPECT_EQ(ini.LerInteiro(g, QStringLiteral("Vazio"), 7), 7);
    EXPECT_TRUE(ini.ChaveExiste(g, QStringLiteral("Vazio")));
    EXPECT_FALSE(ini.ChaveExiste(g, QStringLiteral("SemIgual")));
    EXPECT_FALSE(ini.ChaveExiste(g, QStringLiteral("Duplicada")));  // only the first section counts
    EXPECT_EQ(ini.LerCor(QStringLiteral("EXIBIR"), QStringLiteral("Cor"), 0), Cores::clWhite);
    EXPECT_EQ(ini.LerCor(QStringLiteral("EXIBIR"), QStringLiteral("Foco"), 0), Cores::TCor(0x00FFF3E5));
    // An unknown colour name falls back to the default and does not throw.
    EXPECT_EQ(ini.LerCor(QStringLiteral("EXIBIR"), QStringLiteral("Ruim"), Cores::clRed), Cores::clRed);
    // Keys come in the order of the file and with the case written there, without the line that
    // has no equals sign and without the second section's key.
    EXPECT_EQ(ini.Chaves(g), (QStringList{"Espacos", "Aspas", "Simples", "Cinco", "Hex", "Palavra", "Vazio"}));
}

TEST_F(ArquivoIni, GravarMantemOQueOProgramaNaoConhece)
{
    const QByteArray original = "; configuracao da estacao\r\n"
                                "[GERAL]\r\n"
                                "CaminhoBanco=/antigo.fdb\r\n"
                                "Outra = mantida\r\n"
                                "\r\n"
                                "[ESTRANHA]\r\n"
                                "; nota\r\n"
                                "X=1\r\n";
    Gravar(original);
    TArquivoIni ini(Caminho());
    // The names differ in case from those in the file: the existing line must be changed, keeping
    // its spelling, and no second key added.
    ini.GravarTexto(QStringLiteral("geral"), QStringLiteral("caminhobanco"), QStringLiteral("/novo.fdb"));
    // Reading trims a bare value, so one with spaces at its ends has to be written between quotes
    // to come back whole.
    ini.GravarTexto(QStringLiteral("GERAL"), QStringLiteral("Nova"), QStringLiteral("  com espaços  "));
    ini.GravarCor(QStringLiteral("EXIBIR"), QStringLiteral("Cor"), 0x0059544A);
    ini.GravarCor(QStringLiteral("EXIBIR"), QStringLiteral("Fundo"), Cores::clWhite);
    ini.Salvar();
    // The new key goes after the last key of its section, before the blank line, and the new
    // section goes to the end after a blank line of its own. Comments, the unknown section and the
    // spaces around an untouched equals sign stay byte for byte.
    EXPECT_EQ(Ler(), QByteArray("; configuracao da estacao\r\n"
                                "[GERAL]\r\n"
                                "CaminhoBanco=/novo.fdb\r\n"
                                "Outra = mantida\r\n"
                                "Nova=\"  com espa\xE7os  \"\r\n"
                                "\r\n"
                                "[ESTRANHA]\r\n"
                                "; nota\r\n"
                                "X=1\r\n"
                                "\r\n"
                                "[EXIBIR]\r\n"
                                "Cor=$0059544A\r\n"
                                "Fundo=clWhite\r\n"));
    EXPECT_EQ(TArquivoIni(Caminho()).LerTexto(QStringLiteral("GERAL"), QStringLiteral("Nova")), QStringLiteral("  com espaços  "));
}

TEST_F(ArquivoIni, RecusaQuebrasQueCriariamOutrasEntradas)
{
    TArquivoIni ini(Caminho());
    // Written as it is, this value would be read back as a second section header and another
    // CaminhoBanco line.
    EXPECT_THROW(ini.GravarTexto(QStringLiteral("GERAL"), QStringLiteral("CaminhoBanco"),
                                 QStringLiteral("x\r\n[GERAL]\r\nCaminhoBanco=/outro.fdb")),
                 Excecao);
    // A bracket would end the section header early, and an equals sign would end the key early, so
    // neither name could be read back as given.
    EXPECT_THROW(ini.GravarTexto(QStringLiteral("GE]RAL"), QStringLiteral("A"), QStringLiteral("1")), Excecao);
    EXPECT_THROW(ini.GravarTexto(QStringLiteral("GERAL"), QStringLiteral("A=B"), QStringLiteral("1")), Excecao);
    // The refused calls must leave nothing behind in memory, not even an empty section.
    EXPECT_FALSE(ini.SecaoExiste(QStringLiteral("GERAL")));
    // A character Windows-1252 cannot hold is refused before anything is written.
    ini.GravarTexto(QStringLiteral("GERAL"), QStringLiteral("Nome"), QStringLiteral("学校"));
    // GravarTexto() accepted this text; the failure comes when Salvar() has to turn it into bytes.
    EXPECT_THROW(ini.Salvar(), Excecao);
    EXPECT_FALSE(QFile::exists(Caminho()));
}

TEST_F(ArquivoIni, ApagarChavesESecoes)
{
    TArquivoIni ini(Caminho());
    ini.GravarTexto(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
    ini.GravarTexto(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"));
    ini.GravarTexto(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("3"));
    // Deleting ignores case as reading does. The object is never saved here, so the lists below
    // show its state in memory.
    ini.ApagarChave(QStringLiteral("a"), QStringLiteral("X"));
    ini.ApagarSecao(QStringLiteral("b"));
    EXPECT_EQ(ini.Secoes(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(ini.Chaves(QStringLiteral("A")), QStringList{QStringLiteral("y")});
}

// A file far larger than any the program writes (a 35 MB one took 22 s and
// 660 MB to read) is refused at once with a message that names it; one at
// the limit is still read.
TEST_F(ArquivoIni, ArquivoAcimaDoLimiteERecusadoComMensagem)
{
    // The closing semicolon opens a comment line, so the padding added next changes the size of
    // the file and not its entries.
    QByteArray noLimite = "[GERAL]\r\nCaminhoBanco=/dados/velkor.fdb\r\n;";
    noLimite.append(QByteArray(TArquivoIni::kTamanhoMaximo - noLimite.size(), 'x'));
    Gravar(noLimite);
    EXPECT_EQ(TArquivoIni(Caminho()).LerTexto(QStringLiteral("GERAL"), QStringLiteral("CaminhoBanco")),
              QStringLiteral("/dados/velkor.fdb"));

    Gravar(noLimite + 'x');
    try {
        // The constructor does the reading, so it alone has to throw.
        TArquivoIni ini(Caminho());
        ADD_FAILURE() << "an oversized file was read";
    } catch (const Excecao& e) {
        EXPECT_TRUE(e.Mensagem().contains(Caminho())) << e.what();
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("mais do que o limite de 1024 KB"))) << e.what();
    }
}
