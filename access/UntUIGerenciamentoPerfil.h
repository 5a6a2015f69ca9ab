#pragma once
// The profile window: choose a profile, grant or deny its permissions in the
// tree built from "Ações.xml", add and remove profiles. OK saves the profiles
// whose permissions changed (each writes its log line); a failure is shown and
// the window stays open.
#include "ClsPerfil.h"

#include <QDialog>
#include <QHash>
#include <QPair>

#include <map>
#include <memory>

namespace Ui {
class TUIGerenciamentoPerfil;
}
class QAction;
class QKeyEvent;
class QMenu;
class QTreeWidgetItem;
class TLGPerfis;

// A permission tree over every profile, the changed ones saved together: not the editing of one
// record.
class TUIGerenciamentoPerfil : public QDialog {
    Q_OBJECT
public:
    // Roles of the tree nodes: the permission key, its action text and the
    // icon index shown (0 denied, 1 permitted).
    static constexpr int kPapelId = Qt::UserRole + 1;
    static constexpr int kPapelDescricao = Qt::UserRole + 2;
    static constexpr int kPapelIcone = Qt::UserRole + 3;

    TUIGerenciamentoPerfil(TListaPerfis* perfis, TLGPerfis* logica, QWidget* pai = nullptr);
    ~TUIGerenciamentoPerfil() override;

    TPerfil* PerfilAtual() const { return m_perfilAtual; }
    QMenu* MenuPermissoes() const { return m_menu; }

    void ExibirPerfil();
    void DefinirPermissao(QTreeWidgetItem* no, TAcoesPerfil* acoes, bool grupo, bool permitido);
    void PermitirItem(bool permitido);
    void PermitirGrupo(bool permitido);
    void PermitirTodas(bool permitido);
    void BtnAdicionarPerfilClick();
    void BtnRemoverPerfilClick();
    void BtnSalvarClick();
    // Whether the profile's permissions differ from what was last saved.
    bool PerfilAlterado(const TPerfil* perfil) const;

private:
    using TEstado = QHash<QPair<QString, QString>, bool>;

    void MontarArvore();
    void CarregarPerfis();
    // The ways to change the permissions, on for a profile that may change.
    void HabilitarArvore();
    void TrePermissoesChange();
    void CboPerfisSelect(int indice);
    bool FormKeyDown(QKeyEvent* tecla);
    bool TreKeyDown(QKeyEvent* tecla);
    bool PodeEditar() const;
    void GuardarEstado(const TPerfil* perfil);
    QList<QTreeWidgetItem*> NosEmOrdem() const;

    TListaPerfis* m_perfis;
    TLGPerfis* m_logica;
    TPerfil* m_perfilAtual = nullptr;
    std::map<const TPerfil*, TEstado> m_salvos;
    std::unique_ptr<Ui::TUIGerenciamentoPerfil> m_ui;
    QMenu* m_menu;
    QList<QAction*> m_acoesItem;   // "Permitir item", "Negar item", separator
    QList<QAction*> m_acoesGrupo;  // "Permitir grupo", "Negar grupo", separator
};
