#pragma once
// TMovEstoque: a stock entry or exit of a school (a row of TABMOVESTOQUE).
// It owns its lines and balances; its attachments are shared with the
// movements copied from it (see TListaAnexosMovEstoque). NumeroDias,
// NumeroAlunos, NumeroDocumento and CodigoEscolaDestino of 0 are saved as
// null.
#include "ClsBaseEntidade.h"
#include "ClsListaAnexosMovEstoque.h"
#include "ClsListaItensMovEstoque.h"
#include "ClsListaSaldoEstoque.h"
#include "EnumTipoOperacao.h"

#include <QString>
#include <memory>

class TMovEstoque : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOMOVESTOQUE
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(EnTipoOperacao::Valores, Tipo)
    VELKOR_CAMPO(TData, Data)
    VELKOR_CAMPO(QString, Motivo)   // reason of an exit
    VELKOR_CAMPO(QString, Recurso)  // funding source(s)
    VELKOR_CAMPO(int, NumeroDias)
    VELKOR_CAMPO(int, NumeroAlunos)
    VELKOR_CAMPO(QString, Observacao)
public:
    TMovEstoque();
    ~TMovEstoque() override;

    TListaItensMovEstoque* Itens() const { return m_itens.get(); }
    TListaSaldoEstoque* Saldos() const { return m_saldos.get(); }

private:
    VELKOR_CAMPO(int, NumeroDocumento)
    VELKOR_CAMPO(int, CodigoEscolaDestino)
    VELKOR_CAMPO(QString, Destino)
public:
    TListaAnexosMovEstoque* Anexos() const { return m_anexos.get(); }

    // Copies every plain field; Itens and Saldos receive copies of the
    // source's lines and balances (the lines sharing their batches and
    // balances with the source's), Anexos the same attachment objects.
    // Nothing for null.
    void Atribuir(const TMovEstoque* outro);

private:
    std::unique_ptr<TListaItensMovEstoque> m_itens;
    std::unique_ptr<TListaSaldoEstoque> m_saldos;
    std::unique_ptr<TListaAnexosMovEstoque> m_anexos;
};
