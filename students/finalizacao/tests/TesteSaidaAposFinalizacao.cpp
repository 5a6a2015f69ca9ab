// A student re-enrolled by the closing for a year that has not begun leaves
// in the holidays. The year of SuporteFinalizacao (its last day 15/12/2026)
// is closed into 2027 with the enrolment date the wizard offers, the new
// calendar's first day (01/02/2027): ANA's stay in 1A ends on 15/12/2026 and
// her stay in 2A begins on 01/02/2027. On 18/12/2026 her family moves away:
// the final-result window takes her transfer out of the network, dated that
// day, and its refusals name the dates it takes. She leaves from the stay she
// had, in 1A: the one in 2A, which never began, is undone.
#include "SuporteFinalizacao.h"

#include "ClsAluno.h"
#include "ClsCurso.h"
#include "ClsRegistroLogicas.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "UntGeradorHistoricos.h"
#include "UntGeradoresResultadoFinal.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntLGNotasAlunos.h"
#include "UntLGResultadosFinais.h"
#include "UntModulosAtas.h"
#include "UntModulosHistoricos.h"
#include "UntModulosResultadosFinais.h"
#include "UntModulosTurmas.h"
#include "UntRelogio.h"
#include "UntUICadastroGeraResultadoFinal.h"

#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

namespace {
const qint64 kAna = 1;

class SaidaAposFinalizacao : public TesteFinalizacao {
protected:
    void SetUp() override
    {
        TesteFinalizacao::SetUp();
        RegistrarModulosTurmas();
        RegistrarModulosHistoricos();
        RegistrarModulosAtas();
        RegistrarModulosResultadosFinais();
        // The students without a pre-enrolment leave the classes: yes. The
        // enrolment date is the one the wizard offers.
        const TFim fim = Finalizar(2, {Dialogos::BotaoSim});
        ASSERT_EQ(fim.Resultado, 1) << fim.ResultadoTarefa.toStdString() << " | "
                                    << Mensagens().join(" | ").toStdString();
        ASSERT_EQ(Linhas(), (QStringList{QStringLiteral("MATRICULADO@1@2026-02-02"),
                                         QStringLiteral("DESMATRICULADO@1@2026-12-15"),
                                         QStringLiteral("MATRICULADO@2@2027-02-01")}));
        // The new year's 2º ANO as the school prepares it: its formulas and
        // its first period.
        for (const char* sql :
             {"UPDATE TABSERIE SET MODULO = 'II', AULASDIA = 4, AVALIACAO = 'MÉDIA', FORMULAMEDIA = '(B1)/1#', "
              "FORMULAMEDIAFINAL = 'MAIOR_ENTRE_MEDIA_RECUPERACOES' WHERE CODIGOSERIE = 2",
              "INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, "
              "PESO, MEDIA) VALUES (2, 2, 1, 'B1', 'NORMAL', 'MÉDIA', 10, 6)"})
            Executar(QString::fromUtf8(sql));
        Dialogos::LimparExibidos();
    }
    void TearDown() override
    {
        Relogio::Fixar({});
        TLGAtas::Liberar();
        TLGAlunos::Liberar();
        TesteFinalizacao::TearDown();
    }

    // ANA's rows in the classes, oldest first, as "MOVIMENTO@TURMA@DATA", committed.
    QStringList Linhas() const
    {
        return Confirmado(QStringLiteral("SELECT LIST(V, '|') FROM (SELECT MOVIMENTO || '@' || CODIGOTURMA || '@' || "
                                         "DATAMOVIMENTO AS V FROM TABALUNOSTURMAS WHERE CODIGOALUNO = 1 "
                                         "ORDER BY CODIGOALUNOTURMA)"))
            .toString()
            .split(QLatin1Char('|'));
    }
    // ANA's rows in the minutes, as "YEAR|CLASS|RESULT"; the entries of her
    // school record, as "YEAR|SERIES|RESULT|SCHOOL"; her movement records, as
    // "MOVEMENT|CLASS|DATE"; each list oldest first, committed.
    QString Atas() const
    {
        return Confirmado(QStringLiteral("SELECT LIST(V, ' ') FROM (SELECT K.ANOLETIVO || '|' || A.CODIGOTURMA || '|' || "
                                         "L.RESULTADOFINAL AS V FROM TABALUNOATA L JOIN TABATA A ON A.CODIGOATA = "
                                         "L.CODIGOATA JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = A.CODIGOCALENDARIO "
                                         "WHERE L.CODIGOALUNO = 1 ORDER BY L.CODIGOALUNOATA)"))
            .toString();
    }
    QString Historico() const
    {
        return Confirmado(QStringLiteral("SELECT LIST(V, ' ') FROM (SELECT S.ANOLETIVO || '|' || S.NOMESERIE || '|' || "
                                         "S.RESULTADOFINAL || '|' || S.NOMEESCOLA AS V FROM TABSERIEHISTORICO S JOIN "
                                         "TABHISTORICO H ON H.CODIGOHISTORICO = S.CODIGOHISTORICO WHERE H.CODIGOALUNO = 1 "
                                         "AND H.TIPO = 'HISTORICO' ORDER BY S.ANOLETIVO)"))
            .toString();
    }
    QString Movimentacoes() const
    {
        return Confirmado(QStringLiteral("SELECT LIST(V, ' ') FROM (SELECT MOVIMENTO || '|' || CODIGOTURMAREGULAR || '|' || "
                                         "DATA AS V FROM TABALUNOMOVIMENTACAO WHERE CODIGOALUNO = 1 ORDER BY "
                                         "CODIGOMOVIMENTACAO)"))
            .toString();
    }
    void ConferirSaidaNasFerias() const;
};
}  // namespace

// On the day the window is used, a date typed as TRANSFERIDO's and left,
// then saved: the boxes shown, and whether the transfer was written. The
// closed year's last day is her last movement that has happened; her stay
// in 2A, enrolled for 01/02/2027, has not begun in December, so she leaves
// it before it begins. Once it has begun, the leaving comes after it.
TEST_F(SaidaAposFinalizacao, TransferidaNasFeriasAntesDoAnoNovo)
{
    const QString entre = QStringLiteral(" Informe uma data entre 16/12/2026 e 18/12/2026.");
    const struct {
        const char* caso;
        QDate hoje;
        QString data;
        QStringList mensagens;
    } casos[] = {
        {"o último dia do ano encerrado", QDate(2026, 12, 18), QStringLiteral("15/12/2026"),
         {QStringLiteral("A data informada deve ser maior do que a data da última movimentação do aluno na escola: "
                         "15/12/2026.") + entre}},
        {"o primeiro dia do ano novo, ainda por vir", QDate(2026, 12, 18), QStringLiteral("01/02/2027"),
         {QStringLiteral("A data informada deve ser menor do que a data atual.") + entre,
          QStringLiteral("O preenchimento do campo 'Data' é obrigatório.")}},
        {"amanhã", QDate(2026, 12, 18), QStringLiteral("19/12/2026"),
         {QStringLiteral("A data informada deve ser menor do que a data atual.") + entre,
          QStringLiteral("O preenchimento do campo 'Data' é obrigatório.")}},
        {"dezembro, quando o ano novo já começou", QDate(2027, 5, 10), QStringLiteral("18/12/2026"),
         {QStringLiteral("A data informada deve ser maior do que a data da última movimentação do aluno na escola: "
                         "01/02/2027. Informe uma data entre 02/02/2027 e 10/05/2027.")}},
    };
    TLGResultadosFinais resultados;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Relogio::Fixar([hoje = caso.hoje] { return hoje; });
        Dialogos::LimparExibidos();
        NaJanela<TUICadastroGeraResultadoFinal>([&caso](TUICadastroGeraResultadoFinal* janela) {
            Escolher(janela, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
            Digitar(janela, "MskDataTransferencia", caso.data);
            Sair(janela, "MskDataTransferencia");
            Clicar(janela, "BtnSalvar");
            // Refused: the window is still open, for another date.
            EXPECT_TRUE(janela->isVisible());
            Clicar(janela, "BtnCancelar");
        });
        EXPECT_FALSE(resultados.AbrirGeracaoResultadoFinal(kAna, nullptr));
        EXPECT_EQ(Mensagens(), caso.mensagens);
        EXPECT_EQ(Linhas().size(), 3);
    }

    // The day itself, in the holidays: she leaves the network from the stay
    // she had, the closed year's in 1A, and her transfer file is written at
    // once.
    Relogio::Fixar([] { return QDate(2026, 12, 18); });
    Dialogos::LimparExibidos();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ana.transferencia"));
    NaJanela<TUICadastroGeraResultadoFinal>([&arquivo](TUICadastroGeraResultadoFinal* janela) {
        Escolher(janela, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
        Digitar(janela, "MskDataTransferencia", QStringLiteral("18/12/2026"));
        Sair(janela, "MskDataTransferencia");
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the transfer file now
        Responder<QFileDialog>([&arquivo](QFileDialog* dialogo) {
            dialogo->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
        Clicar(janela, "BtnSalvar");
    });
    EXPECT_TRUE(resultados.AbrirGeracaoResultadoFinal(kAna, nullptr));
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Deseja exportar a transferência do aluno agora?")));
    ConferirSaidaNasFerias();
    // The file's transfer is the class she left: 1A's series and disciplines.
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    const QString texto = QString::fromUtf8(lido.readAll());
    const QString parte = texto.mid(texto.indexOf(QStringLiteral("<TRANSFERENCIA>")));
    EXPECT_TRUE(parte.contains(QStringLiteral("<ORDEMSERIE>1</ORDEMSERIE>"))) << parte.toStdString();
    const qsizetype inicio = parte.indexOf(QStringLiteral("<DISCIPLINAS>"));
    const qsizetype fim = parte.indexOf(QStringLiteral("</DISCIPLINAS>"));
    ASSERT_TRUE(inicio > 0 && fim > inicio) << parte.toStdString();
    for (const char* disciplina : {"MATEMÁTICA", "ARTES"})
        EXPECT_TRUE(parte.mid(inicio, fim - inicio)
                        .contains(QStringLiteral("<NOME>%1</NOME>").arg(QString::fromUtf8(disciplina))))
            << disciplina << ": " << parte.toStdString();
}

// What is stored of ANA once she left on 18/12/2026, before her stay in 2A
// began on 01/02/2027: that stay is undone, none of 2027 holds her, and 2026
// keeps what it said of her.
void SaidaAposFinalizacao::ConferirSaidaNasFerias() const
{
    // No stay ends before it begins: her stay in 1A, ended by the closing,
    // is her last; the one in 2A is gone.
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("MATRICULADO@1@2026-02-02"),
                                     QStringLiteral("DESMATRICULADO@1@2026-12-15")}));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE DATAMOVIMENTO < DATAMATRICULA"))
                  .toInt(),
              0);
    // In no class of 2027, as the closing leaves a student it did not
    // re-enrol; transferred; 2026's result kept.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(CODIGOTURMA, '-') || '|' || MATRICULADO || '|' || "
                                        "RESULTADOFINAL || '|' || ANOANTERIOR FROM TABALUNO WHERE CODIGOALUNO = 1"))
                  .toString(),
              QStringLiteral("-|NÃO|TRANSFERIDO|APROVADO"));
    // The minutes: 1A's of 2026 with her result, none of 2027.
    EXPECT_EQ(Atas(), QStringLiteral("2026|1|APROVADO"));
    // Her school record: the 1º ANO of 2026, and no 2º ANO of 2027.
    EXPECT_EQ(Historico(), QStringLiteral("2026|1º ANO|APROVADO|ESCOLA A"));
    // Her transfer, from the class she left, on the day she left.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(V, ' ') FROM (SELECT H.DATATRANSFERENCIA || '|' || S.NOMESERIE || "
                                        "'|' || S.NOMETURMA AS V FROM TABHISTORICO H JOIN TABSERIEHISTORICO S ON "
                                        "S.CODIGOHISTORICO = H.CODIGOHISTORICO WHERE H.CODIGOALUNO = 1 AND H.TIPO = "
                                        "'TRANSFERENCIA')"))
                  .toString(),
              QStringLiteral("2026-12-18|1º ANO|1A"));
    // Her movements since the closing: the enrolment for 2027, its
    // cancellation and the transfer out of 1A's school.
    EXPECT_EQ(Movimentacoes(),
              QStringLiteral("REMATRICULADO|2|2027-02-01 CANCELADO|2|2026-12-18 TRANSFERIDO|1|2026-12-18"));
}

// On the same day she moves to another school of the network instead, into
// its 2B for 2027: she leaves 1A's school as before, her stay in 2A undone,
// and is enrolled in 2B from that day, her school record's 2027 at the new
// school.
TEST_F(SaidaAposFinalizacao, TransferidaParaOutraEscolaDaRedeNasFerias)
{
    for (const char* sql :
         {"INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (2, 'ESCOLA B')",
          "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) VALUES (4, 2, 2, '2B', 'MATUTINO')",
          "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (4, 20)"})
        Executar(QString::fromUtf8(sql));
    Relogio::Fixar([] { return QDate(2026, 12, 18); });
    {
        TUsoLogica<TLGAlunos> alunos;
        const auto ana = alunos->RecuperarAluno(kAna);
        const auto turma = TGeradorHistoricos().RecuperarTurmaRegular(4);
        const auto serie = alunos->RecuperarSerie(2);
        const auto curso = TLGNotasAlunos().RecuperarCurso(1);
        ASSERT_TRUE(ana && turma && serie && curso);
        TTransacaoLogica unidade(QStringLiteral("GerarResultadoFinal"));
        ASSERT_TRUE(TGerarMovimentoRegularTransferido(*ana, *turma, *serie, *curso, QStringLiteral("ESCOLA B"), 2,
                                                      TData(2026, 12, 18))
                        .Executar())
            << Mensagens().join(" | ").toStdString();
        unidade.Confirmar();
    }
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("MATRICULADO@1@2026-02-02"),
                                     QStringLiteral("DESMATRICULADO@1@2026-12-15"),
                                     QStringLiteral("MATRICULADO@4@2026-12-18")}));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE DATAMOVIMENTO < DATAMATRICULA"))
                  .toInt(),
              0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOTURMA || '|' || RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = 1"))
                  .toString(),
              QStringLiteral("4|CURSANDO"));
    EXPECT_EQ(Atas(), QStringLiteral("2026|1|APROVADO"));
    EXPECT_EQ(Historico(),
              QStringLiteral("2026|1º ANO|APROVADO|ESCOLA A 2027|2º ANO|CURSANDO|ESCOLA B"));
    EXPECT_EQ(Movimentacoes(),
              QStringLiteral("REMATRICULADO|2|2027-02-01 CANCELADO|2|2026-12-18 TRANSFERIDO|1|2026-12-18 "
                             "MATRICULADO|4|2026-12-18"));
}
