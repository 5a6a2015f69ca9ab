#pragma once
// "Alunos da ata de resultado final": one student row of a minutes record,
// its student, type of result and printed description, INEP enrolment
// code, movement data and the performance grid (a grade, absences and the
// NOA mark per discipline) with its total absences. The row is edited as a
// copy, grade cells included, and handed back only on a confirmed save: a
// cancelled form leaves the row and its cells as they were. Salvar writes
// the row only; the minutes save stores it. The NOA clean-up of a main row
// deletes at once, inside the minutes' unit of work.
#include "ClsAlunoAta.h"
#include "UntUICadastro.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class TAluno;
class TAta;
class TLGAtas;

namespace Ui {
class TUICadastroAlunosAta;
}

class TUICadastroAlunosAta : public TUICadastroEntidade<TAlunoAta> {
    Q_OBJECT
public:
    TUICadastroAlunosAta(TLGAtas& logica, TAta& ata, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroAlunosAta() override;

    // Whether a cell of the performance grid can be typed into now.
    bool CelulaEditavel(int linha, int coluna) const;

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;
    void Devolver(TAlunoAta& original) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class TDelegadoRendimento;
    static const QString kSim;    // a ticked NOA cell
    static const QString kFalta;  // the absences' name in messages

    // The grid's columns, editors, NOA box and keys (UntUICadastroAlunosAtaGrade.cpp).
    void PrepararGrade();

    bool AtaNoa() const;
    EnResultado::Valores ResultadoArmazenado() const { return Original().ResultadoFinal(); }
    QString Texto(int linha, int coluna) const;
    void SetTexto(int linha, int coluna, const QString& texto);
    // The main row's NOA disciplines rule the NOA minutes' rows.
    bool DisciplinaNoaDoPrincipal(int linha) const;
    void MontarGrade();
    void MostrarLinha();
    void Pintar();
    void ProcurarAlunoAtaPrincipal();

    void BtnLocalizarAlunoClick();
    void CboResultadoFinalSelect();
    void AplicarRegraResultado();
    void VoltarResultado();
    void LimparMovimentacao();
    void LimparRendimento();
    void LimparColuna(int coluna);
    void RecalcularTotalFaltas();
    void HabilitarTotalFaltas();

    // The live checks of an edited cell; the text written into the grid.
    void TextoEditado(int linha, int coluna, QLineEdit* editor);
    void AoEnter(int linha, int coluna);
    bool FaltasValidasAntesDeMover(int linha);
    void CelulaAtual(int linha, int coluna);
    void SairChkNoa();
    void SgrdRendimentoExit();
    void VerificarSaida(QObject* campo);

    std::unique_ptr<Ui::TUICadastroAlunosAta> m_ui;
    TLGAtas& m_logica;
    TAta& m_ata;
    std::unique_ptr<TAta> m_ataPrincipal;
    std::unique_ptr<TAluno> m_aluno;
    const TAlunoAta* m_alunoAtaPrincipal = nullptr;
    EnResultado::Valores m_resultado = EnResultado::SemResultado;
    QCheckBox* m_chkNoa = nullptr;
    int m_linhaNoa = -1;
};
