/*
 * Declares the staff query grid as data and colours its rows. DeclaracaoConsultaServidores fills
 * one declaration with the module, the columns, four views and the fields offered for ordering,
 * and returns it by value. Two of the views also carry a legend: a list of entries, and a function
 * that takes a row's fields and returns the position of its entry in that list. The two legend
 * namespaces hold those pairs, so a list and its function have to change together.
 */
#include "UntColunasServidores.h"

#include "UntLGServidores.h"

TDeclaracaoConsulta DeclaracaoConsultaServidores()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloServidores;
    d.Nome = QStringLiteral("Servidores");
    d.Origem = TLGServidores::kOrigemConsulta;
    // Each entry gives the field name, the title shown and the width. VINCULADO and
    // ENVIADOCENSOINICIAL are also read by name in the legend functions below, so renaming either
    // field means changing its legend too.
    d.Colunas = {
        {"CODIGOSERVIDOR", "Código", 60},
        {"NOME", "Nome", 500},
        {"DATANASCIMENTO", "Data nascimento", 120},
        {"MESANIVERSARIO", "Mês de aniversário", 120},
        {"NATURALIDADE", "Naturalidade", 200},
        {"UFNATURALIDADE", "UF naturalidade", 110},
        {"NOMEPAI", "Nome do pai", 500},
        {"NOMEMAE", "Nome da mãe", 500},
        {"SEXO", "Sexo", 80},
        {"COR", "Cor", 100},
        {"ESTADOCIVIL", "Estado civil", 80},
        {"ENDERECO", "Endereço", 400},
        {"NUMERO", "Número", 60},
        {"COMPLEMENTO", "Complemento", 200},
        {"BAIRRO", "Bairro", 200},
        {"MUNICIPIO", "Cidade", 370},
        {"UF", "UF", 60},
        {"CEP", "CEP", 80},
        {"ZONARESIDENCIA", "Zona de residência", 120},
        {"TELEFONE", "Telefone", 100},
        {"CELULAR", "Celular", 100},
        {"EMAIL", "E-mail", 200},
        {"CPF", "CPF", 100},
        {"CODIGOPROFESSORINEP", "Código INEP", 100},
        {"NIS", "NIS", 80},
        {"ESCOLARIDADE", "Escolaridade", 300},
        {"POSSUIDEFICIENCIA", "Possui deficiência", 120},
        {"VINCULADO", "Vinculado", 80},
        {"PROFESSOR", "Professor?", 80},
        {"OBSERVACAO", "Observações", 800},
        {"CODIGOESCOLASERVIDOR", "Código servidor x escola", 160},
        {"CODIGOESCOLA", "Código escola", 100},
        {"NOMEESCOLA", "Nome escola", 500},
        {"CARGO", "Cargo", 600},
        {"FUNCAO", "Função", 350},
        {"DESCRICAOFUNCAOPROFESSOR", "Função exercida", 350},
        {"DESCRICAOSITUACAOFUNCIONAL", "Situação funcional", 300},
        {"SETOR", "Setor", 370},
        {"LOCALORIGEM", "Local de origem", 370},
        {"DATAINGRESSO", "Data ingresso", 100},
        {"CARGAHORARIA", "Carga horária", 100},
        {"ENVIADOCENSOINICIAL", "Enviado ao censo inicial", 160},
        {"NUMEROLINHAARQUIVOCENSO", "Nº linha arquivo censo", 160},
        {"TIPOTURMA", "Tipo turma", 235},
        {"CODIGOTURMA", "Código turma", 100},
        {"NOMETURMA", "Nome turma", 180},
        {"TURMAMULTI", "Turma multi", 100},
        {"TIPOMULTI", "Tipo de multi", 120},
        {"CURSO", "Curso", 370},
        {"SERIE", "Série", 130},
        {"NACIONALIDADE", "Nacionalidade", 320},
        {"PAISORIGEM", "País de origem", 250},
        {"CARGOCENSO", "Tipo de cargo no censo", 600},
    };
    // The header numbers these views from 0, so inserting or moving one shifts the others. Each
    // has its name, its query, its legend entries and the function choosing a row's entry; empty
    // braces mean no legend. A fifth value names the field that tells rows apart, needed where one
    // staff member can fill several rows.
    d.Visoes = {
        {QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISSERVIDORES"), EnLegendaServidores::Entradas(),
         &EnLegendaServidores::EntradaLinha},
        // A row per school link: the link's key tells the rows apart.
        {QStringLiteral("SERVIDOR X ESCOLA"), QStringLiteral("SELECT * FROM VISSERVIDORESESCOLAS"), {}, {},
         QStringLiteral("CODIGOESCOLASERVIDOR")},
        {QStringLiteral("CENSO INICIAL"), QStringLiteral("SELECT * FROM VISSERVIDORESCENSOINICIAL"),
         EnLegendaServidoresCenso::Entradas(), &EnLegendaServidoresCenso::EntradaLinha, QStringLiteral("CHAVELINHA")},
        {QStringLiteral("FUNCIONÁRIOS CENSO INICIAL"), QStringLiteral("SELECT * FROM VISFUNCIONARIOSCENSOINICIAL"), {},
         {}, QStringLiteral("CODIGOESCOLASERVIDOR")},
    };
    d.Ordem.Chave = QStringLiteral("Servidores");
    // These are column titles, not field names, and they match the titles declared above letter
    // for letter: "Data nascimento", not DATANASCIMENTO.
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Data nascimento")};
    return d;
}

QList<TEntradaLegenda> EnLegendaServidores::Entradas()
{
    // The position in this list is what EntradaLinha returns: 0 for everyone, 1 for linked, 2 for
    // not linked.
    return {{QStringLiteral("Todos os servidores"), 0x000000},
            {QStringLiteral("Servidores vinculados"), 0x59544A},
            {QStringLiteral("Servidores não vinculados"), 0xC0C0C0}};
}

int EnLegendaServidores::EntradaLinha(const TCampoLinha& campo)
{
    const QString vinculado = Legendas::Texto(campo, "VINCULADO");
    // Any text other than these two, an empty one included, falls to entry 0, so such a row counts
    // as neither linked nor unlinked.
    return vinculado == QStringLiteral("SIM") ? 1 : vinculado == QStringLiteral("NÃO") ? 2 : 0;
}

QList<TEntradaLegenda> EnLegendaServidoresCenso::Entradas()
{
    // Same layout as the other legend: entry 0 stands for everyone, and the row function picks
    // between 1 and 2.
    return {{QStringLiteral("Todos os servidores"), 0x000000},
            {QStringLiteral("Servidores enviados"), 0x81BF46},
            {QStringLiteral("Servidores não enviados"), 0x5757F2}};
}

int EnLegendaServidoresCenso::EntradaLinha(const TCampoLinha& campo)
{
    // There is no neutral result here: a row without a yes counts as not sent, and entry 0 is
    // never returned.
    return Legendas::Sim(campo, "ENVIADOCENSOINICIAL") ? 1 : 2;
}
