#pragma once
// Pieces shared by the access-control windows: the header band with its
// icon and title, the Save/Cancel row, bold labels of required fields, and
// the small icons.
#include <QIcon>
#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace JanelaAcesso {
// The caption of the account, password and profile windows.
QString Titulo();
// A header band (icon and title) named LblCabecalho.
QWidget* Cabecalho(QWidget* pai, const QString& titulo);
// The top of a registration dialog: its layout, holding the header band and
// the label (LblAcao) that says in which mode the dialog was opened.
QVBoxLayout* Topo(QDialog* janela, const QString& titulo, const QString& acao);

// Save (BtnSalvar) and Cancel (BtnCancelar) at the right of a row; Cancel
// closes the dialog unsaved, Save is left for the dialog to connect.
struct BotoesCadastro {
    QHBoxLayout* linha;
    QPushButton* salvar;
    QPushButton* cancelar;
};
BotoesCadastro BotoesSalvarCancelar(QDialog* janela, const QString& textoCancelar = QStringLiteral("&Cancelar"));

// A label in bold: the field is required.
QLabel* RotuloObrigatorio(const QString& texto, QWidget* pai);
// 1 permitted (green), 0 denied (red).
QIcon IconePermissao(int indice);
QIcon IconeContaAtiva(bool ativa);
}
