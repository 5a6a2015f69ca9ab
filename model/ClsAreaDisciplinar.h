#pragma once
// TAreaDisciplinar: a disciplinary area of the course's teaching stage and
// its link to a knowledge area (free when CodigoAreaConhecimento is 0).
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"

#include <QString>

class TAreaDisciplinar : public TEntidade {
    VELKOR_CAMPO(int, CodigoAreaDisciplinar)
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(int, CodigoAreaConhecimento)      // 0: the area is free
    VELKOR_CAMPO(int, CodigoItemAreaConhecimento)  // 0: not linked to a division
public:
    QString NomeAreaDisciplinar() const { return m_NomeAreaDisciplinar; }
    // Stored trimmed.
    void SetNomeAreaDisciplinar(const QString& nome) { m_NomeAreaDisciplinar = nome.trimmed(); }

private:
    QString m_NomeAreaDisciplinar;
    VELKOR_CAMPO(QString, NomeItemAreaConhecimento)
    VELKOR_CAMPO(QString, NomeAreaConhecimento)
    VELKOR_CAMPO(bool, ExisteNoBanco)  // the link is stored in TABAREASDISCITEMAREACONHEC
    VELKOR_CAMPO(bool, ItemMarcado)    // ticked in the knowledge-area dialog
public:
    // Copies all nine fields; nothing for null.
    void Atribuir(const TAreaDisciplinar* outra);
};

class TListaAreasDisciplinares : public TListaBase<TAreaDisciplinar> {
public:
    explicit TListaAreasDisciplinares(bool possuiItens = true) : TListaBase(possuiItens) {}

    TAreaDisciplinar* PorCodigo(int codigoAreaDisciplinar) const
    {
        return Primeiro([codigoAreaDisciplinar](const TAreaDisciplinar* a) {
            return a->CodigoAreaDisciplinar() == codigoAreaDisciplinar;
        });
    }
};
