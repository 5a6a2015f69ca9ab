/*
 * Turns passwords into stored digests and checks typed passwords against them. Gerar draws a
 * random salt, derives the hash with Pbkdf2Sha256 and writes prefix, iteration count, salt and
 * hash joined by "$". Conferir takes that text apart and repeats the derivation with the stored
 * salt and count, or compares MD5 when the stored text has the older form. Both paths end in
 * IguaisTempoConstante.
 */
#include "ClsSenha.h"

#include "UntLGControlUtils.h"
#include "UntExcecoes.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace Senha {

namespace {
const QLatin1String kPrefixo("pbkdf2-sha256");
constexpr int kTamanhoSal = 16;
constexpr int kTamanhoHash = 32;
// A stored count beyond this is not a digest this program wrote.
constexpr int kIteracoesMaximas = 10000000;
// Used for new digests only. Conferir reads the count from the stored text, so changing this
// leaves existing passwords valid.
int g_iteracoes = kIteracoesPadrao;

QByteArray SalAleatorio()
{
    QByteArray sal(kTamanhoSal, '\0');
    QRandomGenerator* gerador = QRandomGenerator::system();
    for (int i = 0; i < kTamanhoSal; ++i)
        sal[i] = char(gerador->bounded(256));
    return sal;
}

bool Hexadecimal(const QString& texto)
{
    for (const QChar c : texto)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}
}

int Iteracoes()
{
    return g_iteracoes;
}

void SetIteracoes(int iteracoes)
{
    g_iteracoes = qMax(1, iteracoes);
}

QByteArray Pbkdf2Sha256(const QByteArray& senha, const QByteArray& sal, int iteracoes)
{
    // One block is enough: the result is exactly one SHA-256 output long.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, senha);
    mac.addData(sal);
    // The block number 1 as four big-endian bytes, as PBKDF2 requires. The explicit length is
    // needed because the text begins with zero bytes.
    mac.addData(QByteArray("\x00\x00\x00\x01", 4));
    QByteArray u = mac.result();
    QByteArray resultado = u;
    for (int i = 1; i < iteracoes; ++i) {
        // reset() drops the data but keeps the key, so each round is the HMAC of the previous
        // result under the same password. With 3 iterations the first result is combined by XOR
        // with two more.
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < resultado.size(); ++j)
            resultado[j] = char(resultado[j] ^ u[j]);
    }
    return resultado;
}

bool IguaisTempoConstante(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diferenca = 0;
    // Differences are gathered without leaving the loop, so the time does not tell where the first
    // one is. For example 0x41 against 0x43 leaves 0x02 set, and later equal bytes cannot clear
    // it.
    for (qsizetype i = 0; i < a.size(); ++i)
        diferenca |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diferenca == 0;
}

QString Gerar(const QString& senha)
{
    const QByteArray sal = SalAleatorio();
    const QByteArray hash = Pbkdf2Sha256(senha.toUtf8(), sal, g_iteracoes);
    // Base64 has no "$", so splitting on it gives back exactly these four parts.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPrefixo)
        .arg(g_iteracoes)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool FormaAntiga(const QString& armazenada)
{
    // The newer form cannot be taken for this one: it contains "$", which is not a hexadecimal
    // digit.
    return armazenada.size() == 32 && Hexadecimal(armazenada);
}

bool Conferir(const QString& senha, const QString& armazenada)
{
    if (FormaAntiga(armazenada)) {
        QString md5;
        try {
            md5 = ControlUtils::MD5Hex(senha);
        } catch (const Excecao&) {
            return false;  // a character Windows-1252 lacks: no old digest has it
        }
        // Old digests may have been written with either letter case.
        return IguaisTempoConstante(md5.toLower().toLatin1(), armazenada.toLower().toLatin1());
    }
    const QStringList partes = armazenada.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes[0] != kPrefixo)
        return false;
    bool ok = false;
    const int iteracoes = partes[1].toInt(&ok);
    // Checked before deriving, since the count decides how long the derivation takes; text, zero
    // and negative numbers are refused too.
    if (!ok || iteracoes < 1 || iteracoes > kIteracoesMaximas)
        return false;
    const QByteArray sal = QByteArray::fromBase64(partes[2].toLatin1());
    const QByteArray esperado = QByteArray::fromBase64(partes[3].toLatin1());
    // fromBase64 skips invalid characters by default instead of failing, so damaged text is
    // noticed here by its decoded size.
    if (sal.isEmpty() || esperado.size() != kTamanhoHash)
        return false;
    return IguaisTempoConstante(Pbkdf2Sha256(senha.toUtf8(), sal, iteracoes), esperado);
}

}
