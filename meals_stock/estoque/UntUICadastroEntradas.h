#pragma once
// "Entrada de produtos": the entry dialog. The header (school, resource,
// date, document number, notes) is saved first; from then on each item is
// written as its dialog is confirmed, with its batch and the product's new
// balance. Every successful save commits the dialog's unit of work; Cancel
// undoes what came after the last one.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUICadastroEntradas;
}
class TEscola;
class TItemMovEstoque;
class TLGMovEstoque;
class TMovEstoque;
class TPainelAnexos;

class TUICadastroEntradas : public QDialog {
    Q_OBJECT
public:
    TUICadastroEntradas(TLGMovEstoque& logica, TMovEstoque& movimentacao, EnAcao::Valores acao,
                        QWidget* pai = nullptr);
    ~TUICadastroEntradas() override;

    EnAcao::Valores Acao() const { return m_acao; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Mostrar();
    void MostrarEscola(std::unique_ptr<TEscola> escola);
    void MostrarItens();
    void HabilitarItens(bool habilitar);
    TItemMovEstoque* ItemSelecionado() const;
    bool Validar();
    void SairData();
    void SairNumeroDocumento();

    void BtnLocalizarEscolaClick();
    void BtnIncluirItemClick();
    void BtnEditarItemClick();
    void BtnExcluirItemClick();
    void BtnSalvarClick();

    std::unique_ptr<Ui::TUICadastroEntradas> m_ui;
    TLGMovEstoque& m_logica;
    TMovEstoque& m_movimentacao;
    EnAcao::Valores m_acao;
    std::unique_ptr<TEscola> m_escola;
    TPainelAnexos* m_anexos;
};
