// Runs the fuzz entry of the census reader on the sample file and on a fixed
// series of its mutations, so every build exercises it; libFuzzer runs the
// same entry for real in the clang build (VELKOR_FUZZ).
#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho);

namespace {

int Executar(const QByteArray& Conteudo)
{
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Conteudo.constData()),
                                  static_cast<size_t>(Conteudo.size()));
}

TEST(TesteFuzzReplay, MutacoesDoArquivoDeExemplo)
{
    QFile Arquivo(QStringLiteral(CENSO_DADOS_TESTE "/CensoInicialEsperado.txt"));
    ASSERT_TRUE(Arquivo.open(QIODevice::ReadOnly));
    const QByteArray Exemplo = Arquivo.readAll();
    ASSERT_EQ(Executar(Exemplo), 0);

    std::mt19937 Gerador(20190204);
    const char Especiais[] = {'|', '\n', '\r', '\0', '0', '9', '/', ' ', '\xff'};
    for (int Rodada = 0; Rodada < 3000; ++Rodada) {
        QByteArray Mutante = Exemplo;
        const int Mudancas = 1 + static_cast<int>(Gerador() % 8);
        for (int i = 0; i < Mudancas && !Mutante.isEmpty(); ++i) {
            const qsizetype Posicao = static_cast<qsizetype>(Gerador() % static_cast<uint32_t>(Mutante.size()));
            switch (Gerador() % 5) {
            case 0: Mutante[Posicao] = static_cast<char>(Gerador() & 0xff); break;
            case 1: Mutante[Posicao] = Especiais[Gerador() % sizeof(Especiais)]; break;
            case 2: Mutante.truncate(Posicao); break;
            case 3: Mutante.remove(Posicao, 1 + static_cast<qsizetype>(Gerador() % 40)); break;
            case 4: Mutante.insert(Posicao, Mutante.mid(static_cast<qsizetype>(Gerador() % static_cast<uint32_t>(Mutante.size())), 60)); break;
            }
        }
        ASSERT_EQ(Executar(Mutante), 0) << Rodada;
    }
    ASSERT_EQ(Executar(QByteArray(20 * 1024, '|')), 0);
    ASSERT_EQ(Executar("00|" + QByteArray(100 * 1024, 'A') + "\n10|"), 0);
}

}
