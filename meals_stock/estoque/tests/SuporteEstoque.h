#pragma once
// What the stock tests share: the stock logic registered as the program
// registers it, a program folder of the test's own (the printed pages and the
// restored attachments go there, the browser is a recorder), and entries and
// exits made through the logic the way their dialogs make them.
#include "DocumentosTeste.h"
#include "SuporteMerenda.h"
#include "UntLGMovEstoque.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QUrl>

#include <memory>

class TesteEstoque : public TesteMerenda {
protected:
    void SetUp() override;
    void TearDown() override;

    // The export file the printed pages are written to.
    QString PaginaImpressa() const;
    // A letterhead of both sides with their logos on every page from now on.
    void TimbreComLogos() { m_documentos->TimbreComLogos(); }

    TLGMovEstoque* m_logica = nullptr;
    int m_escola = 0;  // "ESCOLA A", the only school
    QList<QUrl> m_abertos;

private:
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

namespace Estoque {
struct TItemEntrada {
    TItemEntrada(int produto, double quantidade, const QDate& validade, const QString& fornecedor = QString())
        : Produto(produto), Quantidade(quantidade), Validade(validade), Fornecedor(fornecedor) {}
    int Produto;
    double Quantidade;
    QDate Validade;
    QString Fornecedor;
};
// An entry saved as its dialogs save it: the header, then each item with its
// batch and the product's new balance. Its code.
int Entrada(TLGMovEstoque& logica, int escola, const QList<TItemEntrada>& itens,
            const QDate& data = QDate(2024, 3, 1), const QString& recurso = QStringLiteral("PNAE"));
// An exit as its dialogs make it, from the batches as they are now: each
// product's batches taken by validity until the quantity is consumed (every
// batch with stock listed), numbered as proposed (the next number unless
// given). Not saved.
std::unique_ptr<TMovEstoque> MontarSaida(TLGMovEstoque& logica, int escola, const QMap<int, double>& consumos,
                                         const QDate& data = QDate(2024, 4, 1), int numero = 0);
// That exit, saved. Its code.
int Saida(TLGMovEstoque& logica, int escola, const QMap<int, double>& consumos, const QDate& data = QDate(2024, 4, 1),
          int numero = 0);
// The stored balance of a batch.
double SaldoLote(int lote);
// The batch of a movement's item of the product.
int LoteDoItem(int movimentacao, int produto);
// Every batch and every product balance at a school whose stored balance is
// not what its movements' items moved (entries in, exits out), one line each.
QStringList Divergencias();
// Batches and product balances below zero.
int Negativos();
}
