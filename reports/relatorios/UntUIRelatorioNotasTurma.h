#pragma once
// The class grades report's options: a regular class and either one of its
// NORMAL periods (all disciplines) or one of its disciplines (all NORMAL
// periods). The window owns the class the finder returned and replaces it
// on each search.
#include "UntUIRelatorio.h"

#include <memory>

namespace Ui {
class TUIRelatorioNotasTurma;
}
class TDisciplina;
class TListaPeriodosLetivos;
class TPeriodoLetivo;
class TTurmaRegular;

class TUIRelatorioNotasTurma : public TUIRelatorio {
    Q_OBJECT
public:
    TUIRelatorioNotasTurma(TLGTurmas& turmas, QWidget* pai = nullptr);
    ~TUIRelatorioNotasTurma() override;

private:
    void FormShow() override;
    void Imprimir() override;
    void VisaoClick();
    void BtnLocalizarTurmaClick();
    void PreencherListas();
    void CboPeriodoSelect();
    void CboDisciplinaSelect();

    std::unique_ptr<Ui::TUIRelatorioNotasTurma> ui;
    std::unique_ptr<TTurmaRegular> m_turma;
    std::unique_ptr<TListaPeriodosLetivos> m_periodos;  // the class's NORMAL periods
    TPeriodoLetivo* m_periodo = nullptr;
    TDisciplina* m_disciplina = nullptr;
};
