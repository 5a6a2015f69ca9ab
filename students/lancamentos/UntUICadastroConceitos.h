#pragma once
// "Alunos - Lançamento de avaliações descritivas": one student's concept for
// every item of a discipline in every period assessed by concept, and the
// student's observation in the discipline. Runs inside the unit of work
// "ConceitosAluno" of its opener; a failed save rolls the unit back and
// begins it again, and keeps the dialog open.
#include "UntLGNotasAlunos.h"
#include "UntUICadastro.h"
#include "UntUnidadeRetomada.h"

#include <memory>

namespace Ui {
class TUICadastroConceitos;
}

class TUICadastroConceitos : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroConceitos(int codigoDisciplina, TAluno& aluno, TUnidadeRetomada& unidade, QWidget* pai = nullptr);
    ~TUICadastroConceitos() override;

    static constexpr int kPrimeiraColunaPeriodo = 3;

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override {}
    bool Persistir() override;
    void MostrarFalha() override;
    void ErroAoSalvar(const std::exception& erro) override;

private:
    void PrepararGrade();

    std::unique_ptr<Ui::TUICadastroConceitos> m_ui;
    int m_codigoDisciplina;
    TAluno& m_aluno;
    TUnidadeRetomada& m_unidade;
    TLGNotasAlunos m_notas;
    std::unique_ptr<TSerie> m_serie;
    QList<int> m_ordens;  // the assessed periods' order numbers
    bool m_editavel = false;
};
