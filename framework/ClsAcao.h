#pragma once
// One line of the action log. The text is kept upper-cased (accented letters
// too); date, time, line number and user name come from the database.
#include "ClsBaseEntidade.h"

#include <QDateTime>
#include <QString>

class TAcao : public TEntidade {
public:
    TAcao();

    const QString& Acao() const { return m_acao; }
    void SetAcao(const QString& acao);

    VELKOR_CAMPO(QDateTime, Data)
    VELKOR_CAMPO(int, CodigoUsuario)
    VELKOR_CAMPO(QString, NomeUsuario)
    VELKOR_CAMPO(QDateTime, Hora)
public:
    // Both texts empty, the other fields 0.
    void Limpar();

private:
    QString m_acao;
};
