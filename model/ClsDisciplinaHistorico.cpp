/*
 * Copies, searches and totals the discipline rows of a school record. The searches give the first
 * match in list order and compare names exactly. The totals share Somar, which takes a row test
 * and the getter of a text field, and reads each chosen text through Numero. A row marked with
 * Exclusao stays in the list, and still counts in searches and totals, until RemoverExcluidas
 * runs.
 */
#include "ClsDisciplinaHistorico.h"

#include "UntLGControlUtils.h"

#include <algorithm>
#include <limits>

// Works field by field, so a field added to the class must be added here too, or copies will
// silently lack it.
void TDisciplinaHistorico::Atribuir(const TDisciplinaHistorico* outra)
{
    if (!outra)
        return;
    m_Falta = outra->m_Falta;
    m_MediaPeriodo = outra->m_MediaPeriodo;
    m_NomeItemAreaConhecimento = outra->m_NomeItemAreaConhecimento;
    m_CargaHoraria = outra->m_CargaHoraria;
    m_CodigoDisciplinaHistorico = outra->m_CodigoDisciplinaHistorico;
    m_Nota = outra->m_Nota;
    m_NomePeriodo = outra->m_NomePeriodo;
    m_NomeProfessor = outra->m_NomeProfessor;
    m_NomeAreaConhecimento = outra->m_NomeAreaConhecimento;
    m_ResultadoFinal = outra->m_ResultadoFinal;
    m_CodigoSerieHistorico = outra->m_CodigoSerieHistorico;
    m_NomeDisciplinaHistorico = outra->m_NomeDisciplinaHistorico;
    m_OrdemPeriodo = outra->m_OrdemPeriodo;
    m_Acoes = outra->m_Acoes;
}

namespace {
// A digits-only text as a number; anything else (a dash, a decimal, a
// number too large to add up) counts as nothing.
int Numero(const QString& texto)
{
    if (!ControlUtils::IsSomenteNumeros(texto))
        return 0;
    bool ok = false;
    // The digits test alone is not enough: "3000000000" passes it but does not fit an int, so
    // toInt clears ok and the text counts as 0.
    const int valor = texto.toInt(&ok);
    return ok ? valor : 0;
}

// The getter comes as a member pointer, so one loop serves both workloads and absences. Rows with
// "12", "-" and "8" give 20.
template <class Condicao>
int Somar(const TListaDisciplinasHistorico& lista, Condicao condicao, QString (TDisciplinaHistorico::*campo)() const)
{
    // Summed in 64 bits so that the addition cannot overflow an int before the result is capped:
    // two rows of 2000000000 reach 4000000000 and return 2147483647.
    qint64 total = 0;
    for (const TDisciplinaHistorico* d : lista)
        if (condicao(d))
            total += Numero((d->*campo)());
    return int(std::min<qint64>(total, std::numeric_limits<int>::max()));
}
}  // namespace

void TListaDisciplinasHistorico::Copiar(const TListaDisciplinasHistorico* origem)
{
    CopiarDe(origem);
}

TDisciplinaHistorico* TListaDisciplinasHistorico::PorCodigo(int codigo) const
{
    return Primeiro([codigo](const TDisciplinaHistorico* d) { return d->CodigoDisciplinaHistorico() == codigo; });
}

TDisciplinaHistorico* TListaDisciplinasHistorico::PorNome(const QString& nome) const
{
    return Primeiro([&nome](const TDisciplinaHistorico* d) { return d->NomeDisciplinaHistorico() == nome; });
}

TDisciplinaHistorico* TListaDisciplinasHistorico::PorNomeEOrdem(const QString& nome, int ordemPeriodo) const
{
    return Primeiro([&](const TDisciplinaHistorico* d) {
        // The same discipline may have one row per period; the name alone would give whichever
        // comes first in the list.
        return d->NomeDisciplinaHistorico() == nome && d->OrdemPeriodo() == ordemPeriodo;
    });
}

TDisciplinaHistorico* TListaDisciplinasHistorico::PorNomeEArea(const QString& nome, const QString& nomeArea) const
{
    return Primeiro([&](const TDisciplinaHistorico* d) {
        return d->NomeDisciplinaHistorico() == nome && d->NomeAreaConhecimento() == nomeArea;
    });
}

QStringList TListaDisciplinasHistorico::Nomes() const
{
    QStringList nomes;
    // The first occurrence of a name fixes its place. The comparison is case-sensitive, so "Arte"
    // and "ARTE" are both kept.
    for (const TDisciplinaHistorico* d : *this)
        if (!nomes.contains(d->NomeDisciplinaHistorico()))
            nomes << d->NomeDisciplinaHistorico();
    return nomes;
}

bool TListaDisciplinasHistorico::PossuiLancamentoPeriodo(int ordemPeriodo) const
{
    return Existe([ordemPeriodo](const TDisciplinaHistorico* d) {
        // Tests whether the texts are empty, not their value: a Falta of "0" or "-" already counts
        // as an entry, though it adds nothing to the totals.
        return d->OrdemPeriodo() == ordemPeriodo &&
               (!d->Nota().isEmpty() || !d->Falta().isEmpty() || !d->CargaHoraria().isEmpty());
    });
}

int TListaDisciplinasHistorico::TotalCargaHorariaPeriodo(int ordemPeriodo) const
{
    return Somar(*this, [ordemPeriodo](const TDisciplinaHistorico* d) { return d->OrdemPeriodo() == ordemPeriodo; },
                 &TDisciplinaHistorico::CargaHoraria);
}

int TListaDisciplinasHistorico::TotalFaltasPeriodo(int ordemPeriodo) const
{
    return Somar(*this, [ordemPeriodo](const TDisciplinaHistorico* d) { return d->OrdemPeriodo() == ordemPeriodo; },
                 &TDisciplinaHistorico::Falta);
}

int TListaDisciplinasHistorico::TotalFaltasDisciplina(const QString& nome) const
{
    return Somar(*this, [&nome](const TDisciplinaHistorico* d) { return d->NomeDisciplinaHistorico() == nome; },
                 &TDisciplinaHistorico::Falta);
}

int TListaDisciplinasHistorico::TotalCargaHorariaDisciplina(const QString& nome) const
{
    return Somar(*this, [&nome](const TDisciplinaHistorico* d) { return d->NomeDisciplinaHistorico() == nome; },
                 &TDisciplinaHistorico::CargaHoraria);
}

void TListaDisciplinasHistorico::RemoverExcluidas()
{
    // Runs from the end because a removal shifts the later rows down. If rows 2 and 3 are both
    // marked, a rising loop would remove 2, find the old 3 at index 2 and step past it.
    for (int i = Quantidade() - 1; i >= 0; --i)
        if (Item(i)->Acoes().Contem(EnAcao::Exclusao))
            Excluir(i);
}
