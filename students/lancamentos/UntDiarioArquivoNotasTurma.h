#pragma once
// The class grade window's diary reader over a class-diary file: the diary's
// disciplines, the lessons its period gives, and each discipline's grades
// read again from the file through the class logic, matched to the
// students by the code the diary keeps.
#include "IntDiarioNotasTurma.h"

struct TDadosDiario;
class TLGTurmas;

class TDiarioArquivoNotasTurma : public IDiarioNotasTurma {
public:
    TDiarioArquivoNotasTurma(const TDadosDiario& dados, TLGTurmas& turmas);

    QList<int> Disciplinas() const override;
    int AulasDadas(int codigoDisciplina, const TPeriodoLetivo& periodo) override;
    QMap<qint64, TNotaLidaDiario> LerNotas(int codigoDisciplina, const TPeriodoLetivo& periodo) override;
    // The import window marks the file once the database kept the import's
    // status, so nothing is written here.
    void MarcarImportado(const TPeriodoLetivo&) override {}

private:
    const TPeriodoLetivo* PeriodoDoDiario(const TPeriodoLetivo& periodo) const;

    const TDadosDiario& m_dados;
    TLGTurmas& m_turmas;
};
