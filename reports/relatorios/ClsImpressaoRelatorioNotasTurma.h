#pragma once
// The class grades report: the grades and absences of every student of a
// regular class, in all its disciplines for one period or in one
// discipline for all its NORMAL periods. The class (as the class finder
// loads it: names, disciplines, periods, lessons given), its year settings
// and the period or discipline stay the caller's.
#include "ClsDocumentoImpresso.h"

#include <QVariant>

#include <map>
#include <vector>

class TDisciplina;
class TPeriodoAno;
class TPeriodoLetivo;
class TTurmaRegular;

class TImpressaoRelatorioNotasTurma : public TDocumentoImpresso {
public:
    // Exactly one of `periodo` and `disciplina` is given.
    TImpressaoRelatorioNotasTurma(const TTurmaRegular& turma, const TPeriodoAno& periodoAno,
                                  const TPeriodoLetivo* periodo, const TDisciplina* disciplina);
    ~TImpressaoRelatorioNotasTurma() override;

    // Refuses, in its own box and printing nothing, a class whose series
    // has no NORMAL period, that has no student or no discipline.
    void Imprimir() override;

protected:
    void ValidarParametros() override {}
    QString MontarHtml() override;

private:
    struct TAlunoTurma {
        qint64 Codigo = 0;
        int Ordem = 0;
        QString Nome;
        QString Movimento;
    };
    struct TNotaLida {
        QVariant Nota;
        QVariant Falta;
        QVariant Conceito;
    };
    struct TColuna {
        QString Nome;
        const TPeriodoLetivo* Periodo;
        int CodigoDisciplina;
    };
    void CarregarAlunos();
    std::vector<TColuna> Colunas() const;
    QString CelulasNota(const TAlunoTurma& aluno, const TColuna& coluna) const;

    const TTurmaRegular& m_turma;
    const TPeriodoAno& m_periodoAno;
    const TPeriodoLetivo* m_periodo;
    const TDisciplina* m_disciplina;
    std::vector<const TPeriodoLetivo*> m_periodosNormais;
    std::vector<TAlunoTurma> m_alunos;
    // (student, period, discipline) -> the grade row
    std::map<std::tuple<qint64, int, int>, TNotaLida> m_notas;
};
