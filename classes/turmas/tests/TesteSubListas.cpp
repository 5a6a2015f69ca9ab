// The four sub-lists of the three kinds of class: teachers, disciplines
// with their teacher, weekly lessons and lessons given.
#include "SuporteTurmas.h"

#include "ClsDisciplina.h"
#include "IntDialogos.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Turmas;

namespace {

// Checks the lists that hang on a class by saving entries through the class logic, reading the
// class back and comparing the tables by SQL. SetUp gives each test a school, a series with one
// period and a teacher; the tests add classes and disciplines. Where the kinds of class must
// behave alike, one test runs over a table of functions, one row for each kind. Other tests change
// entries in a loaded class and save the list, where the pending action of each entry decides what
// is written.
class SubListas : public TesteTurmas {
protected:
    void SetUp() override
    {
        TesteTurmas::SetUp();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        m_serie = CriarSerie(CriarCurso(QStringLiteral("FUNDAMENTAL")), QStringLiteral("1º ANO"));
        m_periodo = CriarPeriodo(m_serie, QStringLiteral("1º BIMESTRE"), 1);
        // A pair: first is the teacher's own code, second the code of the link between teacher and
        // school. The teacher list of a class needs both.
        m_professor = CriarProfessor(m_escola, QStringLiteral("MARIA"));
    }
    // A discipline link with the staff member as its teacher, saved.
    std::unique_ptr<TDisciplinaProfessor> Vincular(int turma, int disciplina, qint64 professor)
    {
        auto vinculo = std::make_unique<TDisciplinaProfessor>();
        vinculo->SetCodigoTurma(turma);
        vinculo->SetCodigoDisciplina(disciplina);
        vinculo->SetCodigoProfessor(professor);
        // EXPECT and not ASSERT, because ASSERT may only be used in functions that return void. A
        // failed save is reported and the test goes on.
        EXPECT_TRUE(Logica().PersistirTurmaDisciplinaProfessor(*vinculo));
        return vinculo;
    }
    int m_escola = 0;
    int m_serie = 0;
    int m_periodo = 0;
    QPair<qint64, int> m_professor;
};

// One kind of class: how to make one and its members of the families.
struct TTipo {
    const char* Nome;
    // Table names for the direct SQL checks, which must see the rows without going through the
    // logic.
    const char* TabelaDisciplinas;
    const char* TabelaAulasDadas;
    // Makes and saves a class of this kind and returns its code, the one thing the test needs from
    // it.
    std::function<int(TLGTurmas&, int escola, int serie)> Criar;
    std::function<bool(TLGTurmas&, const TDisciplinaProfessor&)> SalvarVinculo;
    std::function<bool(TLGTurmas&, const TAulaDada&)> SalvarAula;
    std::function<bool(TLGTurmas&, int turma, int disciplina)> Excluir;
};

const QList<TTipo>& Tipos()
{
    // Built on the first call and kept for the whole run. The functions capture nothing and
    // receive the logic as an argument, so the list does not hold on to the objects of one test.
    static const QList<TTipo> tipos{
        {"regular", "TABTURMA_DISCIPLINA_PROFESSOR", "TABAULADADA",
         [](TLGTurmas&, int escola, int serie) { return CriarTurma(escola, serie, QStringLiteral("R")); },
         [](TLGTurmas& l, const TDisciplinaProfessor& v) { return l.PersistirTurmaDisciplinaProfessor(v); },
         [](TLGTurmas& l, const TAulaDada& a) { return l.PersistirAulasDadas(a); },
         [](TLGTurmas& l, int t, int d) { return l.ExcluirTurmaDisciplinaProfessor(t, d); }},
        {"AEE", "TABTURMASAEEDISCIPLINASPROF", "TABAULASDADASAEE",
         [](TLGTurmas& l, int escola, int serie) {
             TTurmaAEE turma;
             turma.SetCodigoEscola(escola);
             turma.SetCodigoSerie(serie);
             turma.SetNome(QStringLiteral("AEE"));
             EXPECT_TRUE(l.PersistirTurmaAEE(EnAcao::Inclusao, turma));
             return turma.Codigo();
         },
         [](TLGTurmas& l, const TDisciplinaProfessor& v) { return l.PersistirTurmaAEEDisciplinaProfessor(v); },
         [](TLGTurmas& l, const TAulaDada& a) { return l.PersistirAulaDadaAEE(a); },
         [](TLGTurmas& l, int t, int d) { return l.ExcluirTurmaAEEDisciplinaProfessor(t, d); }},
        {"complementar", "TABTURMASCOMPDISCIPLINASPROF", "TABAULASDADASCOMP",
         [](TLGTurmas& l, int escola, int serie) {
             TTurmaComplementar turma;
             turma.SetCodigoEscola(escola);
             turma.SetCodigoSerie(serie);
             turma.SetNome(QStringLiteral("COMP"));
             // Here the class comes before the action, the reverse of the other two kinds; the
             // table hides that difference from the test.
             EXPECT_TRUE(l.PersistirTurmaComplementar(turma, EnAcao::Inclusao));
             return turma.Codigo();
         },
         [](TLGTurmas& l, const TDisciplinaProfessor& v) { return l.PersistirTurmaCompDisciplinaProfessor(v); },
         [](TLGTurmas& l, const TAulaDada& a) { return l.PersistirAulaDadaComp(a); },
         [](TLGTurmas& l, int t, int d) { return l.ExcluirTurmaCompDisciplinaProfessor(t, d); }},
    };
    return tipos;
}

}  // namespace

TEST_F(SubListas, ExcluirVinculoApagaAntesAsAulasDadasNosTresTipos)
{
    const int disciplina = CriarDisciplina(m_serie, QStringLiteral("MATEMÁTICA"), QStringLiteral("INDIVIDUAL"), 1);
    for (const TTipo& tipo : Tipos()) {
        const int turma = tipo.Criar(Logica(), m_escola, m_serie);
        // No teacher is set, so the code stays at its default and has to be stored as null, not as
        // 0.
        TDisciplinaProfessor vinculo;
        vinculo.SetCodigoTurma(turma);
        vinculo.SetCodigoDisciplina(disciplina);
        ASSERT_TRUE(tipo.SalvarVinculo(Logica(), vinculo)) << tipo.Nome;
        EXPECT_TRUE(Confirmado(QStringLiteral("SELECT CODIGOSERVIDOR FROM %1 WHERE CODIGOTURMA = %2")
                                   .arg(QString::fromLatin1(tipo.TabelaDisciplinas))
                                   .arg(turma))
                        .isNull())
            << tipo.Nome << ": a discipline without teacher is saved with a null teacher";
        // These 20 lessons are what the removal has to clear away: one call to Excluir must leave
        // both tables without rows for the class.
        TAulaDada aula;
        aula.SetCodigoTurma(turma);
        aula.SetCodigoPeriodoLetivo(m_periodo);
        aula.SetCodigoDisciplina(disciplina);
        aula.SetAulasDadas(20);
        ASSERT_TRUE(tipo.SalvarAula(Logica(), aula)) << tipo.Nome;

        EXPECT_TRUE(tipo.Excluir(Logica(), turma, disciplina)) << tipo.Nome;
        // Used for both tables: arg returns a new text, so the pattern keeps its two markers.
        const QString contar = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGOTURMA = %2");
        EXPECT_EQ(Confirmado(contar.arg(QString::fromLatin1(tipo.TabelaAulasDadas)).arg(turma)).toInt(), 0)
            << tipo.Nome;
        EXPECT_EQ(Confirmado(contar.arg(QString::fromLatin1(tipo.TabelaDisciplinas)).arg(turma)).toInt(), 0)
            << tipo.Nome;
    }
}

TEST_F(SubListas, RemoverProfessorDaPrincipalLiberaAsConjuntasENaoAIndividual)
{
    const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("1º A"));
    const int principal = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), QStringLiteral("PRINCIPAL"), 1);
    const int conjunta1 = CriarDisciplina(m_serie, QStringLiteral("ARTES"), QStringLiteral("CONJUNTA"), 2);
    const int conjunta2 = CriarDisciplina(m_serie, QStringLiteral("RELIGIÃO"), QStringLiteral("CONJUNTA"), 3);
    const int individual = CriarDisciplina(m_serie, QStringLiteral("INGLÊS"), QStringLiteral("INDIVIDUAL"), 4);
    const auto outro = CriarProfessor(m_escola, QStringLiteral("JOÃO"));
    for (const int d : {principal, conjunta1, conjunta2})
        Vincular(turma, d, m_professor.first);
    // The individual discipline gets another teacher, so the checks can tell whether it was left
    // alone.
    Vincular(turma, individual, outro.first);
    // Weekly lessons of the main discipline on Monday and Wednesday.
    for (const int dia : {2, 4})
        Executar(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRAULATURMADISCPROF(:T, :D, :S, :DIA, 2)"),
                 {{QStringLiteral("T"), turma},
                  {QStringLiteral("D"), principal},
                  {QStringLiteral("S"), m_professor.first},
                  {QStringLiteral("DIA"), dia}});

    auto lida = Logica().RecuperarTurma(turma);
    ASSERT_EQ(lida->DisciplinasProfessores()->Quantidade(), 4);
    TDisciplinaProfessor* vinculoPrincipal = lida->DisciplinasProfessores()->PorCodigoDisciplina(principal);
    ASSERT_EQ(vinculoPrincipal->ListaAulasSemana()->Quantidade(), 7) << "always seven weekdays";
    // Monday and Wednesday with 2 lessons each give 4; the other five weekdays are there with 0.
    EXPECT_EQ(vinculoPrincipal->ListaAulasSemana()->TotalAulas(), 4);
    EXPECT_EQ(vinculoPrincipal->NomeProfessor(), QStringLiteral("MARIA"));
    EXPECT_EQ(lida->DisciplinasProfessores()->PorCodigoDisciplina(individual)->ListaAulasSemana()->Quantidade(), 7)
        << "seven entries of 0 lessons without any row";

    // The link belongs to the list of the loaded class and is valid only as long as that class.
    // Both are passed because the removal changes the joint disciplines in the same list too.
    ASSERT_TRUE(Logica().RemoverProfessorDisciplina(*lida, *vinculoPrincipal));
    // Lists the teachers in the order of the disciplines, main, two joint, individual, with 0 for
    // none. After the first removal only the fourth place still holds a code.
    const QString professores = QStringLiteral(
        "SELECT LIST(COALESCE(CODIGOSERVIDOR, 0), ',') FROM (SELECT V.CODIGOSERVIDOR FROM "
        "TABTURMA_DISCIPLINA_PROFESSOR V JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = V.CODIGODISCIPLINA "
        "WHERE V.CODIGOTURMA = %1 ORDER BY D.ORDEM)")
                                    .arg(turma);
    EXPECT_EQ(Confirmado(professores).toString(), QStringLiteral("0,0,0,%1").arg(outro.first));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABAULASTURMASDISCPROF")).toInt(), 0)
        << "the main discipline's weekly lessons go with its teacher";
    // The loaded objects have to follow the database without being read again.
    for (const int d : {principal, conjunta1, conjunta2})
        EXPECT_EQ(lida->DisciplinasProfessores()->PorCodigoDisciplina(d)->CodigoProfessor(), 0);

    // An individual discipline touches only itself.
    TDisciplinaProfessor* vinculoIndividual = lida->DisciplinasProfessores()->PorCodigoDisciplina(individual);
    // Gives ARTES its teacher back, so that removing the individual teacher has something to leave
    // untouched: the second place keeps MARIA and the fourth turns to 0.
    Vincular(turma, conjunta1, m_professor.first);
    ASSERT_TRUE(Logica().RemoverProfessorDisciplina(*lida, *vinculoIndividual));
    EXPECT_EQ(Confirmado(professores).toString(), QStringLiteral("0,%1,0,0").arg(m_professor.first));
}

// A class's disciplines and their teacher links come in the series' order
// of the disciplines, not by their keys.
TEST_F(SubListas, DisciplinasDaTurmaNaOrdemDaSerieNaoNaDaChave)
{
    const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("1º A"));
    // ARTES is created and linked first but stands second in the series, so neither the order of
    // creation nor that of linking can pass for the right one.
    const int segunda = CriarDisciplina(m_serie, QStringLiteral("ARTES"), QStringLiteral("INDIVIDUAL"), 2);
    const int primeira = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), QStringLiteral("INDIVIDUAL"), 1);
    for (const int d : {segunda, primeira})
        Vincular(turma, d, m_professor.first);
    auto lida = Logica().RecuperarTurma(turma);
    QList<int> disciplinas, vinculos;
    for (const TDisciplina* disciplina : *lida->Disciplinas())
        disciplinas << disciplina->Codigo();
    for (const TDisciplinaProfessor* vinculo : *lida->DisciplinasProfessores())
        vinculos << vinculo->CodigoDisciplina();
    EXPECT_EQ(disciplinas, (QList<int>{primeira, segunda}));
    EXPECT_EQ(vinculos, (QList<int>{primeira, segunda}));
    // The separate list of codes, returned as text, has to follow the same order as the two lists
    // inside the class.
    EXPECT_EQ(Logica().ListarCodigosDisciplinasTurma(turma),
              (QStringList{QString::number(primeira), QString::number(segunda)}));
}

TEST_F(SubListas, RemocaoQueFalhaResponderFalhaComAviso)
{
    const int disciplina = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), QStringLiteral("PRINCIPAL"), 1);
    // An empty class, not read from the database, that serves only to hold the link.
    TTurmaRegular lida;
    auto vinculo = std::make_unique<TDisciplinaProfessor>();
    vinculo->SetCodigoTurma(987654);  // no such class: the save is refused
    vinculo->SetCodigoDisciplina(disciplina);
    vinculo->SetCodigoProfessor(m_professor.first);
    // Set by hand, since this link is not read from the database together with its discipline.
    vinculo->SetTipoDiario(EnTipoDiario::TipoDiarioPrincipal);
    // The list takes ownership; the plain pointer stays valid while the class lives.
    TDisciplinaProfessor* bruto = lida.DisciplinasProfessores()->Adiciona(std::move(vinculo));
    // The refused save has to come back as false with a message, not as an exception that leaves
    // the method.
    EXPECT_FALSE(Logica().RemoverProfessorDisciplina(lida, *bruto)) << "a failed removal is not a success";
    ASSERT_FALSE(Dialogos::Exibidos().isEmpty());
    EXPECT_TRUE(Dialogos::Exibidos().last().Texto.startsWith(
        QStringLiteral("Ocorreu um erro inesperado ao tentar remover o professor da disciplina")));
}

TEST_F(SubListas, ListasSalvamSoOQueTemAcaoEAulaDeZeroVaiNula)
{
    const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("1º A"));
    const int d1 = CriarDisciplina(m_serie, QStringLiteral("A"), QStringLiteral("INDIVIDUAL"), 1);
    const int d2 = CriarDisciplina(m_serie, QStringLiteral("B"), QStringLiteral("INDIVIDUAL"), 2);
    const int d3 = CriarDisciplina(m_serie, QStringLiteral("C"), QStringLiteral("INDIVIDUAL"), 3);
    // Saved beforehand, so that the exclusion below has a row to remove.
    Vincular(turma, d3, m_professor.first);

    auto turmaLida = Logica().RecuperarTurma(turma);
    auto* novo = turmaLida->DisciplinasProfessores()->Adiciona(std::make_unique<TDisciplinaProfessor>());
    novo->SetCodigoDisciplina(d1);
    novo->SetCodigoProfessor(m_professor.first);
    novo->SetAcao(EnAcoes{EnAcao::Inclusao});
    // Fills the seven weekdays, so it has to run before Item(1) and Item(2) are used. It also
    // works for a link that is not saved yet.
    Logica().RecuperarAulasSemana(*novo);
    // Positions start at 0 and weekdays at 1, so position 1 is weekday 2: the 3 lessons set here
    // are read back as 2:3.
    novo->ListaAulasSemana()->Item(1)->SetAulasDiaSemana(3);
    novo->ListaAulasSemana()->Item(1)->SetAcao(EnAcoes{EnAcao::Inclusao});
    novo->ListaAulasSemana()->Item(2)->SetAulasDiaSemana(5);  // no pending action: not saved
    auto* parado = turmaLida->DisciplinasProfessores()->Adiciona(std::make_unique<TDisciplinaProfessor>());
    parado->SetCodigoDisciplina(d2);  // no pending action: not saved
    // An entry marked for exclusion stays in the list until the save, which is what deletes its
    // row.
    turmaLida->DisciplinasProfessores()->PorCodigoDisciplina(d3)->SetAcao(EnAcoes{EnAcao::Exclusao});
    ASSERT_TRUE(Logica().PersistirListaDisciplinasProfessores(*turmaLida));
    // Only d1 is left: d2 had no pending action and d3 was removed.
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT CODIGODISCIPLINA FROM TABTURMA_DISCIPLINA_PROFESSOR ORDER BY 1")),
              QStringList{QString::number(d1)});
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT DIASEMANA || ':' || AULASDIASEMANA FROM TABAULASTURMASDISCPROF")),
              QStringList{QStringLiteral("2:3")});

    // The number of lessons is not set and stays 0. This object is a pattern that both entries
    // below are copied from.
    TAulaDada zero;
    zero.SetCodigoTurma(turma);
    zero.SetCodigoPeriodoLetivo(m_periodo);
    zero.SetCodigoDisciplina(d1);
    zero.SetAcao(EnAcoes{EnAcao::Alteracao});
    // Empties the list the class was read with, so that only the two entries below are up for
    // saving.
    turmaLida->AulasDadas()->Limpar();
    auto* aula = turmaLida->AulasDadas()->Adiciona(std::make_unique<TAulaDada>());
    aula->Atribuir(&zero);
    auto* excluida = turmaLida->AulasDadas()->Adiciona(std::make_unique<TAulaDada>());
    excluida->Atribuir(&zero);
    // Another period than the first entry's, so that if this one were sent it would show up as a
    // second row with 9.
    excluida->SetCodigoPeriodoLetivo(CriarPeriodo(m_serie, QStringLiteral("2º BIMESTRE"), 2));
    excluida->SetAulasDadas(9);
    excluida->SetAcao(EnAcoes{EnAcao::Exclusao});
    ASSERT_TRUE(Logica().PersistirListaAulasDadasTurma(*turmaLida));
    // The -1 stands for null, so a stored 0 would read as 0 and fail. A single value also shows
    // that only one entry was written.
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT COALESCE(AULASDADAS, -1) FROM TABAULADADA")),
              QStringList{QStringLiteral("-1")})
        << "0 lessons travel as null; an entry pending only exclusion is not sent";
}

TEST_F(SubListas, ProfessoresDaTurmaPelosVinculosComAEscola)
{
    const int turma = CriarTurma(m_escola, m_serie, QStringLiteral("1º A"));
    TVinculoProfessorTurma vinculo;
    vinculo.SetCodigoTurma(turma);
    vinculo.SetCodigoProfessor(m_professor.first);
    // Ties the teacher to the class through his link with the school, not only by his own code.
    vinculo.SetCodigoEscolaProfessor(m_professor.second);
    ASSERT_TRUE(Logica().PersistirTurmaProfessor(vinculo));
    auto lida = Logica().RecuperarTurma(turma);
    ASSERT_EQ(lida->Professores()->Quantidade(), 1);
    // Neither the name nor the function was set on the link saved above; both are filled in when
    // the class is read.
    EXPECT_EQ(lida->Professores()->Item(0)->NomeProfessor(), QStringLiteral("MARIA"));
    EXPECT_EQ(lida->Professores()->Item(0)->FuncaoProfessor(), EnFuncaoProfessor::Valores(1));
    // The same object that was saved says which link to delete.
    EXPECT_TRUE(Logica().ExcluirTurmaProfessor(vinculo));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTURMAPROFESSOR")).toInt(), 0);
}
