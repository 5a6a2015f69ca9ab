#pragma once
// Salted password hashes: the one form of every password the program keeps
// (its own accounts and the staff's web access).
//
// The stored form is "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash
// in base64: PBKDF2-HMAC-SHA256 (RFC 8018, OpenSSL's implementation) over the
// password's UTF-8 bytes, a random salt per hash, a 32-byte result. Each hash
// keeps its own count, so the count of new hashes may change without breaking
// the stored ones.
#include <QByteArray>
#include <QString>

namespace HashSenha {

// A stored count outside 1..kIteracoesMaximas is not a hash this program
// wrote: it never matches, so a tampered row cannot hold a login for minutes.
constexpr int kIteracoesMaximas = 10000000;

// A new hash of the password with that many iterations (a fresh salt every call).
QString Gerar(const QString& senha, int iteracoes);
// True when the password matches the stored hash. Anything that is not a
// well-formed hash with a count in range never matches. The comparison takes
// the same time wherever the hashes first differ.
bool Conferir(const QString& senha, const QString& armazenada);

// The raw function: 32 bytes. Raises Excecao for a count out of range.
QByteArray Pbkdf2Sha256(const QByteArray& senha, const QByteArray& sal, int iteracoes);
bool IguaisTempoConstante(const QByteArray& a, const QByteArray& b);

}  // namespace HashSenha
