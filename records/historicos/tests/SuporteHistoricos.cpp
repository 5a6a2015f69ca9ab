/*
 * Prepares the database rows and the logic instance that the record tests share. SetUp builds on
 * the administrator fixture and inserts from parent to child: calendar, course, series, then
 * school and students. CriarHistorico relies on the keys fixed there. TearDown undoes the steps in
 * reverse order.
 */
#include "SuporteHistoricos.h"

void TesteHistoricosBase::SetUp()
{
    TesteAdministrador::SetUp();
    Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, CASASDECIMAISNOTA) "
                            "VALUES (1, '2026', 'CALENDÁRIO 2026', 2)"));
    Executar(QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, QUANTIDADESERIES) "
                            "VALUES (1, 1, 'ENSINO FUNDAMENTAL', 9)"));
    // The key is 1 but the order in the course is 3, so a test that mixes up the two fails.
    Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) "
                            "VALUES (1, 1, 3, '3º ANO')"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA MUNICIPAL A')"));
    // arg replaces both places of %1, which gives 'ALUNO 7' with key 7.
    for (int aluno : {7, 8})
        Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (%1, 'ALUNO %1')").arg(aluno));
    TLGSeriesHistorico::Criar();
}

void TesteHistoricosBase::TearDown()
{
    // The logic is released while the base fixture still stands.
    TLGSeriesHistorico::Liberar();
    TesteAdministrador::TearDown();
}

int TesteHistoricosBase::CriarHistorico(const QString& tipo, const QString& ano)
{
    Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, "
                            "QUANTIDADESERIES) VALUES (1, 1, 7, :TIPO, :ANO, 9)"),
             {{QStringLiteral("TIPO"), tipo}, {QStringLiteral("ANO"), ano}});
    // The highest key is taken as that of the row just inserted, which needs growing keys and no
    // other insert in between.
    return Confirmado(QStringLiteral("SELECT MAX(CODIGOHISTORICO) FROM TABHISTORICO")).toInt();
}
