/*
 * Builds and returns by value the declaration of the course query: its module and names, the
 * columns with their captions, one view that selects from VISCURSOS, and the ordering.
 */
#include "UntColunasCursos.h"

TDeclaracaoConsulta DeclaracaoConsultaCursos()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloCursos;
    d.Nome = QStringLiteral("Cursos");
    d.Origem = QStringLiteral("CURSOS");
    d.Colunas = {
        {"CODIGOCURSO", "Código", 60},
        {"NOME", "Nome", 370},
        {"COMPLEMENTO", "Fundamentação legal", 400},
        {"ATOCRIACAOCURSO", "Ato de criação", 120},
        {"DATACRIACAOCURSO", "Data de criação", 120},
        {"ATOAPROVACAOCURSO", "Ato de aprovação", 120},
        {"DATAAPROVACAOCURSO", "Data de aprovação", 120},
        {"MODALIDADE", "Modalidade", 370},
        {"ENSINO", "Ensino", 370},
        {"ETAPA", "Etapa", 370},
        {"ANOLETIVO", "Ano letivo", 70},
        {"PERIODOANO", "Período do ano", 120},
        {"INICIOANOLETIVO", "Início do ano letivo", 150},
        {"TERMINOANOLETIVO", "Término do ano letivo", 150},
        {"OBSERVACAO", "Observações", 600},
    };
    d.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISCURSOS"), {}, {}}};
    d.Ordem.Chave = QStringLiteral("Cursos");
    // The ordering names its fields by caption, as written in the columns above, not by database
    // field; a caption changed there has to be changed here too.
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Nome")};
    return d;
}
