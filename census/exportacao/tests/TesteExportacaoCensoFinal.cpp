// The final census: the situation rule and records 89 to 91 on their own,
// then the export of a school on a real database through the real
// "Ostravim" package: its checks, its file, its critics and its errors.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsEsquema.h"
#include "ClsListaCriticas.h"
#include "ClsParser.h"
#include "ClsRegistroLogicas.h"
#include "ClsServidor.h"
#include "DocumentosTeste.h"
#include "EnumResultado.h"
#include "ProgressoTeste.h"
#include "SuporteAcesso.h"
#include "SuporteCenso.h"
#include "UntCaminhos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoFinal.h"
#include "UntRegistrosCensoFinal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Censo00;

// The same result can give a different situation code at another stage. Aprovado gives 5 at stage
// 14, 6 at stage 41 and 7 at stage 1, while Transferido gives 1 at both stages tried. Cursando at
// stage 14 gives 0, the case that record 90 turns into a critic further down.
TEST(CensoFinal, SituacaoPorResultadoEEtapa)
{
    struct TCaso {
        EnResultado::Valores Resultado;
        int Etapa;
        int Situacao;
    };
    const TCaso casos[] = {
        {EnResultado::Transferido, 1, 1},  {EnResultado::Transferido, 41, 1}, {EnResultado::Evadido, 14, 2},
        {EnResultado::Desistente, 14, 2},  {EnResultado::Falecido, 14, 3},    {EnResultado::Classificado, 1, 5},
        {EnResultado::Aprovado, 41, 6},    {EnResultado::Aprovado, 14, 5},    {EnResultado::Aprovado, 1, 7},
        {EnResultado::Promovido, 70, 6},   {EnResultado::Reprovado, 14, 4},   {EnResultado::Retido, 2, 7},
        {EnResultado::Cursando, 14, 0},    {EnResultado::Cursando, 39, 7},    {EnResultado::Reprovado, 39, 4},
    };
    // A failed row doesn't stop the loop, so the message prints the result and the stage to tell
    // the rows apart.
    for (const TCaso& c : casos)
        EXPECT_EQ(CensoFinal::SituacaoCenso(c.Resultado, c.Etapa), c.Situacao)
            << EnResultado::ToStr(c.Resultado).toStdString() << " " << c.Etapa;
}

namespace {

// A student that passes the checks of record 90. Tests copy it and spoil chosen fields, so a
// critic can be traced to the field changed. Stage 14 with Aprovado is what makes the expected
// situation 5.
TAlunoSituacaoCenso AlunoFinal()
{
    TAlunoSituacaoCenso a;
    a.CodigoAluno = 5;
    a.CodigoAlunoInep = 123456789012;
    a.CodigoTurma = 10;
    a.CodigoEscola = 7;
    a.Etapa = 14;
    a.Modalidade = 1;
    a.TurmaInep = QStringLiteral("1234567");
    a.MatriculaInep = 987654321;
    a.Resultado = EnResultado::Aprovado;
    return a;
}

// Puts each critic on one line as module|code|field|value|description, in list order. An empty
// value leaves two bars together, as in "Turmas|10|Código turma INEP||Valor...". The module and
// the code matter here because records 90 and 91 raise critics on both classes and students.
QStringList CriticasComModulo(const TListaCriticas& criticas)
{
    QStringList textos;
    for (int i = 0; i < criticas.GetCount(); ++i) {
        const TCritica* c = criticas.GetItens(i);
        textos << QStringList{c->Modulo(), c->Codigo(), c->Campo(), c->Valor(), c->Descricao()}.join('|');
    }
    return textos;
}

}  // namespace

TEST(CensoFinal, Registros90E91ComAsColunasDoLayoutEAsSuasCriticas)
{
    auto escola = EscolaCompleta();
    TListaCriticas criticas;
    std::unique_ptr<TRegistro> r90((new TRegistro90)->Preencher(AlunoFinal(), *escola, criticas));
    // Comparing the whole list of names with the layout catches a missing, extra or misplaced
    // column, which checking single values would not.
    EXPECT_EQ(NomesCampos(*r90), ColunasLayout("90", CaminhoLayoutCensoFinal()));
    VerificarCampos(*r90, {"CODIGO TURMA INEP=1234567", "SITUACAO=5", "CODIGO MATRICULA=987654321"});

    // Record 91: a class the census knows sends neither modality nor stage.
    std::unique_ptr<TRegistro> r91((new TRegistro91)->Preencher(AlunoFinal(), *escola, criticas));
    EXPECT_EQ(NomesCampos(*r91), ColunasLayout("91", CaminhoLayoutCensoFinal()));
    // The student does have an enrolment code, 987654321, yet record 91 leaves that column empty.
    VerificarCampos(*r91, {"CODIGO MATRICULA=(vazio)", "CODIGO MODALIDADE=(vazio)", "CODIGO ETAPA=(vazio)"});
    // An empty class code and "0" both count as no code, so modality 1 and stage 14 are sent to
    // describe the class instead.
    for (const char* turmaInep : {"", "0"}) {
        TAlunoSituacaoCenso a = AlunoFinal();
        a.TurmaInep = QString::fromUtf8(turmaInep);
        std::unique_ptr<TRegistro> r((new TRegistro91)->Preencher(a, *escola, criticas));
        VerificarCampos(*r, {"CODIGO MODALIDADE=1", "CODIGO ETAPA=14"});
    }
    // All four records so far wrote to the same list, and two of them had no usable class code,
    // yet class 10 may be named only once. The assertion stops the test here because the next
    // check reads item 0.
    ASSERT_EQ(criticas.GetCount(), 1) << CriticasComModulo(criticas).join('\n').toStdString();
    EXPECT_EQ(CriticasComModulo(criticas)[0], U8("Turmas|10|Código turma INEP||Valor do campo não informado. O campo "
                                                 "'Código turma INEP' é uma informação obrigatória."));

    // A class code typed with letters, an INEP code of 11 digits, a student
    // still studying: critics, and the rest of the line.
    TListaCriticas outras;
    TAlunoSituacaoCenso a = AlunoFinal();
    a.TurmaInep = QStringLiteral("12A45");
    a.CodigoAlunoInep = 12345678901;
    a.Resultado = EnResultado::Cursando;
    // Zero stands for an enrolment code not informed, so its critic shows an empty value and not
    // "0".
    a.MatriculaInep = 0;
    std::unique_ptr<TRegistro> r((new TRegistro90)->Preencher(a, *escola, outras));
    // CODIGO ALUNO ENTIDADE=5 shows that the refused fields don't keep the others from being
    // filled.
    VerificarCampos(*r, {"CODIGO TURMA INEP", "CODIGO ALUNO INEP", "CODIGO MATRICULA", "SITUACAO",
                         "CODIGO ALUNO ENTIDADE=5"});
    // The lists are compared in order: class code, student code, enrolment, result. Moving a check
    // inside the record changes this order and fails the test.
    EXPECT_EQ(CriticasComModulo(outras),
              (QStringList{U8("Turmas|10|Código turma INEP|12A45|Valor do campo inválido."),
                           U8("Alunos|5|Código aluno INEP|12345678901|Valor do campo inválido. O campo 'Código aluno "
                              "INEP' está com tamanho diferente do especificado."),
                           U8("Alunos|5|Código da matrícula||O campo 'Código da matrícula' é obrigatório para os alunos "
                              "que foram admitidos na escola até a data de referência do censo."),
                           U8("Alunos|5|Resultado final|CURSANDO|Não foi possível identificar a situação final do aluno "
                              "através do seu resultado final. A informação é obrigatória.")}));
}

TEST(CensoFinal, Registro89DoGestor)
{
    auto escola = EscolaCompleta();
    TServidor gestor;
    gestor.SetCodigo(41);
    gestor.SetNome(QStringLiteral("MARIA DA SILVA"));
    gestor.SetCPF(QStringLiteral("123.456.789-09"));
    gestor.SetEmail(QStringLiteral("maria@escola.br"));
    // The post is set on the link between the manager and school 7, not on the manager; the
    // Diretor link is what gives CARGO DIRETOR=1 below.
    auto vinculo = std::make_unique<TVinculoServidorEscola>();
    vinculo->SetCodigoEscola(7);
    vinculo->SetTipoCargo(EnTipoCargoEscola::Diretor);
    // The manager's list takes ownership of the link, so vinculo is empty from here on.
    gestor.VinculosEscolas()->Adiciona(std::move(vinculo));
    TListaCriticas criticas;
    std::unique_ptr<TRegistro> r((new TRegistro89)->Preencher(*escola, &gestor, criticas));
    EXPECT_EQ(Criticas(criticas), QStringList());
    EXPECT_EQ(NomesCampos(*r), ColunasLayout("89", CaminhoLayoutCensoFinal()));
    // The CPF is entered as 123.456.789-09 and goes out as digits alone, 12345678909.
    VerificarCampos(*r, {"CODIGO ESCOLA INEP=35000017", "CPF DIRETOR=12345678909", "DIRETOR=MARIA DA SILVA",
                         "CARGO DIRETOR=1", "EMAIL DIRETOR=maria@escola.br"});

    // This CPF has the right number of digits but is one of the refused numbers. The name is a
    // single word ending in four letters A, and gets one critic, not one for each broken rule.
    gestor.SetCPF(QStringLiteral("000.000.001-91"));
    gestor.SetNome(QStringLiteral("MARIAAAA"));
    TListaCriticas recusas;
    r.reset((new TRegistro89)->Preencher(*escola, &gestor, recusas));
    VerificarCampos(*r, {"CPF DIRETOR", "DIRETOR"});
    // The critic quotes the CPF as it was entered, with its punctuation, so the user can find it
    // in the form.
    EXPECT_EQ(Criticas(recusas),
              (QStringList{U8("CPF do diretor|000.000.001-91|Campo 'CPF' com valor inválido."),
                           U8("Diretor/Responsável|MARIAAAA|Valor do campo inválido. O valor do campo deve possuir mais "
                              "de uma palavra e não pode conter mais de 4 dígitos repetidos.")}));
    // The two invalid numbers are known by their digits, in whatever form the
    // row keeps them.
    for (const char* invalido : {"00000000191", "000000001-91", "000.000.000-00", "00000000000"}) {
        gestor.SetCPF(QString::fromLatin1(invalido));
        // A new list for each number keeps the critics of one round out of the next.
        TListaCriticas invalidas;
        r.reset((new TRegistro89)->Preencher(*escola, &gestor, invalidas));
        // The name is still MARIAAAA and raises its own critic each time, so only the critics of
        // the CPF are compared.
        EXPECT_EQ(Criticas(invalidas).filter(QStringLiteral("CPF do diretor")),
                  QStringList{U8("CPF do diretor|%1|Campo 'CPF' com valor inválido.").arg(QLatin1String(invalido))})
            << invalido;
    }

    TListaCriticas semGestor;
    // A school without a manager passes a null pointer. The record must still be built, with a
    // critic for each of the four missing data.
    r.reset((new TRegistro89)->Preencher(*escola, nullptr, semGestor));
    EXPECT_EQ(semGestor.GetCount(), 4) << "CPF, name, post and e-mail";
}

// ----- the export on a real database -----

namespace {

// A file that can't be opened reads as an empty string, so a missing file shows up as a failed
// comparison. Latin-1 turns each byte into one character, which is how the accents in the error
// report are matched.
QString LerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// What a final census test leaves behind it: the progress window, the
// exporters, the settings.
void EncerrarCensoFinal()
{
    // The progress window is a member of the fixture, so the global pointer to it must be cleared
    // before the fixture is destroyed.
    Progresso::Definir(nullptr);
    TLGExportacaoCensoFinal::Liberar();
    TLGExportacaoCenso::Liberar();
    RegistroLogicas::Limpar();
    TLGConfiguracoes::Liberar();
}

// Sets up the smallest school that exports without critics: school 7, its manager 41, one closed
// course, one class and two students. Tests change a few rows with SQL, queue an answer if a
// question is expected, and then call Exportar.
class TesteCensoFinal : public TesteAdministrador {
protected:
    void SetUp() override
    {
        TesteAdministrador::SetUp();
        TLGConfiguracoes& config = TLGConfiguracoes::Criar();
        // The base year must match the school year of the calendar and the year of the initial
        // sending inserted below, both 2019.
        config.SetAnoBaseCensoFinal(2019);
        m_layout = CaminhoLayoutCensoFinal();
        Progresso::Definir(&m_progresso);
        Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, SITUACAO, CODIGOGESTOR) "
                 "VALUES (7, '35000017', 'ESCOLA CENTRAL', 1, 41)");
        Executar("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME, CPF, EMAIL) "
                 "VALUES (41, 'MARIA DA SILVA', '123.456.789-09', 'maria@escola.br')");
        // The post is looked up by its name, so the test doesn't depend on the code the database
        // gives it.
        Executar("INSERT INTO TABESCOLA_PROFESSOR (CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO) "
                 "VALUES (41, 7, (SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = 'DIRETOR'))");
        Executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, PERIODOANO, TITULO) "
                 "VALUES (1, '2019', 'INTEGRAL', 'CALENDARIO 2019')");
        Executar("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, CODIGOMODALIDADE, CODIGOETAPA, NOME) "
                 "VALUES (1, 1, 1, 4, 'FUNDAMENTAL')");
        // A closed course lets the export go on; with 'SIM' it stops before the file, as
        // VerificacoesAntesDoArquivo checks.
        Executar("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (7, 1, 'NÃO')");
        // Class code 1234567 and stage 14 come back in the expected lines: the first in its own
        // column, the second through the situation 5 of an approved student.
        Executar("INSERT INTO TABATA (CODIGOATA, CODIGOCALENDARIO, CODIGOTURMACENSO, CODIGOESCOLA, CODIGOCURSO, "
                 "CODIGOTURMAINEP, CODIGOSERIEETAPA) VALUES (1, 1, 10, 7, 1, '1234567', 14)");
        // Student 1 sent in the school's initial census and approved;
        // student 2 admitted later and transferred.
        const char* alunos[][3] = {{"1", "123456789011", "APROVADO"}, {"2", "123456789012", "TRANSFERIDO"}};
        // Both students get the same enrolment code in the minutes, so a blank enrolment in record
        // 91 comes from the record and not from the data.
        for (const auto& a : alunos) {
            Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOALUNOINEP) VALUES (:A, 'ALUNO X', :I)",
                     {{"A", a[0]}, {"I", a[1]}});
            Executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, RESULTADOFINAL, CODIGOMATRICULAINEP) "
                     "VALUES (1, :A, :R, '98765432')",
                     {{"A", a[0]}, {"R", a[2]}});
        }
        // The initial export marks its sending twice: for the student grid
        // and for its base year.
        Executar("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (1, 1, 7)");
        // Only student 1 has these marks, and they name school 7. That is what puts him in record
        // 90 and student 2 in record 91.
        Executar("INSERT INTO TABALUNOSCENSOINICIAL (CODIGOALUNO, ANOCENSO, CODIGOESCOLA) VALUES (1, 2019, 7)");
    }
    // "student:school:enrolment" of each sending to the final census.
    QString EnviadosCensoFinal() const
    {
        // CENSO = 2 selects the final census and 1 the initial one. A missing enrolment shows as
        // '-'. With no rows LIST gives null, which becomes the empty string that one test expects.
        return Confirmado("SELECT LIST(X, ' ') FROM (SELECT CODIGOALUNO || ':' || CODIGOESCOLA || ':' || "
                          "COALESCE(CODIGOMATRICULAINEP, '-') AS X FROM TABALUNOSCENSO WHERE CENSO = 2 "
                          "ORDER BY CODIGOALUNO)")
            .toString();
    }
    // The exporters and settings are released first, while what the base fixture set up is still
    // in place.
    void TearDown() override
    {
        EncerrarCensoFinal();
        TesteAdministrador::TearDown();
    }
    // Runs the whole export of school 7 and returns the path of the file whether or not it was
    // written, so callers must check that it exists.
    QString Exportar()
    {
        TUsoLogica<TLGExportacaoCenso> coordenador;
        auto escola = coordenador->CarregarEscola(7);
        const QString arquivo = m_pasta.filePath("FINAL.txt");
        // Some tests export more than once to the same path; without this, a file from an earlier
        // round would pass for the new one.
        QFile::remove(arquivo);
        // Mensagens() then holds only what this export shows. Answers queued by the test
        // beforehand stay in the queue.
        Dialogos::LimparExibidos();
        coordenador->ExportarCensoFinal(*escola, m_layout, arquivo);
        return arquivo;
    }

    QString m_layout;
    TProgressoTeste m_progresso;
    QTemporaryDir m_pasta;
};

}  // namespace

TEST_F(TesteCensoFinal, EscolaComAtasGeraOArquivoEORegistro)
{
    // The school's earlier sending, of a student no longer in its minutes;
    // a student relocated to another class, sent by that class's minutes.
    Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (3, 'ALUNO ANTIGO')");
    Executar("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (3, 2, 7)");
    // Student 3 is both the old sending and the relocated student. He must appear neither in the
    // file nor among the sendings recorded afterwards.
    Executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, RESULTADOFINAL) VALUES (1, 3, 'REMANEJADO')");
    const QString arquivo = Exportar();
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    // Student 1, approved at stage 14, ends in 5; student 2, transferred, ends in 1. The file ends
    // its lines with CR LF, and skipping empty parts drops the piece after the last one.
    EXPECT_EQ(LerArquivo(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              (QStringList{"89|35000017|12345678909|MARIA DA SILVA|1|maria@escola.br",
                           "90|35000017|10|1234567|123456789011|1|98765432|5",
                           "91|35000017|10|1234567|123456789012|2|||||1"}));
    EXPECT_EQ(UltimaLinhaLog(), U8("GERAÇÃO DO ARQUIVO DO CENSO FINAL DA ESCOLA N° 7."));
    EXPECT_FALSE(m_progresso.Aberto);
    // Both recorded as sent to the final census, in place of the earlier sending.
    EXPECT_EQ(EnviadosCensoFinal(), "1:7:98765432 2:7:98765432");
}

// Sent to the initial census by another school, the student was admitted
// to this one after it; the final file nothing wrote records nothing.
TEST_F(TesteCensoFinal, EnviadoAoCensoInicialPorOutraEscolaVaiComoAdmitido)
{
    Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME, SITUACAO) VALUES (8, 'OUTRA ESCOLA', 1)");
    Executar("UPDATE TABALUNOSCENSO SET CODIGOESCOLA = 8 WHERE CODIGOALUNO = 1");
    // Both marks of the sending move to school 8, so neither still ties the student to school 7.
    Executar("UPDATE TABALUNOSCENSOINICIAL SET CODIGOESCOLA = 8 WHERE CODIGOALUNO = 1");
    const QString arquivo = Exportar();
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    // The first line, record 89 of the manager, is left out. Student 1 changes from record 90 to
    // 91 but keeps situation 5.
    EXPECT_EQ(LerArquivo(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1),
              (QStringList{"91|35000017|10|1234567|123456789011|1|||||5",
                           "91|35000017|10|1234567|123456789012|2|||||1"}));

    // A student still studying at stage 14 has situation 0, which raises a critic and stops the
    // second export.
    Executar("UPDATE TABALUNOATA SET RESULTADOFINAL = 'CURSANDO' WHERE CODIGOALUNO = 1");
    // The first export did record its sendings. They are removed so that an empty list proves the
    // second one recorded nothing.
    Executar("DELETE FROM TABALUNOSCENSO WHERE CENSO = 2");
    // Declines the offer to open the error report.
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    Exportar();
    EXPECT_EQ(EnviadosCensoFinal(), QString());
}

// A class without its census code is named once, however many of its
// students are sent; the report names the class and the students by name
// beside their codes.
TEST_F(TesteCensoFinal, TurmaSemCodigoUmaVezSoENomesNoRelatorio)
{
    Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (10, 7, '5º ANO B')");
    Executar("UPDATE TABATA SET CODIGOTURMAINEP = NULL");
    // Gives the second critic of the report, this one about a student; the missing class code
    // gives the first.
    Executar("UPDATE TABALUNO SET CODIGOALUNOINEP = NULL, NOME = 'BRUNO DA SILVA' WHERE CODIGOALUNO = 2");
    QList<QUrl> abertos;
    // Opened documents are noted in the list instead of being shown, so the test can count them.
    // The list is declared first and so outlives this object.
    TDocumentosTeste documentos(abertos);
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    const QString arquivo = Exportar();
    EXPECT_FALSE(QFile::exists(arquivo));
    ASSERT_EQ(abertos.size(), 1);
    const QString pagina = LerArquivo(CaminhoExportFile());
    EXPECT_EQ(pagina.count(U8("Número do erro ")), 2) << pagina.toStdString();
    // The report is HTML, so the apostrophe after the field name is searched for in its escaped
    // form.
    EXPECT_EQ(pagina.count(U8("Código turma INEP&#39; é uma informação obrigatória")), 1) << "one critic of the class";
    EXPECT_TRUE(pagina.contains(U8("10 - 5º ANO B"))) << "the class by its name";
    EXPECT_TRUE(pagina.contains(U8("2 - BRUNO DA SILVA"))) << "the student by his name";
}

TEST_F(TesteCensoFinal, VerificacoesAntesDoArquivo)
{
    struct TCaso {
        const char* Sql;
        const char* Mensagem;
    };
    const TCaso casos[] = {
        {"UPDATE TABESCOLA_CURSO SET CURSOATIVO = 'SIM'",
         "Não foi possível gerar o arquivo pois ainda existe(m) curso(s) vinculado(s) ao ano base '2019'. É necessário "
         "que todos os cursos vinculados a este ano letivo sejam finalizados, pois os dados são recuperados das atas de "
         "resultados finais."},
        {"UPDATE TABESCOLA SET CODIGOGESTOR = NULL",
         "Não foi possível gerar o arquivo, pois a escola não possui os dados do responsável informados, na guia "
         "Autenticação no cadastro da escola."},
        {"DELETE FROM TABALUNOATA",
         "Não foi possível gerar o arquivo, pois não existiram alunos matriculados nas escolas selecionadas, no ano "
         "letivo do censo '2019'."},
    };
    // A first-half course of the base year still open.
    Executar(U8("UPDATE TABCALENDARIOS SET PERIODOANO = '1° SEMESTRE'"));
    // Each case breaks one thing and expects exactly one message. The course and the manager are
    // restored at the end of each round, but the deleted minutes are not, so that case has to stay
    // last.
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Sql);
        Executar(QString::fromUtf8(c.Sql));
        const QString arquivo = Exportar();
        EXPECT_EQ(Mensagens(), QStringList{U8(c.Mensagem)});
        EXPECT_FALSE(QFile::exists(arquivo));
        Executar("UPDATE TABESCOLA_CURSO SET CURSOATIVO = 'NÃO'");
        Executar("UPDATE TABESCOLA SET CODIGOGESTOR = 41");
    }
}

// An open course of the specialised service or of complementary activities,
// which has no minutes and whose year is never closed, holds nothing back.
TEST_F(TesteCensoFinal, CursoAbertoDeAEEOuComplementarNaoImpedeOArquivo)
{
    Executar("UPDATE TABESCOLA_CURSO SET CURSOATIVO = 'SIM'");
    // The same open course, which stops the export under modality 1, must let it through under 5
    // and 6.
    for (const int modalidade : {5, 6}) {
        SCOPED_TRACE(modalidade);
        Executar("UPDATE TABCURSO SET CODIGOMODALIDADE = :M", {{"M", modalidade}});
        const QString arquivo = Exportar();
        EXPECT_EQ(Mensagens(),
                  QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
        EXPECT_TRUE(QFile::exists(arquivo));
    }
}

TEST_F(TesteCensoFinal, CriticasImpedemOArquivoEOferecemORelatorioDeErros)
{
    Executar("UPDATE TABALUNOATA SET RESULTADOFINAL = 'CURSANDO' WHERE CODIGOALUNO = 1");
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    const QString arquivo = Exportar();
    EXPECT_EQ(Mensagens(), QStringList{U8("Ocorreram erros durante a validação dos dados. Não foi possível gerar o "
                                          "arquivo de exportação da situação dos alunos. \nDeseja visualizar os erros "
                                          "agora?")});
    EXPECT_FALSE(QFile::exists(arquivo));
    ASSERT_EQ(abertos.size(), 1);
    const QString pagina = LerArquivo(CaminhoExportFile());
    EXPECT_TRUE(pagina.contains(U8("Resultado final"))) << "the student's critic is listed";
    // The last log entry is the viewing of the report, written after the user answered yes.
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO RELATÓRIO DE ERROS DO CENSO ESCOLAR"));
}

TEST_F(TesteCensoFinal, PacoteAusenteMostraOErroEmVezDeSeCalar)
{
    // The export package is looked for under the program directory, so pointing that at an empty
    // folder makes it impossible to load.
    QTemporaryDir vazia;
    const QByteArray antes = qgetenv("VELKOR_PROGRAM_DIR");
    qputenv("VELKOR_PROGRAM_DIR", vazia.path().toLocal8Bit());
    const QString arquivo = Exportar();
    // Restored before any assertion, because a failed ASSERT leaves the test at once and later
    // tests would inherit the empty folder.
    qputenv("VELKOR_PROGRAM_DIR", antes);
    ASSERT_EQ(Mensagens().size(), 1);
    // Only the start of the message is fixed; the rest is the detail of the error, which must name
    // the package.
    EXPECT_TRUE(Mensagens()[0].startsWith(U8("Ocorreu um erro inesperado ao exportar os dados. A exportação não pôde "
                                             "ser realizada.\n")))
        << Mensagens()[0].toStdString();
    EXPECT_TRUE(Mensagens()[0].contains("Ostravim")) << Mensagens()[0].toStdString();
    EXPECT_FALSE(QFile::exists(arquivo));
    // The progress window must be closed after an error too, not only after a successful export.
    EXPECT_FALSE(m_progresso.Aberto);
}

TEST_F(TesteCensoFinal, CancelarNaoMostraNada)
{
    // Makes the test window cancel at step 1. A cancelled export is not an error, so it shows no
    // message and leaves no file.
    m_progresso.CancelarNoPasso = 1;
    const QString arquivo = Exportar();
    EXPECT_EQ(Mensagens(), QStringList());
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_FALSE(m_progresso.Aberto);
}

// ----- a database of the first release, brought up to date -----

namespace {

// Its initial census of 2026 sent two students of its 5th year A; a third
// one, in the class's minutes too, was not sent. The initial census was
// already set to 2027 when a program that keeps each year's sendings first
// opened it.
class TesteCensoFinalBancoAnterior : public TesteAcesso {
protected:
    // Builds the old database, updates it and puts it in the place of the one the fixture would
    // use.
    void PrepararArquivo(const QString& arquivo) override
    {
        const QString anterior = BancoTeste::BancoPrimeiraVersao();
        // Must come before the update: the updater then finds sendings made for 2026 in a database
        // whose initial census already says 2027, and has to give them the right year.
        BancoTeste::ExecutarOutraConexao(anterior,
                                         QStringLiteral("UPDATE TABCONFIGURACOES SET ANOBASECENSOINICIAL = 2027"));
        Esquema::Atualizar(anterior, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());
        // QFile::copy doesn't overwrite, so the existing file has to go first.
        ASSERT_TRUE(QFile::remove(arquivo));
        ASSERT_TRUE(QFile::copy(anterior, arquivo));
    }
    void SetUp() override
    {
        TesteAcesso::SetUp();
        // The database's own administrator.
        ASSERT_NE(Acesso::Logar(QStringLiteral("ADMIN"), QStringLiteral("VELKOR")), nullptr);
        // The final census is of 2026 while the initial one is already at 2027, so the exporter
        // must look for the sendings of its own base year.
        TLGConfiguracoes::Criar().SetAnoBaseCensoFinal(2026);
        Progresso::Definir(&m_progresso);
    }
    void TearDown() override
    {
        EncerrarCensoFinal();
        TesteAcesso::TearDown();
    }

    TProgressoTeste m_progresso;
    QTemporaryDir m_pasta;
};

}  // namespace

// The final census of 2026 sends the two students as sent in its initial
// census (record 90, with the enrolment codes the census returned), and
// only the third one as admitted after it (record 91).
TEST_F(TesteCensoFinalBancoAnterior, EnviadosAntesDaAtualizacaoVaoComoEnviadosNoCensoFinalDoAno)
{
    // The school's code is whatever the old database gave it, so it is found by its INEP code. No
    // row would give 0, which the next line refuses.
    const int escola = Valor("SELECT CODIGOESCOLA FROM TABESCOLA WHERE CODIGOESCOLAINEP = '31123456'").toInt();
    ASSERT_GT(escola, 0);
    // The year finished as the school leaves it for the final census: its
    // course closed, every result given, the census's codes of the class
    // and of the enrolments it returned in the minutes.
    Executar("UPDATE TABESCOLA_CURSO SET CURSOATIVO = 'NÃO' WHERE CODIGOESCOLA = :E", {{"E", escola}});
    // A result left as CURSANDO could raise a critic and stop the file. Students with another
    // result keep it, which is why the third one ends in 1 and not 5.
    Executar("UPDATE TABALUNOATA SET RESULTADOFINAL = 'APROVADO' WHERE RESULTADOFINAL = 'CURSANDO'");
    Executar("UPDATE TABATA SET CODIGOTURMAINEP = '12345678'");
    // Copies to the minutes the enrolment codes kept with the initial sending. The EXISTS leaves
    // alone students who were not sent, whose code the subquery would otherwise set to null.
    Executar("UPDATE TABALUNOATA L SET CODIGOMATRICULAINEP = (SELECT X.CODIGOMATRICULAINEP FROM TABALUNOSCENSO X "
             "WHERE X.CODIGOALUNO = L.CODIGOALUNO AND X.CENSO = 1) WHERE EXISTS (SELECT 1 FROM TABALUNOSCENSO X "
             "WHERE X.CODIGOALUNO = L.CODIGOALUNO AND X.CENSO = 1)");
    const QString arquivo = m_pasta.filePath("FINAL2026.txt");
    const QStringList linhas = ExportarCensoFinal(escola, arquivo);
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    // The enrolments 300000000011 and 300000000022 show that the codes kept by the old database
    // survive the update and reach record 90.
    EXPECT_EQ(linhas.mid(1),
              (QStringList{"90|31123456|1|12345678|210000000011|1|300000000011|5",
                           "90|31123456|1|12345678|210000000022|2|300000000022|5",
                           "91|31123456|1|12345678|210000000033|3|||||1"}));
}
