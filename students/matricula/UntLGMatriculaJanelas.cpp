/*
 * Opens the enrolment, pre-enrolment and relocation dialogs modally and reduces each outcome to a
 * bool that is true on Accepted. Instalar gives one adapter to the student logic and another to
 * the class logic. The second keeps the class windows that were in place before it and answers
 * just the relocation itself, so those windows have to be installed first.
 */
#include "UntLGMatriculaJanelas.h"

#include "ClsDialogos.h"
#include "ClsRegistroModulos.h"
#include "UntLGAlunos.h"
#include "UntLGTurmas.h"
#include "UntServicosTurmas.h"
#include "UntUIMatriculaAlunos.h"
#include "UntUIPreMatriculaAlunos.h"
#include "UntUIRemanejaAlunos.h"

#include <QApplication>

namespace {

// The active window comes first so that a dialog opened from another one stays above it;
// activeWindow is null when the application has no focus.
QWidget* Pai()
{
    QWidget* ativa = QApplication::activeWindow();
    return ativa ? ativa : RegistroModulos::JanelaPrincipal();
}

class TJanelasMatricula : public IJanelasMatricula {
public:
    bool Matricular(int tipoTurma, std::unique_ptr<TListaAlunosMatricula> candidatos) override
    {
        // The student logic must already exist, since its instance is dereferenced here.
        TUIMatriculaAlunos janela(*TLGAlunos::Instancia(), tipoTurma, std::move(candidatos), Pai());
        return Dialogos::Executar(&janela) == QDialog::Accepted;
    }
    bool PreMatricular(std::unique_ptr<TListaAlunosMatricula> candidatos) override
    {
        TUIPreMatriculaAlunos janela(*TLGAlunos::Instancia(), std::move(candidatos), Pai());
        return Dialogos::Executar(&janela) == QDialog::Accepted;
    }
};

// The relocation in front of the class windows already installed.
class TJanelasTurmasRemanejamento : public IJanelasTurmas {
public:
    explicit TJanelasTurmasRemanejamento(std::shared_ptr<IJanelasTurmas> anteriores)
        : m_anteriores(std::move(anteriores)) {}

    bool CadastrarTurma(TTurmaRegular& turma, EnAcao::Valores acao) override
    {
        // With no earlier windows to forward to, the result is false, the same as a cancelled
        // dialog.
        return m_anteriores && m_anteriores->CadastrarTurma(turma, acao);
    }
    bool CadastrarTurmaAEE(TTurmaAEE& turma, EnAcao::Valores acao) override
    {
        return m_anteriores && m_anteriores->CadastrarTurmaAEE(turma, acao);
    }
    bool CadastrarTurmaComplementar(TTurmaComplementar& turma, EnAcao::Valores acao) override
    {
        return m_anteriores && m_anteriores->CadastrarTurmaComplementar(turma, acao);
    }
    bool Abrir(EnJanelaTurma janela, TContextoJanela& contexto) override
    {
        if (janela != EnJanelaTurma::RemanejarAlunos)
            return m_anteriores && m_anteriores->Abrir(janela, contexto);
        if (!contexto.Turma)
            return false;
        TLGAlunos* alunos = TLGAlunos::Instancia();
        // The student logic may not be running when the class logic asks for a relocation. One
        // created here is also released here, while an existing one is left alone.
        const bool criouAlunos = !alunos;
        if (criouAlunos)
            alunos = TLGAlunos::Criar();
        bool confirmado = false;
        {
            // The inner block destroys the dialog, which was given a reference to alunos, before
            // Liberar runs.
            TUIRemanejaAlunos remanejamento(*alunos, *TLGTurmas::Instancia(), *contexto.Turma, Pai());
            confirmado = Dialogos::Executar(&remanejamento) == QDialog::Accepted;
        }
        if (criouAlunos)
            TLGAlunos::Liberar();
        return confirmado;
    }

private:
    std::shared_ptr<IJanelasTurmas> m_anteriores;
};

}  // namespace

void JanelasMatricula::Instalar()
{
    TLGAlunos::SetJanelasMatricula(std::make_shared<TJanelasMatricula>());
    TLGTurmas::SetJanelas(std::make_shared<TJanelasTurmasRemanejamento>(ServicosTurmas::Janelas()));
}
