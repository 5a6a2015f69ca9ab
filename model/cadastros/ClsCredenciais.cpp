/*
 * Draws random passwords and leaves salted hashing and checking to HashSenha.
 */
#include "ClsCredenciais.h"

#include "ClsHashSenha.h"

#include <QRandomGenerator>

#include <algorithm>

namespace Credenciais {

namespace {
constexpr int kIteracoes = 50000;
const char kAlfabeto[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
}  // namespace

QString GerarSenhaAleatoria(int tamanho)
{
    // Shorter requests are raised, not refused: 4, 0 or -1 give 8 characters, while 12 stays 12.
    tamanho = std::max(tamanho, 8);
    // sizeof also counts the terminating null, which must stay out of the draw; bounded excludes
    // its limit, so the index stays within the alphabet.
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
    return HashSenha::Gerar(senha, kIteracoes);
}

bool ConfereHashSalgado(const QString& senha, const QString& hash)
{
    return HashSenha::Conferir(senha, hash);
}

}  // namespace Credenciais
