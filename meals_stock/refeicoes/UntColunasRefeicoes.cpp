/*
 * Describes the meals query for the shared query window: its source, its columns and its single
 * view, ordered by code.
 */
#include "UntColunasRefeicoes.h"

#include "UntLGRefeicoes.h"

TDeclaracaoConsulta DeclaracaoConsultaRefeicoes()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloRefeicoes;
    d.Nome = QStringLiteral("Refeicoes");
    d.Origem = TLGRefeicoes::kOrigemConsulta;
    d.Colunas = {
        {"CODIGOREFEICAO", "Código", 60},
        {"CODIGOESCOLA", "Código escola", 90},
        {"NOMEESCOLA", "Escola", 500},
        {"CODIGOCALENDARIO", "Código calendário", 120},
        {"TITULOCALENDARIO", "Calendário escolar", 350},
        {"TRIMESTRE", "Trimestre", 200},
        {"ANO", "Ano", 50},
    };
    d.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISREFEICOES"), {}, {}}};
    d.Ordem.Chave = QStringLiteral("Refeicoes");
    // The order names the column by its caption, not by its field CODIGOREFEICAO, so a changed
    // caption must be changed here too.
    d.Ordem.Campos = {QStringLiteral("Código")};
    return d;
}
