#pragma once
// The values that every document model printed from a module shares: a
// placeholder given only when its value is (an empty one keeps the
// placeholder visible, so the missing data shows), the school's
// placeholders, today's date and the typed observation as HTML lines.
#include "ClsBaseData.h"
#include "NxqImpressaoUtils.h"

#include <QDate>

class TEscola;

namespace ValoresModelo {

using ImpressaoUtils::TValoresModelo;

void Adicionar(TValoresModelo& valores, const char* marcador, const QString& valor);
void AdicionarData(TValoresModelo& valores, const char* marcador, TData data);
void AdicionarNumero(TValoresModelo& valores, const char* marcador, qint64 numero);
// "{NOME ESCOLA}" to "{AUTORIZACAO II}".
void AdicionarEscola(TValoresModelo& valores, const TEscola& escola);
// "{DIA}", "{MES}" (its Portuguese name) and "{ANO}".
void AdicionarHoje(TValoresModelo& valores, const QDate& hoje);
// Each line escaped and followed by "<br>": a typed observation never adds
// markup, and its line breaks stay, whichever break the text box gave.
QString BlocoObservacoes(const QString& observacoes);

}  // namespace ValoresModelo
