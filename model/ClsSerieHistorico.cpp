/*
 * Copies school-record rows and works out which of them fills a slot, comes last or goes to print.
 * The searches give pointers to the list's own rows, or null when nothing fits, and several take
 * the first match, so list order matters. SeriesAte decides what is printed and
 * PossuiOrdemRepetida works on its result, so a change to that filter also changes the check for
 * clashes. SerieCursando and both filters treat a row as under way by the text of its final
 * result.
 */
#include "ClsSerieHistorico.h"

#include "ClsSerie.h"
#include "EnumResultado.h"

namespace {
// The result is kept as text and compared exactly, so a different case or an extra space makes the
// row count as not under way.
bool Cursando(const TSerieHistorico* s)
{
    return s->ResultadoFinal() == EnResultado::ToStr(EnResultado::Cursando);
}
}  // namespace

TSerieHistorico::TSerieHistorico() : m_disciplinas(std::make_unique<TListaDisciplinasHistorico>()) {}

TSerieHistorico::~TSerieHistorico() = default;

void TSerieHistorico::Atribuir(const TSerieHistorico* outra)
{
    if (!outra || outra == this)
        return;
    // The fields are listed by hand: one added to the class but not here would keep its old value
    // after Atribuir.
    m_CodigoSerieHistorico = outra->m_CodigoSerieHistorico;
    m_CodigoHistorico = outra->m_CodigoHistorico;
    m_CodigoCalendario = outra->m_CodigoCalendario;
    m_CodigoAta = outra->m_CodigoAta;
    m_CodigoOrdem = outra->m_CodigoOrdem;
    m_CodigoOrdemAnterior = outra->m_CodigoOrdemAnterior;
    m_CodigoSerieMatricula = outra->m_CodigoSerieMatricula;
    m_Ano = outra->m_Ano;
    m_DataTerminoAno = outra->m_DataTerminoAno;
    m_Modulo = outra->m_Modulo;
    m_CorrecaoFluxo = outra->m_CorrecaoFluxo;
    m_SerieAprovada = outra->m_SerieAprovada;
    m_NomeSerie = outra->m_NomeSerie;
    m_NomeTurma = outra->m_NomeTurma;
    m_NomeEscola = outra->m_NomeEscola;
    m_CidadeEscola = outra->m_CidadeEscola;
    m_EstadoEscola = outra->m_EstadoEscola;
    m_Diretor = outra->m_Diretor;
    m_AutorizacaoDiretor = outra->m_AutorizacaoDiretor;
    m_Turno = outra->m_Turno;
    m_TotalCargaHoraria = outra->m_TotalCargaHoraria;
    m_TotalFalta = outra->m_TotalFalta;
    m_ResultadoFinal = outra->m_ResultadoFinal;
    m_DiasLetivos = outra->m_DiasLetivos;
    m_MinimoAprovacao = outra->m_MinimoAprovacao;
    m_SerieAmparada = outra->m_SerieAmparada;
    m_AmparoLegal = outra->m_AmparoLegal;
    m_ImprimeSerie = outra->m_ImprimeSerie;
    m_Acoes = outra->m_Acoes;
    m_Observacao = outra->m_Observacao;
    // The list is held by a unique_ptr and stays with its row, so the discipline rows are copied
    // into it instead of the pointer being assigned.
    m_disciplinas->Copiar(outra->m_disciplinas.get());
}

TSerieHistorico* TListaSeriesHistorico::Item(int indice) const
{
    if (indice < 0 || indice >= Quantidade())
        return nullptr;
    return TListaBase::Item(indice);
}

void TListaSeriesHistorico::Excluir(int indice)
{
    if (indice >= 0 && indice < Quantidade())
        TListaBase::Excluir(indice);
}

TSerieHistorico* TListaSeriesHistorico::PorCodigoOrdem(int ordem) const
{
    // Order 0 skips this loop: a CodigoOrdemAnterior of 0 means there is none, so every ordinary
    // row would match it.
    if (ordem > 0) {
        for (TSerieHistorico* s : *this) {
            // Position in the list decides. For slot 2, a row of order 5 with previous order 2,
            // standing before a row of order 2 with previous order 4, is the answer. With the two
            // swapped, the order 2 row is met first and the result is null, as that row prints in
            // slot 4.
            if (s->CodigoOrdemAnterior() == ordem)
                return s;
            if (s->CodigoOrdem() == ordem && s->CodigoOrdemAnterior() > 0)
                return nullptr;
        }
    }
    // For n above 0, a row found here has no previous order, since the loop returns at the first
    // row of order n that has one.
    return Primeiro([ordem](const TSerieHistorico* s) { return s->CodigoOrdem() == ordem; });
}

TSerieHistorico* TListaSeriesHistorico::PorSerieMatriculaEAno(int codigoSerie, const QString& ano) const
{
    return Primeiro([&](const TSerieHistorico* s) { return s->CodigoSerieMatricula() == codigoSerie && s->Ano() == ano; });
}

TSerieHistorico* TListaSeriesHistorico::SerieCursando(const TSerieHistorico* serie) const
{
    if (!serie)
        return nullptr;
    // The row passed in can itself be the answer when it is in this list and under way.
    return Primeiro([serie](const TSerieHistorico* s) {
        return s->CodigoOrdem() == serie->CodigoOrdem() && s->Ano() == serie->Ano() && Cursando(s);
    });
}

namespace {
// Gives null when no row above order 0 meets the condition, so a record with only an order 0 row
// has no last series.
template <class Condicao>
TSerieHistorico* MaiorOrdem(const TListaSeriesHistorico& lista, Condicao condicao)
{
    TSerieHistorico* maior = nullptr;
    for (TSerieHistorico* s : lista)
        if (s->CodigoOrdem() > 0 && condicao(s) && (!maior || s->CodigoOrdem() > maior->CodigoOrdem()))
            maior = s;
    return maior;
}
}  // namespace

TSerieHistorico* TListaSeriesHistorico::UltimaSerie() const
{
    return MaiorOrdem(*this, [](const TSerieHistorico*) { return true; });
}

TSerieHistorico* TListaSeriesHistorico::UltimaSerieAprovada() const
{
    return MaiorOrdem(*this, [](const TSerieHistorico* s) { return s->SerieAprovada(); });
}

std::unique_ptr<TListaSeriesHistorico> TListaSeriesHistorico::SeriesAte(const TSerieHistorico* limite,
                                                                        bool exibirPrimeiraSerie) const
{
    // Looked up in the whole list before filtering: an order 0 row makes 0 the first order even
    // when it is not marked for printing, and rows of order 1 then no longer depend on
    // exibirPrimeiraSerie.
    const int primeiraOrdem = PossuiSerieOrdemZero() ? 0 : 1;
    // Reads limite without a check, so it may be called only after the null limit has been dealt
    // with, as both uses below do.
    auto naOrdemDoLimite = [limite](const TSerieHistorico* s) {
        return s->Ano() == limite->Ano() && Cursando(s);
    };
    return Filtrar<TListaSeriesHistorico>([&](const TSerieHistorico* s) {
        if (!s->ImprimeSerie())
            return false;
        if (s->CodigoOrdem() == primeiraOrdem) {
            if (!exibirPrimeiraSerie)
                return false;
            if (!limite || s->CodigoOrdem() != limite->CodigoOrdem())
                return true;
            return naOrdemDoLimite(s);
        }
        // With a limit of order 3 and year 2020, a row of order 2 stays whatever its year, a row
        // of order 3 stays only if its year is 2020 and it is under way, and a row of order 4 is
        // dropped.
        if (!limite || s->CodigoOrdem() < limite->CodigoOrdem())
            return true;
        if (s->CodigoOrdem() == limite->CodigoOrdem())
            return naOrdemDoLimite(s);
        return false;
    });
}

std::unique_ptr<TListaSeriesHistorico> TListaSeriesHistorico::SeriesAteSerie(const TSerie* serie) const
{
    if (!serie)
        return nullptr;
    const int ordem = serie->CodigoOrdem();
    auto anteriores = Filtrar<TListaSeriesHistorico>([ordem](const TSerieHistorico* s) {
        // Only rows of the series' own order are tested for being under way: for order 4, a row of
        // order 3 stays whatever its result. ImprimeSerie plays no part here, unlike in SeriesAte.
        return s->CodigoOrdem() < ordem || (s->CodigoOrdem() == ordem && !Cursando(s));
    });
    // An empty outcome becomes null, so callers must test the pointer before reading the list.
    if (anteriores->Vazia())
        return nullptr;
    return anteriores;
}

bool TListaSeriesHistorico::PossuiOrdemRepetida(const TSerieHistorico* limite, bool exibirPrimeiraSerie) const
{
    const auto impressas = SeriesAte(limite, exibirPrimeiraSerie);
    if (impressas->Quantidade() < 2)
        return false;
    for (const TSerieHistorico* a : *impressas) {
        for (const TSerieHistorico* b : *impressas) {
            if (a->CodigoSerieHistorico() == b->CodigoSerieHistorico())
                continue;
            if (a->CodigoOrdem() == b->CodigoOrdem())
                return true;
            // A previous order moves a row into another slot: a row of order 5 with previous order
            // 2 clashes with a row of order 2.
            if (a->CodigoOrdemAnterior() > 0 && a->CodigoOrdemAnterior() == b->CodigoOrdem())
                return true;
            if (a->CodigoOrdemAnterior() <= 0 && b->CodigoOrdemAnterior() > 0 &&
                b->CodigoOrdemAnterior() == a->CodigoOrdem())
                return true;
        }
    }
    return false;
}

QStringList TListaSeriesHistorico::PeriodosDaSerie(const TSerieHistorico* serie) const
{
    QStringList periodos;
    if (!serie)
        return periodos;
    // Starting at 0 keeps out periods of order 0 or less. Differently named periods met in the
    // order 1, 3, 2, 4 give the names of 1, 3 and 4, as 2 comes after a higher one.
    int ultimaOrdem = 0;
    for (const TDisciplinaHistorico* d : *serie->ListaDisciplinasHistorico()) {
        const QString nome = d->NomePeriodo();
        if (nome.isEmpty() || periodos.contains(nome) || d->OrdemPeriodo() <= ultimaOrdem)
            continue;
        periodos << nome;
        ultimaOrdem = d->OrdemPeriodo();
    }
    return periodos;
}

QStringList TListaSeriesHistorico::PeriodosAbreviados(const TSerieHistorico* serie) const
{
    QStringList abreviados;
    // Each short name has the same index as its full name in PeriodosDaSerie, so names that differ
    // only after the fourth character appear as equal entries.
    for (const QString& nome : PeriodosDaSerie(serie))
        abreviados << nome.left(4);
    return abreviados;
}

QStringList& TListaSeriesHistorico::NomesDisciplinas(QStringList& nomes) const
{
    // Names already in the caller's list keep their place and new ones follow in order of first
    // appearance, so calls for several records can build up one list.
    for (const TSerieHistorico* s : *this)
        for (const TDisciplinaHistorico* d : *s->ListaDisciplinasHistorico())
            if (!nomes.contains(d->NomeDisciplinaHistorico()))
                nomes << d->NomeDisciplinaHistorico();
    return nomes;
}
