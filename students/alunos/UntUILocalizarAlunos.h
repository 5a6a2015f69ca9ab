#pragma once
// "Localizar": the modal dialog in which the user picks one student from the
// students of the search's base condition whose name or social name contains
// the typed text (typed letters turn upper case; quotes, "%" and "_" are
// plain letters). The chosen student is read through the student logic; the
// registration window can be opened from here.
#include "UntLGAlunos.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUILocalizarAlunos;
}
class QIdentityProxyModel;

class TUILocalizarAlunos : public QDialog {
    Q_OBJECT
public:
    TUILocalizarAlunos(TLGAlunos& alunos, const TCondicao& base, QWidget* pai = nullptr);
    ~TUILocalizarAlunos() override;

    void SetTitulo(const QString& titulo);
    // The student chosen on OK; the caller takes it.
    std::unique_ptr<TAluno> TomarAluno() { return std::move(m_aluno); }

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
    qint64 CodigoLinha(int linha) const;
    int QuantidadeLinhas() const;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo);
    void Recarregar();

    std::unique_ptr<Ui::TUILocalizarAlunos> m_ui;
    TLGAlunos& m_logica;
    TCondicao m_base;
    QIdentityProxyModel* m_modelo;
    std::unique_ptr<TAluno> m_aluno;
};
