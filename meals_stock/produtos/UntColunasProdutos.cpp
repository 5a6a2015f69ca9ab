/*
 * Builds the declaration of the products query: its columns with their captions, a single view
 * that reads VISPRODUTOS whole, and the order fields, which match the column captions, not the
 * database names.
 */
#include "UntColunasProdutos.h"

TDeclaracaoConsulta DeclaracaoConsultaProdutos()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloProdutos;
    d.Nome = QStringLiteral("Produtos");
    d.Origem = QStringLiteral("PRODUTOS");
    d.Colunas = {
        {"CODIGOPRODUTO", "Código", 60},
        {"NOME", "Nome", 400},
        {"GRUPO", "Grupo", 400},
        {"MARCA", "Marca", 370},
        {"UNIDADEMEDIDA", "Unidade medida", 140},
    };
    d.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISPRODUTOS"), {}, {}}};
    d.Ordem.Chave = QStringLiteral("Produtos");
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Nome")};
    return d;
}
