#pragma once
// TUIGraficoAlunosTurmas (module 26, "Alunos X Turmas"): a student against
// the mean of the class, by period (one bar pair per graded discipline) or
// by discipline (one pair per NORMAL period): the series "TURMA" and
// "ALUNO". The report card drives it without showing it
// (GerarGraficoBoletim) and takes the chart as an image.
#include "UntUIGrafico.h"

#include <memory>

class TAluno;
class TEscolhaPorGrafico;
class TListaPeriodosLetivos;
class TPeriodoLetivo;
class TTurmaRegular;
namespace Ui {
class TUIGraficoAlunosTurmas;
}

class TUIGraficoAlunosTurmas : public TUIGrafico {
    Q_OBJECT

public:
    // The image the report card takes: the chart under the window's header
    // panels when its client area is 700 by 500.
    static constexpr int kLarguraBoletim = 700;
    static constexpr int kAlturaBoletim = 415;

    TUIGraficoAlunosTurmas(TLGGraficos& logica, QWidget* pai);
    ~TUIGraficoAlunosTurmas() override;

    // The chosen student, read with its class link and grades (null: none);
    // its class is read and the combo boxes refilled.
    void SetAluno(std::unique_ptr<TAluno> aluno);
    // Builds the chart for the choice made; false when an error occurred
    // (it is not shown: the caller decides).
    bool MontarGrafico();
    // The report card's chart: the student (with class link and grades), its
    // class (with disciplines) and a period of the class's series, all kept
    // by the caller; values shown, no log line. False on an error.
    bool GerarGraficoBoletim(const TAluno& aluno, const TTurmaRegular& turma, const TPeriodoLetivo& periodo);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void BtnLocalizarAlunoClick();
    void Construir();
    void SeriesPorPeriodo();
    void SeriesPorDisciplina();

    std::unique_ptr<Ui::TUIGraficoAlunosTurmas> ui;
    std::unique_ptr<TEscolhaPorGrafico> m_escolha;
    std::unique_ptr<TAluno> m_alunoProprio;
    std::unique_ptr<TTurmaRegular> m_turmaPropria;
    const TAluno* m_aluno = nullptr;
    const TTurmaRegular* m_turma = nullptr;
    std::unique_ptr<TListaPeriodosLetivos> m_periodosNormais;
    const TPeriodoLetivo* m_periodoBoletim = nullptr;
    bool m_registrarLog = true;
};
