#pragma once
// TEscolaCompartilhada: a school that shares the building (slot 1 to 6).
// TFuncionarioEscola: a staff member of the school counted by census post
// category (view VISFUNCIONARIOSCENSOINICIAL). Their lists own the entries.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"

#include <QString>

class TEscolaCompartilhada : public TEntidade {
    VELKOR_CAMPO(int, CodigoEscolaCompartilhada)  // the other school's code
    VELKOR_CAMPO(int, OrdemEscolaCompartilhada)   // the slot
    VELKOR_CAMPO(EnAcoes, Acao)
};

class TListaEscolasCompartilhadas : public TListaBase<TEscolaCompartilhada> {
public:
    explicit TListaEscolasCompartilhadas(bool possuiItens = true) : TListaBase(possuiItens) {}

    TEscolaCompartilhada* PorOrdem(int ordem) const
    {
        return Primeiro([ordem](const TEscolaCompartilhada* e) { return e->OrdemEscolaCompartilhada() == ordem; });
    }
};

class TFuncionarioEscola : public TEntidade {
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(qint64, CodigoServidor)
    VELKOR_CAMPO(int, CodigoCargoCenso)
    VELKOR_CAMPO(QString, Nome)
};

// The school's list owns its entries (they are made for the school and freed
// with it).
class TListaFuncionariosEscola : public TListaBase<TFuncionarioEscola> {
public:
    explicit TListaFuncionariosEscola(bool possuiItens = true) : TListaBase(possuiItens) {}

    int QuantidadePorCargoCenso(int codigoCargoCenso) const
    {
        return Contar([codigoCargoCenso](const TFuncionarioEscola* f) {
            return f->CodigoCargoCenso() == codigoCargoCenso;
        });
    }
};
