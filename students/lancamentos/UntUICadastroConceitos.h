#pragma once
// "Alunos - Lançamento de avaliações descritivas": one student's concept for
// every item of a discipline in every period assessed by concept, and the
// student's observation in the discipline. Runs inside the unit of work
// "ConceitosAluno" of its opener.
#include "UntLGNotasAlunos.h"
#include "UntUnidadeRetomada.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroConceitos;
}

class TUICadastroConceitos : public QDialog {
    Q_OBJECT
public:
    TUICadastroConceitos(int codigoDisciplina, TAluno& aluno, TUnidadeRetomada& unidade, QWidget* pai = nullptr);
    ~TUICadastroConceitos() override;

    static constexpr int kPrimeiraColunaPeriodo = 3;

private:
    void Preencher();
    void BtnSalvarClick();
    bool Salvar();

    std::unique_ptr<Ui::TUICadastroConceitos> m_ui;
    int m_codigoDisciplina;
    TAluno& m_aluno;
    TUnidadeRetomada& m_unidade;
    TLGNotasAlunos m_notas;
    std::unique_ptr<TSerie> m_serie;
    QList<int> m_ordens;  // the assessed periods' order numbers
    bool m_editavel = false;
};
