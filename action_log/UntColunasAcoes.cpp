#include "UntColunasAcoes.h"

TDeclaracaoConsulta DeclaracaoConsultaAcoes()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloLogAcoes;
    d.Nome = QStringLiteral("Acoes");
    d.Origem = QStringLiteral("ACOES");
    d.Colunas = {
        {"CODIGOACAO", "Código", 60},
        {"NOMEUSUARIO", "Usuário", 300},
        {"ACAO", "Ação realizada", 600},
        {"DATA", "Data", 80},
        {"HORA", "Hora", 80},
    };
    d.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISACOES"), {}, {}}};
    d.Ordem.Direcao = QStringLiteral("Decrescente");
    d.Acoes = AcoesConsulta;
    // The visibility string is kept under a section of its own, and only
    // when the window closes.
    d.SecaoFixa = QStringLiteral("ACOES");
    d.SalvarAoExibir = false;
    return d;
}
