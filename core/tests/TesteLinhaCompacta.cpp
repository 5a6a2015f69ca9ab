// A grid row kept as bytes gives back every value as the QVariant it was:
// same type and value, so lookups and comparisons by value still match.
#include "ClsLinhaCompacta.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

TEST(LinhaCompacta, CadaTipoVoltaComoEra)
{
    const QString longo = QString(300, QChar(u'ç')) + QStringLiteral("fim");
    const QVector<QVariant> valores = {
        QVariant(),
        QVariant(42),
        QVariant(qint64(1) << 40),
        QVariant(-7.25),
        QVariant(QString()),
        QVariant(QStringLiteral("João d'Água")),
        QVariant(longo),
        QVariant(QByteArray("\x00\x01\xff", 3)),
        QVariant(QDate(2026, 12, 15)),
        QVariant(QTime(23, 59, 58, 123)),
        QVariant(QDateTime(QDate(1999, 1, 2), QTime(3, 4, 5, 6))),
        QVariant(true),
        QVariant(QStringList{QStringLiteral("outro"), QStringLiteral("tipo")}),
    };
    const QByteArray linha = LinhaCompacta::Compactar(valores);
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant lido = LinhaCompacta::Valor(linha, i);
        EXPECT_EQ(lido.typeId(), valores[i].typeId()) << "column " << i;
        EXPECT_EQ(lido, valores[i]) << "column " << i;
    }
    EXPECT_FALSE(LinhaCompacta::Valor(linha, int(valores.size())).isValid()) << "past the last column";
    EXPECT_FALSE(LinhaCompacta::Valor(linha, -1).isValid());
    // Short texts and empty cells cost about their bytes.
    EXPECT_LT(LinhaCompacta::Compactar({QVariant(), QVariant(), QStringLiteral("ANA")}).size(), 8);
}
