// What the student grid and the class list show of the class links (each
// class's counts, each student's newest links) is kept by the database as
// the links change: right after an enrolment, a movement changed, a
// relocation, a cancellation, a deletion, in one unit of work or several,
// undone with a rolled-back unit, and with two workstations enrolling into
// one class at the same time. Checked against the same values computed
// from the links themselves.
#include "SuporteAlunos.h"

#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsTransacaoLogica.h"

using namespace Alunos;

namespace {

// The classes and students whose row in the views differs from what the
// links say, as the program's connection sees them (its open unit
// included): a class counts a student whose newest link there is an
// enrolment, and has present the students whose current class it is.
const char* const kContagensErradas =
    "SELECT 'REGULAR ' || T.CODIGOTURMA FROM TABTURMA T JOIN VISTURMAS V ON V.CODIGOTURMA = T.CODIGOTURMA "
    "AND V.TIPOTURMA = 'REGULAR' WHERE V.MATRICULAS <> (SELECT COUNT(*) FROM TABALUNOSTURMAS L "
    "WHERE L.CODIGOTURMA = T.CODIGOTURMA AND L.MOVIMENTO IN ('MATRICULADO', 'REMATRICULADO') AND NOT EXISTS "
    "(SELECT 1 FROM TABALUNOSTURMAS P WHERE P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA "
    "AND P.CODIGOALUNOTURMA > L.CODIGOALUNOTURMA)) "
    "OR V.PRESENTES <> (SELECT COUNT(*) FROM TABALUNO A WHERE A.CODIGOTURMA = T.CODIGOTURMA) "
    "UNION ALL SELECT 'AEE ' || T.CODIGOTURMA FROM TABTURMASAEE T JOIN VISTURMAS V ON V.CODIGOTURMA = "
    "T.CODIGOTURMA AND V.TIPOTURMA = 'AEE' WHERE V.MATRICULAS <> (SELECT COUNT(*) FROM TABALUNOSTURMASAEE L "
    "WHERE L.CODIGOTURMA = T.CODIGOTURMA AND L.MOVIMENTO IN ('MATRICULADO', 'REMATRICULADO') AND NOT EXISTS "
    "(SELECT 1 FROM TABALUNOSTURMASAEE P WHERE P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA "
    "AND P.CODIGOALUNOTURMA > L.CODIGOALUNOTURMA)) "
    "UNION ALL SELECT 'COMPLEMENTAR ' || T.CODIGOTURMA FROM TABTURMASCOMPLEMENTARES T JOIN VISTURMAS V ON "
    "V.CODIGOTURMA = T.CODIGOTURMA AND V.TIPOTURMA = 'ATIVIDADE COMPLEMENTAR' WHERE V.MATRICULAS <> "
    "(SELECT COUNT(*) FROM TABALUNOSTURMASCOMP L WHERE L.CODIGOTURMA = T.CODIGOTURMA AND L.MOVIMENTO IN "
    "('MATRICULADO', 'REMATRICULADO') AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMASCOMP P WHERE P.CODIGOALUNO = "
    "L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA AND P.CODIGO > L.CODIGO))";

// The classes whose rows of counts (what the student grid's grouped counts
// read) no longer add up to what the class list shows.
const char* const kGuardadasErradas =
    "SELECT 'GUARDADA ' || V.TIPOTURMA || ' ' || V.CODIGOTURMA FROM VISTURMAS V "
    "WHERE V.MATRICULAS <> COALESCE((SELECT SUM(K.MATRICULAS) FROM TABTURMASCONTAGENS K "
    "WHERE K.CODIGOTURMA = V.CODIGOTURMA AND K.TIPOTURMA = DECODE(V.TIPOTURMA, 'REGULAR', 0, 'AEE', 1, 2)), 0) "
    "OR (V.TIPOTURMA = 'REGULAR' AND V.PRESENTES <> COALESCE((SELECT SUM(K.PRESENTES) FROM TABTURMASCONTAGENS K "
    "WHERE K.CODIGOTURMA = V.CODIGOTURMA AND K.TIPOTURMA = 0), 0))";

// The newest complementary and AEE movements, whether the newest link in
// some complementary or AEE class is an enrolment, and the movement of the
// newest link outside the current class.
const char* const kAlunosErrados =
    "SELECT 'ALUNO ' || A.CODIGOALUNO FROM TABALUNO A JOIN VISALUNOS V ON V.CODIGOALUNO = A.CODIGOALUNO WHERE "
    "V.MOVIMENTOCOMPLEMENTAR IS DISTINCT FROM (SELECT FIRST 1 X.MOVIMENTO FROM TABALUNOSTURMASCOMP X "
    "WHERE X.CODIGOALUNO = A.CODIGOALUNO ORDER BY X.CODIGO DESC) "
    "OR V.MOVIMENTOAEE IS DISTINCT FROM (SELECT FIRST 1 X.MOVIMENTO FROM TABALUNOSTURMASAEE X "
    "WHERE X.CODIGOALUNO = A.CODIGOALUNO ORDER BY X.CODIGOALUNOTURMA DESC) "
    "OR V.RESULTADOANTERIOR IS DISTINCT FROM (SELECT FIRST 1 X.MOVIMENTO FROM TABALUNOSTURMAS X "
    "WHERE X.CODIGOALUNO = A.CODIGOALUNO AND X.CODIGOTURMA IS DISTINCT FROM A.CODIGOTURMA "
    "ORDER BY X.CODIGOALUNOTURMA DESC) "
    "OR V.MATRICULADOTURMACOMP <> IIF(EXISTS (SELECT 1 FROM TABALUNOSTURMASCOMP L WHERE L.CODIGOALUNO = "
    "A.CODIGOALUNO AND L.MOVIMENTO = 'MATRICULADO' AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMASCOMP P "
    "WHERE P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA AND P.CODIGO > L.CODIGO)), 'SIM', 'NÃO') "
    "OR V.MATRICULADOTURMAAEE <> IIF(EXISTS (SELECT 1 FROM TABALUNOSTURMASAEE L WHERE L.CODIGOALUNO = "
    "A.CODIGOALUNO AND L.MOVIMENTO = 'MATRICULADO' AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMASAEE P "
    "WHERE P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA "
    "AND P.CODIGOALUNOTURMA > L.CODIGOALUNOTURMA)), 'SIM', 'NÃO') "
    // The newest link in the student's current class.
    "OR EXISTS (SELECT 1 FROM RDB$DATABASE LEFT JOIN (SELECT FIRST 1 X.DATAMATRICULA, X.RECEBIDOTRANSFERENCIA, "
    "X.MOVIMENTO, X.DATAMOVIMENTO FROM TABALUNOSTURMAS X WHERE X.CODIGOALUNO = A.CODIGOALUNO "
    "AND X.CODIGOTURMA = A.CODIGOTURMA ORDER BY X.CODIGOALUNOTURMA DESC) L ON 1 = 1 "
    "WHERE V.DATAMATRICULA IS DISTINCT FROM L.DATAMATRICULA "
    "OR V.RECEBIDOTRANSFERENCIA IS DISTINCT FROM L.RECEBIDOTRANSFERENCIA "
    "OR V.MOVIMENTO IS DISTINCT FROM L.MOVIMENTO OR V.DATAMOVIMENTO IS DISTINCT FROM L.DATAMOVIMENTO)";

// The names of the class's school, series and course (and the series'
// order, the course's key, the class a multi-grade class belongs to) in
// both views, against their own tables.
const char* const kNomesErrados =
    "SELECT 'TURMA ' || V.TIPOTURMA || ' ' || V.CODIGOTURMA FROM VISTURMAS V "
    "LEFT JOIN TABSERIE S ON S.CODIGOSERIE = V.CODIGOSERIE LEFT JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
    "LEFT JOIN TABESCOLA E ON E.CODIGOESCOLA = V.CODIGOESCOLA "
    "WHERE V.ESCOLA IS DISTINCT FROM E.NOME OR V.SERIE IS DISTINCT FROM S.NOME OR V.CURSO IS DISTINCT FROM C.NOME "
    "OR V.CODIGOCURSO IS DISTINCT FROM S.CODIGOCURSO OR (V.TIPOTURMA = 'REGULAR' AND "
    "V.NOMETURMAMULTIPRINCIPAL IS DISTINCT FROM (SELECT P.NOME FROM TABTURMA X JOIN TABTURMA P "
    "ON P.CODIGOTURMA = X.CODIGOTURMAMULTI WHERE X.CODIGOTURMA = V.CODIGOTURMA)) "
    "UNION ALL SELECT 'ALUNO ' || V.CODIGOALUNO FROM VISALUNOS V LEFT JOIN TABTURMA T ON T.CODIGOTURMA = "
    "V.CODIGOTURMA LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE LEFT JOIN TABCURSO C "
    "ON C.CODIGOCURSO = S.CODIGOCURSO LEFT JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA "
    "WHERE V.ESCOLA IS DISTINCT FROM E.NOME OR V.SERIE IS DISTINCT FROM S.NOME OR V.CURSO IS DISTINCT FROM C.NOME "
    "OR V.ORDEMSERIE IS DISTINCT FROM S.CODIGOORDEM OR V.CODIGOCURSO IS DISTINCT FROM S.CODIGOCURSO";

class VinculosResumidos : public TesteAlunos {
protected:
    void SetUp() override
    {
        TesteAlunos::SetUp();
        m_ano = CriarAnoLetivo(TData(2026, 2, 2), {QStringLiteral("A"), QStringLiteral("B")});
        m_aee = Executar(QStringLiteral("INSERT INTO TABTURMASAEE (CODIGOESCOLA, NOME) VALUES (:E, 'AEE') "
                                        "RETURNING CODIGOTURMA"),
                         {{QStringLiteral("E"), m_ano.Escola}})
                    .toInt();
        m_comp = CriarTurmaComplementar(m_ano.Escola, QStringLiteral("REFORÇO"), {}, {}, {}, {});
    }

    int A() const { return m_ano.Turmas[0]; }
    int B() const { return m_ano.Turmas[1]; }

    // A new link row, as the enrolment and the movements write it.
    void Vincular(qint64 aluno, int turma, EnMovimentacaoAluno::Valores movimento)
    {
        TAlunoTurma vinculo;
        vinculo.SetCodigoAluno(aluno);
        vinculo.SetCodigoTurma(turma);
        vinculo.SetMovimento(movimento);
        vinculo.SetDataMovimento(TData(2026, 3, 1));
        ASSERT_TRUE(Logica().PersistirAlunoTurma(vinculo)) << Logica().UltimoErro().toStdString();
    }
    // The student's current class on its row.
    void NaTurma(qint64 aluno, int turma) { ASSERT_TRUE(Logica().AtualizarCodigoTurma(aluno, turma)); }
    int UltimoVinculo(qint64 aluno, int turma) const
    {
        return Valor(QStringLiteral("SELECT MAX(CODIGOALUNOTURMA) FROM TABALUNOSTURMAS WHERE CODIGOALUNO = :A "
                                    "AND CODIGOTURMA = :T"),
                     {{QStringLiteral("A"), aluno}, {QStringLiteral("T"), turma}})
            .toInt();
    }

    // "matriculas/presentes" of a class in the class list.
    QString Contagem(int turma, const char* tipo = "REGULAR") const
    {
        return ListaValores(QStringLiteral("SELECT MATRICULAS || '/' || PRESENTES FROM VISTURMAS "
                                           "WHERE CODIGOTURMA = :T AND TIPOTURMA = :K"),
                            {{QStringLiteral("T"), turma}, {QStringLiteral("K"), QString::fromLatin1(tipo)}})
            .value(0);
    }
    QString NaGrade(qint64 aluno, const char* coluna) const
    {
        return Valor(QStringLiteral("SELECT %1 FROM VISALUNOS WHERE CODIGOALUNO = :A").arg(QLatin1String(coluna)),
                     {{QStringLiteral("A"), aluno}})
            .toString();
    }
    static QStringList Divergencias()
    {
        return ListaValores(QString::fromUtf8(kContagensErradas)) + ListaValores(QString::fromUtf8(kAlunosErrados)) +
               ListaValores(QString::fromUtf8(kNomesErrados)) + ListaValores(QString::fromUtf8(kGuardadasErradas));
    }
    // "matriculas/presentes" on the class row itself, without the changes
    // still waiting beside it.
    QString NaLinhaDaTurma(int turma) const
    {
        return Valor(QStringLiteral("SELECT CONTAGEMMATRICULAS || '/' || CONTAGEMPRESENTES FROM TABTURMA "
                                    "WHERE CODIGOTURMA = :T"),
                     {{QStringLiteral("T"), turma}})
            .toString();
    }
    static int Pendentes()
    {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM TABTURMASPENDENTES")).toInt();
    }

    TAnoLetivo m_ano;
    int m_aee = 0;
    int m_comp = 0;
};

}  // namespace

TEST_F(VinculosResumidos, CadaMudancaDosVinculosChegaAsContagensEAoVinculoMaisNovo)
{
    const qint64 helena = Incluir(QStringLiteral("HELENA")), igor = Incluir(QStringLiteral("IGOR")),
                 joana = Incluir(QStringLiteral("JOANA"));
    const struct {
        const char* Caso;
        std::function<void()> Mudar;
        const char* EmA;  // counted / present
        const char* EmB;
    } passos[] = {
        {"an enrolment, the class then set on the student's row",
         [&] {
             Vincular(helena, A(), EnMovimentacaoAluno::MovimentoMatriculado);
             NaTurma(helena, A());
         },
         "1/1", "0/0"},
        {"an enrolment and its class in one unit of work",
         [&] {
             TTransacaoLogica unidade(QStringLiteral("Matricular"));
             Vincular(igor, A(), EnMovimentacaoAluno::MovimentoMatriculado);
             NaTurma(igor, A());
             unidade.Confirmar();
         },
         "2/2", "0/0"},
        {"the newest link's movement changed in place",
         [&] {
             TAlunoTurma vinculo;
             vinculo.SetCodigoAlunoTurma(UltimoVinculo(igor, A()));
             vinculo.SetCodigoAluno(igor);
             vinculo.SetCodigoTurma(A());
             vinculo.SetMovimento(EnMovimentacaoAluno::MovimentoDesistente);
             ASSERT_TRUE(Logica().PersistirAlunoTurma(vinculo));
         },
         "1/2", "0/0"},
        {"a relocation from A to B in one unit of work",
         [&] {
             TTransacaoLogica unidade(QStringLiteral("Remanejar"));
             Vincular(helena, A(), EnMovimentacaoAluno::MovimentoRemanejado);
             Vincular(helena, B(), EnMovimentacaoAluno::MovimentoMatriculado);
             NaTurma(helena, B());
             unidade.Confirmar();
         },
         "0/1", "1/1"},
        {"a second enrolment in B, its class set by a later unit",
         [&] {
             Vincular(joana, B(), EnMovimentacaoAluno::MovimentoMatriculado);
             NaTurma(joana, B());
         },
         "0/1", "2/2"},
        {"the relocation's enrolment cancelled, the student back in A",
         [&] {
             ASSERT_TRUE(Logica().ExcluirAlunoTurma(UltimoVinculo(helena, B()), B()));
             NaTurma(helena, A());
         },
         "0/2", "1/1"},
        {"the newest link in A deleted: the enrolment before it counts again",
         [&] { ASSERT_TRUE(Logica().ExcluirAlunoTurma(UltimoVinculo(helena, A()), A())); }, "1/2", "1/1"},
        {"a link moved from B to A", [&] {
             Executar(QStringLiteral("UPDATE TABALUNOSTURMAS SET CODIGOTURMA = :A WHERE CODIGOALUNOTURMA = :V"),
                      {{QStringLiteral("A"), A()}, {QStringLiteral("V"), UltimoVinculo(joana, B())}});
         },
         "2/2", "0/1"},
        {"AEE and complementary enrolments, the complementary one given up",
         [&] {
             TAlunoTurmaAEE aee;
             aee.SetCodigoAluno(joana);
             aee.SetCodigoTurma(m_aee);
             aee.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
             ASSERT_TRUE(Logica().PersistirAlunoTurmaAEE(aee));
             TAlunoTurmaComp comp;
             comp.SetCodigoAluno(joana);
             comp.SetCodigoTurma(m_comp);
             comp.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
             ASSERT_TRUE(Logica().PersistirAlunoTurmaComp(comp));
             comp.SetMovimento(EnMovimentacaoAluno::MovimentoDesistente);
             ASSERT_TRUE(Logica().PersistirAlunoTurmaComp(comp));
         },
         "2/2", "0/1"},
        {"the enrolment date and transfer of a current class's link changed in place",
         [&] {
             Executar(QStringLiteral("UPDATE TABALUNOSTURMAS SET DATAMATRICULA = '2026-03-05', "
                                     "RECEBIDOTRANSFERENCIA = 'SIM' WHERE CODIGOALUNOTURMA = :V"),
                      {{QStringLiteral("V"), UltimoVinculo(helena, A())}});
         },
         "2/2", "0/1"},
        {"a student's current class changed with no link written", [&] { NaTurma(igor, B()); }, "2/1", "0/2"},
        {"the school, the series and its course renamed, B made part of A, then A renamed",
         [&] {
             const TParametros turma = {{QStringLiteral("T"), A()}};
             Executar(QStringLiteral("UPDATE TABESCOLA SET NOME = 'ESCOLA RENOMEADA' WHERE CODIGOESCOLA = "
                                     "(SELECT CODIGOESCOLA FROM TABTURMA WHERE CODIGOTURMA = :T)"),
                      turma);
             Executar(QStringLiteral("UPDATE TABCURSO SET NOME = 'CURSO RENOMEADO' WHERE CODIGOCURSO = (SELECT "
                                     "S.CODIGOCURSO FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = "
                                     "T.CODIGOSERIE WHERE T.CODIGOTURMA = :T)"),
                      turma);
             Executar(QStringLiteral("UPDATE TABSERIE SET NOME = 'SÉRIE NOVA', CODIGOORDEM = CODIGOORDEM + 10 "
                                     "WHERE CODIGOSERIE = (SELECT CODIGOSERIE FROM TABTURMA WHERE CODIGOTURMA = :T)"),
                      turma);
             Executar(QStringLiteral("UPDATE TABTURMA SET CODIGOTURMAMULTI = :A WHERE CODIGOTURMA = :B"),
                      {{QStringLiteral("A"), A()}, {QStringLiteral("B"), B()}});
             Executar(QStringLiteral("UPDATE TABTURMA SET NOME = 'A RENOMEADA' WHERE CODIGOTURMA = :T"), turma);
         },
         "2/1", "0/2"},
        {"every link of a student deleted", [&] {
             for (const QString& v : ListaValores(QStringLiteral("SELECT CODIGOALUNOTURMA FROM TABALUNOSTURMAS "
                                                                 "WHERE CODIGOALUNO = :A"),
                                                  {{QStringLiteral("A"), igor}}))
                 ASSERT_TRUE(Logica().ExcluirAlunoTurma(v.toInt(), A()));
         },
         "2/1", "0/2"},
    };
    for (const auto& passo : passos) {
        passo.Mudar();
        EXPECT_EQ(Contagem(A()), QLatin1String(passo.EmA)) << passo.Caso;
        EXPECT_EQ(Contagem(B()), QLatin1String(passo.EmB)) << passo.Caso;
        EXPECT_EQ(Divergencias(), QStringList()) << passo.Caso;
    }
    // The cases reached the student columns compared.
    // Joana's only link is in A while her class is B; Helena's are all in A.
    EXPECT_EQ(NaGrade(joana, "RESULTADOANTERIOR"), QStringLiteral("MATRICULADO"));
    EXPECT_EQ(NaGrade(helena, "DATAMATRICULA"), QStringLiteral("2026-03-05"));
    EXPECT_EQ(NaGrade(helena, "RECEBIDOTRANSFERENCIA"), QStringLiteral("SIM"));
    EXPECT_EQ(NaGrade(helena, "MOVIMENTO"), QStringLiteral("MATRICULADO"));
    EXPECT_TRUE(NaGrade(igor, "MOVIMENTO").isEmpty());
    EXPECT_EQ(NaGrade(helena, "ESCOLA"), QStringLiteral("ESCOLA RENOMEADA"));
    EXPECT_EQ(NaGrade(helena, "SERIE"), QStringLiteral("SÉRIE NOVA"));
    EXPECT_EQ(NaGrade(helena, "CURSO"), QStringLiteral("CURSO RENOMEADO"));
    EXPECT_TRUE(NaGrade(helena, "RESULTADOANTERIOR").isEmpty());
    EXPECT_EQ(NaGrade(joana, "MOVIMENTOAEE"), QStringLiteral("MATRICULADO"));
    EXPECT_EQ(NaGrade(joana, "MOVIMENTOCOMPLEMENTAR"), QStringLiteral("DESISTENTE"));
    EXPECT_EQ(NaGrade(joana, "MATRICULADOTURMAAEE"), QStringLiteral("SIM"));
    EXPECT_EQ(NaGrade(joana, "MATRICULADOTURMACOMP"), QStringLiteral("NÃO"));
    EXPECT_EQ(Contagem(m_aee, "AEE"), QStringLiteral("1/1"));
    EXPECT_EQ(Contagem(m_comp, "ATIVIDADE COMPLEMENTAR"), QStringLiteral("0/0"));
    EXPECT_TRUE(NaGrade(igor, "RESULTADOANTERIOR").isEmpty());
}

TEST_F(VinculosResumidos, UnidadeDesfeitaDeixaContagensEVinculosComoEstavam)
{
    const qint64 helena = Incluir(QStringLiteral("HELENA"));
    Vincular(helena, A(), EnMovimentacaoAluno::MovimentoMatriculado);
    NaTurma(helena, A());
    {
        TTransacaoLogica unidade(QStringLiteral("Remanejar"));
        Vincular(helena, A(), EnMovimentacaoAluno::MovimentoRemanejado);
        Vincular(helena, B(), EnMovimentacaoAluno::MovimentoMatriculado);
        NaTurma(helena, B());
        // Seen inside the unit as they will be after it.
        EXPECT_EQ(Contagem(B()), QStringLiteral("1/1"));
        EXPECT_EQ(NaGrade(helena, "RESULTADOANTERIOR"), QStringLiteral("REMANEJADO"));
        unidade.Cancelar();
    }
    EXPECT_EQ(Contagem(A()), QStringLiteral("1/1"));
    EXPECT_EQ(Contagem(B()), QStringLiteral("0/0"));
    EXPECT_TRUE(NaGrade(helena, "RESULTADOANTERIOR").isEmpty());
    EXPECT_EQ(Divergencias(), QStringList());
}

// Two workstations enrolling into one class at the same time each add rows
// of their own: neither waits for nor fails on the other, also when both
// fold the class's rows into one, and the count has both once committed.
TEST_F(VinculosResumidos, DuasEstacoesMatriculamNaMesmaTurmaAoMesmoTempo)
{
    BancoTeste::ExecutarOutraConexao(
        m_arquivo, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 24) DO BEGIN "
                                  "INSERT INTO TABALUNO (NOME) VALUES ('CONCORRENTE ' || :I); I = I + 1; END END"));
    const QStringList alunos =
        ListaValores(QStringLiteral("SELECT CODIGOALUNO FROM TABALUNO WHERE NOME STARTING WITH 'CONCORRENTE' "
                                    "ORDER BY CODIGOALUNO"));
    ASSERT_EQ(alunos.size(), 24);
    TBancoDados outra;
    outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    TComandoSQL matricular(&outra);
    matricular.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRALUNOTURMA(NULL, :A, :T, 1, 'MATRICULADO', "
                                     "NULL, 'NÃO')"));
    for (int i = 0; i < 12; ++i) {
        // The other workstation's enrolment stays open while this one's
        // commits.
        matricular.SetParametro(QStringLiteral("A"), alunos[2 * i].toLongLong());
        matricular.SetParametro(QStringLiteral("T"), B());
        ASSERT_NO_THROW(matricular.Executar()) << i;
        Vincular(alunos[2 * i + 1].toLongLong(), B(), EnMovimentacaoAluno::MovimentoMatriculado);
    }
    EXPECT_EQ(Contagem(B()), QStringLiteral("12/0"));
    ASSERT_NO_THROW(outra.Confirmar());
    EXPECT_EQ(Contagem(B()), QStringLiteral("24/0"));
    EXPECT_EQ(Divergencias(), QStringList());
    // The changes the class row could not take while the other held it wait
    // beside it until the next change folds them in.
    EXPECT_GT(Pendentes(), 0);
    const qint64 mais = Incluir(QStringLiteral("MAIS UM"));
    Vincular(mais, B(), EnMovimentacaoAluno::MovimentoMatriculado);
    EXPECT_EQ(Pendentes(), 0);
    EXPECT_EQ(NaLinhaDaTurma(B()), QStringLiteral("25/0"));
    EXPECT_EQ(Contagem(B()), QStringLiteral("25/0"));
    EXPECT_EQ(Divergencias(), QStringList());
    // Folded as they came: a class keeps a handful of rows, not one a change.
    EXPECT_LE(Valor(QStringLiteral("SELECT COUNT(*) FROM TABTURMASCONTAGENS WHERE CODIGOTURMA = :T AND TIPOTURMA = 0"),
                    {{QStringLiteral("T"), B()}})
                  .toInt(),
              12);
}

// A class row held by another workstation (its class being saved) neither
// fails an enrolment nor holds it up, nor is the class's save refused: the
// change waits beside the row, the list counts it at once, and a change in
// another class folds it in once the row is free.
TEST_F(VinculosResumidos, TurmaPresaPorOutraEstacaoNaoImpedeAMatricula)
{
    const qint64 helena = Incluir(QStringLiteral("HELENA")), igor = Incluir(QStringLiteral("IGOR"));
    TBancoDados outra;
    outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    TComandoSQL salvarTurma(&outra);
    salvarTurma.SetSQL(QStringLiteral("UPDATE TABTURMA SET OBSERVACAO = 'EM EDIÇÃO' WHERE CODIGOTURMA = :T"));
    salvarTurma.SetParametro(QStringLiteral("T"), B());
    ASSERT_NO_THROW(salvarTurma.Executar());

    {
        TTransacaoLogica unidade(QStringLiteral("Matricular"));
        Vincular(helena, B(), EnMovimentacaoAluno::MovimentoMatriculado);
        NaTurma(helena, B());
        unidade.Confirmar();
    }
    EXPECT_EQ(Contagem(B()), QStringLiteral("1/1"));
    EXPECT_EQ(NaLinhaDaTurma(B()), QStringLiteral("0/0"));
    EXPECT_GT(Pendentes(), 0);
    EXPECT_EQ(Divergencias(), QStringList());
    ASSERT_NO_THROW(outra.Confirmar());
    outra.ForcarFechamento();

    Vincular(igor, A(), EnMovimentacaoAluno::MovimentoMatriculado);
    EXPECT_EQ(Pendentes(), 0);
    EXPECT_EQ(NaLinhaDaTurma(B()), QStringLiteral("1/1"));
    EXPECT_EQ(NaLinhaDaTurma(A()), QStringLiteral("1/0"));
    EXPECT_EQ(Contagem(B()), QStringLiteral("1/1"));
    EXPECT_EQ(Divergencias(), QStringList());
}
