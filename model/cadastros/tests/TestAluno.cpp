// The student entity, its enrolment rows and lists, and its grades.
#include "ClsAlunoMatricula.h"
#include "ClsHistorico.h"
#include "ClsListaAlunos.h"
#include "ClsTextoCadastros.h"
#include "EnumDeficiencia.h"
#include "TabelaEnum.h"
#include "UntLGControlUtils.h"

#include <gtest/gtest.h>

using TabelaEnum::U;

namespace {

// Pins the state of a new student: neutral values, and every object listed below already created,
// so code that fills a student can use these getters without creating anything first.
TEST(Aluno, PresetsEObjetosCriados)
{
    TAluno aluno;
    EXPECT_EQ(aluno.CodigoAluno(), 0);
    EXPECT_EQ(aluno.EscolarizacaoOutroEspaco(), EnEscolarizacaoOutroEspaco::NaoRecebe);
    EXPECT_EQ(aluno.Matriculado(), EnTipoBooleano::BooleanoNao);
    EXPECT_EQ(aluno.ResultadoFinal(), EnResultado::SemResultado);
    EXPECT_TRUE(aluno.NovaSenha().isEmpty());
    // The cast to const void* gives all the pointers one type, which the braced list of a
    // range-based for needs.
    for (const void* objeto :
         {static_cast<const void*>(aluno.Cartorio()), static_cast<const void*>(aluno.AlunoTurma()),
          static_cast<const void*>(aluno.PreMatricula()), static_cast<const void*>(aluno.AlunosTurmas()),
          static_cast<const void*>(aluno.AlunosTurmasComp()), static_cast<const void*>(aluno.AlunosTurmasAEE()),
          static_cast<const void*>(aluno.EscolasCenso()), static_cast<const void*>(aluno.Transportes()),
          static_cast<const void*>(aluno.TiposAEE()), static_cast<const void*>(aluno.Necessidades()),
          static_cast<const void*>(aluno.Recursos()), static_cast<const void*>(aluno.Ocorrencias()),
          static_cast<const void*>(aluno.Movimentacoes()), static_cast<const void*>(aluno.Anexos()),
          static_cast<const void*>(aluno.Notas()), static_cast<const void*>(aluno.SubNotas()),
          static_cast<const void*>(aluno.Medias()), static_cast<const void*>(aluno.Historico())})
        EXPECT_NE(objeto, nullptr);
    EXPECT_NE(aluno.AlunoTurma()->MovimentacaoOrigem(), nullptr);
    EXPECT_NE(aluno.AlunoTurma()->MovimentacaoDestino(), nullptr);
    // The blank history comes with its own list of grades, present but empty.
    EXPECT_TRUE(aluno.Historico()->ListaSeriesHistorico()->Vazia());
}

// Fills the lists with one row each, also one level down, so that a missing release anywhere in
// the chain shows up as a leak.
TEST(Aluno, LiberaTudoQuePossui)
{
    // Everything hung on a student is freed with it (LeakSanitizer checks).
    auto aluno = std::make_unique<TAluno>();
    aluno->Transportes()->Adiciona(std::make_unique<TItem>());
    aluno->AlunosTurmas()->Adiciona(std::make_unique<TAlunoTurma>());
    aluno->AlunosTurmasComp()->Adicionar(std::make_unique<TAlunoTurmaComp>());
    aluno->AlunosTurmasAEE()->Adiciona(std::make_unique<TAlunoTurmaAEE>());
    // The nested row must be added before the move below, which leaves this pointer null.
    auto censo = std::make_unique<TAlunoEscolaCenso>();
    censo->AlunosTurmasComp()->Adiciona(std::make_unique<TAlunoTurmaComp>());
    aluno->EscolasCenso()->Adiciona(std::move(censo));
    aluno->Ocorrencias()->Adiciona(std::make_unique<TOcorrencia>());
    aluno->Movimentacoes()->Adiciona(std::make_unique<TMovimentacaoAluno>());
    auto anexo = std::make_unique<TAnexoAluno>();
    // The loaded flag follows the content: false for a new attachment, true once SetArquivo has
    // been given bytes. Both checks need the pointer before it is moved into the list.
    EXPECT_FALSE(anexo->ArquivoCarregado());
    anexo->SetArquivo(QByteArray(100, 'x'));
    EXPECT_TRUE(anexo->ArquivoCarregado());
    aluno->Anexos()->Adiciona(std::move(anexo));
    aluno->Notas()->Adiciona(std::make_unique<TNota>());
    aluno->SubNotas()->Adiciona(std::make_unique<TSubNota>());
    aluno->Medias()->Adiciona(std::make_unique<TMedia>());

    // SetHistorico takes ownership and replaces the history the student was created with, which
    // has to be freed at that moment.
    auto transferencia = std::make_unique<THistorico>();
    transferencia->SetTipo(EnTipoHistorico::TipoDocTransferencia);
    aluno->SetHistorico(std::move(transferencia));
    EXPECT_EQ(aluno->Historico()->Tipo(), EnTipoHistorico::TipoDocTransferencia);
    // Passing null does not leave the student without a history: a blank one takes its place, so
    // Historico() keeps its promise of being non-null. The ASSERT guards the dereference that
    // follows it.
    aluno->SetHistorico(nullptr);
    ASSERT_NE(aluno->Historico(), nullptr);
    EXPECT_EQ(aluno->Historico()->Tipo(), EnTipoHistorico::NenhumTipoHistorico);
    // Destroys the student while its lists are still filled, which is the step this test is about.
    aluno.reset();
}

// The affective name replaces the registered one as soon as it is not empty. It is not trimmed
// first, so a single blank already wins over "MARIA JOSÉ".
TEST(Aluno, NomeExibicao)
{
    TAluno aluno;
    aluno.SetNome(U("MARIA JOSÉ"));
    EXPECT_EQ(aluno.NomeExibicao(), U("MARIA JOSÉ"));
    aluno.SetNomeAfetivo(U(" "));  // one blank is not empty
    EXPECT_EQ(aluno.NomeExibicao(), U(" "));
    aluno.SetNomeAfetivo(U("MARCOS"));
    EXPECT_EQ(aluno.NomeExibicao(), U("MARCOS"));
}

// The login is the student code padded with zeros to six digits; a longer code is kept whole,
// never cut. The last case does not fit in 32 bits, so it also guards the width of the code.
TEST(Aluno, LoginESenhaDeAcessoWeb)
{
    const struct {
        qint64 codigo;
        const char* login;
    } casos[] = {{42, "000042"}, {1234567, "1234567"}, {98765432109LL, "98765432109"}};
    for (const auto& c : casos) {
        TAluno aluno;
        aluno.SetCodigoAluno(c.codigo);
        aluno.GerarLogin();
        EXPECT_EQ(aluno.Login(), U(c.login));
    }

    // Two students with the same code and name must get different passwords, which shows that the
    // password is not computed from those two fields alone.
    TAluno a;
    a.SetCodigoAluno(42);
    a.SetNome(U("ANA"));
    a.GerarSenha();
    TAluno b;
    b.SetCodigoAluno(42);
    b.SetNome(U("ANA"));
    b.GerarSenha();
    EXPECT_EQ(a.NovaSenha().size(), 8);
    EXPECT_NE(a.NovaSenha(), b.NovaSenha());
    EXPECT_NE(a.NovaSenha(), a.Login());
    // Senha holds only the 32-digit digest the web portal reads.
    EXPECT_EQ(a.Senha().size(), 32);
    // NovaSenha keeps the plain password and Senha its digest, so GerarSenha has to set both from
    // the same text.
    EXPECT_EQ(a.Senha(), ControlUtils::MD5Hex(a.NovaSenha()));
    EXPECT_FALSE(a.Senha().contains(a.NovaSenha()));
}

// Only checked items count, and code 10 (high abilities) does not count by itself. With 10 and 3
// both checked the answer is true because of 3; with 10 checked and 3 unchecked it is false.
TEST(Aluno, PossuiDeficienciaOuTranstorno)
{
    const struct {
        const char* caso;
        std::initializer_list<std::pair<int, bool>> itens;  // code, checked
        bool esperado;
    } casos[] = {
        {"lista vazia", {}, false},
        {"só altas habilidades", {{10, true}, {3, false}}, false},
        {"altas habilidades e surdez", {{10, true}, {3, true}}, true},
        {"itens sem marca", {{1, false}, {9, false}}, false},
        {"autismo", {{9, true}}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TAluno aluno;
        for (const auto& [codigo, marcado] : c.itens) {
            auto item = std::make_unique<TItem>();
            item->SetCodigo(codigo);
            item->SetMarcado(marcado);
            aluno.Necessidades()->Adiciona(std::move(item));
        }
        EXPECT_EQ(aluno.PossuiDeficienciaOuTranstorno(), c.esperado);
    }
}

// The whole text must be an integer, apart from blanks around it; anything else gives 0 instead of
// the digits read so far, so "12A45" is 0 and not 12. The first value is beyond 32 bits.
TEST(Aluno, CodigosDe64BitsLidosDeTexto)
{
    EXPECT_EQ(TextoCadastros::Codigo64(U("123456789012")), 123456789012LL);
    EXPECT_EQ(TextoCadastros::Codigo64(U(" 42 ")), 42);
    EXPECT_EQ(TextoCadastros::Codigo64(U("12A45")), 0);
    EXPECT_EQ(TextoCadastros::Codigo64(QString()), 0);
    EXPECT_EQ(TextoCadastros::Codigo64(U("1.5")), 0);
    TAluno aluno;
    aluno.SetCodigoAlunoInep(TextoCadastros::Codigo64(U("ABC")));
    EXPECT_EQ(aluno.CodigoAlunoInep(), 0);
}

// Covers the searches of the student list, first on an empty list and then on four rows chosen so
// that a duplicate code and an uninformed answer both occur.
TEST(ListaAlunos, BuscasEPreMatriculados)
{
    TListaAlunos lista;
    EXPECT_EQ(lista.ObterPorCodigo(1), nullptr);
    EXPECT_FALSE(lista.PossuiNaoPreMatriculado());
    EXPECT_FALSE(lista.PossuiCursando());
    // With no match the result is an empty list, not null, so it can be dereferenced at once.
    EXPECT_TRUE(lista.PreMatriculadosPorCurso(1)->Vazia());

    // Rows 0 and 2 share a code to show which one a search returns. Row 2 is also "not informed",
    // which must count neither as pre-enrolled nor as not pre-enrolled.
    const struct {
        qint64 codigo;
        EnTipoBooleano::Valores preMatriculado;
        int curso;
        EnResultado::Valores resultado;
    } linhas[] = {
        {70000000001LL, EnTipoBooleano::BooleanoSim, 3, EnResultado::Aprovado},
        {70000000002LL, EnTipoBooleano::BooleanoSim, 4, EnResultado::Cursando},
        {70000000001LL, EnTipoBooleano::BooleanoNaoInformado, 3, EnResultado::Aprovado},
        {70000000004LL, EnTipoBooleano::BooleanoSim, 3, EnResultado::Aprovado},
    };
    for (const auto& l : linhas) {
        auto a = std::make_unique<TAluno>();
        a->SetCodigoAluno(l.codigo);
        a->SetPreMatriculado(l.preMatriculado);
        a->PreMatricula()->SetCodigoCurso(l.curso);
        a->SetResultadoFinal(l.resultado);
        lista.Adiciona(std::move(a));
    }
    EXPECT_EQ(lista.ObterPorCodigo(70000000001LL), lista.Item(0));  // the first of two
    EXPECT_EQ(lista.ObterPorCodigo(1), nullptr);
    EXPECT_TRUE(lista.PossuiCursando());
    EXPECT_FALSE(lista.PossuiNaoPreMatriculado());  // 255 is not "NÃO"
    // Rows 0, 2 and 3 are of course 3, but row 2 is not marked "SIM", so two remain, in their
    // original order.
    auto doCurso = lista.PreMatriculadosPorCurso(3);
    ASSERT_EQ(doCurso->Quantidade(), 2);
    EXPECT_EQ(doCurso->Item(0), lista.Item(0));
    EXPECT_EQ(doCurso->Item(1), lista.Item(3));
    // False with two entries present, so this flag is not about the count: the result only borrows
    // students that the source list owns, and destroying it must leave that list intact.
    EXPECT_FALSE(doCurso->PossuiItens());
    doCurso.reset();
    EXPECT_EQ(lista.Quantidade(), 4);

    // Changing row 2 from 255 to an explicit "NÃO" is what flips the answer.
    lista.Item(2)->SetPreMatriculado(EnTipoBooleano::BooleanoNao);
    EXPECT_TRUE(lista.PossuiNaoPreMatriculado());
}

TEST(ListasDoAluno, MatriculasCensoEMovimentacoes)
{
    // An index outside the list, negative or too large, gives null instead of failing.
    TListaAlunosTurmas turmas;
    EXPECT_EQ(turmas.Item(0), nullptr);
    turmas.Adiciona(std::make_unique<TAlunoTurma>());
    EXPECT_NE(turmas.Item(0), nullptr);
    EXPECT_EQ(turmas.Item(1), nullptr);
    EXPECT_EQ(turmas.Item(-1), nullptr);

    TListaAlunoEscolasCenso escolas;
    for (int escola : {5, 6}) {
        auto e = std::make_unique<TAlunoEscolaCenso>();
        e->SetCodigoEscola(escola);
        escolas.Adiciona(std::move(e));
    }
    EXPECT_EQ(escolas.PorCodigoEscola(6), escolas.Item(1));
    EXPECT_EQ(escolas.PorCodigoEscola(7), nullptr);

    // Atribuir copies the fields into the movement the enrolment already owns, so the source can
    // be a local object. The student code exceeds 32 bits to show that it is not narrowed on the
    // way.
    TMovimentacaoAluno origem;
    origem.SetCodigoAluno(80000000000LL);
    origem.SetCodigoMovimentacao(3);
    origem.SetMovimento(EnMovimentacaoAluno::MovimentoRemanejado);
    origem.SetData(TData(2024, 3, 1));
    origem.SetNomeTurmaRegular(U("1º ANO A"));
    TAlunoTurma matricula;
    matricula.MovimentacaoOrigem()->Atribuir(&origem);
    EXPECT_EQ(matricula.MovimentacaoOrigem()->CodigoAluno(), 80000000000LL);
    EXPECT_EQ(matricula.MovimentacaoOrigem()->Data(), TData(2024, 3, 1));
    EXPECT_EQ(matricula.MovimentacaoOrigem()->NomeTurmaRegular(), U("1º ANO A"));
    // A null source is ignored: the movement keeps the data copied before, here code 3, and is not
    // cleared.
    matricula.MovimentacaoOrigem()->Atribuir(nullptr);
    EXPECT_EQ(matricula.MovimentacaoOrigem()->CodigoMovimentacao(), 3);

    // The search by student code must compare all 64 bits; a code that is not in the list gives
    // null.
    TListaAlunosMatricula candidatos;
    auto c = std::make_unique<TAlunoMatricula>();
    c->SetCodigoAluno(90000000000LL);
    candidatos.Adiciona(std::move(c));
    EXPECT_NE(candidatos.PorCodigoAluno(90000000000LL), nullptr);
    EXPECT_EQ(candidatos.PorCodigoAluno(1), nullptr);

    TAlunoPreMatricula pre;
    EXPECT_EQ(pre.Acao(), EnAcao::Nenhuma);
}

// A new grade row means "nothing entered yet": it is marked as having no grade, its absences are
// -1 and its result object exists but is not informed. PossuiLancamento therefore has to be false.
TEST(Notas, PresetsDasNotas)
{
    TNota nota;
    EXPECT_TRUE(nota.SemNota());
    // -1 stands for absences not informed; 0 is a real entry, as the PossuiLancamento test shows.
    EXPECT_EQ(nota.Falta(), -1);
    EXPECT_TRUE(nota.Acao().Vazio());
    ASSERT_NE(nota.Aproveitamento(), nullptr);
    EXPECT_TRUE(nota.Aproveitamento()->IsNaoInformado());
    EXPECT_FALSE(nota.PossuiLancamento());

    TSubNota sub;  // pending until a grade or concept comes
    EXPECT_TRUE(sub.SemNota());
    ASSERT_NE(sub.Aproveitamento(), nullptr);

    TMedia media;
    EXPECT_NE(media.MediaParcial(), media.MediaAposRecuperacao());
    EXPECT_NE(media.Media(), nullptr);
    EXPECT_EQ(media.ResultadoFinal(), EnResultado::SemResultado);

    TAproveitamento conceito(U("B"), EnTipoAvaliacao::AvalConceito);
    conceito.SetCodigoConceito(4);
    // The copy must carry the text, the concept code and the evaluation type together, since the
    // text "B" alone does not tell which concept it is.
    TAproveitamento copia;
    copia.Atribuir(&conceito);
    EXPECT_EQ(copia.Nota(), U("B"));
    EXPECT_EQ(copia.CodigoConceito(), 4);
    EXPECT_EQ(copia.TipoAvaliacao(), EnTipoAvaliacao::AvalConceito);
    // Two grade texts are markers, not numbers: "-2" means exempt and "-1" not informed. "0" is a
    // real grade and must not be taken for a missing one.
    EXPECT_TRUE(TAproveitamento(U("-2"), EnTipoAvaliacao::AvalMedia).IsIsento());
    EXPECT_TRUE(TAproveitamento(U("-1"), EnTipoAvaliacao::AvalMedia).IsNaoInformado());
    EXPECT_FALSE(TAproveitamento(U("0"), EnTipoAvaliacao::AvalMedia).IsNaoInformado());
}

// One row of a grade table for the tests below. The text and semNota are set separately, so a row
// without a grade needs both an empty text and true; falta -1 means that no absences were
// informed.
struct LinhaNota {
    int periodo, disciplina;
    const char* nota;
    bool semNota;
    int falta;
    EnAcoes acao;
};

// Builds a grade list from the rows, keeping their order, and hands it to the caller. A call used
// inside an expectation lives until the end of that statement, so the list can be queried
// directly.
std::unique_ptr<TListaNotas> Notas(std::initializer_list<LinhaNota> linhas)
{
    auto lista = std::make_unique<TListaNotas>();
    for (const auto& l : linhas) {
        auto n = std::make_unique<TNota>();
        n->SetCodigoPeriodoLetivo(l.periodo);
        n->SetCodigoDisciplina(l.disciplina);
        n->Aproveitamento()->SetNota(QString::fromUtf8(l.nota));
        n->SetSemNota(l.semNota);
        n->SetFalta(l.falta);
        n->SetAcao(l.acao);
        lista->Adiciona(std::move(n));
    }
    return lista;
}

// A row counts as an entry when it has a grade or informed absences, zero included, unless
// exclusion is its only pending action. A single such row is enough for the list.
TEST(Notas, PossuiLancamento)
{
    const EnAcoes nada{};
    const EnAcoes exclusao{EnAcao::Exclusao};
    EXPECT_FALSE(Notas({})->PossuiLancamento());
    // Only absences: a row with null grade, no concept and 3 absences.
    EXPECT_TRUE(Notas({{1, 1, "", true, 3, nada}})->PossuiLancamento());
    EXPECT_FALSE(Notas({{1, 1, "", true, -1, nada}})->PossuiLancamento());
    EXPECT_TRUE(Notas({{1, 1, "7,5", false, -1, nada}})->PossuiLancamento());
    EXPECT_TRUE(Notas({{1, 1, "", true, 0, nada}})->PossuiLancamento());  // 0 absences informed
    EXPECT_FALSE(Notas({{1, 1, "7,5", false, 2, exclusao}})->PossuiLancamento());
    // Exclusion together with alteration still counts, so the rule looks at the whole set of
    // actions and not just at whether exclusion is in it.
    EXPECT_TRUE(Notas({{1, 1, "7,5", false, 2, {EnAcao::Exclusao, EnAcao::Alteracao}}})->PossuiLancamento());
    // The first row has neither grade nor absences; the one absence of the second decides.
    EXPECT_TRUE(Notas({{1, 1, "", true, -1, nada}, {1, 2, "", true, 1, nada}})->PossuiLancamento());
}

// Three periods separate the cases: an ordinary one, one whose only row is pending exclusion, and
// one with absences but no grade.
TEST(Notas, BuscasETotais)
{
    const EnAcoes nada{};
    auto lista = Notas({{1, 10, "7,0", false, 2, nada},
                        {1, 20, "", true, -1, nada},
                        {1, 30, "", true, 0, nada},
                        {2, 10, "8,0", false, 5, {EnAcao::Exclusao}},
                        {3, 10, "", true, 4, nada}});
    // The -1 must be skipped, not added: the total is 2 + 0 = 2, where a plain sum would give 1.
    EXPECT_EQ(lista->TotalFaltasPeriodo(1), 2);  // absences 2, -1 and 0
    // Absences of a row pending exclusion are still added, although PossuiNotaPeriodo below
    // ignores the grade of that same row.
    EXPECT_EQ(lista->TotalFaltasPeriodo(2), 5);
    EXPECT_EQ(lista->TotalFaltasPeriodo(9), 0);
    // The period's code comes first.
    EXPECT_EQ(lista->PorDisciplinaPeriodo(2, 10)->Aproveitamento()->Nota(), U("8,0"));
    // Both arguments are integers, so swapping them compiles; no row has period 10 and the search
    // gives null.
    EXPECT_EQ(lista->PorDisciplinaPeriodo(10, 2), nullptr);
    EXPECT_TRUE(lista->PossuiNotaPeriodo(1));
    EXPECT_FALSE(lista->PossuiNotaPeriodo(2));  // its only grade is pending exclusion
    EXPECT_FALSE(lista->PossuiNotaPeriodo(3));  // absences only

    // The same argument order holds for partial grades: period first, then the sub-discipline.
    TListaSubNotas subNotas;
    for (int item : {5, 6}) {
        auto s = std::make_unique<TSubNota>();
        s->SetCodigoPeriodoLetivo(1);
        s->SetCodigoSubDisciplina(item);
        subNotas.Adiciona(std::move(s));
    }
    EXPECT_EQ(subNotas.PorPeriodoSubDisciplina(1, 6), subNotas.Item(1));
    EXPECT_EQ(subNotas.PorPeriodoSubDisciplina(6, 1), nullptr);

    // Averages are searched by discipline alone, without a period; a discipline that has no row
    // gives null.
    TListaMedias medias;
    auto m = std::make_unique<TMedia>();
    m->SetCodigoDisciplina(10);
    m->SetResultadoFinal(EnResultado::Aprovado);
    medias.Adiciona(std::move(m));
    EXPECT_EQ(medias.PorDisciplina(10)->ResultadoFinal(), EnResultado::Aprovado);
    EXPECT_EQ(medias.PorDisciplina(11), nullptr);
}

}  // namespace
