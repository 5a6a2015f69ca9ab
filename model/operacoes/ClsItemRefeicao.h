#pragma once
// TItemRefeicao: one day of a meal record (a row of TABITENSREFEICAO). The
// leftovers are decimal numbers held as stored texts: two decimals with a
// point, "0" when not informed (Decimal::SobraParaArmazenar).
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"

#include <QString>

class TItemRefeicao : public TEntidade {
    VELKOR_CAMPO(int, QuantidadeSolicitada)
    VELKOR_CAMPO(int, CodigoRefeicao)
public:
    QString SobraSuja() const { return m_sobraSuja; }
    void SetSobraSuja(const QString& sobra) { m_sobraSuja = sobra; }

private:
    QString m_sobraSuja = QStringLiteral("0");  // food left on the plates
    VELKOR_CAMPO(int, QuantidadeServida)
    VELKOR_CAMPO(int, Codigo)  // CODIGOITEMREFEICAO
    VELKOR_CAMPO(QString, Refeicao)  // what was served
public:
    QString SobraLimpa() const { return m_sobraLimpa; }
    void SetSobraLimpa(const QString& sobra) { m_sobraLimpa = sobra; }

private:
    QString m_sobraLimpa = QStringLiteral("0");  // prepared and not served
    VELKOR_CAMPO(EnAcoes, Acoes)
    VELKOR_CAMPO(TData, Data)
public:
    // Copies every field except Acoes; nothing for null.
    void Atribuir(const TItemRefeicao* outro);
};
