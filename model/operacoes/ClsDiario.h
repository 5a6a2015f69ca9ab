#pragma once
// TDiario: one diary of a class-diary file: its series, its class (code,
// name and shift only), its disciplines, students and periods, all owned.
// A new diary has an empty discipline list, no students and no periods
// (empty lists, never null) and no series or class until the reader sets
// them.
#include "ClsBaseEntidade.h"
#include "ClsListaAlunosDiario.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "EnumModeloDiarioXml.h"

#include <memory>

class TDiario : public TEntidade {
    VELKOR_CAMPO(int, Id)
    // The layout model of the file's print settings; the same in every diary
    // of a file.
    VELKOR_CAMPO(EnModeloDiarioXml::Valores, Modelo)
public:
    TDiario();
    ~TDiario() override;

    // Null until set.
    TSerie* Serie() const { return m_serie.get(); }
    TTurmaRegular* Turma() const { return m_turma.get(); }
    TListaDisciplina* Disciplinas() const { return m_disciplinas.get(); }
    TListaAlunosDiario* Alunos() const { return m_alunos.get(); }
    TListaPeriodosLetivos* Periodos() const { return m_periodos.get(); }

    // Each setter frees what the diary held before. A null list leaves an
    // empty one; a null series or class leaves none.
    void SetSerie(std::unique_ptr<TSerie> serie) { m_serie = std::move(serie); }
    void SetTurma(std::unique_ptr<TTurmaRegular> turma) { m_turma = std::move(turma); }
    void SetDisciplinas(std::unique_ptr<TListaDisciplina> disciplinas);
    void SetAlunos(std::unique_ptr<TListaAlunosDiario> alunos);
    void SetPeriodos(std::unique_ptr<TListaPeriodosLetivos> periodos);

    // The diary is named after its main discipline; null without disciplines.
    TDisciplina* DisciplinaPrincipal() const { return m_disciplinas->DisciplinaPrincipal(); }

private:
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TTurmaRegular> m_turma;
    std::unique_ptr<TListaDisciplina> m_disciplinas;
    std::unique_ptr<TListaAlunosDiario> m_alunos;
    std::unique_ptr<TListaPeriodosLetivos> m_periodos;
};

// TListaDiarios: the diaries of a document, in file order, owned.
class TListaDiarios : public TListaBase<TDiario> {
public:
    TListaDiarios() = default;

    // Creates an empty diary, appends it and gives it.
    TDiario* NovoDiario() { return Adiciona(std::make_unique<TDiario>()); }
    TDiario* PorId(int id) const
    {
        return Primeiro([&](const TDiario* d) { return d->Id() == id; });
    }
};
