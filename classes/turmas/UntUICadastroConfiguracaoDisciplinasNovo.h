#pragma once
// "Configuração das disciplinas": which disciplines of the series a regular
// class has. A valid "Salvar" adds a link for each checked discipline
// without one and marks for exclusion the links of the unchecked ones (never
// a main-diary link); the joint-diary links take the main discipline's
// teacher. Closing the window any other way leaves the links untouched.
// Nothing is written to the database here.
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroConfiguracaoDisciplinasNovo;
}
class TListaDisciplinasProfessores;
class TSerie;

class TUICadastroConfiguracaoDisciplinasNovo : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroConfiguracaoDisciplinasNovo(const TSerie& serie, TListaDisciplinasProfessores& vinculos,
                                           QWidget* pai = nullptr);
    ~TUICadastroConfiguracaoDisciplinasNovo() override;

protected:
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;

private:
    std::unique_ptr<Ui::TUICadastroConfiguracaoDisciplinasNovo> m_ui;
    const TSerie& m_serie;
    TListaDisciplinasProfessores& m_vinculos;
};
