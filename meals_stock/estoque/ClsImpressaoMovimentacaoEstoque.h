#pragma once
// The stock control report of a school for a period: one line per product
// ever moved there (previous balance, received, consumed, balance), 35 rows a
// page, closed by the municipality and date and, when the school has one,
// its signer. An HTML page through the printed-document base; every value
// from the database is escaped on its way in.
#include "ClsDocumentoImpresso.h"
#include "UntLGMovEstoque.h"

#include <QDate>

// What the page says besides its lines.
struct TCabecalhoControleEstoque {
    QString NomeEscola;
    TData Inicio;
    TData Fim;
    QString Municipio;
    QString Cargo;        // the signer's post (no signature when blank)
    QString Responsavel;
    QString Autorizacao;
    QDate Hoje;
};

class TImpressaoMovimentacaoEstoque : public TDocumentoImpresso {
public:
    static constexpr int kLinhasPagina = 35;

    TImpressaoMovimentacaoEstoque(TListaItensMovImpressao linhas, TCabecalhoControleEstoque cabecalho);

    // Reads the lines and the school's signer and prints. Without lines it
    // shows "O relatório não foi gerado, pois não existe movimentação para o
    // período informado." and writes nothing.
    static void Imprimir(TLGMovEstoque& logica, int codigoEscola, const QString& nomeEscola, TData inicio, TData fim,
                         const QString& grupo);
    static int Paginas(int linhas);
    // A whole number as an integer, any other with "###,##0.00".
    static QString Numero(double valor);

    QString MontarHtml() override;

protected:
    void ValidarParametros() override;
    // The report writes no action-log line.
    void RegistrarLog(const QString& titulo) override;

private:
    QString Pagina(int pagina, int paginas) const;

    TListaItensMovImpressao m_linhas;
    TCabecalhoControleEstoque m_cabecalho;
};
