#pragma once
// The checks a column value must pass, shared by the writing and the reading
// of census files: required, allowed characters, size and type.
#include "ClsCritica.h"
#include "ClsLayoutCenso.h"

#include <QString>
#include <QStringView>

class TListaCriticas;

namespace ValidacaoCenso {

// The first problem of a column text, as the critic's message; empty when
// the text is acceptable.
QString Problema(const TColunaLayout& Coluna, QStringView Texto);

// The column's attributes on a critic.
struct TLocalCritica {
    QString Modulo; // empty: the critic goes under the general module
    QString Registro;
    QString Codigo;
    QString NumeroLinha;
    QString CodigoEscolaInep;
};
void AdicionarCritica(TListaCriticas& Criticas, const TLocalCritica& Local,
                      const TColunaLayout* Coluna, const QString& Campo, const QString& Valor,
                      const QString& Descricao, EnTipoCritica Tipo = EnTipoCritica::Erro);

// Texts of this package built at run time (see ClsLayoutCenso.cpp).
inline QString Texto(const char* Utf8) { return QString::fromUtf8(Utf8); }

}
