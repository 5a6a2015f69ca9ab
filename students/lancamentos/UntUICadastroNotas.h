#pragma once
// "Alunos - Lançamento de notas": one student's grades (or concepts),
// absences and recovery grades for every discipline and period of the
// student's class, the averages and results the engine computes from what
// is typed, the two exemptions, and the save. Runs inside the unit of work
// "NotasAluno" of its opener; a failed save rolls the unit back and begins
// it again, and keeps the dialog open. The save is in …Salvar.cpp.
#include "UntLGNotasAlunos.h"
#include "UntResultadoAdapter.h"
#include "UntUICadastro.h"
#include "UntUnidadeRetomada.h"

#include <memory>
#include <vector>

namespace Ui {
class TUICadastroNotas;
}
class TAvisoCelula;
class TPeriodoLetivo;

class TUICadastroNotas : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroNotas(TAluno& aluno, TUnidadeRetomada& unidade, QWidget* pai = nullptr);
    ~TUICadastroNotas() override;

    bool Editavel() const { return m_editavel; }
    // Grid columns, for the tests and the delegate.
    int ColunaNota(int periodo) const { return 2 * periodo + 1; }  // 0-based normal period
    int ColunaFaltas(int periodo) const { return 2 * periodo + 2; }
    int ColunaMedia() const { return 2 * int(m_normais.size()) + 1; }
    int ColunaRecuperacao(int j) const { return ColunaMedia() + 1 + j; }
    int ColunaMediaFinal() const { return ColunaMedia() + 1 + int(m_recuperacoes.size()); }
    int ColunaAulas() const { return ColunaMediaFinal() + 1; }
    int ColunaTotalFaltas() const { return ColunaMediaFinal() + 2; }
    int ColunaResultado() const { return ColunaMediaFinal() + 3; }
    int ColunaAposRec() const { return ColunaMediaFinal() + 4; }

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
    void MontarGrade();
    void MostrarCalculo();
    void DefinirEditabilidade();
    // The footer's absences and its base of attendance: the lessons, or the
    // school days of a module "I" series.
    struct TTotaisRodape {
        int Faltas = 0;
        int Base = 0;
    };
    TTotaisRodape TotaisRodape(bool saiu) const;
    // What the attendance shows when its base is 0: what is missing.
    QString SemBaseDeFrequencia() const;
    void BtnAtualizarClick();
    void SgrdNotasDblClick(int linha);
    void CelulaAlterada(int linha, int coluna);
    void Avancar(int linha, int coluna);

    // The typed cells into the engine's grids, then the engine.
    void LerGrade();
    void Calcular();
    bool SalvarPeriodo(int codigoDisciplina, const TPeriodoLetivo& periodo, const QString& celula,
                       const QString& faltas, bool recuperacao);

    TLinhaPeriodo* LinhaPeriodo(int codigoDisciplina, int codigoPeriodo);
    QString TextoPeriodo(const TLinhaPeriodo* linha) const;
    QString TextoMedia(const TNotaGrade& nota) const;
    QString Celula(int linha, int coluna) const;
    void SetCelula(int linha, int coluna, const QString& texto);
    bool SerieConceito() const;
    int Casas() const { return m_casas; }
    bool ModuloI() const;

    std::unique_ptr<Ui::TUICadastroNotas> m_ui;
    TAluno& m_aluno;
    TUnidadeRetomada& m_unidade;
    TLGNotasAlunos m_notas;
    std::unique_ptr<TSerie> m_serie;
    int m_codigoTurma = 0;
    int m_casas = 1;
    std::vector<TPeriodoLetivo*> m_normais;
    std::vector<TPeriodoLetivo*> m_recuperacoes;
    TParametrosCalculo m_calculo;
    bool m_editavel = false;
    bool m_inclusao = true;
    bool m_conferindo = false;
    TAvisoCelula* m_aviso = nullptr;  // the grid's child
};
