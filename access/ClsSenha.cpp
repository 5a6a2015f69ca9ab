#include "ClsSenha.h"

#include "ClsHashSenha.h"
#include "UntExcecoes.h"
#include "UntLGControlUtils.h"

namespace Senha {

namespace {
int g_iteracoes = kIteracoesPadrao;

bool Hexadecimal(const QString& texto)
{
    for (const QChar c : texto)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}
}  // namespace

int Iteracoes()
{
    return g_iteracoes;
}

void SetIteracoes(int iteracoes)
{
    g_iteracoes = qBound(1, iteracoes, HashSenha::kIteracoesMaximas);
}

QString Gerar(const QString& senha)
{
    return HashSenha::Gerar(senha, g_iteracoes);
}

bool FormaAntiga(const QString& armazenada)
{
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
        return HashSenha::IguaisTempoConstante(md5.toLower().toLatin1(), armazenada.toLower().toLatin1());
    }
    return HashSenha::Conferir(senha, armazenada);
}

void ConferirSemConta(const QString& senha)
{
    // A well-formed digest no password matches (its hash is all zeros):
    // the whole derivation runs, and its answer is thrown away.
    const QString ficticia = QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                                 .arg(g_iteracoes)
                                 .arg(QString::fromLatin1(QByteArray(16, '\0').toBase64()),
                                      QString::fromLatin1(QByteArray(32, '\0').toBase64()));
    HashSenha::Conferir(senha, ficticia);
}

}  // namespace Senha
