#pragma once
// "Localizar": the modal dialog in which the user picks a teacher's school
// link for a class, from the links of the search's base condition whose
// name or role contains the typed text. It can open the staff registration
// of the row for alteration or viewing.
#include "UntLGServidores.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUILocalizarProfessores;
}
namespace LocalizacaoServidores {
class TModelo;
}

class TUILocalizarProfessores : public QDialog {
    Q_OBJECT
public:
    TUILocalizarProfessores(TLGServidores& servidores, const TCondicao& base, QWidget* pai = nullptr);
    ~TUILocalizarProfessores() override;

    void SetTitulo(const QString& titulo);
    // The link chosen with OK, ready to join a class; the caller takes it.
    std::unique_ptr<TVinculoProfessorTurma> TomarProfessor() { return std::move(m_professor); }
    void AtualizarBotoes();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void EdtParametrosLocalizarChange();
    void BtnOkClick();
    void BtnCancelarClick();
    void BtnAlterarClick();
    void BtnVisualizarClick();
    qint64 CodigoLinhaAtual() const;
    int QuantidadeLinhas() const;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo);
    void Recarregar();

    std::unique_ptr<Ui::TUILocalizarProfessores> m_ui;
    TLGServidores& m_logica;
    TCondicao m_base;
    LocalizacaoServidores::TModelo* m_modelo;
    std::unique_ptr<TVinculoProfessorTurma> m_professor;
};
