// What one open student grid makes the Firebird server compute. The remote
// client asks for rows in lots sized by the row's length and asks for the
// next lot ahead while the grid reads; each row of the student view joins
// some thirty tables, so the grid that shows 50 students must not have the
// server read hundreds of them.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "RedeTeste.h"
#include "TesteNoServidor.h"
#include "UntDatabaseAccess.h"
#include "UntOrigemDados.h"

#include <QCoreApplication>
#include <QModelIndex>

namespace {

class GradesNoServidor : public TesteProgramaNoServidor {
protected:
    void SetUp() override
    {
        TesteProgramaNoServidor::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            RedeTeste::Semear();
    }

    // The students the server has read for the statements the attachment
    // holds open, seen from another attachment (the monitoring tables are a
    // snapshot per transaction).
    qint64 AlunosLidos(qint64 anexo)
    {
        TBancoDados monitor;
        monitor.Conectar(m_remoto, "SYSDBA", ServidorFirebird::SenhaSysdba(), "WIN1252");
        TComandoSQL lidos(&monitor);
        lidos.SetSQL(QStringLiteral(
            "SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS), 0) FROM MON$STATEMENTS S "
            "JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = S.MON$STAT_ID "
            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
            "WHERE S.MON$ATTACHMENT_ID = :A AND T.MON$TABLE_NAME = 'TABALUNO'"));
        lidos.SetParametro("A", anexo);
        lidos.Executar();
        return lidos.Valor(0).toLongLong();
    }

    // Every student the attachment has made the server read since it began.
    // It only grows: a statement's own figures leave the monitoring tables
    // when the statement is freed, and the remote client sends the freeing of
    // an earlier grid's statements with its next request, so a difference of
    // statement figures across a refresh can even come out negative.
    qint64 AlunosLidosPeloAnexo(qint64 anexo)
    {
        TBancoDados monitor;
        monitor.Conectar(m_remoto, "SYSDBA", ServidorFirebird::SenhaSysdba(), "WIN1252");
        TComandoSQL lidos(&monitor);
        lidos.SetSQL(QStringLiteral(
            "SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS), 0) FROM MON$ATTACHMENTS A "
            "JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = A.MON$STAT_ID "
            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
            "WHERE A.MON$ATTACHMENT_ID = :A AND T.MON$TABLE_NAME = 'TABALUNO'"));
        lidos.SetParametro("A", anexo);
        lidos.Executar();
        return lidos.Valor(0).toLongLong();
    }
};

TEST_F(GradesNoServidor, GradeDeAlunosFazOServidorLerPoucoAlemDoQueMostra)
{
    const qint64 anexo = Valor(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong();
    for (const QString& sql : {QStringLiteral("SELECT * FROM VISALUNOS"), QStringLiteral("SELECT * FROM VISALUNOS ORDER BY NOME")}) {
        TConjuntoDados grade(TDatabaseAccess::Instancia()->Database());
        grade.SetComandoTexto(sql);
        grade.Abrir();
        const qint64 mostrados = grade.rowCount();
        const qint64 lidos = AlunosLidos(anexo);
        EXPECT_EQ(mostrados, TConjuntoDados::kPacoteLinhas) << qPrintable(sql);
        EXPECT_GT(lidos, 0) << qPrintable(sql) << ": the cursor's reads were not seen";
        EXPECT_LE(lidos, 3 * mostrados) << qPrintable(sql) << ": read " << lidos << " students to show " << mostrados;
    }
}

// The program's grid data source, as every workstation holds it: opening it
// and each refresh at an event make the server read the students shown and
// no more; the rows scrolled to afterwards are the ones a single read gives.
TEST_F(GradesNoServidor, OrigemDaGradeFazOServidorLerSoOsAlunosMostrados)
{
    const qint64 anexo = Valor(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong();
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    for (const QString& ordem : {QString(), QStringLiteral("NOME")}) {
        TOrigemDados grade(QStringLiteral("ALUNOS"), banco);
        grade.SetConsulta(QStringLiteral("SELECT * FROM VISALUNOS"));
        grade.SetOrdenacao(ordem);
        grade.SetLeNaUnidade(false);
        TConjuntoDados& dados = *grade.ClientDataSet();
        qint64 lidos = AlunosLidosPeloAnexo(anexo);
        for (int vez = 0; vez < 3; ++vez) {
            grade.Notifica(QStringLiteral("ALUNOS"));
            ASSERT_TRUE(grade.UltimoErro().isEmpty()) << qPrintable(grade.UltimoErro());
            const qint64 agora = AlunosLidosPeloAnexo(anexo);
            EXPECT_EQ(dados.rowCount(), TConjuntoDados::kPacoteLinhas) << qPrintable(ordem);
            EXPECT_EQ(agora - lidos, TConjuntoDados::kPacoteLinhas)
                << qPrintable(ordem) << ": run " << vez << " read " << agora - lidos << " students to show "
                << dados.rowCount();
            lidos = agora;
        }
        // Each packet scrolled to (the event loop run between them) reads
        // on from the last row shown: the run after the first packet stays
        // open, and the server reads the students the grid shows, the few
        // it meets again once (by name, the last row's ties; in the view's
        // order, which the grid cannot continue by, the rows shown before)
        // and what the remote client asks for ahead, at most two lots of
        // rows, however far the grid scrolls: never the rows shown again at
        // each packet.
        const qint64 aberta = lidos - TConjuntoDados::kPacoteLinhas;
        for (int pacote = 2; pacote <= 6; ++pacote) {
            QCoreApplication::processEvents();
            dados.fetchMore(QModelIndex());
            const qint64 agora = AlunosLidosPeloAnexo(anexo);
            const qint64 outraVez = ordem.isEmpty() ? 2 * TConjuntoDados::kPacoteLinhas : 5;
            const qint64 limite = dados.rowCount() + outraVez + 2 * TConjuntoDados::kPacoteLinhas;
            EXPECT_EQ(dados.rowCount(), pacote * TConjuntoDados::kPacoteLinhas) << qPrintable(ordem);
            EXPECT_LE(agora - aberta, limite) << qPrintable(ordem) << ": " << agora - aberta
                                              << " students read to show " << dados.rowCount();
            lidos = agora;
        }
        const QString texto = grade.TextoSQL();
        TConjuntoDados inteira(banco);
        inteira.SetComandoTexto(texto);
        inteira.Abrir();
        inteira.BuscarAte(6 * TConjuntoDados::kPacoteLinhas);
        ASSERT_EQ(dados.rowCount(), inteira.rowCount()) << qPrintable(ordem);
        for (int l = 0; l < dados.rowCount(); ++l)
            ASSERT_EQ(dados.Valor(l, "CODIGOALUNO"), inteira.Valor(l, "CODIGOALUNO")) << qPrintable(ordem) << " row " << l;
    }
}

}  // namespace
