#pragma once
// TRefeicao: the meal record of a school for one quarter (a row of
// TABREFEICOES). DataInicial and DataFinal are the quarter's first and last
// day in the record's year, set by the meal window and not stored; Trimestre
// is the quarter's number 1 to 4 (EnTrimestre::ToNumero). A calendar code of
// 0 is saved as null.
#include "ClsBaseEntidade.h"
#include "ClsListaItensRefeicao.h"

#include <QString>
#include <memory>

class TRefeicao : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOREFEICAO
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoCalendario)
    VELKOR_CAMPO(TData, DataInicial)
    VELKOR_CAMPO(TData, DataFinal)
public:
    TRefeicao() : m_itens(std::make_unique<TListaItensRefeicao>()) {}

    TListaItensRefeicao* Itens() const { return m_itens.get(); }

private:
    std::unique_ptr<TListaItensRefeicao> m_itens;
    VELKOR_CAMPO(int, Trimestre)
    VELKOR_CAMPO(QString, Ano)  // four digits
};
