#pragma once
// The attendance report's options: a regular class and, for the report by
// student, one of its NORMAL periods; by locality, the class alone. The
// window owns the class the finder returned and replaces it on each search.
#include "UntUIRelatorio.h"

#include <memory>

namespace Ui {
class TUIRelatorioFrequencia;
}
class TListaPeriodosLetivos;
class TPeriodoLetivo;
class TTurmaRegular;

class TUIRelatorioFrequencia : public TUIRelatorio {
    Q_OBJECT
public:
    TUIRelatorioFrequencia(TLGTurmas& turmas, QWidget* pai = nullptr);
    ~TUIRelatorioFrequencia() override;

private:
    void FormShow() override;
    void Imprimir() override;
    void RbtAlunosClick();
    void RbtLocalidadesClick();
    void BtnLocalizarTurmaClick();
    void PreencherPeriodos();
    void CboPeriodoSelect();

    std::unique_ptr<Ui::TUIRelatorioFrequencia> ui;
    std::unique_ptr<TTurmaRegular> m_turma;
    std::unique_ptr<TListaPeriodosLetivos> m_periodos;  // the class's NORMAL periods
    TPeriodoLetivo* m_periodo = nullptr;                // one of the class's periods
};
