/*
 * Describes menus as constant data joined by action name: the enrolment, cancellation and tool
 * tables give captions and shortcuts, kVisibilidade adds a bit mask of views, and kItensGrade ties
 * pop-up items to the same names. The compiler does not check these text joins, so renaming an
 * action means changing each table that names it. The legend, month and grouping tables instead
 * map an action to a filter, a caption or a key. Nothing here changes at run time.
 */
#pragma once
// The student query window's own actions as tables: the drop-downs'
// entries, the tools and their permissions, where each entry shows, the
// grid's pop-up items, the legend's and the months' quick filters and the
// grouping keys. The window (UntUIConsultaAlunos.cpp) builds from them.
#include "UntAgrupamentoAlunos.h"

#include <QKeyCombination>

#include <initializer_list>
#include <utility>

// The student actions of the drop-downs: name, caption, shortcut.
struct TAcaoAluno {
    const char* Nome;
    // An & marks the next letter as the Qt mnemonic; keep those letters distinct within one
    // drop-down.
    const char* Texto;
    // An entry written {} gets Qt::Key_unknown without modifiers, not zero, and that value marks
    // it as having no shortcut. Keep real combinations unique across the tables, since Qt triggers
    // neither action when two active ones share a shortcut.
    QKeyCombination Atalho;
};

namespace AcoesConsultaAlunos {

// A set of the views 0 to 5, one bit each.
constexpr unsigned Visoes(std::initializer_list<int> visoes)
{
    unsigned bits = 0;
    // A repeated view is harmless because its bit is only set again. Views must stay below the bit
    // width of unsigned, and an empty list leaves 0, which is no view.
    for (int v : visoes)
        bits |= 1u << v;
    // Visoes({0, 3, 4, 5}) gives 1 + 8 + 16 + 32 = 57. View 3 tests bit 8 and is found; view 1
    // tests bit 2 and is not.
    return bits;
}

// Ctrl with a letter acts on the selected student, and adding Alt gives the batch form of the same
// action. The batch form never shows in more views than its single form: regular enrolment has
// views 0 to 4 for one student, 0 to 3 for several.
inline const TAcaoAluno kMatricula[] = {
    {"ActMatricularAluno", "Matricular o aluno selecionado em turma regular", Qt::CTRL | Qt::Key_M},
    {"ActMatricularAlunos", "Matricular os alunos em turma regular", Qt::CTRL | Qt::ALT | Qt::Key_M},
    {"ActMatricularAlunoEmTurmaComplementar", "Matricular o aluno selecionado em turma de atividade complementar",
     Qt::CTRL | Qt::Key_T},
    {"ActMatricularAlunosEmTurmaComplementar", "Matricular os alunos em turma de atividade complementar",
     Qt::CTRL | Qt::ALT | Qt::Key_T},
    {"ActMatricularAlunoEmTurmaAEE", "Matricular o aluno selecionado em turma de AEE", Qt::CTRL | Qt::Key_D},
    {"ActMatricularAlunosEmTurmaAEE", "Matricular os alunos em turma de AEE", Qt::CTRL | Qt::ALT | Qt::Key_D},
    {"ActPreMatricularAluno",
     "Pré-matricular/Rematricular para o ano seguinte o aluno selecionado em turma regular", Qt::CTRL | Qt::Key_O},
    {"ActPreMatricularAlunos", "Pré-matricular/Rematricular para o ano seguinte os alunos em turma regular",
     Qt::CTRL | Qt::ALT | Qt::Key_O},
};

// The mask of the parent ActCancelarMovimento is the union of these three: {0, 4}, {0, 1, 4} and
// {0, 2, 4} give {0, 1, 2, 4}. Widening one of them to view 3 means widening the parent too.
inline const TAcaoAluno kCancelamento[] = {
    {"ActCancelarMovimentoRegular", "&Cancelar movimento do aluno selecionado em turma regular", Qt::CTRL | Qt::Key_C},
    {"ActCancelarMovimentoComp", "Ca&ncelar movimento do aluno selecionado em turma de atividade complementar", {}},
    {"ActCancelarMovimentoAEE", "C&ancelar movimento do aluno selecionado em turma de AEE", {}},
};

// The tools of the tools module, each with its permission there (none: the
// export, which needs only "Ferramentas").
struct TFerramenta {
    TAcaoAluno Acao;
    // Rows may share a permission: "Gerar resultado final" stands behind four entries, so it
    // cannot be granted for one class kind alone.
    const char* Permissao;
};

// ActExcluirPreMatriculas is the only tool shown in view 3, and so the only reason ActFerramentas
// includes that view.
inline const TFerramenta kFerramentas[] = {
    {{"ActLancarNotas", "&Lançar notas", Qt::CTRL | Qt::Key_N}, "Lançar notas"},
    {{"ActGerarResultadoFinal", "&Gerar resultado final do aluno selecionado em turma regular", Qt::CTRL | Qt::Key_G},
     "Gerar resultado final"},
    {{"ActGerarResultadoFinalAlunos", "Ge&rar resultado final dos alunos em turma regular",
      Qt::CTRL | Qt::ALT | Qt::Key_G},
     "Gerar resultado final"},
    {{"ActGerarResultadoFinalComp", "Gerar re&sultado final do aluno selecionado em turma de atividade complementar",
      {}},
     "Gerar resultado final"},
    {{"ActGerarResultadoFinalAEE", "Gerar res&ultado final do aluno selecionado em turma de AEE", {}},
     "Gerar resultado final"},
    {{"ActFinalizar", "&Finalizar período letivo", Qt::CTRL | Qt::Key_Z}, "Finalizar período letivo do aluno"},
    {{"ActCancelarFinalizacao", "&Cancelar finalização do período letivo", Qt::CTRL | Qt::ALT | Qt::Key_Z},
     "Cancelar finalização do período letivo do aluno"},
    {{"ActExcluirPreMatriculas", "E&xcluir pré-matrículas/rematrículas não efetuadas", Qt::CTRL | Qt::ALT | Qt::Key_U},
     "Excluir pré-matrículas/rematrículas não efetuadas"},
};

// Where each view-dependent entry shows (the others show in every view).
inline const std::pair<const char*, unsigned> kVisibilidade[] = {
    {"ActPorCurso", Visoes({0, 3, 4, 5})},
    {"ActPorSerie", Visoes({0, 3, 4, 5})},
    {"ActExibirAniversariantes", Visoes({0, 3})},
    {"ActMatricular", Visoes({0, 1, 2, 3, 4})},
    {"ActMatricularAluno", Visoes({0, 1, 2, 3, 4})},
    {"ActFerramentas", Visoes({0, 1, 2, 3, 4})},
    {"ActMatricularAlunos", Visoes({0, 1, 2, 3})},
    {"ActPreMatricularAluno", Visoes({0})},
    {"ActPreMatricularAlunos", Visoes({0})},
    {"ActMatricularAlunosEmTurmaAEE", Visoes({0})},
    {"ActLancarNotas", Visoes({0})},
    {"ActGerarResultadoFinalAlunos", Visoes({0})},
    {"ActFinalizar", Visoes({0})},
    {"ActCancelarFinalizacao", Visoes({0})},
    {"ActImprimirBoletins", Visoes({0})},
    {"ActImprimirBoletimAluno", Visoes({0})},
    {"ActMatricularAlunoEmTurmaComplementar", Visoes({0, 1, 4})},
    {"ActCancelarMovimentoComp", Visoes({0, 1, 4})},
    {"ActGerarResultadoFinalComp", Visoes({0, 1, 4})},
    {"ActMatricularAlunosEmTurmaComplementar", Visoes({0, 1})},
    {"ActMatricularAlunoEmTurmaAEE", Visoes({0, 4})},
    {"ActCancelarMovimentoRegular", Visoes({0, 4})},
    {"ActGerarResultadoFinal", Visoes({0, 4})},
    {"ActCancelarMovimento", Visoes({0, 1, 2, 4})},
    {"ActCancelarMovimentoAEE", Visoes({0, 2, 4})},
    {"ActGerarResultadoFinalAEE", Visoes({0, 2, 4})},
    {"ActExcluirPreMatriculas", Visoes({3})},
};

// The grid's pop-up menu: each item runs its action and follows it (shown
// and enabled with it); null for a separator.
inline const std::pair<const char*, const char*> kItensGrade[] = {
    {"PmiMatricularAluno", "ActMatricularAluno"},
    {"PmiMatricularAlunoEmTurmaComplementar", "ActMatricularAlunoEmTurmaComplementar"},
    {"PmiMatricularAlunoEmTurmaAEE", "ActMatricularAlunoEmTurmaAEE"},
    {"PmiPreMatricularAluno", "ActPreMatricularAluno"},
    {nullptr, nullptr},
    {"PmiGerarResultadoFinal", "ActGerarResultadoFinal"},
    {"PmiGerarResultadoFinalComp", "ActGerarResultadoFinalComp"},
    {"PmiGerarResultadoFinalAEE", "ActGerarResultadoFinalAEE"},
    {nullptr, nullptr},
    {"PmiCancelarMovimentoRegular", "ActCancelarMovimentoRegular"},
    {"PmiCancelarMovimentoComp", "ActCancelarMovimentoComp"},
    {"PmiCancelarMovimentoAEE", "ActCancelarMovimentoAEE"},
    {nullptr, nullptr},
    {"PmiLancarNotas", "ActLancarNotas"},
    {"PmiFinalizar", "ActFinalizar"},
    {"PmiCancelarFinalizacao", "ActCancelarFinalizacao"},
    {nullptr, nullptr},
    {"PmiImprimirBoletimAluno", "ActImprimirBoletimAluno"},
    {"PmiImprimirFichaMatriculaAluno", "ActImprimirFichaMatriculaAluno"},
};

// The legend of views 0 to 3, entry by entry: its action and quick filter.
struct TLegenda {
    const char* Acao;
    // Null in the ActTodos row, which carries no filter; the other rows name the kind of filter
    // that Opcao refines.
    const char* Tipo;
    const char* Opcao;
};

// Option spelling follows the type: unaccented lower case for "matricula", upper case for
// "resultado". These strings are keys, not captions, so do not tidy them.
inline const TLegenda kLegendas[] = {
    {"ActTodos", nullptr, nullptr},
    {"ActMatriculado", "matricula", "matriculado"},
    {"ActNaoMatriculado", "matricula", "nao matriculado"},
    {"ActTransferido", "resultado", "TRANSFERIDO"},
    {"ActAprovado", "resultado", "APROVADO"},
    {"ActPromovido", "resultado", "PROMOVIDO"},
    {"ActReprovado", "resultado", "REPROVADO"},
    {"ActRetido", "resultado", "RETIDO"},
    {"ActFalecido", "resultado", "FALECIDO"},
    {"ActEvadido", "resultado", "EVADIDO"},
    {"ActDesistente", "resultado", "DESISTENTE"},
    {"ActRecebido", "recebido", ""},
};

// Both censuses use the same two options, so Opcao means nothing without Tipo: "enviado" alone
// does not tell the initial census from the final one.
inline const TLegenda kLegendasCenso[] = {
    {"ActEnviadoCensoInicial", "censo inicial", "enviado"},
    {"ActNaoEnviadoCensoInicial", "censo inicial", "nao enviado"},
    {"ActEnviadoCensoFinal", "censo final", "enviado"},
    {"ActNaoEnviadoCensoFinal", "censo final", "nao enviado"},
};

// Calendar order matters because no month number is stored: index 2 is March, month 3, so a number
// taken from the position needs one added.
inline const std::pair<const char*, const char*> kMeses[] = {
    {"ActJaneiro", "&Janeiro"}, {"ActFevereiro", "&Fevereiro"}, {"ActMarco", "&Março"},
    {"ActAbril", "&Abril"},     {"ActMaio", "Ma&io"},           {"ActJunho", "J&unho"},
    {"ActJulho", "Ju&lho"},     {"ActAgosto", "A&gosto"},       {"ActSetembro", "&Setembro"},
    {"ActOutubro", "&Outubro"}, {"ActNovembro", "&Novembro"},   {"ActDezembro", "&Dezembro"},
};

// Views 1 and 2 have no course or series column, so ChaveOferecida refuses those keys there and
// kVisibilidade hides ActPorCurso and ActPorSerie; keep the two in step. Storing addresses avoids
// copying a QString that may not be constructed yet during static initialisation.
inline const std::pair<const char*, const QString*> kAgrupamentos[] = {
    {"ActPorEscola", &AgrupamentoAlunos::kEscola},
    {"ActPorCurso", &AgrupamentoAlunos::kCurso},
    {"ActPorSerie", &AgrupamentoAlunos::kSerie},
    {"ActPorTurma", &AgrupamentoAlunos::kTurma},
};

}
