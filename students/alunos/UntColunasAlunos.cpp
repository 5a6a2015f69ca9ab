/*
 * Builds the declaration of the student grid: one column list, six views and the sort fields. Each
 * view joins a SELECT to a legend and to a function that turns a row into a legend entry. That
 * number is a position in the list from the matching Entradas, so a list and its EntradaLinha must
 * change together. The four student views share one legend; the two census views share another and
 * differ in the field they test.
 */
#include "UntColunasAlunos.h"

namespace {
// A census view colours a row by whether it went to that census.
std::function<int(const TCampoLinha&)> EnviadoAoCenso(const QString& campo)
{
    // Captured by value, because the returned function is kept in the declaration and runs after
    // the `campo` reference has ended. For CENSO FINAL the lambda holds ENVIADOCENSOFINAL and
    // passes it on with each row, which gives the one-argument form a view takes.
    return [campo](const TCampoLinha& linha) { return EnLegendaAlunosCenso::EntradaLinha(linha, campo); };
}
}  // namespace

TDeclaracaoConsulta DeclaracaoConsultaAlunos()
{
    TDeclaracaoConsulta d;
    d.Modulo = EnModulos::ModuloAlunos;
    d.Nome = QStringLiteral("Alunos");
    d.Origem = QStringLiteral("ALUNOS");
    // One list serves all six views. RESULTADOFINAL, which the student legend tests, is not among
    // these columns (the grid shows DESCRICAORESULTADO), so a student view has to supply it
    // besides the fields listed here.
    d.Colunas = {
        {"CODIGOALUNO", "Código", 60},
        {"NOME", "Nome", 500},
        {"NOMEAFETIVO", "Nome afetivo", 500},
        {"DATANASCIMENTO", "Data de nascimento", 130},
        {"IDADE", "Idade (Anos)", 80},
        {"MESANIVERSARIO", "Mês de aniversário", 120},
        {"SEXO", "Sexo", 80},
        {"NATURALIDADE", "Naturalidade", 300},
        {"UFNATURALIDADE", "UF naturalidade", 110},
        {"NOMEPAI", "Nome do pai", 500},
        {"PROFISSAOPAI", "Profissão do pai", 200},
        {"TELEFONEPAI", "Telefone do pai", 120},
        {"EMAILPAI", "E-mail do pai", 350},
        {"NOMEMAE", "Nome da mãe", 500},
        {"PROFISSAOMAE", "Profissão da mãe", 200},
        {"TELEFONEMAE", "Telefone da mãe", 120},
        {"EMAILMAE", "E-mail da mãe", 350},
        {"NOMERESPONSAVEL", "Nome do responsável", 370},
        {"NIS", "NIS", 90},
        {"EMAILRESPONSAVEL", "E-mail do responsável", 350},
        {"COR", "Cor", 100},
        {"RELIGIAO", "Religião", 185},
        {"ZONARESIDENCIA", "Zona de residência", 130},
        {"POSSUICERTIDAO", "Possui certidão", 120},
        {"CPF", "CPF", 120},
        {"BOLSAFAMILIA", "Bolsa família", 90},
        {"MATRICULA", "Nº matrícula", 80},
        {"ARQUIVO", "Nº arquivo", 80},
        {"ENDERECO", "Endereço", 400},
        {"BAIRRO", "Bairro", 200},
        {"MUNICIPIO", "Cidade", 300},
        {"UF", "UF", 50},
        {"TELEFONE", "Telefone", 100},
        {"CELULAR", "Celular", 100},
        {"EMAIL", "E-mail", 350},
        {"CODIGOINSTALACAOELETRICA", "Código instalação elétrica", 350},
        {"COMPROVANTEENTREGUE", "Comprovante de residência entregue", 350},
        {"ORIGEMQUILOMBOLA", "Origem quilombola", 130},
        {"UTILIZATRANSPORTE", "Utiliza transporte", 120},
        {"TRANSPORTEPUBLICO", "Transporte público", 130},
        {"TRANSPORTEMUNICIPAL", "Transporte municipal", 140},
        {"NOMETRANSPORTADOR", "Transportador", 200},
        {"LOCALIDADETRANSPORTE", "Localidade transporte", 200},
        {"ROTA", "Rota", 300},
        {"POSSUIDEFICIENCIA", "Possui deficiência", 120},
        {"ESCOLA", "Escola", 500},
        {"CURSO", "Curso", 370},
        {"SERIE", "Série", 110},
        {"TURMA", "Turma", 300},
        {"TURNO", "Turno", 120},
        {"DATAMATRICULA", "Data matrícula na turma", 170},
        {"ESCOLAPREMATRICULA", "Escola da pré-matrícula/rematrícula", 500},
        {"CURSOPREMATRICULA", "Curso da pré-matrícula/rematrícula", 370},
        {"SERIEPREMATRICULA", "Série da pré-matrícula/rematrícula", 300},
        {"TURMAPREMATRICULA", "Turma da pré-matrícula/rematrícula", 300},
        {"DATAPREMATRICULA", "Data da pré-matrícula/rematrícula", 220},
        {"HORAPREMATRICULA", "Hora da pré-matrícula/rematrícula", 220},
        {"MATRICULADO", "Matriculado em turma regular", 200},
        {"PREMATRICULADO", "Pré-matriculado/rematriculado em turma regular", 330},
        {"RECEBIDOTRANSFERENCIA", "Recebido (Matrícula por transferência)", 250},
        {"PROTOCOLOPREMATWEB", "Protocolo de pré-matrícula web", 210},
        {"DESCRICAORESULTADO", "Resultado final", 150},
        {"MOVIMENTOCOMPLEMENTAR", "Movimento na turma complementar", 240},
        {"MOVIMENTOAEE", "Movimento na turma AEE", 180},
        {"TURMAMULTI", "Turma multi", 90},
        {"MATRICULADOTURMACOMP", "Matriculado em turma de atividade complementar", 340},
        {"MATRICULADOTURMAAEE", "Matriculado em turma de AEE", 250},
        {"CODIGOALUNOINEP", "Código INEP", 100},
        {"CODIGOMATRICULAINEP", "Código de matrícula INEP", 200},
        {"HISTORICOENTREGUE", "Histórico entregue", 350},
        {"RESULTADOANTERIOR", "Resultado anterior", 180},
        {"SITUACAO", "Situação", 100},
        {"NUMEROSUS", "Nº cartão SUS", 130},
        {"NUMEROBOLSAFAMILIA", "Nº cartão bolsa família", 150},
        {"LOGIN", "Login", 100},
        {"OBSERVACAO", "Observações", 800},
        {"ENVIADOCENSOINICIAL", "Enviado ao censo inicial", 160},
        {"MOVIMENTO", "Movimento", 120},
        {"DATAMOVIMENTO", "Data do movimento", 130},
        {"CODIGOESCOLA", "Código escola", 100},
        {"CODIGOTURMA", "Código turma", 100},
        {"ESCOLACENSOINICIAL", "Escola de envio ao censo inicial", 500},
        {"CURSOCENSOINICIAL", "Curso de envio ao censo inicial", 370},
        {"SERIECENSOINICIAL", "Série de envio ao censo inicial", 220},
        {"TURMACENSOINICIAL", "Turma de envio ao censo inicial", 300},
        {"TIPOTURMA", "Tipo turma", 180},
        {"NACIONALIDADE", "Nacionalidade", 320},
        {"PAISORIGEM", "País de origem", 250},
        {"CERTIDAOCIVIL", "Certidão civil", 130},
        {"TIPOCERTIDAO", "Tipo certidão", 130},
        {"NUMEROCERTIDAO", "Nº termo certidão", 150},
        {"FOLHACERTIDAO", "Nº folha certidão", 150},
        {"LIVROCERTIDAO", "Nº livro certidão", 150},
        {"DATACERTIDAO", "Data emissão certidão", 150},
        {"CODIGOCARTORIO", "Código cartório", 110},
        {"NOMECARTORIO", "Nome cartório", 400},
        {"UFCARTORIO", "UF cartório", 80},
        {"MUNICIPIOCARTORIO", "Município cartório", 300},
        {"MATRICULACERTIDAO", "Nº matrícula certidão", 250},
        {"NUMERORG", "Nº identidade", 140},
        {"EMISSORIDENTIDADE", "Órgão emissor identidade", 350},
        {"UFRG", "UF identidade", 100},
        {"DATAEMISSAORG", "Data emissão identidade", 170},
        {"PASSAPORTE", "Passaporte", 150},
        {"NUMEROENDERECO", "Número", 60},
        {"COMPLEMENTOENDERECO", "Complemento", 130},
        {"CEP", "CEP", 80},
        {"TIPOTRANSPORTE", "Tipo transporte", 150},
        {"ENVIADOCENSOFINAL", "Enviado ao censo final", 160},
        {"ISENTOCODIGOINEP", "Código INEP isento", 140},
        {"NUMEROLINHAARQUIVOCENSO", "Nº linha arquivo censo", 160},
        {"ESCOLACENSOFINAL", "Escola de envio ao censo final", 500},
        {"CURSOCENSOFINAL", "Curso de envio ao censo final", 370},
        {"SERIECENSOFINAL", "Série de envio ao censo final", 200},
        {"TURMACENSOFINAL", "Turma de envio ao censo final", 300},
        {"DATASAIDA", "Data da saída", 130},
    };
    const QList<TEntradaLegenda> alunos = EnLegendaAlunos::Entradas();
    const QList<TEntradaLegenda> censo = EnLegendaAlunosCenso::Entradas();
    // The position here is the view number that `visao` arguments carry: PADRÃO is 0, the student
    // views run to 3, and CENSO INICIAL and CENSO FINAL are 4 and 5. Inserting or moving a view
    // changes what those numbers mean.
    d.Visoes = {
        {QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VISALUNOS"), alunos, &EnLegendaAlunos::EntradaLinha},
        // A row per class link: the link's key tells a student's rows apart.
        {QStringLiteral("TURMAS COMPLEMENTARES"), QStringLiteral("SELECT * FROM VISALUNOSTURMASCOMP"), alunos,
         &EnLegendaAlunos::EntradaLinha, QStringLiteral("CODIGOLINHA")},
        {QStringLiteral("TURMAS AEE"), QStringLiteral("SELECT * FROM VISALUNOSTURMASAEE"), alunos,
         &EnLegendaAlunos::EntradaLinha, QStringLiteral("CODIGOLINHA")},
        {QStringLiteral("PRÉ-MATRÍCULAS/REMATRÍCULAS"), QStringLiteral("SELECT * FROM VISALUNOSPREMATRICULAS"), alunos,
         &EnLegendaAlunos::EntradaLinha},
        {QStringLiteral("CENSO INICIAL"), QStringLiteral("SELECT * FROM VISALUNOSCENSOINICIAL"), censo,
         EnviadoAoCenso(QStringLiteral("ENVIADOCENSOINICIAL"))},
        {QStringLiteral("CENSO FINAL"), QStringLiteral("SELECT * FROM VISALUNOSCENSOFINAL"), censo,
         EnviadoAoCenso(QStringLiteral("ENVIADOCENSOFINAL"))},
    };
    d.Ordem.Chave = QStringLiteral("Alunos");
    // These are column titles, not field names, and repeat those in d.Colunas letter for letter; a
    // title renamed there must be renamed here too.
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Data de nascimento")};
    return d;
}

namespace EnLegendaAlunos {

namespace {
// Entries 3 to 10, in order.
const char* const kResultados[] = {"TRANSFERIDO", "APROVADO", "PROMOVIDO", "REPROVADO",
                                   "RETIDO",      "FALECIDO", "EVADIDO",   "DESISTENTE"};
}

// The position in this list is the entry number, and entries 3 to 10 must keep the order of
// kResultados: position 5 is "Alunos promovidos", and Resultado(5) reads kResultados[2],
// "PROMOVIDO". A new result needs a line in both lists and new bounds in Resultado and
// EntradaLinha, and it moves "Alunos recebidos" away from 11, a number written out there.
QList<TEntradaLegenda> Entradas()
{
    return {{QStringLiteral("Todos os alunos"), 0x000000},         {QStringLiteral("Alunos matriculados"), 0x59544A},
            {QStringLiteral("Alunos não matriculados"), 0xC0C0C0}, {QStringLiteral("Alunos transferidos"), 0xA6633C},
            {QStringLiteral("Alunos aprovados"), 0x81BF46},        {QStringLiteral("Alunos promovidos"), 0x598000},
            {QStringLiteral("Alunos reprovados"), 0x5757F2},       {QStringLiteral("Alunos retidos"), 0x0F3CC8},
            {QStringLiteral("Alunos falecidos"), 0x004080},        {QStringLiteral("Alunos evadidos"), 0x2B84E3},
            {QStringLiteral("Alunos desistentes"), 0x91B5FF},      {QStringLiteral("Alunos recebidos"), 0xFFBA75}};
}

QString Resultado(int entrada)
{
    // The range test keeps the index within the eight texts: entry 3 gives index 0, entry 10 gives
    // index 7, and 2 or 11 gives an empty string. fromLatin1 suits these plain ASCII texts; an
    // accented one in a UTF-8 source would come out garbled.
    return entrada >= 3 && entrada <= 10 ? QString::fromLatin1(kResultados[entrada - 3]) : QString();
}

int EntradaLinha(const TCampoLinha& campo)
{
    // Tested first, so it wins over any result: a row that is not enrolled but still carries
    // APROVADO is entry 2, not 4.
    if (!Legendas::Sim(campo, "MATRICULADO"))
        return 2;
    const QString resultado = Legendas::Texto(campo, "RESULTADOFINAL");
    if (resultado == QStringLiteral("CURSANDO"))
        return Legendas::Sim(campo, "RECEBIDOTRANSFERENCIA") ? 11 : 1;
    // Going through Resultado keeps number and text in one place: "REPROVADO" matches at entry 6,
    // which is kResultados[3]. An empty result matches nothing, since none of the eight texts is
    // empty.
    for (int entrada = 3; entrada <= 10; ++entrada)
        if (resultado == Resultado(entrada))
            return entrada;
    // An enrolled student whose result is empty or not in the list takes the general entry.
    return 0;
}

}

// Entries 1 and 2 are the numbers EntradaLinha returns below, so their order is fixed; no row is
// given entry 0.
QList<TEntradaLegenda> EnLegendaAlunosCenso::Entradas()
{
    return {{QStringLiteral("Todos os alunos"), 0x000000},
            {QStringLiteral("Alunos enviados"), 0x81BF46},
            {QStringLiteral("Alunos não enviados"), 0x5757F2}};
}

int EnLegendaAlunosCenso::EntradaLinha(const TCampoLinha& campo, const QString& campoEnviado)
{
    // The match is exact: a null field turns into an empty text and counts as not sent, and so
    // would "Sim" in mixed case.
    return campo(campoEnviado).toString() == QStringLiteral("SIM") ? 1 : 2;
}
