#pragma once
// "Transferências": the window of a transfer document, made when the
// student's result became "TRANSFERIDO". It corrects the partial results of
// the transfer's one series entry (grade, lessons or days given and absences
// per discipline and period, within the student's class while the student is
// still in it) and the texts printed with them. Saving writes the transfer,
// its entry and rows and, while the student is still enrolled in the
// transfer's school, course and series, the student's own period grades and
// recomputed results; it stops at the first step that fails, and then the
// window stays open with nothing committed. "Salvar" closes with OK (the
// record logic commits "HISTORICOS"); "Imprimir" saves, stays open and prints
// what was saved. A view prints without writing anything.
// The loading, grid and keys are here; the save and the print in
// UntUICadastroTransferenciasSalvar.cpp.
#include "UntGradeNotasTransferencia.h"
#include "UntUICadastro.h"

#include <QStringList>

#include <memory>

namespace Ui {
class TUICadastroTransferencias;
}
class TAluno;
class TCalendario;
class TCurso;
class TEscola;
class THistorico;
class TLGHistoricos;
class TSerie;
class TSerieHistorico;

class TUICadastroTransferencias : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroTransferencias(TLGHistoricos& logica, THistorico& transferencia, EnAcao::Valores acao,
                              QWidget* pai = nullptr);
    ~TUICadastroTransferencias() override;

    const TRegrasGradeTransferencia& Regras() const { return m_regras; }
    bool AlunoMatriculadoTransferencia() const { return m_matriculado; }

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;
    void MostrarFalha() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MontarGrade();
    void PreencherGrade();
    void CarregarTransferencia();
    void CalcularTotais();
    void BtnAtualizarClick();
    void SairDataImpressao();

    // The grid's check: no period with more absences than lessons or days.
    TPasso PassoGrade();
    void AtualizarDisciplinas();
    bool SalvarNotasAluno();
    void BtnImprimirClick();
    bool ImprimirTransferencia();

    QString Celula(int linha, int coluna) const;

    std::unique_ptr<Ui::TUICadastroTransferencias> ui;
    TLGHistoricos& m_logica;
    THistorico& m_transferencia;
    std::unique_ptr<TSerieHistorico> m_serie;
    std::unique_ptr<TAluno> m_aluno;
    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TCurso> m_curso;
    std::unique_ptr<TCalendario> m_calendario;
    const TSerie* m_serieCurso = nullptr;
    QStringList m_nomesPeriodos;
    int m_codigoTurma = 0;
    bool m_matriculado = false;
    int m_codigoSerieImpressao = 0;
    // The save step that failed, for its error box; empty when the step
    // told its failure itself.
    QString m_passoFalho;
    TRegrasGradeTransferencia m_regras;
};
