/*
 * Builds the declaration of the calendars' query grid, whose columns are read from one view and
 * whose order refers to those columns.
 */
#include "UntColunasCalendarios.h"

#include "UntLGCalendarios.h"

TDeclaracaoConsulta DeclaracaoConsultaCalendarios()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloCalendarios;
    d.Nome = QStringLiteral("Calendarios");
    // Taken from TLGCalendarios so that the grid and the logic use the same origin name.
    d.Origem = TLGCalendarios::kOrigemConsulta;
    d.Colunas = {
        {"CODIGOCALENDARIO", "Código", 60},
        {"ANOLETIVO", "Ano letivo", 70},
        {"PERIODOANO", "Período do ano", 100},
        {"TITULO", "Título", 500},
        {"DIAS", "Dias", 60},
        {"INICIO", "Início", 80},
        {"TERMINO", "Término", 80},
        {"PERCENTUALAPROVACAO", "% Aprovação", 90},
        {"PERCENTUALFREQUENCIA", "% Frequência", 90},
        {"PESO", "Peso", 50},
        {"INFORMACOESADICIONAIS", "Informações adicionais", 800},
    };
    d.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISCALENDARIOS"), {}, {}}};
    d.Ordem.Chave = QStringLiteral("Calendarios");
    // These are column titles, not field names, so a title changed in the list above must be
    // changed here and in Campo too.
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Ano letivo")};
    d.Ordem.Campo = QStringLiteral("Ano letivo");
    d.Ordem.Direcao = QStringLiteral("Decrescente");
    return d;
}
