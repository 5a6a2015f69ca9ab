#pragma once
// The knowledge-area tree of a school record, built on demand for the
// layouts that print disciplines by area: knowledge area -> area item ->
// curricular area (one per discipline name) -> the discipline rows of that
// name. The tree owns its nodes; the discipline rows stay owned by their
// series, so freeing the tree never frees a row.
// Area and discipline names are stored and compared trimmed; item names as
// they are.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "ClsDisciplinaHistorico.h"

#include <QStringList>
#include <memory>

class TAreaCurricularHistorico : public TEntidade {
public:
    TAreaCurricularHistorico();
    ~TAreaCurricularHistorico() override;

    QString NomeAreaCurricular() const { return m_nome; }
    void SetNomeAreaCurricular(const QString& nome) { m_nome = nome.trimmed(); }
    // The rows of this discipline name, referred to.
    TListaDisciplinasHistorico* ListaDisciplinasHistorico() const { return m_disciplinas.get(); }

private:
    QString m_nome;
    std::unique_ptr<TListaDisciplinasHistorico> m_disciplinas;
};

class TListaAreasCurricularesHistorico : public TListaBase<TAreaCurricularHistorico> {
public:
    explicit TListaAreasCurricularesHistorico(bool possuiItens = true) : TListaBase(possuiItens) {}
    TAreaCurricularHistorico* PorNome(const QString& nomeDisciplina) const;
};

class TItemAreaConhecHistorico : public TEntidade {
    VELKOR_CAMPO(int, CodigoHistorico)
    VELKOR_CAMPO(QString, NomeAreaConhecimento)
    VELKOR_CAMPO(QString, NomeItemAreaConhecimento)
public:
    TItemAreaConhecHistorico();
    ~TItemAreaConhecHistorico() override;
    TListaAreasCurricularesHistorico* ListaAreasCurricularesHistorico() const { return m_areas.get(); }

private:
    std::unique_ptr<TListaAreasCurricularesHistorico> m_areas;
};

class TListaItensAreaConhecHistorico : public TListaBase<TItemAreaConhecHistorico> {
public:
    explicit TListaItensAreaConhecHistorico(bool possuiItens = true) : TListaBase(possuiItens) {}
    TItemAreaConhecHistorico* PorNome(const QString& nomeItem) const;
    // The curricular areas of all items.
    int QuantidadeDisciplinas() const;
};

class TAreaConhecHistorico : public TEntidade {
    VELKOR_CAMPO(int, CodigoHistorico)
public:
    TAreaConhecHistorico();
    ~TAreaConhecHistorico() override;

    QString NomeAreaConhecimento() const { return m_nome; }
    void SetNomeAreaConhecimento(const QString& nome) { m_nome = nome.trimmed(); }
    TListaItensAreaConhecHistorico* ListaItensAreaConhecimento() const { return m_itens.get(); }
    // Some item has a non-empty name.
    bool PossuiItensAreaConhecimento() const;

private:
    QString m_nome;
    std::unique_ptr<TListaItensAreaConhecHistorico> m_itens;
};

class TListaAreasConhecHistorico : public TListaBase<TAreaConhecHistorico> {
public:
    explicit TListaAreasConhecHistorico(bool possuiItens = true) : TListaBase(possuiItens) {}

    TAreaConhecHistorico* PorNome(const QString& nomeArea) const;
    // The curricular areas over all areas and items.
    int QuantidadeDisciplinas() const;
    // Some area has a non-empty name.
    bool PossuiAreasConhecimento() const;
    // Some item of some area has a non-empty name.
    bool PossuiItensAreaConhecimento() const;
    // The discipline names in tree order, one per distinct pair of
    // discipline and area name; empty when the tree has no discipline.
    QStringList NomesDisciplinas() const;
};
