/*
 * Builds small query declarations and hands them to RegistroConsultas, so that the code under test
 * finds grids to work with. One local helper turns a module, a key, column titles and view names
 * into a declaration, and Registrar calls it for each grid. The order settings get defaults first,
 * and an optional callback then adjusts them before the declaration is registered.
 */
#include "GradesTeste.h"

namespace GradesTeste {

namespace {

void Grade(EnModulos::Valores modulo, const QString& chave, const QStringList& campos, const QStringList& visoes,
           const std::function<void(TOrdemConsulta&)>& ordem = {})
{
    TDeclaracaoConsulta d;
    d.Modulo = modulo;
    d.Nome = chave;
    d.Origem = chave.toUpper();
    // The name uses the list's size before the append, so Alunos gets CAMPO0, CAMPO1 and CAMPO2.
    for (const QString& campo : campos)
        d.Colunas << TColunaGrade{QStringLiteral("CAMPO%1").arg(d.Colunas.size()), campo, 100};
    for (const QString& visao : visoes)
        d.Visoes << TVisaoConsulta{visao, QStringLiteral("SELECT * FROM VIS") + chave.toUpper(), {}, {}};
    d.Ordem.Chave = chave;
    d.Ordem.Campos = campos;
    // first() needs a non-empty list, so a grid must have at least one column; that column is the
    // order unless the callback below replaces it.
    d.Ordem.Campo = campos.first();
    if (ordem)
        ordem(d.Ordem);
    RegistroConsultas::Registrar(d);
}

}  // namespace

void Registrar()
{
    const QString codigo = QStringLiteral("Código");
    const QString anoLetivo = QStringLiteral("Ano letivo");
    const QString padrao = QStringLiteral("PADRÃO");
    Grade(EnModulos::ModuloAlunos, QStringLiteral("Alunos"),
          {codigo, QStringLiteral("Nome"), QStringLiteral("Data de nascimento")},
          {padrao, QStringLiteral("TURMAS COMPLEMENTARES"), QStringLiteral("TURMAS AEE"),
           QStringLiteral("PRÉ-MATRÍCULAS/REMATRÍCULAS"), QStringLiteral("CENSO INICIAL"),
           QStringLiteral("CENSO FINAL")});
    Grade(EnModulos::ModuloCursos, QStringLiteral("Cursos"), {codigo, QStringLiteral("Nome")}, {padrao});
    // Capturing by reference works because the helper calls the callback before it returns.
    Grade(EnModulos::ModuloCalendarios, QStringLiteral("Calendarios"), {codigo, anoLetivo}, {padrao},
          [&](TOrdemConsulta& o) {
              o.Campo = anoLetivo;
              o.Direcao = QStringLiteral("Decrescente");
          });
    Grade(EnModulos::ModuloHistoricos, QStringLiteral("Historicos"),
          {QStringLiteral("Código histórico"), QStringLiteral("Aluno")},
          {padrao, QStringLiteral("SÉRIES DOS HISTÓRICOS")});
    // Only the restored pair is set, so Campo stays "Código transferência" and the two orders
    // differ.
    Grade(EnModulos::ModuloTransferencias, QStringLiteral("Transferencias"),
          {QStringLiteral("Código transferência"), anoLetivo, QStringLiteral("Aluno")}, {padrao},
          [&](TOrdemConsulta& o) {
              o.CampoRestaurado = anoLetivo;
              o.DirecaoRestaurada = QStringLiteral("Decrescente");
          });
    Grade(EnModulos::ModuloMovimentacaoEstoque, QStringLiteral("Estoque"), {codigo},
          {padrao, QStringLiteral("ITENS MOVIMENTAÇÃO")});
}

}
