#pragma once
// TAproveitamento: one grade value as the result calculation handles it: the
// grade or concept as text (Brazilian decimal comma; "-1" or empty means not
// informed, "-2" exempt), the concept code when the value is a concept (0
// otherwise) and the evaluation type it belongs to (1 or 3 a number, 2 a
// concept). Loaders set CodigoConceito directly.
#include "ClsBaseEntidade.h"
#include "EnumTipoAvaliacao.h"

#include <QString>

class TAproveitamento : public TEntidade {
    VELKOR_CAMPO(QString, Nota)
    VELKOR_CAMPO(int, CodigoConceito)
    VELKOR_CAMPO(EnTipoAvaliacao::Valores, TipoAvaliacao)
public:
    static QString NaoInformado() { return QStringLiteral("-1"); }
    static QString Isento() { return QStringLiteral("-2"); }

    TAproveitamento() = default;
    TAproveitamento(const QString& nota, EnTipoAvaliacao::Valores tipo) : m_Nota(nota), m_TipoAvaliacao(tipo) {}

    // Copies the three fields; nothing for null.
    void Atribuir(const TAproveitamento* outro);
    // The text is empty or "-1".
    bool IsNaoInformado() const { return Nota().isEmpty() || Nota() == NaoInformado(); }
    bool IsIsento() const { return Nota() == Isento(); }
};
