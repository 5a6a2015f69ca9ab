#pragma once
// The logic of the academic periods of a series (TABPERIODOSLETIVOS) and of
// their concept links (TABCONCEITOSPERIODOSLETIVOS): loading, saving,
// deleting, the period dialog, and the lookups of period keys, orders and
// concepts that grade entry and the classes use.
//
// One instance per process (TLogicaUnica), as TLGSeries (the series logic
// is made with it when none exists). Every value goes to the database
// as a query parameter; a failing lookup gives 0, the empty text or false.
#include "ClsCurso.h"
#include "ClsLogicaUnica.h"
#include "ClsPeriodoAno.h"
#include "ClsPeriodoLetivo.h"
#include "ClsSerie.h"
#include "EnumAcao.h"

#include <memory>

class QWidget;
class TDataAccess;
class TLGSeries;

class TLGPeriodosLetivos : public TLogicaUnica<TLGPeriodosLetivos> {
    friend class TLogicaUnica<TLGPeriodosLetivos>;

public:
    // The most periods a series has.
    static constexpr int kMaximoPeriodos = 6;

    ~TLGPeriodosLetivos();

    // The period dialog inside "PERIODOSLETIVOS". The period (not owned) is
    // edited in place; for an inclusion the call makes the new period, which
    // joins the series' list on OK (and, unless the windows close after a
    // save, a further inclusion follows while the series has fewer than six).
    bool AbrirCadastro(EnAcao::Valores acao, TCurso* curso, TPeriodoLetivo* periodo, TSerie& serie,
                       QWidget* pai = nullptr);

    // A new period owned by the caller, with its concepts (copied from the
    // course when given, read from the database otherwise); null when the
    // period does not exist.
    std::unique_ptr<TPeriodoLetivo> RecuperarPeriodoLetivo(int codigo, const TCurso* curso = nullptr);
    void RecuperarConceitosPeriodo(TPeriodoLetivo& periodo, const TCurso* curso = nullptr);
    void MarcarConceitoVinculado(int codigoPeriodo, TConceito& conceito);
    // Saves the period, its concept links and the log line as one unit. False
    // and nothing left behind (the period keeps the key it had) on failure.
    bool PersistirPeriodoLetivo(EnAcao::Valores acao, TPeriodoLetivo& periodo);
    // Deletes the period; one that grades use gives the warning "Não foi
    // possível excluir o período letivo selecionado ..."; false, nothing
    // changed, on any failure.
    bool ExcluirPeriodoLetivo(const TPeriodoLetivo& periodo);
    // Links the concepts marked [Inclusão] and unlinks those marked
    // [Exclusão]; false on the first failure, its writes undone.
    bool PersistirListaConceitos(const TPeriodoLetivo& periodo);
    bool PersistirConceitoPeriodo(int codigoConceito, int codigoPeriodo);
    bool ExcluirConceitoPeriodo(int codigoConceito, int codigoPeriodo);
    // Some grade of the period holds the concept.
    bool ConceitoLancadoNoPeriodo(int codigoConceito, int codigoPeriodo);

    int CodigoPeriodoPorOrdem(int codigoSerie, int ordem);
    int CodigoPeriodoPorNome(int codigoSerie, const QString& nome);
    int OrdemPeriodo(int codigoPeriodo);
    // The course's concept with exactly that text; 0 when none.
    int RecuperarCodigoConceito(int codigoCurso, const QString& conceito);
    QString RecuperarConceito(int codigoConceito);

    // The school-year settings of the course, kept by this object.
    TPeriodoAno* RecuperarPeriodoAno(int codigoCurso);
    bool SerieTemNotas(int codigoSerie);

private:
    TLGPeriodosLetivos();
    void CriarDependencias();
    void LiberarDependencias();

    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TPeriodoAno> m_periodoAno;
    TDependencia<TLGSeries> m_series;
};
