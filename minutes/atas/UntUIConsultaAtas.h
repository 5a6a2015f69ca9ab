#pragma once
// " Atas de resultados finais": the minutes query window over the data
// source "ATAS", in the views "PADRÃO" (main minutes), "PRINCIPAL E NOA" and
// "NÃO FINALIZADAS" (the classes whose minutes are not final), with the
// school box, alter and view in the editing form, the print of the selected
// minutes (a preview of the class in the last view) and of the unified
// minutes of its course, the grid print and the export.
#include "EnumAcao.h"
#include "EnumTipoAta.h"
#include "NxqUIConsulta.h"

class QComboBox;
class QLabel;
class TLGAtas;

class TUIConsultaAtas : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaAtas(TLGAtas& logica, QWidget* pai = nullptr);
    ~TUIConsultaAtas() override;

    // After a change: the school box again, the grid with every filter.
    void Atualizar();

protected:
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;

private:
    QAction* NovaAcao(const char* nome, const QString& texto, const QKeySequence& atalho);
    bool VisaoNaoFinalizadas() const;
    // Alterar and Visualizar exist only for stored minutes.
    void AjustarAcoesVisao();
    void CarregarEscolas();
    void CboEscolasSelect();
    // The user filter of the school column, replaced (none for "TODAS").
    void FiltrarEscola(const QString& escola);
    // The type of the current row: main minutes but in "PRINCIPAL E NOA".
    EnTipoAta::Valores TipoAtaSelecionada() const;
    int CampoInteiro(const char* campo) const;
    void Editar(EnAcao::Valores acao);
    void ImprimirAtaSelecionada();
    void ImprimirUnificadasDoCurso();

    TLGAtas& m_logica;
    QLabel* m_lblEscola;
    QComboBox* m_cboEscolas;
};
