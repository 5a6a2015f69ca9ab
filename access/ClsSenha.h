#pragma once
// Password digests of the program's own accounts.
//
// The stored form is the program's one salted hash (ClsHashSenha.h), with a
// random per-account salt. The old form, 32 hexadecimal digits of the MD5 of the
// password's Windows-1252 bytes (ControlUtils::MD5Hex), is still recognised so
// that an old account can log in once; the login then replaces it.
#include <QString>

namespace Senha {

// A new digest of the password (a fresh salt every call).
QString Gerar(const QString& senha);
// True when the password matches the stored digest, in either form. An empty
// or unknown stored form never matches. The comparison takes the same time
// wherever the digests first differ.
bool Conferir(const QString& senha, const QString& armazenada);
// The stored digest is of the old MD5 form.
bool FormaAntiga(const QString& armazenada);
// Spends on the password the time Conferir spends on a digest of the current
// count, for a login that has no account: an unknown login then answers as
// slowly as a wrong password, and logins cannot be told apart by timing.
void ConferirSemConta(const QString& senha);

// The iterations of new digests. Digests keep their own count, so lowering it
// (tests only: debug builds with sanitizers are slow) never breaks a stored one.
int Iteracoes();
void SetIteracoes(int iteracoes);
constexpr int kIteracoesPadrao = 310000;

}
