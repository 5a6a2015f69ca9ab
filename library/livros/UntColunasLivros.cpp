/*
 * Builds the declaration from which the query-window framework runs the books' grid, and picks the
 * legend entry of a row. The declaration's view carries the legend list and a function over the
 * row's fields. The number that function returns is a position in the list, so the order of the
 * one and the numbers of the other must change together.
 */
#include "UntColunasLivros.h"

#include "UntLGLivros.h"

TDeclaracaoConsulta DeclaracaoConsultaLivros()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloLivros;
    d.Nome = QStringLiteral("Livros");
    d.Origem = TLGLivros::kOrigem;
    d.Colunas = {
        {"CODIGOLIVRO", "Código", 60},
        {"IDENTIFICACAO", "Identificação", 100},
        {"ISBN", "ISBN", 80},
        {"TITULO", "Título", 400},
        {"DATAAQUISICAO", "Data de aquisição", 120},
        {"DATADEVOLUCAOPREVISTA", "Data dev. prevista", 120},
        {"EMPRESTADO", "Emprestado", 100},
        {"NOMELOCATARIO", "Nome do locatário", 370},
        {"AUTORES", "Autores", 400},
        {"EDITORA", "Editora", 350},
        {"EDICAO", "Edição", 100},
        {"VOLUME", "Volume", 100},
        {"ANO", "Ano", 80},
        {"LOCALIZACAO", "Localização", 120},
        {"IDIOMA", "Idioma", 120},
        {"CATEGORIA", "Categoria", 120},
        {"ASSUNTO", "Assunto", 350},
        {"CLASSIFICACAO", "Classificação", 350},
        {"RESENHA", "Resenha", 500},
        {"INATIVO", "Inativo", 80},
        {"DATAINATIVO", "Data de inativação", 120},
        {"MOTIVOINATIVO", "Motivo de inativação", 200},
        {"SERIE", "Série", 200},
        {"TURMA", "Turma", 300},
        {"OBSERVACAO", "Observações", 600},
    };
    // The lambda leaves `hoje` to its default, so the current date is taken anew at each call and
    // not fixed when the declaration is built.
    d.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISLIVROS"), EnLegendaLivros::Entradas(),
                 [](const TCampoLinha& campo) { return EnLegendaLivros::EntradaLinha(campo); }}};
    d.Ordem.Chave = QStringLiteral("Livros");
    // These are column titles, not field names, and are spelled as in Colunas above.
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Título")};
    d.TituloImpressao = QStringLiteral("Livros");
    return d;
}

QList<TEntradaLegenda> EnLegendaLivros::Entradas()
{
    return {{QStringLiteral("Todos os livros"), 0x000000},
            {QStringLiteral("Livros disponíveis"), 0x81BF46},
            {QStringLiteral("Livros emprestados"), 0xA6633C},
            {QStringLiteral("Livros atrasados"), 0x5757F2},
            {QStringLiteral("Livros inativos"), 0xC0C0C0}};
}

int EnLegendaLivros::EntradaLinha(const TCampoLinha& campo, const QDate& hoje)
{
    // Inactive wins over lent: a row with both flags at "SIM" gives 4.
    if (Legendas::Sim(campo, "INATIVO"))
        return 4;
    if (!Legendas::Sim(campo, "EMPRESTADO"))
        return 1;
    const QVariant devolucao = campo(QStringLiteral("DATADEVOLUCAOPREVISTA"));
    // A lent book without a due date can be called neither on time nor late, so it takes the
    // general entry.
    if (devolucao.isNull())
        return 0;
    // The time of day is dropped before comparing. Due on the 10th, a book gives 2 on the 10th and
    // 3 from the 11th.
    const QDate data = devolucao.typeId() == QMetaType::QDateTime ? devolucao.toDateTime().date() : devolucao.toDate();
    return data >= hoje ? 2 : 3;
}
