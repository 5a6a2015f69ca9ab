#pragma once
// "Turmas regulares": the dialog in which a regular class is included,
// changed or viewed, inside the class logic's unit of work "TURMAS". Besides
// the class's identity and census data (times, weekdays, mediation, teacher
// role, differentiated location, multi-grade grouping) it shows what belongs
// to a saved class and changes it at once through the class logic: the order
// of its students, the teachers of its disciplines and its other
// professionals, its lessons given per period, its discipline configuration.
// All of it is undone with the unit when the dialog is cancelled, except what
// "Lançar notas" committed before opening the grade window.
// The child windows save the class's lists at once and hold their items, so
// the dialog edits the caller's class itself: the unit of work, not a copy,
// is what Cancel undoes.
#include "EnumFuncaoProfessor.h"
#include "EnumLocalDiferenciadoTurma.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoMediacao.h"
#include "EnumTipoMulti.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroTurmas;
}
class QTreeWidget;
class TDisciplinaProfessor;
class TLGTurmas;
class TListaAulasDadas;
class TListaAlunos;
class TListaPeriodosLetivos;
class TSerie;
class TTurmaRegular;

class TUICadastroTurmas : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroTurmas(TLGTurmas& logica, TTurmaRegular& turma, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroTurmas() override;

    // The total shown under the lessons given: for a module "I" series the
    // class's school days (each period's days counted once, whatever its
    // disciplines) times the lessons per day, whole part, as the results
    // count it; for any other the plain sum of the lessons.
    static int TotalCargaHoraria(const TSerie* serie, int soma, const TListaAulasDadas& aulas);
    // The lessons of one period when a discipline's workload is spread over
    // the class's normal periods: the whole share, the last marked period
    // taking what is left.
    static int ParcelaCargaHoraria(int cargaHoraria, int periodos, bool ultimo);

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // --- identity (UntUICadastroTurmas.cpp)
    void CarregarControles();
    void BtnLocalizarSerieClick();
    void BloquearFinalizada();

    // --- census rules (UntUICadastroTurmasRegras.cpp)
    void CboTipoMediacaoSelect();
    void AtualizarMediacao();
    void AtualizarBloqueioMediacao();
    void MontarFuncoes();
    void VerificarHora(bool inicial);
    void EstadoMulti();
    void RbtMultiSimClick();
    void RbtMultiNaoClick();
    void MontarEtapasMulti();
    void PreencherCandidatas();
    void MarcarCandidatas(int modo);

    // --- the save (UntUICadastroTurmasGravacao.cpp)
    bool ConflitoComplementar(QString& mensagem);

    // --- the pages of a saved class (UntUICadastroTurmasPaginas.cpp): students
    void CarregarAlunos();
    void PreencherAlunos(const TListaAlunos* alunos);
    void HabilitarAlunos();
    void MoverAluno(int deslocamento);
    void BtnOrdenarClick();
    bool AplicarOrdemAlunos();
    // A pending order: asked, applied on Yes; false when the user refused.
    bool ResolverOrdemPendente(const QString& pergunta);
    void BtnImprimirAlunosClick();
    void BtnVisualizarAlunosClick();
    void LstAlunosDblClick();

    // --- teachers
    void BloquearProfessores();
    void HabilitarProfessores();
    void PreencherDocentes();
    void PreencherOutrosProfissionais();
    TDisciplinaProfessor* VinculoSelecionado() const;
    void BtnAlterarDiscProfessorClick();
    void BtnVisualizarDiscProfessorClick();
    void BtnExcluirDiscProfessorClick();
    void BtnIncluirProfissionalClick();
    void BtnExcluirProfissionalClick();

    // --- lessons given
    void MontarAulasDadas();
    void HabilitarAulas();
    void BtnAlterarAulasClick();
    void BtnExcluirAulasClick();
    void BtnRestaurarAulasClick();
    void AplicarAulasDadas();
    void BtnReconfigurarClick();
    void Configurar();
    void HabilitarFerramentas();
    void BtnLancarNotasClick();
    void BtnRemanejarAlunosClick();

    std::unique_ptr<Ui::TUICadastroTurmas> m_ui;
    TLGTurmas& m_logica;
    TTurmaRegular& m_turma;
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TListaPeriodosLetivos> m_periodosNormais;
    std::unique_ptr<TListaAlunos> m_alunosTurma;
    std::unique_ptr<TListaAlunos> m_alunosMatriculados;
    int m_codigoEscola = 0;
    int m_codigoSerie = 0;
    EnSituacaoTurma::Valores m_situacao{};
    EnLocalDiferenciadoTurma::Valores m_local{};
    EnFuncaoProfessor::Valores m_funcao{};
    EnTipoMediacao::Valores m_mediacao{};
    int m_etapaMulti = 0;
    bool m_multi = false;
    EnTipoMulti::Valores m_tipoMulti{};
    bool m_semDocente = false;
    int m_etapaCurso = 0;
    int m_etapaSerie = 0;
};
