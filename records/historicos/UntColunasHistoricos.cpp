/*
 * Builds the declaration that tells the query framework how to show the school records: one list
 * of columns, two views over it and the choices for sorting. The first view is tied to a colour
 * legend through two functions that depend on each other: Entradas lists the colours, and
 * EntradaLinha reads a row and answers with a position in that list. Reordering one without the
 * other would paint rows in the wrong colour.
 */
#include "UntColunasHistoricos.h"

TDeclaracaoConsulta DeclaracaoConsultaHistoricos()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloHistoricos;
    d.Nome = QStringLiteral("Historicos");
    d.Origem = QStringLiteral("HISTORICOS");
    // One list serves both views. Since each view selects with an asterisk, the fields come from
    // the database views and are matched here by name.
    d.Colunas = {
        {"CODIGOHISTORICO", "Código histórico", 110},
        {"CODIGOALUNO", "Código aluno", 100},
        {"NOMEATUALALUNO", "Nome do aluno impresso no histórico", 500},
        {"NOMEALUNO", "Aluno", 500},
        {"DATANASCIMENTO", "Data de nascimento", 130},
        {"NATURALIDADE", "Naturalidade", 150},
        {"UFNATURALIDADE", "UF", 50},
        {"NOMEPAI", "Pai", 500},
        {"NOMEMAE", "Mãe", 500},
        {"NOMEESCOLA", "Escola", 500},
        {"NOMECURSO", "Curso", 370},
        {"ENDERECOESCOLA", "Endereço da escola", 400},
        {"MUNICIPIOESCOLA", "Cidade da escola", 220},
        {"UFESCOLA", "UF da escola", 100},
        {"MATRICULADO", "Matriculado", 80},
        {"CODIGOSERIEHISTORICO", "Código série histórico", 150},
        {"ORDEMSERIEHISTORICO", "Ordem", 60},
        {"ANOLETIVO", "Ano letivo", 80},
        {"NOMESERIEHISTORICO", "Série", 200},
        {"DIASLETIVOS", "Dias letivos", 100},
        {"FALTAS", "Faltas", 80},
        {"AULASDADAS", "Aulas dadas", 100},
        {"RESULTADOFINAL", "Resultado final", 120},
        {"NOMETURMA", "Turma", 300},
        {"TURNO", "Turno", 120},
        {"RESPONSAVELESCOLA", "Responsável escola", 370},
        {"AUTORIZACAORESPONSAVEL", "Autorização do responsável", 200},
        {"DATATERMINOANO", "Data de término do ano", 160},
        {"MINIMOAPROVACAO", "Mínimo aprovação", 140},
        {"SERIEAPROVADA", "Concluída com aprovação", 180},
        {"SERIEAMPARADA", "Amparada por lei", 120},
        {"AMPAROLEGAL", "Amparo legal", 370},
        {"OBSERVACOES", "Observações", 400},
    };
    // The first view passes the legend and the function that classifies a row. The second passes
    // both empty, so it has no row colours.
    d.Visoes = {
        {QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISHISTORICOS"), EnLegendaHistoricos::Entradas(),
         &EnLegendaHistoricos::EntradaLinha},
        // A row per grade of a record: the grade's key tells the rows apart.
        {QStringLiteral("SÉRIES DOS HISTÓRICOS"), QStringLiteral("SELECT * FROM VISSERIESHISTORICOS"), {}, {},
         QStringLiteral("CODIGOSERIEHISTORICO")},
    };
    d.Ordem.Chave = QStringLiteral("Historicos");
    // The choices are column titles, not field names, so a title changed above has to change here
    // as well. "Aluno" stands for NOMEALUNO, not for the printed name in NOMEATUALALUNO.
    d.Ordem.Campos = {QStringLiteral("Código histórico"), QStringLiteral("Código aluno"), QStringLiteral("Aluno"),
                      QStringLiteral("Escola"), QStringLiteral("Curso")};
    d.Ordem.Campo = QStringLiteral("Código histórico");
    return d;
}

QList<TEntradaLegenda> EnLegendaHistoricos::Entradas()
{
    return {{QStringLiteral("Todos os alunos"), 0x000000},
            {QStringLiteral("Alunos matriculados"), 0x59544A},
            {QStringLiteral("Alunos não matriculados"), 0xC0C0C0}};
}

// The number is a zero-based position in Entradas: "SIM" gives 1, the entry for enrolled students.
// An empty or other text falls to 0, the general entry.
int EnLegendaHistoricos::EntradaLinha(const TCampoLinha& campo)
{
    const QString matriculado = Legendas::Texto(campo, "MATRICULADO");
    return matriculado == QStringLiteral("SIM") ? 1 : matriculado == QStringLiteral("NÃO") ? 2 : 0;
}
