#pragma once
// TMovimentacaoAluno: one movement of a student (a row of
// TABALUNOMOVIMENTACAO: enrolled, relocated, transferred...), about one class
// of one of the three kinds. PROCPERSISTIRALUNOMOVIMENTACAO receives a null
// for every class code of 0 or less and for a missing date.
// TListaMovimentacoesAluno owns its records.
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumMovimentacaoAluno.h"

#include <QString>

class TMovimentacaoAluno : public TEntidade {
    VELKOR_CAMPO(QString, Descricao)
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoMovimentacao)  // key; 0 or less for a new record
    VELKOR_CAMPO(int, CodigoEscola)
    // The class concerned: only one of the three is set.
    VELKOR_CAMPO(int, CodigoTurmaRegular)
    VELKOR_CAMPO(int, CodigoTurmaComplementar)
    VELKOR_CAMPO(int, CodigoTurmaAEE)
    VELKOR_CAMPO(QString, NomeTurmaRegular)
    VELKOR_CAMPO(EnMovimentacaoAluno::Valores, Movimento)
    VELKOR_CAMPO(TData, Data)
public:
    // Copies every field; nothing for null.
    void Atribuir(const TMovimentacaoAluno* outro);
};

class TListaMovimentacoesAluno : public TListaBase<TMovimentacaoAluno> {
public:
    explicit TListaMovimentacoesAluno(bool possuiItens = true) : TListaBase(possuiItens) {}

    TMovimentacaoAluno* PorCodigo(int codigoMovimentacao) const
    {
        return Primeiro([codigoMovimentacao](const TMovimentacaoAluno* m) {
            return m->CodigoMovimentacao() == codigoMovimentacao;
        });
    }
};
