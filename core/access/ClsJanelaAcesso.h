#pragma once
// Pieces shared by the access-control windows: the header band with its
// icon and title, bold labels of required fields, and the small icons.
#include <QIcon>
#include <QString>

class QLabel;
class QWidget;

namespace JanelaAcesso {
// The caption of the account, password and profile windows.
QString Titulo();
// A header band (icon and title) named LblCabecalho.
QWidget* Cabecalho(QWidget* pai, const QString& titulo);
// A label in bold: the field is required.
QLabel* RotuloObrigatorio(const QString& texto, QWidget* pai);
// 1 permitted (green), 0 denied (red).
QIcon IconePermissao(int indice);
QIcon IconeContaAtiva(bool ativa);
}
