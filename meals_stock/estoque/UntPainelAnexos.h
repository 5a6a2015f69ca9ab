#pragma once
// The "Anexos" tab of the entry and exit dialogs: the movement's attachments
// not removed (their file names in upper case) and the buttons to include a
// file, remove the selected attachment and view it. Changes reach the
// database when the movement is saved.
#include <QObject>

class QAbstractButton;
class QTabWidget;
class QTreeWidget;
class QWidget;
class TAnexoMovEstoque;
class TLGMovEstoque;
class TMovEstoque;

class TPainelAnexos : public QObject {
    Q_OBJECT
public:
    TPainelAnexos(TLGMovEstoque& logica, TMovEstoque& movimentacao, QTreeWidget* lista, QAbstractButton* incluir,
                  QAbstractButton* excluir, QAbstractButton* visualizar, QTabWidget* paginas, QWidget* pagina,
                  QWidget* pai);

    void Mostrar();
    void Incluir();
    void Excluir();
    void Visualizar();
    // Include and delete enabled or not (viewing always works).
    void SetEditavel(bool editavel);

private:
    TAnexoMovEstoque* Selecionado() const;

    TLGMovEstoque& m_logica;
    TMovEstoque& m_movimentacao;
    QTreeWidget* m_lista;
    QAbstractButton* m_incluir;
    QAbstractButton* m_excluir;
    QAbstractButton* m_visualizar;
    QTabWidget* m_paginas;
    QWidget* m_pagina;
};
