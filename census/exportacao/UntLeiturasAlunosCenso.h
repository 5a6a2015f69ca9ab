#pragma once
// What the initial census asks of the database about its students, read
// for all of them at once before their lines are built (one statement per
// question), and the small tables it asks about again and again, kept once
// read. A question the reads do not answer is asked alone, as before.
#include "UntLGAlunos.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <optional>

struct TLeiturasAlunosCenso {
    bool Lidas = false;
    TLGAlunos::TAlunosPorCodigo Alunos;
    QHash<qint64, QPair<int, int>> Series;  // the current class's stage and multi-grade stage
    QHash<qint64, TLGAlunos::TCertidaoAluno> Certidoes;
    QHash<qint64, int> MatriculasCompAEE;
    QHash<int, int> EtapasCenso;
    QHash<int, TLGAlunos::TIdadesSerie> IdadesSerie;
    std::optional<TData> ReferenciaIdade;
    QHash<int, QPair<QString, QString>> FaixasCEP;  // per municipality
};
