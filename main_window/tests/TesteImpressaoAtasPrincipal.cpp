// The printed minutes as a secretary prints them from the main window: the
// minutes query window's "Imprimir a ata selecionada" prints the selected
// minutes in the layout of its course's minutes model and series module,
// and "Imprimir atas unificadas" prints the school's years-1-to-5 classes
// through the options dialog; each page is opened in the browser.
#include "ClsDialogos.h"
#include "ControleTeste.h"
#include "DialogosTeste.h"
#include "EnumModeloAta.h"
#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "SuportePrincipal.h"
#include "UntCaminhos.h"
#include "UntLGAtas.h"
#include "UntLGImpressaoAtas.h"
#include "UntUIConsultaAtas.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QUrl>

namespace {

// Prints the same seeded minutes again and again, changing the course's model and the module in
// the database between prints, and compares each page with the layout class the print logic names
// for that pair. The individual prints come first, then the unified ones, which pass through an
// options dialog answered by a queued action. One query window stays open throughout, and the
// fixture's list of opened addresses, m_abertos, grows by one with each print, so a single counter
// runs through both loops.
class ImpressaoAtasPrincipal : public InicioComDocumentos {};

// Final minutes of class 5A of course 1 with two disciplines and two
// students, its signers filled.
void Semear(const QString& banco)
{
    // The rows go in from parent to child, with fixed codes that the later ones refer to. The last
    // statement pairs student 41 with each discipline, 1 x 2 = 2 marks of 7.500, while student 42,
    // transferred, gets none.
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, TERMINO, DIAS, CASASDECIMAISNOTA) "
             "VALUES (1, '2026', 'CALENDÁRIO 2026', '2026-12-12', 200, 1)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (1, 1, 'FUNDAMENTAL')",
             "INSERT INTO TABATA (CODIGOATA, CODIGOCALENDARIO, CODIGOCURSO, NOMEESCOLA, NOMECURSO, NOMESERIE, "
             "NOMETURMA, MODULO, SITUACAO, TURNO, TOTALCARGAHORARIA, RESPONSAVELATA, CARGOATA, RESPONSAVELESCOLA, "
             "CARGOESCOLA) VALUES (1, 1, 1, 'ESCOLA CENTRAL', 'FUNDAMENTAL', '5º ANO', '5A', 'I', 'FINALIZADA', "
             "'MATUTINO', '800', 'MARIA', 'SECRETÁRIA', 'JOSÉ', 'DIRETOR')",
             "INSERT INTO TABDISCIPLINAATA (CODIGOATA, NOME, CARGAHORARIA) VALUES (1, 'PORTUGUÊS', '160')",
             "INSERT INTO TABDISCIPLINAATA (CODIGOATA, NOME, CARGAHORARIA) VALUES (1, 'MATEMÁTICA', '160')",
             "INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, ORDEM, NOMEALUNO, RESULTADOFINAL, DESCRICAORESULTADO, "
             "TOTALFALTA) VALUES (1, 41, 1, 'ANA', 'APROVADO', 'APROVADO', '3')",
             "INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, ORDEM, NOMEALUNO, RESULTADOFINAL, DESCRICAORESULTADO, "
             "TOTALFALTA) VALUES (1, 42, 2, 'BIA', 'TRANSFERIDO', 'TRANSFERIDO', '0')",
             "INSERT INTO TABNOTAATA (CODIGOALUNOATA, CODIGODISCIPLINAATA, NOTA, FALTA) "
             "SELECT A.CODIGOALUNOATA, D.CODIGODISCIPLINAATA, '7.500', '1' FROM TABALUNOATA A, TABDISCIPLINAATA D "
             "WHERE A.CODIGOALUNO = 41",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
}

}  // namespace

TEST_F(ImpressaoAtasPrincipal, CadaModeloImprimeSuaAtaPelaConsulta)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    // Seeded after the login but before the query window opens, so that its grid already has the
    // minutes when it loads.
    Semear(banco);

    Controle<QAction>(JanelaPrincipal(), "ActAtas")->trigger();
    ASSERT_NE(TLGAtas::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaAtas*>(TLGAtas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);
    auto* grade = Controle<TGradeConsulta>(consulta, "DbgConsultaAtas");
    ASSERT_TRUE(grade->TemLinhas());
    // Makes the first row current, as the individual print works on the selected minutes; the
    // assertion above ensures that row 0 exists.
    grade->setCurrentIndex(grade->model()->index(0, 1));

    int abertos = 0;
    // Walks the numeric values between the two constants, both included, so a model added outside
    // that range is not covered until the bounds change.
    for (int modelo = EnModeloAta::ModeloAtaFundamentalPicoredo; modelo <= EnModeloAta::ModeloAtaEja3e4CicloMarinco;
         ++modelo) {
        for (const char* modulo : {"I", "II"}) {
            const auto valor = EnModeloAta::Valores(modelo);
            // Written from another connection while the window stays open, so the print has to
            // read the model afresh instead of using what the grid loaded.
            BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABCURSO SET MODELOATA = '%1'")
                                                        .arg(EnModeloAta::ToStr(valor)));
            BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABATA SET MODULO = '%1'")
                                                        .arg(QLatin1String(modulo)));
            // The expected layout comes from the print logic itself, so this checks that the page
            // follows that choice, not that the choice is the right one for the model.
            const QString classe = TLGImpressaoAtas::ClasseLayout(
                valor, QLatin1String(modulo) == "I" ? TiposEnumerados::ModuloI : TiposEnumerados::ModuloII);
            // The style sheet is named after the class without its 10-letter prefix: a class
            // TImpressaoX gives X.css.
            const QString folha = classe.mid(int(QStringLiteral("TImpressao").size())) + QStringLiteral(".css");

            Controle<QAction>(consulta, "ActImprimirAtaIndividual")->trigger();
            const std::string nome = classe.toStdString();
            // The counter goes up before it is compared: the first print expects 1 address, the
            // second 2. A page not opened, or opened twice, stops the test here, before last() is
            // read.
            ASSERT_EQ(m_abertos.size(), ++abertos) << nome;
            EXPECT_TRUE(m_abertos.last().toLocalFile().endsWith(QStringLiteral("ExportFile.htm"))) << nome;
            const QString pagina = PaginaImpressa();
            EXPECT_TRUE(pagina.contains(QStringLiteral("css/") + folha)) << nome;
            EXPECT_TRUE(pagina.contains(QStringLiteral("ANA"))) << nome;
            // The stored 7.500 is printed with a decimal comma and one decimal place, the number
            // the calendar was seeded with.
            EXPECT_TRUE(pagina.contains(QStringLiteral("7,5"))) << nome;
            EXPECT_TRUE(Mensagens().isEmpty()) << nome << " " << Mensagens().join(QLatin1Char('\n')).toStdString();
        }
    }

    // The unified minutes of the models that have them, through the options dialog.
    for (const auto modelo : {EnModeloAta::ModeloAtaFundamentalFozendra, EnModeloAta::ModeloAtaFundamentalGeral}) {
        BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABCURSO SET MODELOATA = '%1'")
                                                    .arg(EnModeloAta::ToStr(modelo)));
        BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABATA SET MODULO = 'I'"));
        // Queued before the trigger, because the options dialog takes its reply while the action
        // is running.
        Dialogos::EnfileirarAcao([](QWidget* janela) {
            EXPECT_EQ(janela->objectName(), QStringLiteral("TUIOpcoesAtasUnificadas"));
            Controle<QPushButton>(janela, "BtnImprimir")->click();
            return qobject_cast<QDialog*>(janela)->result();
        });
        Controle<QAction>(consulta, "ActImprimirAtasUnificadas")->trigger();
        ASSERT_EQ(m_abertos.size(), ++abertos) << EnModeloAta::ToStr(modelo).toStdString();
        // The 10 skips the same class prefix as above, TImpressao.
        EXPECT_TRUE(PaginaImpressa().contains(TLGImpressaoAtas::ClasseLayoutUnificado(modelo).mid(10) + QStringLiteral(".css")));
        EXPECT_TRUE(PaginaImpressa().contains(QStringLiteral("Série / Ano")));
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('\n')).toStdString();
    }

    consulta->close();
    // Deferred deletions wait for an event loop that the test does not run, so they are delivered
    // by hand before the fixture is taken down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
