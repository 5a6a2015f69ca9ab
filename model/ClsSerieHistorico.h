#pragma once
// TSerieHistorico: one series row of a school record (one school year
// attended), with its discipline rows, owned.
// TListaSeriesHistorico: the series rows of a record, and the operations the
// record windows and layouts use to pick, order and total what is printed.
//
// The slot of a row is where a layout prints it: its CodigoOrdem, or
// CodigoOrdemAnterior when that is above 0.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "ClsDisciplinaHistorico.h"
#include "EnumAcao.h"

#include <QStringList>
#include <memory>

class TSerie;

class TSerieHistorico : public TEntidade {
    VELKOR_CAMPO(int, CodigoSerieHistorico)
    VELKOR_CAMPO(int, CodigoHistorico)
    VELKOR_CAMPO(int, CodigoCalendario)
    VELKOR_CAMPO(int, CodigoAta)  // the minutes the row came from
    VELKOR_CAMPO(int, CodigoOrdem)
    VELKOR_CAMPO(int, CodigoOrdemAnterior)
    VELKOR_CAMPO(int, CodigoSerieMatricula)
    VELKOR_CAMPO(QString, Ano)
    VELKOR_CAMPO(QString, DataTerminoAno)
    VELKOR_CAMPO(QString, Modulo)
    VELKOR_CAMPO(bool, CorrecaoFluxo)
    VELKOR_CAMPO(bool, SerieAprovada)
    VELKOR_CAMPO(QString, NomeSerie)
    VELKOR_CAMPO(QString, NomeTurma)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(QString, CidadeEscola)
    VELKOR_CAMPO(QString, EstadoEscola)
    VELKOR_CAMPO(QString, Diretor)
    VELKOR_CAMPO(QString, AutorizacaoDiretor)
    VELKOR_CAMPO(QString, Turno)
    VELKOR_CAMPO(QString, TotalCargaHoraria)
    VELKOR_CAMPO(QString, TotalFalta)
    VELKOR_CAMPO(QString, ResultadoFinal)
    VELKOR_CAMPO(QString, DiasLetivos)
    VELKOR_CAMPO(QString, MinimoAprovacao)
    VELKOR_CAMPO(bool, SerieAmparada)
    VELKOR_CAMPO(QString, AmparoLegal)
    VELKOR_CAMPO(bool, ImprimeSerie)  // selected for printing
    VELKOR_CAMPO(EnAcoes, Acoes)
    VELKOR_CAMPO(QString, Observacao)
public:
    TSerieHistorico();
    ~TSerieHistorico() override;

    TListaDisciplinasHistorico* ListaDisciplinasHistorico() const { return m_disciplinas.get(); }
    // Copies every field and replaces the discipline rows by copies of the
    // other's; nothing for null.
    void Atribuir(const TSerieHistorico* outra);
    // The row's slot.
    int OrdemImpressao() const { return CodigoOrdemAnterior() > 0 ? CodigoOrdemAnterior() : CodigoOrdem(); }

private:
    std::unique_ptr<TListaDisciplinasHistorico> m_disciplinas;
};

class TListaSeriesHistorico : public TListaBase<TSerieHistorico> {
public:
    explicit TListaSeriesHistorico(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The row at the index, or null outside the list (the layouts ask for
    // slots that may not exist).
    TSerieHistorico* Item(int indice) const;
    // Removes the row at an index inside the list; other indexes do nothing.
    void Excluir(int indice);

    // The row printed in slot n: for n > 0 the first row whose
    // CodigoOrdemAnterior is n, unless a row of order n printed elsewhere
    // comes first (then none); failing that, the first row of order n.
    TSerieHistorico* PorCodigoOrdem(int ordem) const;
    TSerieHistorico* PorSerieMatriculaEAno(int codigoSerie, const QString& ano) const;
    // The row of the same order and year whose result is "CURSANDO".
    TSerieHistorico* SerieCursando(const TSerieHistorico* serie) const;
    // The row of the highest order above 0, the first of equals.
    TSerieHistorico* UltimaSerie() const;
    TSerieHistorico* UltimaSerieAprovada() const;
    bool PossuiSerieOrdemZero() const { return PorCodigoOrdem(0) != nullptr; }

    // The rows to print, in list order, referring to this list's rows: those
    // marked ImprimeSerie; the first order (0 when a row fills slot 0,
    // otherwise 1) only with `exibirPrimeiraSerie`; with a limit row, rows of
    // a higher order are left out and rows of its order only stay when they
    // are of its year and "CURSANDO".
    std::unique_ptr<TListaSeriesHistorico> SeriesAte(const TSerieHistorico* limite,
                                                     bool exibirPrimeiraSerie) const;
    // The rows below the series' order, and those of its order whose result
    // is not "CURSANDO"; null when none.
    std::unique_ptr<TListaSeriesHistorico> SeriesAteSerie(const TSerie* serie) const;
    // Two rows to print (different keys) claim the same slot.
    bool PossuiOrdemRepetida(const TSerieHistorico* limite, bool exibirPrimeiraSerie) const;

    // The academic-period names of the row's disciplines: not empty, not
    // repeated, and of a period order above the last name's.
    QStringList PeriodosDaSerie(const TSerieHistorico* serie) const;
    // The same names cut to four characters.
    QStringList PeriodosAbreviados(const TSerieHistorico* serie) const;
    // Appends every discipline name of every row that the list lacks; gives it.
    QStringList& NomesDisciplinas(QStringList& nomes) const;
};
