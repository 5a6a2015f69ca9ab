#pragma once
// EnAcessoCargoGestor: how the school manager reached the post.
#include <QStringList>

namespace EnAcessoCargoGestor {

enum Valores : quint8 {
    NenhumAcesso = 0,
    AcessoProprietario = 1,
    AcessoIndicacao = 2,
    AcessoSeletivoNomeacao = 3,
    AcessoConcurso = 4,
    AcessoEleicao = 5,
    AcessoSeletivoEleicao = 6,
    AcessoOutros = 7,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToAcessoCargoGestor(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToAcessoCargoGestor(int codigo);
// The empty text, then the texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnAcessoCargoGestor
