#pragma once
// What the access-control forms share beyond their .ui: the look of the
// header band (its icon comes from the style, so it is set at run time) and
// the small icons of permissions and accounts.
#include <QIcon>

class QLabel;
class QWidget;

namespace JanelaAcesso {
// The header band of a form (PnlCabecalho): white, with the access icon in
// its LblIcone.
void PrepararCabecalho(QWidget* faixa, QLabel* icone);
// 1 permitted (green), 0 denied (red).
QIcon IconePermissao(int indice);
QIcon IconeContaAtiva(bool ativa);
}
