// Account password digests: the salted form at the account count and the old
// MD5 form (the hash itself is tested with the core).
#include "ClsSenha.h"
#include "UntLGControlUtils.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(Senha, FormaNovaComSalPorConta)
{
    Senha::SetIteracoes(1000);
    const QString a = Senha::Gerar("SEGREDO");
    const QString b = Senha::Gerar("SEGREDO");
    EXPECT_TRUE(a.startsWith("pbkdf2-sha256$1000$")) << a.toStdString();
    EXPECT_EQ(a.split('$').size(), 4);
    EXPECT_NE(a, b) << "a fresh salt every time";
    EXPECT_FALSE(a.contains("SEGREDO"));
    EXPECT_TRUE(Senha::Conferir("SEGREDO", a));
    EXPECT_TRUE(Senha::Conferir("SEGREDO", b));
    EXPECT_FALSE(Senha::Conferir("segredo", a));
    EXPECT_FALSE(Senha::Conferir(" SEGREDO", a));
    EXPECT_FALSE(Senha::FormaAntiga(a));

    // A digest keeps its own count: lowering the count for new digests never
    // breaks the ones already stored.
    Senha::SetIteracoes(10);
    EXPECT_TRUE(Senha::Conferir("SEGREDO", a));
    Senha::SetIteracoes(Senha::kIteracoesPadrao);
    EXPECT_GE(Senha::kIteracoesPadrao, 300000);
}

TEST(Senha, FormaAntigaMD5SobreWindows1252)
{
    EXPECT_TRUE(Senha::Conferir(QString::fromUtf8("AÇÃO"), "e0c67102fea0b86f6cab71744b625aad"))
        << "the Windows-1252 bytes, not UTF-8";
    EXPECT_FALSE(Senha::Conferir(QString::fromUtf8("\u4e2d"), "e0c67102fea0b86f6cab71744b625aad"))
        << "no Windows-1252 form: no match, no error";
    EXPECT_TRUE(Senha::FormaAntiga("85ee0fe4f155a9af2657d85054ad63ca"));
    EXPECT_TRUE(Senha::Conferir("SENHA", "85ee0fe4f155a9af2657d85054ad63ca"));
    EXPECT_TRUE(Senha::Conferir("SENHA", "85EE0FE4F155A9AF2657D85054AD63CA")) << "either hex case";
    EXPECT_FALSE(Senha::Conferir("SENHA2", "85ee0fe4f155a9af2657d85054ad63ca"));
}

TEST(Senha, FormasQueNuncaConferem)
{
    for (const char* armazenada : {"", "SENHA", "pbkdf2-sha256$0$c2Fs$aGFzaA==", "pbkdf2-sha256$abc$c2Fs$aGFzaA==",
                                   "pbkdf2-sha256$1000$$", "md5$85ee0fe4f155a9af2657d85054ad63ca",
                                   "pbkdf2-sha256$99999999$c2Fs$aGFzaA=="})
        EXPECT_FALSE(Senha::Conferir("SENHA", armazenada)) << armazenada;
    // The password itself stored in the column never logs anyone in.
    EXPECT_FALSE(Senha::Conferir("SENHA", "SENHA"));
}
