// The courses module's query window, opened as the dispatcher opens it: the
// grid follows another workstation's changes, a course in use is not
// deleted, the closing of a period refuses what it cannot close, and closing
// the window frees the course logic.
#include "SuporteCursos.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "ClsRegistroModulos.h"
#include "NxqGradeConsulta.h"
#include "UntModulosCursos.h"
#include "UntUIConsultaCursos.h"

#include <QAction>
#include <QApplication>

namespace {
// Registers the courses module on top of the base fixture, so these tests reach the query window
// through the module registry instead of building it themselves. Setup runs base first, then
// registration; teardown runs in the reverse order, so the registrations are cleared while the
// base fixture's resources are still there.
class ConsultaCursos : public TesteCursos {
protected:
    void SetUp() override
    {
        TesteCursos::SetUp();
        RegistrarModulosCursos();
    }
    void TearDown() override
    {
        RegistroModulos::Limpar();
        TesteCursos::TearDown();
    }
    // Opens the module through its registry entry, then asks the course logic for the window that
    // came out of it. The expectation records a failure but does not stop, so the pointer is
    // returned either way.
    TUIConsultaCursos* Abrir()
    {
        RegistroModulos::Hospede(EnModulos::ModuloCursos)->Abrir();
        TUIConsultaCursos* janela = Logica().JanelaConsulta();
        EXPECT_NE(janela, nullptr);
        return janela;
    }
    // Moves the grid to the row with this name. The closing read goes through Campo, which takes
    // no row, so true means the data's current record followed the grid and not just that the row
    // exists. False when no row matches, which lets it serve as a polling condition.
    static bool Selecionar(TUIConsulta* janela, const QString& nome)
    {
        TGradeConsulta* grade = Controle<TGradeConsulta>(janela, "DbgConsultaCursos");
        for (int linha = 0; linha < grade->Dados()->rowCount(); ++linha)
            if (grade->Dados()->Valor(linha, QStringLiteral("NOME")).toString() == nome) {
                grade->setCurrentIndex(grade->model()->index(linha, 0));
                return grade->Dados()->Campo(QStringLiteral("NOME")).toString() == nome;
            }
        return false;
    }
};
}  // namespace

TEST_F(ConsultaCursos, AGradeAcompanhaOutraEstacao)
{
    CriarCurso(QStringLiteral("PRIMEIRO"));
    TUIConsultaCursos* janela = Abrir();
    TGradeConsulta* grade = Controle<TGradeConsulta>(janela, "DbgConsultaCursos");
    ASSERT_EQ(grade->Dados()->rowCount(), 1);
    // CriarCurso was given no calendar, so the course has calendar 1, and the year shown here is
    // that calendar's.
    EXPECT_EQ(grade->Dados()->Campo(QStringLiteral("ANOLETIVO")).toString(), QStringLiteral("2026"));

    // A second connection to the same database file plays the other workstation. Its changes stay
    // its own until Confirmar.
    TBancoDados outra;
    outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    TComandoSQL comando(&outra);
    comando.SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRCURSO(NULL, 2, 1, 5, NULL, 'SEGUNDO', NULL, NULL, "
                                  "NULL, NULL, NULL, 9, 'SIM', NULL, NULL, NULL, 'SIM', NULL)"));
    comando.Executar();
    comando.Fechar();
    outra.Confirmar();
    // Nothing here refreshes the grid: the change arrives by itself some time after the commit, so
    // the count is polled instead of read once.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return grade->Dados()->rowCount() == 2; }));
    comando.SetSQL(QStringLiteral("UPDATE TABCURSO SET NOME = 'RENOMEADO' WHERE NOME = 'PRIMEIRO'"));
    comando.Executar();
    comando.Fechar();
    outra.Confirmar();
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return Selecionar(janela, QStringLiteral("RENOMEADO")); }));
}

TEST_F(ConsultaCursos, ExcluirPelaJanelaUmCursoEmUsoAvisaENadaMuda)
{
    const int emUso = CriarCurso(QStringLiteral("EM USO"));
    CriarCurso(QStringLiteral("LIVRE"));
    // This row refers to the course from another table, and that is what makes the deletion below
    // fail.
    Executar(QStringLiteral("INSERT INTO TABTESTEUSOCURSO (CODIGOCURSO) VALUES (:C)"), {{QStringLiteral("C"), emUso}});
    TUIConsultaCursos* janela = Abrir();
    ASSERT_TRUE(Selecionar(janela, QStringLiteral("EM USO")));
    Dialogos::LimparExibidos();
    // The question is asked inside trigger(), so its answer must be waiting beforehand.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    janela->Acao("ActExcluir")->trigger();
    EXPECT_EQ(Mensagens(), (QStringList{U8("Tem certeza que deseja excluir o curso 'EM USO'?"),
                                        U8("Não foi possível excluir o curso selecionado pois existem lançamentos "
                                           "vinculados ao mesmo.")}));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSO")), 2);
    // Two courses with 17 result rows each: 2 x 17 = 34, so the refused deletion took no child
    // rows either.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSORESULTADO")), 34);

    // Answering No deletes nothing either; Yes on a free course deletes it.
    ASSERT_TRUE(Selecionar(janela, QStringLiteral("LIVRE")));
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    janela->Acao("ActExcluir")->trigger();
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSO")), 2);
    // LIVRE is still the selected course after the No, so the same action now deletes it and the
    // count goes from 2 to 1.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    janela->Acao("ActExcluir")->trigger();
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSO")), 1);
    EXPECT_TRUE(BancoTeste::EsperarAte(
        [&] { return Controle<TGradeConsulta>(janela, "DbgConsultaCursos")->Dados()->rowCount() == 1; }));
}

TEST_F(ConsultaCursos, FinalizarPeriodoRecusaAEEECursoSemAlunos)
{
    CriarCurso(QStringLiteral("AEE"), 16, 5);
    CriarCurso(QStringLiteral("REGULAR"));
    TUIConsultaCursos* janela = Abrir();
    QAction* finalizar = Controle<QAction>(janela, "PmiFinalizarPeriodoLetivo");
    // The action stays enabled; the refusal comes when it is triggered.
    ASSERT_TRUE(finalizar->isEnabled());
    const struct {
        const char* curso;
        const char* mensagem;
    } casos[] = {
        {"AEE", "Não é possível realizar a operação para a modalidade do curso selecionado."},
        {"REGULAR", "Não é possível realizar a operação, pois o curso selecionado não possui alunos matriculados."},
    };
    for (const auto& caso : casos) {
        ASSERT_TRUE(Selecionar(janela, U8(caso.curso)));
        Dialogos::LimparExibidos();
        finalizar->trigger();
        // Mensagens also lists questions, as the deletion test shows, so a single entry means the
        // refusal came without a confirmation being asked first.
        EXPECT_EQ(Mensagens(), QStringList{U8(caso.mensagem)}) << caso.curso;
    }
}

TEST_F(ConsultaCursos, FecharAJanelaLiberaALogica)
{
    TUIConsultaCursos* janela = Abrir();
    // Opening again keeps the one window.
    RegistroModulos::Hospede(EnModulos::ModuloCursos)->Abrir();
    EXPECT_EQ(Logica().JanelaConsulta(), janela);
    janela->close();
    // The logic goes away some time after close() returns, hence the wait for a null instance.
    EXPECT_TRUE(BancoTeste::EsperarAte([] { return TLGCursos::Instancia() == nullptr; }));
    TLGCursos::Criar();  // for the fixture's end
}
