// A student re-enrolled by the closing for a year that has not begun leaves
// in the holidays. The year of SuporteFinalizacao (its last day 15/12/2026)
// is closed into 2027 with the enrolment date the wizard offers, the new
// calendar's first day (01/02/2027): ANA's stay in 1A ends on 15/12/2026 and
// her stay in 2A begins on 01/02/2027. On 18/12/2026 her family moves away:
// the final-result window takes her transfer out of the network, dated that
// day, and its refusals name the dates it takes.
#include "SuporteFinalizacao.h"

#include "ClsRegistroLogicas.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntLGResultadosFinais.h"
#include "UntModulosAtas.h"
#include "UntModulosHistoricos.h"
#include "UntModulosResultadosFinais.h"
#include "UntModulosTurmas.h"
#include "UntRelogio.h"
#include "UntUICadastroGeraResultadoFinal.h"

#include <QDate>
#include <QLineEdit>
#include <QStringList>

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

    // The day itself, in the holidays: she leaves 2A, out of the network.
    Relogio::Fixar([] { return QDate(2026, 12, 18); });
    Dialogos::LimparExibidos();
    NaJanela<TUICadastroGeraResultadoFinal>([](TUICadastroGeraResultadoFinal* janela) {
        Escolher(janela, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
        Digitar(janela, "MskDataTransferencia", QStringLiteral("18/12/2026"));
        Sair(janela, "MskDataTransferencia");
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // the transfer file later
        Clicar(janela, "BtnSalvar");
    });
    EXPECT_TRUE(resultados.AbrirGeracaoResultadoFinal(kAna, nullptr));
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Deseja exportar a transferência do aluno agora?")));
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("MATRICULADO@1@2026-02-02"),
                                     QStringLiteral("DESMATRICULADO@1@2026-12-15"),
                                     QStringLiteral("MATRICULADO@2@2027-02-01"),
                                     QStringLiteral("TRANSFERIDO@2@2026-12-18")}));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOTURMA || '|' || RESULTADOFINAL FROM TABALUNO WHERE "
                                        "CODIGOALUNO = 1"))
                  .toString(),
              QStringLiteral("2|TRANSFERIDO"));
    // The minutes of 2A say when she left.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT L.RESULTADOFINAL || '|' || L.DATASAIDA FROM TABALUNOATA L JOIN TABATA A "
                                        "ON A.CODIGOATA = L.CODIGOATA WHERE A.CODIGOTURMA = 2 AND L.CODIGOALUNO = 1"))
                  .toString(),
              QStringLiteral("TRANSFERIDO|2026-12-18"));
}
