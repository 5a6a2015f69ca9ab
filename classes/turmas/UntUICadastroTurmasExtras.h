#pragma once
// What the AEE and the complementary-activity class dialogs share: one form
// (the complementary one adds its activities page), the general and census
// fields, and the pages of a saved class — its students and their order, the
// teachers of its disciplines and its other professionals, its lessons given
// per period with the workload they make, the discipline configuration.
// Every change these pages make is saved at once through the class logic,
// inside the unit of work the logic opened with the dialog, so Cancel undoes
// it with the class. The dialogs edit the caller's class itself: the child
// windows save its lists and hold their items.
//
// The dialog initialises once per opening (TUICadastro): a child window
// closing reloads nothing typed, and the automatic configuration of a class
// without disciplines runs once, whatever it answers.
#include "ClsBaseData.h"
#include "EnumLocalDiferenciadoTurma.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumTipoMediacao.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroTurmasExtras;
}
class QTreeWidget;
class TDisciplina;
class TDisciplinaProfessor;
class TLGTurmas;
class TListaAulasDadas;
class TListaDisciplina;
class TListaDisciplinasProfessores;
class TListaPeriodosLetivos;
class TListaVinculosProfessorTurma;
class TSerie;
class TVinculoProfessorTurma;

class TUICadastroTurmasExtras : public TUICadastro {
    Q_OBJECT
public:
    ~TUICadastroTurmasExtras() override;

    // The fields of the general and census pages, as the class holds them.
    struct TDados {
        int CodigoEscola = 0;
        int CodigoSerie = 0;
        QString NomeEscola;
        QString Nome;
        QString Turno;
        int Vagas = 0;
        EnTipoMediacao::Valores Mediacao{};
        EnLocalDiferenciadoTurma::Valores Local = EnLocalDiferenciadoTurma::LocalNaoInformado;
        QString Horas[4];  // start hour and minute, end hour and minute
        bool Dias[7] = {};  // Monday to Sunday
        QString Observacao;
        int CargaHoraria = 0;
    };
    // One row of the students page.
    struct TAlunoLinha {
        qint64 Codigo = 0;
        QString Nome;
        TData Nascimento;
        TData Matricula;
        EnMovimentacaoAluno::Valores Movimento{};
    };

protected:
    TUICadastroTurmasExtras(TLGTurmas& logica, EnAcao::Valores acao, const QString& titulo, int filtroSeries,
                            QWidget* pai);

    Ui::TUICadastroTurmasExtras& Form() const { return *m_ui; }
    TLGTurmas& Logica() const { return m_logica; }
    TSerie* Serie() const { return m_serie.get(); }
    int CodigoEscola() const { return m_codigoEscola; }
    int CodigoSerieAtual() const { return m_codigoSerie; }
    // The class's periods of type NORMAL, the columns of the lessons list.
    TListaPeriodosLetivos* PeriodosNormais() const { return m_periodosNormais.get(); }

    // ----- what each kind of class answers -----
    virtual TDados LerDados() const = 0;
    virtual void GravarDados(const TDados& dados) = 0;
    virtual int CodigoTurma() const = 0;
    virtual TListaDisciplinasProfessores& Vinculos() const = 0;
    virtual TListaVinculosProfessorTurma& Profissionais() const = 0;
    virtual TListaDisciplina& Disciplinas() const = 0;
    virtual TListaAulasDadas& Aulas() const = 0;
    virtual TListaPeriodosLetivos& PeriodosTurma() const = 0;
    virtual QList<TAlunoLinha> Alunos() const = 0;
    // Moves the student up (-1) or down (1); false when nothing moved.
    virtual bool MoverAluno(qint64 codigo, int direcao) = 0;
    virtual void OrdenarAlunosPorNome() = 0;
    // The students' numbers from their order in the list.
    virtual void NumerarAlunos() = 0;
    virtual bool AbrirVinculo(EnAcao::Valores acao, TDisciplinaProfessor* vinculo) = 0;
    virtual bool RemoverProfessor(TDisciplinaProfessor& vinculo) = 0;
    virtual bool AbrirProfissional() = 0;
    virtual bool ExcluirProfissional(const TVinculoProfessorTurma& vinculo) = 0;
    virtual void CopiarPeriodos() = 0;
    virtual bool AbrirAulas(TDisciplina* disciplina) = 0;
    virtual bool SalvarAulas() = 0;
    virtual bool SalvarVinculo(const TDisciplinaProfessor& vinculo) = 0;
    virtual bool AbrirRestauracao() = 0;
    virtual void RecarregarDisciplinas() = 0;
    virtual bool SalvarVinculos() = 0;
    virtual void RecarregarVinculos() = 0;
    virtual void RecarregarAulas() = 0;
    // " DE TURMAS DE AEE": the end of the log line of the lessons given.
    virtual QString TipoTurmaLog() const = 0;
    // Prints the list of the class's students.
    virtual void ImprimirAlunos() = 0;

    // TUICadastro
    void Inicializar() override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    void keyPressEvent(QKeyEvent* evento) override;

    // The page is shown, and every page that holds it.
    bool NaPagina(QWidget* pagina) const;
    // Ctrl+A and Del act on the lessons page (the AEE dialog's keys).
    virtual bool AtalhosAulas() const { return false; }
    EnTipoMediacao::Valores Mediacao() const { return m_mediacao; }
    EnLocalDiferenciadoTurma::Valores Local() const { return m_local; }

private:
    void CarregarDados();
    void BtnLocalizarSerieClick();

    void ListarAlunos();
    void BloquearAlunos();
    void HabilitarAlunos();
    void MoverAlunoSelecionado(int direcao);
    void BtnVisualizarAlunosClick();
    void LstAlunosDblClick();
    void BtnImprimirAlunosClick();
    void BtnOrdenarClick();

    void ListarDocentes();
    void ListarOutrosProfissionais();
    void BloquearProfessores();
    void HabilitarProfessores();
    TDisciplinaProfessor* VinculoSelecionado() const;
    void BtnAlterarDiscProfessorClick();
    void BtnVisualizarDiscProfessorClick();
    void BtnExcluirDiscProfessorClick();
    void BtnIncluirProfissionalClick();
    void BtnExcluirProfissionalClick();

    void AtualizarTituloAulasDadas();
    void ListarAulasDadas();
    void ExibirCargaHoraria(int soma);
    void HabilitarAulas();
    void AplicarAulasDadas();
    void BtnAlterarAulasClick();
    void BtnExcluirAulasClick();
    void BtnRestaurarAulasClick();
    void ReconfigurarDisciplinas();
    void BtnReconfigurarClick();

    std::unique_ptr<Ui::TUICadastroTurmasExtras> m_ui;
    TLGTurmas& m_logica;
    int m_filtroSeries;
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TListaPeriodosLetivos> m_periodosNormais;
    int m_codigoEscola = 0;
    int m_codigoSerie = 0;
    EnTipoMediacao::Valores m_mediacao{};
    EnLocalDiferenciadoTurma::Valores m_local = EnLocalDiferenciadoTurma::LocalNaoInformado;
};
