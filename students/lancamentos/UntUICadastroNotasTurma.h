#pragma once
// "Turmas - Lançamento de notas e aulas dadas": the grades (or concepts) and
// absences of every student of one regular class for one period and one
// discipline, with the lessons given; saving recomputes the students'
// averages and final results. Interactive (the user picks the period and
// the discipline and presses "Lançar") or walking the disciplines of a class
// diary. Opened inside the unit of work "NotasTurma", which the window
// commits before a student's own grade window and rolls back after a failed
// save, beginning it again each time. Built in three files: the window and
// its choices, the grid (…Grade.cpp), the save (…Salvar.cpp).
#include "ClsPeriodoAno.h"
#include "UntLGNotasAlunos.h"
#include "UntUICadastro.h"
#include "UntUnidadeRetomada.h"

#include <memory>
#include <vector>

namespace Ui {
class TUICadastroNotasTurma;
}
class IDiarioNotasTurma;
class TAulaDada;
class TAvisoCelula;
class TDisciplina;
class TLGTurmas;
class TListaAlunos;
class TPeriodoLetivo;
class TSerie;
class TTurmaRegular;

class TUICadastroNotasTurma : public TUICadastro {
    Q_OBJECT
public:
    enum Coluna { ColNumero, ColCodigo, ColAluno, ColNota, ColFaltas, ColResultado, ColSituacao, ColIsentoFreq,
                  ColIsentoNota, kColunas };

    // `diario` and `periodoDiario`: the import mode (both the caller's).
    TUICadastroNotasTurma(TLGTurmas& turmas, TTurmaRegular& turma, int codigoCurso, TUnidadeRetomada& unidade,
                          IDiarioNotasTurma* diario = nullptr, TPeriodoLetivo* periodoDiario = nullptr,
                          QWidget* pai = nullptr);
    ~TUICadastroNotasTurma() override;

    // Set while the opener is to open a new window after an OK.
    bool Continuar() const { return m_continuar; }
    // Statements the grade logic sent (benchmarks).
    qint64 QuantidadeComandos() const { return m_notas.QuantidadeComandos(); }

    void done(int resultado) override;

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override {}
    bool Persistir() override;
    void MostrarFalha() override;
    void ErroAoSalvar(const std::exception& erro) override;
    bool ContinuarAposSalvar() override;

    // A key typed into a grade or absence cell before "Lançar" says what is
    // still missing instead of being lost.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AvisarAntesDoInicio();
    struct TLinha {
        TAluno* Aluno = nullptr;
        QString NotaGravada;  // stored form; empty for none
        int ConceitoGravado = 0;
        int FaltaGravada = -1;
    };

    void PrepararGrade();
    void MontarGrade();
    void CboPeriodoSelect();
    void CboDisciplinaSelect();
    void BtnLancarClick();
    void BtnFecharClick();
    void SgrdNotasDblClick(int linha);
    void CelulaAlterada(int linha, int coluna);
    void EdtAulasDadasExit();
    // Enter: grade to absences, absences to the next row's grade, the last
    // row to "Salvar".
    void Avancar(int linha, int coluna);

    // Loads the stored grades of the period and discipline into the grid.
    void CarregarNotas();
    // Reads what each row has stored, without touching the cells: a save
    // writes only the rows that differ from it.
    void LerGravadas();
    void IniciarDisciplinaDiario();
    bool SalvarAulasDadas();
    bool SalvarNotas();
    // What a row's cells hold, in the stored form.
    struct TDigitado {
        QString Nota;  // empty for none
        int Conceito = 0;
        int Faltas = -1;
    };
    TDigitado Digitado(int linha);
    // The row's cells differ from what it has stored.
    bool Mudou(int linha);
    // The row is one a save writes: a student of this class, not finalized,
    // with a result still open to grades.
    bool LinhaGravavel(int linha) const;
    // Something typed differs from what is stored (the lessons given, a
    // row's grade or absences).
    bool HaAlteracoes();
    bool ConferirAulasFaltas();
    void Desfazer();
    void AtualizarLinha(int linha);
    // Column 5, the result's text in the student legend's colour, and
    // column 6, the student's situation in this class.
    void MostrarResultado(int linha);
    // Column 3 painted by the grade it shows: red below the period's
    // passing average, the grid's own colour otherwise.
    void PintarNota(int linha);

    bool PeriodoConceito() const;
    bool Recuperacao() const;
    bool LinhaEditavel(int linha) const;
    // The student may get a grade in this period (recovery only below the
    // passing grade).
    bool AceitaNotaRecuperacao(const TAluno& aluno);
    QString TextoResultado(const TAluno& aluno) const;
    // The student is no longer in this class: he is in another one, or in
    // none, or he left it by a transfer, relocation, advance or
    // (re)classification, or the closed year ended his stay here.
    bool SaiuDaTurma(const TAluno& aluno) const;
    QString TextoSituacao(const TAluno& aluno) const;
    QString Celula(int linha, int coluna) const;
    void SetCelula(int linha, int coluna, const QString& texto);
    int AulasDigitadas() const;
    QString NomeAulas() const;

    std::unique_ptr<Ui::TUICadastroNotasTurma> m_ui;
    TLGTurmas& m_turmas;
    TTurmaRegular& m_turma;
    int m_codigoCurso;
    TUnidadeRetomada& m_unidade;
    IDiarioNotasTurma* m_diario;
    TPeriodoLetivo* m_periodoDiario;
    TLGNotasAlunos m_notas;
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TListaAlunos> m_alunos;
    std::vector<TLinha> m_linhas;
    TPeriodoLetivo* m_periodo = nullptr;
    TDisciplina* m_disciplina = nullptr;
    TAulaDada* m_aulaDada = nullptr;
    QStringList m_conceitos;
    int m_aulasIniciais = 0;
    bool m_iniciado = false;
    bool m_aulasAlteradas = false;
    bool m_pendente = false;
    bool m_continuar = true;
    bool m_conferindo = false;
    TAvisoCelula* m_aviso = nullptr;  // the grid's child
    int m_proximaDisciplina = 0;
    QList<int> m_disciplinasDiario;
};
