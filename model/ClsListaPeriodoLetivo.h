#pragma once
// TListaPeriodosLetivos: the academic periods of a series or a class. The
// list that creates them (NovoPeriodo, a series' own list) owns them;
// filters only refer to them.
#include "ClsBaseLista.h"
#include "ClsPeriodoLetivo.h"

#include <QStringList>

class TListaPeriodosLetivos : public TListaBase<TPeriodoLetivo> {
public:
    explicit TListaPeriodosLetivos(bool possuiItens = true) : TListaBase(possuiItens) {}

    TPeriodoLetivo* NovoPeriodo();
    TPeriodoLetivo* PeriodoPorCodigo(int codigo) const;
    TPeriodoLetivo* PeriodoPorNome(const QString& nome) const;
    TPeriodoLetivo* PeriodoPorOrdem(int ordem) const;
    TPeriodoLetivo* PeriodoPorOrdemETipo(int ordem, EnTipoPeriodoLetivo::Valores tipo) const;
    // The period of that name only when it is saved (key not 0).
    TPeriodoLetivo* PeriodoCadastradoPorNome(const QString& nome) const;
    std::unique_ptr<TListaPeriodosLetivos> FiltraPorTipo(EnTipoPeriodoLetivo::Valores tipo) const;
    std::unique_ptr<TListaPeriodosLetivos> FiltraPorTipoEAvaliacao(EnTipoPeriodoLetivo::Valores tipo,
                                                                   EnTipoAvaliacao::Valores avaliacao) const;
    // The periods whose Selecionado is set.
    std::unique_ptr<TListaPeriodosLetivos> FiltraMarcados() const;
    QStringList Nomes() const;
    QStringList NomesPorTipo(EnTipoPeriodoLetivo::Valores tipo) const;
    // "1ª", "2ª"... for every period in list order.
    QStringList Ordens() const;
    int QuantidadeNormais() const;
    // Recuperacao and RecuperacaoEspecial periods.
    int QuantidadeRecuperacoes() const;
    int MaiorOrdem() const;
    // The Recuperacao period of the highest order.
    TPeriodoLetivo* UltimaRecuperacao() const;
    TPeriodoLetivo* RecuperacaoEspecial() const;
    // School days of the Normal periods whose key differs from the given
    // period's (all of them for null).
    int SomaDiasLetivos(const TPeriodoLetivo* periodo = nullptr) const;
};
