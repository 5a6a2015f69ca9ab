// The plans the engine makes for the queries of the class and student grids,
// on a database with a network's proportions (schools, classes, students with
// several class links each, grades), with the index statistics of a database
// made empty and once they are taken: no large table is read whole (NATURAL)
// unless it is the list itself, no newest-link probe reads on by a primary
// key's range, and the per-student lookups of the results walk the index
// made for them.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "ClsEsquema.h"
#include "RedeTeste.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

QString Plano(const QString& sql)
{
    TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
    comando.SetSQL(sql);
    return comando.Plano();
}

// The streams of a plan read whole: "VISALUNOS A NATURAL" gives "VISALUNOS A";
// and the newest-link probes (alias P, each a plan of its own) led by a
// primary key's range, that reads on from the link to the table's end.
QStringList ProvasPelaChavePrimaria(const QString& plano)
{
    // A plan of the single stream P whose indexes include a primary key:
    // "PLAN (VISTURMAS P INDEX (IDXALUNOSTURMAS_ALUNO, RDB$PRIMARY194))".
    static const QRegularExpression prova(QStringLiteral("^PLAN \\([A-Z0-9_$ ]* P INDEX \\([^)]*RDB\\$PRIMARY\\d+[^)]*\\)\\)$"));
    QStringList provas;
    for (const QString& linha : plano.split(QLatin1Char('\n')))
        if (prova.match(linha.trimmed()).hasMatch())
            provas << linha;
    return provas;
}

QStringList LidosInteiros(const QString& plano)
{
    QStringList lidos;
    static const QRegularExpression natural(QStringLiteral("([A-Z0-9_$]+(?: [A-Z0-9_$]+)*) NATURAL"));
    for (auto it = natural.globalMatch(plano); it.hasNext();)
        lidos << it.next().captured(1);
    return lidos;
}

// Every row of `sql`, each as its values joined in column order.
QStringList LinhasDaConsulta(const QString& sql, const TParametros& parametros)
{
    TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
    comando.SetSQL(sql);
    comando.SetParametros(parametros);
    comando.Executar();
    QStringList linhas;
    for (; !comando.Eof(); comando.Proximo()) {
        QStringList valores;
        for (int i = 0; i < comando.QuantidadeCampos(); ++i)
            valores << (comando.Valor(i).isNull() ? QStringLiteral("<nulo>") : comando.Valor(i).toString());
        linhas << valores.join(QLatin1Char('|'));
    }
    return linhas;
}

// What the program's connection has made the engine do so far: pages
// fetched, and rows of the class links read. Read through another
// connection, as the monitoring tables are a snapshot per transaction.
struct TCustos {
    qint64 Paginas = 0;
    qint64 Vinculos = 0;
};

TCustos CustosAteAgora(const QString& arquivo, qint64 anexo)
{
    const QString onde = QStringLiteral(" WHERE A.MON$ATTACHMENT_ID = %1").arg(anexo);
    return {BancoTeste::ValorConfirmado(arquivo, QStringLiteral("SELECT I.MON$PAGE_FETCHES FROM MON$ATTACHMENTS A "
                                                               "JOIN MON$IO_STATS I ON I.MON$STAT_ID = A.MON$STAT_ID")
                                                     + onde)
                .toLongLong(),
            BancoTeste::ValorConfirmado(
                arquivo, QStringLiteral("SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS), 0) "
                                        "FROM MON$ATTACHMENTS A JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = A.MON$STAT_ID "
                                        "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID")
                             + onde + QStringLiteral(" AND T.MON$TABLE_NAME STARTING WITH 'TABALUNOSTURMAS'"))
                .toLongLong()};
}

// The pages the engine fetches for the student grid's first 50 rows by
// name, in the current view and in an earlier definition of it, each once
// prepared and with its pages in the cache.
std::pair<qint64, qint64> PaginasDoPacoteDeAlunos(const QString& arquivo, const char* anterior)
{
    const qint64 anexo = Valor(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong();
    const auto paginas = [&](const char* visao) {
        const qint64 antes = CustosAteAgora(arquivo, anexo).Paginas;
        LinhasDaConsulta(QStringLiteral("SELECT FIRST 50 * FROM %1 ORDER BY NOME").arg(QLatin1String(visao)), {});
        return CustosAteAgora(arquivo, anexo).Paginas - antes;
    };
    paginas("VISALUNOS");
    paginas(anterior);
    const qint64 novo = paginas("VISALUNOS");
    return {novo, paginas(anterior)};
}

// The links of each table with the name of its code.
const struct {
    const char* Tabela;
    const char* Codigo;
} kTabelasVinculos[] = {
    {"TABALUNOSTURMAS", "CODIGOALUNOTURMA"},
    {"TABALUNOSTURMASAEE", "CODIGOALUNOTURMA"},
    {"TABALUNOSTURMASCOMP", "CODIGO"},
};

// The links that make their student count in the class: its newest link
// there, when it is an enrolment.
QString QueContam(const char* tabela, const char* codigo)
{
    return QStringLiteral("SELECT L.%2 FROM %1 L WHERE L.MOVIMENTO IN ('MATRICULADO', 'REMATRICULADO') AND NOT "
                          "EXISTS (SELECT 1 FROM %1 P WHERE P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = "
                          "L.CODIGOTURMA AND P.%2 > L.%2)")
        .arg(QLatin1String(tabela), QLatin1String(codigo));
}

// The links whose mark says otherwise.
QString MarcasErradas(const char* tabela, const char* codigo)
{
    return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MATRICULAVIGENTE <> IIF(%2 IN (%3), 1, 0)")
        .arg(QLatin1String(tabela), QLatin1String(codigo), QueContam(tabela, codigo));
}

// The class links whose mark of the newest link of their student and class
// says otherwise.
const QString kUltimosErrados = QStringLiteral(
    "SELECT COUNT(*) FROM TABALUNOSTURMAS L WHERE ULTIMONATURMA <> IIF(EXISTS (SELECT 1 FROM TABALUNOSTURMAS P "
    "WHERE P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA AND P.CODIGOALUNOTURMA > "
    "L.CODIGOALUNOTURMA), 0, 1)");

// A grid's view as an earlier script defined it, created beside the current
// one under another name; false when the script has none.
bool CriarVisaoDoScript(const QString& script, const QString& visao, const QString& nome)
{
    QFile arquivo(QDir(CaminhoEsquema()).filePath(script));
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    const QString texto = QString::fromUtf8(arquivo.readAll());
    const QString criar = QStringLiteral("CREATE OR ALTER VIEW %1 (").arg(visao);
    const qsizetype inicio = texto.indexOf(criar);
    if (inicio < 0)
        return false;
    QString definicao = texto.mid(inicio, texto.indexOf(QLatin1Char(';'), inicio) - inicio);
    definicao.replace(criar, QStringLiteral("CREATE OR ALTER VIEW %1 (").arg(nome));
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(definicao);
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    return true;
}

bool CriarVisaoTurmasDoScript(const QString& script, const QString& nome)
{
    return CriarVisaoDoScript(script, QStringLiteral("VISTURMAS"), nome);
}

class TestePlanosGrades : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_arquivo = BancoTeste::NovoArquivo(QStringLiteral("planos.fdb"));
        BancoTeste::Conectar(s_arquivo);
        RedeTeste::Semear();
    }
    static void TearDownTestSuite() { BancoTeste::Desconectar(); }
    static inline QString s_arquivo;
};

TEST_F(TestePlanosGrades, GradesDeTurmasEAlunosNaoLeemTabelaGrandeInteira)
{
    const int escola = Valor(QStringLiteral("SELECT MIN(CODIGOESCOLA) FROM TABESCOLA")).toInt();
    const int turma = Valor(QStringLiteral("SELECT MIN(CODIGOTURMA) FROM TABTURMA")).toInt();
    const int turmaAEE = Valor(QStringLiteral("SELECT MIN(CODIGOTURMA) FROM TABTURMASAEE")).toInt();
    const int turmaComp = Valor(QStringLiteral("SELECT MIN(CODIGOTURMA) FROM TABTURMASCOMPLEMENTARES")).toInt();
    struct TCaso {
        QString Sql;
        // The list itself, read whole because the grid shows all of it.
        QStringList Permitidos;
    };
    const QList<TCaso> casos = {
        {QStringLiteral("SELECT * FROM VISTURMAS WHERE CODIGOESCOLA = %1").arg(escola), {}},
        {QStringLiteral("SELECT * FROM VISTURMAS WHERE CODIGOTURMA = %1").arg(turma), {}},
        {QStringLiteral("SELECT FIRST 50 * FROM VISALUNOS"), {QStringLiteral("VISALUNOS A")}},
        {QStringLiteral("SELECT FIRST 50 * FROM VISALUNOS ORDER BY NOME"), {QStringLiteral("VISALUNOS A")}},
        {QStringLiteral("SELECT * FROM VISALUNOS WHERE CODIGOTURMA = %1").arg(turma), {}},
        {QStringLiteral("SELECT * FROM VISALUNOS WHERE CODIGOALUNO = 1"), {}},
        {QStringLiteral("SELECT * FROM VISALUNOSTURMASAEE WHERE CODIGOTURMA = %1").arg(turmaAEE), {}},
        {QStringLiteral("SELECT * FROM VISALUNOSTURMASCOMP WHERE CODIGOTURMA = %1").arg(turmaComp), {}},
    };
    for (const bool estatisticas : {false, true}) {
        if (estatisticas)
            RedeTeste::TomarEstatisticas();
        for (const TCaso& caso : casos) {
            const QString plano = Plano(caso.Sql);
            QStringList lidos = LidosInteiros(plano);
            lidos.removeIf([&](const QString& l) { return caso.Permitidos.contains(l); });
            EXPECT_TRUE(lidos.isEmpty()) << (estatisticas ? "with" : "without") << " statistics: "
                                         << qPrintable(caso.Sql) << "\nlê inteiras: " << qPrintable(lidos.join(", "))
                                         << "\n" << qPrintable(plano);
            EXPECT_TRUE(ProvasPelaChavePrimaria(plano).isEmpty())
                << (estatisticas ? "with" : "without") << " statistics: " << qPrintable(caso.Sql) << "\n"
                << qPrintable(ProvasPelaChavePrimaria(plano).join("\n"));
        }
    }
}

// With the statistics taken, the newest-link test and the absences of a
// student by discipline walk the indexes that hold their whole condition,
// not a wider one filtered after.
TEST_F(TestePlanosGrades, BuscasPorAlunoUsamOIndiceDaCondicaoInteira)
{
    RedeTeste::TomarEstatisticas();
    const struct {
        QString Sql;
        QString Indice;
    } casos[] = {
        {QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS X WHERE X.CODIGOTURMA = 1 AND NOT EXISTS (SELECT 1 "
                        "FROM TABALUNOSTURMAS P WHERE P.CODIGOALUNO = X.CODIGOALUNO AND P.CODIGOTURMA = X.CODIGOTURMA "
                        "AND P.CODIGOALUNOTURMA > X.CODIGOALUNOTURMA)"),
         QStringLiteral("IDXALUNOSTURMAS_ULTIMO")},
        {QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMASAEE X WHERE X.CODIGOTURMA = 1 AND NOT EXISTS (SELECT 1 "
                        "FROM TABALUNOSTURMASAEE P WHERE P.CODIGOALUNO = X.CODIGOALUNO AND P.CODIGOTURMA = "
                        "X.CODIGOTURMA AND P.CODIGOALUNOTURMA > X.CODIGOALUNOTURMA)"),
         QStringLiteral("IDXALUNOSTURMASAEE_ULTIMO")},
        {QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMASCOMP X WHERE X.CODIGOTURMA = 1 AND NOT EXISTS (SELECT 1 "
                        "FROM TABALUNOSTURMASCOMP P WHERE P.CODIGOALUNO = X.CODIGOALUNO AND P.CODIGOTURMA = "
                        "X.CODIGOTURMA AND P.CODIGO > X.CODIGO)"),
         QStringLiteral("IDXALUNOSTURMASCOMP_ULTIMO")},
        {QStringLiteral("SELECT CODIGODISCIPLINA, SUM(FALTA) FROM TABNOTA WHERE CODIGOALUNO = 1 GROUP BY "
                        "CODIGODISCIPLINA"),
         QStringLiteral("IDXNOTA_ALUNODISCIPLINA")},
    };
    for (const auto& caso : casos) {
        const QString plano = Plano(caso.Sql);
        EXPECT_TRUE(plano.contains(caso.Indice)) << qPrintable(caso.Sql) << "\n" << qPrintable(plano);
        EXPECT_TRUE(LidosInteiros(plano).isEmpty()) << qPrintable(plano);
    }
}

// The student grids read the observation's text with each row: no column of
// theirs (nor of the class grid) is a blob, so a grid holds no blob id
// another workstation's commit could free under it. The text comes whole,
// and one too long for the row comes cut, not as an error that would leave
// the grid unable to show any student.
TEST_F(TestePlanosGrades, GradesDeAlunosLeemOTextoDaObservacaoComALinha)
{
    const QStringList grades = {"VISALUNOS",          "VISALUNOSTURMASCOMP",   "VISALUNOSTURMASAEE",
                                "VISALUNOSPREMATRICULAS", "VISALUNOSCENSOINICIAL", "VISALUNOSCENSOFINAL",
                                "VISTURMAS"};
    for (const QString& grade : grades) {
        const QStringList blobs = ListaValores(
            QStringLiteral("SELECT TRIM(R.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F "
                           "ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :V "
                           "AND F.RDB$FIELD_TYPE = 261"),
            {{"V", grade}});
        EXPECT_TRUE(blobs.isEmpty()) << qPrintable(grade) << ": " << qPrintable(blobs.join(", "));
    }

    const qint64 aluno = Valor(QStringLiteral("SELECT MIN(CODIGOALUNO) FROM TABALUNOSTURMASAEE")).toLongLong();
    const QString longa = QString(40000, QLatin1Char('x'));
    const struct {
        QVariant Gravada;
        QString Mostrada;
    } casos[] = {
        {QStringLiteral("Mãe pede contato à tarde; não há restrições médicas."),
         QStringLiteral("Mãe pede contato à tarde; não há restrições médicas.")},
        {QVariant(), QString()},
        {QString(32000, QLatin1Char('y')), QString(32000, QLatin1Char('y'))},
        {longa, longa.left(32000)},
    };
    for (const auto& caso : casos) {
        Executar(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = :O WHERE CODIGOALUNO = :A"),
                 {{"O", caso.Gravada}, {"A", aluno}});
        for (const QString& visao : {QStringLiteral("VISALUNOS"), QStringLiteral("VISALUNOSTURMASAEE")}) {
            TConjuntoDados grade(TDatabaseAccess::Instancia()->Database());
            grade.SetComandoTexto(QStringLiteral("SELECT * FROM %1 WHERE CODIGOALUNO = :A").arg(visao));
            grade.SetParametros({{"A", aluno}});
            ASSERT_NO_THROW(grade.Abrir()) << qPrintable(visao);
            ASSERT_EQ(grade.rowCount(), 1) << qPrintable(visao);
            EXPECT_EQ(grade.TipoCampo(grade.IndiceCampo("OBSERVACAO")), QMetaType::QString);
            EXPECT_EQ(grade.Valor(0, "OBSERVACAO").toString(), caso.Mostrada)
                << qPrintable(visao) << ", " << caso.Gravada.toString().size() << " caracteres";
        }
    }
}

// The rows a student may or may not have (pre-enrolments, the two census
// sendings, a registry office) bring their own lookups to the student
// grid: the first reserved class's school, course, series and name; each
// sending's school and class with its series and course; the office's name
// and town. A student without them shows them empty.
TEST_F(TestePlanosGrades, GradeDeAlunosMostraAsCadeiasDasLinhasOpcionais)
{
    const qint64 com = Valor(QStringLiteral("SELECT MIN(CODIGOALUNO) FROM TABALUNO")).toLongLong();
    const qint64 sem = Valor(QStringLiteral("SELECT MAX(CODIGOALUNO) FROM TABALUNO")).toLongLong();
    const int primeira = Valor(QStringLiteral("SELECT MIN(CODIGOTURMA) FROM TABTURMA")).toInt();
    const int ultima = Valor(QStringLiteral("SELECT MAX(CODIGOTURMA) FROM TABTURMA")).toInt();
    const auto daTurma = [](const char* coluna, int turma) {
        return Valor(QStringLiteral("SELECT %1 FROM TABTURMA T JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA "
                                    "WHERE T.CODIGOTURMA = :T")
                         .arg(QLatin1String(coluna)),
                     {{"T", turma}});
    };
    const int municipio = Valor(QStringLiteral("SELECT MIN(CODIGOMUNICIPIO) FROM TABMUNICIPIO")).toInt();
    ASSERT_GT(municipio, 0);
    const TParametros aluno = {{"A", com}};
    // Two reservations: the class of the lower code is the one shown.
    Executar(QStringLiteral("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA) VALUES (:A, :T)"),
             {{"A", com}, {"T", ultima}});
    Executar(QStringLiteral("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA) VALUES (:A, :T)"),
             {{"A", com}, {"T", primeira}});
    Executar(QStringLiteral("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA, CODIGOTURMA) "
                            "VALUES (:A, 1, :E, :T)"),
             {{"A", com}, {"E", daTurma("T.CODIGOESCOLA", ultima)}, {"T", ultima}});
    // The final sending without a class: its school only.
    Executar(QStringLiteral("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (:A, 2, :E)"),
             {{"A", com}, {"E", daTurma("T.CODIGOESCOLA", primeira)}});
    // An office outside the census's table, its name with accents.
    Executar(QStringLiteral("INSERT INTO TABCARTORIOS (CODIGOCARTORIO, CODIGOMUNICIPIO, NOME) VALUES (99990, :M, "
                            "'CARTÓRIO DO 1º OFÍCIO')"),
             {{"M", municipio}});
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOCARTORIO = 99990 WHERE CODIGOALUNO = :A"), aluno);

    const QVariant cidade = Valor(QStringLiteral("SELECT NOME FROM TABMUNICIPIO WHERE CODIGOMUNICIPIO = :M"),
                                  {{"M", municipio}});
    const struct {
        const char* Coluna;
        QVariant Esperado;
    } casos[] = {
        {"ESCOLAPREMATRICULA", daTurma("E.NOME", primeira)},
        {"CURSOPREMATRICULA", QStringLiteral("FUNDAMENTAL")},
        {"SERIEPREMATRICULA", QStringLiteral("5º ANO")},
        {"TURMAPREMATRICULA", daTurma("T.NOME", primeira)},
        {"ESCOLACENSOINICIAL", daTurma("E.NOME", ultima)},
        {"CURSOCENSOINICIAL", QStringLiteral("FUNDAMENTAL")},
        {"SERIECENSOINICIAL", QStringLiteral("5º ANO")},
        {"TURMACENSOINICIAL", daTurma("T.NOME", ultima)},
        {"ENVIADOCENSOINICIAL", QStringLiteral("SIM")},
        {"ESCOLACENSOFINAL", daTurma("E.NOME", primeira)},
        {"CURSOCENSOFINAL", QVariant()},
        {"SERIECENSOFINAL", QVariant()},
        {"TURMACENSOFINAL", QVariant()},
        {"ENVIADOCENSOFINAL", QStringLiteral("SIM")},
        {"NOMECARTORIO", QStringLiteral("CARTÓRIO DO 1º OFÍCIO")},
        {"MUNICIPIOCARTORIO", cidade},
    };
    for (const auto& caso : casos) {
        const QString sql = QStringLiteral("SELECT %1 FROM VISALUNOS WHERE CODIGOALUNO = :A").arg(QLatin1String(caso.Coluna));
        EXPECT_EQ(Valor(sql, aluno), caso.Esperado) << caso.Coluna;
        const bool marca = QLatin1String(caso.Coluna).startsWith(QLatin1String("ENVIADO"));
        EXPECT_EQ(Valor(sql, {{"A", sem}}), marca ? QVariant(QStringLiteral("NÃO")) : QVariant())
            << caso.Coluna << " of a student without those rows";
    }
}

// The class grid's counts: a student counts in a class when its newest link
// there is an enrolment. The view's rows for a school with every kind of
// history (left, came back, moved to another class, gave up, enrolled twice,
// an empty class) are those of the definition that tested "no later link"
// link by link, column by column; and the list reads each of the school's
// links once, where that one probed the student's other links for each.
TEST_F(TestePlanosGrades, ListaDeTurmasContaComoAntesLendoCadaVinculoUmaVez)
{
    const int escola = Valor(QStringLiteral("SELECT MIN(CODIGOESCOLA) FROM TABESCOLA")).toInt();
    const TParametros daEscola = {{"E", escola}};
    const QStringList turmas =
        ListaValores(QStringLiteral("SELECT CODIGOTURMA FROM TABTURMA WHERE CODIGOESCOLA = :E ORDER BY 1"), daEscola);
    ASSERT_GE(turmas.size(), 2);
    const auto alunoDe = [](const QString& tabela, const QString& turma, int ordem) {
        return ListaValores(QStringLiteral("SELECT DISTINCT CODIGOALUNO FROM %1 WHERE CODIGOTURMA = :T ORDER BY 1")
                                .arg(tabela),
                            {{"T", turma}})
            .value(ordem);
    };
    const auto vincular = [](const QString& tabela, const QString& aluno, const QString& turma, const char* movimento) {
        Executar(QStringLiteral("INSERT INTO %1 (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, :M)").arg(tabela),
                 {{"A", aluno}, {"T", turma}, {"M", QString::fromLatin1(movimento)}});
    };
    const QString regular = QStringLiteral("TABALUNOSTURMAS");
    const QString primeira = turmas[0], segunda = turmas[1];
    vincular(regular, alunoDe(regular, primeira, 0), primeira, "TRANSFERIDO");
    vincular(regular, alunoDe(regular, primeira, 1), primeira, "TRANSFERIDO");
    vincular(regular, alunoDe(regular, primeira, 1), primeira, "REMATRICULADO");
    vincular(regular, alunoDe(regular, primeira, 2), segunda, "MATRICULADO");
    vincular(regular, alunoDe(regular, primeira, 2), primeira, "REMANEJADO");
    const QString aee = Valor(QStringLiteral("SELECT MIN(CODIGOTURMA) FROM TABTURMASAEE WHERE CODIGOESCOLA = :E"),
                              daEscola).toString();
    vincular(QStringLiteral("TABALUNOSTURMASAEE"), alunoDe(QStringLiteral("TABALUNOSTURMASAEE"), aee, 0), aee,
             "DESISTENTE");
    const QString comp = Valor(QStringLiteral("SELECT MIN(CODIGOTURMA) FROM TABTURMASCOMPLEMENTARES "
                                              "WHERE CODIGOESCOLA = :E"),
                               daEscola).toString();
    vincular(QStringLiteral("TABALUNOSTURMASCOMP"), alunoDe(QStringLiteral("TABALUNOSTURMASCOMP"), comp, 0), comp,
             "MATRICULADO");
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME) SELECT CODIGOESCOLA, "
                            "CODIGOSERIE, 'VAZIA' FROM TABTURMA WHERE CODIGOTURMA = :T"),
             {{"T", primeira}});
    // Links changed after they were written, in the classes after the first
    // two: each change may make another link its student's newest.
    ASSERT_GE(turmas.size(), 6);
    const auto vinculoDe = [&](const QString& aluno, const QString& turma, const char* qual) {
        return Valor(QStringLiteral("SELECT %1(CODIGOALUNOTURMA) FROM TABALUNOSTURMAS WHERE CODIGOALUNO = :A "
                                    "AND CODIGOTURMA = :T")
                         .arg(QLatin1String(qual)),
                     {{"A", aluno}, {"T", turma}});
    };
    const QString voltou = alunoDe(regular, turmas[2], 0), subiu = alunoDe(regular, turmas[5], 3);
    vincular(regular, voltou, turmas[2], "TRANSFERIDO");
    vincular(regular, subiu, turmas[5], "TRANSFERIDO");
    const struct {
        const char* Caso;
        QString Sql;
        TParametros Parametros;
    } mudancas[] = {
        {"the newest link deleted: the one before counts again",
         QStringLiteral("DELETE FROM TABALUNOSTURMAS WHERE CODIGOALUNOTURMA = :V"),
         {{"V", vinculoDe(voltou, turmas[2], "MAX")}}},
        {"the only links of a student deleted", QStringLiteral("DELETE FROM TABALUNOSTURMAS WHERE CODIGOALUNO = :A "
                                                               "AND CODIGOTURMA = :T"),
         {{"A", alunoDe(regular, turmas[2], 1)}, {"T", turmas[2]}}},
        {"an older link moved to another class, where it is older than the student's own",
         QStringLiteral("UPDATE TABALUNOSTURMAS SET CODIGOTURMA = :PARA WHERE CODIGOALUNOTURMA = :V"),
         {{"PARA", turmas[4]}, {"V", vinculoDe(alunoDe(regular, turmas[3], 0), turmas[3], "MIN")}}},
        {"every link of a student moved at once to another class",
         QStringLiteral("UPDATE TABALUNOSTURMAS SET CODIGOTURMA = :PARA WHERE CODIGOALUNO = :A AND CODIGOTURMA = :T"),
         {{"PARA", turmas[4]}, {"A", alunoDe(regular, turmas[3], 1)}, {"T", turmas[3]}}},
        {"the newest link given to another student of the class",
         QStringLiteral("UPDATE TABALUNOSTURMAS SET CODIGOALUNO = :PARA WHERE CODIGOALUNOTURMA = :V"),
         {{"PARA", alunoDe(regular, turmas[5], 1)}, {"V", vinculoDe(alunoDe(regular, turmas[5], 0), turmas[5], "MAX")}}},
        {"the newest link's movement changed", QStringLiteral("UPDATE TABALUNOSTURMAS SET MOVIMENTO = 'DESISTENTE' "
                                                              "WHERE CODIGOALUNOTURMA = :V"),
         {{"V", vinculoDe(alunoDe(regular, turmas[5], 2), turmas[5], "MAX")}}},
        {"an older link given a code above every other: it becomes the newest",
         QStringLiteral("UPDATE TABALUNOSTURMAS SET CODIGOALUNOTURMA = 9000000 WHERE CODIGOALUNOTURMA = :V"),
         {{"V", vinculoDe(subiu, turmas[5], "MIN")}}},
        {"an AEE class's newest link deleted", QStringLiteral("DELETE FROM TABALUNOSTURMASAEE WHERE CODIGOALUNOTURMA = "
                                                             "(SELECT MAX(CODIGOALUNOTURMA) FROM TABALUNOSTURMASAEE "
                                                             "WHERE CODIGOTURMA = :T)"),
         {{"T", aee}}},
        {"a complementary link moved to the school's other complementary class",
         QStringLiteral("UPDATE TABALUNOSTURMASCOMP SET CODIGOTURMA = (SELECT MAX(CODIGOTURMA) FROM "
                        "TABTURMASCOMPLEMENTARES WHERE CODIGOESCOLA = :E) WHERE CODIGO = (SELECT MIN(CODIGO) FROM "
                        "TABALUNOSTURMASCOMP WHERE CODIGOTURMA = :T)"),
         {{"E", escola}, {"T", comp}}},
    };
    for (const auto& mudanca : mudancas)
        ASSERT_NO_THROW(Executar(mudanca.Sql, mudanca.Parametros)) << mudanca.Caso;
    for (const auto& vinculos : kTabelasVinculos)
        EXPECT_EQ(Valor(MarcasErradas(vinculos.Tabela, vinculos.Codigo)).toLongLong(), 0) << vinculos.Tabela;

    // The previous definition, as its script on disk has it, beside the
    // view under another name.
    ASSERT_TRUE(CriarVisaoTurmasDoScript(QStringLiteral("07a_alunos_schema_002_vinculos.sql"),
                                         QStringLiteral("VISTURMASANTERIOR")));

    const QString lista = QStringLiteral("SELECT * FROM %1 WHERE CODIGOESCOLA = :E ORDER BY TIPOTURMA, CODIGOTURMA");
    const QStringList agora = LinhasDaConsulta(lista.arg(QLatin1String("VISTURMAS")), daEscola);
    EXPECT_EQ(agora, LinhasDaConsulta(lista.arg(QLatin1String("VISTURMASANTERIOR")), daEscola));
    const auto matriculas = [&](const QString& turma) {
        return Valor(QStringLiteral("SELECT MATRICULAS FROM VISTURMAS WHERE CODIGOTURMA = :T AND TIPOTURMA = 'REGULAR'"),
                     {{"T", turma}})
            .toInt();
    };
    // The seeded 40 of each class, less the one who left and the one moved.
    EXPECT_EQ(matriculas(primeira), 38);
    EXPECT_EQ(matriculas(segunda), 41);

    const qint64 anexo = Valor(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong();
    const qint64 vinculosDaEscola =
        Valor(QStringLiteral("SELECT (SELECT COUNT(*) FROM TABALUNOSTURMAS X JOIN TABTURMA T ON T.CODIGOTURMA = "
                             "X.CODIGOTURMA WHERE T.CODIGOESCOLA = :E) + 2 * (SELECT COUNT(*) FROM TABALUNOSTURMASAEE "
                             "X JOIN TABTURMASAEE T ON T.CODIGOTURMA = X.CODIGOTURMA WHERE T.CODIGOESCOLA = :E) + 2 * "
                             "(SELECT COUNT(*) FROM TABALUNOSTURMASCOMP X JOIN TABTURMASCOMPLEMENTARES T ON "
                             "T.CODIGOTURMA = X.CODIGOTURMA WHERE T.CODIGOESCOLA = :E) FROM RDB$DATABASE"),
              daEscola)
            .toLongLong();
    const auto custo = [&](const char* visao) {
        const TCustos antes = CustosAteAgora(s_arquivo, anexo);
        LinhasDaConsulta(lista.arg(QLatin1String(visao)), daEscola);
        const TCustos depois = CustosAteAgora(s_arquivo, anexo);
        return TCustos{depois.Paginas - antes.Paginas, depois.Vinculos - antes.Vinculos};
    };
    RedeTeste::TomarEstatisticas();
    const TCustos novo = custo("VISTURMAS");
    const TCustos velho = custo("VISTURMASANTERIOR");
    // The AEE and complementary counts fill two columns each: their links
    // are read twice.
    EXPECT_LE(novo.Vinculos, vinculosDaEscola);
    EXPECT_LE(novo.Paginas * 2, velho.Paginas) << novo.Paginas << " pages, before " << velho.Paginas;
    std::printf("lista de turmas: %lld páginas, %lld vínculos lidos; antes %lld e %lld; vínculos da escola %lld\n",
                novo.Paginas, novo.Vinculos, velho.Paginas, velho.Vinculos, vinculosDaEscola);
}

// The student grid names the birthplace, town, states, country of origin and
// identity issuer through lookups that run only when the student has the
// key. Its rows are those of the definition that joined each lookup, column
// by column, for students with every key, some, and none; and its first
// packet costs the engine clearly fewer pages (most students have none of
// some of those keys).
TEST_F(TestePlanosGrades, GradeDeAlunosComoAntesSemBuscarChavesAusentes)
{
    const auto menor = [](const char* coluna, const char* tabela) {
        return Valor(QStringLiteral("SELECT MIN(%1) FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)));
    };
    const QVariant municipio = menor("CODIGOMUNICIPIO", "TABMUNICIPIO");
    const QVariant uf = menor("CODIGOUF", "TABUF");
    const QVariant ufMaior = Valor(QStringLiteral("SELECT MAX(CODIGOUF) FROM TABUF"));
    const QVariant pais = menor("CODIGOPAIS", "TABPAIS");
    const QVariant emissor = menor("CODIGOEMISSORIDENTIDADE", "TABEMISSORIDENTIDADE");
    ASSERT_FALSE(municipio.isNull() || uf.isNull() || pais.isNull() || emissor.isNull());
    const QStringList alunos = ListaValores(QStringLiteral("SELECT FIRST 3 CODIGOALUNO FROM TABALUNO ORDER BY NOME"));
    ASSERT_EQ(alunos.size(), 3);
    // The first of the grid has every key, the second some, the third none.
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGONATURALIDADE = :M, CODIGOUFNATURALIDADE = :U, "
                            "CODIGOMUNICIPIO = :M, CODIGOUF = :V, CODIGOPAISORIGEM = :P, CODIGOUFCARTORIO = :U, "
                            "CODIGOEMISSORIDENTIDADE = :E, CODIGOUFRG = :V WHERE CODIGOALUNO = :A"),
             {{"M", municipio}, {"U", uf}, {"V", ufMaior}, {"P", pais}, {"E", emissor}, {"A", alunos[0]}});
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOMUNICIPIO = :M, CODIGOUF = :U WHERE CODIGOALUNO = :A"),
             {{"M", municipio}, {"U", uf}, {"A", alunos[1]}});

    // The previous definition, as its script on disk has it, beside the
    // view under another name.
    ASSERT_TRUE(CriarVisaoDoScript(QStringLiteral("07a_alunos_schema_004_grade.sql"), QStringLiteral("VISALUNOS"),
                                   QStringLiteral("VISALUNOSANTERIOR")));

    const QString todos = QStringLiteral("SELECT * FROM %1 ORDER BY CODIGOALUNO");
    const QStringList agora = LinhasDaConsulta(todos.arg(QLatin1String("VISALUNOS")), {});
    const QStringList antes = LinhasDaConsulta(todos.arg(QLatin1String("VISALUNOSANTERIOR")), {});
    ASSERT_EQ(agora.size(), antes.size());
    for (qsizetype i = 0; i < agora.size(); ++i)
        ASSERT_EQ(agora[i], antes[i]) << "row " << i;
    const QString nomes = QStringLiteral("SELECT NATURALIDADE, UFNATURALIDADE, MUNICIPIO, UF, PAISORIGEM, UFCARTORIO, "
                                         "EMISSORIDENTIDADE, UFRG FROM VISALUNOS WHERE CODIGOALUNO = :A");
    const QStringList completo = LinhasDaConsulta(nomes, {{"A", alunos[0]}});
    ASSERT_EQ(completo.size(), 1);
    EXPECT_FALSE(completo[0].contains(QLatin1String("<nulo>"))) << qPrintable(completo[0]);

    const auto [novo, velho] = PaginasDoPacoteDeAlunos(s_arquivo, "VISALUNOSANTERIOR");
    EXPECT_LE(novo * 10, velho * 9) << novo << " pages, before " << velho;
    std::printf("grade de alunos, 50 linhas: %lld páginas; antes %lld\n", novo, velho);
}


// The student grid reaches the link of each student's current class, and
// the newest link of the classes before it, through the links' mark of the
// newest link of each student and class, its pre-enrolment in one probe,
// and no newest link by sorting the student's links. The mark follows every way a link changes (the rows are those of
// the definition that looked for the greatest code of the links, sorted
// them and took the lowest class of the pre-enrolments, column by column),
// and a grid packet
// costs the engine clearly fewer pages.
TEST_F(TestePlanosGrades, GradeDeAlunosAchaOVinculoDaTurmaAtualPelaMarca)
{
    const QStringList turmas = ListaValores(QStringLiteral(
        "SELECT CODIGOTURMA FROM TABTURMA WHERE CODIGOESCOLA = (SELECT MAX(CODIGOESCOLA) FROM TABESCOLA) ORDER BY 1"));
    ASSERT_GE(turmas.size(), 2);
    const QString atual = turmas[0], outra = turmas[1];
    const QStringList alunos = ListaValores(
        QStringLiteral("SELECT FIRST 8 CODIGOALUNO FROM TABALUNO WHERE CODIGOTURMA = :T ORDER BY 1"), {{"T", atual}});
    ASSERT_EQ(alunos.size(), 8);
    const auto vincular = [](const QString& aluno, const QString& turma, const char* movimento) {
        Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, :M)"),
                 {{"A", aluno}, {"T", turma}, {"M", QString::fromLatin1(movimento)}});
    };
    const auto vinculoDe = [](const QString& aluno, const QString& turma, const char* qual) {
        return Valor(QStringLiteral("SELECT %1(CODIGOALUNOTURMA) FROM TABALUNOSTURMAS WHERE CODIGOALUNO = :A "
                                    "AND CODIGOTURMA = :T")
                         .arg(QLatin1String(qual)),
                     {{"A", aluno}, {"T", turma}});
    };
    // Each student also went through the other class.
    for (const QString& aluno : alunos) {
        vincular(aluno, outra, "MATRICULADO");
        vincular(aluno, outra, "TRANSFERIDO");
    }
    const struct {
        const char* Caso;
        QString Sql;
        TParametros Parametros;
    } mudancas[] = {
        {"a newer link in the current class",
         QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'DESISTENTE')"),
         {{"A", alunos[0]}, {"T", atual}}},
        {"the current class's newest link deleted", QStringLiteral("DELETE FROM TABALUNOSTURMAS WHERE CODIGOALUNOTURMA = :V"),
         {{"V", vinculoDe(alunos[1], atual, "MAX")}}},
        {"every link in the current class deleted",
         QStringLiteral("DELETE FROM TABALUNOSTURMAS WHERE CODIGOALUNO = :A AND CODIGOTURMA = :T"),
         {{"A", alunos[2]}, {"T", atual}}},
        {"the other class's newest link moved into the current class",
         QStringLiteral("UPDATE TABALUNOSTURMAS SET CODIGOTURMA = :T WHERE CODIGOALUNOTURMA = :V"),
         {{"T", atual}, {"V", vinculoDe(alunos[3], outra, "MAX")}}},
        {"an older link given a code above every other",
         QStringLiteral("UPDATE TABALUNOSTURMAS SET CODIGOALUNOTURMA = 9100000 WHERE CODIGOALUNOTURMA = :V"),
         {{"V", vinculoDe(alunos[4], atual, "MIN")}}},
        {"the student's current class changed on the student's row",
         QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = :T WHERE CODIGOALUNO = :A"), {{"T", outra}, {"A", alunos[5]}}},
        {"the newest link given to another student",
         QStringLiteral("UPDATE TABALUNOSTURMAS SET CODIGOALUNO = :PARA WHERE CODIGOALUNOTURMA = :V"),
         {{"PARA", alunos[7]}, {"V", vinculoDe(alunos[6], atual, "MAX")}}},
        {"the newest link's movement changed",
         QStringLiteral("UPDATE TABALUNOSTURMAS SET MOVIMENTO = 'REMANEJADO' WHERE CODIGOALUNOTURMA = :V"),
         {{"V", vinculoDe(alunos[7], atual, "MAX")}}},
        {"links of a whole class written in one statement",
         QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) SELECT CODIGOALUNO, :PARA, "
                        "'MATRICULADO' FROM TABALUNO WHERE CODIGOTURMA = :T"),
         {{"PARA", turmas.value(2, outra)}, {"T", turmas.value(3, atual)}}},
    };
    for (const auto& mudanca : mudancas)
        ASSERT_NO_THROW(Executar(mudanca.Sql, mudanca.Parametros)) << mudanca.Caso;
    // Complementary and AEE links: the grid shows each student's newest.
    for (const char* tabela : {"TABALUNOSTURMASCOMP", "TABALUNOSTURMASAEE"}) {
        const QString turma = Valor(QStringLiteral("SELECT MAX(CODIGOTURMA) FROM %1").arg(QLatin1String(tabela))).toString();
        for (const char* movimento : {"MATRICULADO", "DESISTENTE"})
            Executar(QStringLiteral("INSERT INTO %1 (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, :M)")
                         .arg(QLatin1String(tabela)),
                     {{"A", alunos[1]}, {"T", turma}, {"M", QString::fromLatin1(movimento)}});
    }
    // Pre-enrolments: the grid shows the one of the lowest class.
    ASSERT_GE(turmas.size(), 3);
    for (const auto& [aluno, turma] : {std::pair(alunos[0], turmas[2]), std::pair(alunos[0], turmas[1]),
                                       std::pair(alunos[1], turmas[2])})
        Executar(QStringLiteral("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA) VALUES (:A, :T)"),
                 {{"A", aluno}, {"T", turma}});
    EXPECT_EQ(Valor(kUltimosErrados).toLongLong(), 0);
    EXPECT_EQ(Valor(MarcasErradas("TABALUNOSTURMAS", "CODIGOALUNOTURMA")).toLongLong(), 0);

    ASSERT_TRUE(CriarVisaoDoScript(QStringLiteral("07a_alunos_schema_007_grade_alunos.sql"), QStringLiteral("VISALUNOS"),
                                   QStringLiteral("VISALUNOSPELOMAIOR")));
    const QString todos = QStringLiteral("SELECT * FROM %1 ORDER BY CODIGOALUNO");
    const QStringList agora = LinhasDaConsulta(todos.arg(QLatin1String("VISALUNOS")), {});
    const QStringList antes = LinhasDaConsulta(todos.arg(QLatin1String("VISALUNOSPELOMAIOR")), {});
    ASSERT_EQ(agora.size(), antes.size());
    for (qsizetype i = 0; i < agora.size(); ++i)
        ASSERT_EQ(agora[i].toStdString(), antes[i].toStdString()) << "row " << i;
    // The cases reached the columns compared.
    const auto vinculos = [&](const QString& aluno) {
        return LinhasDaConsulta(QStringLiteral("SELECT MOVIMENTO, RESULTADOANTERIOR FROM VISALUNOS WHERE CODIGOALUNO = :A"),
                      {{"A", aluno}})
            .value(0);
    };
    EXPECT_EQ(vinculos(alunos[0]), QStringLiteral("DESISTENTE|TRANSFERIDO"));
    EXPECT_EQ(vinculos(alunos[2]), QStringLiteral("<nulo>|TRANSFERIDO"));
    EXPECT_EQ(vinculos(alunos[5]), QStringLiteral("TRANSFERIDO|REMATRICULADO"));
    EXPECT_EQ(LinhasDaConsulta(QStringLiteral("SELECT MOVIMENTOCOMPLEMENTAR, MOVIMENTOAEE FROM VISALUNOS WHERE CODIGOALUNO = :A"),
                     {{"A", alunos[1]}}),
              QStringList{QStringLiteral("DESISTENTE|DESISTENTE")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT TURMAPREMATRICULA FROM VISALUNOS WHERE CODIGOALUNO = :A"), {{"A", alunos[0]}}),
              Valor(QStringLiteral("SELECT NOME FROM TABTURMA WHERE CODIGOTURMA = :T"), {{"T", turmas[1]}}));

    // No sort for any row: each takes a buffer from one cache the whole
    // server shares, and workstations refreshing at once queue on it.
    // The current class's link now comes with the student's row of newest
    // links: no link is read for it at all.
    const QString grade = Plano(QStringLiteral("SELECT * FROM VISALUNOS ORDER BY NOME"));
    EXPECT_TRUE(grade.contains(QLatin1String("VISALUNOS VR INDEX"))) << qPrintable(grade);
    EXPECT_FALSE(grade.contains(QLatin1String("VISALUNOS LT "))) << qPrintable(grade);
    EXPECT_FALSE(grade.contains(QRegularExpression(QStringLiteral("\\bSORT\\b")))) << qPrintable(grade);
    const auto [novo, velho] = PaginasDoPacoteDeAlunos(s_arquivo, "VISALUNOSPELOMAIOR");
    EXPECT_LE(novo * 20, velho * 17) << novo << " pages, before " << velho;
    std::printf("grade de alunos, 50 linhas: %lld páginas; pelo maior código do vínculo %lld\n", novo, velho);
}

// The student grid reads each student's newest complementary, AEE and
// earlier-class links from the student's one row of newest links, kept as
// the links change, and the course's wording of the result by two probes:
// after every change the tests above made, and with results worded,
// blank and not worded, its rows are those of the definition that looked
// the links up and joined the wordings, column by column; it reads no
// complementary or AEE link, and a packet costs the engine clearly fewer
// pages.
TEST_F(TestePlanosGrades, GradeDeAlunosLeOsVinculosMaisNovosDaLinhaDoAluno)
{
    // Results with the course's own wording, a blank wording (the result
    // itself shows) and none, for students of every course.
    const QStringList resultados = ListaValores(QStringLiteral("SELECT FIRST 3 RESULTADO FROM TABRESULTADO ORDER BY 1"));
    ASSERT_EQ(resultados.size(), 3);
    for (const auto& [resultado, texto] : {std::pair(resultados[0], QStringLiteral("PROMOVIDO")),
                                           std::pair(resultados[1], QStringLiteral("  "))})
        Executar(QStringLiteral("INSERT INTO TABCURSORESULTADO (CODIGOCURSO, CODIGORESULTADO, DESCRICAORESULTADO) "
                                "SELECT C.CODIGOCURSO, R.CODIGORESULTADO, :D FROM TABCURSO C CROSS JOIN TABRESULTADO R "
                                "WHERE R.RESULTADO = :R"),
                 {{"D", texto}, {"R", resultado}});
    Executar(QStringLiteral("UPDATE TABALUNO SET RESULTADOFINAL = DECODE(MOD(CODIGOALUNO, 4), 0, :A, 1, :B, 2, :C, "
                            "NULL)"),
             {{"A", resultados[0]}, {"B", resultados[1]}, {"C", resultados[2]}});
    EXPECT_GT(Valor(QStringLiteral("SELECT COUNT(*) FROM VISALUNOS WHERE DESCRICAORESULTADO = 'PROMOVIDO'")).toInt(), 0);
    ASSERT_TRUE(CriarVisaoDoScript(QStringLiteral("07a_alunos_schema_008_grade_vinculo.sql"),
                                   QStringLiteral("VISALUNOS"), QStringLiteral("VISALUNOSNOSVINCULOS")));
    const QString todos = QStringLiteral("SELECT * FROM %1 ORDER BY CODIGOALUNO");
    const QStringList agora = LinhasDaConsulta(todos.arg(QLatin1String("VISALUNOS")), {});
    const QStringList antes = LinhasDaConsulta(todos.arg(QLatin1String("VISALUNOSNOSVINCULOS")), {});
    ASSERT_EQ(agora.size(), antes.size());
    for (qsizetype i = 0; i < agora.size(); ++i)
        ASSERT_EQ(agora[i].toStdString(), antes[i].toStdString()) << "row " << i;
    // Every kind of value reached the columns compared.
    for (const char* coluna : {"MOVIMENTOCOMPLEMENTAR", "MOVIMENTOAEE", "RESULTADOANTERIOR"})
        EXPECT_GT(Valor(QStringLiteral("SELECT COUNT(%1) FROM VISALUNOS").arg(QLatin1String(coluna))).toInt(), 0)
            << coluna;
    for (const char* coluna : {"MATRICULADOTURMACOMP", "MATRICULADOTURMAAEE"})
        EXPECT_GT(Valor(QStringLiteral("SELECT COUNT(*) FROM VISALUNOS WHERE %1 = 'SIM'").arg(QLatin1String(coluna)))
                      .toInt(),
                  0)
            << coluna;

    const QString grade = Plano(QStringLiteral("SELECT * FROM VISALUNOS ORDER BY NOME"));
    for (const char* tabela : {"TABALUNOSTURMASCOMP", "TABALUNOSTURMASAEE"})
        EXPECT_FALSE(grade.contains(QLatin1String(tabela))) << tabela << "\n" << qPrintable(grade);
    const auto [novo, velho] = PaginasDoPacoteDeAlunos(s_arquivo, "VISALUNOSNOSVINCULOS");
    EXPECT_LE(novo * 5, velho * 4) << novo << " pages, before " << velho;
    std::printf("grade de alunos, 50 linhas: %lld páginas; lendo os vínculos %lld\n", novo, velho);
}

}  // namespace

namespace {

// A network of its own, so that the list is read with the statistics of a
// database made empty as well as with them taken.
class TesteListaTurmas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_arquivo = BancoTeste::NovoArquivo(QStringLiteral("lista-turmas.fdb"));
        BancoTeste::Conectar(s_arquivo);
        RedeTeste::Semear();
    }
    static void TearDownTestSuite() { BancoTeste::Desconectar(); }
    static inline QString s_arquivo;
};

// Each count comes with its class's row, kept there by the database as the
// links change: the list reads its classes and no row of counts (none waits
// beside a class row), sorts nothing and reads no link, whatever the
// statistics, in at most one and a half times the pages of a plain read of
// the same classes (it probed each class's row of counts, five to six
// times).
TEST_F(TesteListaTurmas, ContagensVemComALinhaDaTurma)
{
    const int escola = Valor(QStringLiteral("SELECT MIN(CODIGOESCOLA) FROM TABESCOLA")).toInt();
    const TParametros daEscola = {{"E", escola}};
    const QString lista = QStringLiteral("SELECT * FROM VISTURMAS WHERE CODIGOESCOLA = :E");
    const qint64 contados =
        Valor(QStringLiteral("SELECT SUM(MATRICULAS) FROM VISTURMAS WHERE CODIGOESCOLA = :E"), daEscola)
            .toLongLong();
    ASSERT_GT(contados, 0);
    ASSERT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABTURMASPENDENTES")).toInt(), 0);
    const qint64 anexo = Valor(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong();
    // The pages of a second read of a statement kept prepared, every row
    // fetched, as at each refresh of an open grid.
    const auto paginasDe = [&](const QStringList& consultas) {
        qint64 paginas = 0;
        for (const QString& sql : consultas) {
            TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
            comando.SetSQL(sql);
            comando.SetParametros(daEscola);
            const auto ler = [&] {
                for (comando.Executar(); !comando.Eof(); comando.Proximo()) {
                }
                comando.Fechar();
            };
            ler();
            const TCustos antes = CustosAteAgora(s_arquivo, anexo);
            ler();
            paginas += CustosAteAgora(s_arquivo, anexo).Paginas - antes.Paginas;
        }
        return paginas;
    };
    const QStringList simples = {QStringLiteral("SELECT * FROM TABTURMA WHERE CODIGOESCOLA = :E"),
                                 QStringLiteral("SELECT * FROM TABTURMASAEE WHERE CODIGOESCOLA = :E"),
                                 QStringLiteral("SELECT * FROM TABTURMASCOMPLEMENTARES WHERE CODIGOESCOLA = :E")};
    for (const bool estatisticas : {false, true}) {
        if (estatisticas)
            RedeTeste::TomarEstatisticas();
        const char* estado = estatisticas ? "with statistics" : "without statistics";
        TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
        comando.SetSQL(lista);
        const QString plano = comando.Plano();
        EXPECT_FALSE(plano.contains(QLatin1String("SORT"))) << estado << "\n" << qPrintable(plano);
        EXPECT_FALSE(plano.contains(QLatin1String("TABTURMASCONTAGENS"))) << estado << "\n" << qPrintable(plano);
        const TCustos antes = CustosAteAgora(s_arquivo, anexo);
        LinhasDaConsulta(lista, daEscola);
        const TCustos depois = CustosAteAgora(s_arquivo, anexo);
        EXPECT_EQ(depois.Vinculos - antes.Vinculos, 0) << estado;
        const qint64 daLista = paginasDe({lista}), dasTurmas = paginasDe(simples);
        EXPECT_LE(daLista * 2, dasTurmas * 3) << estado << ": " << daLista << " pages, the classes alone " << dasTurmas;
        std::printf("lista de turmas %s: %lld páginas (as turmas sozinhas %lld), %lld vínculos lidos, %lld contados\n",
                    estado, daLista, dasTurmas, depois.Vinculos - antes.Vinculos, contados);
    }

    // Against the definition that grouped each class's links by student:
    // the same rows for at most three quarters of its pages.
    ASSERT_TRUE(CriarVisaoTurmasDoScript(QStringLiteral("07a_alunos_schema_005_contagens.sql"),
                                         QStringLiteral("VISTURMASAGRUPADA")));
    const QString daVisao = QStringLiteral("SELECT * FROM %1 WHERE CODIGOESCOLA = :E ORDER BY TIPOTURMA, CODIGOTURMA");
    const auto paginas = [&](const char* visao) {
        const TCustos antes = CustosAteAgora(s_arquivo, anexo);
        const QStringList linhas = LinhasDaConsulta(daVisao.arg(QLatin1String(visao)), daEscola);
        return std::pair(CustosAteAgora(s_arquivo, anexo).Paginas - antes.Paginas, linhas);
    };
    const auto [agora, linhasAgora] = paginas("VISTURMAS");
    const auto [agrupada, linhasAgrupada] = paginas("VISTURMASAGRUPADA");
    EXPECT_EQ(linhasAgora, linhasAgrupada);
    EXPECT_LE(agora * 4, agrupada * 3) << agora << " pages, grouped " << agrupada;
    std::printf("lista de turmas: %lld páginas; agrupando os vínculos por aluno %lld\n", agora, agrupada);

    // And against the one that counted the marked links at each read: the
    // same rows for at most half its pages.
    ASSERT_TRUE(CriarVisaoTurmasDoScript(QStringLiteral("07a_alunos_schema_006_lista_turmas.sql"),
                                         QStringLiteral("VISTURMASMARCADA")));
    const auto [marcada, linhasMarcada] = paginas("VISTURMASMARCADA");
    EXPECT_EQ(linhasAgora, linhasMarcada);
    EXPECT_LE(agora * 2, marcada) << agora << " pages, counting the marked links " << marcada;
    std::printf("lista de turmas: %lld páginas; contando os vínculos marcados %lld\n", agora, marcada);
}

// A database of the first release gains the mark on every link it holds:
// on the link that makes its student count in the class, and on no other.
TEST(AtualizacaoListaTurmas, VinculosDeUmBancoAntigoGanhamAMarcaDoQueConta)
{
    const QString banco = BancoTeste::BancoPrimeiraVersao(QStringLiteral("lista-turmas-antigo.fdb"));
    // Every link followed by a later one, an enrolment or not, so that each
    // student has an older link in each of its classes and the newest one
    // counts in some and not in others.
    for (const auto& vinculos : kTabelasVinculos)
        BancoTeste::ExecutarOutraConexao(
            banco, QStringLiteral("INSERT INTO %1 (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) SELECT CODIGOALUNO, "
                                  "CODIGOTURMA, IIF(MOD(%2, 2) = 0, 'TRANSFERIDO', 'REMATRICULADO') FROM %1")
                       .arg(QLatin1String(vinculos.Tabela), QLatin1String(vinculos.Codigo)));
    Esquema::Atualizar(banco, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());
    const auto contar = [&](const QString& sql) { return BancoTeste::ValorConfirmado(banco, sql).toLongLong(); };
    qint64 pares = 0, marcados = 0;
    for (const auto& vinculos : kTabelasVinculos) {
        const QString tabela = QLatin1String(vinculos.Tabela);
        const qint64 daTabela = contar(
            QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT CODIGOALUNO, CODIGOTURMA FROM %1)").arg(tabela));
        EXPECT_GT(daTabela, 0) << qPrintable(tabela);
        EXPECT_EQ(contar(MarcasErradas(vinculos.Tabela, vinculos.Codigo)), 0) << qPrintable(tabela);
        pares += daTabela;
        marcados += contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MATRICULAVIGENTE = 1").arg(tabela));
    }
    // Both kinds of newest link were there to mark.
    EXPECT_GT(marcados, 0);
    EXPECT_LT(marcados, pares);
    // And each student's newest link in each class, whatever its movement.
    EXPECT_EQ(contar(kUltimosErrados), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE ULTIMONATURMA = 1")),
              contar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT CODIGOALUNO, CODIGOTURMA FROM TABALUNOSTURMAS)")));
    // The class counts and each student's newest links, kept since in rows
    // of their own, start from the rows the database held.
    for (const auto& vinculos : kTabelasVinculos) {
        const QString tabela = QLatin1String(vinculos.Tabela);
        const QString tipo = tabela == QLatin1String("TABALUNOSTURMAS")  ? QStringLiteral("REGULAR")
                             : tabela == QLatin1String("TABALUNOSTURMASAEE") ? QStringLiteral("AEE")
                                                                             : QStringLiteral("ATIVIDADE COMPLEMENTAR");
        EXPECT_EQ(contar(QStringLiteral("SELECT COALESCE(SUM(MATRICULAS), 0) FROM VISTURMAS WHERE TIPOTURMA = '%1'")
                             .arg(tipo)),
                  contar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(QueContam(vinculos.Tabela, vinculos.Codigo))))
            << qPrintable(tabela);
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(PRESENTES) FROM VISTURMAS WHERE TIPOTURMA = 'REGULAR'")),
              contar(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE CODIGOTURMA IS NOT NULL")));
    EXPECT_EQ(contar(QStringLiteral(
                  "SELECT COUNT(*) FROM VISALUNOS V JOIN TABALUNO A ON A.CODIGOALUNO = V.CODIGOALUNO WHERE "
                  "V.MOVIMENTOCOMPLEMENTAR IS DISTINCT FROM (SELECT FIRST 1 X.MOVIMENTO FROM TABALUNOSTURMASCOMP X "
                  "WHERE X.CODIGOALUNO = A.CODIGOALUNO ORDER BY X.CODIGO DESC) OR V.MOVIMENTOAEE IS DISTINCT FROM "
                  "(SELECT FIRST 1 X.MOVIMENTO FROM TABALUNOSTURMASAEE X WHERE X.CODIGOALUNO = A.CODIGOALUNO ORDER BY "
                  "X.CODIGOALUNOTURMA DESC) OR V.RESULTADOANTERIOR IS DISTINCT FROM (SELECT FIRST 1 X.MOVIMENTO FROM "
                  "TABALUNOSTURMAS X WHERE X.CODIGOALUNO = A.CODIGOALUNO AND X.CODIGOTURMA IS DISTINCT FROM "
                  "A.CODIGOTURMA ORDER BY X.CODIGOALUNOTURMA DESC)")),
              0);
    EXPECT_GT(contar(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSVINCULOSRECENTES")), 0);
}

}  // namespace
