#pragma once
// The record services the student logic asks for (IHistoricosAlunos),
// answered by the record generation.
#include "IntServicosAlunos.h"

class TServicosHistoricosAlunos : public IHistoricosAlunos {
public:
    // Loads the series and writes the entry of the year (TGeradorHistoricos).
    bool GerarSerieHistorico(const TAluno& aluno, int codigoEscola, int codigoSerie, qint64 codigoTurma,
                             int codigoCurso, EnResultado::Valores resultado,
                             const QString& complementoMensagem) override;
};
