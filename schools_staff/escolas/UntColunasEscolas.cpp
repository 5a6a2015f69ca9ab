/*
 * Describes the schools query for the generic query screen: where its data comes from, the columns
 * with their titles and widths, the one standard view and the fields offered for ordering. It only
 * fills and returns a declaration and runs no SQL itself.
 */
#include "UntColunasEscolas.h"

#include "UntLGEscolas.h"

TDeclaracaoConsulta DeclaracaoConsultaEscolas()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloEscolas;
    d.Nome = QStringLiteral("Escolas");
    // The same constant that TLGEscolas uses, so both sides name the source alike.
    d.Origem = TLGEscolas::kOrigemConsulta;
    d.Colunas = {
        {"CODIGOESCOLA", "Código", 60},
        {"NOME", "Nome", 500},
        {"ENDERECO", "Endereço", 400},
        {"NUMERO", "Número", 60},
        {"COMPLEMENTO", "Complemento", 90},
        {"BAIRRO", "Bairro", 220},
        {"DISTRITO", "Distrito", 180},
        {"MUNICIPIO", "Município", 180},
        {"UF", "UF", 50},
        {"CEP", "CEP", 70},
        {"TELEFONE", "Telefone", 120},
        {"OUTROTELEFONE", "Outro telefone", 120},
        {"EMAIL", "E-mail", 300},
        {"SITUACAO", "Situação", 100},
        {"LOCALIZACAO", "Localização", 80},
        {"CNPJ", "CNPJ", 90},
        {"ORGAOPUBLICADOR", "Orgão publicador", 150},
        {"ENTIDADEMANTENEDORA", "Entidade mantenedora", 150},
        {"CODIGOESCOLAINEP", "Código INEP", 100},
        {"DEPENDENCIAADMINISTRATIVA", "Dependência administrativa", 200},
        {"ORGAOREGIONAL", "Orgão regional", 200},
        {"DIRETOROURESPONSAVEL", "Diretor/Responsável", 370},
        {"EMAILDIRETOROURESPONSAVEL", "E-mail diretor/responsável", 300},
        {"CPFDIRETOROURESPONSAVEL", "CPF diretor/responsável", 160},
    };
    d.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISESCOLAS"), {}, {}}};
    d.Ordem.Chave = QStringLiteral("Escolas");
    // These are column titles, not database names, and must match the titles above letter for
    // letter, accents included: "Código", not CODIGOESCOLA.
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Bairro"),
                      QStringLiteral("CNPJ"), QStringLiteral("Localização")};
    return d;
}
