/*
 * Builds the declaration that describes the classes' grid and the two colour legends its views
 * use. Each view pairs a SELECT with a legend list and a pointer to the function that classifies a
 * row for that list. The two are linked only by position: the number the function returns is an
 * index into the list from the same namespace. Adding, removing or moving a legend entry therefore
 * means changing the matching function too.
 */
#include "UntColunasTurmas.h"

#include "ClsTexto.h"

TDeclaracaoConsulta DeclaracaoConsultaTurmas()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloTurmas;
    d.Nome = QStringLiteral("Turmas");
    d.Origem = QStringLiteral("TURMAS");
    // One column list serves the three views. Titles are not unique: CARGAHORARIA and AULASDADAS
    // are both "Aulas dadas", so only the field name tells them apart.
    d.Colunas = {
        {"CODIGOTURMA", "Código", 60},
        {"NOME", "Turma", 300},
        {"ESCOLA", "Escola", 500},
        {"CURSO", "Curso", 370},
        {"SERIE", "Série", 130},
        {"TURNO", "Turno", 100},
        {"SITUACAO", "Situação", 120},
        {"MATRICULAS", "Alunos matriculados", 130},
        {"PRESENTES", "Alunos na turma", 120},
        {"VAGAS", "Vagas", 60},
        {"CARGAHORARIA", "Aulas dadas", 80},
        {"TIPOTURMA", "Tipo turma", 235},
        {"TURMAMULTI", "Turma multi", 100},
        {"TIPOMULTI", "Tipo de multi", 120},
        {"OBSERVACAO", "Observações", 800},
        {"CODIGODISCIPLINA", "Código disciplina", 120},
        {"NOMEDISCIPLINA", "Disciplina", 220},
        {"AULASDADAS", "Aulas dadas", 80},
        {"CODIGOSERVIDOR", "Código professor", 120},
        {"NOMESERVIDOR", "Professor", 500},
        {"ENVIADACENSOINICIAL", "Enviada ao censo inicial", 160},
        {"NUMEROLINHAARQUIVOCENSO", "Nº linha arquivo censo", 160},
        {"CODIGOESCOLA", "Código escola", 100},
        {"NOMETURMAMULTIPRINCIPAL", "Nome turma multi principal", 300},
        {"HORAINICIAL", "Hora inicial", 100},
        {"MINUTOINICIAL", "Minuto inicial", 100},
        {"HORAFINAL", "Hora final", 100},
        {"MINUTOFINAL", "Minuto final", 100},
        {"CONTALUNOSCENSO", "Alunos enviados", 130},
    };
    // The first two views share this list, so both must keep the classifier of the same namespace.
    const QList<TEntradaLegenda> turmas = EnLegendaTurmas::Entradas();
    d.Visoes = {
        {QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISTURMAS"), turmas, &EnLegendaTurmas::EntradaLinha},
        // A row per discipline of a class: the link's key tells the rows apart.
        {QStringLiteral("DISCIPLINA X PROFESSOR"), QStringLiteral("SELECT * FROM VISDISCIPLINASPROFESSORES"), turmas,
         &EnLegendaTurmas::EntradaLinha, QStringLiteral("CHAVELINHA")},
        {QStringLiteral("CENSO INICIAL"), QStringLiteral("SELECT * FROM VISTURMASCENSOINICIAL"),
         EnLegendaTurmasCenso::Entradas(), &EnLegendaTurmasCenso::EntradaLinha},
    };
    d.Ordem.Chave = QStringLiteral("Turmas");
    // These are column titles, not field names, and must match the titles above letter for letter;
    // the six chosen here each occur once in the list.
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Turma"), QStringLiteral("Escola"),
                      QStringLiteral("Curso"), QStringLiteral("Série"), QStringLiteral("Turno")};
    return d;
}

QList<TEntradaLegenda> EnLegendaTurmas::Entradas()
{
    return {{QStringLiteral("Todas as turmas"), 0x000000},
            {QStringLiteral("Turmas regulares"), 0x59544A},
            {QStringLiteral("Turmas complementares"), 0x2B84E3},
            {QStringLiteral("Turmas AEE"), 0xA6633C}};
}

int EnLegendaTurmas::EntradaLinha(const TCampoLinha& campo)
{
    // Trimming and upper-casing come first because the comparisons below are exact: " Regular "
    // becomes "REGULAR" and gives 1.
    const QString tipo = Texto::MaiusculaAZ(Legendas::Texto(campo, "TIPOTURMA").trimmed());
    if (tipo == QStringLiteral("REGULAR"))
        return 1;
    if (tipo == QStringLiteral("ATIVIDADE COMPLEMENTAR"))
        return 2;
    if (tipo == QStringLiteral("AEE"))
        return 3;
    // A blank or unknown type falls back to the general entry, "Todas as turmas".
    return 0;
}

QList<TEntradaLegenda> EnLegendaTurmasCenso::Entradas()
{
    return {{QStringLiteral("Todas as turmas"), 0x000000},
            {QStringLiteral("Turmas enviadas"), 0x81BF46},
            {QStringLiteral("Turmas não enviadas"), 0x5757F2}};
}

int EnLegendaTurmasCenso::EntradaLinha(const TCampoLinha& campo)
{
    // No row gets 0 here: an empty field counts as not sent.
    return Legendas::Sim(campo, "ENVIADACENSOINICIAL") ? 1 : 2;
}
