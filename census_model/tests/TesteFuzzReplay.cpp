// Replays the census reader on the sample file and on a fixed series of its
// mutations, checking every reading against the bytes it came from (see
// UntVerificacaoLeitura.h); libFuzzer runs the same checks for real in the
// clang build (VELKOR_FUZZ).
#include "UntVerificacaoLeitura.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <random>

namespace {

TEST(TesteFuzzReplay, MutacoesDoArquivoDeExemplo)
{
    QFile Arquivo(QStringLiteral(CENSO_DADOS_TESTE "/CensoInicialEsperado.txt"));
    ASSERT_TRUE(Arquivo.open(QIODevice::ReadOnly));
    const QByteArray Exemplo = Arquivo.readAll();
    const TResumoLeitura Inteiro = LerEVerificar(Exemplo);
    EXPECT_TRUE(Inteiro.Problemas.isEmpty()) << Inteiro.Problemas.join('\n').toStdString();
    EXPECT_EQ(Inteiro.Escolas, 1);
    EXPECT_EQ(Inteiro.Linhas, 7);
    EXPECT_EQ(Inteiro.Criticas, 0);

    std::mt19937 Gerador(20190204);
    const char Especiais[] = {'|', '\n', '\r', '\0', '0', '9', '/', ' ', '\xff'};
    int ComCriticas = 0, ComEscolas = 0, Vazios = 0, Recusadas = 0;
    for (int Rodada = 0; Rodada < 3000; ++Rodada) {
        QByteArray Mutante = Exemplo;
        const int Mudancas = 1 + static_cast<int>(Gerador() % 8);
        for (int i = 0; i < Mudancas && !Mutante.isEmpty(); ++i) {
            const qsizetype Posicao = static_cast<qsizetype>(Gerador() % static_cast<uint32_t>(Mutante.size()));
            switch (Gerador() % 6) {
            case 0: Mutante[Posicao] = static_cast<char>(Gerador() & 0xff); break;
            case 1: Mutante[Posicao] = Especiais[Gerador() % sizeof(Especiais)]; break;
            case 2: Mutante.truncate(Posicao); break;
            case 3: Mutante.remove(Posicao, 1 + static_cast<qsizetype>(Gerador() % 40)); break;
            case 4: Mutante.insert(Posicao, Mutante.mid(static_cast<qsizetype>(Gerador() % static_cast<uint32_t>(Mutante.size())), 60)); break;
            case 5: {
                // A line of another school, or a school line moved: the nesting cases.
                const qsizetype Inicio = Mutante.lastIndexOf('\n', Posicao) + 1;
                Mutante.insert(Inicio, Gerador() % 2 ? QByteArray("00|35000002|1|x\r\n")
                                                     : QByteArray("60|35000009|ALU7|||\r\n"));
                break;
            }
            }
        }
        const TResumoLeitura Resumo = LerEVerificar(Mutante);
        ASSERT_TRUE(Resumo.Problemas.isEmpty())
            << "round " << Rodada << ": " << Resumo.Problemas.join('\n').toStdString() << "\n"
            << Mutante.left(300).toPercentEncoding("|/ ").toStdString();
        ComCriticas += Resumo.Criticas > 0;
        ComEscolas += Resumo.Escolas > 0;
        Vazios += Resumo.Escolas == 0 && Resumo.Criticas == 0;
        Recusadas += Resumo.Escolas > 0 && Resumo.Linhas < 7;
    }
    // The series reaches every outcome: critics, schools read, files that
    // are no census file, lines refused.
    EXPECT_GT(ComCriticas, 1000);
    EXPECT_GT(ComEscolas, 1000);
    EXPECT_GT(Vazios, 50);
    EXPECT_GT(Recusadas, 500);

    // Byte-order marks the reader does not take for one: the check reads
    // the file the same way.
    for (const QByteArray& Inicio : {QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"), QByteArray("\xEF\xBB"),
                                     QByteArray("\xEF\xBB\xBF\r\n\xEF\xBB\xBF")}) {
        const TResumoLeitura Marcas = LerEVerificar(Inicio + Exemplo);
        EXPECT_TRUE(Marcas.Problemas.isEmpty()) << Marcas.Problemas.join('\n').toStdString();
    }

    const TResumoLeitura Separadores = LerEVerificar(QByteArray(20 * 1024, '|'));
    EXPECT_TRUE(Separadores.Problemas.isEmpty());
    EXPECT_EQ(Separadores.Escolas + Separadores.Criticas, 0);
    // A school line too long is refused and takes its line with it.
    const TResumoLeitura Longa = LerEVerificar("00|" + QByteArray(100 * 1024, 'A') + "\n10|");
    EXPECT_TRUE(Longa.Problemas.isEmpty()) << Longa.Problemas.join('\n').toStdString();
    EXPECT_EQ(Longa.Escolas, 0);
    EXPECT_EQ(Longa.Criticas, 2);
}

}
