#include "UntColunasAtas.h"

TDeclaracaoConsulta DeclaracaoConsultaAtas()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloAtas;
    d.Nome = QStringLiteral("Atas");
    d.Origem = QStringLiteral("ATAS");
    d.Colunas = {
        {"CODIGOATA", "Código", 60},
        {"CODIGOTURMA", "Código turma", 100},
        {"ANOLETIVO", "Ano letivo", 80},
        {"PERIODOANO", "Período do ano", 100},
        {"TIPOATA", "Tipo da ata", 80},
        {"DIASLETIVOS", "Dias letivos", 80},
        {"CODIGOTURMAINEP", "Código da turma Inep", 140},
        {"NOMEESCOLA", "Escola", 500},
        {"ATOAPROVACAOESCOLA", "Ato de aprovação", 120},
        {"DATAAPROVACAOESCOLA", "Data de aprovação", 120},
        {"ENTIDADEMANTENEDORA", "Entidade mantenedora", 370},
        {"NOMECURSO", "Curso", 370},
        {"NOMESERIE", "Série", 150},
        {"NOMETURMA", "Turma", 300},
        {"TURNO", "Turno", 70},
        {"CARGAHORARIA", "Carga horária anual", 140},
        {"SITUACAO", "Situação", 140},
    };
    d.Visoes = {
        {QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISATAS"), {}, {}},
        // A minutes with NOA students shows twice, main and NOA: its row's key.
        {QStringLiteral("PRINCIPAL E NOA"), QStringLiteral("SELECT * FROM VISATASNOA"), {}, {},
         QStringLiteral("CODIGOLINHA")},
        // The classes without minutes have no minutes code: their row's key.
        {QStringLiteral("NÃO FINALIZADAS"), QStringLiteral("SELECT * FROM VISATASNAOFINALIZADAS"), {}, {},
         QStringLiteral("CODIGOLINHA")},
    };
    // Minutes are made by the classes' closing, never added or deleted here.
    d.Acoes = AcaoAlterar | AcaoVisualizar | AcoesConsulta;
    d.Ordem.Chave = QStringLiteral("Atas");
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Ano letivo")};
    return d;
}
