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
#include "UntDatabaseAccess.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// 4 schools of 15 regular, 3 AEE and 3 complementary classes; 2,400 students,
// each with two rows in its regular class (enrolled, then moved on) and one
// in an older class, a tenth of them in an AEE and in a complementary class;
// 2 disciplines with 4 periods of grades each.
void SemearRede()
{
    // Run as it is: the block's own variables are not parameters.
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    banco->ExecutarImediato(QStringLiteral(
        "EXECUTE BLOCK AS "
        "DECLARE E INTEGER; DECLARE C INTEGER; DECLARE S INTEGER; DECLARE T INTEGER; DECLARE TA INTEGER; "
        "DECLARE TC INTEGER; DECLARE A BIGINT; DECLARE I INTEGER = 0; DECLARE K INTEGER; DECLARE D1 INTEGER; "
        "DECLARE D2 INTEGER; "
        "BEGIN "
        "  INSERT INTO TABCURSO (NOME) VALUES ('FUNDAMENTAL') RETURNING CODIGOCURSO INTO :C; "
        "  INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME) VALUES (:C, 1, '5º ANO') RETURNING CODIGOSERIE INTO :S; "
        "  INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, ORDEM) VALUES (:S, 'PORTUGUÊS', 1) "
        "    RETURNING CODIGODISCIPLINA INTO :D1; "
        "  INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, ORDEM) VALUES (:S, 'MATEMÁTICA', 2) "
        "    RETURNING CODIGODISCIPLINA INTO :D2; "
        "  K = 1; WHILE (K <= 4) DO BEGIN "
        "    INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO) VALUES (:S, :K, :K || 'º BIMESTRE', 'NORMAL'); "
        "    K = K + 1; END "
        "  WHILE (I < 2400) DO BEGIN "
        "    IF (MOD(I, 600) = 0) THEN BEGIN "
        "      INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA ' || :I) RETURNING CODIGOESCOLA INTO :E; "
        "      INSERT INTO TABTURMASAEE (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:E, :S, 'AEE') "
        "        RETURNING CODIGOTURMA INTO :TA; "
        "      INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:E, :S, 'COMP') "
        "        RETURNING CODIGOTURMA INTO :TC; "
        "      INSERT INTO TABTURMASAEE (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:E, :S, 'AEE 2'); "
        "      INSERT INTO TABTURMASAEE (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:E, :S, 'AEE 3'); "
        "      INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:E, :S, 'COMP 2'); "
        "      INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:E, :S, 'COMP 3'); "
        "    END "
        "    IF (MOD(I, 40) = 0) THEN "
        "      INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (:E, :S, 'TURMA ' || :I) "
        "        RETURNING CODIGOTURMA INTO :T; "
        "    INSERT INTO TABALUNO (NOME, CODIGOTURMA, OBSERVACAO) VALUES ('ALUNO ' || :I, :T, 'OBSERVAÇÃO ' || :I) "
        "      RETURNING CODIGOALUNO INTO :A; "
        "    INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'MATRICULADO'); "
        "    INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'REMATRICULADO'); "
        "    IF (MOD(I, 10) = 0) THEN BEGIN "
        "      INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :TA, 'MATRICULADO'); "
        "      INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :TC, 'MATRICULADO'); "
        "    END "
        "    INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
        "      SELECT :A, P.CODIGOPERIODOLETIVO, D.CODIGODISCIPLINA, '7.000', 1 FROM TABPERIODOSLETIVOS P "
        "      CROSS JOIN TABDISCIPLINA D WHERE P.CODIGOSERIE = :S AND D.CODIGOSERIE = :S; "
        "    I = I + 1; "
        "  END "
        "END"));
    banco->Confirmar();
}

// The selectivity the optimizer weighs indexes by is taken when an index is
// made: a database the program made empty keeps that of the empty tables
// until someone takes it again. The plans must hold both ways.
void TomarEstatisticas()
{
    const QStringList indices =
        ListaValores(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    for (const QString& indice : indices)
        Executar(QStringLiteral("SET STATISTICS INDEX %1").arg(indice));
}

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

class TestePlanosGrades : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_arquivo = BancoTeste::NovoArquivo(QStringLiteral("planos.fdb"));
        BancoTeste::Conectar(s_arquivo);
        SemearRede();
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
            TomarEstatisticas();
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
    TomarEstatisticas();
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

}  // namespace
