/*
 * Derives salted password hashes and checks a password against a stored one. Gerar packs the
 * count, salt and hash into one text separated by '$'; Conferir takes that text apart, turns away
 * malformed input before the costly derivation, then repeats the derivation with the stored salt
 * and count. Both go through Pbkdf2Sha256, so the same password, salt and count give the same
 * bytes on either side.
 */
#include "ClsHashSenha.h"

#include "UntExcecoes.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace HashSenha {

namespace {
const QLatin1String kPrefixo("pbkdf2-sha256");
constexpr int kTamanhoSal = 16;
constexpr int kTamanhoHash = 32;

// Pbkdf2Sha256 throws outside these limits, while Conferir tests them first and answers false, so
// a bad stored count raises nothing there.
bool IteracoesValidas(int iteracoes)
{
    return iteracoes >= 1 && iteracoes <= kIteracoesMaximas;
}
}  // namespace

QByteArray Pbkdf2Sha256(const QByteArray& senha, const QByteArray& sal, int iteracoes)
{
    if (!IteracoesValidas(iteracoes))
        throw Excecao(QStringLiteral("Número de iterações do hash de senha fora do limite: %1.").arg(iteracoes));
    QByteArray resultado(kTamanhoHash, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(senha.constData(), int(senha.size()),
                                     reinterpret_cast<const unsigned char*>(sal.constData()), int(sal.size()),
                                     iteracoes, EVP_sha256(), kTamanhoHash,
                                     reinterpret_cast<unsigned char*>(resultado.data()));
    if (ok != 1)
        throw Excecao(QStringLiteral("Não foi possível calcular o hash da senha."));
    return resultado;
}

bool IguaisTempoConstante(const QByteArray& a, const QByteArray& b)
{
    // CRYPTO_memcmp takes one length for both buffers, so unequal sizes must be turned away before
    // it reads past the shorter one.
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

QString Gerar(const QString& senha, int iteracoes)
{
    QByteArray sal(kTamanhoSal, Qt::Uninitialized);
    QRandomGenerator::system()->generate(sal.begin(), sal.end());
    const QByteArray hash = Pbkdf2Sha256(senha.toUtf8(), sal, iteracoes);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPrefixo)
        .arg(iteracoes)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool Conferir(const QString& senha, const QString& armazenada)
{
    const QStringList partes = armazenada.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes[0] != kPrefixo)
        return false;
    bool ok = false;
    const int iteracoes = partes[1].toInt(&ok);
    if (!ok || !IteracoesValidas(iteracoes))
        return false;
    const QByteArray sal = QByteArray::fromBase64(partes[2].toLatin1());
    const QByteArray esperado = QByteArray::fromBase64(partes[3].toLatin1());
    // fromBase64 skips characters outside its alphabet instead of failing, so the decoded sizes
    // are what gets tested.
    if (sal.isEmpty() || esperado.size() != kTamanhoHash)
        return false;
    return IguaisTempoConstante(Pbkdf2Sha256(senha.toUtf8(), sal, iteracoes), esperado);
}

}  // namespace HashSenha
