#pragma once
// The views of each module's query window: named alternative data sources
// that the user picks in the window's view box. View 0 is "PADRÃO" in every
// module; names are upper case.
#include <QString>
#include <QStringList>

#define VELKOR_ENUM_VISOES(Modulo)                                     \
    namespace EnVisoes##Modulo {                                       \
    QStringList Lista();                                               \
    QString ToStr(int visao);                                          \
    /* The first view whose name equals the text exactly; the last     \
       view when none does. */                                         \
    int StrToVisao(const QString& texto);                              \
    }

VELKOR_ENUM_VISOES(Escolas)
VELKOR_ENUM_VISOES(Cursos)
VELKOR_ENUM_VISOES(Atas)
VELKOR_ENUM_VISOES(Alunos)
VELKOR_ENUM_VISOES(Servidores)
VELKOR_ENUM_VISOES(Turmas)
VELKOR_ENUM_VISOES(Historicos)
VELKOR_ENUM_VISOES(Transferencias)
VELKOR_ENUM_VISOES(Calendarios)
VELKOR_ENUM_VISOES(Livros)
VELKOR_ENUM_VISOES(Produtos)
VELKOR_ENUM_VISOES(MovEstoque)
VELKOR_ENUM_VISOES(Refeicoes)

#undef VELKOR_ENUM_VISOES
