/*
 * Declares the query window of the stock movements: its source, columns, two views, legend and
 * default order. The declaration is returned by value, and its views point to the legend functions
 * at the end, which pair a row's type with a position in the legend list.
 */
#include "UntColunasMovEstoque.h"

#include "UntLGMovEstoque.h"

TDeclaracaoConsulta DeclaracaoConsultaMovEstoque()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloMovimentacaoEstoque;
    d.Nome = QStringLiteral("MovEstoque");
    d.Origem = TLGMovEstoque::kOrigemConsulta;
    // One list serves both views. The first name of an entry is a field of the queries and has to
    // match it; the second is the title shown.
    d.Colunas = {
        {"CODIGOMOVESTOQUE", "Código", 60},
        {"CODIGOESCOLA", "Código escola", 90},
        {"ESCOLA", "Escola", 500},
        {"TIPO", "Operação", 75},
        {"DATA", "Data", 70},
        {"NUMERODOCUMENTO", "Nº. documento", 100},
        {"MOTIVO", "Motivo", 300},
        {"DESTINO", "Destino", 300},
        {"RECURSO", "Recurso(s)", 300},
        {"NUMERODIAS", "Nº. dias", 100},
        {"NUMEROALUNOS", "Nº. alunos", 100},
        {"CODIGOITEMMOVESTOQUE", "Código item", 80},
        {"CODIGOPRODUTO", "Código produto", 100},
        {"PRODUTO", "Produto", 370},
        {"GRUPO", "Grupo", 370},
        {"MARCA", "Marca", 370},
        {"UNIDADEMEDIDA", "Unidade medida", 100},
        {"VALIDADE", "Validade", 100},
        {"ENTRADA", "Entrada", 100},
        {"SAIDA", "Saída", 100},
        {"FORNECEDOR", "Fornecedor", 370},
        {"OBSERVACAO", "Observações", 600},
    };
    // The position of a view agrees with the number given to ConsultaVisao, and CalcularTotais
    // tests that same number 1 for the items, so the two must stay in this order.
    d.Visoes = {
        {QStringLiteral("PADRÃO"), TLGMovEstoque::ConsultaVisao(0), EnLegendaMerenda::Entradas(),
         &EnLegendaMerenda::EntradaLinha},
        // A row per item of a movement: the item's key tells the rows apart.
        {QStringLiteral("ITENS MOVIMENTAÇÃO"), TLGMovEstoque::ConsultaVisao(1), EnLegendaMerenda::Entradas(),
         &EnLegendaMerenda::EntradaLinha, QStringLiteral("CODIGOITEMMOVESTOQUE")},
    };
    d.Ordem.Chave = QStringLiteral("Estoque");
    d.Ordem.Campos = {QStringLiteral("Código")};
    return d;
}

QList<TEntradaLegenda> EnLegendaMerenda::Entradas()
{
    // EntradaLinha answers with positions in this list (0, 1, 2), so reordering the entries means
    // changing it too.
    return {{QStringLiteral("Todas as movimentações"), 0x000000},
            {QStringLiteral("Entradas"), 0x59544A},
            {QStringLiteral("Saídas"), 0x5757F2}};
}

int EnLegendaMerenda::EntradaLinha(const TCampoLinha& campo)
{
    const QString tipo = Legendas::Texto(campo, "TIPO");
    // A type other than these two, or a blank one, falls on entry 0.
    return tipo == QStringLiteral("ENTRADA") ? 1 : tipo == QStringLiteral("SAÍDA") ? 2 : 0;
}
