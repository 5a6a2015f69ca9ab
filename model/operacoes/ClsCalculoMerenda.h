#pragma once
// TCalculoMerenda: the parameters of one meal-quantity calculation. The
// per-capita lines chosen for it stay owned by the list they were loaded
// into; the calculation only refers to them.
#include "ClsBaseEntidade.h"
#include "ClsListaProgramasPercapita.h"

#include <QString>
#include <memory>

class TCalculoMerenda : public TEntidade {
    VELKOR_CAMPO(QString, Programa)
    VELKOR_CAMPO(int, NumeroAlunos)
public:
    TCalculoMerenda() : m_programasPercapita(std::make_unique<TListaProgramasPercapita>(false)) {}

    TListaProgramasPercapita* ProgramasPercapita() const { return m_programasPercapita.get(); }

private:
    std::unique_ptr<TListaProgramasPercapita> m_programasPercapita;
    VELKOR_CAMPO(int, NumeroSemanas)
};
