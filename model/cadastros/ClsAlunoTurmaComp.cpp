/*
 * Looks up, filters, counts and reorders the enrolments in a list. Lookups scan from the front,
 * stop at the first match and return the entry itself, null when there is none; none of them tests
 * MarcadoExclusao, so marked entries are found and counted too. Adicionar, MarcarExclusao and
 * Mover change the list and then call Renumerar, so list order is the only source of OrdemTurma.
 * Code that sets the mark on an entry directly must call Renumerar itself, or the numbers keep a
 * gap.
 */
#include "ClsAlunoTurmaComp.h"

#include "ClsPersistencia.h"

EnAcao::Valores TAlunoTurmaComp::OperacaoPersistencia() const
{
    return Persistencia::Operacao(Acao(), CodigoAlunoTurma(), MarcadoExclusao());
}

TAlunoTurmaComp* TListaAlunosTurmasComp::Item(int indice) const
{
    // With 3 entries, 0 to 2 reach the base list while -1 and 3 give null, so callers must test
    // the result.
    if (indice < 0 || indice >= Quantidade())
        return nullptr;
    return TListaBase::Item(indice);
}

TAlunoTurmaComp* TListaAlunosTurmasComp::PorMovimento(EnMovimentacaoAluno::Valores movimento) const
{
    return Primeiro([movimento](const TAlunoTurmaComp* a) { return a->Movimento() == movimento; });
}

TAlunoTurmaComp* TListaAlunosTurmasComp::PorCodigoAluno(qint64 codigo) const
{
    return Primeiro([codigo](const TAlunoTurmaComp* a) { return a->CodigoAluno() == codigo; });
}

TAlunoTurmaComp* TListaAlunosTurmasComp::PorCodigoTurma(int codigo) const
{
    return Primeiro([codigo](const TAlunoTurmaComp* a) { return a->CodigoTurma() == codigo; });
}

int TListaAlunosTurmasComp::CodigoTurmaPorNomeEEscola(const QString& nome, int codigoEscola) const
{
    const TAlunoTurmaComp* a = Primeiro(
        [&](const TAlunoTurmaComp* e) { return e->NomeTurma() == nome && e->CodigoEscola() == codigoEscola; });
    return a ? a->CodigoTurma() : 0;
}

std::unique_ptr<TListaAlunosTurmasComp> TListaAlunosTurmasComp::ListaPorCodigoTurma(int codigo) const
{
    // The result shares its entries with this list: a change made through one shows in the other,
    // and the result must not be used once the entries are freed.
    return Filtrar<TListaAlunosTurmasComp>([codigo](const TAlunoTurmaComp* a) { return a->CodigoTurma() == codigo; });
}

bool TListaAlunosTurmasComp::PossuiMatriculaAtiva() const
{
    return Existe([](const TAlunoTurmaComp* a) { return EnMovimentacaoAluno::IsMatriculaAtiva(a->Movimento()); });
}

int TListaAlunosTurmasComp::QuantidadeMatriculados() const
{
    return Contar(
        [](const TAlunoTurmaComp* a) { return a->Movimento() == EnMovimentacaoAluno::MovimentoMatriculado; });
}

QStringList TListaAlunosTurmasComp::NomesEscolas() const
{
    QStringList nomes;
    for (const TAlunoTurmaComp* a : *this)
        if (!nomes.contains(a->NomeEscola()))
            nomes << a->NomeEscola();
    return nomes;
}

QStringList TListaAlunosTurmasComp::NomesTurmasPorEscola(int codigoEscola) const
{
    QStringList nomes;
    for (const TAlunoTurmaComp* a : *this)
        if (a->CodigoEscola() == codigoEscola && !nomes.contains(a->NomeTurma()))
            nomes << a->NomeTurma();
    return nomes;
}

TAlunoTurmaComp* TListaAlunosTurmasComp::Adicionar(std::unique_ptr<TAlunoTurmaComp> entrada)
{
    TAlunoTurmaComp* adicionada = Adiciona(std::move(entrada));
    // Runs after the append so that the new entry is numbered too: behind two unmarked entries it
    // becomes 3.
    Renumerar();
    return adicionada;
}

void TListaAlunosTurmasComp::MarcarExclusao(TAlunoTurmaComp* entrada)
{
    // Tested before the entry is touched, so an entry of another list is not marked by mistake.
    if (!Contem(entrada))
        return;
    entrada->SetMarcadoExclusao(true);
    // Closes the gap: marking the second of 1, 2, 3 moves the third to 2 while the marked one also
    // keeps its 2, so numbers are unique only among unmarked entries.
    Renumerar();
}

bool TListaAlunosTurmasComp::Mover(TAlunoTurmaComp* entrada, int direcao)
{
    const int origem = IndiceDe(entrada);
    if (origem < 0)
        return false;
    // Only the sign of the direction counts: -5 and 0 both mean one place up, 7 one place down.
    const int passo = direcao <= 0 ? -1 : 1;
    // Marked entries are stepped over and hold their position. In A, B (marked), C, moving C up
    // exchanges it with A, giving C, B, A with C as 1 and A as 2.
    for (int alvo = origem + passo; alvo >= 0 && alvo < Quantidade(); alvo += passo) {
        if (TListaBase::Item(alvo)->MarcadoExclusao())
            continue;
        Trocar(origem, alvo);
        Renumerar();
        return true;
    }
    return false;
}

void TListaAlunosTurmasComp::Renumerar()
{
    int ordem = 0;
    for (TAlunoTurmaComp* a : *this) {
        if (a->MarcadoExclusao())
            continue;
        a->SetOrdemTurma(++ordem);
        // Replaces whatever action was held, even when the entry's number did not change.
        a->SetAcao({EnAcao::Alteracao});
    }
}
