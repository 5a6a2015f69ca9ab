// The windows the class logic opens besides the registration dialogs: each
// runs inside its own named transaction, which never stays held.
#include "SuporteTurmas.h"

#include "ClsTexto.h"
#include "UntDatabaseAccess.h"

#include <gtest/gtest.h>

using namespace Turmas;

namespace {

class JanelasTurmas : public TesteTurmas {};

struct TEntrada {
    const char* Nome;
    std::function<bool(TLGTurmas&, TTurmaRegular&, TTurmaAEE&, TTurmaComplementar&)> Abrir;
    const char* Aberta;  // the transaction held while the window is open, "|" and the action
};

}  // namespace

TEST_F(JanelasTurmas, CadaJanelaNaSuaTransacaoQueNuncaFicaPresa)
{
    TDisciplinaProfessor vinculo;
    TAtividadeTurmaComplementar atividade(TCodigoEscola(0), TCodigoTurma(0));
    const QList<TEntrada> entradas{
        {"remanejar", [](TLGTurmas& l, auto&, auto&, auto&) { return l.RemanejarAlunos(0); }, "RemanejarAlunos|0"},
        {"restaurar", [](TLGTurmas& l, auto& r, auto&, auto&) { return l.RestaurarAulas(nullptr, r); },
         "RestaurarAulas|0"},
        {"restaurar AEE", [](TLGTurmas& l, auto&, auto& a, auto&) { return l.RestaurarAulasAEE(nullptr, a); },
         "RestaurarAulasAEE|0"},
        {"restaurar comp",
         [](TLGTurmas& l, auto&, auto&, auto& c) { return l.RestaurarAulasComplementar(nullptr, c); },
         "RestaurarAulasComplementar|0"},
        {"aulas dadas",
         [](TLGTurmas& l, auto& r, auto&, auto&) { return l.CadastrarAulasDadas(nullptr, r, nullptr, nullptr); },
         "ExibirIntefaceCadastroAulasDadas|0"},
        {"aulas dadas AEE",
         [](TLGTurmas& l, auto&, auto& a, auto&) { return l.CadastrarAulasDadasAEE(nullptr, a, nullptr, nullptr); },
         "ExibirIntefaceCadastroAulasDadasAEE|0"},
        {"aulas dadas comp",
         [](TLGTurmas& l, auto&, auto&, auto& c) { return l.CadastrarAulasDadasComp(nullptr, c, nullptr, nullptr); },
         "ExibirIntefaceCadastroAulasDadasComp|0"},
        {"reconfigurar",
         [](TLGTurmas& l, auto& r, auto&, auto&) {
             return l.ReconfigurarDisciplinaTurma(nullptr, *r.DisciplinasProfessores(), *r.AulasDadas());
         },
         "ReconfigurarDisciplinaTurma|0"},
        {"outro professor", [](TLGTurmas& l, auto& r, auto&, auto&) { return l.CadastrarOutroProfessor(r); },
         "ExibirIntefaceCadastroOutroProfessor|0"},
        {"professor AEE", [](TLGTurmas& l, auto&, auto& a, auto&) { return l.CadastrarAEEProfessor(a); },
         "ExibirIntefaceCadastroAEEProfessor|0"},
        {"professor comp", [](TLGTurmas& l, auto&, auto&, auto& c) { return l.CadastrarCompProfessor(c); },
         "ExibirIntefaceCadastroCompProfessor|0"},
        {"alterar disciplina",
         [&](TLGTurmas& l, auto& r, auto&, auto&) { return l.AlterarDisciplinaProfessor(r, &vinculo); },
         "TurmaDisciplinaProfessor|2"},
        {"visualizar disciplina",
         [&](TLGTurmas& l, auto& r, auto&, auto&) { return l.VisualizarDisciplinaProfessor(r, &vinculo); },
         "TurmaDisciplinaProfessor|4"},
        {"disciplina AEE",
         [&](TLGTurmas& l, auto&, auto& a, auto&) {
             return l.CadastrarAEEDisciplinaProfessor(EnAcao::Inclusao, a, &vinculo);
         },
         "ExibirInterfaceCadastroAEEDisciplinaProfessor|1"},
        {"disciplina comp",
         [&](TLGTurmas& l, auto&, auto&, auto& c) {
             return l.CadastrarCompDisciplinaProfessor(EnAcao::Inclusao, c, &vinculo);
         },
         "ExibirInterfaceCadastroCompDisciplinaProfessor|1"},
        {"atividade",
         [&](TLGTurmas& l, auto&, auto&, auto&) { return l.CadastrarAtividade(atividade, EnAcao::Inclusao); },
         "|1"},
    };
    TTurmaRegular regular;
    TTurmaAEE aee;
    TTurmaComplementar complementar;
    for (const TEntrada& entrada : entradas) {
        m_janelas->Aberturas.clear();
        EXPECT_FALSE(entrada.Abrir(Logica(), regular, aee, complementar)) << entrada.Nome;
        // Transaction names are held in a-to-z capitals.
        EXPECT_EQ(m_janelas->Aberturas, QStringList{Texto::MaiusculaAZ(QString::fromLatin1(entrada.Aberta))})
            << entrada.Nome;
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << entrada.Nome;
    }

    // What a window saves is kept on OK, undone otherwise or when it fails.
    const int escola = CriarEscola(QStringLiteral("ESCOLA A"));
    int gravadas = 0;
    m_janelas->Outras = [&](EnJanelaTurma, TContextoJanela&) {
        Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, NOME) VALUES (:E, 'T')"),
                 {{QStringLiteral("E"), escola}});
        ++gravadas;
        if (gravadas == 3)
            throw Excecao(QStringLiteral("falha na janela"));
        return gravadas == 2;
    };
    const QString contar = QStringLiteral("SELECT COUNT(*) FROM TABTURMA");
    EXPECT_FALSE(Logica().CadastrarOutroProfessor(regular));
    EXPECT_EQ(Confirmado(contar).toInt(), 0);
    EXPECT_TRUE(Logica().CadastrarOutroProfessor(regular));
    EXPECT_EQ(Confirmado(contar).toInt(), 1);
    EXPECT_THROW(Logica().CadastrarOutroProfessor(regular), Excecao);
    EXPECT_EQ(Confirmado(contar).toInt(), 1);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

TEST_F(JanelasTurmas, NotasDaTurmaReabremEmLacoCadaVezNumaUnidadeNova)
{
    const int escola = CriarEscola(QStringLiteral("ESCOLA A"));
    const int turma = CriarTurma(escola, CriarSerie(CriarCurso(QStringLiteral("C")), QStringLiteral("S")),
                                 QStringLiteral("1º A"));
    int aberturas = 0;
    m_janelas->Outras = [&](EnJanelaTurma janela, TContextoJanela& c) {
        EXPECT_EQ(janela, EnJanelaTurma::LancarNotasTurma);
        EXPECT_NE(c.Turma, nullptr);
        EXPECT_EQ(c.Turma->Codigo(), turma) << "the class is read in full when none is given";
        ++aberturas;
        c.Reabrir = aberturas < 3;
        return true;
    };
    EXPECT_TRUE(Logica().LancarNotasTurma(turma, 0));
    EXPECT_EQ(aberturas, 3);
    EXPECT_EQ(m_janelas->Aberturas.size(), 3);
    for (const QString& aberta : m_janelas->Aberturas)
        EXPECT_TRUE(aberta.startsWith(QStringLiteral("NOTASTURMA|")));
}
