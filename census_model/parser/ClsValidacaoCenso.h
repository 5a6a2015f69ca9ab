#pragma once
// The checks a column value must pass, shared by the writing and the reading
// of census files: required, allowed characters, size and type.
#include "ClsCampo.h"
#include "ClsCritica.h"
#include "ClsLayoutCenso.h"

#include <QDateTime>
#include <QString>

class TListaCriticas;

namespace ValidacaoCenso {

// The first problem of a column text, as the critic's message; empty when
// the text is acceptable.
QString Problema(const TColunaLayout& Coluna, const QString& Texto);

// A field's value as the column text of a census file ("" when empty).
QString TextoParaArquivo(const TCampo& Campo);

// A field of the column's type holding an accepted column text.
TCampo* CriarCampo(const TColunaLayout& Coluna, const QString& Texto);

// The column's attributes on a critic.
struct TLocalCritica {
    QString Modulo;
    QString Registro;
    QString Codigo;
    QString NumeroLinha;
    QString CodigoEscolaInep;
};
void AdicionarCritica(TListaCriticas& Criticas, const TLocalCritica& Local,
                      const TColunaLayout* Coluna, const QString& Campo, const QString& Valor,
                      const QString& Descricao);

// Texts of this package built at run time (see ClsLayoutCenso.cpp).
inline QString Texto(const char* Utf8) { return QString::fromUtf8(Utf8); }

}
