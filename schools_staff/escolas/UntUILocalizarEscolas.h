#pragma once
// "Localizar": the modal dialog in which the user picks one school, or
// several with Ctrl+click, from the schools of the search's base condition
// whose name contains the typed text. It reads each chosen school through
// the school logic and can open the school registration from here.
#include "UntLGEscolas.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUILocalizarEscolas;
}
class QIdentityProxyModel;

class TUILocalizarEscolas : public QDialog {
    Q_OBJECT
public:
    // `carregarListas`: each chosen school is read with its census item lists.
    TUILocalizarEscolas(TLGEscolas& escolas, bool multipla, bool carregarListas, const TCondicao& base,
                        QWidget* pai = nullptr);
    ~TUILocalizarEscolas() override;

    void SetTitulo(const QString& titulo);
    // The result after OK: the school (single selection) or the schools in
    // grid order (multiple selection); the caller takes them.
    std::unique_ptr<TEscola> TomarEscola() { return std::move(m_escola); }
    std::unique_ptr<TListaEscolas> TomarEscolas() { return std::move(m_escolas); }

    void AtualizarBotoes();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void EdtParametrosLocalizarChange();
    void BtnOkClick();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnVisualizarClick();
    bool TratarAtalho(int tecla);
    void MoverLinha(int deslocamento);
    void IrParaLinha(int linha);
    int LinhaAtual() const;
    int CodigoLinha(int linha) const;
    int QuantidadeLinhas() const;
    void Cadastrar(EnAcao::Valores acao, int codigo);
    void Recarregar();

    std::unique_ptr<Ui::TUILocalizarEscolas> m_ui;
    TLGEscolas& m_logica;
    bool m_multipla;
    bool m_carregarListas;
    TCondicao m_base;
    QIdentityProxyModel* m_modelo;
    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TListaEscolas> m_escolas;
};
