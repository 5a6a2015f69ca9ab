#pragma once
// TOcorrencia: an occurrence registered for a student (a row of
// TABALUNOSOCORRENCIAS). TAnexoAluno: a file attached to a student (a row of
// TABANEXOSALUNO); lists load only its code, student and name, and its
// content (kept compressed) is fetched when the file is opened. The student
// owns both lists.
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"

#include <QByteArray>
#include <QString>
#include <QTime>

class TOcorrencia : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOOCORRENCIA; the save returns OUTCODIGOOCORRENCIA
    VELKOR_CAMPO(qint64, CodigoServidor)  // who registered it
    VELKOR_CAMPO(QString, NomeServidor)
    VELKOR_CAMPO(TData, Data)
    VELKOR_CAMPO(QTime, Hora)
    VELKOR_CAMPO(QString, Descricao)
};

class TListaOcorrencias : public TListaBase<TOcorrencia> {
public:
    explicit TListaOcorrencias(bool possuiItens = true) : TListaBase(possuiItens) {}

    TOcorrencia* PorCodigo(int codigo) const
    {
        return Primeiro([codigo](const TOcorrencia* o) { return o->Codigo() == codigo; });
    }
};

class TAnexoAluno : public TEntidade {
    VELKOR_CAMPO(QString, NomeAnexo)  // the file name
    VELKOR_CAMPO(int, Codigo)         // 0 for a file not yet saved
    // The stored (compressed) content; null until loaded from column ANEXO.
    VELKOR_CAMPO(QByteArray, Arquivo)
    VELKOR_CAMPO(bool, Excluido)  // removed in the window; deleted when the student is saved
    VELKOR_CAMPO(qint64, CodigoAluno)
public:
    bool ArquivoCarregado() const { return !Arquivo().isNull(); }
};

class TListaAnexosAluno : public TListaBase<TAnexoAluno> {
public:
    explicit TListaAnexosAluno(bool possuiItens = true) : TListaBase(possuiItens) {}

    TAnexoAluno* PorCodigo(int codigo) const
    {
        return Primeiro([codigo](const TAnexoAluno* a) { return a->Codigo() == codigo; });
    }
};
