#pragma once
// The final census lines: record 89 (the school and its manager), and per
// student record 90 (sent in the initial census) or 91 (admitted after
// its reference date), with the student's final situation.
#include "ClsRegistro.h"

#include <QString>

class TEscola;
class TListaCriticas;
class TServidor;

// A student of the final census, as the minutes of final results give him.
struct TAlunoSituacaoCenso {
    qint64 CodigoAluno = 0;
    qint64 CodigoAlunoInep = 0;
    int CodigoTurma = 0;      // the class the census knows
    int CodigoEscola = 0;
    int Etapa = 0;            // the class's census stage
    int Modalidade = 0;
    QString TurmaInep;        // the class's INEP code, as typed
    qint64 MatriculaInep = 0; // 0 when not a number
    int Resultado = 0;        // EnResultado
};

namespace CensoFinal {
// The census situation 1 to 7 of the final result at the stage; 0 when
// none applies.
int SituacaoCenso(int resultado, int etapa);
}

class TRegistro89 : public TRegistro {
public:
    TRegistro89();
    // gestor: the school's manager with his school links; null when none.
    TRegistro89* Preencher(const TEscola& escola, const TServidor* gestor, TListaCriticas& criticas);
};

class TRegistro90 : public TRegistro {
public:
    TRegistro90();
    TRegistro90* Preencher(const TAlunoSituacaoCenso& aluno, const TEscola& escola, TListaCriticas& criticas);
};

class TRegistro91 : public TRegistro {
public:
    TRegistro91();
    TRegistro91* Preencher(const TAlunoSituacaoCenso& aluno, const TEscola& escola, TListaCriticas& criticas);
};
