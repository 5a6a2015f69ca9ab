#pragma once
// The discipline processors of the result engine: per discipline of the
// student, the partial average, the average after recovery, the final average
// and the discipline result. One processor per evaluation type of the series:
// 1 "MÉDIA" and 3 "PERSONALIZADA" calculate by formula (the same steps), 2
// "CONCEITO" takes the concepts as they were chosen.
#include "ClsCalculo.h"

#include <QString>

#include <memory>

class IProcessadorDisciplina {
public:
    virtual ~IProcessadorDisciplina() = default;
    // Every discipline of the student's series, in list order.
    virtual void Processar(TAlunoCalculo& aluno) = 0;
};

class TProcessadorMedia : public IProcessadorDisciplina {
public:
    void Processar(TAlunoCalculo& aluno) override;

    // The formula with its tokens replaced by the discipline's values: Bn the
    // grade of the period of order n ("-1" as 0), Pn its weight in the
    // general number form, M the given text; the final "#" dropped. A period
    // the discipline does not have raises EFormulaInvalida.
    static QString MontarExpressao(const TDisciplinaCalculo& disciplina, const QString& formula,
                                   const QString& media);
    // The first period, in list order, of that order number; null when none.
    static TPeriodoLetivoCalculo* PeriodoPorOrdem(const TDisciplinaCalculo& disciplina, int ordem);
};

// The custom formula of a "PERSONALIZADA" series is calculated exactly like
// the average formula; the series window only restricts its periods.
class TProcessadorPersonalizado : public TProcessadorMedia {};

class TProcessadorConceito : public IProcessadorDisciplina {
public:
    void Processar(TAlunoCalculo& aluno) override;
};

class TProcessadorDisciplinaFactory {
public:
    // 1 TProcessadorMedia, 2 TProcessadorConceito, 3 TProcessadorPersonalizado;
    // any other type raises ETipoAvaliacaoInvalido.
    std::unique_ptr<IProcessadorDisciplina> CriarProcessador(EnTipoAvaliacao::Valores tipo) const;
};
