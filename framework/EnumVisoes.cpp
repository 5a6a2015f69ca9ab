/*
 * Turns view numbers into names and back for each module's query window. The macro writes the same
 * three functions for each module, all resting on that module's list, where a name's position is
 * the view's number.
 */
#include "EnumVisoes.h"

namespace {
// A number outside the list, negative ones included, gives an empty text.
QString Nome(const QStringList& nomes, int visao)
{
    return nomes.value(visao);
}

// A name no view has gives the last view, as the modules' windows expect.
int Visao(const QStringList& nomes, const QString& texto)
{
    const qsizetype i = nomes.indexOf(texto);
    // With the three views of Atas, "NÃO FINALIZADAS" gives 2 and so does an unknown name; with a
    // single view the answer is 0 either way.
    return i < 0 ? int(nomes.size()) - 1 : int(i);
}
}

#define VELKOR_VISOES(Modulo, ...)                                                   \
    namespace EnVisoes##Modulo {                                                     \
    QStringList Lista() { return {__VA_ARGS__}; }                                    \
    QString ToStr(int visao) { return Nome(Lista(), visao); }                        \
    int StrToVisao(const QString& texto) { return Visao(Lista(), texto); }           \
    }

// Order matters: in Alunos "CENSO FINAL" is 5, and a name put in before it would make it 6.
VELKOR_VISOES(Escolas, QStringLiteral("PADRÃO"))
VELKOR_VISOES(Cursos, QStringLiteral("PADRÃO"))
VELKOR_VISOES(Atas, QStringLiteral("PADRÃO"), QStringLiteral("PRINCIPAL E NOA"), QStringLiteral("NÃO FINALIZADAS"))
VELKOR_VISOES(Alunos, QStringLiteral("PADRÃO"), QStringLiteral("TURMAS COMPLEMENTARES"), QStringLiteral("TURMAS AEE"),
              QStringLiteral("PRÉ-MATRÍCULAS/REMATRÍCULAS"), QStringLiteral("CENSO INICIAL"),
              QStringLiteral("CENSO FINAL"))
VELKOR_VISOES(Servidores, QStringLiteral("PADRÃO"), QStringLiteral("SERVIDOR X ESCOLA"), QStringLiteral("CENSO INICIAL"),
              QStringLiteral("FUNCIONÁRIOS CENSO INICIAL"))
VELKOR_VISOES(Turmas, QStringLiteral("PADRÃO"), QStringLiteral("DISCIPLINA X PROFESSOR"), QStringLiteral("CENSO INICIAL"))
VELKOR_VISOES(Historicos, QStringLiteral("PADRÃO"), QStringLiteral("SÉRIES DOS HISTÓRICOS"))
VELKOR_VISOES(Transferencias, QStringLiteral("PADRÃO"))
VELKOR_VISOES(Calendarios, QStringLiteral("PADRÃO"))
VELKOR_VISOES(Livros, QStringLiteral("PADRÃO"))
VELKOR_VISOES(Produtos, QStringLiteral("PADRÃO"))
VELKOR_VISOES(MovEstoque, QStringLiteral("PADRÃO"), QStringLiteral("ITENS MOVIMENTAÇÃO"))
VELKOR_VISOES(Refeicoes, QStringLiteral("PADRÃO"))
