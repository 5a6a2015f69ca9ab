// The class entities: presets, ownership, lessons given, numbering of a
// complementary class's students, teacher links and activities.
#include "ClsAluno.h"
#include "ClsAtividadeTurmaComplementar.h"
#include "ClsListaAlunos.h"
#include "ClsListaTurmas.h"
#include "ClsPersistencia.h"
#include "AjudaTestes.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// The activity takes (school, class) and the list (class, school): neither
// accepts the other order nor two bare integers.
static_assert(std::is_constructible_v<TAtividadeTurmaComplementar, TCodigoEscola, TCodigoTurma>);
static_assert(!std::is_constructible_v<TAtividadeTurmaComplementar, TCodigoTurma, TCodigoEscola>);
// Two plain ints would be accepted if the key types could be built from an int implicitly, so this
// check breaks the build if their constructors stop being explicit.
static_assert(!std::is_constructible_v<TAtividadeTurmaComplementar, int, int>);
static_assert(std::is_constructible_v<TListaAtividadesTurmaComplementar, TCodigoTurma, TCodigoEscola>);
static_assert(!std::is_constructible_v<TListaAtividadesTurmaComplementar, TCodigoEscola, TCodigoTurma>);
static_assert(!std::is_constructible_v<TListaAtividadesTurmaComplementar, int, int>);
// Copies only through Atribuir.
static_assert(!std::is_copy_constructible_v<TTurmaRegular>);

// Each of the three kinds of class is read before any setter runs, so the expected values are what
// the constructors leave. Dereferencing the list getters also shows that those lists exist from
// the start.
TEST(Turmas, PresetsEListasCriadas)
{
    TTurmaRegular regular;
    EXPECT_EQ(regular.LocalDiferenciado(), EnLocalDiferenciadoTurma::LocalNaoInformado);
    EXPECT_EQ(regular.Codigo(), 0);
    EXPECT_EQ(regular.Turno(), EnTurno::NenhumTurno);
    EXPECT_FALSE(regular.TurmaMulti());
    EXPECT_TRUE(regular.Disciplinas()->Vazia());
    EXPECT_TRUE(regular.PeriodosLetivos()->Vazia());
    // PossuiItens tells whether the list owns its entries, not whether it has any: it is true here
    // although nothing was added.
    EXPECT_TRUE(regular.Professores()->PossuiItens());
    EXPECT_TRUE(regular.DisciplinasProfessores()->PossuiItens());
    EXPECT_TRUE(regular.AulasDadas()->Vazia());
    EXPECT_TRUE(regular.TurmasMultiDependentes()->Vazia());
    // The census lists refer to what the census export owns.
    EXPECT_FALSE(regular.AlunosCenso()->PossuiItens());
    EXPECT_FALSE(regular.ProfessoresCenso()->PossuiItens());

    TTurmaAEE aee;
    EXPECT_EQ(aee.LocalDiferenciado(), EnLocalDiferenciadoTurma::LocalNaoInformado);
    EXPECT_TRUE(aee.Alunos()->Vazia());
    // No places and no students give 0 - 0.
    EXPECT_EQ(aee.VagasRestantes(), 0);

    TTurmaComplementar comp;
    EXPECT_EQ(comp.LocalDiferenciado(), EnLocalDiferenciadoTurma::LocalNaoInformado);
    // This must be asked before Atividades() is called, because that getter creates the list and
    // turns the answer to true.
    EXPECT_FALSE(comp.PossuiAtividades());
    EXPECT_TRUE(comp.Alunos()->Vazia());
}

TEST(Turmas, NomeComTurnoComoNomeProprio)
{
    TTurmaRegular turma;
    turma.SetNome(U8("5º ANO A"));
    turma.SetTurno(EnTurno::Matutino);
    // The stored name is in capitals; NomeComTurno returns it in proper-name case and appends the
    // shift after a hyphen.
    EXPECT_EQ(turma.NomeComTurno(), U8("5º Ano A - Matutino"));
}

TEST(Turmas, ClasseLiberaTudoQuePossuiEDeixaOQueSoReferencia)
{
    // Links owned by one class and gathered by the census into another's
    // census list: freeing the gathering class leaves them alive, freeing
    // their owner frees them once.
    auto dona = std::make_unique<TTurmaRegular>();
    auto censo = std::make_unique<TTurmaRegular>();
    for (int i = 1; i <= 3; ++i) {
        auto vinculo = std::make_unique<TVinculoProfessorTurma>();
        vinculo->SetCodigoProfessor(i);
        // The inner Adiciona takes the unique_ptr into the owning list and returns the plain
        // pointer. The outer call then picks the overload for plain pointers, which records a
        // reference without taking ownership.
        censo->ProfessoresCenso()->Adiciona(dona->Professores()->Adiciona(std::move(vinculo)));

        // The link holds a list of its own with one lesson, so freeing the class has to reach down
        // two levels to release everything.
        auto dp = std::make_unique<TDisciplinaProfessor>();
        auto aula = std::make_unique<TAulaSemanaDisciplinaProfessorTurma>();
        aula->SetDiaSemana(EnDiaSemana::Segunda);
        dp->ListaAulasSemana()->Adiciona(std::move(aula));
        dona->DisciplinasProfessores()->Adiciona(std::move(dp));
        dona->AulasDadas()->Adiciona(std::make_unique<TAulaDada>());
        dona->TurmasMultiDependentes()->Adiciona(std::make_unique<TTurmaMultiDependente>());
    }
    // The borrowing class goes first on purpose. If its census list deleted its entries, the next
    // line would read freed memory; index 2 is the third link, which was given teacher code 3.
    censo.reset();
    EXPECT_EQ(dona->Professores()->Item(2)->CodigoProfessor(), 3);
    dona.reset();  // AddressSanitizer reports a double free or a leak here

    // A report that gathers students it made hands the class an owning list.
    TListaAlunos alunosExternos;
    auto aluno = std::make_unique<TAluno>();
    aluno->SetCodigoAluno(7);
    // The unique_ptr is empty after the move, so the returned pointer is the only handle left for
    // passing the student on.
    TAluno* externo = alunosExternos.Adiciona(std::move(aluno));
    {
        TTurmaRegular turma;
        turma.AlunosCenso()->Adiciona(externo);
        auto proprios = std::make_unique<TListaAlunos>();
        proprios->Adiciona(std::make_unique<TAluno>());
        turma.SetAlunosCenso(std::move(proprios));  // drops the reference, keeps the student
        EXPECT_EQ(turma.AlunosCenso()->Quantidade(), 1);
    }
    // By now the class and the owning list it was given are destroyed. The outside student still
    // answers with code 7, because the class only ever referred to it.
    EXPECT_EQ(alunosExternos.Item(0)->CodigoAluno(), 7);
}

// Ownership is a run-time property of the list, so a mismatch compiles and shows up as an
// EErroLista. Both directions are covered: giving an object to a list that would not free it, and
// lending one to a list that would.
TEST(Turmas, ListaNaoPossuidoraRecusaItemAPossuir)
{
    TTurmaRegular turma;
    EXPECT_THROW(turma.ProfessoresCenso()->Adiciona(std::make_unique<TVinculoProfessorTurma>()), EErroLista);
    TVinculoProfessorTurma solto;
    // An owning list that accepted this address would later delete an object living on the stack.
    EXPECT_THROW(turma.Professores()->Adiciona(&solto), EErroLista);
}

TEST(Turmas, VagasDaTurmaAEE)
{
    TTurmaAEE turma;
    turma.SetVagas(20);
    for (int i = 0; i < 22; ++i) {
        // Indexes 0 to 14 are enrolled and 15 to 21 are transferred: 15 and 7 students.
        auto aluno = std::make_unique<TAlunoTurmaAEE>();
        aluno->SetMovimento(i < 15 ? EnMovimentacaoAluno::MovimentoMatriculado
                                   : EnMovimentacaoAluno::MovimentoTransferido);
        turma.Alunos()->Adiciona(std::move(aluno));
    }
    // The count takes in all 22 entries whatever their movement, and the result is not held at
    // zero: 20 - 22 = -2. Counting only the enrolled would have given 5.
    EXPECT_EQ(turma.VagasRestantes(), -2);
    EXPECT_EQ(turma.Alunos()->QuantidadeMatriculados(), 15);
}

TEST(Turmas, ListaAlunosAEEItemEBuscas)
{
    TListaAlunosTurmasAEE lista;
    // An index outside the list gives null, even on an empty list, so a caller can test the result
    // instead of checking the range first.
    EXPECT_EQ(lista.Item(0), nullptr);
    EXPECT_EQ(lista.Item(-1), nullptr);
    EXPECT_FALSE(lista.PossuiMatriculaAtiva());
    for (int i = 1; i <= 3; ++i) {
        auto a = std::make_unique<TAlunoTurmaAEE>();
        a->SetCodigoAluno(10000000000LL + i);  // keys above 32 bits
        a->SetOrdem(i);
        // Entries 1 and 2 have left and only entry 3 is re-enrolled, so the final check on active
        // enrolment depends on MovimentoRematriculado counting as active.
        a->SetMovimento(i == 3 ? EnMovimentacaoAluno::MovimentoRematriculado : EnMovimentacaoAluno::MovimentoEvadido);
        lista.Adiciona(std::move(a));
    }
    EXPECT_EQ(lista.Item(2)->Ordem(), 3);
    EXPECT_EQ(lista.Item(3), nullptr);
    EXPECT_EQ(lista.Item(-1), nullptr);
    EXPECT_EQ(lista.PorCodigoAluno(10000000002LL)->Ordem(), 2);
    // 2 is the Ordem of an entry, not a student code, so the search by code finds nothing.
    EXPECT_EQ(lista.PorCodigoAluno(2), nullptr);
    EXPECT_EQ(lista.PorOrdem(1)->CodigoAluno(), 10000000001LL);
    // Entries 1 and 2 both match; the search returns the first in list order.
    EXPECT_EQ(lista.PorMovimento(EnMovimentacaoAluno::MovimentoEvadido)->Ordem(), 1);
    EXPECT_TRUE(lista.PossuiMatriculaAtiva());
}

// Entries carry one-letter names so that a whole list order can be compared as a short string.
// GoogleTest builds a new fixture for each test, so every test starts with an empty list.
class AlunosComplementares : public ::testing::Test {
protected:
    // Entries A..F with the given ones marked for exclusion.
    void Preencher(const QString& nomes, const QString& marcados = QString())
    {
        for (const QChar c : nomes) {
            auto e = std::make_unique<TAlunoTurmaComp>();
            e->SetNomeAluno(QString(c));
            // The letter's Unicode value serves as the row key, for example 65 for A. A nonzero
            // key makes the entry count as already saved, which is why later tests expect an
            // update or a delete for it.
            e->SetCodigoAlunoTurma(c.unicode());
            e->SetMarcadoExclusao(marcados.contains(c));
            lista.Adiciona(std::move(e));
        }
    }
    TAlunoTurmaComp* Por(char nome) const
    {
        return lista.Primeiro([nome](const TAlunoTurmaComp* e) { return e->NomeAluno() == QChar(nome); });
    }
    QString Ordem() const
    {
        QString s;
        // Marked entries are included, so the string shows positions in the list and not the
        // numbering.
        for (const TAlunoTurmaComp* e : lista)
            s += e->NomeAluno();
        return s;
    }
    TListaAlunosTurmasComp lista;
};

TEST_F(AlunosComplementares, RenumerarPulaMarcadosParaExclusao)
{
    Preencher(QStringLiteral("ABCD"), QStringLiteral("B"));
    Por('B')->SetOrdemTurma(9);
    // The action is set by hand so that the checks below can tell whether Renumerar touches a
    // marked entry.
    Por('B')->SetAcao({EnAcao::Exclusao});
    // The counter advances only on unmarked entries: A, C and D get 1, 2 and 3. B keeps its 9 and
    // its own action set.
    lista.Renumerar();
    EXPECT_EQ(Por('A')->OrdemTurma(), 1);
    EXPECT_EQ(Por('C')->OrdemTurma(), 2);
    EXPECT_EQ(Por('D')->OrdemTurma(), 3);
    EXPECT_EQ(Por('A')->Acao(), EnAcoes{EnAcao::Alteracao});
    EXPECT_EQ(Por('B')->OrdemTurma(), 9);
    EXPECT_EQ(Por('B')->Acao(), EnAcoes{EnAcao::Exclusao});
}

TEST_F(AlunosComplementares, AdicionarRenumeraENovaLinhaContinuaUmaInclusao)
{
    Preencher(QStringLiteral("AB"));
    auto nova = std::make_unique<TAlunoTurmaComp>();
    nova->SetAcao({EnAcao::Inclusao});
    // Adicionar appends and renumbers, whereas the plain Adiciona used by the fixture only
    // appends. A and B take 1 and 2, so the new entry gets 3.
    TAlunoTurmaComp* adicionada = lista.Adicionar(std::move(nova));
    EXPECT_EQ(adicionada->OrdemTurma(), 3);
    // Renumbering overwrites the set...
    EXPECT_EQ(adicionada->Acao(), EnAcoes{EnAcao::Alteracao});
    // ...but a row without a key is still inserted, never updated.
    EXPECT_EQ(adicionada->OperacaoPersistencia(), EnAcao::Inclusao);
    // A went through the same renumbering but has the key 65, so the same action set leads to an
    // update.
    EXPECT_EQ(Por('A')->OperacaoPersistencia(), EnAcao::Alteracao);
}

TEST_F(AlunosComplementares, MarcarExclusaoRenumeraEMantemNaLista)
{
    Preencher(QStringLiteral("ABC"));
    // The mark has to be in place before the numbering runs; otherwise A would still take 1 and B
    // would get 2.
    lista.MarcarExclusao(Por('A'));
    EXPECT_EQ(lista.Quantidade(), 3);
    EXPECT_TRUE(Por('A')->MarcadoExclusao());
    EXPECT_EQ(Por('B')->OrdemTurma(), 1);
    EXPECT_EQ(Por('C')->OrdemTurma(), 2);
    // The entry has a key and is marked, so a delete is due. It stays in the list, where that
    // pending delete can still be found.
    EXPECT_EQ(Por('A')->OperacaoPersistencia(), EnAcao::Exclusao);
    TAlunoTurmaComp estranha;
    // An entry that does not belong to the list is left as it was.
    lista.MarcarExclusao(&estranha);
    EXPECT_FALSE(estranha.MarcadoExclusao());
}

TEST_F(AlunosComplementares, Mover)
{
    Preencher(QStringLiteral("ABCD"), QStringLiteral("BC"));
    lista.Renumerar();
    EXPECT_FALSE(lista.Mover(Por('A'), -1));  // first entry up
    EXPECT_FALSE(lista.Mover(Por('A'), 0));   // direction 0 is up
    EXPECT_FALSE(lista.Mover(Por('D'), 1));   // last entry down
    EXPECT_EQ(Ordem(), QStringLiteral("ABCD"));

    // Down past two entries marked for exclusion: lands after them.
    EXPECT_TRUE(lista.Mover(Por('A'), 1));
    // The move is a swap with the nearest unmarked entry: A at index 0 and D at index 3 trade
    // places while B and C stay put. Taking A out and inserting it after D would give BCDA
    // instead.
    EXPECT_EQ(Ordem(), QStringLiteral("DBCA"));
    // Mover renumbers on its own; no call to Renumerar is needed after it.
    EXPECT_EQ(Por('D')->OrdemTurma(), 1);
    EXPECT_EQ(Por('A')->OrdemTurma(), 2);
    // Only the sign of the direction matters. With -5, A still swaps with the nearest unmarked
    // entry above it, D, which restores the first order.
    EXPECT_TRUE(lista.Mover(Por('A'), -5));
    EXPECT_EQ(Ordem(), QStringLiteral("ABCD"));

    TAlunoTurmaComp estranha;
    EXPECT_FALSE(lista.Mover(&estranha, 1));
    EXPECT_FALSE(lista.Mover(nullptr, 1));
}

TEST_F(AlunosComplementares, BuscasEListas)
{
    EXPECT_EQ(lista.Item(0), nullptr);
    const struct {
        int turma, escola;
        const char* nomeTurma;
        const char* nomeEscola;
        EnMovimentacaoAluno::Valores movimento;
    } linhas[] = {
        {10, 1, "DANÇA", "ESCOLA UM", EnMovimentacaoAluno::MovimentoTransferido},
        {11, 2, "XADREZ", "ESCOLA DOIS", EnMovimentacaoAluno::MovimentoMatriculado},
        {12, 1, "XADREZ", "ESCOLA UM", EnMovimentacaoAluno::MovimentoEvadido},
        {10, 1, "DANÇA", "ESCOLA UM", EnMovimentacaoAluno::MovimentoMatriculado},
    };
    qint64 aluno = 5000000000LL;
    for (const auto& l : linhas) {
        auto e = std::make_unique<TAlunoTurmaComp>();
        e->SetCodigoTurma(l.turma);
        e->SetCodigoEscola(l.escola);
        e->SetNomeTurma(U8(l.nomeTurma));
        e->SetNomeEscola(U8(l.nomeEscola));
        e->SetMovimento(l.movimento);
        // The increment comes first, so the rows get 5000000001 to 5000000004, all beyond 32 bits.
        e->SetCodigoAluno(++aluno);
        lista.Adiciona(std::move(e));
    }
    EXPECT_EQ(lista.Item(4), nullptr);
    EXPECT_EQ(lista.Item(-1), nullptr);
    EXPECT_EQ(lista.PorCodigoAluno(5000000002LL)->CodigoTurma(), 11);
    EXPECT_EQ(lista.PorCodigoTurma(12)->CodigoEscola(), 1);
    // Rows two and four are both enrolled; the first one, in class 11, is returned.
    EXPECT_EQ(lista.PorMovimento(EnMovimentacaoAluno::MovimentoMatriculado)->CodigoTurma(), 11);
    // XADREZ exists in both schools, as class 11 in school 2 and class 12 in school 1, so name and
    // school must both match. The comparison is case-sensitive, and 0 means no match.
    EXPECT_EQ(lista.CodigoTurmaPorNomeEEscola(U8("XADREZ"), 1), 12);
    EXPECT_EQ(lista.CodigoTurmaPorNomeEEscola(U8("xadrez"), 1), 0);
    EXPECT_EQ(lista.CodigoTurmaPorNomeEEscola(U8("XADREZ"), 3), 0);
    EXPECT_EQ(lista.ListaPorCodigoTurma(10)->Quantidade(), 2);
    // With no match this filter returns an empty list, not null, so its result can be used
    // directly.
    ASSERT_NE(lista.ListaPorCodigoTurma(99), nullptr);
    EXPECT_TRUE(lista.ListaPorCodigoTurma(99)->Vazia());
    // Repeated names appear once, in the order they are first met: ESCOLA UM stays ahead of ESCOLA
    // DOIS, so nothing is sorted alphabetically.
    EXPECT_EQ(lista.NomesEscolas(), (QStringList{U8("ESCOLA UM"), U8("ESCOLA DOIS")}));
    EXPECT_EQ(lista.NomesTurmasPorEscola(1), (QStringList{U8("DANÇA"), U8("XADREZ")}));
    EXPECT_TRUE(lista.PossuiMatriculaAtiva());
    EXPECT_EQ(lista.QuantidadeMatriculados(), 2);
}

// The action set says that something is pending and the key decides what can be done. An insert or
// update request becomes an insert with key 0 and an update with a nonzero key. The exclusion mark
// overrides an update request, giving a delete for a saved row and nothing for an unsaved one.
TEST(Persistencia, OperacaoPelaChaveEPelasAcoes)
{
    using Persistencia::Operacao;
    // In the last row the set holds both Exclusao and Alteracao and the result is an update:
    // without the mark, a delete needs Exclusao alone in the set.
    const struct {
        EnAcoes acoes;
        qint64 chave;
        bool marcado;
        EnAcao::Valores esperado;
    } casos[] = {
        {{}, 0, false, EnAcao::Nenhuma},
        {{}, 5, false, EnAcao::Nenhuma},
        {{EnAcao::Inclusao}, 0, false, EnAcao::Inclusao},
        {{EnAcao::Alteracao}, 0, false, EnAcao::Inclusao},  // renumbered new row
        {{EnAcao::Alteracao}, 5, false, EnAcao::Alteracao},
        {{EnAcao::Inclusao}, 5, false, EnAcao::Alteracao},
        {{EnAcao::Exclusao}, 5, false, EnAcao::Exclusao},
        {{EnAcao::Exclusao}, 0, false, EnAcao::Nenhuma},  // never saved: nothing to delete
        {{EnAcao::Alteracao}, 5, true, EnAcao::Exclusao},
        {{EnAcao::Alteracao}, 0, true, EnAcao::Nenhuma},
        {{EnAcao::Exclusao, EnAcao::Alteracao}, 5, false, EnAcao::Alteracao},
    };
    for (const auto& c : casos) {
        // All rows share one expectation, so the trace adds the row's inputs to a failure message
        // to show which one failed.
        SCOPED_TRACE(testing::Message() << c.acoes.ParaBits() << " " << c.chave << " " << c.marcado);
        EXPECT_EQ(Operacao(c.acoes, c.chave, c.marcado), c.esperado);
    }
}

TEST(AulasDadas, TotaisBuscasCopiaEAtualizacao)
{
    TListaAulasDadas lista;
    const struct {
        int periodo, disciplina, aulas;
        EnAcoes acao;
    } linhas[] = {
        {1, 10, 5, {}},
        {1, 20, 7, {EnAcao::Exclusao}},
        {2, 10, 3, {EnAcao::Exclusao, EnAcao::Alteracao}},
        {2, 20, 4, {EnAcao::Inclusao}},
    };
    for (const auto& l : linhas) {
        auto a = std::make_unique<TAulaDada>();
        a->SetCodigoTurma(99);
        a->SetCodigoPeriodoLetivo(l.periodo);
        a->SetCodigoDisciplina(l.disciplina);
        a->SetAulasDadas(l.aulas);
        a->SetAcao(l.acao);
        lista.Adiciona(std::move(a));
    }
    // Only an entry whose set is exactly [Exclusao] is left out.
    EXPECT_EQ(lista.Total(), 5 + 3 + 4);
    // The total per period does count the entry marked [Exclusao]: 5 + 7 = 12, although Total
    // leaves that 7 out.
    EXPECT_EQ(lista.TotalPeriodo(1), 12);
    EXPECT_EQ(lista.TotalDisciplina(10), 8);
    EXPECT_EQ(lista.TotalPeriodo(3), 0);
    // The arguments go period first, then subject, the reverse of the order in the method's name.
    // Period 2 with subject 10 is the third row, with 3 lessons; swapped values find nothing.
    EXPECT_EQ(lista.PorDisciplinaPeriodo(2, 10)->AulasDadas(), 3);
    EXPECT_EQ(lista.PorDisciplinaPeriodo(10, 2), nullptr);

    TAulaDada entrada;
    entrada.SetCodigoTurma(99);
    entrada.SetCodigoPeriodoLetivo(1);
    entrada.SetCodigoDisciplina(10);
    entrada.SetAulasDadas(40);
    entrada.SetAcao({EnAcao::Alteracao});
    // Atualizar looks for the entry with the same class, period and subject and copies the lesson
    // count and the action set into it.
    lista.Atualizar(entrada);
    EXPECT_EQ(lista.PorDisciplinaPeriodo(1, 10)->AulasDadas(), 40);
    EXPECT_EQ(lista.PorDisciplinaPeriodo(1, 10)->Acao(), EnAcoes{EnAcao::Alteracao});
    entrada.SetCodigoTurma(98);
    entrada.SetAulasDadas(1);
    // Class 98 matches no entry, so nothing is overwritten; the count of 4 in the copy below shows
    // that nothing is appended either.
    lista.Atualizar(entrada);
    EXPECT_EQ(lista.PorDisciplinaPeriodo(1, 10)->AulasDadas(), 40);

    TListaAulasDadas copia;
    copia.Adiciona(std::make_unique<TAulaDada>());
    // Copying replaces the contents: the entry added just before is gone, leaving 4 and not 5. The
    // entries are new objects, so the two lists share none.
    copia.Copiar(&lista);
    ASSERT_EQ(copia.Quantidade(), 4);
    EXPECT_NE(copia.Item(0), lista.Item(0));
    EXPECT_EQ(copia.Item(3)->AulasDadas(), 4);
    copia.Copiar(&copia);  // a list copied onto itself keeps its entries
    EXPECT_EQ(copia.Quantidade(), 4);
    EXPECT_EQ(copia.Total(), lista.Total());
    // A null source empties the list, whereas Atribuir on a single entry ignores null and keeps
    // its values.
    copia.Copiar(nullptr);
    EXPECT_TRUE(copia.Vazia());

    TAulaDada alvo;
    alvo.SetAulasDadas(3);
    alvo.Atribuir(nullptr);
    EXPECT_EQ(alvo.AulasDadas(), 3);
}

TEST(DisciplinasProfessores, ProfessorDasConjuntasOrdemEPresenca)
{
    TListaDisciplinasProfessores lista;
    const struct {
        int disciplina, ordem;
        EnTipoDiario::Valores tipo;
        qint64 professor;
    } linhas[] = {
        {1, 3, EnTipoDiario::TipoDiarioConjunta, 0},
        {2, 1, EnTipoDiario::TipoDiarioIndividual, 0},
        {3, 2, EnTipoDiario::TipoDiarioConjunta, 0},
    };
    for (const auto& l : linhas) {
        auto d = std::make_unique<TDisciplinaProfessor>();
        d->SetCodigoDisciplina(l.disciplina);
        d->SetOrdemDisciplina(l.ordem);
        d->SetTipoDiario(l.tipo);
        d->SetCodigoProfessor(l.professor);
        lista.Adiciona(std::move(d));
    }
    // The three links all have teacher code 0, which counts as having no teacher.
    EXPECT_FALSE(lista.PossuiProfessor());
    EXPECT_EQ(lista.PorDiarioPrincipal(), nullptr);
    lista.AtribuirProfessorConjuntas();  // no principal link: nothing changes
    EXPECT_EQ(lista.PorCodigoDisciplina(1)->CodigoProfessor(), 0);

    auto principal = std::make_unique<TDisciplinaProfessor>();
    principal->SetCodigoDisciplina(4);
    principal->SetOrdemDisciplina(0);
    principal->SetTipoDiario(EnTipoDiario::TipoDiarioPrincipal);
    principal->SetCodigoProfessor(9000000000LL);
    principal->SetNomeProfessor(U8("MARIA"));
    lista.Adiciona(std::move(principal));
    // The principal link's teacher code and name go to the joint links, subjects 1 and 3. The
    // individual link, subject 2, keeps code 0. The principal was added last, so its position in
    // the list does not matter.
    lista.AtribuirProfessorConjuntas();
    EXPECT_EQ(lista.PorCodigoDisciplina(1)->CodigoProfessor(), 9000000000LL);
    EXPECT_EQ(lista.PorCodigoDisciplina(3)->NomeProfessor(), U8("MARIA"));
    EXPECT_EQ(lista.PorCodigoDisciplina(2)->CodigoProfessor(), 0);
    EXPECT_TRUE(lista.PossuiProfessor());

    lista.Ordena();
    QList<int> ordem;
    for (const TDisciplinaProfessor* d : lista)
        ordem << d->CodigoDisciplina();
    // The sort key is OrdemDisciplina, not the subject code: orders 0, 1, 2 and 3 belong to
    // subjects 4, 2, 3 and 1.
    EXPECT_EQ(ordem, (QList<int>{4, 2, 3, 1}));
}

TEST(VinculosProfessorTurma, FiltrosECodigosPorEscola)
{
    TListaVinculosProfessorTurma lista;
    EXPECT_EQ(lista.PorProfessor(1), nullptr);
    EXPECT_TRUE(lista.CodigosProfessoresPorEscola(1).isEmpty());
    const struct {
        qint64 professor;
        int escola;
        EnFuncaoProfessor::Valores funcao;
    } linhas[] = {
        {30000000000LL, 1, EnFuncaoProfessor::FuncaoDocente},
        {5, 1, EnFuncaoProfessor::FuncaoAuxiliar},
        {30000000000LL, 1, EnFuncaoProfessor::FuncaoAuxiliar},
        {0, 1, EnFuncaoProfessor::FuncaoDocente},
        {6, 2, EnFuncaoProfessor::FuncaoDocente},
    };
    for (const auto& l : linhas) {
        auto v = std::make_unique<TVinculoProfessorTurma>();
        v->SetCodigoProfessor(l.professor);
        v->SetCodigoEscola(l.escola);
        v->SetFuncaoProfessor(l.funcao);
        lista.Adiciona(std::move(v));
    }
    // The filter returns a new list that the caller holds but that only refers to the links, hence
    // the false PossuiItens.
    auto doProfessor = lista.PorProfessor(30000000000LL);
    ASSERT_NE(doProfessor, nullptr);
    EXPECT_EQ(doProfessor->Quantidade(), 2);
    EXPECT_FALSE(doProfessor->PossuiItens());
    // Rows one, four and five match, including the one whose teacher code is 0. The two assistants
    // are what ExcetoFuncao returns.
    EXPECT_EQ(lista.PorFuncao(EnFuncaoProfessor::FuncaoDocente)->Quantidade(), 3);
    EXPECT_EQ(lista.ExcetoFuncao(EnFuncaoProfessor::FuncaoDocente)->Quantidade(), 2);
    // With no match the filter returns null, not an empty list, so callers must test the result
    // before using it.
    EXPECT_EQ(lista.PorFuncao(EnFuncaoProfessor::FuncaoTradutor), nullptr);
    // Teacher 30000000000 has two links in school 1 but is listed once, and code 0 is skipped. The
    // codes come back as text and not in numeric order.
    EXPECT_EQ(lista.CodigosProfessoresPorEscola(1), (QStringList{U8("30000000000"), U8("5")}));
    EXPECT_TRUE(lista.CodigosProfessoresPorEscola(3).isEmpty());
    // Releasing the filtered list leaves all five links in the source list.
    doProfessor.reset();
    EXPECT_EQ(lista.Quantidade(), 5);
}

TEST(TurmaComplementar, NomeObservacaoCodigoEAtividades)
{
    TTurmaComplementar turma;
    turma.SetNome(U8("  DANÇA D'ÁGUA   E  TEATRO "));
    // Apostrophes are dropped and each run of spaces shrinks to one. The trailing space
    // disappears, while one leading space remains.
    EXPECT_EQ(turma.Nome(), U8(" DANÇA DÁGUA E TEATRO"));
    turma.SetObservacao(U8("NÃO 'PODE'  FALTAR"));
    // The observation loses only its apostrophes; its double space is kept, unlike in the name.
    EXPECT_EQ(turma.Observacao(), U8("NÃO PODE  FALTAR"));

    turma.SetCodigoEscola(3);
    EXPECT_FALSE(turma.PossuiAtividades());
    // The first call creates the list and later calls return the same one. It takes the school
    // already set, 3, and class code 0 because the class has no key yet.
    TListaAtividadesTurmaComplementar* atividades = turma.Atividades();
    EXPECT_TRUE(turma.PossuiAtividades());
    EXPECT_EQ(atividades, turma.Atividades());
    EXPECT_EQ(atividades->CodigoEscola(), 3);
    EXPECT_EQ(atividades->CodigoTurma(), 0);

    for (int tipo : {11, 22, 11}) {
        auto a = std::make_unique<TAtividadeTurmaComplementar>(TCodigoEscola(3), TCodigoTurma(0));
        a->SetCodigoTipoAtividade(tipo);
        a->SetNomeTipoAtividade(QStringLiteral("T%1").arg(tipo));
        atividades->Adicionar(std::move(a));
    }
    // A null activity is refused: null comes back and the count stays at 3.
    EXPECT_EQ(atividades->Adicionar(nullptr), nullptr);
    EXPECT_EQ(atividades->Quantidade(), 3);
    // Nomes keeps duplicates and list order, one name for each activity.
    EXPECT_EQ(atividades->Nomes(), (QStringList{U8("T11"), U8("T22"), U8("T11")}));

    // A new class saved for the first time: the list and its activities take
    // the key.
    turma.SetCodigo(77);
    EXPECT_EQ(turma.Codigo(), 77);
    // The pointer obtained before SetCodigo is still the class's list: the key is written into the
    // existing list and its activities, and the list is not rebuilt.
    EXPECT_EQ(atividades->CodigoTurma(), 77);
    EXPECT_EQ(atividades->Item(1)->CodigoTurma(), 77);
    EXPECT_EQ(atividades->Item(1)->CodigoEscola(), 3);

    // Only the first activity of type 11 goes; the later one stays, so T22 moves to index 0. The
    // return value tells whether one was found.
    EXPECT_TRUE(atividades->Remover(11));
    EXPECT_EQ(atividades->Nomes(), (QStringList{U8("T22"), U8("T11")}));
    EXPECT_EQ(atividades->Item(0)->CodigoTipoAtividade(), 22);
    EXPECT_FALSE(atividades->Remover(99));
    EXPECT_EQ(atividades->Quantidade(), 2);

    TTurmaComplementar nova;
    nova.SetCodigo(5);  // creates the list
    EXPECT_TRUE(nova.PossuiAtividades());
    EXPECT_EQ(nova.Atividades()->CodigoTurma(), 5);
    nova.SetCodigoEscola(8);  // loaded after the code: the list follows
    EXPECT_EQ(nova.Atividades()->CodigoEscola(), 8);
}

TEST(ListasDeTurmas, PorCodigoEPorMediacao)
{
    TListaTurmas turmas;
    for (int i = 1; i <= 3; ++i) {
        auto t = std::make_unique<TTurmaRegular>();
        t->SetCodigo(i);
        t->SetTipoMediacao(i == 2 ? EnTipoMediacao::Distancia : EnTipoMediacao::Presencial);
        turmas.Adiciona(std::move(t));
    }
    EXPECT_EQ(turmas.PorCodigo(2)->TipoMediacao(), EnTipoMediacao::Distancia);
    EXPECT_EQ(turmas.PorCodigo(4), nullptr);
    auto presenciais = turmas.PorTipoMediacao(EnTipoMediacao::Presencial);
    // Classes 1 and 3 match. The result only refers to them, and turmas remains their owner.
    EXPECT_EQ(presenciais->Quantidade(), 2);
    EXPECT_FALSE(presenciais->PossuiItens());
    // No class has this type, and the filter still returns a list, only empty.
    auto semi = turmas.PorTipoMediacao(EnTipoMediacao::SemiPresencial);
    ASSERT_NE(semi, nullptr);
    EXPECT_TRUE(semi->Vazia());

    TListaTurmasComp comps;
    // The same holds for complementary classes, even when the source list itself is empty.
    EXPECT_NE(comps.PorTipoMediacao(EnTipoMediacao::Presencial), nullptr);
    TListaTurmasMultiDependente dependentes;
    auto d = std::make_unique<TTurmaMultiDependente>();
    d->SetCodigoTurma(8);
    dependentes.Adiciona(std::move(d));
    EXPECT_NE(dependentes.PorCodigoTurma(8), nullptr);
    EXPECT_EQ(dependentes.PorCodigoTurma(9), nullptr);
}

}  // namespace
