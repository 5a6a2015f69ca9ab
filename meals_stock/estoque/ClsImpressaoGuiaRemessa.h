#pragma once
// The remittance guide ("guia de remessa") of an exit: the products sent,
// 42 lines a page, with the header, the receipt text and the boxes the
// receiver fills by hand. An HTML page through the printed-document base;
// every value from the database or a user is escaped on its way in.
#include "ClsDocumentoImpresso.h"
#include "ClsMovEstoque.h"

#include <QList>

// One line of the guide: a batch of a product with what left from it.
struct TLinhaGuiaRemessa {
    int CodigoProduto = 0;
    QString NomeProduto;
    QString Marca;
    QString UnidadeMedida;
    double Quantidade = 0;
    TData Validade;
};
using TLinhasGuiaRemessa = QList<TLinhaGuiaRemessa>;

class TImpressaoGuiaRemessa : public TDocumentoImpresso {
public:
    static constexpr int kLinhasPagina = 42;

    TImpressaoGuiaRemessa(const TMovEstoque& movimentacao, TLinhasGuiaRemessa linhas);

    // Prints the guide. Without lines it shows "O relatório não foi gerado,
    // pois não existem produtos." and writes nothing.
    static void Imprimir(const TMovEstoque& movimentacao, const TLinhasGuiaRemessa& linhas);
    // Pages for that many lines (the last page holds what is left).
    static int Paginas(int linhas);

    QString MontarHtml() override;

protected:
    void ValidarParametros() override;
    // The guide writes no action-log line.
    void RegistrarLog(const QString& titulo) override;

private:
    QString Pagina(int pagina, int paginas) const;

    const TMovEstoque& m_movimentacao;
    TLinhasGuiaRemessa m_linhas;
};
