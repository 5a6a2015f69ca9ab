/*
 * Builds one constant array per module from the column lists of the header and defines the lookups
 * over them. The work is written once, in the unnamed-namespace functions that take a
 * TTabelaColunas; each generated lookup only fetches its module's table through Tabela() and
 * passes it on.
 */
#include "EnumListaColunas.h"

#include <iterator>

namespace {

QString Titulo(const TTabelaColunas& t, int valor)
{
    // The range test comes before the array is read, so the -1 that StrToValor gives for an
    // unknown title may be passed on here and yields an empty string.
    return valor >= 0 && valor < t.Quantidade ? QString::fromUtf8(t.Definicoes[valor].Titulo) : QString();
}

QString Campo(const TTabelaColunas& t, int valor)
{
    return valor >= 0 && valor < t.Quantidade ? QString::fromLatin1(t.Definicoes[valor].Campo) : QString();
}

int Largura(const TTabelaColunas& t, int valor)
{
    return valor >= 0 && valor < t.Quantidade ? t.Definicoes[valor].Largura : 0;
}

QStringList Lista(const TTabelaColunas& t)
{
    QStringList titulos;
    for (int i = 0; i < t.Quantidade; ++i)
        titulos.append(QString::fromUtf8(t.Definicoes[i].Titulo));
    return titulos;
}

int Valor(const TTabelaColunas& t, const QString& titulo)
{
    // Scans from index 0 and decodes each title anew; "Data" in the Acoes table is found at 3
    // after three failed comparisons.
    for (int i = 0; i < t.Quantidade; ++i)
        if (QString::fromUtf8(t.Definicoes[i].Titulo) == titulo)
            return i;
    return -1;
}

}

// The # operator quotes the field name, so CODIGOACAO is stored as "CODIGOACAO".
#define VELKOR_DEFINICAO_COLUNA(campo, titulo, largura) {#campo, titulo, largura},

// Lista, Campo and Largura need the leading :: because, inside the namespace, the generated
// function of the same name hides the shared one. Titulo and Valor have no such namesake.
#define VELKOR_TABELA_COLUNAS(Modulo, COLUNAS)                                                        \
    namespace EnListaColunas##Modulo {                                                                \
    namespace {                                                                                       \
    constexpr TDefinicaoColuna kDefinicoes[] = {COLUNAS(VELKOR_DEFINICAO_COLUNA)};                    \
    }                                                                                                 \
    TTabelaColunas Tabela() { return {kDefinicoes, int(std::size(kDefinicoes))}; }                    \
    int Quantidade() { return int(std::size(kDefinicoes)); }                                          \
    QStringList Lista() { return ::Lista(Tabela()); }                                                 \
    QString ToStr(int valor) { return Titulo(Tabela(), valor); }                                      \
    QString Campo(int valor) { return ::Campo(Tabela(), valor); }                                     \
    int Largura(int valor) { return ::Largura(Tabela(), valor); }                                     \
    int StrToValor(const QString& titulo) { return Valor(Tabela(), titulo); }                         \
    }

VELKOR_TABELA_COLUNAS(Acoes, VELKOR_COLUNAS_ACOES)
VELKOR_TABELA_COLUNAS(Escolas, VELKOR_COLUNAS_ESCOLAS)
VELKOR_TABELA_COLUNAS(Cursos, VELKOR_COLUNAS_CURSOS)
VELKOR_TABELA_COLUNAS(Atas, VELKOR_COLUNAS_ATAS)
VELKOR_TABELA_COLUNAS(Alunos, VELKOR_COLUNAS_ALUNOS)
VELKOR_TABELA_COLUNAS(Servidores, VELKOR_COLUNAS_SERVIDORES)
VELKOR_TABELA_COLUNAS(Turmas, VELKOR_COLUNAS_TURMAS)
VELKOR_TABELA_COLUNAS(Historicos, VELKOR_COLUNAS_HISTORICOS)
VELKOR_TABELA_COLUNAS(Transferencias, VELKOR_COLUNAS_TRANSFERENCIAS)
VELKOR_TABELA_COLUNAS(Calendarios, VELKOR_COLUNAS_CALENDARIOS)
VELKOR_TABELA_COLUNAS(Livros, VELKOR_COLUNAS_LIVROS)
VELKOR_TABELA_COLUNAS(Produtos, VELKOR_COLUNAS_PRODUTOS)
VELKOR_TABELA_COLUNAS(MovEstoque, VELKOR_COLUNAS_MOVESTOQUE)
VELKOR_TABELA_COLUNAS(Refeicoes, VELKOR_COLUNAS_REFEICOES)
