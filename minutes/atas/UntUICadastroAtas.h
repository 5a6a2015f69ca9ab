#pragma once
// "Atas de resultados finais": the editing form of one minutes record, its
// header, workload module and total, the discipline workloads, the student
// rows (include, alter, view, delete, sort, move), the three signers, the
// INEP class code and the note. Opened by TLGAtas::EditarAta inside the
// unit of work "ATAS": every save made here joins it, so only an OK close
// keeps anything, and a cancel undoes also what was saved and printed.
// The record is the logic's own (not a copy): the form writes into it.
#include "EnumTiposEnumerados.h"
#include "UntUICadastro.h"

#include <memory>

class TAlunoAta;
class TAta;
class TCurso;
class TLGAtas;
class QComboBox;
class QTreeWidget;

namespace Ui {
class TUICadastroAtas;
}

class TUICadastroAtas : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroAtas(TLGAtas& logica, TAta& ata, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroAtas() override;

    // True once a save succeeded (a print saves first and keeps the form open).
    bool Salvou() const { return m_salvou; }

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;
    void MostrarFalha() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QComboBox* ComboSignatario(int campo) const;
    void PreencherDisciplinas();
    void PreencherAlunos(int selecionar = -1);
    int AlunoSelecionado() const;
    TAlunoAta* LinhaSelecionada() const;
    void AplicarModulo();
    bool TeclaAtalho(int tecla, Qt::KeyboardModifiers modificadores);
    void VerificarSaida(QObject* campo);

    void CboModuloSelect();
    void BtnAlterarDisciplinaClick();
    void BtnIncluirAlunoClick();
    void BtnAlterarAlunoClick();
    void BtnVisualizarAlunoClick();
    void BtnExcluirAlunoClick();
    void BtnOrdenarClick();
    void Mover(int deslocamento);
    void BtnImprimirClick();

    std::unique_ptr<Ui::TUICadastroAtas> m_ui;
    TLGAtas& m_logica;
    TAta& m_ata;
    std::unique_ptr<TCurso> m_curso;
    QString m_cargaHorariaInicial;
    TiposEnumerados::Modulo m_modulo;
    bool m_imprimindo = false;
    bool m_salvou = false;
    bool m_falhou = false;  // a failed save closed the form
    QString m_operacaoFalha;
};
