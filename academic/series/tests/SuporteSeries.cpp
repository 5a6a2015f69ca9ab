/*
 * Gives the series tests their data and their surroundings: it writes rows with SQL, reads a
 * course back as objects, and logs a user in. SetUp makes the series logic once the base fixture
 * is ready and TearDown releases it before the base fixture goes, so Logica() may be used only
 * between the two. The keys returned by one helper feed the next: a calendar goes into a course, a
 * course into a series, a series into its periods and disciplines, and those into grades. Rows go
 * in without touching objects already loaded, so a test that adds rows later has to call Curso
 * again to see them.
 */
#include "SuporteSeries.h"

#include "ClsBancoDados.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntDependenciasSeries.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

namespace Series {

// The ASSERT macros need a void function and return from this one alone: when the list or the row
// is missing the test is marked failed, but the caller goes on with whatever was selected before.
void SelecionarLinha(QWidget* janela, const char* lista, int linha)
{
    auto* l = Controle<QTreeWidget>(janela, lista);
    ASSERT_NE(l, nullptr);
    // The row counts from 0 and must not be negative, as this checks the upper end of the range.
    ASSERT_LT(linha, l->topLevelItemCount()) << lista;
    l->setCurrentItem(l->topLevelItem(linha));
}

// Reads the top-level rows from top to bottom, which lets a test compare order and content at
// once. A list that is not found gives the same empty result as a list without rows.
QStringList Coluna(QWidget* janela, const char* lista, int coluna)
{
    QStringList textos;
    if (auto* l = Controle<QTreeWidget>(janela, lista))
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            textos << l->topLevelItem(i)->text(coluna);
    return textos;
}
}

// The base fixture comes first, because the series logic and the course reader work on what it
// prepares.
void TesteSeries::SetUp()
{
    TesteAcesso::SetUp();
    // The logic is reached through one shared instance. One left by an earlier test stops this
    // setup before a second is made.
    ASSERT_EQ(TLGSeries::Instancia(), nullptr) << "a series logic outlived its test";
    m_series.Criar();
    // The series logic asks for courses through this reader, which here answers from the test
    // database. The lambda holds this fixture's address, so TearDown has to take it out again.
    DependenciasSeries::DefinirLeitorCurso([this](int codigo) { return Curso(codigo); });
    // Tests compare the whole list of messages shown, so each one starts from an empty list.
    Dialogos::LimparExibidos();
}

// Undoes SetUp in reverse: the series logic goes while the base fixture it rests on still stands.
void TesteSeries::TearDown()
{
    m_series.Liberar();
    // EXPECT and not ASSERT, so that the rest of the teardown still runs when this fails.
    EXPECT_EQ(TLGSeries::Instancia(), nullptr);
    // An empty function replaces the lambda, which would otherwise point to a fixture that no
    // longer exists.
    DependenciasSeries::DefinirLeitorCurso({});
    // ManterJanelasAbertas makes the settings object in the tests that call it. Releasing it here
    // keeps its value from reaching the next test.
    TLGConfiguracoes::Liberar();
    TesteAcesso::TearDown();
}

// The calendar is written first because the course refers to it by key. The year figures are read
// from the members at the moment of the call, so a test that wants other figures sets them before
// calling.
int TesteSeries::CriarCurso(const QString& nome, int etapa, int modalidade, int quantidadeSeries)
{
    const int calendario =
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, DIAS, PESO, "
                                "PERCENTUALAPROVACAO, CASASDECIMAISNOTA) VALUES ('2024', :TITULO, :DIAS, "
                                ":PESO, :PERCENTUAL, :CASAS) RETURNING CODIGOCALENDARIO"),
                 {{QStringLiteral("TITULO"), QStringLiteral("CALENDÁRIO DE ") + nome},
                  {QStringLiteral("DIAS"), m_diasAno},
                  {QStringLiteral("PESO"), m_pesoAno},
                  {QStringLiteral("PERCENTUAL"), m_percentualAprovacao},
                  {QStringLiteral("CASAS"), m_casasDecimais}})
            .toInt();
    // The arguments are matched by position, so the NULLs hold the places of the data these tests
    // leave out. The value the procedure returns is used as the key of the new course.
    return Executar(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRCURSO(NULL, :CALENDARIO, :MODALIDADE, :ETAPA, "
                                   "NULL, :NOME, NULL, NULL, NULL, NULL, NULL, :QUANTIDADE, NULL, NULL, "
                                   "NULL, NULL, NULL, NULL)"),
                    {{QStringLiteral("CALENDARIO"), calendario},
                     {QStringLiteral("MODALIDADE"), modalidade},
                     {QStringLiteral("ETAPA"), etapa},
                     {QStringLiteral("NOME"), nome},
                     {QStringLiteral("QUANTIDADE"), quantidadeSeries}})
        .toInt();
}

// The order of the calls matters: Curso reads the concepts by rising key, so the first one created
// comes first in the lists built from them.
int TesteSeries::CriarConceito(int curso, const QString& conceito, const QString& descricao)
{
    return Executar(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRCONCEITO(NULL, :CURSO, :CONCEITO, :DESCRICAO)"),
                    {{QStringLiteral("CURSO"), curso},
                     {QStringLiteral("CONCEITO"), conceito},
                     {QStringLiteral("DESCRICAO"), descricao}})
        .toInt();
}

// Reads the course, then its concepts, then its series, so the course handed to RecuperarSerie
// already has its concepts. The caller owns the result, and gets null when no course has this
// code.
std::unique_ptr<TCurso> TesteSeries::Curso(int codigo)
{
    TComandoSQL dados(TDatabaseAccess::Instancia()->Database());
    // The LEFT JOIN keeps a course whose stage has no row in TABETAPA. CODIGOENSINO is then NULL
    // and becomes 0.
    dados.SetSQL(QStringLiteral("SELECT C.NOME, C.CODIGOMODALIDADE, C.CODIGOETAPA, E.CODIGOENSINO, C.QUANTIDADESERIES "
                                "FROM TABCURSO C LEFT JOIN TABETAPA E ON E.CODIGOETAPA = C.CODIGOETAPA "
                                "WHERE C.CODIGOCURSO = :C"));
    dados.SetParametro(QStringLiteral("C"), codigo);
    dados.Executar();
    if (dados.Eof())
        return nullptr;
    auto curso = std::make_unique<TCurso>();
    curso->SetCodigo(codigo);
    curso->SetNome(dados.Valor(0).toString());
    curso->SetCodigoModalidade(dados.Valor(1).toInt());
    curso->SetCodigoEtapa(dados.Valor(2).toInt());
    curso->SetCodigoEnsino(dados.Valor(3).toInt());
    curso->SetQuantidadeSeries(dados.Valor(4).toInt());
    dados.Fechar();

    TComandoSQL conceitos(TDatabaseAccess::Instancia()->Database());
    conceitos.SetSQL(
        QStringLiteral("SELECT CODIGOCONCEITO, CONCEITO, DESCRICAO FROM TABCONCEITO WHERE CODIGOCURSO = :C "
                       "ORDER BY CODIGOCONCEITO"));
    conceitos.SetParametro(QStringLiteral("C"), codigo);
    for (conceitos.Executar(); !conceitos.Eof(); conceitos.Proximo()) {
        TConceito* conceito = curso->ListaConceitos()->NovoConceito();
        conceito->SetCodigoConceito(conceitos.Valor(0).toInt());
        conceito->SetCodigoCurso(codigo);
        conceito->SetConceito(conceitos.Valor(1).toString());
        conceito->SetDescricao(conceitos.Valor(2).toString());
    }
    // The keys are gathered before the first series is loaded, so the queries of RecuperarSerie do
    // not run in the middle of this loop. CODIGOORDEM settles the order in which the series enter
    // the list.
    QList<int> series;
    TComandoSQL chaves(TDatabaseAccess::Instancia()->Database());
    chaves.SetSQL(QStringLiteral("SELECT CODIGOSERIE FROM TABSERIE WHERE CODIGOCURSO = :C ORDER BY CODIGOORDEM"));
    chaves.SetParametro(QStringLiteral("C"), codigo);
    for (chaves.Executar(); !chaves.Eof(); chaves.Proximo())
        series << chaves.Valor(0).toInt();
    // The course is lent to RecuperarSerie as a plain pointer and stays owned by the unique_ptr
    // until it is returned.
    for (int serie : series)
        curso->ListaSeries()->Adiciona(Logica().RecuperarSerie(serie, curso.get()));
    return curso;
}

// Writes the row straight to the table, past the checks of the series logic, so a test can set up
// states the dialogs would refuse. An empty mediaFinal stores MAIOR_ENTRE_MEDIA_RECUPERACOES
// instead.
int TesteSeries::InserirSerie(int curso, const QString& nome, int ordem, int etapa, const QString& avaliacao,
                              const QString& mediaFinal)
{
    return Executar(
               QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, MODULO, NOME, "
                              "AULASDIA, CARGAHORARIA, AVALIACAO, FORMULAMEDIAFINAL) VALUES (:CURSO, :ETAPA, :ORDEM, "
                              "'I', :NOME, 5, 1000, :AVALIACAO, :FINAL) RETURNING CODIGOSERIE"),
               {{QStringLiteral("CURSO"), curso},
                {QStringLiteral("ETAPA"), etapa},
                {QStringLiteral("ORDEM"), ordem},
                {QStringLiteral("NOME"), nome},
                {QStringLiteral("AVALIACAO"), avaliacao},
                {QStringLiteral("FINAL"),
                 mediaFinal.isEmpty() ? QStringLiteral("MAIOR_ENTRE_MEDIA_RECUPERACOES") : mediaFinal}})
        .toInt();
}

// The figures agree with the default year: four normal periods of 50 days make its 200, and a
// passing average of 6 is 60% of the weight 10.
int TesteSeries::InserirPeriodo(int serie, int ordem, const QString& nome, const QString& tipo,
                                const QString& avaliacao)
{
    // Weight and average are filled for the evaluation MÉDIA and stay NULL for the others, just as
    // the school days stay NULL for a type other than NORMAL.
    const bool media = avaliacao == QStringLiteral("MÉDIA");
    return Executar(
               QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, PESO, "
                              "MEDIA, DIASLETIVOS) VALUES (:SERIE, :ORDEM, :NOME, :TIPO, :AVALIACAO, :PESO, :MEDIA, "
                              ":DIAS) RETURNING CODIGOPERIODOLETIVO"),
               {{QStringLiteral("SERIE"), serie},
                {QStringLiteral("ORDEM"), ordem},
                {QStringLiteral("NOME"), nome},
                {QStringLiteral("TIPO"), tipo},
                {QStringLiteral("AVALIACAO"), avaliacao},
                {QStringLiteral("PESO"), media ? QVariant(10.0) : QVariant()},
                {QStringLiteral("MEDIA"), media ? QVariant(6.0) : QVariant()},
                {QStringLiteral("DIAS"), tipo == QStringLiteral("NORMAL") ? QVariant(50) : QVariant()}})
        .toInt();
}

// Area, workload and VALIDANOTAS are fixed, so a test that depends on one of them has to change it
// itself.
int TesteSeries::InserirDisciplina(int serie, const QString& nome, int ordem, const QString& tipo)
{
    return Executar(
               QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, CODIGOAREADISCIPLINA, NOME, CARGAHORARIA, "
                              "VALIDANOTAS, ORDEM, TIPODIARIO) VALUES (:SERIE, 3, :NOME, 100, 'SIM', :ORDEM, :TIPO) "
                              "RETURNING CODIGODISCIPLINA"),
               {{QStringLiteral("SERIE"), serie},
                {QStringLiteral("NOME"), nome},
                {QStringLiteral("ORDEM"), ordem},
                {QStringLiteral("TIPO"), tipo}})
        .toInt();
}

// Reaches the calendar through the course. CriarCurso gives each course its own calendar, so the
// days of other courses made that way stay as they are.
void TesteSeries::DefinirDiasAno(int curso, int dias)
{
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET DIAS = :DIAS WHERE CODIGOCALENDARIO = (SELECT CODIGOCALENDARIO "
                            "FROM TABCURSO WHERE CODIGOCURSO = :CURSO)"),
             {{QStringLiteral("DIAS"), dias}, {QStringLiteral("CURSO"), curso}});
}

// Makes sure that the student row exists and changes no table's structure. UPDATE OR INSERT lets
// it be called again without a duplicate. It goes before InserirNota and InserirSubNota, which
// write grades for this student.
void TesteSeries::GarantirNotas()
{
    // The grades belong to a student: student 1 is the one these tests grade.
    Executar(QStringLiteral("UPDATE OR INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (1, 'ALUNO DAS NOTAS') "
                            "MATCHING (CODIGOALUNO)"));
}

// Has to run before InserirEscola, which writes to both tables. A table the schema already has is
// left as it is.
void TesteSeries::GarantirEscolas()
{
    CriarTabelaSeAusente(QStringLiteral("TABESCOLA"),
                         QStringLiteral("CODIGOESCOLA INTEGER GENERATED BY DEFAULT AS "
                                        "IDENTITY PRIMARY KEY, NOME VARCHAR(100) NOT NULL"));
    CriarTabelaSeAusente(QStringLiteral("TABESCOLA_CURSO"),
                         QStringLiteral("CODIGOESCOLA INTEGER NOT NULL, CODIGOCURSO INTEGER NOT NULL"));
}

// The grade is the text '7' in every case. A conceito of 0, the default, is stored as NULL, so the
// grade then holds no concept.
void TesteSeries::InserirNota(int periodo, int disciplina, int conceito)
{
    Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, CODIGOCONCEITO, "
                            "NOTA) VALUES (1, :PERIODO, :DISCIPLINA, :CONCEITO, '7')"),
             {{QStringLiteral("PERIODO"), periodo},
              {QStringLiteral("DISCIPLINA"), disciplina},
              {QStringLiteral("CONCEITO"), conceito > 0 ? QVariant(conceito) : QVariant()}});
}

void TesteSeries::InserirSubNota(int item, const QString& nota)
{
    // A grade is given in a period of the item's series: its first one, or one
    // made for the grade.
    const int serie = Valor(QStringLiteral("SELECT D.CODIGOSERIE FROM TABSUBDISCIPLINA S JOIN TABDISCIPLINA D ON "
                                           "D.CODIGODISCIPLINA = S.CODIGODISCIPLINA WHERE S.CODIGOSUBDISCIPLINA = %1")
                                .arg(item))
                          .toInt();
    // MIN over no rows still returns one row holding NULL, which toInt turns into 0. That is why 0
    // means the series has no period. The first period is the one with the lowest key, not the
    // lowest order.
    int periodo =
        Valor(
            QStringLiteral("SELECT MIN(CODIGOPERIODOLETIVO) FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = %1").arg(serie))
            .toInt();
    // Order 6 is the last one the period dialog offers, which leaves the lower orders to the test.
    if (periodo <= 0)
        periodo = InserirPeriodo(serie, 6, QStringLiteral("PERÍODO DAS NOTAS"));
    Executar(QStringLiteral("INSERT INTO TABSUBNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGOSUBDISCIPLINA, NOTA) "
                            "VALUES (1, :PERIODO, :ITEM, :NOTA)"),
             {{QStringLiteral("PERIODO"), periodo}, {QStringLiteral("ITEM"), item}, {QStringLiteral("NOTA"), nota}});
}

// Writes the school and its link to the course, and returns the key of the school, not of the
// link.
int TesteSeries::InserirEscola(const QString& nome, int curso)
{
    const int escola = Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES (:NOME) RETURNING CODIGOESCOLA"),
                                {{QStringLiteral("NOME"), nome}})
                           .toInt();
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:E, :C)"),
             {{QStringLiteral("E"), escola}, {QStringLiteral("C"), curso}});
    return escola;
}

// With false the user keeps the right to see the series but holds none on the periods page, which
// lets a test look at what that user is denied.
void TesteSeries::LogarComPeriodos(bool comPeriodos)
{
    Acesso::TPares permitidas{{QStringLiteral("Cursos"), QStringLiteral("Séries")},
                              {QStringLiteral("Séries"), QStringLiteral("Visualizar")}};
    if (comPeriodos)
        permitidas << qMakePair(QStringLiteral("Cursos"), QStringLiteral("Períodos letivos"))
                   << qMakePair(QStringLiteral("Períodos letivos"), QStringLiteral("Incluir"))
                   << qMakePair(QStringLiteral("Períodos letivos"), QStringLiteral("Alterar"))
                   << qMakePair(QStringLiteral("Períodos letivos"), QStringLiteral("Visualizar"))
                   << qMakePair(QStringLiteral("Períodos letivos"), QStringLiteral("Excluir"));
    const int perfil = Acesso::CriarPerfil(QStringLiteral("SECRETARIA"), permitidas);
    Acesso::CriarConta(QStringLiteral("SECRETARIA"), QStringLiteral("SENHA"), perfil);
    Acesso::Logar(QStringLiteral("SECRETARIA"), QStringLiteral("SENHA"));
    // Messages shown while logging in must not be counted among those the test checks.
    Dialogos::LimparExibidos();
}

// Creates the settings object as well as setting it, and TearDown releases it.
void TesteSeries::ManterJanelasAbertas()
{
    TLGConfiguracoes::Criar().SetFecharJanelas(false);
}
