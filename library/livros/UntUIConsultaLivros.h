#pragma once
// " Livros e empréstimos": the book query window, the shared query window
// with the library's own actions: include, duplicate, alter, view and delete
// books, lend and return them, and the status legend that filters the grid
// (available, lent, late, inactive) and colours its rows.
#include "NxqUIConsulta.h"

class TLGLivros;

class TUIConsultaLivros : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaLivros(TLGLivros& logica, QWidget* pai = nullptr);

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    int CodigoAtual() const;
    bool TemLinhas() const;
    void Rodar(const QString& operacao, const std::function<void()>& acao);
    void ActClonarLivroExecute();
    void ActEmprestarExecute();
    void ActDevolverExecute();
    void BtnGpLegendaClick(int entrada);

    TLGLivros& m_logica;
    QAction* m_clonar;
    QAction* m_emprestar;
    QAction* m_devolver;
};
