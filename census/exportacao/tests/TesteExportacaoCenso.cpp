// The initial census export on a real database: the run of one school
// through the real parser package, the line numbers it stores (and keeps
// when storing fails), the critics report, and the export window as the user
// drives it.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsParser.h"
#include "ClsCampo.h"
#include "ClsDataSet.h"
#include "ClsRegistro.h"
#include "ClsRegistroLogicas.h"
#include "DocumentosTeste.h"
#include "JanelasTeste.h"
#include "PaginaTeste.h"
#include "ProgressoTeste.h"
#include "SuporteAcesso.h"
#include "SuporteCenso.h"
#include "SuporteEscolaCenso.h"
#include "SuporteExportacaoCenso.h"
#include "SuportePessoasCenso.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntImpressaoRelatorioErrosCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGEscolas.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoFinal.h"
#include "UntLGExportacaoCensoInicial.h"
#include "UntLGAlunos.h"
#include "UntLGServidores.h"
#include "UntRegistro30.h"
#include "UntRegistro60.h"
#include "ClsAluno.h"
#include "EnumTipoMediacao.h"
#include "EnumTipoTurma.h"
#include "UntModulosEscolas.h"
#include "UntRelogio.h"
#include "UntUICadastroServidores.h"
#include "UntUIExportacaoCenso.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Base of the other fixtures here. LinhasAnteriores plants the line numbers an earlier export
// would have left, and Linhas reads them back, so a test can tell a run that stored (both planted
// numbers gone) from one that stopped before storing (both still there). A test that checks either
// outcome has to plant before it exports.
class TesteExportacao : public TesteExportacaoCensoBase {
protected:
    // Line numbers left by an earlier export.
    void LinhasAnteriores()
    {
        // The staff column is text and holds two line numbers joined by ' | '. A completed export
        // writes the lines of the person's records 30 and 50 there, such as '7 | 12' in the
        // whole-school test.
        Executar("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME, NUMEROLINHAARQUIVOCENSO) VALUES (900, 'ANTIGO', '5 | 9')");
        // The planted AEE class belongs to another school, and the planted staff member has no
        // link to a school. When an export empties both columns, the clearing is thereby shown to
        // reach rows outside the exported school.
        const int escola = NovaEscola(1, QStringLiteral("OUTRA ESCOLA"));
        Executar("INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, NOME, NUMEROLINHAARQUIVOCENSO) "
                 "VALUES (900, :E, 'AEE ANTIGA', 3)",
                 {{"E", escola}});
    }
    QStringList Linhas() const
    {
        // The letter in front tells the two tables apart, because both planted rows have code 900:
        // 'S900=5 | 9' is the staff member and 'A900=3' the AEE class. The staff half is written
        // first and there is no ORDER BY; the test of the failed store compares the list in that
        // order.
        return ListaValores("SELECT 'S' || CODIGOSERVIDOR || '=' || NUMEROLINHAARQUIVOCENSO FROM TABSERVIDORES "
                            "WHERE NUMEROLINHAARQUIVOCENSO IS NOT NULL UNION ALL "
                            "SELECT 'A' || CODIGOTURMA || '=' || NUMEROLINHAARQUIVOCENSO FROM TABTURMASAEE "
                            "WHERE NUMEROLINHAARQUIVOCENSO IS NOT NULL");
    }
};

TEST_F(TesteExportacao, EscolaParalisadaGeraArquivoComLinhas00E99QueONossoLeitorAceita)
{
    LinhasAnteriores();
    auto escola = Escola(NovaEscola(2));
    ASSERT_TRUE(escola);
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    // Cleared just before the export, so that Mensagens() afterwards holds what this run showed
    // and can be compared as a whole list.
    Dialogos::LimparExibidos();
    Exportar(*escola, arquivo);

    // Lines end in CR LF. Skipping empty parts keeps the terminator of the last line from counting
    // as a third line.
    const QStringList linhas = LerArquivoExportado(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << LerArquivoExportado(arquivo).toStdString() << Mensagens().join('\n').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("00|350000")));
    // The fragment starts at the situation column, the 2 given to NovaEscola, and runs through the
    // name, the postal code without its hyphen and the municipality code.
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("|2|||ESCOLA MUNICIPAL SAO JOSE|13083970|3509502|")))
        << linhas[0].toStdString();
    EXPECT_EQ(linhas[1], "99|");
    EXPECT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("GERAÇÃO DO ARQUIVO DO CENSO INICIAL DA ESCOLA N° %1.")
                                    .arg(escola->CodigoEscola()));
    EXPECT_EQ(Linhas(), QStringList()) << "the previous export's numbers are cleared";

    // Read back by our own reader, the file has no critic.
    TListaCriticas* criticas = nullptr;
    QString ano;
    // The reader is given the same layout the export used. ParseFrom hands the list of critics
    // back through the pointer, and the unique_ptr takes it before the ASSERT below, which returns
    // from the test on failure and would otherwise leak the list.
    TParser leitor(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
    const auto lido = leitor.ParseFrom(criticas, m_layout, arquivo, ano);
    std::unique_ptr<TListaCriticas> dono(criticas);
    ASSERT_TRUE(lido);
    EXPECT_EQ(Censo00::Criticas(*criticas), QStringList());
    EXPECT_EQ(lido->ContRegistros(), 1) << "one school";
}

// Names and texts are written as the census writes them, in capitals
// without accents, and stay as typed; a character that is no letter of the
// census's, accented or not, keeps the file from being written and is
// named in the report.
TEST_F(TesteExportacao, NomesComAcentosNaFormaDoCensoEOutroCaractereComSuaCritica)
{
    const int codigo = NovaEscola(2, U8("Escola Municipal São João"));
    Executar("UPDATE TABESCOLA SET ENDERECO = 'PRAÇA DA CONCEIÇÃO', BAIRRO = 'JARDIM SÃO JOSÉ' WHERE CODIGOESCOLA = :C",
             {{"C", codigo}});
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    Dialogos::LimparExibidos();
    Exportar(*Escola(codigo), arquivo);
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    EXPECT_TRUE(LerArquivoExportado(arquivo).contains(
        QStringLiteral("|ESCOLA MUNICIPAL SAO JOAO|13083970|3509502|350950205|PRACA DA CONCEICAO|||JARDIM SAO JOSE|")))
        << LerArquivoExportado(arquivo).toStdString();
    // The query has no WHERE because this test has a single school; a second row in TABESCOLA
    // would lengthen the list. The mixed case and the accents still stored show that the
    // conversion is made for the file and not written back to the registration.
    EXPECT_EQ(ListaValores("SELECT NOME || '|' || ENDERECO || '|' || BAIRRO FROM TABESCOLA"),
              QStringList{U8("Escola Municipal São João|PRAÇA DA CONCEIÇÃO|JARDIM SÃO JOSÉ")});

    // The ampersand is the one character added that the census refuses. The accents around it
    // stay, so the count of one critic below also proves that they raise none.
    Executar("UPDATE TABESCOLA SET BAIRRO = 'JARDIM SÃO JOSÉ & CIA' WHERE CODIGOESCOLA = :C", {{"C", codigo}});
    // The first export of this test left a file of this name. It has to go, or the check that the
    // refused export writes nothing would find the old one.
    QFile::remove(arquivo);
    // The list is declared before the object that is given it, so it is destroyed after it.
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    Dialogos::LimparExibidos();
    // The answer is queued before the export because the question comes up inside it: yes to the
    // report that is offered when the file is refused. The page read below is that report.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Exportar(*Escola(codigo), arquivo);
    EXPECT_FALSE(QFile::exists(arquivo));
    const QString pagina = LerArquivoExportado(CaminhoExportFile());
    // The page is HTML, so the refused character and the quotes around it appear as entities: "&"
    // in quotes becomes &quot;&amp;&quot;.
    EXPECT_TRUE(pagina.contains(U8("caractere não permitido &quot;&amp;&quot;"))) << pagina.toStdString();
    EXPECT_EQ(pagina.count(U8("caractere não permitido")), 1) << "the accents are no critic";
}

// A school with a telephone in a municipality the test plants nothing for:
// its area code is the one a new database holds.
TEST_F(TesteExportacao, EscolaComTelefoneLevaODddDoMunicipioDeUmBancoNovo)
{
    const int codigo = NovaEscola(2);
    // Masks are taken off on the way to the file: '01001-000' leaves as 01001000, and '(11)
    // 3456-7890' fills two columns, 11 and 34567890.
    Executar("UPDATE TABESCOLA SET CODIGOMUNICIPIO = 3550308, CODIGODISTRITO = 355030805, CEP = '01001-000', "
             "TELEFONE = '(11) 3456-7890' WHERE CODIGOESCOLA = :C",
             {{"C", codigo}});
    auto escola = Escola(codigo);
    ASSERT_TRUE(escola);
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    Dialogos::LimparExibidos();
    Exportar(*escola, arquivo);

    EXPECT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    const QStringList linhas = LerArquivoExportado(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << LerArquivoExportado(arquivo).toStdString();
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("|01001000|3550308|355030805|RUA DAS FLORES|")))
        << linhas[0].toStdString();
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("|11|34567890|"))) << linhas[0].toStdString();
}

// The same bare school stops the export when its situation is 1, in activity. The refusal comes
// before the store, so both planted line numbers are still there, whereas the school of situation
// 2 has them cleared.
TEST_F(TesteExportacao, EscolaEmAtividadeSemAlunoInterrompeSemArquivo)
{
    LinhasAnteriores();
    auto escola = Escola(NovaEscola(1));
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    Dialogos::LimparExibidos();
    Exportar(*escola, arquivo);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(Mensagens(), QStringList{U8("A exportação dos dados foi interrompida, pois a escola 'ESCOLA MUNICIPAL SAO "
                                          "JOSE' está 'EM ATIVIDADE' e não possui nenhum aluno para ser enviado ao "
                                          "censo.")});
    EXPECT_EQ(Linhas().size(), 2) << "nothing stored";
    // The progress window is checked on the ways out that skip the normal end (refusal,
    // cancelling, a database error), since a return or an exception between opening and closing
    // could leave it on the screen.
    EXPECT_FALSE(m_progresso.Aberto);
}

TEST_F(TesteExportacao, CancelarNaoGravaNadaNemMostraMensagem)
{
    LinhasAnteriores();
    auto escola = Escola(NovaEscola(2));
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    // The cancelling is arranged beforehand, because the export runs to its end inside the call
    // below. It takes effect at step 1, and the run then ends with no file, no message and the
    // earlier line numbers kept.
    m_progresso.CancelarNoPasso = 1;
    Dialogos::LimparExibidos();
    Exportar(*escola, arquivo);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(Mensagens(), QStringList());
    EXPECT_EQ(Linhas().size(), 2);
    EXPECT_FALSE(m_progresso.Aberto);
}

// Storing the line numbers is one unit: they change in both tables or in neither. The failure is
// forced inside the database, so the real statements and the real rollback run.
TEST_F(TesteExportacao, ErroAoGravarNumerosDeLinhaMantemOsAnterioresEMostraAMensagemDoBanco)
{
    LinhasAnteriores();
    // The store fails on the staff table after the classes were cleared in
    // the same unit.
    Executar("CREATE EXCEPTION EXCTESTELINHA 'linha recusada pelo teste'");
    // The trigger refuses an update that sets the staff column to NULL, which is what clearing the
    // earlier numbers does. The exception is created first because the trigger body refers to it
    // by name.
    Executar("CREATE TRIGGER TRGTESTELINHA FOR TABSERVIDORES BEFORE UPDATE AS BEGIN "
             "IF (NEW.NUMEROLINHAARQUIVOCENSO IS NULL) THEN EXCEPTION EXCTESTELINHA; END");
    auto escola = Escola(NovaEscola(2));
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    Dialogos::LimparExibidos();
    Exportar(*escola, arquivo);
    // 'A900=3' is the telling half: the class number was already cleared when the staff update
    // failed, so its return shows the rollback. The extra parentheses around the list are needed
    // because the macro would take the comma inside the braces as separating its own arguments.
    EXPECT_EQ(Linhas(), (QStringList{"S900=5 | 9", "A900=3"}));
    ASSERT_EQ(Mensagens().size(), 1);
    // The one message joins what the program was doing with the database's own text, so that a
    // user's account of it gives both the step and the cause.
    EXPECT_TRUE(Mensagens()[0].contains(U8("salvar o nº da linha do arquivo do censo dos alunos enviados")));
    EXPECT_TRUE(Mensagens()[0].contains("linha recusada pelo teste")) << Mensagens()[0].toStdString();
}

TEST_F(TesteExportacao, ErrosDoRegistroImpedemOArquivoEOferecemORelatorio)
{
    const int codigo = NovaEscola(2);
    // Taking away the school's INEP code gives record 00 an error, which is enough to keep the
    // file from being written and to have the report offered instead.
    Executar("UPDATE TABESCOLA SET CODIGOESCOLAINEP = NULL, NOME = 'ESCOLA <b>X</b>' WHERE CODIGOESCOLA = :C",
             {{"C", codigo}});
    auto escola = Escola(codigo);
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Exportar(*escola, arquivo);
    EXPECT_FALSE(QFile::exists(arquivo));
    // One document opened means that the report was shown once after the yes. The last log line is
    // then the report's, not the one a generated file leaves.
    EXPECT_EQ(abertos.size(), 1);
    const QString pagina = LerArquivoExportado(CaminhoExportFile());
    EXPECT_TRUE(pagina.contains(U8("Código escola INEP"))) << "the record's error is listed";
    EXPECT_EQ(UltimaLinhaLog(), U8("IMPRESSÃO DO RELATÓRIO DE ERROS DO CENSO ESCOLAR"));
}

// ----- a school in activity: its lines on the built data set -----

class TesteEscolaEmAtividade : public TesteExportacao {
protected:
    void SetUp() override
    {
        // The inherited set-up goes first, as the rows below are added on top of what it prepares.
        // The school is created with situation 1, in activity, which is why it needs classes and
        // students to get past the refusal tested earlier.
        TesteExportacao::SetUp();
        m_escola = NovaEscola(1);
        CursoDaEscola(m_escola);
        // Discipline 2 belongs to the series, but class 10 is not linked to it. Its area column in
        // record 20 is therefore expected as 0, against the 2 of the mathematics area, whose
        // discipline 1 the class does have.
        Executar("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME) "
                 "VALUES (2, 1, 6, 'PORTUGUES')");
        // A regular class, a multi-grade group of two and an AEE class.
        const char* turmas[][3] = {{"10", "1A", "NÃO"}, {"11", "MULTI P", "PRINCIPAL"}, {"12", "MULTI D", "DEPENDENTE"}};
        // The third text fills two columns. 'NÃO' gives TURMAMULTI 'NÃO' and a null TIPOMULTI;
        // 'PRINCIPAL' or 'DEPENDENTE' gives TURMAMULTI 'SIM' and goes into TIPOMULTI itself. Class
        // 10 is thus a plain class, 11 the principal one and 12 the dependent one.
        for (const auto& t : turmas)
            Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, CODIGOTIPOMEDIACAO, NOME, "
                     "HORAINICIAL, MINUTOINICIAL, HORAFINAL, MINUTOFINAL, ESTUDASEGUNDA, LOCALDIFERENCIADO, TURMAMULTI, "
                     "TIPOMULTI) VALUES (:T, :E, 1, 1, :N, '07', '00', '11', '00', 'SIM', 0, :M, :TM)",
                     {{"T", QString::fromUtf8(t[0]).toInt()}, {"E", m_escola}, {"N", QString::fromUtf8(t[1])},
                      {"M", QString::fromUtf8(t[2]) == U8("NÃO") ? U8("NÃO") : QStringLiteral("SIM")},
                      {"TM", QString::fromUtf8(t[2]) == U8("NÃO") ? QVariant() : QVariant(QString::fromUtf8(t[2]))}});
        // Tied afterwards, when both classes exist. This link is what takes the dependent class 12
        // out of the records 20 and leaves class 11 to stand for the pair.
        Executar("UPDATE TABTURMA SET CODIGOTURMAMULTI = 11 WHERE CODIGOTURMA = 12");
        Executar("INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, NOME, CODIGOTIPOMEDIACAO) VALUES (20, :E, 'AEE', 1)",
                 {{"E", m_escola}});
        // The discipline is linked without a teacher. The class then has no teacher link, so the
        // records 30 of this school are its students' alone, and the tests that need a teacher add
        // one.
        Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (10, 1)");
        // Students 1 and 2 in class 10 (2 also in the AEE class), 3 in the
        // principal multi-grade class and 5 in its dependent one, 4 gone
        // from class 10.
        const int alunos[][2] = {{1, 10}, {2, 10}, {3, 11}, {5, 12}, {4, 10}};
        // Each pair is a student and his class, written twice: as the current class in TABALUNO
        // and as a 'MATRICULADO' movement in TABALUNOSTURMAS.
        for (const auto& [aluno, turma] : alunos) {
            Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA) "
                     "VALUES (:A, :N, '2012-05-01', :T)",
                     {{"A", aluno}, {"N", QStringLiteral("ALUNO %1").arg(aluno)}, {"T", turma}});
            Executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'MATRICULADO')",
                     {{"A", aluno}, {"T", turma}});
        }
        // Student 4 gets a second movement after his enrolment, while TABALUNO still names class
        // 10 as his current one. It is therefore the movement, not the current class, that has to
        // keep him out of the file.
        Executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (4, 10, 'TRANSFERIDO')");
        Executar("INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (2, 20, 'MATRICULADO')");
    }

    // "code:CODIGO TURMA ENTIDADE" of every line built.
    static QStringList Linhas(const Censo::TDataSet& dados)
    {
        // GetCampo gives null for a record without that column, so a record 00, 10 or 30 is listed
        // by its type alone and a record 20 or 60 with its class, as in '20:10'. This overload
        // hides the inherited Linhas() that takes no argument; a test of this fixture would have
        // to qualify the name to reach it.
        QStringList linhas;
        for (int i = 0; i < dados.ContRegistros(); ++i) {
            const TRegistro* r = dados.GetRegistro(i);
            const TCampo* turma = r->GetCampo(QStringLiteral("CODIGO TURMA ENTIDADE"));
            linhas << r->GetTipo() + (turma ? QLatin1Char(':') + turma->GetTextoCenso() : QString());
        }
        return linhas;
    }

    int m_escola = 0;
};

// Builds the lines without writing a file and checks their order, some columns of the classes and
// the numbers stored. The logic object is prepared with the school first, and the line numbers can
// be stored once the lines exist.
TEST_F(TesteEscolaEmAtividade, LinhasDaEscolaEDasTurmasSemATurmaDependente)
{
    auto escola = Escola(m_escola);
    TUsoLogica<TLGExportacaoCensoInicial> inicial;
    inicial->Preparar(*escola, m_layout, m_pasta.filePath("CENSO.txt"));
    ASSERT_TRUE(inicial->MontarLinhas());
    // The four records 30 are students 1, 2, 3 and 5. The records 60 follow student by student: 1
    // in class 10, 2 in class 10 and then in the AEE class, 3 in class 11, 5 in class 12. The AEE
    // class is written as AEE20, which keeps its code apart from that of a regular class 20.
    EXPECT_EQ(Linhas(*inicial->DataSet()), (QStringList{"00", "10", "20:10", "20:11", "20:AEE20", "30", "30", "30",
                                                        "30", "60:10", "60:10", "60:AEE20", "60:11", "60:12"}))
        << "the dependent class goes through its principal one; its student's link names his own class";
    EXPECT_EQ(inicial->Alunos().size(), 4u) << "the student who left class 10 is not sent";

    // Positions count from 0 in the list just compared: 0 is the school's record 00, 2 the record
    // 20 of class 10 and 4 that of the AEE class. A change in the order of the lines moves these
    // indexes too.
    const TRegistro* regular = inicial->DataSet()->GetRegistro(2);
    EXPECT_EQ(Censo00::Campo(*regular, "ETAPA"), "ETAPA=14");
    EXPECT_EQ(Censo00::Campo(*regular, "MODALIDADE"), "MODALIDADE=1");
    EXPECT_EQ(Censo00::Campo(*regular, "DISCIPLINAS 3.MATEMATICA"), "DISCIPLINAS 3.MATEMATICA=2");
    EXPECT_EQ(Censo00::Campo(*regular, "DISCIPLINAS 6.LINGUA PORTUGUESA"), "DISCIPLINAS 6.LINGUA PORTUGUESA=0");
    EXPECT_EQ(Censo00::Campo(*inicial->DataSet()->GetRegistro(0), "INICIO ANO LETIVO"), "INICIO ANO LETIVO=04/02/2019");
    const TRegistro* aee = inicial->DataSet()->GetRegistro(4);
    EXPECT_EQ(Censo00::Campo(*aee, "ATENDIMENTO AEE"), "ATENDIMENTO AEE=1");

    // Record 10 of this bare school lists what its registration still lacks.
    const QStringList criticas = Censo00::Criticas(inicial->Criticas());
    EXPECT_TRUE(criticas.contains(U8("Infra-estrutura - Dependências||Valor do campo não informado. É obrigatório o "
                                     "preenchimento de pelo menos uma dependência.")))
        << criticas.join('\n').toStdString();

    // The classes' lines are what the export stores.
    inicial->PersistirNumeroLinhaArquivo();
    EXPECT_EQ(ListaValores("SELECT CODIGOTURMA || '=' || NUMEROLINHAARQUIVOCENSO FROM TABTURMA "
                           "WHERE NUMEROLINHAARQUIVOCENSO IS NOT NULL ORDER BY CODIGOTURMA"),
              (QStringList{"10=3", "11=4"}));
    EXPECT_EQ(Valor("SELECT NUMEROLINHAARQUIVOCENSO FROM TABTURMASAEE WHERE CODIGOTURMA = 20").toInt(), 5);
}

// The view is read directly, without an export. Class 10 gets no row in TABTURMAPROFESSOR, so its
// discipline rows are the one source that can name the teacher.
TEST_F(TesteEscolaEmAtividade, ProfessorDasDisciplinasEhProfessorDaTurmaUmaVezSo)
{
    // A teacher named only by the class's disciplines (two of them) is one
    // teacher of the class, with the role of the link to the school.
    Executar("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME) VALUES (42, 'PROFESSORA')");
    Executar("INSERT INTO TABESCOLA_PROFESSOR (CODIGOESCOLASERVIDOR, CODIGOSERVIDOR, CODIGOESCOLA, FUNCAOPROFESSOR, "
             "SITUACAOFUNCIONAL) VALUES (42, 42, :E, 1, 1)",
             {{"E", m_escola}});
    // Discipline 3 copies the series and the area of discipline 1, which gives the teacher two
    // rows in the same class. A view that did not fold them would return '42 1 1' twice.
    Executar("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME) "
             "SELECT 3, CODIGOSERIE, CODIGOAREADISCIPLINA, 'OUTRA' FROM TABDISCIPLINA WHERE CODIGODISCIPLINA = 1");
    Executar("UPDATE TABTURMA_DISCIPLINA_PROFESSOR SET CODIGOSERVIDOR = 42 WHERE CODIGOTURMA = 10");
    Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR) "
             "VALUES (10, 3, 42)");
    // The three values are the teacher's code, the kind of class and the role. The role 1 comes
    // from the row in TABESCOLA_PROFESSOR, since the discipline rows hold none.
    EXPECT_EQ(ListaValores("SELECT CODIGOSERVIDOR || ' ' || TIPOTURMA || ' ' || FUNCAOPROFESSOR FROM "
                           "VISPROFESSORESTURMASCENSO WHERE CODIGOTURMA = 10"),
              QStringList{"42 1 1"});
}

// An error of the database while the lines are being built is a failure of the run, not something
// the user can correct in a registration. It has to reach him as one message and stop the export.
TEST_F(TesteEscolaEmAtividade, ErroDoBancoAoListarVinculosMostraOErroENaoViraCritica)
{
    // Dropping the view makes the query of the teacher links fail while the rest of the database
    // still works. The view's name in the message proves that the database's own text is passed
    // on.
    Executar("DROP VIEW VISPROFESSORESTURMASCENSO");
    auto escola = Escola(m_escola);
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    Dialogos::LimparExibidos();
    Exportar(*escola, arquivo);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].startsWith(U8("Ocorreu um erro inesperado ao exportar os dados. A exportação não pôde "
                                             "ser realizada.")));
    EXPECT_TRUE(Mensagens()[0].contains("VISPROFESSORESTURMASCENSO")) << Mensagens()[0].toStdString();
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_FALSE(m_progresso.Aberto);
}

// Role 4 is the interpreter. As the one teacher of class 10 he breaks two rules at once: a class
// may not have interpreters alone, and it needs a student or a member of the staff with a hearing
// disability to have one.
TEST_F(TesteEscolaEmAtividade, InterpreteSemAlunoOuProfissionalSurdoECritica)
{
    Executar("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME) VALUES (41, 'INTERPRETE')");
    Executar("INSERT INTO TABESCOLA_PROFESSOR (CODIGOESCOLASERVIDOR, CODIGOSERVIDOR, CODIGOESCOLA, FUNCAOPROFESSOR) "
             "VALUES (1, 41, :E, 4)",
             {{"E", m_escola}});
    Executar("INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) VALUES (10, 41, 1)");
    // The school is read and the lines are built again on each call, so the second call sees the
    // row added between the two. EXPECT_TRUE is used because the ASSERT macros return without a
    // value and do not compile in a lambda that returns one.
    const auto criticasDaTurma = [&] {
        auto escola = Escola(m_escola);
        TUsoLogica<TLGExportacaoCensoInicial> inicial;
        inicial->Preparar(*escola, m_layout, m_pasta.filePath("CENSO.txt"));
        EXPECT_TRUE(inicial->MontarLinhas());
        QStringList textos;
        // The critics are filtered by their field, as this bare school has others, such as those
        // of its record 10.
        for (int i = 0; i < inicial->Criticas().GetCount(); ++i) {
            const TCritica* c = inicial->Criticas().GetItens(i);
            if (c->Campo() == U8("Referente à função dos professores"))
                textos << c->Codigo() + '|' + c->Descricao();
        }
        return textos;
    };
    EXPECT_EQ(criticasDaTurma(),
              (QStringList{U8("10|A turma não pode ter apenas vínculos com professores de função 'TRADUTOR E "
                              "INTÉRPRETE DE LIBRAS'."),
                           U8("10|O campo não pode ser preenchido com 'TRADUTOR E INTÉRPRETE DE LIBRAS' quando não há "
                              "aluno ou profissional escolar com surdez, surdocegueira ou deficiência auditiva "
                              "vinculado à turma.")}));
    // Student 2 is enrolled in class 10, so his disability counts for that class. One of the two
    // critics goes, and the class still has no teacher other than the interpreter.
    Executar("INSERT INTO TABALUNONECESSIDADE (CODIGOALUNO, CODIGOTIPONECESSIDADE) VALUES (2, 4)");
    EXPECT_EQ(criticasDaTurma().size(), 1) << "a student with hearing impairment needs the interpreter";
}

// ----- a whole school: classes of the three kinds, staff and students -----

class TesteArquivoCompleto : public TesteExportacao {
protected:
    // The people and the classes come from the shared helper, which gives back the school's code.
    // The tests below rely on its codes: staff 41 and 42, students 1 and 2, regular class 10, AEE
    // class 20, complementary classes 30 and 31.
    void SetUp() override
    {
        TesteExportacao::SetUp();
        m_escola = EscolaCenso::EscolaComPessoas();
    }
    // Gives a fresh school object with its infrastructure filled in. The tests call it again for a
    // new run, after their changes to the database, so that the object does not carry values read
    // before them.
    std::unique_ptr<TEscola> EscolaPronta()
    {
        auto escola = Escola(m_escola);
        // The building and its services, as record 10 takes them.
        Censo00::PreencherInfraestrutura(*escola);
        return escola;
    }

    int m_escola = 0;
};

// Exports a whole school and follows it three ways: the sendings recorded in the database, the
// file read back by our reader, and the line numbers stored beside the people and their classes.
TEST_F(TesteArquivoCompleto, ArquivoInteiroLidoDeVoltaSemCriticasComOsTextosDasLinhas)
{
    auto escola = EscolaPronta();
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    {
        // The lines are first built alone, in a scope of their own, so that a critic fails here
        // with its text. In the export it would show just as a message other than the expected
        // one.
        TUsoLogica<TLGExportacaoCensoInicial> inicial;
        inicial->Preparar(*escola, m_layout, arquivo);
        ASSERT_TRUE(inicial->MontarLinhas());
        EXPECT_EQ(Censo00::Criticas(inicial->Criticas()), QStringList()) << "no line of this school has a critic";
    }
    // Earlier sendings: the school's of a student gone, another school's of
    // student 2.
    const int outra = NovaEscola(1, QStringLiteral("OUTRA ESCOLA"));
    Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (3, 'ALUNO QUE SAIU')");
    Executar("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (3, 1, :E)", {{"E", m_escola}});
    Executar("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (2, 1, :E)", {{"E", outra}});
    Dialogos::LimparExibidos();
    Exportar(*escola, arquivo);
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    // Both students sent to the initial census by this school, with their
    // class and the line of their record 30; the school's earlier sending gone.
    EXPECT_EQ(ListaValores("SELECT CODIGOALUNO || ':' || TRIM(IIF(CODIGOESCOLA = :E, 'ESTA', 'OUTRA')) || ':' || "
                           "CODIGOTURMA || ':' || NUMEROLINHAARQUIVOCENSO FROM TABALUNOSCENSO WHERE CENSO = 1 "
                           "ORDER BY CODIGOALUNO",
                           {{"E", m_escola}}),
              (QStringList{"1:ESTA:10:9", "2:ESTA:10:10"}));

    // The first column of each line is its record type, so the list of types checks the order and
    // the number of the records without depending on their other columns.
    QStringList codigos;
    for (const QString& linha : LerArquivoExportado(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        codigos << linha.section('|', 0, 0);
    // 00 10, classes 10 (20), 30 and 31 (20), 20 (20); staff 41 and 42;
    // students 1 and 2; the manager; 41 in class 10, 42 in 20, 30, 31;
    // student 1 in 10, 20, 30, 31, student 2 in 10; 99.
    EXPECT_EQ(codigos, (QStringList{"00", "10", "20", "20", "20", "20", "30", "30", "30", "30", "40", "50", "50", "50",
                                    "50", "60", "60", "60", "60", "60", "99"}));

    TListaCriticas* criticas = nullptr;
    QString ano;
    TParser leitor(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
    const auto lido = leitor.ParseFrom(criticas, m_layout, arquivo, ano);
    std::unique_ptr<TListaCriticas> dono(criticas);
    ASSERT_TRUE(lido);
    EXPECT_EQ(Censo00::Criticas(*criticas), QStringList());

    // Lines: 7 and 8 the staff's records 30, 9 and 10 the students', 12 to
    // 15 the records 50, 16 to 20 the records 60.
    EXPECT_EQ(ListaValores("SELECT CODIGOSERVIDOR || '=' || NUMEROLINHAARQUIVOCENSO FROM TABSERVIDORES "
                           "WHERE NUMEROLINHAARQUIVOCENSO IS NOT NULL ORDER BY 1"),
              (QStringList{"41=7 | 12", "42=8 | 13"}));
    EXPECT_EQ(Valor("SELECT NUMEROLINHAARQUIVOCENSO FROM TABALUNOSTURMAS WHERE CODIGOALUNO = 1").toString(), "9 | 16");
    EXPECT_EQ(Valor("SELECT NUMEROLINHAARQUIVOCENSO FROM TABALUNOSTURMASAEE WHERE CODIGOALUNO = 1").toString(), "9 | 17");
    EXPECT_EQ(ListaValores("SELECT NUMEROLINHAARQUIVOCENSO FROM TABALUNOSTURMASCOMP WHERE CODIGOALUNO = 1 "
                           "ORDER BY CODIGOTURMA"),
              (QStringList{"9 | 18", "9 | 19"}));
    EXPECT_EQ(Valor("SELECT NUMEROLINHAARQUIVOCENSO FROM TABALUNOSTURMAS WHERE CODIGOALUNO = 2").toString(), "10 | 20");
    // A large school's staff line text fits as well.
    Executar("UPDATE TABSERVIDORES SET NUMEROLINHAARQUIVOCENSO = '12345 | 12346' WHERE CODIGOSERVIDOR = 41");
}

// The teacher's institution chosen in the staff window between two the
// census names alike in one municipality (FACULDADE DO AMAZONAS in Manaus,
// codes 1638 and 23984) is the one her record 30 carries.
TEST_F(TesteArquivoCompleto, InstituicaoEscolhidaEntreDuasDeUmNomeEhADoArquivo)
{
    TUsoLogica<TLGServidores> servidores;
    TLGServidores::InstalarJanelas();
    // The staff window lists states and municipalities through the settings.
    TLGConfiguracoes::Instancia()->SetConectado(true);
    // The columns are found by name in the layout, so the test does not fix their positions.
    // indexOf gives -1 for a name it does not find, and value(-1) would quietly read an empty
    // text; the two ASSERTs stop the test before that.
    const QStringList colunas = Censo00::ColunasLayout(QStringLiteral("30"));
    const qsizetype pessoa = colunas.indexOf(QStringLiteral("CODIGO PESSOA ENTIDADE"));
    const qsizetype instituicao = colunas.indexOf(QStringLiteral("INSTITUICAO 1"));
    ASSERT_GE(pessoa, 0);
    ASSERT_GE(instituicao, 0);
    // Both codes are tried because the name is the same for the two: a window or an export that
    // looked the institution up by name would give one code twice and fail one of the rounds. The
    // second round also replaces a choice already saved.
    for (const int codigo : {23984, 1638}) {
        SCOPED_TRACE(codigo);
        // The actions are handed over before CadastrarServidor is called, since the window opens
        // and closes inside that call. The institution is picked by its name with the code in
        // brackets, the one thing that tells the two entries apart.
        NaJanela<TUICadastroServidores>([codigo](TUICadastroServidores* janela) {
            Escolher(janela, "CboUFCurso1", QStringLiteral("AM"));
            Escolher(janela, "CboMunicipioCurso1", QStringLiteral("Manaus"));
            Escolher(janela, "CboInstituicao1", QStringLiteral("FACULDADE DO AMAZONAS (%1)").arg(codigo));
            // The fixture's teacher has no web access yet: she is given one.
            Digitar(janela, "EdtLogin", QStringLiteral("000041"));
            Digitar(janela, "EdtSenha", QStringLiteral("SENHA41"));
            Clicar(janela, "BtnSalvar");
        });
        Dialogos::LimparExibidos();
        ASSERT_TRUE(servidores->CadastrarServidor(EnAcao::Alteracao, 41)) << Mensagens().join(" | ").toStdString();

        auto escola = EscolaPronta();
        // A file for each code, so that what is read below cannot be the file of the round before.
        const QString arquivo = m_pasta.filePath(QStringLiteral("CENSO%1.txt").arg(codigo));
        Exportar(*escola, arquivo);
        ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
        QStringList instituicoes;
        for (const QString& linha : LerArquivoExportado(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const QStringList campos = linha.split(QLatin1Char('|'));
            // Students have records 30 too, so the line is picked by the teacher's own entity
            // code, PROF41. The comparison with a list of one also fails if she had two such
            // records.
            if (campos.value(0) == QLatin1String("30") && campos.value(pessoa) == QLatin1String("PROF41"))
                instituicoes << campos.value(instituicao);
        }
        EXPECT_EQ(instituicoes, QStringList{QString::number(codigo)});
    }
}

// Two people of the file with one CPF or one census code would be one person
// to the census and to an import of the file: the export refuses the
// second, naming the first, before any file is written. A birth certificate
// another student holds is refused on both. Keys are compared as their
// digits, whatever form each row keeps them in.
TEST_F(TesteArquivoCompleto, DuasPessoasComUmaChaveSaoCriticadasAntesDoArquivo)
{
    const QString certidaoEmUso = U8("Valor do campo já está sendo utilizado por outro aluno.");
    // Each case is a statement that makes two people clash, the field whose critics are examined
    // and the critics expected, in order. The value in a critic is the text of the row as it
    // stands: '123456789-09' is reported like that although it clashes with '123.456.789-09', both
    // having the digits 12345678909.
    const struct {
        const char* Nome;
        const char* Sql;
        const char* Campo;
        QStringList Criticas;
    } casos[] = {
        {"servidores com um CPF", "UPDATE TABSERVIDORES SET CPF = '123.456.789-09' WHERE CODIGOSERVIDOR = 42", "CPF",
         {U8("Servidores|42|CPF|123.456.789-09|Valor do campo inválido. O CPF é o mesmo do servidor MARIA DA SILVA "
             "(código 41): duas pessoas não podem ter o mesmo CPF no censo.")}},
        {"alunos com um CPF", "UPDATE TABALUNO SET CPF = '111.444.777-35' WHERE CODIGOALUNO IN (1, 2)", "CPF",
         {U8("Alunos|2|CPF|111.444.777-35|Valor do campo inválido. O CPF é o mesmo do aluno ALUNO NUMERO UM (código "
             "1): duas pessoas não podem ter o mesmo CPF no censo.")}},
        {"servidores com um CPF em duas formas", "UPDATE TABSERVIDORES SET CPF = '123456789-09' WHERE CODIGOSERVIDOR = 42",
         "CPF",
         {U8("Servidores|42|CPF|123456789-09|Valor do campo inválido. O CPF é o mesmo do servidor MARIA DA SILVA "
             "(código 41): duas pessoas não podem ter o mesmo CPF no censo.")}},
        {"alunos com um CPF em duas formas",
         "UPDATE TABALUNO SET CPF = TRIM(IIF(CODIGOALUNO = 1, '111.444.777-35', '11144477735')) "
         "WHERE CODIGOALUNO IN (1, 2)",
         "CPF",
         {U8("Alunos|2|CPF|11144477735|Valor do campo inválido. O CPF é o mesmo do aluno ALUNO NUMERO UM (código 1): "
             "duas pessoas não podem ter o mesmo CPF no censo.")}},
        {"alunos com uma certidão em duas formas",
         "UPDATE TABALUNO SET MATRICULACERTIDAO = TRIM(IIF(CODIGOALUNO = 1, '111111 01 55 2010 1 00012 021 0000123 38', "
         "'111111 01 55 2010 1 000120210000123 38')) WHERE CODIGOALUNO IN (1, 2)",
         "Documentos - Certidão civil - Número matrícula",
         {U8("Alunos|1|Documentos - Certidão civil - Número matrícula|111111 01 55 2010 1 00012 021 0000123 38|") +
              certidaoEmUso,
          U8("Alunos|2|Documentos - Certidão civil - Número matrícula|111111 01 55 2010 1 000120210000123 38|") +
              certidaoEmUso}},
        // The manager (41) and another teacher.
        {"servidores com um código INEP",
         "UPDATE TABSERVIDORES SET CODIGOPROFESSORINEP = 123456789012 WHERE CODIGOSERVIDOR IN (41, 42)",
         "CODIGO INEP",
         {U8("Servidores|42|CODIGO INEP|123456789012|Valor do campo inválido. O código INEP é o mesmo do servidor "
             "MARIA DA SILVA (código 41): duas pessoas não podem ter o mesmo código INEP no censo.")}},
        {"alunos com um código INEP", "UPDATE TABALUNO SET CODIGOALUNOINEP = 123456789011 WHERE CODIGOALUNO = 2",
         "CODIGO INEP",
         {U8("Alunos|2|CODIGO INEP|123456789011|Valor do campo inválido. O código INEP é o mesmo do aluno ALUNO "
             "NUMERO UM (código 1): duas pessoas não podem ter o mesmo código INEP no censo.")}},
    };
    // Puts back the keys after a case, so that the next one meets its own clash alone. There is no
    // WHERE: the rows are staff 41 and 42 and students 1 and 2, whose INEP codes are built again
    // as '12345678901' followed by the student's code, 123456789011 and 123456789012. These values
    // have to follow the helper's if those change.
    const auto desfazer = [] {
        Executar("UPDATE TABSERVIDORES SET CPF = IIF(CODIGOSERVIDOR = 41, '123.456.789-09', '037.456.789-15'), "
                 "CODIGOPROFESSORINEP = NULL");
        Executar("UPDATE TABALUNO SET CPF = NULL, MATRICULACERTIDAO = NULL, "
                 "CODIGOALUNOINEP = '12345678901' || CODIGOALUNO");
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar(QString::fromUtf8(caso.Sql));
        // Read after the statement of the case, since the objects and the lines have to reflect
        // the clash just planted.
        auto escola = EscolaPronta();
        const QString arquivo = m_pasta.filePath(QStringLiteral("CHAVE.txt"));
        {
            TUsoLogica<TLGExportacaoCensoInicial> inicial;
            inicial->Preparar(*escola, m_layout, arquivo);
            // A clash does not make the building fail: MontarLinhas still returns true and the
            // refusal is found in the list of critics. The export then looks at that list and does
            // not write the file.
            ASSERT_TRUE(inicial->MontarLinhas());
            QStringList chaves;
            const TListaCriticas& criticas = inicial->Criticas();
            for (int i = 0; i < criticas.GetCount(); ++i) {
                const TCritica* c = criticas.GetItens(i);
                // Filtered by kind and field, so that a critic of another column cannot disturb
                // the comparison. The five parts joined are the module, code, field, value and
                // description.
                if (c->Tipo() == EnTipoCritica::Erro && c->Campo() == QString::fromUtf8(caso.Campo))
                    chaves << QStringList{c->Modulo(), c->Codigo(), c->Campo(), c->Valor(), c->Descricao()}.join('|');
            }
            EXPECT_EQ(chaves, caso.Criticas);
        }
        // The whole export stops there: no file.
        Dialogos::LimparExibidos();
        // The report is declined, as this test has already read the critics from the list. Any
        // answer left unused is dropped after the export, or it would reply to a question of the
        // next case.
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        Exportar(*escola, arquivo);
        EXPECT_FALSE(QFile::exists(arquivo));
        Dialogos::LimparRespostas();
        desfazer();
    }
}

// A student in a regular class of one school and in an AEE class of another
// is sent by both schools' initial census, and each sending is the school's
// own: whichever school exports last, the first school's final census has
// him among the students it sent (record 90, with his enrolment code).
TEST_F(TesteArquivoCompleto, AlunoDeDuasEscolasEnviadoPorCadaUmaVaiNoCensoFinalDeCadaUma)
{
    // The other school: its manager (42, the AEE teacher) teaches its
    // regular class 11, where student 3 is, and the AEE class 20, moved
    // there with student 1.
    const int outra = NovaEscola(1, QStringLiteral("ESCOLA MUNICIPAL SAO PEDRO"));
    // The parameter of the other school's code, shared by the statements that follow.
    const TParametros e{{"E", outra}};
    Executar("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (:E, 1, 'SIM')", e);
    Executar("UPDATE TABESCOLA SET CODIGOGESTOR = 42, ACESSOCARGOGESTOR = 4 WHERE CODIGOESCOLA = :E", e);
    // The link of a staff member to a school has its own code: 43 is teacher 42's link to this
    // second school. The rows of class 11 and of the AEE class below name link 43, not the one to
    // her first school.
    Executar("INSERT INTO TABESCOLA_PROFESSOR (CODIGOESCOLASERVIDOR, CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO, "
             "FUNCAOPROFESSOR, SITUACAOFUNCIONAL) VALUES (43, 42, :E, "
             "(SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = 'DIRETOR'), 1, 1)",
             e);
    Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, CODIGOTIPOMEDIACAO, NOME, HORAINICIAL, "
             "MINUTOINICIAL, HORAFINAL, MINUTOFINAL, ESTUDASEGUNDA, LOCALDIFERENCIADO, TURMAMULTI) "
             "VALUES (11, :E, 1, 1, '1B', '07', '00', '11', '00', 'SIM', 0, 'NÃO')",
             e);
    Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR) "
             "VALUES (11, 1, 42)");
    Executar("INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) VALUES (11, 42, 43)");
    Executar("UPDATE TABTURMASAEE SET CODIGOESCOLA = :E WHERE CODIGOTURMA = 20", e);
    Executar("UPDATE TABTURMASAEEPROFESSORES SET CODIGOESCOLASERVIDOR = 43 WHERE CODIGOTURMA = 20");
    // Student 3 is copied from student 2, so that he has what the census asks of a student. The
    // name, the class and the INEP code are his own; a repeated INEP code would be refused as two
    // people with one key.
    Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, CODIGOALUNOINEP, NOMEMAE, SEXO, "
             "COR, NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, CEP, CODIGOMUNICIPIO, "
             "ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, JUSTIFICATIVAFALTADOCUMENTO, UTILIZATRANSPORTE, "
             "ESCOLARIZACAOOUTROESPACO, POSSUIDEFICIENCIA) SELECT 3, 'ALUNO NUMERO TRES', DATANASCIMENTO, 11, "
             "'123456789013', NOMEMAE, SEXO, COR, NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, "
             "CEP, CODIGOMUNICIPIO, ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, JUSTIFICATIVAFALTADOCUMENTO, "
             "UTILIZATRANSPORTE, ESCOLARIZACAOOUTROESPACO, POSSUIDEFICIENCIA FROM TABALUNO WHERE CODIGOALUNO = 2");
    Executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (3, 11, 'MATRICULADO')");

    // This school exports first, the other one last.
    auto escola = EscolaPronta();
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    Dialogos::LimparExibidos();
    Exportar(*escola, arquivo);
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    auto daOutra = Escola(outra);
    Censo00::PreencherInfraestrutura(*daOutra);
    const QString arquivoOutra = m_pasta.filePath("CENSO-OUTRA.txt");
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // student 1 goes to its AEE class only: an alert
    Exportar(*daOutra, arquivoOutra);
    ASSERT_EQ(Mensagens().size(), 1);
    ASSERT_TRUE(Mensagens()[0].startsWith(U8("O arquivo de exportação foi gerado, mas foram registrados alertas")))
        << Mensagens()[0].toStdString();
    // Student 1 has two rows, one for each school, and the later export has not replaced the
    // first. Students 2 and 3 have the one of their own school. The order is that of the joined
    // text, so ESTA comes before OUTRA.
    EXPECT_EQ(ListaValores("SELECT ANOCENSO || ':' || CODIGOALUNO || ':' || TRIM(IIF(CODIGOESCOLA = :E, 'ESTA', "
                           "'OUTRA')) FROM TABALUNOSCENSOINICIAL ORDER BY 1",
                           {{"E", m_escola}}),
              (QStringList{"2019:1:ESTA", "2019:1:OUTRA", "2019:2:ESTA", "2019:3:OUTRA"}));

    // The year's minutes of this school's class, its course closed.
    TLGConfiguracoes::Instancia()->SetAnoBaseCensoFinal(2019);
    Executar("UPDATE TABESCOLA_CURSO SET CURSOATIVO = 'NÃO' WHERE CODIGOESCOLA = :E", {{"E", m_escola}});
    // The minutes hold the class's INEP code, and the rows added below give each student a result
    // and an enrolment code, 900000001 for student 1 and 900000002 for student 2. These return in
    // the records 90.
    Executar("INSERT INTO TABATA (CODIGOATA, CODIGOCALENDARIO, CODIGOTURMACENSO, CODIGOESCOLA, CODIGOCURSO, "
             "CODIGOTURMAINEP, CODIGOSERIEETAPA) VALUES (1, 1, 10, :E, 1, '1234567', 14)",
             {{"E", m_escola}});
    for (int aluno : {1, 2})
        Executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, RESULTADOFINAL, CODIGOMATRICULAINEP) "
                 "VALUES (1, :A, 'APROVADO', :M)",
                 {{"A", aluno}, {"M", QString::number(900000000 + aluno)}});
    const QString arquivoFinal = m_pasta.filePath("FINAL.txt");
    const QStringList linhas = Censo00::ExportarCensoFinal(m_escola, arquivoFinal);
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivoFinal});
    // The first line is left aside and the records 90 are compared whole. Student 1 is present
    // although the other school exported him last, and student 3, sent by the other school alone,
    // is not.
    EXPECT_EQ(linhas.mid(1),
              (QStringList{"90|35000001|10|1234567|123456789011|1|900000001|5",
                           "90|35000001|10|1234567|123456789012|2|900000002|5"}));
}

// What a registration lacks is reported once, by the line's builder that
// refused it, not again by the file's writer as a required column missing;
// a CPF with nothing typed in its mask shows as no value.
TEST_F(TesteArquivoCompleto, CadaFaltaUmaVezNoRelatorioEMascaraVaziaSemValor)
{
    // Three gaps in two people: the staff member's CPF is just the mask with blanks, and the
    // student has neither sex nor colour. Each is a required column of record 30, so the builder
    // and the writer could both complain of it.
    Executar("UPDATE TABSERVIDORES SET CPF = '   .   .   -  ' WHERE CODIGOSERVIDOR = 42");
    Executar("UPDATE TABALUNO SET SEXO = NULL, COR = NULL WHERE CODIGOALUNO = 2");
    auto escola = EscolaPronta();
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Exportar(*escola, arquivo);
    EXPECT_FALSE(QFile::exists(arquivo));
    ASSERT_EQ(abertos.size(), 1);
    const QString pagina = LerArquivoExportado(CaminhoExportFile());
    QStringList criticas;
    // The expression takes the field and the value from two neighbouring rows of the page's table.
    // Each group stops at the next tag, so an empty value is captured as an empty text and 'CPF='
    // is what a blank mask must give.
    const QRegularExpression campo(QStringLiteral("<b>Campo: </b></td><td class=\"Campo\">([^<]*)</td></tr>\n"
                                                  "<tr><td class=\"Campo\"><b>Valor: </b></td><td class=\"Campo\">"
                                                  "([^<]*)</td>"));
    for (const QRegularExpressionMatch& m : campo.globalMatch(pagina))
        criticas << m.captured(1) + QLatin1Char('=') + m.captured(2);
    // The list follows the order of the page, the staff before the students. A gap reported twice
    // would add an item here and also raise the total of errors checked next.
    EXPECT_EQ(criticas, (QStringList{"CPF=", "Sexo=", U8("Cor/Raça=")})) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("Total de erros: <b>3</b>"));
}

// Sharing the descriptions keeps memory from growing with the number of lines times the number of
// columns. The sharing must not reach the values, which the last check covers.
TEST_F(TesteArquivoCompleto, CamposDaMesmaColunaPartilhamUmaSoDescricao)
{
    // The lines of one kind (the five records 60 here) carry their own
    // values but one description of each column, not one per line.
    auto escola = EscolaPronta();
    TUsoLogica<TLGExportacaoCensoInicial> inicial;
    inicial->Preparar(*escola, m_layout, m_pasta.filePath("CENSO.txt"));
    ASSERT_TRUE(inicial->MontarLinhas());
    const Censo::TDataSet& linhas = *inicial->DataSet();
    QList<const TRegistro*> registros60;
    for (int i = 0; i < linhas.ContRegistros(); ++i)
        if (linhas.GetRegistro(i)->TextoCampo(0) == QLatin1String("60"))
            registros60 << linhas.GetRegistro(i);
    ASSERT_EQ(registros60.size(), 5);
    QSet<QString> valores;
    for (const TRegistro* registro : registros60) {
        // Asserted first because the loop uses the same index on this record and on the first one.
        ASSERT_EQ(registro->ContCampos(), registros60[0]->ContCampos());
        // The addresses are compared, not the contents: two equal copies of a description would
        // fail, which is the point of the test.
        for (int campo = 0; campo < registro->ContCampos(); ++campo)
            EXPECT_EQ(registro->GetCampoPorIndice(campo)->Definicao().get(),
                      registros60[0]->GetCampoPorIndice(campo)->Definicao().get())
                << registro->NomeCampo(campo).toStdString();
        // The whole text of each line goes into a set, so two lines that ended up with the same
        // values would leave fewer than five.
        valores << registro->TextosCampos().join('|');
    }
    EXPECT_EQ(valores.size(), 5) << "each line keeps its own values";
}

// This error is found in the finished line, where the student goes by the entity code of the file,
// ALU2. The report has to lead back to the registration, so it must place the critic in the
// students' section and show the code 2.
TEST_F(TesteArquivoCompleto, CriticaDoArquivoNumaLinhaDeAlunoVaiParaOCadastroDeAlunosComOCodigo)
{
    // A digit in a name passes the name rule but not the file's characters.
    Executar("UPDATE TABALUNO SET NOME = 'ALUNO NUMERO 2' WHERE CODIGOALUNO = 2");
    auto escola = EscolaPronta();
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Exportar(*escola, m_pasta.filePath("CENSO.txt"));
    ASSERT_EQ(abertos.size(), 1) << Mensagens().join('\n').toStdString();
    const QString pagina = LerArquivoExportado(CaminhoExportFile());
    const int secao = pagina.indexOf("Cadastro de alunos");
    ASSERT_GE(secao, 0) << "the file's critic of the student line is under the students";
    // The search starts at the section's heading. If the name is not found after it, indexOf gives
    // -1, which is not greater than the position of the heading, and the check fails.
    EXPECT_TRUE(pagina.indexOf("ALUNO NUMERO 2", secao) > secao);
    EXPECT_FALSE(pagina.contains("ALU2")) << "with the bare code";
}

// Guards the list of fields given by CamposDosAlunos. When a line starts to use another student
// field, that field has to enter the list; otherwise the partly read student gives a different
// line or critic from the one read whole.
TEST_F(TesteArquivoCompleto, AlunosLidosSoComOsCamposDasLinhasDaoAsLinhasDoCadastroInteiro)
{
    // The export reads only the student fields its lines use: with every
    // column of the student row filled (two different fillings, every field
    // the lines read away from a new student's value in both), records 30
    // and 60 built from those students are the ones built from the whole
    // record, line and critics.
    // 5844 is one of Campinas's registry offices as a new database holds them.
    // A country of residence the census refuses, named in the critic (every
    // new database holds it).
    ASSERT_EQ(Valor("SELECT NOME FROM TABPAIS WHERE CODIGOPAIS = 840").toString(), QStringLiteral("ESTADOS UNIDOS"));
    // The values of the map are pieces of SQL, not plain texts: strings come with their own
    // quotes, NULL is a word, and the identity issuer is a subquery. Student 1 is filled with
    // mostly acceptable data; student 2 has short numbers and a refused country, so that the
    // critics are compared too.
    const struct {
        int Aluno;
        QMap<QString, QString> Valores;
    } preenchimentos[] = {
        {1,
         {{"CODIGOTURMA", "10"}, {"CODIGOALUNOINEP", "'123456789011'"}, {"NIS", "'12345678901'"},
          {"ISENTOCODIGOINEP", "'NÃO'"}, {"CPF", "'123.456.789-09'"},
          {"MATRICULACERTIDAO", "'104539 01 55 2013 1 00012 021 0000123-12'"}, {"JUSTIFICATIVAFALTADOCUMENTO", "1"},
          {"SEXO", "'MASCULINO'"}, {"COR", "'PARDA'"}, {"NACIONALIDADE", "'BRASILEIRA'"},
          {"ZONARESIDENCIA", "'URBANA'"}, {"LOCALIZACAODIFERENCIADA", "1"}, {"POSSUIDEFICIENCIA", "1"},
          {"UTILIZATRANSPORTE", "'SIM'"}, {"TRANSPORTEPUBLICO", "'MUNICIPAL'"}, {"ESCOLARIZACAOOUTROESPACO", "2"},
          {"CODIGOPAISORIGEM", "76"}, {"CODIGOPAIS", "76"}, {"CODIGONATURALIDADE", "3509502"},
          {"CODIGOMUNICIPIO", "3509502"}, {"CODIGOUF", "35"}, {"CODIGOUFNATURALIDADE", "35"}, {"CODIGOUFRG", "35"},
          {"CODIGOUFCARTORIO", "35"}, {"CODIGOCARTORIO", "5844"},
          {"CODIGOEMISSORIDENTIDADE", "(SELECT MIN(CODIGOEMISSORIDENTIDADE) FROM TABEMISSORIDENTIDADE)"}}},
        {2,
         {{"CODIGOTURMA", "10"}, {"CODIGOALUNOINEP", "NULL"}, {"NIS", "'1234'"}, {"ISENTOCODIGOINEP", "'SIM'"},
          {"CPF", "'987'"}, {"MATRICULACERTIDAO", "'123'"}, {"JUSTIFICATIVAFALTADOCUMENTO", "2"},
          {"SEXO", "'FEMININO'"}, {"COR", "'BRANCA'"}, {"NACIONALIDADE", "'ESTRANGEIRA'"},
          {"ZONARESIDENCIA", "'RURAL'"}, {"LOCALIZACAODIFERENCIADA", "2"}, {"POSSUIDEFICIENCIA", "0"},
          {"UTILIZATRANSPORTE", "'NÃO'"}, {"TRANSPORTEPUBLICO", "'ESTADUAL'"}, {"ESCOLARIZACAOOUTROESPACO", "3"},
          {"CODIGOPAISORIGEM", "32"}, {"CODIGOPAIS", "840"}, {"CODIGONATURALIDADE", "NULL"},
          {"CODIGOMUNICIPIO", "3509502"}, {"CODIGOUF", "35"}, {"CODIGOUFNATURALIDADE", "NULL"},
          {"CODIGOUFRG", "NULL"}, {"CODIGOUFCARTORIO", "NULL"}, {"CODIGOCARTORIO", "NULL"},
          {"CODIGOEMISSORIDENTIDADE", "NULL"}}},
    };
    // Both rows are filled before a student is read, because the short reading and the whole
    // reading below must look at the same data.
    for (const auto& p : preenchimentos)
        PreencherColunas(QStringLiteral("TABALUNO"), QStringLiteral("CODIGOALUNO"), p.Aluno, p.Valores, p.Aluno,
                         QDate(2012, 5, 1));
    auto escola = EscolaPronta();
    TUsoLogica<TLGAlunos> alunos;
    // The statement chooses the students and the last argument the fields to read. The result is
    // looked up by student code.
    const TLGAlunos::TAlunosECertidoes lidos = alunos->RecuperarAlunosECertidoes(
        QStringLiteral("SELECT CODIGOALUNO FROM TABALUNO WHERE CODIGOALUNO IN (1, 2)"), {},
        TLGExportacaoCensoInicial::CamposDosAlunos());
    ASSERT_EQ(lidos.Alunos.size(), 2u);
    // Builds records 30 and 60 for one student and returns their columns followed by the critics.
    // The lookups and the list of critics are new on each call, so nothing read for one student
    // can make up for a field not read in the other.
    const auto linhas = [&escola](TAluno& aluno) {
        CensoPessoas::TConsultasPessoas consultas;
        TListaCriticas criticas;
        QStringList texto;
        std::unique_ptr<TRegistro> r30((new TRegistro30Aluno)->Preencher(35000017, aluno, consultas, criticas, nullptr));
        std::unique_ptr<TRegistro> r60((new TRegistro60)->Preencher(aluno, 10, consultas, criticas, *escola,
                                                                    EnTipoMediacao::Presencial,
                                                                    EnTipoTurma::TipoTurmaRegular));
        texto << r30->TextosCampos().join('|') << r60->TextosCampos().join('|');
        for (int i = 0; i < criticas.GetCount(); ++i)
            texto << QStringList{criticas.GetItens(i)->Campo(), criticas.GetItens(i)->Valor(),
                                 criticas.GetItens(i)->Descricao()}
                         .join('|');
        return texto;
    };
    for (const auto& p : preenchimentos) {
        SCOPED_TRACE(p.Aluno);
        TAluno& soOsCampos = *lidos.Alunos.at(p.Aluno);
        const auto inteiro = alunos->RecuperarAluno(p.Aluno, true);
        // Proves that the short reading really is short. If it read the whole row, the comparison
        // on the next line would hold for no good reason.
        EXPECT_NE(soOsCampos.Observacao(), inteiro->Observacao()) << "a field the lines do not use is not read";
        EXPECT_EQ(linhas(soOsCampos), linhas(*inteiro));
    }
    EXPECT_TRUE(linhas(*lidos.Alunos.at(2)).join('\n').contains("ESTADOS UNIDOS"))
        << "the country's name reaches its critic";
}

TEST_F(TesteArquivoCompleto, ComandosDaEscolaNaoCrescemComOsAlunos)
{
    // What the students' lines ask of the database is read for the whole
    // school at once: a school of 32 students costs the statements of one of
    // 2, give or take the few of the classes and stages the new students add.
    qint64 compilados = 0;  // by the last call below
    // Runs one building of the lines and returns the number of statements it executed. The
    // counters belong to the connection and keep running, so the difference is taken, and taken
    // around MontarLinhas alone: reading the school and preparing come before the first reading.
    // The statements compiled go out through the captured variable.
    const auto comandos = [&] {
        auto escola = EscolaPronta();
        TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
        TUsoLogica<TLGExportacaoCensoInicial> inicial;
        inicial->Preparar(*escola, m_layout, m_pasta.filePath("CENSO.txt"));
        const qint64 antes = bd->QuantidadeExecucoes();
        const qint64 compiladosAntes = bd->QuantidadePreparacoes();
        EXPECT_TRUE(inicial->MontarLinhas());
        compilados = bd->QuantidadePreparacoes() - compiladosAntes;
        return bd->QuantidadeExecucoes() - antes;
    };
    const qint64 doisAlunos = comandos();
    // Thirty more with every lookup of their lines: postal code, disability
    // and AEE class for every third, complementary class for every fifth.
    for (int aluno = 3; aluno <= 32; ++aluno) {
        // Among students 3 to 32 the multiples of 3 are ten and those of 5 are six, with 15 and 30
        // in both groups. An extra lookup for each student of a group would add at least six
        // statements and pass the limit of five.
        const bool aee = aluno % 3 == 0;
        // The names are told apart by letters, since a digit in a name is refused: student 3 is
        // 'AD' and student 26 'BA'. The INEP code is '1234567' with the student's code in five
        // digits, 123456700003 for student 3, which does not repeat the codes of students 1 and 2.
        Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, CODIGOALUNOINEP, NOMEMAE, "
                 "SEXO, COR, NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, CEP, CODIGOMUNICIPIO, "
                 "ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, JUSTIFICATIVAFALTADOCUMENTO, UTILIZATRANSPORTE, "
                 "ESCOLARIZACAOOUTROESPACO, POSSUIDEFICIENCIA) VALUES (:A, :N, :D, 10, :INEP, 'ANA PEREIRA', "
                 "'MASCULINO', 'BRANCA', 'BRASILEIRA', 76, 3509502, 76, '13083-970', 3509502, 'URBANA', 7, 1, 'NÃO', "
                 "1, :DEF)",
                 {{"A", aluno}, {"N", QStringLiteral("ALUNO DE NUMERO %1%2").arg(QChar('A' + aluno / 26), QChar('A' + aluno % 26))},
                  {"D", QDate(2010 + aluno % 4, 1 + aluno % 12, 1)},
                  {"INEP", QStringLiteral("1234567%1").arg(aluno, 5, 10, QChar('0'))}, {"DEF", aee ? 1 : 0}});
        Executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, 10, 'MATRICULADO')",
                 {{"A", aluno}});
        // The disability row, the AEE enrolment and POSSUIDEFICIENCIA = 1 go together, so these
        // students agree with themselves.
        if (aee) {
            Executar("INSERT INTO TABALUNONECESSIDADE (CODIGOALUNO, CODIGOTIPONECESSIDADE) VALUES (:A, 6)",
                     {{"A", aluno}});
            Executar("INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) "
                     "VALUES (:A, 20, 'MATRICULADO')",
                     {{"A", aluno}});
        }
        if (aluno % 5 == 0)
            Executar("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) "
                     "VALUES (:A, 30, 'MATRICULADO')",
                     {{"A", aluno}});
    }
    const qint64 trintaEDoisAlunos = comandos();
    // The limit is on the difference between the two runs: one statement for each of the thirty
    // students would already add thirty.
    EXPECT_LT(trintaEDoisAlunos - doisAlunos, 5) << doisAlunos << " statements for 2 students, "
                                                 << trintaEDoisAlunos << " for 32";

    // Twelve more teachers of the regular class, each with a discipline of
    // his own (record 30, record 50 with its areas), and four more regular
    // classes with a student each (record 20 with its course columns and
    // areas): the staff, the classes and their areas are read for the whole
    // school, the same statements.
    for (int disciplina = 2; disciplina <= 13; ++disciplina) {
        // Staff codes 102 to 113, clear of 41 and 42. They share one CPF, which brings critics;
        // those are collected in the list and do not stop the building, and here it is the
        // statements that are counted.
        const int servidor = 100 + disciplina;
        Executar("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME, DATANASCIMENTO, CPF, SEXO, COR, NACIONALIDADE, "
                 "CODIGOPAISORIGEM, CODIGOPAIS, ZONARESIDENCIA, CODIGOESCOLARIDADE) VALUES (:S, :N, '1980-01-01', "
                 "'123.456.789-09', 'FEMININO', 'PARDA', 'BRASILEIRA', 76, 76, 'URBANA', 7)",
                 {{"S", servidor}, {"N", QStringLiteral("PROFESSORA %1").arg(QChar('A' + disciplina))}});
        Executar("INSERT INTO TABESCOLA_PROFESSOR (CODIGOESCOLASERVIDOR, CODIGOSERVIDOR, CODIGOESCOLA, "
                 "FUNCAOPROFESSOR, SITUACAOFUNCIONAL) VALUES (:S, :S, :E, 1, 1)",
                 {{"S", servidor}, {"E", m_escola}});
        // The area goes round from 1 to 5: discipline 2 gets area 3, discipline 4 gets area 5 and
        // discipline 5 gets area 1.
        Executar("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME) "
                 "VALUES (:D, 1, :A, :N)",
                 {{"D", disciplina}, {"A", 1 + disciplina % 5}, {"N", QStringLiteral("DISCIPLINA %1").arg(disciplina)}});
        Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR) "
                 "VALUES (10, :D, :S)",
                 {{"D", disciplina}, {"S", servidor}});
        Executar("INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) VALUES (10, :S, :S)",
                 {{"S", servidor}});
    }
    // Classes 11 to 14 take the letters L to O. Teacher 41 gives discipline 1 in each, so these
    // classes add no staff.
    for (int turma = 11; turma <= 14; ++turma) {
        Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, CODIGOTIPOMEDIACAO, NOME, HORAINICIAL, "
                 "MINUTOINICIAL, HORAFINAL, MINUTOFINAL, ESTUDASEGUNDA, LOCALDIFERENCIADO, TURMAMULTI) "
                 "VALUES (:T, :E, 1, 1, :N, '07', '00', '11', '00', 'SIM', 0, 'NÃO')",
                 {{"T", turma}, {"E", m_escola}, {"N", QStringLiteral("1%1").arg(QChar('A' + turma))}});
        Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR) "
                 "VALUES (:T, 1, 41)",
                 {{"T", turma}});
        Executar("INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) VALUES (:T, 41, 41)",
                 {{"T", turma}});
        // Students 21 to 24 move to classes 11 to 14, one each. The current class and the
        // enrolment are changed together, so that the two tables go on naming the same class.
        Executar("UPDATE TABALUNO SET CODIGOTURMA = :T WHERE CODIGOALUNO = :A", {{"T", turma}, {"A", turma + 10}});
        Executar("UPDATE TABALUNOSTURMAS SET CODIGOTURMA = :T WHERE CODIGOALUNO = :A", {{"T", turma}, {"A", turma + 10}});
    }
    const qint64 maisServidoresETurmas = comandos();
    // Twelve teachers and four classes may cost two more statements at the most; a reading for
    // each teacher or for each class would go beyond that.
    EXPECT_LT(maisServidoresETurmas - trintaEDoisAlunos, 3) << trintaEDoisAlunos << " statements before, "
                                                            << maisServidoresETurmas << " with 12 more teachers and "
                                                            << "4 more classes";
    // The staff are named by the school's links, not by a list of their
    // codes: their six statements (row, school links, courses, lessons,
    // disability catalogue, ticks) keep one text whatever the staff and are
    // compiled once per connection, so the twelve more teachers compiled
    // none of them again. So are the school's class statements (regular,
    // AEE and complementary classes, activities, the classes' courses,
    // areas and taught areas, teacher links) and its one course read: 15
    // statements kept, no more than 11 compiled again.
    EXPECT_GE(maisServidoresETurmas - compilados, 15)
        << maisServidoresETurmas << " statements run, " << compilados << " compiled";
    EXPECT_LE(compilados, 11) << compilados << " statements compiled in a run of a school read before";
    // The school's courses and its course with the most students: one
    // statement for both, read once a run.
    EXPECT_LE(maisServidoresETurmas, 26);
}

TEST_F(TesteArquivoCompleto, CursosDaEscolaComSeusAlunosContadosNumaSoLeitura)
{
    // The school's course with the most students counts every course link,
    // active or not, and only the students of the school's own classes; the
    // listed courses are the active links, each with its students. Each step
    // adds to the one before: a course tying course 1 (the least code
    // stays), an inactive course with more students (the most, not listed),
    // a course of the school's students the school does not offer, another
    // school's students of course 2, an active course without students, and
    // course 4's AEE and complementary classes with the students they send
    // (one of them in both, student 1 of course 1 in one; one who left, and
    // another school's, not counted).
    const int outra = NovaEscola(1, QStringLiteral("OUTRA ESCOLA"));
    // One counter gives the codes of the new students for the whole test. The helpers capture it
    // by reference and advance it, so a step never repeats a code planted by an earlier one.
    int aluno = 100;
    // These students have a current class and no movement. The counts expected of the regular
    // classes therefore come from TABALUNO alone.
    const auto alunos = [&](int turma, int quantos) {
        for (int i = 0; i < quantos; ++i, ++aluno)
            Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA) VALUES (:A, :N, :T)",
                     {{"A", aluno}, {"N", QStringLiteral("ALUNO %1").arg(aluno)}, {"T", turma}});
    };
    // A course and its single series share one code, so a class planted with series 2 is a class
    // of course 2. Without the text that says whether it is active, the course gets no link to the
    // school.
    const auto curso = [&](int codigo, const char* ativo) {
        Executar("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, CODIGOMODALIDADE, CODIGOETAPA, NOME) "
                 "VALUES (:C, 1, 1, 4, :N)",
                 {{"C", codigo}, {"N", QStringLiteral("CURSO %1").arg(codigo)}});
        Executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME) "
                 "VALUES (:C, :C, 14, 1, '1 ANO')",
                 {{"C", codigo}});
        if (ativo)
            Executar("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (:E, :C, :A)",
                     {{"E", m_escola}, {"C", codigo}, {"A", QString::fromUtf8(ativo)}});
    };
    const auto turma = [&](int codigo, int escola, int serie) {
        Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:T, :E, :S, :N)",
                 {{"T", codigo}, {"E", escola}, {"S", serie}, {"N", QStringLiteral("TURMA %1").arg(codigo)}});
    };
    // Plants course 4's other classes. An AEE class and a complementary class both have code 70,
    // as they live in separate tables; class 71 is the other school's.
    const auto atendimento = [&](int escolaOutra) {
        Executar("INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (70, :E, 4, 'AEE 70')",
                 {{"E", m_escola}});
        Executar("INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (71, :E, 4, 'AEE 71')",
                 {{"E", escolaOutra}});
        Executar("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) "
                 "VALUES (70, :E, 4, 'COMP 70')",
                 {{"E", m_escola}});
        const int primeiro = aluno;
        for (int i = 0; i < 5; ++i, ++aluno)
            Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (:A, :N)",
                     {{"A", aluno}, {"N", QStringLiteral("ALUNO %1").arg(aluno)}});
        // Four students count for course 4: the first, who is in both classes and counts once, the
        // second, the fourth, and student 1 of course 1. The third was transferred and the fifth
        // is in the other school's class. Course 1 keeps its own two, student 1 among them.
        const struct {
            const char* Tabela;
            int Turma;
            int Aluno;
            const char* Movimento;
        } vinculos[] = {
            {"TABALUNOSTURMASAEE", 70, primeiro, "MATRICULADO"},
            {"TABALUNOSTURMASAEE", 70, primeiro + 1, "MATRICULADO"},
            {"TABALUNOSTURMASAEE", 70, primeiro + 2, "TRANSFERIDO"},
            {"TABALUNOSTURMASCOMP", 70, primeiro, "MATRICULADO"},
            {"TABALUNOSTURMASCOMP", 70, primeiro + 3, "MATRICULADO"},
            {"TABALUNOSTURMASCOMP", 70, 1, "MATRICULADO"},
            {"TABALUNOSTURMASAEE", 71, primeiro + 4, "MATRICULADO"},
        };
        for (const auto& v : vinculos)
            Executar(QStringLiteral("INSERT INTO %1 (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, :M)")
                         .arg(QLatin1String(v.Tabela)),
                     {{"A", v.Aluno}, {"T", v.Turma}, {"M", QString::fromUtf8(v.Movimento)}});
    };
    // A step holds what it adds and the state expected after it, with the earlier steps still in
    // place. Steps cannot be reordered without working out the expected values again.
    struct TPasso {
        const char* Nome;
        std::function<void()> Fazer;
        int MaisAlunos;
        QList<QPair<int, int>> Ativos;  // course, students
    };
    const QList<TPasso> passos = {
        {"course 1 alone", [] {}, 1, {{1, 2}}},
        {"course 2 ties course 1", [&] { curso(2, "SIM"); turma(60, m_escola, 2); alunos(60, 2); }, 1, {{1, 2}, {2, 2}}},
        {"inactive course 3 has the most", [&] { curso(3, "NÃO"); turma(61, m_escola, 3); alunos(61, 3); }, 3,
         {{1, 2}, {2, 2}}},
        {"course 5 not offered", [&] { curso(5, nullptr); turma(62, m_escola, 5); alunos(62, 9); }, 3,
         {{1, 2}, {2, 2}}},
        {"another school's course 2", [&] { turma(63, outra, 2); alunos(63, 9); }, 3, {{1, 2}, {2, 2}}},
        {"course 4 without students", [&] { curso(4, "SIM"); }, 3, {{1, 2}, {2, 2}, {4, 0}}},
        {"course 4's AEE and complementary students", [&] { atendimento(outra); }, 4, {{1, 2}, {2, 2}, {4, 4}}},
    };
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    for (const TPasso& passo : passos) {
        SCOPED_TRACE(passo.Nome);
        passo.Fazer();
        // A new logic object for each step, so that the answer comes from the database as the step
        // left it.
        TUsoLogica<TLGExportacaoCensoInicial> inicial;
        EXPECT_EQ(inicial->CursoComMaisAlunos(m_escola), passo.MaisAlunos);
        // Read after the course with the most students was asked for, so the single statement
        // counted is the cost of the listing, however many courses it returns.
        const qint64 antes = bd->QuantidadeExecucoes();
        QList<QPair<int, int>> ativos;
        for (const TItemCursoCenso& item : inicial->ListarCursos(m_escola)) {
            ativos.append({item.CodigoCurso, item.QuantidadeAlunos});
            // The courses planted here use calendar 1, like the year and the last day expected, so
            // these two values are the same for each item.
            EXPECT_EQ(item.AnoLetivo, 2019);
            EXPECT_EQ(item.Termino, QDate(2019, 12, 13));
        }
        EXPECT_EQ(bd->QuantidadeExecucoes() - antes, 1);
        EXPECT_EQ(ativos, passo.Ativos);
    }
}

TEST_F(TesteArquivoCompleto, EtapaDoAlunoPelaTurmaAtualMesmoForaDaEscola)
{
    // The students' current classes are the school's regular classes, read
    // already: their stages cost no statement. A student whose current
    // class is another school's costs one statement, for all: class 51 (the
    // same stages as class 10, so that nothing else is asked) and class 50
    // (stage 41, multi-grade stage 56).
    const int outra = NovaEscola(1, QStringLiteral("OUTRA ESCOLA"));
    Executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME) "
             "VALUES (2, 1, 41, 9, '9 ANO')");
    // Class 50 is of series 2 and so has stage 41; class 51 is of series 1 and has stage 14. The
    // third number is the multi-grade stage written on the class itself.
    for (const auto& [turma, serie, multi] : {std::tuple{50, 2, 56}, std::tuple{51, 1, 22}})
        Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, CODIGOSERIEETAPAMULTI, NOME) "
                 "VALUES (:T, :E, :S, :M, 'DE OUTRA')",
                 {{"T", turma}, {"E", outra}, {"S", serie}, {"M", multi}});
    Executar("UPDATE TABTURMA SET CODIGOSERIEETAPAMULTI = 22 WHERE CODIGOTURMA = 10");
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    // Moves student 2 by his current class alone. His enrolment in class 10 stays, so he is still
    // sent by this school while his stage has to be found in a class it does not own. The
    // statements of the building are returned through the parameter.
    const auto etapas = [&](int turmaDoAluno2, qint64& comandos) {
        Executar("UPDATE TABALUNO SET CODIGOTURMA = :T WHERE CODIGOALUNO = 2", {{"T", turmaDoAluno2}});
        auto escola = EscolaPronta();
        TUsoLogica<TLGExportacaoCensoInicial> inicial;
        inicial->Preparar(*escola, m_layout, m_pasta.filePath("CENSO.txt"));
        const qint64 antes = bd->QuantidadeExecucoes();
        EXPECT_TRUE(inicial->MontarLinhas());
        comandos = bd->QuantidadeExecucoes() - antes;
        return QList<int>{inicial->SerieEtapaAluno(1), inicial->SerieEtapaMultiAluno(1), inicial->SerieEtapaAluno(2),
                          inicial->SerieEtapaMultiAluno(2)};
    };
    qint64 naEscola = 0, foraDaEscola = 0, outraEtapa = 0;
    etapas(10, naEscola);  // the first run reads what the program keeps once read
    EXPECT_EQ(etapas(10, naEscola), (QList<int>{14, 22, 14, 22}));
    // The stages are the same as in the run before, so nothing else that depends on them changes
    // and the one extra statement is the reading of class 51.
    EXPECT_EQ(etapas(51, foraDaEscola), (QList<int>{14, 22, 14, 22}));
    EXPECT_EQ(foraDaEscola - naEscola, 1);
    EXPECT_EQ(etapas(50, outraEtapa), (QList<int>{14, 22, 41, 56}));
}

TEST_F(TesteArquivoCompleto, AreasECursosDasTurmasDaEscolaComoAsDeUmaTurmaSo)
{
    // Class 10 and a second regular class teaching areas 3 (disciplines 1,
    // 2 and 4, the lowest one's teacher inserted last) and 5, a class of the
    // school with no discipline, and a class of another school read alone.
    const int outra = NovaEscola(1, QStringLiteral("OUTRA ESCOLA"));
    // Course 2 differs from course 1 in both things looked up: modality 4 and professional course
    // 7. Class 11, of series 2, must give these two, and class 12, of series 1, modality 1 and no
    // professional course, which reads as 0.
    Executar("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, CODIGOMODALIDADE, CODIGOETAPA, CODIGOCURSOPROFISSIONAL, "
             "NOME) VALUES (2, 1, 4, 4, 7, 'TECNICO')");
    Executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME) "
             "VALUES (2, 2, 14, 1, '1 MODULO')");
    for (const auto& [disciplina, area] : {std::pair{2, 3}, std::pair{3, 5}, std::pair{4, 3}})
        Executar("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME) "
                 "VALUES (:D, 1, :A, :N)",
                 {{"D", disciplina}, {"A", area}, {"N", QStringLiteral("DISCIPLINA %1").arg(disciplina)}});
    const QList<std::tuple<int, int, int>> turmas = {{11, m_escola, 2}, {12, m_escola, 1}, {50, outra, 1}};
    for (const auto& [turma, escola, serie] : turmas)
        Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:T, :E, :S, :N)",
                 {{"T", turma}, {"E", escola}, {"S", serie}, {"N", QStringLiteral("TURMA %1").arg(turma)}});
    for (int turma : {11, 50})
        for (const auto& [disciplina, servidor] : {std::pair{4, 42}, std::pair{2, 42}, std::pair{3, 42}, std::pair{1, 41}})
            Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR) "
                     "VALUES (:T, :D, :S)",
                     {{"T", turma}, {"D", disciplina}, {"S", servidor}});
    // Class 10 gets a discipline of area 5 with no teacher, so the comparison also covers an area
    // that is linked to a class but to nobody.
    Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (10, 3)");

    // Turns a result into texts that can be compared. An absent result becomes 'none' and an empty
    // list stays empty, so the comparison keeps the two apart.
    const auto descrever = [](const std::optional<QList<TItemAreaDisciplinaCenso>>& areas) {
        QStringList linhas;
        if (!areas)
            return QStringList{QStringLiteral("none")};
        for (const TItemAreaDisciplinaCenso& a : *areas)
            linhas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                          .arg(a.CodigoAreaDisciplina)
                          .arg(a.Nome)
                          .arg(a.Lecionada)
                          .arg(a.CodigoTurma)
                          .arg(a.CodigoDisciplina)
                          .arg(a.CodigoServidor);
        return linhas;
    };
    auto escola = EscolaPronta();
    TUsoLogica<TLGExportacaoCensoInicial> inicial;
    inicial->Preparar(*escola, m_layout, m_pasta.filePath("CENSO.txt"));
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    EXPECT_EQ(inicial->ModalidadeTurma(10), 1);
    struct TCaso {
        int Turma;
        qint64 Servidor;
    };
    // Staff 0 asks for the class as a whole. The other cases are a teacher of the class, one who
    // teaches nothing there (99), a class without disciplines (12) and a class of another school
    // (50).
    const TCaso casos[] = {{10, 0},  {10, 41}, {10, 42}, {11, 0}, {11, 41}, {11, 42},
                           {11, 99}, {12, 0},  {12, 41}, {50, 0}, {50, 42}};
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(QStringLiteral("class %1, staff %2").arg(caso.Turma).arg(caso.Servidor).toStdString());
        const QStringList lote = descrever(inicial->ListarAreasDisciplinas(caso.Turma, caso.Servidor));
        // Read after the first lookup, so that the increase checked below belongs to
        // AreasDisciplinasDaTurma. It proves that the second reading really went to the database
        // and that the two results were not the same one given twice.
        const qint64 antes = bd->QuantidadeExecucoes();
        EXPECT_EQ(lote, descrever(inicial->AreasDisciplinasDaTurma(caso.Turma, caso.Servidor)));
        ASSERT_GT(bd->QuantidadeExecucoes(), antes) << "the one-class read asks the database";
    }
    // Class 11's area 3: the lowest discipline (1) and its teacher, for the
    // class; 42's own lowest discipline of the area (2, not 4) for him.
    EXPECT_TRUE(descrever(inicial->ListarAreasDisciplinas(11, 0)).contains(U8("3|MATEMÁTICA|1|11|1|41")));
    // The parts are area, name, taught, class, discipline and teacher. Teacher 42 has disciplines
    // 4, 2 and 3 in class 11, and 2 and 4 are of area 3, so 2 is shown for him; for the whole
    // class it is discipline 1 with teacher 41.
    EXPECT_TRUE(descrever(inicial->ListarAreasDisciplinas(11, 42)).contains(U8("3|MATEMÁTICA|1|11|2|42")));
    // Class 999 does not exist and gives 0, as does the professional course of a class whose
    // course has none.
    EXPECT_EQ((QList<int>{inicial->ModalidadeTurma(11), inicial->CursoProfissionalTurma(11), inicial->ModalidadeTurma(12),
                          inicial->CursoProfissionalTurma(12), inicial->ModalidadeTurma(50),
                          inicial->CursoProfissionalTurma(50), inicial->ModalidadeTurma(999)}),
              (QList<int>{4, 7, 1, 0, 1, 0, 0}));

    // The school's classes cost nothing after the first lookup.
    const qint64 antes = bd->QuantidadeExecucoes();
    for (int turma : {10, 11, 12}) {
        inicial->ListarAreasDisciplinas(turma, 0);
        inicial->ListarAreasDisciplinas(turma, 41);
        inicial->ModalidadeTurma(turma);
        inicial->CursoProfissionalTurma(turma);
    }
    EXPECT_EQ(bd->QuantidadeExecucoes(), antes);
}

// ----- the critics report -----

class TesteRelatorio : public TesteExportacao {
protected:
    // Prints the report straight from a list of critics, without an export, and returns the page.
    // No answer is queued, because the question belongs to the export. The ampersand in the
    // school's name is there to be found escaped on the page.
    QString Imprimir(const TListaCriticas& criticas)
    {
        auto escola = Censo00::EscolaCompleta();
        escola->SetNome(QStringLiteral("ESCOLA & CIA"));
        QList<QUrl> abertos;
        TDocumentosTeste documentos(abertos);
        TImpressaoRelatorioErrosCenso(EnModulos::ModuloCensoInicial, *escola, criticas).Imprimir();
        EXPECT_EQ(abertos.size(), 1);
        return LerArquivoExportado(CaminhoExportFile());
    }
    // Shortens the adding of a critic: the two arguments left empty are of no use to these tests,
    // and the description is the same throughout.
    static void Critica(TListaCriticas& l, EnTipoCritica tipo, const char* modulo, const char* codigo,
                        const char* campo, const char* valor)
    {
        l.Adicionar(tipo, U8(modulo), QString(), U8(codigo), QString(), U8(campo), U8(valor), U8("Descrição"));
    }
};

TEST_F(TesteRelatorio, TotaisSecoesNumeracaoEValoresEscapados)
{
    TListaCriticas criticas;
    // Four errors and one alert go in, and an error of no module is among them. It raises the
    // total to 4 but belongs to no section, so the numbering on the page stops at 'Erro 3': two
    // for the courses and one for the student.
    Critica(criticas, EnTipoCritica::Erro, "Cursos", "4", "Dados gerais", "2018");
    Critica(criticas, EnTipoCritica::Erro, "Cursos", "5", "Dados gerais", "2017");
    Critica(criticas, EnTipoCritica::Alerta, "Alunos", "31", "Matrícula", "<b>x</b>");
    Critica(criticas, EnTipoCritica::Erro, "Alunos", "30", "Nome", "");
    Critica(criticas, EnTipoCritica::Erro, "", "", "Arquivo", "sem módulo");
    const QString pagina = Imprimir(criticas);

    EXPECT_TRUE(pagina.contains("Total de erros: <b>4</b>"));
    EXPECT_TRUE(pagina.contains("Total de alertas: <b>1</b>"));
    EXPECT_TRUE(pagina.contains("Escola: ESCOLA &amp; CIA - 35000017"));
    EXPECT_TRUE(pagina.contains("Cadastro de cursos"));
    EXPECT_TRUE(pagina.contains("Cadastro de alunos"));
    EXPECT_FALSE(pagina.contains("Cadastro de escolas")) << "a section without critics is left out";
    EXPECT_FALSE(pagina.contains("sem m")) << "a critic of no module is counted only";
    // Both course critics under the first course's code.
    EXPECT_TRUE(pagina.contains(U8("Código curso: <b>4</b>")));
    EXPECT_FALSE(pagina.contains(U8("Código curso: <b>5</b>")));
    // Errors numbered through the page, alerts on their own, after the errors.
    const qsizetype erro3 = pagina.indexOf("Erro 3");
    // indexOf gives -1 for a text that is not there, so the first check makes sure 'Erro 3' was
    // found before the two positions are compared.
    const qsizetype alerta1 = pagina.indexOf("Alerta 1");
    EXPECT_GT(erro3, 0);
    EXPECT_GT(alerta1, erro3);
    EXPECT_FALSE(pagina.contains("Erro 4")) << "the critic of no module is not numbered";
    EXPECT_TRUE(pagina.contains("&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_FALSE(pagina.contains("<b>x</b>"));
    EXPECT_TRUE(pagina.contains("href=\"../css/")) << "stylesheets beside the program, relative to the page";
    EXPECT_TRUE(pagina.contains("RelatorioErrosCenso.css"));
    EXPECT_EQ(UltimaLinhaLog(), U8("IMPRESSÃO DO RELATÓRIO DE ERROS DO CENSO ESCOLAR"));
}

// Each group names its student, staff member or class beside its code, as
// this database holds it; a code of no record is shown alone.
TEST_F(TesteRelatorio, GruposComONomeAoLadoDoCodigo)
{
    Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (31, 'JOÃO & FILHO')");
    Executar("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME) VALUES (41, 'INÊS DA CONCEIÇÃO')");
    const int escola = NovaEscola(1);
    Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (10, :E, '1º ANO A')", {{"E", escola}});
    // Student 32 has no row in the database. The closing cell tag in the text expected for him
    // makes sure that nothing follows the bare code, not even the dash that comes before a name.
    TListaCriticas criticas;
    Critica(criticas, EnTipoCritica::Erro, "Alunos", "31", "Nome", "");
    Critica(criticas, EnTipoCritica::Erro, "Alunos", "32", "Nome", "");
    Critica(criticas, EnTipoCritica::Erro, "Servidores", "41", "CPF", "");
    Critica(criticas, EnTipoCritica::Erro, "Turmas", "10", "Nome", "");
    const QString pagina = Imprimir(criticas);
    EXPECT_TRUE(pagina.contains(U8("Código aluno: <b>31</b> - JOÃO &amp; FILHO</td>"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(U8("Código aluno: <b>32</b></td>")));
    EXPECT_TRUE(pagina.contains(U8("Código servidor: <b>41</b> - INÊS DA CONCEIÇÃO</td>")));
    EXPECT_TRUE(pagina.contains(U8("Código turma: <b>10</b> - 1º ANO A</td>")));
}

// An alert alone still gets its section and its number, and the total of errors is written as 0
// instead of being left out.
TEST_F(TesteRelatorio, SoAlertasDeAlunosMostramZeroErros)
{
    TListaCriticas criticas;
    Critica(criticas, EnTipoCritica::Alerta, "Alunos", "31", "Matrícula", "x");
    const QString pagina = Imprimir(criticas);
    EXPECT_TRUE(pagina.contains("Total de erros: <b>0</b>"));
    EXPECT_TRUE(pagina.contains("Cadastro de alunos"));
    EXPECT_TRUE(pagina.contains(U8("Código aluno: <b>31</b>")));
    EXPECT_TRUE(pagina.contains("Alerta 1"));
}

TEST_F(TesteRelatorio, PaginaNomeiaSoArquivosQueExistemEDeclaraSeuCharset)
{
    TListaCriticas criticas;
    Critica(criticas, EnTipoCritica::Erro, "Alunos", "30", "Nome", "");
    Critica(criticas, EnTipoCritica::Alerta, "Alunos", "31", "Matrícula", "x");
    const auto escola = Censo00::EscolaCompleta();
    // Written out here instead of going through Imprimir, because the letterhead with its logos
    // has to be set after the documents object exists and before the page is printed.
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    documentos.TimbreComLogos();
    TImpressaoRelatorioErrosCenso(EnModulos::ModuloCensoInicial, *escola, criticas).Imprimir();
    ASSERT_EQ(abertos.size(), 1);
    // The page names images and stylesheets by relative paths, and a wrong one would give a broken
    // page with no error. One critic of each kind is planted so that both icons are on the page.
    EXPECT_TRUE(PaginaCompleta(CaminhoExportFile()));
    const QString pagina = LerArquivoExportado(CaminhoExportFile());
    EXPECT_TRUE(pagina.contains("<img src=\"../imagens/Erro.png\"")) << "the error icon";
    EXPECT_TRUE(pagina.contains("<img src=\"../imagens/AdvertirAmarelo.png\"")) << "the alert icon";
}

// ----- the window -----

class TesteJanelaExportacao : public TesteExportacao {
protected:
    // Opens the window through the coordinator and hands it to `acao`.
    void NaExportacao(std::function<void(TUIExportacaoCenso*)> acao)
    {
        // The action is registered first, as the window opens and runs inside AbrirExportacao.
        // When that call returns the window is closed, so an action has to end by clicking
        // BtnCancelar.
        NaJanela<TUIExportacaoCenso>(std::move(acao));
        TUsoLogica<TLGExportacaoCenso> coordenador;
        coordenador->AbrirExportacao(TLGExportacaoCenso::CensoInicial);
    }
    static void SalvarComo(const QString& arquivo, QString* proposto = nullptr)
    {
        // Prepares the answer to one save dialog and has to be called before the click that opens
        // it; a test that saves twice calls it twice. The name proposed is copied before
        // selectFile replaces it, and the text it goes to must still exist when the dialog
        // appears.
        Responder<QFileDialog>([arquivo, proposto](QFileDialog* d) {
            EXPECT_EQ(d->objectName(), "DlgSalvarArquivoCenso");
            if (proposto && !d->selectedFiles().isEmpty())
                *proposto = d->selectedFiles().first();
            d->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
    }
};

TEST_F(TesteJanelaExportacao, UnicaEscolaPreSelecionadaNomePropostoEExtensaoAcrescentada)
{
    NovaEscola(2);
    const QString sem = m_pasta.filePath("censo2019");
    QString proposto;
    NaExportacao([&](TUIExportacaoCenso* janela) {
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtAnoBase")->text(), "2019");
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtEscola")->text(), "ESCOLA MUNICIPAL SAO JOSE");
        SalvarComo(sem, &proposto);
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnOk");
        // Again with the same school: the window keeps it.
        SalvarComo(sem);
        // The first export created censo2019.txt, so the second one with the same name asks
        // whether to replace it, and this is the yes.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnOk");
        Clicar(janela, "BtnCancelar");
    });
    // The proposal takes the school's name without spaces and cuts it to 13 letters: ESCOLA
    // MUNICIPAL SAO JOSE becomes ESCOLAMUNICIP.
    EXPECT_TRUE(proposto.endsWith("ESCOLAMUNICIP_130219.txt")) << proposto.toStdString();
    EXPECT_TRUE(QFile::exists(sem + ".txt"));
    EXPECT_FALSE(QFile::exists(sem));
    // The three are the success of the first export, the question about replacing the file and the
    // success of the second export.
    EXPECT_EQ(Mensagens().size(), 3) << Mensagens().join('\n').toStdString();
}

TEST_F(TesteJanelaExportacao, RecusarSubstituirNaoFazNada)
{
    NovaEscola(2);
    const QString arquivo = m_pasta.filePath("EXISTENTE.TXT");
    {
        // The inner scope closes the file, and so writes its text to the disk, before the window
        // works on it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    NaExportacao([&](TUIExportacaoCenso* janela) {
        SalvarComo(arquivo);
        // The no refuses the replacement. The export must not start: the old text stays in the
        // file and no message follows the question.
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnOk");
        Clicar(janela, "BtnCancelar");
    });
    EXPECT_EQ(LerArquivoExportado(arquivo), "antigo") << "a name ending in .TXT is kept as it is";
    EXPECT_EQ(Mensagens().size(), 1) << "only the question";
}

TEST_F(TesteJanelaExportacao, SemEscolaPedeAEscola)
{
    // With two schools the window cannot choose by itself and shows the instruction in place of a
    // name. BtnOk then refuses before a save dialog opens, which is why none is answered here.
    NovaEscola(2);
    NovaEscola(2, QStringLiteral("SEGUNDA ESCOLA"));
    NaExportacao([&](TUIExportacaoCenso* janela) {
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtEscola")->text(),
                  U8("(SELECIONE UMA ESCOLA CLICANDO NO BOTÃO AO LADO)"));
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento do campo 'Escola' é obrigatório.")});
        Clicar(janela, "BtnCancelar");
    });
}

TEST_F(TesteJanelaExportacao, DatasDoCensoDasConfiguracoes)
{
    NovaEscola(2);
    // The second case is a database where the census was not set up: year 0 shows as an empty text
    // and a null date as the bare separators of the mask.
    const struct {
        int Ano;
        QDate Data;
        const char* AnoMostrado;
        const char* DataMostrada;
    } casos[] = {{2019, QDate(2019, 5, 29), "2019", "29/05/2019"}, {0, QDate(), "", "//"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Ano);
        // Set before the window is opened, because the window takes both values from the settings
        // and the year cannot be typed in it.
        TLGConfiguracoes::Instancia()->SetAnoBaseCensoInicial(caso.Ano);
        TLGConfiguracoes::Instancia()->SetDataReferenciaCensoInicial(caso.Data);
        NaExportacao([&](TUIExportacaoCenso* janela) {
            EXPECT_EQ(Controle<QLineEdit>(janela, "EdtAnoBase")->text(), caso.AnoMostrado);
            EXPECT_EQ(Controle<QLineEdit>(janela, "MskDataReferencia")->text(), caso.DataMostrada);
            EXPECT_FALSE(Controle<QLineEdit>(janela, "EdtAnoBase")->isEnabled());
            Clicar(janela, "BtnCancelar");
        });
    }
}

TEST_F(TesteJanelaExportacao, NomesDeArquivo)
{
    EXPECT_EQ(TLGExportacaoCenso::NomeArquivoPadrao("/x/censo/", U8("Escola Municipal São José")),
              "/x/censo/ESCOLAMUNICIP_130219.txt");
    // What counts is the end of the name, whatever its case. 'a.TXT' stays as it is, while
    // 'a.txt.bak' and 'censo.txtx' have .txt inside but do not end in it, so they get the
    // extension added.
    const struct {
        const char* Digitado;
        const char* Gravado;
    } casos[] = {{"a.txt", "a.txt"}, {"a.TXT", "a.TXT"}, {"a", "a.txt"}, {"a.txt.bak", "a.txt.bak.txt"},
                 {"censo.txtx", "censo.txtx.txt"}};
    for (const auto& c : casos)
        EXPECT_EQ(TLGExportacaoCenso::ComExtensaoTxt(c.Digitado), c.Gravado) << c.Digitado;
}

// The permission is checked by the logic and not just by the menu that leads to it, so a call that
// goes straight to the coordinator is refused as well.
TEST_F(TesteJanelaExportacao, SemPermissaoDoCensoALogicaRecusa)
{
    const int perfil = Acesso::CriarPerfil(QStringLiteral("SECRETARIA"), {{"Escolas", "Incluir"}});
    Acesso::CriarConta(QStringLiteral("BIA"), QStringLiteral("SENHA1"), perfil);
    // The access control in use is destroyed before the login, so that the new user's permissions
    // are the ones consulted, not those of the session the fixture works with.
    TLGControleAcesso::Destruir();
    ASSERT_NE(Acesso::Logar(QStringLiteral("BIA"), QStringLiteral("SENHA1")), nullptr);
    Dialogos::LimparExibidos();
    TUsoLogica<TLGExportacaoCenso> coordenador;
    // The profile has one permission, on schools, and none on the census. The exception has to
    // come before the window is created, which the next check confirms.
    EXPECT_THROW(coordenador->AbrirExportacao(TLGExportacaoCenso::CensoInicial), PermissaoNegadaException);
    EXPECT_FALSE(Acesso::Janelas().contains("TUIExportacaoCenso"));
}

}  // namespace
