/*
 * Builds a school and what hangs from it by running SQL statements on the test's database.
 * EscolaComPessoas calls NovaEscola for the school and CursoDaEscola for its course, then adds
 * staff, classes and students that refer to the codes these two wrote. InfraestruturaCompleta
 * stands apart and takes the code of a school already written. The course, staff and students have
 * literal keys (course 1, staff 41 and 42, students 1 and 2), so a second EscolaComPessoas in the
 * same database would insert the same codes again.
 */
#include "SuporteEscolaCenso.h"

#include "AjudaTestes.h"
#include "BancoTeste.h"

#include <utility>

namespace EscolaCenso {

int NovaEscola(int situacao, const QString& nome)
{
    // One more than the highest code: with schools 1 and 7 the next is 8. On an empty table MAX is
    // null and COALESCE makes it 0, so the first school is 1.
    const int codigo = Valor("SELECT COALESCE(MAX(CODIGOESCOLA), 0) + 1 FROM TABESCOLA").toInt();
    // School 3 gets the census code "35000003", bound as text. The place codes nest: district
    // 350950205 starts with municipality 3509502, which starts with state 35, so changing one
    // means changing the others.
    Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, ENDERECO, CODIGOUF, CODIGOMUNICIPIO, "
             "CODIGODISTRITO, CEP, LOCALIZACAO, LOCALIZACAODIFERENCIADA, CODIGODEPADMINISTRATIVA, SITUACAO, "
             "CREDENCIALPUBLICA, UNIDADEOFERTANTEES) VALUES (:C, :INEP, :NOME, 'RUA DAS FLORES', 35, 3509502, "
             "350950205, '13083-970', 'URBANA', 7, 3, :SITUACAO, 0, 0)",
             {{"C", codigo}, {"INEP", QString::number(35000000 + codigo)}, {"NOME", nome}, {"SITUACAO", situacao}});
    // This link names the school by its code, so it comes after the school's own row.
    Executar("INSERT INTO TABESCOLASORGAOSPUBLICOS (CODIGOESCOLA, CODIGOORGAOPUBLICO) VALUES (:C, 1)",
             {{"C", codigo}});
    return codigo;
}

void CursoDaEscola(int escola)
{
    // The order matters: the course names calendar 1, the series names course 1 and the subject
    // names series 1, each written by the statement before it.
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
             "VALUES (1, '2019', 'CALENDARIO 2019', '2019-02-04', '2019-12-13')",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, CODIGOMODALIDADE, CODIGOETAPA, NOME) "
             "VALUES (1, 1, 1, 4, 'FUNDAMENTAL')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME) "
             "VALUES (1, 1, 14, 1, '1 ANO')",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME) "
             "VALUES (1, 1, 3, 'MATEMATICA')",
         })
        Executar(QString::fromUtf8(sql));
    // Kept out of the loop because it binds the school's code, while the statements above take no
    // parameter.
    Executar("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (:E, 1, 'SIM')",
             {{"E", escola}});
}

// Works from the outside in: school and course, then staff, then classes with their teachers, then
// students with their enrolments. The class codes come from the caller and are used again in the
// teacher and enrolment rows, so both sides of a link agree. The school's row names 41 as its
// manager before the loop below inserts that person.
int EscolaComPessoas(const TCodigosTurmas& turmas)
{
    const int escola = NovaEscola(1);
    const TParametros e{{"E", escola}};
    CursoDaEscola(escola);
    // The teachers' institution, 570, is the census's, as every new
    // database holds it.
    Executar("UPDATE TABESCOLA SET CODIGOGESTOR = 41, ACESSOCARGOGESTOR = 4 WHERE CODIGOESCOLA = :E", e);
    // The manager (41) teaches the regular class; 42 the AEE and the
    // complementary classes.
    for (int codigo : {41, 42})
        Executar("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME, DATANASCIMENTO, CPF, NOMEMAE, SEXO, COR, "
                 "NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, CEP, CODIGOMUNICIPIO, "
                 "ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, CODIGOESCOLARIDADE, ENSINOMEDIOCURSADO, EMAIL) "
                 "VALUES (:C, :N, '1980-03-10', :CPF, 'ANA DA SILVA', 'FEMININO', 'PARDA', "
                 "'BRASILEIRA', 76, 3509502, 76, '13083-970', 3509502, 'URBANA', 7, 6, 1, 'gestor@escola.br')",
                 {{"C", codigo}, {"N", codigo == 41 ? "MARIA DA SILVA" : "JOANA SOUZA"},
                  {"CPF", codigo == 41 ? "123.456.789-09" : "037.456.789-15"}});
    // A second pass, once both people exist, gives them the same training and the same post.
    for (int codigo : {41, 42}) {
        Executar("INSERT INTO TABPROFESSORCURSOSUPERIOR (CODIGOSERVIDOR, ORDEMCURSOSUPERIOR, CODIGOCURSOSUPERIOR, "
                 "CODIGOINSTITUICAOSUPERIOR, ANOCONCLUSAO) VALUES (:C, 1, '142P01', '570', 2005)",
                 {{"C", codigo}});
        Executar("INSERT INTO TABSERVIDORESPOSGRADUACOES (CODIGOSERVIDOR, CODIGOPOSGRADUACAO) VALUES (:C, 4)",
                 {{"C", codigo}});
        Executar("INSERT INTO TABSERVIDORESOUTROSCURSOS (CODIGOSERVIDOR, CODIGOOUTROCURSO) VALUES (:C, 17)",
                 {{"C", codigo}});
        // The code is bound twice, so the link between person and school has the person's own
        // number: 41 for 41, 42 for 42. The class teacher rows below rely on this when they repeat
        // the number in CODIGOESCOLASERVIDOR. The post is looked up by its text, and if DIRETOR
        // were not there the subquery would give null.
        Executar("INSERT INTO TABESCOLA_PROFESSOR (CODIGOESCOLASERVIDOR, CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO, "
                 "FUNCAOPROFESSOR, SITUACAOFUNCIONAL) VALUES (:C, :C, :E, "
                 "(SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = 'DIRETOR'), 1, 1)",
                 {{"C", codigo}, {"E", escola}});
    }
    // Hours and minutes are separate texts, here 07:00 to 11:00 on Mondays. The AEE class meets on
    // Tuesdays and the complementary ones on Wednesdays, so no two of student 1's classes overlap.
    Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, CODIGOTIPOMEDIACAO, NOME, HORAINICIAL, "
             "MINUTOINICIAL, HORAFINAL, MINUTOFINAL, ESTUDASEGUNDA, LOCALDIFERENCIADO, TURMAMULTI) "
             "VALUES (:T, :E, 1, 1, '1A', '07', '00', '11', '00', 'SIM', 0, 'NÃO')",
             {{"T", turmas.Regular}, {"E", escola}});
    // Subject 1 is the one CursoDaEscola wrote for series 1, the series of this class.
    Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR) "
             "VALUES (:T, 1, 41)",
             {{"T", turmas.Regular}});
    // The class link carries both the person and that person's link to the school, which is why 41
    // appears twice.
    Executar("INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) VALUES (:T, 41, 41)",
             {{"T", turmas.Regular}});
    // AEE classes have their own table, and the row names no series, unlike the regular class.
    Executar("INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, NOME, CODIGOTIPOMEDIACAO, HORAINICIAL, "
             "MINUTOINICIAL, HORAFINAL, MINUTOFINAL, ESTUDATERCA, LOCALDIFERENCIADO) "
             "VALUES (:T, :E, 'AEE', 1, '13', '00', '14', '00', 'SIM', 0)",
             {{"T", turmas.AEE}, {"E", escola}});
    Executar("INSERT INTO TABTURMASAEEPROFESSORES (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) "
             "VALUES (:T, 42, 42)",
             {{"T", turmas.AEE}});
    // The index is needed because the name and hours depend on the position: 0 gives COMP 30 from
    // 14:00 to 15:00, and 1 gives COMP 31 from 16:00 to 17:00, on the same day but apart.
    for (int i = 0; i < 2; ++i) {
        const int turma = turmas.Complementares[i];
        Executar("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOTURMA, CODIGOESCOLA, NOME, CODIGOTIPOMEDIACAO, "
                 "HORAINICIAL, MINUTOINICIAL, HORAFINAL, MINUTOFINAL, ESTUDAQUARTA, LOCALDIFERENCIADO) "
                 "VALUES (:T, :E, :N, 1, :H, '00', :F, '00', 'SIM', 0)",
                 {{"T", turma}, {"E", escola}, {"N", QStringLiteral("COMP %1").arg(30 + i)},
                  {"H", i == 0 ? "14" : "16"}, {"F", i == 0 ? "15" : "17"}});
        // Choral singing, of the census vocabulary every new database holds.
        Executar("INSERT INTO TABATIVIDADESTURMASCOMP (CODIGOTURMACOMP, CODIGOTIPOATIVIDADE) VALUES (:T, 11002)",
                 {{"T", turma}});
        Executar("INSERT INTO TABTURMASCOMPPROFESSORES (CODIGOTURMACOMP, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) "
                 "VALUES (:T, 42, 42)",
                 {{"T", turma}});
    }
    // Student 1 in the regular, the AEE and both complementary classes;
    // student 2 only in the regular class.
    for (int aluno : {1, 2}) {
        // The student's digit ends the twelve-digit census code: 123456789011 for student 1 and
        // 123456789012 for student 2. POSSUIDEFICIENCIA is 1 for student 1 alone, in step with the
        // need inserted after this loop; change one and the other must follow.
        Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, CODIGOALUNOINEP, NOMEMAE, "
                 "SEXO, COR, NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, CEP, CODIGOMUNICIPIO, "
                 "ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, JUSTIFICATIVAFALTADOCUMENTO, UTILIZATRANSPORTE, "
                 "ESCOLARIZACAOOUTROESPACO, POSSUIDEFICIENCIA) VALUES (:A, :N, '2012-05-01', :T, :INEP, "
                 "'ANA PEREIRA', 'MASCULINO', 'BRANCA', 'BRASILEIRA', 76, 3509502, 76, '13083-970', 3509502, "
                 "'URBANA', 7, 1, 'NÃO', 1, :D)",
                 {{"A", aluno}, {"T", turmas.Regular},
                  {"N", QStringLiteral("ALUNO NUMERO %1").arg(aluno == 1 ? "UM" : "DOIS")},
                  {"INEP", QStringLiteral("12345678901%1").arg(aluno)}, {"D", aluno == 1 ? 1 : 0}});
        // The regular class is recorded twice, in the student's own row and here as an enrolment,
        // and the two must name the same class.
        Executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'MATRICULADO')",
                 {{"A", aluno}, {"T", turmas.Regular}});
    }
    // The need, the resource and the AEE service go to student 1, who is also the one enrolled in
    // the AEE class.
    Executar("INSERT INTO TABALUNONECESSIDADE (CODIGOALUNO, CODIGOTIPONECESSIDADE) VALUES (1, 6)");
    Executar("INSERT INTO TABALUNOSRECURSOS (CODIGOALUNO, CODIGORECURSO) VALUES (1, 12)");
    Executar("INSERT INTO TABALUNOSTIPOSAEE (CODIGOALUNO, CODIGOTIPOAEE) VALUES (1, 9)");
    Executar("INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (1, :T, 'MATRICULADO')",
             {{"T", turmas.AEE}});
    // One enrolment for each complementary class, under the codes its row and its teacher's link
    // were given above.
    for (int turma : turmas.Complementares)
        Executar("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (1, :T, 'MATRICULADO')",
                 {{"T", turma}});
    return escola;
}

// Updates the school's row and adds to its lists without emptying them first, so it expects a
// school that exists and has none of these answers yet. A second call for the same school would
// insert the same codes again.
void InfraestruturaCompleta(int escola)
{
    const TParametros e{{"E", escola}};
    Executar("UPDATE TABESCOLA SET CREDENCIALPUBLICA = 1, OCUPACAOPREDIO = 1, PREDIOCOMPARTILHADO = 0, "
             "AGUAPOTAVEL = 'SIM', SALASDENTRO = 5, SALASCLIMATIZADAS = 2, COMPUTADORESDESKTOP = 3, "
             "COMPUTADORESPORTATEIS = 1, BANDALARGA = 1, ALIMENTACAO = 'NÃO', ESCOLAINDIGENA = 'NÃO', "
             "EXAMEINGRESSOALUNOS = 'NÃO', POSSUISITE = 'SIM', ESPACOCOMUNIDADE = 'NÃO', ESPACOALUNOS = 'SIM', "
             "PROJETOPEDAGOGICO = 1 WHERE CODIGOESCOLA = :E",
             e);
    // One entry for each list table, so a new answer is a new code here rather than another
    // statement. The entries below make 17 rows, five of them in TABESCOLAABASTECIMENTO.
    const struct {
        const char* Tabela;
        const char* Coluna;
        // Census codes to insert for the school, one row for each.
        QList<int> Codigos;
    } listas[] = {
        {"TABESCOLASCONSELHOS", "CODIGOCONSELHO", {3}},
        {"TABESCOLALOCAL", "CODIGOLOCAL", {1}},
        {"TABESCOLAABASTECIMENTO", "CODIGOABASTECIMENTO", {1, 6, 10, 14, 19}},
        {"TABESCOLADEPENDENCIAFISICA", "CODIGODEPENDENCIAFISICA", {4, 9}},
        {"TABESCOLASACESSIBILIDADES", "CODIGOACESSIBILIDADE", {5}},
        {"TABESCOLASACESSOSINTERNET", "CODIGOACESSOINTERNET", {1, 3}},
        {"TABESCOLASEQUIPAMENTOSINTERNET", "CODIGOEQUIPAMENTOINTERNET", {1}},
        {"TABESCOLASREDESLOCAIS", "CODIGOREDELOCAL", {2}},
        {"TABESCOLASFORMASENSINO", "CODIGOFORMAENSINO", {1}},
        {"TABESCOLASMATERIAISCULTURAIS", "CODIGOMATERIALCULTURAL", {6}},
        {"TABESCOLASORGAOSCOLEGIADOS", "CODIGOORGAOCOLEGIADO", {1}},
    };
    // Table and column names cannot be bound as SQL parameters, so they are put into the text from
    // the literals above, while the school and the code stay bound.
    for (const auto& lista : listas)
        for (const int codigo : lista.Codigos)
            Executar(QStringLiteral("INSERT INTO %1 (CODIGOESCOLA, %2) VALUES (:E, :C)")
                         .arg(QLatin1String(lista.Tabela), QLatin1String(lista.Coluna)),
                     {{"E", escola}, {"C", codigo}});
    // The computers and the printer ticked, the DVD players counted.
    for (const auto& [codigo, quantidade] : {std::pair{2, 0}, std::pair{4, 0}, std::pair{7, 2}})
        Executar("INSERT INTO TABESCOLAEQUIPAMENTO (CODIGOESCOLA, CODIGOEQUIPAMENTO, QUANTIDADE) VALUES (:E, :C, :Q)",
                 {{"E", escola}, {"C", codigo}, {"Q", quantidade}});
}

}  // namespace EscolaCenso
