// The class tables, procedures and view as other modules rely on them: the
// saving procedures give new classes their codes, the view lists the three
// kinds, and every change posts "TURMAS" to the other workstations.
#include "BancoTeste.h"
#include "UntDatabaseAccess.h"

namespace {
class EsquemaTurmas : public TesteComBanco {};
}  // namespace

TEST_F(EsquemaTurmas, TresTiposNaVisaoComCodigosDosProcedimentosEEventoTurmas)
{
    Executar(QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, NOME) VALUES (1, 'FUNDAMENTAL')"));
    Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME) VALUES (10, 1, '1º ANO')"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (5, 'ESCOLA A')"));
    TOutraEstacao outra(m_arquivo);

    const int regular = Executar(QStringLiteral(
        "EXECUTE PROCEDURE PROCPERSISTIRTURMA(NULL, 10, 5, 1, NULL, NULL, '1º A', 'MATUTINO', 30, 800, NULL, NULL, "
        "'07', '00', '11', '30', 'NÃO', NULL, 'NÃO', 'SIM', 'SIM', 'SIM', 'SIM', 'SIM', 'NÃO', 'NÃO', NULL, NULL)"))
                            .toInt();
    const int aee = Executar(QStringLiteral(
        "EXECUTE PROCEDURE PROCPERSISTIRTURMAAEE(NULL, 5, NULL, 1, 'AEE 1', 'VESPERTINO', 10, 0, NULL, NULL, NULL, "
        "NULL, 'NÃO', 'NÃO', 'NÃO', 'NÃO', 'NÃO', 'NÃO', 'NÃO', NULL, NULL)"))
                        .toInt();
    const int comp = Executar(QStringLiteral(
        "EXECUTE PROCEDURE PROCPERSISTIRTURMACOMP(NULL, 5, 10, 1, 'XADREZ', 'NOTURNO', 15, 0, '19', '00', '20', "
        "'00', 'NÃO', 'SIM', 'NÃO', 'NÃO', 'NÃO', 'NÃO', 'NÃO', 0, NULL)"))
                         .toInt();
    EXPECT_GT(regular, 0);
    EXPECT_GT(aee, 0);
    EXPECT_GT(comp, 0);
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT SITUACAO FROM TABTURMA")).toString(),
              QStringLiteral("EM ABERTA"))
        << "a new class is open unless told otherwise";

    const QList<QPair<QString, QString>> tipos{{QStringLiteral("REGULAR"), QStringLiteral("1º A")},
                                               {QStringLiteral("AEE"), QStringLiteral("AEE 1")},
                                               {QStringLiteral("ATIVIDADE COMPLEMENTAR"), QStringLiteral("XADREZ")}};
    for (const auto& [tipo, nome] : tipos)
        EXPECT_EQ(BancoTeste::ValorConfirmado(
                      m_arquivo, QStringLiteral("SELECT NOME || '|' || ESCOLA FROM VISTURMAS WHERE TIPOTURMA = '%1'")
                                     .arg(tipo))
                      .toString(),
                  nome + QStringLiteral("|ESCOLA A"))
            << tipo.toStdString();
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo,
                                          QStringLiteral("SELECT CURSO || '|' || SERIE FROM VISTURMAS "
                                                         "WHERE TIPOTURMA = 'REGULAR'"))
                  .toString(),
              QStringLiteral("FUNDAMENTAL|1º ANO"));
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return outra.Eventos.contains(QStringLiteral("TURMAS")); }))
        << "saving a class tells the other workstations";

    // A complementary class takes its activities along when deleted.
    Executar(QStringLiteral("INSERT INTO TABAREAATIVIDADE (CODIGOAREAATIVIDADE, NOME) VALUES (90, 'ESPORTE')"));
    Executar(QStringLiteral("INSERT INTO TABSUBAREAATIVIDADE VALUES (901, 90, 'JOGOS')"));
    Executar(QStringLiteral("INSERT INTO TABTIPOATIVIDADE VALUES (111, 901, 'XADREZ')"));
    const int atividade =
        Executar(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRATIVIDADETURMACOMP(NULL, 111, :T)"),
                 {{QStringLiteral("T"), comp}})
            .toInt();
    EXPECT_GT(atividade, 0);
    Executar(QStringLiteral("EXECUTE PROCEDURE PROCEXCTURMASCOMPLEMENTARES(:T)"), {{QStringLiteral("T"), comp}});
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABATIVIDADESTURMASCOMP")), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("VISTURMAS")), 2);

    // Saving a class that is gone is an error, not a silent success.
    EXPECT_ANY_THROW(Executar(QStringLiteral(
        "EXECUTE PROCEDURE PROCPERSISTIRTURMAAEE(999, 5, NULL, 1, 'X', NULL, NULL, 0, NULL, NULL, NULL, NULL, "
        "'NÃO', 'NÃO', 'NÃO', 'NÃO', 'NÃO', 'NÃO', 'NÃO', NULL, NULL)")));
}

namespace {
// A name of exactly `tamanho` characters starting with `inicio`.
QString Nome(const char* inicio, int tamanho = 80)
{
    return QString::fromUtf8(inicio).leftJustified(tamanho, QLatin1Char('X'));
}

// The named output of every row of a SELECT or of an EXECUTE PROCEDURE.
QStringList Saidas(const QString& sql, const QString& campo)
{
    QStringList valores;
    TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
    comando.SetSQL(sql);
    for (comando.Executar(); !comando.Eof(); comando.Proximo())
        valores << comando.Campo(campo).toString();
    return valores;
}
}  // namespace

// A class name takes 80 characters, stored without its outer blanks, in the
// three kinds; every view reads in full with such names in it (none cuts a
// value short) and each reading that gives a class's name gives it whole:
// the class's own, the class grid, a student's classes, movements and
// pre-enrolment, the students with grades missing.
TEST_F(EsquemaTurmas, NomeDaTurmaComOitentaCaracteresInteiroEmCadaLeitura)
{
    Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO) "
                            "VALUES (1, '2026', 'CALENDÁRIO', 'BIMESTRAL')"));
    Executar(QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO) VALUES (1, 'FUNDAMENTAL', 1)"));
    Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM) VALUES (10, 1, '1º ANO', 1)"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (5, 'ESCOLA A')"));
    const QString regular = Nome("REGULAR");
    const QString aee = Nome("AEE");
    const QString comp = Nome("COMPLEMENTAR");
    const QString dependente = Nome("DEPENDENTE");

    // Saved with blanks around (80 in all), then renamed to the full 80.
    const struct {
        const char* Procedimento;
        const char* Tabela;
        const char* Parametros;  // after the code, the name first
        QString Nome;
    } tipos[] = {
        {"PROCPERSISTIRTURMA", "TABTURMA",
         "10, 5, 1, NULL, NULL, :NOME, 'MATUTINO', 30, 800, NULL, NULL, '07', '00', '11', '30', 'NÃO', NULL, "
         "'NÃO', 'SIM', 'SIM', 'SIM', 'SIM', 'SIM', 'NÃO', 'NÃO', NULL, NULL",
         regular},
        {"PROCPERSISTIRTURMAAEE", "TABTURMASAEE",
         "5, 10, 1, :NOME, 'VESPERTINO', 10, 0, NULL, NULL, NULL, NULL, 'NÃO', 'NÃO', 'NÃO', 'NÃO', 'NÃO', 'NÃO', "
         "'NÃO', NULL, NULL",
         aee},
        {"PROCPERSISTIRTURMACOMP", "TABTURMASCOMPLEMENTARES",
         "5, 10, 1, :NOME, 'NOTURNO', 15, 0, '19', '00', '20', '00', 'NÃO', 'SIM', 'NÃO', 'NÃO', 'NÃO', 'NÃO', "
         "'NÃO', 0, NULL",
         comp},
    };
    QList<int> codigos;
    for (const auto& tipo : tipos) {
        SCOPED_TRACE(tipo.Procedimento);
        const QString salvar = QStringLiteral("EXECUTE PROCEDURE %1(:CODIGO, %2)")
                                   .arg(QLatin1String(tipo.Procedimento), QString::fromUtf8(tipo.Parametros));
        const int codigo = Executar(salvar, {{QStringLiteral("CODIGO"), QVariant()},
                                             {QStringLiteral("NOME"), QStringLiteral("  ") + tipo.Nome.left(76) + "  "}})
                               .toInt();
        const QString lido = QStringLiteral("SELECT NOME FROM %1 WHERE CODIGOTURMA = %2")
                                 .arg(QLatin1String(tipo.Tabela))
                                 .arg(codigo);
        EXPECT_EQ(Valor(lido).toString(), tipo.Nome.left(76)) << "stored trimmed";
        Executar(salvar, {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("NOME"), tipo.Nome}});
        EXPECT_EQ(Valor(lido).toString(), tipo.Nome);
        codigos << codigo;
    }
    const int turma = codigos[0];
    // A dependent of a multi-grade group shows its main class's name.
    const int dep = Executar(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRTURMA(NULL, 10, 5, 1, :PRINCIPAL, NULL, "
                                            ":NOME, 'MATUTINO', 30, 800, NULL, NULL, NULL, NULL, NULL, NULL, 'SIM', "
                                            "'DEPENDENTE', 'NÃO', 'SIM', 'SIM', 'SIM', 'SIM', 'SIM', 'NÃO', 'NÃO', "
                                            "NULL, NULL)"),
                             {{QStringLiteral("PRINCIPAL"), turma}, {QStringLiteral("NOME"), dependente}})
                        .toInt();

    // A student in each kind, pre-enrolled and moved in the regular one,
    // whose grade of the regular class's discipline is missing.
    const qint64 aluno = Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA, SITUACAO) "
                                                 "VALUES ('ANA', :T, 'CURSANDO') RETURNING CODIGOALUNO"),
                                  {{QStringLiteral("T"), turma}})
                             .toLongLong();
    const TParametros alunoTurma{{QStringLiteral("A"), aluno}, {QStringLiteral("T"), turma},
                                 {QStringLiteral("E"), codigos[1]}, {QStringLiteral("C"), codigos[2]}};
    for (const char* sql :
         {"INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO, "
          "DATAMATRICULA) VALUES (:A, :T, 1, 'MATRICULADO', CURRENT_DATE, CURRENT_DATE)",
          "INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, ORDEM, MOVIMENTO, DATAMOVIMENTO) "
          "VALUES (:A, :E, 1, 'MATRICULADO', CURRENT_DATE)",
          "INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, ORDEM, MOVIMENTO, DATAMOVIMENTO) "
          "VALUES (:A, :C, 1, 'MATRICULADO', CURRENT_DATE)",
          "INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA, DATA) VALUES (:A, :T, CURRENT_DATE)",
          "INSERT INTO TABALUNOMOVIMENTACAO (CODIGOALUNO, CODIGOESCOLA, CODIGOTURMAREGULAR, DATA, MOVIMENTO) "
          "VALUES (:A, 5, :T, CURRENT_DATE, 'MATRICULADO')"}) {
        TParametros usados;
        for (const auto& p : alunoTurma)
            if (QString::fromUtf8(sql).contains(QLatin1Char(':') + p.first))
                usados << p;
        Executar(QString::fromUtf8(sql), usados);
    }
    const int disciplina = Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, TIPODIARIO, ORDEM) "
                                                   "VALUES (10, 'MATEMÁTICA', 'NOTA', 1) RETURNING CODIGODISCIPLINA"))
                               .toInt();
    Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO) "
                            "VALUES (10, 1, '1º BIMESTRE', 'NORMAL')"));
    Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (:T, :D)"),
             {{QStringLiteral("T"), turma}, {QStringLiteral("D"), disciplina}});

    const struct {
        QString Sql;
        QString Esperado;
        const char* Campo = nullptr;  // the first column when none
    } leituras[] = {
        {QStringLiteral("EXECUTE PROCEDURE PROCRECUPERARTURMA(%1)").arg(turma), regular, "OUTNOME"},
        {QStringLiteral("EXECUTE PROCEDURE PROCRECUPERARTURMAAEE(%1)").arg(codigos[1]), aee, "OUTNOME"},
        {QStringLiteral("EXECUTE PROCEDURE PROCRECUPERARTURMACOMP(%1)").arg(codigos[2]), comp, "OUTNOME"},
        {QStringLiteral("SELECT NOME FROM VISTURMAS WHERE TIPOTURMA = 'REGULAR' AND CODIGOTURMA = %1").arg(turma), regular},
        {QStringLiteral("SELECT NOME FROM VISTURMAS WHERE TIPOTURMA = 'AEE'"), aee},
        {QStringLiteral("SELECT NOME FROM VISTURMAS WHERE TIPOTURMA = 'ATIVIDADE COMPLEMENTAR'"), comp},
        {QStringLiteral("SELECT NOMETURMAMULTIPRINCIPAL FROM VISTURMAS WHERE CODIGOTURMA = %1 "
                        "AND TIPOTURMA = 'REGULAR'").arg(dep), regular},
        {QStringLiteral("SELECT NOME FROM VISTURMASCENSOINICIAL WHERE TIPOTURMA = 'AEE'"), aee},
        {QStringLiteral("EXECUTE PROCEDURE PROCRECUPERARALUNOTURMA(%1, %2)").arg(aluno).arg(turma), regular, "OUTNOMETURMA"},
        {QStringLiteral("EXECUTE PROCEDURE PROCRECUPERARALUNOTURMAATUAL(%1)").arg(aluno), regular, "OUTNOMETURMA"},
        {QStringLiteral("SELECT OUTNOMETURMA FROM PROCRECUPERARTURMASAEEPORALUNO(%1)").arg(aluno), aee},
        {QStringLiteral("SELECT OUTNOMETURMA FROM PROCRECUPERARTURMASCOMPPORALUNO(%1)").arg(aluno), comp},
        {QStringLiteral("SELECT OUTNOMETURMAREGULAR FROM PROCRECUPERARALUNOMOVIMENTACAO(%1)").arg(aluno), regular},
        {QStringLiteral("EXECUTE PROCEDURE PROCRECUPERARALUNOPREMATRICULA(%1)").arg(aluno), regular, "OUTNOMETURMA"},
        {QStringLiteral("SELECT OUTNOMETURMA FROM PROCRECUPERARALUNOSPENDENTES('NOTA')"), regular},
        {QStringLiteral("SELECT TURMA FROM VISALUNOS WHERE CODIGOALUNO = %1").arg(aluno), regular},
    };
    for (const auto& leitura : leituras) {
        SCOPED_TRACE(leitura.Sql.toStdString());
        QStringList valores;
        EXPECT_NO_THROW(valores = leitura.Campo ? Saidas(leitura.Sql, QLatin1String(leitura.Campo))
                                                : ListaValores(leitura.Sql));
        EXPECT_EQ(valores, QStringList{leitura.Esperado});
    }

    // Every view, every row and column.
    const QStringList visoes = ListaValores(QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL "
        "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    EXPECT_GT(visoes.size(), 20);
    for (const QString& visao : visoes)
        EXPECT_NO_THROW(ListaValores(QStringLiteral("SELECT * FROM %1").arg(visao))) << visao.toStdString();

    // And what no row here reaches: no column or parameter named after a
    // class that holds text keeps fewer than 80 of it (codes, flags and
    // kinds hold 30 at most).
    const QStringList curtos = ListaValores(QStringLiteral(
        "SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0 AND F.RDB$CHARACTER_LENGTH BETWEEN 31 AND 79 "
        "AND (RF.RDB$FIELD_NAME CONTAINING 'TURMA' OR (RF.RDB$FIELD_NAME = 'NOME' "
        "AND RF.RDB$RELATION_NAME CONTAINING 'TURMA' AND RF.RDB$RELATION_NAME NOT CONTAINING 'ATIVIDADE')) "
        "UNION ALL "
        "SELECT TRIM(P.RDB$PROCEDURE_NAME) || '.' || TRIM(P.RDB$PARAMETER_NAME) FROM RDB$PROCEDURE_PARAMETERS P "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE "
        "WHERE COALESCE(P.RDB$SYSTEM_FLAG, 0) = 0 AND F.RDB$CHARACTER_LENGTH BETWEEN 31 AND 79 "
        "AND (P.RDB$PARAMETER_NAME CONTAINING 'TURMA' OR (P.RDB$PARAMETER_NAME IN ('INNOME', 'OUTNOME') "
        "AND P.RDB$PROCEDURE_NAME CONTAINING 'TURMA' AND P.RDB$PROCEDURE_NAME NOT CONTAINING 'ATIVIDADE'))"));
    EXPECT_TRUE(curtos.isEmpty()) << curtos.join(QStringLiteral(", ")).toStdString();
}
