#pragma once
// "Empréstimo e devolução": one book lent to a student or a staff member,
// returned, or extended. The window writes the loan rows and the lent flag
// through TLGLivros; its caller holds the unit of work ("EmprestimosLivro",
// or the registration window's "LIVROS") and commits it only when the window
// closes with OK. Days late are shown, never stored. The save is in
// UntUICadastroEmprestimosSalvar.cpp.
#include "IntLocatarios.h"
#include "UntUICadastro.h"

#include <QDate>
#include <QTime>

#include <memory>
#include <optional>

namespace Ui {
class TUICadastroEmprestimos;
}
class QLineEdit;
class TLGLivros;
class TLivro;

class TUICadastroEmprestimos : public TUICadastro {
    Q_OBJECT
public:
    // acao: 1 loan, 2 return, 3 extension.
    TUICadastroEmprestimos(TLGLivros& logica, TLivro& livro, int codigoHistorico, int acao, QWidget* pai = nullptr);
    ~TUICadastroEmprestimos() override;

    // The new loan's key after a loan or an extension, the closed loan's
    // after a return.
    int CodigoHistorico() const { return m_codigoHistorico; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void EntidadeParaControles() override;
    // The save reads the fields itself.
    void ControlesParaEntidade() override {}
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    // Each step of the save showed its own failure.
    void MostrarFalha() override {}

private:
    void CarregarEmprestimo();
    void HabilitarCampos();
    void CalcularDatas();
    void CalcularAtraso();
    bool ChecarDatasHoras();
    // The checks made when a field is left: false (field emptied and
    // focused, warning shown) when refused.
    bool MskDataEmprestimoExit();
    bool MskHoraEmprestimoExit();
    bool MskDataPrevDevolucaoExit();
    bool MskDataDevolucaoExit();
    bool MskHoraDevolucaoExit();
    bool ChecarData(QLineEdit* campo, bool ateHoje);
    bool ChecarHora(QLineEdit* campo);
    void RbtAlunoClick();
    void RbtServidorClick();
    void BtnLocalizarAlunoClick();
    void BtnLocalizarServidorClick();
    void MostrarLocatario(bool aluno, const std::optional<TLocatario>& locatario);
    bool Salvar();
    bool Falhar(const QString& operacao);

    // The date and time fields as read: empty when only the mask's
    // separators are there; an invalid date or time when not one.
    static bool Vazio(const QLineEdit* campo);
    static QDate Data(const QLineEdit* campo);
    static QTime Hora(const QLineEdit* campo);
    // The date and the time now (the program's clock), as the date and time
    // fields show them.
    static QString Hoje();
    static QString Agora();
    static QString TextoData(const QDate& data);
    static QString TextoHora(const QTime& hora);

    std::unique_ptr<Ui::TUICadastroEmprestimos> m_ui;
    TLGLivros& m_logica;
    TLivro& m_livro;
    int m_codigoHistorico = 0;
    int m_acao;
    std::optional<TLocatario> m_aluno;
    std::optional<TLocatario> m_servidor;
    QString m_dataRetida;  // an extension: the expected return date when the window opened
    QString m_usuario;
    bool m_checando = false;
};
