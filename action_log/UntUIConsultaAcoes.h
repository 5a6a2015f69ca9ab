#pragma once
// "Log de ações": the lines of the action log in the shared query window
// (filters, search, column manager, print, export), newest first, and its
// own view, the number of lines per user ("Exibir" > "Agrupar").
#include "NxqUIConsulta.h"

class QMenu;
class TLGAcoes;

class TUIConsultaAcoes : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaAcoes(TLGAcoes& logica, QWidget* pai = nullptr);
    ~TUIConsultaAcoes() override;

    // "Por usuário": keeps the lines' column visibility in the section
    // "ACOES", then shows only the user and the count ("Nº de ações").
    void PmiPorUsuarioClick();
    // "Limpar grupos": the lines again, with the visibility kept before.
    void PmiLimparGruposClick();

    QMenu* MenuExibir() const { return m_menuExibir; }

private:
    TLGAcoes& m_logica;
    QMenu* m_menuExibir;
};
