// The closing of a school year from the running program, as a secretary
// reaches it: the side menu's "Cursos", the course query window, the course
// selected and "Finalizar período letivo". The wizard fits a 1366 × 768
// screen, and the closing it runs is committed.
#include "BancoTeste.h"
#include "ClsAjusteConteudo.h"
#include "ClsDialogos.h"
#include "ClsIconesBotoes.h"
#include "NxqGradeConsulta.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntLGCalendarios.h"
#include "UntLGPrincipal.h"
#include "UntUIFinalizacaoAnoLetivo.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

namespace {
// Closes school year 2026 of one course through the wizard and checks the result in the database
// file. The fixture adds the icon and content-fitting hooks to the common set-up, so that the
// windows are measured with both installed. The test seeds the database, starts the program on it
// and queues an action that drives the wizard once the menu action opens it. That action queues in
// turn the replies to the calendar search and to the question asked on the way, and leaves its
// findings in local variables that are checked after the wizard has closed.
class FinalizacaoPrincipal : public Inicio {
protected:
    void SetUp() override
    {
        Inicio::SetUp();
        IconesBotoes::Instalar();
        AjusteConteudo::Instalar();
    }
};
}  // namespace

TEST_F(FinalizacaoPrincipal, AssistenteAbertoPelaConsultaDeCursosFinalizaOAno)
{
    const QString banco = NovoBanco();
    // Seeded before the program starts on this database. Course 1 begins in calendar 1 (2026),
    // with calendar 2 (2027) as the one to move to; its single student is approved and placed in
    // class 1, so both the course and the student have something to change.
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO, DIAS, PESO, "
             "PERCENTUALAPROVACAO, CASASDECIMAISNOTA) VALUES (1, '2026', 'CALENDÁRIO 2026', '2026-02-02', "
             "'2026-12-15', 200, 10, 60, 1)",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO, DIAS, PESO, "
             "PERCENTUALAPROVACAO, CASASDECIMAISNOTA) VALUES (2, '2027', 'CALENDÁRIO 2027', '2027-02-01', "
             "'2027-12-14', 200, 10, 60, 1)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, QUANTIDADESERIES) "
             "VALUES (1, 1, 'FUNDAMENTAL', 9)",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (1, 1, 1, '1º ANO')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (1, 1, 1, '1A')",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA, SITUACAO, RESULTADOFINAL, MATRICULADO) "
             "VALUES (1, 'ANA LIMA', 1, 'EM ABERTO', 'APROVADO', 'SIM')",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO, "
             "DATAMATRICULA) VALUES (1, 1, 1, 'MATRICULADO', '2026-02-02', '2026-02-02')"})
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    QRect limite;
    // Also fills limite, the rectangle against which both wizard pages are measured below.
    QWidget* consulta = AbrirConsultaNaTela(principal, "ActCursos", "TUIConsultaCursos", "DbgConsultaCursos", &limite);
    ASSERT_NE(consulta, nullptr);

    QString aberta;
    QStringList problemas;
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarAcao([&](QWidget* dialogo) {
        // A null pointer stands for a message box shown in place of a window; the text kept here
        // then makes the check of aberta fail and print the messages.
        aberta = dialogo ? dialogo->objectName() : QStringLiteral("(mensagem)");
        auto* janela = qobject_cast<TUIFinalizacaoAnoLetivo*>(dialogo);
        // The cast also gives null for a null dialogo, so a message or another window is refused
        // here and the wizard steps are skipped.
        if (!janela)
            return int(Dialogos::Rejeitado);
        problemas = Tela::ProblemasDialogo(janela, limite);
        // The calendar search opens from the wizard; cancelled, no calendar.
        QString busca;
        // Queued before the search button is clicked, since the search takes its reply while that
        // click is still running.
        Dialogos::EnfileirarAcao([&](QWidget* dialogo) {
            busca = dialogo ? dialogo->objectName() : QStringLiteral("(mensagem)");
            return int(Dialogos::Rejeitado);
        });
        Controle<QToolButton>(janela, "BtnLocalizarCalendario")->click();
        EXPECT_EQ(busca, QStringLiteral("TUILocalizarCalendarios"));
        // With the search refused there is no next calendar, and the wizard must not let the user
        // go on.
        EXPECT_FALSE(Controle<QPushButton>(janela, "BtnAvancar")->isEnabled());
        TUsoLogica<TLGCalendarios> calendarios;
        // Calendar 2 is handed over directly instead of being picked in the search; this is what
        // enables the next click on BtnAvancar.
        janela->DefinirProximoCalendario(calendarios->RecuperarCalendarioCompleto(2));
        Controle<QPushButton>(janela, "BtnAvancar")->click();
        // Appended to the findings of the first page, so one check covers both.
        problemas << Tela::ProblemasDialogo(janela, limite);
        // The student has no pre-enrolment: going on unlinks her.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Controle<QPushButton>(janela, "BtnAvancar")->click();
        return janela->result();
    });
    Controle<QAction>(consulta, "ActFinalizarPeriodoLetivo")->trigger();
    QApplication::processEvents();
    // Drops replies left unused when the wizard took another path, so that they do not answer a
    // dialog of a later test.
    Dialogos::LimparRespostas();
    EXPECT_EQ(aberta, QStringLiteral("TUIFinalizacaoAnoLetivo")) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    // The course has moved from calendar 1 to calendar 2.
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO")).toInt(), 2);
    EXPECT_TRUE(BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT CODIGOTURMA FROM TABALUNO")).isNull());
    // The backup of the closing, beside the database.
    QDir pasta(QFileInfo(banco).absolutePath());
    // The pattern leaves the variable part of the name open; the files found are removed below
    // even if an expectation above has failed.
    const QStringList backups = pasta.entryList({QStringLiteral("Velkor Backup *.fbk")});
    EXPECT_FALSE(backups.isEmpty());
    for (const QString& nome : backups)
        pasta.remove(nome);
}
