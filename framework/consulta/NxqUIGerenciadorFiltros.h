#pragma once
// The window "Filtrar": the user builds, switches, deletes, saves and opens
// the filters of one query grid. Every change reaches the filter manager, and
// with it the grid, at once; Ok keeps the result, Cancelar (or Escape) makes
// the manager bring back what it held when the window opened.
#include "NxqGerenciadorFiltros.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUIGerenciadorFiltros;
}
class QMenu;

// Edits the query window's filters, which live in the window, not in the database.
class TUIGerenciadorFiltros : public QDialog {
    Q_OBJECT
public:
    // The window opens on the field given (an empty field: none chosen).
    TUIGerenciadorFiltros(const Nxq::TCampo& campo, TGerenciadorFiltros* gerenciador, QWidget* pai = nullptr);
    ~TUIGerenciadorFiltros() override;

    const Nxq::TCampo& CampoAtual() const { return m_campo; }
    QMenu* PmnOpcoesFiltro() const { return m_menu; }

    void FormActivate();
    void CboNomeColunaSelect();
    void CboOperadorSelect();
    void BtnIncluirFiltroClick();
    void LstFiltrosClickCheck(int linha, bool marcado);
    // 0 checks every line, 1 unchecks, 2 inverts; each change applied in turn.
    void MarcaItens(int modo);
    // The selected filter, or all of them.
    void ExcluiItens(bool todos);
    void BtnAbrirFiltroClick();
    void BtnSalvarFiltrosClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PreencherLista();
    void AjustarAltura();
    void MostrarLogico(bool mostrar);
    // The value text of the field at the grid's current row, as the boxes show it.
    QString TextoValor() const;
    bool FiltrarTecla(QWidget* caixa, QChar& tecla) const;

    std::unique_ptr<Ui::TUIGerenciadorFiltros> ui;
    TGerenciadorFiltros* m_gerenciador;
    Nxq::TCampo m_campo;
    QString m_tituloInicial;
    QMenu* m_menu;
};
