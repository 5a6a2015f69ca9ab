#pragma once
// EnTipoOperacao: the kind of a stock movement. The letter is what the
// column TIPO of TABMOVESTOQUE holds; the text is what the views and the
// windows show.
#include <QString>

namespace EnTipoOperacao {

enum Valores : quint8 { NenhumaOperacao = 0, OperacaoEntrada = 1, OperacaoSaida = 2 };

// 1 "ENTRADA", 2 "SAÍDA"; the empty text for any other value.
QString ToStr(Valores valor);
// 1 "E", 2 "S"; the empty text for any other value.
QString ToSigla(Valores valor);
// "ENTRADA" then "SAÍDA", a-to-z upper-cased; 0 when neither matches.
Valores StrToTipoOperacao(const QString& texto);
// "E" then "S", a-to-z upper-cased; 0 when neither matches.
Valores SiglaToTipoOperacao(const QString& sigla);

}  // namespace EnTipoOperacao
