// The query window of the calendars over a real database: it opens from the
// module's registration with the user's permissions, follows another
// connection's changes through the "CALENDARIOS" event, deletes after asking,
// and frees the calendar logic when it closes.
#include "ClsBancoDados.h"
#include "ClsDialogos.h"
#include "ClsRegistroModulos.h"
#include "ClsSenha.h"
#include "NxqGradeConsulta.h"
#include "NxqModeloGrade.h"
#include "SuporteAcesso.h"
#include "SuporteCalendarios.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGControleAcesso.h"
#include "UntModulosCalendarios.h"
#include "UntUIConsultaCalendarios.h"

#include <QAction>
#include <QApplication>

namespace {

// Each test starts with two stored 2026 calendars, MANHÃ and TARDE, the module registered but not
// open, and nobody logged in. A test that needs permissions logs in before calling Abrir.
class ConsultaCalendarios : public TesteCalendarios {
protected:
    void SetUp() override
    {
        TesteCalendarios::SetUp();
        Senha::SetIteracoes(1000);
        // Must precede Calendario2026, which looks its types up in the list this fills.
        CriarTipos();
        for (const char* titulo : {"MANHÃ", "TARDE"}) {
            std::unique_ptr<TCalendario> calendario = Calendario2026(QString::fromUtf8(titulo));
            // A failure here is fatal, so the test body does not run with fewer calendars than it
            // counts on.
            ASSERT_TRUE(TLGCalendarios::Criar()->PersistirCalendario(EnAcao::Inclusao, *calendario, false));
        }
        // Frees the logic used for storing, so that the instance a test finds later is the one
        // opening the module created.
        TLGCalendarios::Liberar();
        // The registry is shared by the whole program: it is emptied first so that the test finds
        // only this module's registration.
        RegistroModulos::Limpar();
        RegistrarModulosCalendarios();
    }

    void TearDown() override
    {
        // The registry, the logic and the access control are not members of the fixture, so they
        // are dropped by hand, before the base class takes the database down.
        RegistroModulos::Limpar();
        TLGCalendarios::Liberar();
        TLGControleAcesso::Destruir();
        TesteCalendarios::TearDown();
    }

    // The module opened as the dispatcher opens it.
    TUIConsultaCalendarios* Abrir()
    {
        RegistroModulos::Hospede(EnModulos::ModuloCalendarios)->Abrir();
        // Lets pending window events run before the window is looked up. Without a logic instance
        // the result is null, which the tests check before using it.
        QApplication::processEvents();
        return TLGCalendarios::Instancia() ? TLGCalendarios::Instancia()->JanelaConsulta() : nullptr;
    }

    void OutraConexao(const QString& sql) const
    {
        TBancoDados outro;
        outro.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        outro.ExecutarImediato(sql);
        // Until the commit, the program's own connection neither sees the change nor is notified
        // of it.
        outro.Confirmar();
    }

    // Titles in the order the grid shows them, so first() is the top row. The column is found by
    // its heading and does not depend on the column order.
    static QStringList Titulos(TGradeConsulta* grade)
    {
        QStringList titulos;
        const int coluna = grade->Modelo()->ColunaPorTitulo(QStringLiteral("Título"));
        for (int linha = 0; linha < grade->Modelo()->rowCount(); ++linha)
            titulos << grade->Modelo()->data(grade->Modelo()->index(linha, coluna)).toString();
        return titulos;
    }
};

TEST_F(ConsultaCalendarios, OutraConexaoAtualizaAGrade)
{
    Acesso::LogarAdministrador();
    TUIConsultaCalendarios* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    TGradeConsulta* grade = Controle<TGradeConsulta>(janela, "DbgConsultaCalendarios");
    ASSERT_EQ(grade->Modelo()->rowCount(), 2);
    EXPECT_EQ(TLGCalendarios::Instancia()->DataAccess()->OrigemDados(0)->Ordenacao().Texto(),
              QStringLiteral("ANOLETIVO DESC"))
        << "the most recent school year first";

    OutraConexao(QStringLiteral("UPDATE TABCALENDARIOS SET TITULO = 'NOITE' WHERE TITULO = 'TARDE'"));
    // The notification arrives some time after the other connection's commit, so the grid is read
    // again until the new title shows up.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return Titulos(grade).contains(QStringLiteral("NOITE")); }))
        << Titulos(grade).join(QLatin1Char(',')).toStdString();
    OutraConexao(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRCALENDARIO(NULL, '2027', 'INTEGRAL', 'INTEGRAL 2027', "
                                "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, '', '', '', '', "
                                "NULL, NULL, NULL)"));
    // Waiting for the third row comes before looking at the order: 2027 must then be on top, as
    // the grid sorts by school year descending.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->Modelo()->rowCount() == 3; }));
    EXPECT_EQ(Titulos(grade).first(), QStringLiteral("INTEGRAL 2027"));
}

TEST_F(ConsultaCalendarios, ExcluirPerguntaAntesEFecharLiberaALogica)
{
    Acesso::LogarAdministrador();
    TUIConsultaCalendarios* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    TGradeConsulta* grade = janela->Grade();
    // The deletion acts on the current row. Its title is read now because the question quotes it
    // and the row is gone afterwards.
    grade->setCurrentIndex(grade->Modelo()->index(0, 0));
    const QString titulo = Titulos(grade).first();

    // The answer is queued before the action is triggered, because the question opens during the
    // trigger. An answer left unused would fail in TearDown.
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    janela->Acao("ActExcluir")->trigger();
    EXPECT_EQ(grade->Modelo()->rowCount(), 2);
    EXPECT_EQ(Mensagens().last(),
              QStringLiteral("Tem certeza que deseja excluir o calendário escolar '%1'?").arg(titulo));
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    janela->Acao("ActExcluir")->trigger();
    EXPECT_EQ(grade->Modelo()->rowCount(), 1) << "the grid follows the deletion";
    // Checks the table as well, since the grid alone could drop a row that is still stored.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS")).toInt(), 1);

    // Opening again only brings the window forward.
    EXPECT_EQ(Abrir(), janela);
    RegistroModulos::Hospede(EnModulos::ModuloCalendarios)->Fechar(EnModulos::ModuloCursos);
    // The logic may outlive the call that closes the window, so its release is waited for.
    ASSERT_TRUE(BancoTeste::EsperarAte([] { return TLGCalendarios::Instancia() == nullptr; }));
}

TEST_F(ConsultaCalendarios, SemPermissaoNadaSeFaz)
{
    TUIConsultaCalendarios* janela = Abrir();
    ASSERT_NE(janela, nullptr);
    for (const char* acao : {"ActIncluir", "ActAlterar", "ActExcluir", "ActImprimir"})
        EXPECT_FALSE(janela->Acao(acao)->isEnabled()) << acao << ": nobody is logged in";
    // Triggered from code, not by a click, and with no answer queued, as no question is expected.
    // Both calendars must still be stored.
    janela->Acao("ActExcluir")->trigger();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS")).toInt(), 2);
}

}  // namespace
