/*
 * Treats the student rows of several records as one continuous run and merges the records' columns
 * by name.
 */
#include "ClsListaAtas.h"

int TListaAtas::TotalAlunos() const
{
    int total = 0;
    for (const TAta* ata : *this)
        total += ata->Alunos()->Count();
    return total;
}

std::unique_ptr<TListaDisciplinaAta> TListaAtas::UniaoDisciplinas() const
{
    // The union borrows its columns, so it is usable only while the records keep them.
    auto uniao = std::make_unique<TListaDisciplinaAta>(false);
    for (const TAta* ata : *this)
        for (TDisciplinaAta* coluna : *ata->Disciplinas())
            if (!uniao->PorNome(coluna->Nome()))
                uniao->Adiciona(coluna);
    if (uniao->Vazia())
        return nullptr;
    return uniao;
}

TAlunoAta* TListaAtas::AlunoPorPosicao(int n, TAta* alvo) const
{
    if (n < 0)
        return nullptr;
    for (const TAta* ata : *this) {
        const int linhas = ata->Alunos()->Count();
        if (n < linhas) {
            if (alvo)
                alvo->Atribuir(ata);
            return ata->Alunos()->GetItem(n);
        }
        // With records of 3 and 2 rows, n = 4 becomes 1 here and then finds the second row of the
        // second record.
        n -= linhas;
    }
    return nullptr;
}
