/*
 * Builds the declaration of the transfers grid for the query framework: its columns, its single
 * view and its sorting choices. It shares the HISTORICOS origin with the school-record grid, but
 * has its own module, its own database view and a reduced set of actions.
 */
#include "UntColunasTransferencias.h"

TDeclaracaoConsulta DeclaracaoConsultaTransferencias()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloTransferencias;
    d.Nome = QStringLiteral("Transferencias");
    d.Origem = QStringLiteral("HISTORICOS");
    // A transfer comes from a student's final result; none is made here.
    d.Acoes = TodasAcoes & ~AcaoIncluir;
    d.Colunas = {
        {"CODIGOHISTORICO", "Código transferência", 160},
        {"CODIGOALUNO", "Código aluno", 120},
        {"NOMEANOLETIVO", "Ano letivo", 100},
        {"DATATRANSFERENCIA", "Data da transferência", 150},
        {"NOMEALUNO", "Aluno", 500},
        {"NOMEESCOLA", "Escola", 500},
        {"NOMECURSO", "Curso", 350},
        {"NOMEATUALALUNO", "Nome do aluno impresso na transferência", 500},
        {"NATURALIDADE", "Naturalidade", 120},
        {"UFNATURALIDADE", "UF", 60},
        {"DATANASCIMENTO", "Data de nascimento", 120},
        {"NOMEPAI", "Pai", 500},
        {"NOMEMAE", "Mãe", 500},
        {"ENDERECOESCOLA", "Endereço da escola", 400},
        {"MUNICIPIOESCOLA", "Cidade da escola", 200},
        {"UFESCOLA", "UF da escola", 120},
    };
    // The legend and its row function are empty, so this grid has no colours by status.
    d.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISTRANSFERENCIAS"), {}, {}}};
    d.Ordem.Chave = QStringLiteral("Transferencias");
    // These are column titles and must stay equal to those in the list above.
    d.Ordem.Campos = {QStringLiteral("Código transferência"), QStringLiteral("Código aluno"),
                      QStringLiteral("Ano letivo"), QStringLiteral("Data da transferência"), QStringLiteral("Aluno"),
                      QStringLiteral("Escola"), QStringLiteral("Curso")};
    d.Ordem.Campo = QStringLiteral("Código transferência");
    // "Restaurar padrão" puts the latest transfers first.
    d.Ordem.CampoRestaurado = QStringLiteral("Ano letivo");
    // Restoring does not return to the initial field: the grid starts on the transfer code, while
    // the restored order is the school year, descending.
    d.Ordem.DirecaoRestaurada = QStringLiteral("Decrescente");
    return d;
}
