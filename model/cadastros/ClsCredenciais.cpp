#include "ClsCredenciais.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace Credenciais {

namespace {

constexpr int kIteracoes = 50000;
constexpr int kBytesSal = 16;
constexpr int kBytesHash = 32;
const char kAlfabeto[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
const QString kPrefixo = QStringLiteral("pbkdf2-sha256");

// HMAC-SHA256 (RFC 2104) with the key's two pads made once.
class THmacSha256 {
public:
    explicit THmacSha256(QByteArray chave)
    {
        constexpr int kBloco = 64;
        if (chave.size() > kBloco)
            chave = QCryptographicHash::hash(chave, QCryptographicHash::Sha256);
        chave.resize(kBloco, '\0');
        m_interno.resize(kBloco);
        m_externo.resize(kBloco);
        for (int i = 0; i < kBloco; ++i) {
            m_interno[i] = char(chave[i] ^ 0x36);
            m_externo[i] = char(chave[i] ^ 0x5c);
        }
    }
    QByteArray Calcular(const QByteArray& mensagem)
    {
        m_hash.reset();
        m_hash.addData(m_interno);
        m_hash.addData(mensagem);
        const QByteArray interno = m_hash.result();
        m_hash.reset();
        m_hash.addData(m_externo);
        m_hash.addData(interno);
        return m_hash.result();
    }

private:
    QByteArray m_interno;
    QByteArray m_externo;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// PBKDF2 (RFC 8018) with HMAC-SHA256, one block: the 32 bytes of SHA-256.
QByteArray Pbkdf2(const QByteArray& senha, const QByteArray& sal, int iteracoes)
{
    THmacSha256 hmac(senha);
    QByteArray u = hmac.Calcular(sal + QByteArray::fromHex("00000001"));
    QByteArray resultado = u;
    for (int i = 1; i < iteracoes; ++i) {
        u = hmac.Calcular(u);
        for (int j = 0; j < resultado.size(); ++j)
            resultado[j] = char(resultado[j] ^ u[j]);
    }
    return resultado;
}

QByteArray Utf8(const QString& senha) { return senha.toUtf8(); }

}  // namespace

QString GerarSenhaAleatoria(int tamanho)
{
    tamanho = std::max(tamanho, 8);
    const int quantidade = int(sizeof(kAlfabeto)) - 1;
    QString senha;
    senha.reserve(tamanho);
    QRandomGenerator* gerador = QRandomGenerator::system();
    for (int i = 0; i < tamanho; ++i)
        senha += QLatin1Char(kAlfabeto[gerador->bounded(quantidade)]);
    return senha;
}

QString HashSalgado(const QString& senha)
{
    QByteArray sal(kBytesSal, Qt::Uninitialized);
    QRandomGenerator::system()->generate(sal.begin(), sal.end());
    const QByteArray hash = Pbkdf2(Utf8(senha), sal, kIteracoes);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPrefixo)
        .arg(kIteracoes)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool ConfereHashSalgado(const QString& senha, const QString& hash)
{
    const QStringList partes = hash.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes[0] != kPrefixo)
        return false;
    bool ok = false;
    const int iteracoes = partes[1].toInt(&ok);
    if (!ok || iteracoes < 1)
        return false;
    const QByteArray sal = QByteArray::fromBase64(partes[2].toLatin1());
    const QByteArray esperado = QByteArray::fromBase64(partes[3].toLatin1());
    if (esperado.size() != kBytesHash)
        return false;
    const QByteArray obtido = Pbkdf2(Utf8(senha), sal, iteracoes);
    // Compared in full, whatever differs first.
    int diferenca = 0;
    for (int i = 0; i < kBytesHash; ++i)
        diferenca |= obtido[i] ^ esperado[i];
    return diferenca == 0;
}

}  // namespace Credenciais
