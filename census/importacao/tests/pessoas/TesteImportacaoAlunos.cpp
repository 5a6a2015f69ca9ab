// The students of a census file on a real database: how a student is found,
// a second import of the same file, the census enrolment code written into
// the final minutes, and how the dispatcher tells staff from students.
#include "BancoTeste.h"
#include "ClsAluno.h"
#include "ClsRegistro.h"
#include "SuporteImportacaoPessoas.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntLGControlUtils.h"
#include "UntLGEscolas.h"
#include "UntLGServidores.h"
#include "UntLGPersistirImportacaoCensoProfessorAluno.h"
#include "UntLGPersistirImportacaoTurmaRegular.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace ImportacaoPessoas;

namespace {

// NovoAluno and Aluno both use this date, so the stored student and the file's student agree on it
// unless a test overrides the field. The refusal expected further down spells it out as
// 01/06/2010, so the two must be changed together.
const QDate kNascimentoAluno(2010, 6, 1);
// The masked literals in the tests below hold these same 32 digits in the same order. If one is
// changed, all must be, and the number must still pass ControlUtils::ValidarMatriculaCertidao.
const QString kCertidao = QStringLiteral("11111101552010100012021000012338");

// The two builders work on opposite sides: NovoAluno writes a row into the database, while Aluno
// merely makes the fields of a file line. A test sets one against the other and then looks at what
// the import left in TABALUNO.
class TesteImportacaoAlunos : public TesteImportacaoPessoas {
protected:
    void SetUp() override
    {
        // The base goes first, because the school is stored on top of what it prepares.
        TesteImportacaoPessoas::SetUp();
        // The same census code is given to Escola() in every test, so the school in the file and
        // the stored one carry one code.
        NovaEscola(kEscolaInep);
    }

    // Stores a student through the program's own logic rather than by a plain INSERT, and returns
    // the code read from the object after PersistirAluno. With the defaults he has no certificate,
    // census code or CPF, which leaves his name and birth date to find him by. A failed insert is
    // reported but does not stop the test, so look at that message before the later ones.
    qint64 NovoAluno(const QString& nome, const QString& certidao = QString(), qint64 inep = 0,
                     const QString& cpf = QString())
    {
        TDependencia<TLGAlunos> logica;
        auto a = logica.Criar()->RecuperarAluno(0);
        a->SetNome(nome);
        a->SetDataNascimento(TData::DeQDate(kNascimentoAluno));
        a->SetMatriculaCertidao(certidao);
        a->SetCodigoAlunoInep(inep);
        a->SetCPF(cpf);
        a->SetSexo(EnSexo::SexoMasculino);
        EXPECT_TRUE(logica.Criar()->PersistirAluno(EnAcao::Inclusao, *a)) << logica.Criar()->UltimoErro().toStdString();
        return a->CodigoAluno();
    }

    // Lays the given fields over a complete line, so a test writes just what matters to it:
    // Aluno({{"NOME", "PEDRO H SOUZA"}}) still has ALU1 and the birth date 2010-06-01. The base
    // holds no census code, CPF or certificate, so a search by one of those keys shows in the test
    // itself. It is static because lambdas that capture nothing call it.
    static TCampos Aluno(TCampos campos)
    {
        TCampos base = {{"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU1")},
                        {"NOME", QStringLiteral("PEDRO HENRIQUE SOUZA")},
                        {"DATA NASCIMENTO", kNascimentoAluno},
                        {"SEXO", 1},
                        {"COR", 3},
                        {"NACIONALIDADE", 1},
                        {"PAIS NACIONALIDADE", 76},
                        {"DEFICIENCIA", 0}};
        return Mesclar(base, campos);
    }
    int ContarAlunos() { return Valor("SELECT COUNT(*) FROM TABALUNO").toInt(); }
};

// The file holds the certificate's digits, the database the number as it
// was typed: the window's mask, or another form of the same digits that the
// certificate's check accepts (groups run together, blanks around). The
// lookup compares the digits, or a second student is made; the stored
// number is kept as it was written.
TEST_F(TesteImportacaoAlunos, EncontraPelaCertidaoEmQualquerFormaGravada)
{
    // None of the four equals kCertidao as text, so a plain comparison of strings would miss each
    // of them. Without their blanks, all give the same 32 digits.
    const QString formas[] = {
        QStringLiteral("111111 01 55 2010 1 00012 021 0000123 38"),
        QStringLiteral("1111110155 2010 1 00012 0210000123 38"),
        QStringLiteral(" 111111 01 55 2010 1 00012 021 000012338"),
        QStringLiteral("  ") + kCertidao,
    };
    for (const QString& gravada : formas) {
        SCOPED_TRACE(gravada.toStdString());
        // An ASSERT, since a form the program itself refuses would prove nothing about the lookup.
        // A failure ends the whole test, not just this form.
        ASSERT_TRUE(ControlUtils::ValidarMatriculaCertidao(gravada, true)) << "a form the program accepts";
        // The student of the previous form has the same digits; if he stayed, the count of 1 below
        // would no longer tell whether this form was found.
        Executar("DELETE FROM TABALUNO");
        // A fresh import object, so that nothing kept from the previous form reaches this one.
        m_importacao = std::make_unique<TImportacaoCenso>();
        // The name differs from the file's PEDRO HENRIQUE SOUZA on purpose: name and birth date
        // together do not match, which leaves the certificate as the key that leads to him. The
        // birth date is the same, so the other name counts as a correction and not as another
        // student.
        const qint64 codigo = NovoAluno(QStringLiteral("PEDRO H SOUZA"), gravada);
        std::vector<std::unique_ptr<TRegistro>> linhas;
        linhas.push_back(Registro("30", Aluno({{"MATRICULA CERTIDAO", kCertidao}})));
        auto escola = Escola(kEscolaInep, std::move(linhas));
        Importar(*escola, 1);
        // A lookup that missed the stored form would leave 2 rows here.
        EXPECT_EQ(ContarAlunos(), 1) << Criticas().join('\n').toStdString();
        // Found: the file's name replaces the stored one, the certificate stays.
        EXPECT_EQ(Valor("SELECT NOME FROM TABALUNO WHERE CODIGOALUNO = :A", {{"A", codigo}}).toString(),
                  QStringLiteral("PEDRO HENRIQUE SOUZA"));
        // Compared with the form as it was typed, blanks included: an import that wrote the bare
        // digits over it would fail here.
        EXPECT_EQ(Valor("SELECT MATRICULACERTIDAO FROM TABALUNO WHERE CODIGOALUNO = :A", {{"A", codigo}}).toString(),
                  gravada);
        // The same digits in another form are no conflict, so no critic may say that one
        // certificate does not replace the other.
        EXPECT_TRUE(Criticas().filter(QStringLiteral("não substitui")).isEmpty()) << Criticas().join('\n').toStdString();
    }
}

// A student already stored is found by census code, then by name and birth
// date, certificate or CPF, and updated; never stored a second time. Found
// by one of his keys, he is the file's student with his name or his birth
// date corrected; with both different he is another student, kept as he
// is, and the line is refused with a critic on the key they share.
TEST_F(TesteImportacaoAlunos, AlunoGuardadoEhEncontradoEAtualizadoNuncaGuardadoDeNovo)
{
    const QString cpf = Cpf(1);
    // Cuts the eleven digits into 3, 3, 3 and 2: 12345678901 would become 123.456.789-01. The
    // stored student is given this form while the file's lines carry the plain one, so the search
    // by CPF has to see past the mask.
    const QString cpfMascarado = cpf.left(3) + "." + cpf.mid(3, 3) + "." + cpf.mid(6, 3) + "-" + cpf.right(2);
    const QString mascarada = QStringLiteral("111111 01 55 2010 1 00012 021 0000123 38");
    // Atualizado leaves one row with the file's name and birth date, Recusado leaves one row
    // untouched and one critic naming the stored student, Novo leaves a second row.
    enum EnDesfecho { Atualizado, Recusado, Novo };
    const QDate outroDia(2011, 2, 3);
    // Campos goes over the base line, so what a case leaves out still counts. "pelo CPF, nome
    // corrigido" gives no birth date, keeps 2010-06-01 and is therefore one difference, an update;
    // the next case also changes the date and is refused. Chave is read just for refusals and is
    // empty in the other cases.
    struct TCaso {
        const char* Nome;
        TCampos Campos;
        EnDesfecho Desfecho;
        const char* Chave;  // the field of the refusal's critic
    } casos[] = {
        // Another CPF than his and another name: another person, not him
        // renamed.
        {"pelo INEP, outro nome e outro CPF", {{"CODIGO INEP", 800LL}, {"CPF", Cpf(2)}, {"NOME", "JOAO OUTRO NOME"}},
         Recusado, "CPF"},
        {"pelo INEP, outro CPF, o mesmo nome", {{"CODIGO INEP", 800LL}, {"CPF", Cpf(2)}, {"NOME", "PEDRO H SOUZA"}},
         Atualizado, ""},
        {"pelo INEP, nome e nascimento diferentes",
         {{"CODIGO INEP", 800LL}, {"NOME", "JOAO OUTRO NOME"}, {"DATA NASCIMENTO", outroDia}}, Recusado,
         "CODIGO INEP"},
        {"pelo nome e nascimento", {{"NOME", "PEDRO H SOUZA"}}, Atualizado, ""},
        {"pela certidão, nascimento corrigido",
         {{"MATRICULA CERTIDAO", kCertidao}, {"NOME", "PEDRO H SOUZA"}, {"DATA NASCIMENTO", outroDia}}, Atualizado,
         ""},
        {"pela certidão, nome e nascimento diferentes",
         {{"MATRICULA CERTIDAO", kCertidao}, {"NOME", "JOAO OUTRO NOME"}, {"DATA NASCIMENTO", outroDia}}, Recusado,
         "MATRICULA CERTIDAO"},
        {"pelo CPF, nome corrigido, sem certidão", {{"CPF", cpf}, {"NOME", "JOAO OUTRO NOME"}}, Atualizado, ""},
        {"pelo CPF, nome e nascimento diferentes, sem certidão",
         {{"CPF", cpf}, {"NOME", "JOAO OUTRO NOME"}, {"DATA NASCIMENTO", outroDia}}, Recusado, "CPF"},
        {"nada confere",
         {{"CODIGO INEP", 999LL}, {"CPF", Cpf(3)}, {"NOME", "JOAO OUTRO NOME"}, {"DATA NASCIMENTO", outroDia}}, Novo,
         ""},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar("DELETE FROM TABALUNO");
        // The stored student has every key at once: census code 800, certificate, CPF, name and
        // birth date. Which of them finds him depends on the fields of the case alone.
        const qint64 codigo = NovoAluno(QStringLiteral("PEDRO H SOUZA"), mascarada, 800, cpfMascarado);
        m_importacao = std::make_unique<TImportacaoCenso>();
        const TCampos campos = Aluno(caso.Campos);
        // Reads the merged line, so the expected name and date are those really sent, whether they
        // come from the case or from the base. A field that is not there gives an invalid
        // QVariant, which toLongLong() turns into 0: the link of "pelo nome e nascimento" has
        // census code 0.
        const auto valor = [&](const char* nome) {
            for (const auto& [campo, v] : campos)
                if (campo == QLatin1String(nome))
                    return v;
            return QVariant();
        };
        // The link that tells a student with a census code.
        std::vector<std::unique_ptr<TRegistro>> linhas;
        linhas.push_back(Registro("30", campos));
        linhas.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU1")},
                                         {"CODIGO INEP", valor("CODIGO INEP").toLongLong()}}));
        auto escola = Escola(kEscolaInep, std::move(linhas));
        Importar(*escola, 1);
        // One row for an update and for a refusal alike; the name, the date and the critic checked
        // below tell those two apart.
        EXPECT_EQ(ContarAlunos(), caso.Desfecho == Novo ? 2 : 1) << Criticas().join('\n').toStdString();
        // A refusal names the student already stored, with his own name, birth date and code, and
        // not the one in the file. Searching for this text leaves out critics on other matters.
        const QStringList recusa = Criticas().filter(QStringLiteral("PEDRO H SOUZA, nascido(a) em 01/06/2010 (aluno "
                                                                    "de código %1)")
                                                         .arg(codigo));
        // The new student has a row of his own, which the count of 2 has shown; the checks below
        // are about the row already stored.
        if (caso.Desfecho == Novo)
            continue;
        const bool atualizado = caso.Desfecho == Atualizado;
        // After a refusal the stored name must still be PEDRO H SOUZA, even though one of the keys
        // matched.
        EXPECT_EQ(Valor("SELECT NOME FROM TABALUNO WHERE CODIGOALUNO = :A", {{"A", codigo}}).toString(),
                  atualizado ? valor("NOME").toString() : QStringLiteral("PEDRO H SOUZA"));
        EXPECT_EQ(Valor("SELECT DATANASCIMENTO FROM TABALUNO WHERE CODIGOALUNO = :A", {{"A", codigo}}).toDate(),
                  atualizado ? valor("DATA NASCIMENTO").toDate() : kNascimentoAluno);
        EXPECT_EQ(recusa.size(), atualizado ? 0 : 1) << Criticas().join('\n').toStdString();
        // A name corrected is said, with the one it replaced.
        const QString trocado = QStringLiteral("NOME|O nome gravado no banco de dados para a pessoa desta linha, "
                                               "PEDRO H SOUZA, foi trocado pelo nome do arquivo, %1.")
                                    .arg(valor("NOME").toString());
        // The notice is due exactly when the name changed. "pelo INEP, outro CPF, o mesmo nome" is
        // an update too, but the name sent equals the stored one, so the notice must be missing.
        EXPECT_EQ(Criticas().contains(trocado), atualizado && valor("NOME").toString() != "PEDRO H SOUZA")
            << Criticas().join('\n').toStdString();
        // value(0) gives an empty string when there is no refusal, so a missing critic fails the
        // expectation instead of reading past the end of the list. The field comes before the bar,
        // as in "CPF|...".
        if (!atualizado)
            EXPECT_TRUE(recusa.value(0).startsWith(QLatin1String(caso.Chave) + QLatin1Char('|'))) << recusa.value(0).toStdString();
    }
}

// The birth date must come before the census reference date: a student
// born on that day is refused with the rule's critic, one born the day
// before is taken.
TEST_F(TesteImportacaoAlunos, NascidoNaDataDeReferenciaEhRecusadoNaVesperaEhAceito)
{
    // Three days around the limit pin down a strict "before": 2019-05-28 is taken, 2019-05-29 and
    // 2019-05-30 are refused.
    const QDate referencia(2019, 5, 29);
    // Compared whole, with the date written as day, month and year. The age limit in it is part of
    // the text; none of the dates tried here comes near it.
    const QString critica = QStringLiteral("DATA NASCIMENTO|Valor do campo é inválido. A data de nascimento do aluno "
                                           "deve ser menor que 29/05/2019 e a idade deve ser menor que 106 anos.");
    for (const auto& [nascimento, aceito] : {std::pair{referencia, false}, std::pair{referencia.addDays(-1), true},
                                             std::pair{referencia.addDays(1), false}}) {
        SCOPED_TRACE(nascimento.toString(Qt::ISODate).toStdString());
        Executar("DELETE FROM TABALUNO");
        m_importacao = std::make_unique<TImportacaoCenso>();
        std::vector<std::unique_ptr<TRegistro>> linhas;
        linhas.push_back(Registro("30", Aluno({{"DATA NASCIMENTO", nascimento}})));
        auto escola = Escola(kEscolaInep, std::move(linhas));
        Importar(*escola, 1);
        EXPECT_EQ(ContarAlunos(), aceito ? 1 : 0);
        EXPECT_EQ(Criticas().contains(critica), !aceito) << Criticas().join('\n').toStdString();
        // No WHERE is needed: the table was emptied at the start of the pass and holds this one
        // student.
        if (aceito)
            EXPECT_EQ(Valor("SELECT DATANASCIMENTO FROM TABALUNO").toDate(), nascimento);
    }
}

// Students, staff and their items, imported twice from the same lines: the
// second run adds no row and no critic the first did not give.
TEST_F(TesteImportacaoAlunos, SegundaImportacaoDoMesmoArquivoNaoDuplicaNadaNemCriaCriticas)
{
    // Builds new records on each call. They are moved into the school, so the two runs get equal
    // lines but share no objects, and nothing the first run did to its records can reach the
    // second.
    const auto linhas = [] {
        std::vector<std::unique_ptr<TRegistro>> l;
        l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", 10}, {"CODIGO TURMA INEP", 5001LL},
                                    {"ATENDIMENTO ESCOLARIZACAO", 1}, {"ATENDIMENTO AEE", 0}}));
        l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", 11}, {"CODIGO TURMA INEP", 5002LL},
                                    {"ATENDIMENTO ESCOLARIZACAO", 0}, {"ATENDIMENTO AEE", 1}}));
        // The teacher is spread over records "30", "40" and "50", joined by census code 700. The
        // fields set to 1 are there to give him items in tables of their own, where a second run
        // could add rows without touching TABSERVIDORES.
        l.push_back(Registro("30", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF7")}, {"CODIGO INEP", 700LL},
                                    {"NOME", QStringLiteral("ANA PROFESSORA LIMA")}, {"DATA NASCIMENTO", QDate(1975, 1, 2)},
                                    {"ESCOLARIDADE", 6}, {"POSGRADUACAO ESPECIALIZACAO", 1},
                                    {"OUTROS CURSOS EJA", 1}, {"DEFICIENCIA", 1}, {"DEFICIENCIA FISICA", 1}}));
        // This line has the base's ALU1 but the two links "60" below carry no code of that kind,
        // so census code 800 is what joins them to him.
        l.push_back(Registro("30", TesteImportacaoAlunos::Aluno(
                                       {{"CODIGO INEP", 800LL}, {"DEFICIENCIA", 1}, {"DEFICIENCIA CEGUEIRA", 1},
                                        {"RECURSOS AUXILIO LEDOR", 1}, {"MATRICULA CERTIDAO", kCertidao}})));
        l.push_back(Registro("40", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF7")}, {"CODIGO INEP", 700LL},
                                    {"CARGO", 1}, {"ACESSO CARGO", 4}, {"SITUACAO FUNCIONAL", 1}}));
        l.push_back(Registro("50", {{"CODIGO INEP", 700LL}, {"CODIGO TURMA INEP", 5001LL}}));
        // The two links of one student bring different items: transport comes with class 5001, the
        // specialised help with class 5002.
        l.push_back(Registro("60", {{"CODIGO INEP", 800LL}, {"CODIGO TURMA INEP", 5001LL},
                                    {"CODIGO TURMA ENTIDADE", QStringLiteral("10")}, {"CODIGO MATRICULA", 9001LL},
                                    {"UTILIZA TRANSPORTE", 1}, {"TRANSPORTE PUBLICO", 2},
                                    {"TRANSPORTE RODOVIARIO ONIBUS", 1}}));
        l.push_back(Registro("60", {{"CODIGO INEP", 800LL}, {"CODIGO TURMA INEP", 5002LL},
                                    {"CODIGO TURMA ENTIDADE", QStringLiteral("11")}, {"AEE BRAILLE", 1}}));
        return Escola(kEscolaInep, std::move(l));
    };
    // A duplicate shows up just in the tables named here. A new kind of item stored by the import
    // needs its table added, or the test will not see it doubled.
    const QStringList tabelas = {"TABALUNO", "TABSERVIDORES", "TABALUNONECESSIDADE", "TABALUNOSRECURSOS",
                                 "TABALUNOSTIPOSAEE", "TABALUNOSTRANSPORTES", "TABPROFESSORESNECESSIDADES",
                                 "TABSERVIDORESPOSGRADUACOES", "TABSERVIDORESOUTROSCURSOS", "TABESCOLA_PROFESSOR",
                                 "TABCARGOS"};
    // Gives texts such as "TABCARGOS=1", so the two runs compare as lists and a failure names the
    // table that grew.
    const auto contagens = [&] {
        QStringList c;
        for (const QString& t : tabelas)
            c << t + QLatin1Char('=') + QString::number(Quantidade(t));
        return c;
    };
    auto primeira = linhas();
    Importar(*primeira);
    const QStringList criticasPrimeira = Criticas();
    const QStringList depoisPrimeira = contagens();
    // Without this check the test could pass for nothing: a first run that stored no items would
    // have the same counts as a second one that stored none either.
    EXPECT_TRUE(depoisPrimeira.contains("TABALUNOSRECURSOS=1") && depoisPrimeira.contains("TABALUNOSTIPOSAEE=1")
                && depoisPrimeira.contains("TABALUNOSTRANSPORTES=1") && depoisPrimeira.contains("TABESCOLA_PROFESSOR=1"))
        << depoisPrimeira.join(' ').toStdString() << "\n" << criticasPrimeira.join('\n').toStdString();

    m_importacao = std::make_unique<TImportacaoCenso>();
    auto segunda = linhas();
    Importar(*segunda);
    EXPECT_EQ(contagens(), depoisPrimeira);
    // Checked in one direction. The second run may give fewer critics than the first, but each one
    // it gives must have been there before.
    for (const QString& critica : Criticas())
        EXPECT_TRUE(criticasPrimeira.contains(critica)) << critica.toStdString();
}

// Census enrolment code 9001 comes in a single record "60", for class 5001, yet it is expected in
// four minutes. The test lists all rows of TABALUNOATA before and after, so a code written into a
// wrong row shows up as well as one that is missing.
TEST_F(TesteImportacaoAlunos, CodigoDeMatriculaVaiParaAsLinhasDoAlunoNaAtaENasAtasDeClassificacao)
{
    const qint64 aluno = NovoAluno(QStringLiteral("PEDRO HENRIQUE SOUZA"), QString(), 800);
    // He shares the first minutes with the student but has no line in the file, so his row must
    // keep its empty code.
    const qint64 outro = NovoAluno(QStringLiteral("OUTRO ALUNO QUALQUER"));
    const int ata = NovaAta(10, 0, QString(), {{aluno, QStringLiteral("APROVADO")}, {outro, QStringLiteral("APROVADO")}});
    // These three minutes and semRelacao are made by the same call, apart from the first number
    // and the result. CLASSIFICADO, RECLASSIFICADO and AVANÇADO rows are to receive the code.
    const int classificacao = NovaAta(12, 0, QString(), {{aluno, QStringLiteral("CLASSIFICADO")}});
    const int reclassificacao = NovaAta(14, 0, QString(), {{aluno, QStringLiteral("RECLASSIFICADO")}});
    const int avanco = NovaAta(15, 0, QString(), {{aluno, QStringLiteral("AVANÇADO")}});
    // The counterexample: the same student with an ordinary APROVADO, under 13 where the file's
    // class is 10. His row here must stay empty, or codes would leak into the minutes of other
    // classes.
    const int semRelacao = NovaAta(13, 0, QString(), {{aluno, QStringLiteral("APROVADO")}});
    // Ties the first minutes to class 5001, the census code that the file's records "20" and "60"
    // carry.
    Executar("UPDATE TABATA SET CODIGOTURMAINEP = '5001' WHERE CODIGOATA = :A", {{"A", ata}});
    const auto linhas = [] {
        std::vector<std::unique_ptr<TRegistro>> l;
        l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", 10}, {"CODIGO TURMA INEP", 5001LL},
                                    {"ATENDIMENTO ESCOLARIZACAO", 1}}));
        l.push_back(Registro("30", TesteImportacaoAlunos::Aluno({{"CODIGO INEP", 800LL}})));
        l.push_back(Registro("60", {{"CODIGO INEP", 800LL}, {"CODIGO TURMA INEP", 5001LL},
                                    {"CODIGO TURMA ENTIDADE", QStringLiteral("10")}, {"CODIGO MATRICULA", 9001LL}}));
        return Escola(kEscolaInep, std::move(l));
    };
    // One text for each row, as "minutes:student=code". There is no COALESCE, and in SQL a null
    // makes the whole concatenation null, so the expected "minutes:student=" also demands that a
    // missing code be stored as empty text.
    const auto matriculas = [&] {
        return ListaValores("SELECT CODIGOATA || ':' || CODIGOALUNO || '=' || CODIGOMATRICULAINEP FROM TABALUNOATA "
                            "ORDER BY CODIGOATA, CODIGOALUNO");
    };
    const QStringList antes = matriculas();

    // A school inserted in this run has no minutes of its own to write.
    auto nova = linhas();
    Importar(*nova, 1);
    EXPECT_EQ(matriculas(), antes);

    // The lines are the same as in the first run; what changes in the call is the second argument,
    // 2 here and 1 above, for a school that was already there.
    m_importacao = std::make_unique<TImportacaoCenso>();
    auto existente = linhas();
    Importar(*existente, 2);
    const auto m = [&](int a, qint64 al, const char* v) {
        return QStringLiteral("%1:%2=%3").arg(a).arg(al).arg(QString::fromLatin1(v));
    };
    // The expected order is the order of creation, which relies on the codes of minutes and
    // students rising as they are made. Moving a NovaAta or NovoAluno call above means moving its
    // entry here.
    EXPECT_EQ(matriculas(), QStringList({m(ata, aluno, "9001"), m(ata, outro, ""), m(classificacao, aluno, "9001"),
                                         m(reclassificacao, aluno, "9001"), m(avanco, aluno, "9001"),
                                         m(semRelacao, aluno, "")}))
        << Criticas().join('\n').toStdString();
}

// Who was in a class is known once it is finalised and its minutes hold
// every student. An open class of the census year may already have minutes,
// made by one student's result (his transfer): the class's code and his go
// in, and a classmate is told the class is not finalised yet, not that he
// was never enrolled. A finalised class whose minutes lack the student, or
// an open class of another year, says that he was not in it.
TEST_F(TesteImportacaoAlunos, AlunoDeTurmaAindaNaoFinalizadaNaoEhDadoComoForaDela)
{
    // Just calendar 2 is made here; the loop below also uses calendar 1, which has to come from
    // the fixture.
    Executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
             "VALUES (2, '2020', 'CALENDARIO 2020', '2020-02-03', '2020-12-11')");
    for (const int calendario : {1, 2}) {
        // Course, grade and calendar share one number, so Serie = 2 in a case leads through course
        // 2 to the 2020 calendar.
        Executar("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (:C, :C, 'ENSINO FUNDAMENTAL')",
                 {{"C", calendario}});
        Executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME) VALUES (:C, :C, '1º ANO')", {{"C", calendario}});
    }
    // One entry for each student, with his class repeated in it. Entries of the same class must
    // agree on Serie and Situacao, because the class is created from the first one found.
    struct TCaso {
        int Turma;
        int Serie;
        const char* Situacao;
        qint64 Inep;
        const char* Nome;
    };
    const TCaso casos[] = {{10, 1, "EM ABERTA", 800, "PEDRO HENRIQUE SOUZA"},
                           {10, 1, "EM ABERTA", 801, "PAULO ROBERTO DIAS"},
                           {11, 1, "FINALIZADA", 802, "LUCAS MATEUS ROCHA"},
                           {12, 2, "EM ABERTA", 803, "TIAGO ANDRE MOURA"}};
    for (const int turma : {10, 11, 12}) {
        // Dereferenced without a test for the end, which holds as long as each number in the
        // loop's list appears in casos.
        const TCaso& caso = *std::find_if(std::begin(casos), std::end(casos), [&](const TCaso& c) { return c.Turma == turma; });
        // The subquery for the school works because there is a single row in TABESCOLA; with a
        // second school it would return more than one value.
        Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, SITUACAO) VALUES (:T, "
                 "(SELECT CODIGOESCOLA FROM TABESCOLA), :S, :N, :SITUACAO)",
                 {{"T", turma}, {"S", caso.Serie}, {"N", QStringLiteral("TURMA %1").arg(turma)},
                  {"SITUACAO", QString::fromUtf8(caso.Situacao)}});
    }
    std::vector<std::unique_ptr<TRegistro>> l;
    for (const int turma : {10, 11, 12})
        l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", turma}, {"CODIGO TURMA INEP", 5000LL + turma},
                                    {"ATENDIMENTO ESCOLARIZACAO", 1}}));
    // Filled in the order of casos, so alunos[0] is PEDRO and alunos[1] is PAULO in the minutes
    // and expectations below.
    QList<qint64> alunos;
    for (const TCaso& caso : casos) {
        alunos << NovoAluno(QString::fromUtf8(caso.Nome), QString(), caso.Inep);
        const QString pessoa = QStringLiteral("ALU%1").arg(caso.Inep);
        l.push_back(Registro("30", Aluno({{"CODIGO PESSOA ENTIDADE", pessoa}, {"CODIGO INEP", caso.Inep},
                                          {"NOME", QString::fromUtf8(caso.Nome)}})));
        // The codes are derived so that they can be recognised in the results: class 10 gives
        // 5010, and the student with census code 800 gets enrolment 9800.
        l.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", pessoa}, {"CODIGO INEP", caso.Inep},
                                    {"CODIGO TURMA INEP", 5000LL + caso.Turma},
                                    {"CODIGO TURMA ENTIDADE", QString::number(caso.Turma)},
                                    {"CODIGO MATRICULA", 9000LL + caso.Inep}}));
    }
    // The open class's minutes hold PEDRO's transfer only; the finalised
    // one's hold somebody else.
    const int aberta = NovaAta(10, 0, QString(), {{alunos[0], QStringLiteral("TRANSFERIDO")}});
    // PAULO stands in here for somebody else: the file puts him in class 10, and LUCAS, whom it
    // puts in class 11, is missing from these minutes. Class 12 gets no minutes at all.
    const int finalizada = NovaAta(11, 0, QString(), {{alunos[1], QStringLiteral("APROVADO")}});
    auto escola = Escola(kEscolaInep, std::move(l));
    Importar(*escola);

    // Both minutes receive their class's census code, though neither holds all the students the
    // file gives for the class.
    EXPECT_EQ(ListaValores("SELECT CODIGOATA || '=' || COALESCE(CODIGOTURMAINEP, '') FROM TABATA ORDER BY CODIGOATA"),
              (QStringList{QStringLiteral("%1=5010").arg(aberta), QStringLiteral("%1=5011").arg(finalizada)}));
    // PEDRO's transfer row takes 9800. PAULO's row stays empty, because his 9801 belongs to class
    // 10 and this row is in the minutes of class 11.
    EXPECT_EQ(ListaValores("SELECT CODIGOATA || ':' || CODIGOALUNO || '=' || COALESCE(CODIGOMATRICULAINEP, '') "
                           "FROM TABALUNOATA ORDER BY CODIGOATA"),
              (QStringList{QStringLiteral("%1:%2=9800").arg(aberta).arg(alunos[0]),
                           QStringLiteral("%1:%2=").arg(finalizada).arg(alunos[1])}));
    // The pattern keeps the critics on these two fields, and the list is compared whole and in
    // order: the class without minutes (12), then PAULO, LUCAS and TIAGO. PEDRO must have none,
    // since his code was written.
    EXPECT_EQ(Criticas().filter(QRegularExpression(QStringLiteral("^(Aluno|CODIGO TURMA ENTIDADE)\\|"))),
              (QStringList{QStringLiteral("CODIGO TURMA ENTIDADE|Não existe no sistema ata da turma regular com o "
                                          "código informado."),
                           QStringLiteral("Aluno|A turma regular de código '10' ainda não foi finalizada: o código de "
                                          "matrícula INEP 9801 do aluno vai para a linha dele na ata de resultados "
                                          "finais da turma, que é gerada quando a turma é finalizada. ")
                               + TLGPersistirImportacaoTurmaRegular::ImportarDeNovoAposFinalizar(),
                           QStringLiteral("Aluno|O aluno não esteve matriculado na turma regular de código '11'."),
                           QStringLiteral("Aluno|O aluno não esteve matriculado na turma regular de código '12'.")}));
}

// A file written by another system leaves the program's own codes empty:
// the student, his link and its class are found by their census codes alone.
TEST_F(TesteImportacaoAlunos, ArquivoDeOutroSistemaSemCodigosPropriosAchaAlunoETurmaPeloInep)
{
    const qint64 aluno = NovoAluno(QStringLiteral("PEDRO HENRIQUE SOUZA"), QString(), 800);
    const int ata = NovaAta(10, 0, QString(), {{aluno, QStringLiteral("APROVADO")}});
    // With the file's own class codes empty, 5001 is the value that can lead from the link to
    // these minutes.
    Executar("UPDATE TABATA SET CODIGOTURMAINEP = '5001' WHERE CODIGOATA = :A", {{"A", ata}});
    std::vector<std::unique_ptr<TRegistro>> l;
    // Another class first, so that the link's class is not merely the first one.
    l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", QVariant()}, {"CODIGO TURMA INEP", 5002LL},
                                {"ATENDIMENTO ESCOLARIZACAO", 1}}));
    l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", QVariant()}, {"CODIGO TURMA INEP", 5001LL},
                                {"ATENDIMENTO ESCOLARIZACAO", 1}}));
    // The empty QVariant replaces the base's ALU1; leaving the field out would keep that code in
    // the line.
    l.push_back(Registro("30", Aluno({{"CODIGO PESSOA ENTIDADE", QVariant()}, {"CODIGO INEP", 800LL}})));
    l.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", QVariant()}, {"CODIGO INEP", 800LL},
                                {"CODIGO TURMA ENTIDADE", QVariant()}, {"CODIGO TURMA INEP", 5001LL},
                                {"CODIGO MATRICULA", 9001LL}}));
    auto escola = Escola(kEscolaInep, std::move(l));
    Importar(*escola, 2);
    EXPECT_EQ(ContarAlunos(), 1) << "found, not added again";
    // The code arriving in this row shows that both halves of the link worked: 800 led to the
    // student and 5001 to the class, although 5002 comes first in the file.
    EXPECT_EQ(Valor("SELECT CODIGOMATRICULAINEP FROM TABALUNOATA WHERE CODIGOATA = :A AND CODIGOALUNO = :L",
                    {{"A", ata}, {"L", aluno}})
                  .toString(),
              "9001")
        << Criticas().join('\n').toStdString();
}

// Works in two parts: TipoPessoa is first asked directly about single records against a school
// that is not imported, then a second school goes through the import to count progress steps and
// stored rows.
TEST_F(TesteImportacaoAlunos, DespachanteSeparaServidoresDeAlunosEAvancaOProgressoUmaVezPorPessoa)
{
    using T = TLGPersistirImportacaoCensoProfessorAluno::EnTipoPessoa;
    // Two new people of the census (code 0): the teacher's record "50" and
    // the student's "60" both read 0.
    std::vector<std::unique_ptr<TRegistro>> l;
    // The kind of person comes from the links: a match in a record "50" means staff, one in a "60"
    // means a student.
    l.push_back(Registro("50", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF3")}, {"CODIGO INEP", 0}}));
    l.push_back(Registro("50", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF4")}, {"CODIGO INEP", 400LL}}));
    l.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU5")}, {"CODIGO INEP", 0}}));
    l.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU6")}, {"CODIGO INEP", 600LL}}));
    auto escola = Escola(kEscolaInep, std::move(l));
    // Census code 0 must not count as a match. PROF3 and ALU5 both have it, and if it did, both
    // would get the kind of whichever link was looked at first; their own codes have to decide.
    // The last case has 0 and no other key, and is nobody although two links also read 0.
    struct TCaso {
        const char* Nome;
        TCampos Campos;
        T Tipo;
    } casos[] = {
        {"servidor pelo INEP", {{"CODIGO INEP", 400LL}, {"CODIGO PESSOA ENTIDADE", "PROF4"}}, T::Servidor},
        {"aluno pelo INEP", {{"CODIGO INEP", 600LL}, {"CODIGO PESSOA ENTIDADE", "ALU6"}}, T::Aluno},
        {"aluno novo no censo", {{"CODIGO INEP", 0}, {"CODIGO PESSOA ENTIDADE", "ALU5"}}, T::Aluno},
        {"servidor novo no censo", {{"CODIGO INEP", 0}, {"CODIGO PESSOA ENTIDADE", "PROF3"}}, T::Servidor},
        {"INEP que ninguém mais tem", {{"CODIGO INEP", 999LL}, {"CODIGO PESSOA ENTIDADE", "ALU9"}}, T::Nenhum},
        {"sem INEP e sem chave", {{"CODIGO INEP", 0}}, T::Nenhum},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        auto pessoa = Registro("30", caso.Campos);
        EXPECT_EQ(TLGPersistirImportacaoCensoProfessorAluno::TipoPessoa(escola.get(), pessoa.get()), caso.Tipo);
    }

    // Three records "30" (one without fields, one of nobody): three steps.
    std::vector<std::unique_ptr<TRegistro>> pessoas;
    pessoas.push_back(Registro("30", Aluno({{"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU5")}})));
    pessoas.push_back(Registro("30", {}));
    pessoas.push_back(Registro("30", {{"CODIGO INEP", 999LL}}));
    // Makes ALU5 a student. It is a link and not a person, so it must add no step to the progress.
    pessoas.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU5")}}));
    auto importada = Escola(kEscolaInep, std::move(pessoas));
    Importar(*importada, 1);
    // A person who is skipped still counts as a step, otherwise the progress would stop short of
    // its end.
    EXPECT_EQ(m_progresso.Passos, 3);
    // Just ALU5 is stored; the record without fields and the one with the unknown code 999 leave
    // no row in either table.
    EXPECT_EQ(ContarAlunos(), 1);
    EXPECT_EQ(Quantidade("TABSERVIDORES"), 0);
}

// The logic objects a persister needs are made for it when missing and
// freed after it; one that was already there (an open window's) stays.
TEST_F(TesteImportacaoAlunos, PessoasLiberamSoAsLogicasQueCriaram)
{
    // A student and a staff member in one file, so that a single run needs the logic of both. The
    // database is not emptied between runs, which does no harm here because no rows are counted.
    const auto importar = [this] {
        std::vector<std::unique_ptr<TRegistro>> l;
        l.push_back(Registro("30", Aluno({})));
        l.push_back(Registro("30", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF2")},
                                    {"NOME", QStringLiteral("ANA PROFESSORA LIMA")},
                                    {"DATA NASCIMENTO", QDate(1975, 1, 2)}}));
        l.push_back(Registro("40", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF2")}, {"CARGO", 1}}));
        auto escola = Escola(kEscolaInep, std::move(l));
        Importar(*escola, 2);
    };
    // Puts the static functions of four separate classes behind one shape, so that the same steps
    // run for each. Geracao is 0 when there is no object and otherwise serves to recognise the one
    // that is there.
    struct TLogica {
        const char* Nome;
        std::function<unsigned long long()> Geracao;
        std::function<void()> Criar;
        std::function<void()> Liberar;
    } logicas[] = {
        {"alunos", [] { return TLGAlunos::Geracao(); }, [] { TLGAlunos::Criar(); }, [] { TLGAlunos::Liberar(); }},
        {"servidores", [] { return TLGServidores::Geracao(); }, [] { TLGServidores::Criar(); },
         [] { TLGServidores::Liberar(); }},
        {"atas", [] { return TLGAtas::Geracao(); }, [] { TLGAtas::Criar(); }, [] { TLGAtas::Liberar(); }},
        {"escolas", [] { return TLGEscolas::Geracao(); }, [] { TLGEscolas::Criar(); }, [] { TLGEscolas::Liberar(); }},
    };
    for (const TLogica& logica : logicas) {
        SCOPED_TRACE(logica.Nome);
        // Starts from a known state: an object left over from earlier would be taken for an open
        // window's and kept, and the expectation of 0 would fail.
        logica.Liberar();
        importar();
        EXPECT_EQ(logica.Geracao(), 0ULL) << "made for the run, freed after it";
        logica.Criar();
        // The number is kept, and not just the fact that an object exists, so that one freed and
        // made again during the run is not mistaken for the one that was there.
        const auto antes = logica.Geracao();
        importar();
        EXPECT_EQ(logica.Geracao(), antes) << "the one already there stays";
        // Frees what this pass created itself, so that it does not outlive the test.
        logica.Liberar();
    }
}

}  // namespace
