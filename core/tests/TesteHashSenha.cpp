// The one password hash: PBKDF2-HMAC-SHA256 against published vectors, the
// stored form (hashes written before keep matching) and the bound on the count
// read back from storage.
#include "ClsHashSenha.h"
#include "UntExcecoes.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
// The stored form of a known derivation.
QString Armazenada(int iteracoes, const QByteArray& sal, const char* hashHex)
{
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iteracoes)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(QByteArray::fromHex(hashHex).toBase64()));
}
}  // namespace

TEST(HashSenha, Pbkdf2Sha256ConfereComVetoresConhecidos)
{
    struct Vetor {
        QByteArray senha;
        QByteArray sal;
        int iteracoes;
        const char* hash;  // the first 32 bytes of the derived key
    };
    const Vetor vetores[] = {
        {"password", "salt", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096,
         "89b69d0516f829893c696226650a86878c029ac13ee276509d5ae58b6466a724"},
        // RFC 7914, section 11.
        {"passwd", "salt", 1, "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
        {"Password", "NaCl", 80000, "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"},
    };
    for (const Vetor& v : vetores) {
        EXPECT_EQ(HashSenha::Pbkdf2Sha256(v.senha, v.sal, v.iteracoes).toHex(), QByteArray(v.hash))
            << v.senha.constData() << " / " << v.iteracoes;
        // The same derivation in the stored form, as hashes written before
        // this module (accounts at their count, staff at theirs) are kept.
        EXPECT_TRUE(HashSenha::Conferir(QString::fromUtf8(v.senha), Armazenada(v.iteracoes, v.sal, v.hash)))
            << v.senha.constData();
    }
}

TEST(HashSenha, GeradoConfereSoComASenhaCerta)
{
    const QString a = HashSenha::Gerar(QString::fromUtf8("Açaí 9"), 1000);
    const QString b = HashSenha::Gerar(QString::fromUtf8("Açaí 9"), 1000);
    EXPECT_TRUE(a.startsWith("pbkdf2-sha256$1000$")) << a.toStdString();
    EXPECT_NE(a, b) << "a fresh salt every time";
    EXPECT_FALSE(a.contains(QString::fromUtf8("Açaí")));
    EXPECT_TRUE(HashSenha::Conferir(QString::fromUtf8("Açaí 9"), a));
    EXPECT_TRUE(HashSenha::Conferir(QString::fromUtf8("Açaí 9"), b));
    for (const char* errada : {"açaí 9", "Açaí 9 ", "Acai 9", ""})
        EXPECT_FALSE(HashSenha::Conferir(QString::fromUtf8(errada), a)) << errada;
}

TEST(HashSenha, FormasQueNuncaConferem)
{
    const QString certa = Armazenada(1, "salt", "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    ASSERT_TRUE(HashSenha::Conferir("passwd", certa));
    QString adulterada = certa;
    adulterada[adulterada.size() - 3] = adulterada[adulterada.size() - 3] == QLatin1Char('A') ? QLatin1Char('B')
                                                                                              : QLatin1Char('A');
    const QString semSal = QString(certa).replace("$c2FsdA==$", "$$");
    const QStringList formas{
        adulterada, semSal, "", "passwd", "pbkdf2-sha256$1$c2FsdA==", "md5$c2FsdA==$aGFzaA==$x",
        "pbkdf2-sha256$abc$c2FsdA==$aGFzaA==", "pbkdf2-sha256$1$c2FsdA==$aGFzaA==",  // hash too short
        QString(certa).replace("pbkdf2-sha256$1$", "pbkdf2-sha256$0$"),
        QString(certa).replace("pbkdf2-sha256$1$", "pbkdf2-sha256$-5$"),
        // A count beyond the bound read back from storage never runs.
        QString(certa).replace("pbkdf2-sha256$1$", "pbkdf2-sha256$2000000000$"),
        QString(certa).replace("pbkdf2-sha256$1$",
                               QStringLiteral("pbkdf2-sha256$%1$").arg(HashSenha::kIteracoesMaximas + 1)),
    };
    for (const QString& forma : formas)
        EXPECT_FALSE(HashSenha::Conferir("passwd", forma)) << forma.toStdString();

    EXPECT_THROW(HashSenha::Pbkdf2Sha256("a", "b", 0), Excecao);
    EXPECT_THROW(HashSenha::Pbkdf2Sha256("a", "b", HashSenha::kIteracoesMaximas + 1), Excecao);
}

TEST(HashSenha, ComparacaoDeTamanhosDiferentes)
{
    EXPECT_TRUE(HashSenha::IguaisTempoConstante("abc", "abc"));
    EXPECT_FALSE(HashSenha::IguaisTempoConstante("abc", "abd"));
    EXPECT_FALSE(HashSenha::IguaisTempoConstante("abc", "abcd"));
    EXPECT_TRUE(HashSenha::IguaisTempoConstante("", ""));
}
