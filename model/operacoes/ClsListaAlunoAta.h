#pragma once
// TListaAlunoAta: the student rows of a minutes record, which it owns.
//
// Taking a row out has two meanings, kept apart:
//  - Remover(indice) detaches the row and hands it to the caller, who still
//    needs it (to delete its stored row, write its log line) and frees it;
//  - Excluir(indice) frees the row at once.
// Both renumber the rows that stay. Every index-taking operation checks both
// ends of the list.
#include "ClsAlunoAta.h"
#include "ClsBaseLista.h"

#include <QString>
#include <memory>

class TListaAlunoAta {
public:
    TListaAlunoAta() = default;
    TListaAlunoAta(const TListaAlunoAta&) = delete;
    TListaAlunoAta& operator=(const TListaAlunoAta&) = delete;

    // Appends a row the list takes over (null ignored); gives it.
    TAlunoAta* Adicionar(std::unique_ptr<TAlunoAta> aluno) { return m_alunos.Adiciona(std::move(aluno)); }
    int Count() const { return m_alunos.Quantidade(); }
    // Raises EErroLista for an index outside the list.
    TAlunoAta* GetItem(int indice) const { return m_alunos.Item(indice); }
    int IndiceDe(const TAlunoAta* aluno) const { return m_alunos.IndiceDe(aluno); }
    void Limpar() { m_alunos.Limpar(); }

    // Empties the list, then appends a copy (TAlunoAta::Atribuir) of every
    // row of the source.
    void Copiar(const TListaAlunoAta* origem);

    // False for an index outside 0..Count()-1; otherwise frees the row,
    // renumbers and gives true.
    bool Excluir(int indice);
    // Null for an index outside the list (nothing changes); otherwise takes
    // the row out without freeing it, renumbers the others and hands it over.
    std::unique_ptr<TAlunoAta> Remover(int indice);

    // The first row of that student; null when none.
    TAlunoAta* ObterPorCodigoAluno(qint64 codigoAluno) const;
    // The row of the same student that completes the given principal row
    // (its CodigoAlunoAtaPrincipal is the principal row's Codigo); null when
    // none or for a null row.
    TAlunoAta* PorLinhaPrincipal(const TAlunoAta* principal) const;
    // Another row (another Codigo) holds that census enrolment code. A code
    // of 0 or less is no code and is never "in use".
    bool CodigoInepEmUso(int codigoAlunoAta, qint64 codigoMatriculaInep) const;
    // The students' codes in row order joined by ", "; "0" for no row, so the
    // text is always a valid IN list. Decimal digits only.
    QString CodigosAlunos() const;
    // The highest Ordem; 0 for no row.
    int MaiorOrdem() const;

    // Exchange the row with the previous (next) one and renumber; false and
    // nothing changes when there is no such neighbour (index 0 or less, or
    // past the end, for MoverAcima; negative, the last or past the end for
    // MoverAbaixo).
    bool MoverAcima(int indice);
    bool MoverAbaixo(int indice);
    // Each row takes its position from 1 as Ordem; a row whose number changed
    // gets Acoes [Alteracao], the others keep theirs.
    void Renumerar();
    // Puts the rows in the order of `menor` (rows it finds equal keep theirs);
    // the numbers are Renumerar's to give.
    template <class Menor>
    void Ordenar(Menor menor)
    {
        m_alunos.Ordenar(menor);
    }

    TListaBase<TAlunoAta>::Iterador begin() const { return m_alunos.begin(); }
    TListaBase<TAlunoAta>::Iterador end() const { return m_alunos.end(); }

private:
    bool IndiceValido(int indice) const { return indice >= 0 && indice < Count(); }

    TListaBase<TAlunoAta> m_alunos;
};
