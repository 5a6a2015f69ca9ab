#pragma once
// What the school-meals tests share: a database of their own with the
// products and stock logic registered as the program registers them, rows
// written and committed as another part of the program would leave them,
// dialogs answered in advance, and what the message boxes said.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"

#include <QDate>
#include <QString>

class TesteMerenda : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;
};

namespace Merenda {
// The first column of the first row as a number.
double Real(const QString& sql, const TParametros& parametros = {});
int Contar(const QString& sql, const TParametros& parametros = {});

int IncluirEscola(const QString& nome);
int IncluirProduto(const QString& nome, const QString& grupo = QString(), const QString& marca = QString(),
                   const QString& unidade = QStringLiteral("KG"));
// A batch of the product at the school and the product's balance there, as
// an entry would leave them; the batch's code.
int IncluirLote(int produto, int escola, double saldo, const QDate& validade = QDate(2030, 1, 1));
double SaldoProduto(int produto, int escola);
}
