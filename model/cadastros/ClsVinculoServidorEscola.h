#pragma once
// TVinculoServidorEscola: a staff member's link to a school (a row of
// TABESCOLA_PROFESSOR) with post, function and census situation. Its pending
// action is one EnAcao byte (1 or 2 save, 3 delete). TipoCargo is the
// post name read back with EnTipoCargoEscola::StrToTipoCargoEscola.
//
// TListaVinculosServidorEscola owns its links.
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"
#include "EnumFuncaoProfessor.h"
#include "EnumSituacaoFuncional.h"
#include "EnumTipoCargoEscola.h"

#include <QString>

class TVinculoServidorEscola : public TEntidade {
    VELKOR_CAMPO(int, CodigoEscolaServidor)  // key of the link; 0 until saved
    VELKOR_CAMPO(qint64, CodigoServidor)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoCargo)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(QString, NomeServidor)
    VELKOR_CAMPO(EnTipoCargoEscola::Valores, TipoCargo)
    VELKOR_CAMPO(QString, Cargo)   // the post's name
    VELKOR_CAMPO(QString, Funcao)  // "PROFESSOR" marks a teaching link
    VELKOR_CAMPO(EnFuncaoProfessor::Valores, FuncaoProfessor)
    VELKOR_CAMPO(EnSituacaoFuncional::Valores, SituacaoFuncional)
    VELKOR_CAMPO(QString, Setor)
    VELKOR_CAMPO(QString, LocalOrigem)
    VELKOR_CAMPO(TData, DataIngresso)
    VELKOR_CAMPO(int, CargaHoraria)
    VELKOR_CAMPO(QString, MotivoIsencaoCenso)
    VELKOR_CAMPO(EnAcao::Valores, Acao)
    VELKOR_CAMPO(bool, Selecionado)
    VELKOR_CAMPO(QString, Email)
    VELKOR_CAMPO(QString, Cpf)
public:
    // The function that marks a teaching link.
    static QString FuncaoProfessorTexto() { return QStringLiteral("PROFESSOR"); }
};

class TListaVinculosServidorEscola : public TListaBase<TVinculoServidorEscola> {
public:
    explicit TListaVinculosServidorEscola(bool possuiItens = true) : TListaBase(possuiItens) {}

    // Another link of the list repeats this one: same school, post and
    // function (texts compared exactly) and, for the function "PROFESSOR",
    // the same teacher role and, for the roles 1, 5 and 6, the same
    // functional situation. A link with the same non-zero key is the link
    // itself; new links (key 0) are compared with every link, other new ones
    // included, whatever their pending action.
    bool ExisteVinculoRepetido(const TVinculoServidorEscola* vinculo) const;
    // The last link whose Selecionado is set.
    TVinculoServidorEscola* UltimoSelecionado() const;
    // The last link with that key.
    TVinculoServidorEscola* PorCodigo(int codigoEscolaServidor) const;
    // The staff member's manager link: the last of its links with post type
    // Diretor, else the last with OutroCargo; null when neither exists.
    TVinculoServidorEscola* VinculoGestorPorServidor(qint64 codigoServidor) const;
};
