#pragma once
// " Alunos": the student query window. The students in six views over the
// data source "ALUNOS" (refreshed by the database event of that name), the
// school box, the legend of results whose buttons are quick filters, the
// birthday months, the grouped counts by school, course, series or class,
// the record actions, the grid print and export, and the student actions of
// the drop-downs (enrolment, movement cancellation, grades, results,
// finalization, report cards, enrolment forms and document models). Every
// operation on data asks the student logic.
#include "NxqUIConsulta.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class TAluno;
class TLGAlunos;
struct TAcaoAluno;
class TListaModelosDocumentos;

class TUIConsultaAlunos : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaAlunos(TLGAlunos& logica, QWidget* pai = nullptr);
    ~TUIConsultaAlunos() override;

    // After a change: the school box again, the grid with every filter and,
    // when none is on the school column, the chosen school's filter.
    void AtualizaConsulta();

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;
    void ActImprimirExecute() override;

private:
    QAction* NovaAcao(const char* nome, const QString& texto, const QKeySequence& atalho = {});
    // Runs the action's handler when it is enabled and shown, not grouped
    // and (with `exigeLinhas`) on a row; errors in the unexpected-error box.
    void Ligar(QAction* acao, const QString& operacao, bool exigeLinhas, std::function<void()> executar);
    // The information that a command does not work on grouped rows.
    bool RecusarAgrupado() const;

    // The enrolment actions and the grade entry (UntUIConsultaAlunosMatricula.cpp):
    // the checks of the student (or of the students shown), then the window.
    QAction* AcaoMatricula(const TAcaoAluno& acao);
    QAction* AcaoLancarNotas(const TAcaoAluno& acao);
    bool RecusarFalecido(const TAluno& aluno);
    void Matricular(int tipoTurma, bool umAluno);
    void PreMatricular(bool umAluno);

public:
    // What an action whose window is not built or installed yet says.
    static void AvisarIndisponivel(const QAction& acao);
    // The kind of class of a single student's result generation or cancellation.
    enum class EnTurmaResultado { Regular, Complementar, AEE };
    // The refusal of a student not enrolled in that kind of class; empty when enrolled.
    static QString RecusaSemMatricula(const TAluno& aluno, EnTurmaResultado turma);

private:
    // The movement cancellations, the finalization and its undoing, and the
    // removal of the pre-enrolments (UntUIConsultaAlunosCancelamento.cpp).
    QAction* AcaoCancelarMovimento(const TAcaoAluno& acao);
    QAction* AcaoSituacao(const TAcaoAluno& acao, bool finalizar);
    void AlterarSituacao(bool finalizar, const QString& operacao);
    QAction* AcaoExcluirPreMatriculas(const TAcaoAluno& acao);
    // The final-result actions (UntUIConsultaAlunosResultados.cpp): the
    // checks of the student (or of the students shown), then the window.
    QAction* AcaoResultadoFinal(const TAcaoAluno& acao);
    void GerarResultadoFinalAluno(const QAction* acao, EnTurmaResultado turma);
    void GerarResultadoFinalAlunos(const QAction* acao);
    // A tool bar button with a drop-down (before "Ferramentas"); its menu.
    QMenu* BotaoComMenu(const char* nome, const QString& texto);
    void MontarFiltros();
    void MontarImpressao();
    void MontarMatricula();
    void MontarCancelamento();
    void MontarFerramentas();
    void MontarMenuGrade();
    void MontarLegendas();
    void MontarEscolas();

    void HabilitarAcoes();
    void AjustaAcoesVisao();
    void MontaLegendaVisao();
    void CarregaEscolas();
    void CboEscolasClick();
    // The box on "TODAS" (its filter removed by the caller).
    void MostrarTodas();
    void VisaoMudou();

    void FiltroRapido(const QString& tipo, const QString& opcao);
    void Todos();
    void Agrupar(const QString& chave);
    void LimparGrupos();

    qint64 CodigoLinha() const;
    QString NomeLinha() const;
    void ImprimirBoletins(bool todos);
    void ImprimirFichas(bool todos);
    void ImprimirDocumento(int indice, bool todos);

    TLGAlunos& m_logica;
    QLabel* m_lblEscola = nullptr;
    QComboBox* m_cboEscolas = nullptr;
    QString m_escolaFiltrada;
    std::unique_ptr<TListaModelosDocumentos> m_modelos;
    QList<QAction*> m_acoesModelos;
    QList<QAction*> m_itensModelos;
    QAction* m_sepComplementar = nullptr;
    QAction* m_sepAEE = nullptr;
    QAction* m_sepPreMatricula = nullptr;
    QStringList m_dicas;
};
