/*
 * The checks are built as an X-macro table: a group macro applies the macro it is given to each of
 * its rows, made of class, method, module key and action text. This header expands the groups into
 * classes of static methods, and ClsPermissoes.cpp expands the joined table into their bodies and
 * into the list of Checagens. A new row therefore reaches all three places by itself, while a new
 * group also needs a class and an entry in VELKOR_PERMISSOES. At run time a window calls a static
 * method, which hands its key and text to TLGControleAcesso.
 */
#pragma once
// The named permission checks of the windows, in fifteen groups. Each check
// is TLGControleAcesso::TemPermissao of its key and action text; a module's
// tools are all kept under the key "Ferramentas", whatever module offers them.
// The checks hold no state: they ask the logged user's profile.
//
// The list below is the one table of the checks: it declares the classes,
// defines the checks and gives Permissoes::Checagens() for whoever needs them
// all (the permission tree must be able to grant every one of them).
#include "EnumModulos.h"

#include <QString>
#include <vector>

// X(Grupo, Operacao, Chave, "texto da ação")
#define VELKOR_PERMISSOES_CALENDARIO(X) \
    X(TPermissaoCalendario, Incluir, ModuloCalendarios, "Incluir") \
    X(TPermissaoCalendario, Excluir, ModuloCalendarios, "Excluir") \
    X(TPermissaoCalendario, Alterar, ModuloCalendarios, "Alterar") \
    X(TPermissaoCalendario, Visualizar, ModuloCalendarios, "Visualizar") \
    X(TPermissaoCalendario, Exibir, ModuloCalendarios, "Exibir") \
    X(TPermissaoCalendario, Filtros, ModuloCalendarios, "Filtros") \
    X(TPermissaoCalendario, Imprimir, ModuloCalendarios, "Imprimir") \
    X(TPermissaoCalendario, Ferramentas, ModuloCalendarios, "Ferramentas")

// The class and the key are independent. The last row belongs to the course class but is asked
// under ModuloFerramentas, so it is a different question from the Ferramentas row, which uses
// ModuloCursos.
#define VELKOR_PERMISSOES_CURSO(X) \
    X(TPermissaoCurso, Incluir, ModuloCursos, "Incluir") \
    X(TPermissaoCurso, Excluir, ModuloCursos, "Excluir") \
    X(TPermissaoCurso, Alterar, ModuloCursos, "Alterar") \
    X(TPermissaoCurso, Visualizar, ModuloCursos, "Visualizar") \
    X(TPermissaoCurso, Exibir, ModuloCursos, "Exibir") \
    X(TPermissaoCurso, Filtros, ModuloCursos, "Filtros") \
    X(TPermissaoCurso, Imprimir, ModuloCursos, "Imprimir") \
    X(TPermissaoCurso, Ferramentas, ModuloCursos, "Ferramentas") \
    X(TPermissaoCurso, Series, ModuloCursos, "Séries") \
    X(TPermissaoCurso, PeriodosLetivos, ModuloCursos, "Períodos letivos") \
    X(TPermissaoCurso, FinalizarPeriodoLetivoDoCurso, ModuloFerramentas, "Finalizar período letivo do curso")

// This group has four rows, so a call such as TPermissaoSerie::Exibir() does not compile.
// TPermissaoCurso::Series is a separate check, asked under ModuloCursos.
#define VELKOR_PERMISSOES_SERIE(X) \
    X(TPermissaoSerie, Incluir, ModuloSeries, "Incluir") \
    X(TPermissaoSerie, Excluir, ModuloSeries, "Excluir") \
    X(TPermissaoSerie, Alterar, ModuloSeries, "Alterar") \
    X(TPermissaoSerie, Visualizar, ModuloSeries, "Visualizar")

// The texts repeat from group to group, and the key tells them apart: "Incluir" here and "Incluir"
// for classes differ only in ModuloEscolas against ModuloTurmas.
#define VELKOR_PERMISSOES_ESCOLA(X) \
    X(TPermissaoEscola, Incluir, ModuloEscolas, "Incluir") \
    X(TPermissaoEscola, Excluir, ModuloEscolas, "Excluir") \
    X(TPermissaoEscola, Alterar, ModuloEscolas, "Alterar") \
    X(TPermissaoEscola, Visualizar, ModuloEscolas, "Visualizar") \
    X(TPermissaoEscola, Exibir, ModuloEscolas, "Exibir") \
    X(TPermissaoEscola, Filtros, ModuloEscolas, "Filtros") \
    X(TPermissaoEscola, Imprimir, ModuloEscolas, "Imprimir") \
    X(TPermissaoEscola, Ferramentas, ModuloEscolas, "Ferramentas")

// The backslashes join the rows into one line before comments are removed, so a // comment inside
// the macro would swallow the rows after it. A row added at the end needs a backslash on the row
// before it.
#define VELKOR_PERMISSOES_SERVIDOR(X) \
    X(TPermissaoServidor, Incluir, ModuloServidores, "Incluir") \
    X(TPermissaoServidor, Excluir, ModuloServidores, "Excluir") \
    X(TPermissaoServidor, Alterar, ModuloServidores, "Alterar") \
    X(TPermissaoServidor, Visualizar, ModuloServidores, "Visualizar") \
    X(TPermissaoServidor, Exibir, ModuloServidores, "Exibir") \
    X(TPermissaoServidor, Filtros, ModuloServidores, "Filtros") \
    X(TPermissaoServidor, Imprimir, ModuloServidores, "Imprimir") \
    X(TPermissaoServidor, Ferramentas, ModuloServidores, "Ferramentas")

// The last seven rows share ModuloFerramentas with rows of other groups, so their texts must
// differ across the whole table. That is why the endings matter: "Finalizar período letivo da
// turma" here, "do curso" and "do aluno" in the other groups.
#define VELKOR_PERMISSOES_TURMA(X) \
    X(TPermissaoTurma, Incluir, ModuloTurmas, "Incluir") \
    X(TPermissaoTurma, Excluir, ModuloTurmas, "Excluir") \
    X(TPermissaoTurma, Alterar, ModuloTurmas, "Alterar") \
    X(TPermissaoTurma, Visualizar, ModuloTurmas, "Visualizar") \
    X(TPermissaoTurma, Exibir, ModuloTurmas, "Exibir") \
    X(TPermissaoTurma, Filtros, ModuloTurmas, "Filtros") \
    X(TPermissaoTurma, Imprimir, ModuloTurmas, "Imprimir") \
    X(TPermissaoTurma, Ferramentas, ModuloTurmas, "Ferramentas") \
    X(TPermissaoTurma, Alunos, ModuloTurmas, "Alunos") \
    X(TPermissaoTurma, Professores, ModuloTurmas, "Professores") \
    X(TPermissaoTurma, AulasDadas, ModuloTurmas, "Aulas dadas") \
    X(TPermissaoTurma, LancarNotasEAulasDadas, ModuloFerramentas, "Lançar notas e aulas dadas") \
    X(TPermissaoTurma, RemanejarAlunos, ModuloFerramentas, "Remanejar alunos") \
    X(TPermissaoTurma, ImportarDiariosDeClasse, ModuloFerramentas, "Importar diários de classe") \
    X(TPermissaoTurma, FinalizarPeriodoLetivoDaTurma, ModuloFerramentas, "Finalizar período letivo da turma") \
    X(TPermissaoTurma, FinalizarTurmasDeAtividadesComplementares, ModuloFerramentas, "Finalizar turmas de atividades complementares") \
    X(TPermissaoTurma, FinalizarTurmasDeAEE, ModuloFerramentas, "Finalizar turmas de AEE") \
    X(TPermissaoTurma, CancelarFinalizacaoDoPeriodoLetivoDaTurma, ModuloFerramentas, "Cancelar finalização do período letivo da turma")

// The text goes to the check exactly as written, with accents, hyphens and slashes that a method
// name cannot hold, so changing it changes the permission being asked for. "Lançar notas" here and
// "Lançar notas e aulas dadas" in the class group share a key and are told apart by the full text
// alone.
#define VELKOR_PERMISSOES_ALUNO(X) \
    X(TPermissaoAluno, Incluir, ModuloAlunos, "Incluir") \
    X(TPermissaoAluno, Excluir, ModuloAlunos, "Excluir") \
    X(TPermissaoAluno, Alterar, ModuloAlunos, "Alterar") \
    X(TPermissaoAluno, Visualizar, ModuloAlunos, "Visualizar") \
    X(TPermissaoAluno, Exibir, ModuloAlunos, "Exibir") \
    X(TPermissaoAluno, Filtros, ModuloAlunos, "Filtros") \
    X(TPermissaoAluno, Imprimir, ModuloAlunos, "Imprimir") \
    X(TPermissaoAluno, Matricular, ModuloAlunos, "Matricular") \
    X(TPermissaoAluno, CancelarMovimento, ModuloAlunos, "Cancelar movimento") \
    X(TPermissaoAluno, Ferramentas, ModuloAlunos, "Ferramentas") \
    X(TPermissaoAluno, LancarNotas, ModuloFerramentas, "Lançar notas") \
    X(TPermissaoAluno, GerarResultadoFinal, ModuloFerramentas, "Gerar resultado final") \
    X(TPermissaoAluno, FinalizarPeriodoLetivoDoAluno, ModuloFerramentas, "Finalizar período letivo do aluno") \
    X(TPermissaoAluno, CancelarFinalizacaoDoPeriodoLetivoDoAluno, ModuloFerramentas, "Cancelar finalização do período letivo do aluno") \
    X(TPermissaoAluno, ExcluirPreMatriculasRematriculasNaoEfetuadas, ModuloFerramentas, "Excluir pré-matrículas/rematrículas não efetuadas")

// The order of the rows sets their order in Checagens and has no effect on what a check answers.
#define VELKOR_PERMISSOES_HISTORICO(X) \
    X(TPermissaoHistorico, Incluir, ModuloHistoricos, "Incluir") \
    X(TPermissaoHistorico, Excluir, ModuloHistoricos, "Excluir") \
    X(TPermissaoHistorico, Alterar, ModuloHistoricos, "Alterar") \
    X(TPermissaoHistorico, Visualizar, ModuloHistoricos, "Visualizar") \
    X(TPermissaoHistorico, Exibir, ModuloHistoricos, "Exibir") \
    X(TPermissaoHistorico, Filtros, ModuloHistoricos, "Filtros") \
    X(TPermissaoHistorico, Imprimir, ModuloHistoricos, "Imprimir") \
    X(TPermissaoHistorico, Ferramentas, ModuloHistoricos, "Ferramentas")

// There is no Incluir row, so code cannot ask for that permission on transfers. Exporting is asked
// under ModuloFerramentas, apart from the module's own rows.
#define VELKOR_PERMISSOES_TRANSFERENCIA(X) \
    X(TPermissaoTransferencia, Excluir, ModuloTransferencias, "Excluir") \
    X(TPermissaoTransferencia, Alterar, ModuloTransferencias, "Alterar") \
    X(TPermissaoTransferencia, Visualizar, ModuloTransferencias, "Visualizar") \
    X(TPermissaoTransferencia, Exibir, ModuloTransferencias, "Exibir") \
    X(TPermissaoTransferencia, Filtros, ModuloTransferencias, "Filtros") \
    X(TPermissaoTransferencia, Imprimir, ModuloTransferencias, "Imprimir") \
    X(TPermissaoTransferencia, Ferramentas, ModuloTransferencias, "Ferramentas") \
    X(TPermissaoTransferencia, ExportarTransferencia, ModuloFerramentas, "Exportar transferência")

// With neither Incluir nor Excluir, this group can only ask about changing, viewing, filtering,
// printing and tools.
#define VELKOR_PERMISSOES_ATA(X) \
    X(TPermissaoAta, Alterar, ModuloAtas, "Alterar") \
    X(TPermissaoAta, Visualizar, ModuloAtas, "Visualizar") \
    X(TPermissaoAta, Exibir, ModuloAtas, "Exibir") \
    X(TPermissaoAta, Filtros, ModuloAtas, "Filtros") \
    X(TPermissaoAta, Imprimir, ModuloAtas, "Imprimir") \
    X(TPermissaoAta, Ferramentas, ModuloAtas, "Ferramentas")

// Duplicar is a permission of its own and is not implied by Incluir. "Emprestar" and "Devolver"
// are short texts under the shared key ModuloFerramentas, so no other group can use them there
// with another meaning.
#define VELKOR_PERMISSOES_LIVRO(X) \
    X(TPermissaoLivro, Incluir, ModuloLivros, "Incluir") \
    X(TPermissaoLivro, Duplicar, ModuloLivros, "Duplicar") \
    X(TPermissaoLivro, Excluir, ModuloLivros, "Excluir") \
    X(TPermissaoLivro, Alterar, ModuloLivros, "Alterar") \
    X(TPermissaoLivro, Visualizar, ModuloLivros, "Visualizar") \
    X(TPermissaoLivro, Exibir, ModuloLivros, "Exibir") \
    X(TPermissaoLivro, Filtros, ModuloLivros, "Filtros") \
    X(TPermissaoLivro, Imprimir, ModuloLivros, "Imprimir") \
    X(TPermissaoLivro, Ferramentas, ModuloLivros, "Ferramentas") \
    X(TPermissaoLivro, Emprestar, ModuloFerramentas, "Emprestar") \
    X(TPermissaoLivro, Devolver, ModuloFerramentas, "Devolver")

#define VELKOR_PERMISSOES_PRODUTO(X) \
    X(TPermissaoProduto, Incluir, ModuloProdutos, "Incluir") \
    X(TPermissaoProduto, Excluir, ModuloProdutos, "Excluir") \
    X(TPermissaoProduto, Alterar, ModuloProdutos, "Alterar") \
    X(TPermissaoProduto, Visualizar, ModuloProdutos, "Visualizar") \
    X(TPermissaoProduto, Exibir, ModuloProdutos, "Exibir") \
    X(TPermissaoProduto, Filtros, ModuloProdutos, "Filtros") \
    X(TPermissaoProduto, Imprimir, ModuloProdutos, "Imprimir") \
    X(TPermissaoProduto, Ferramentas, ModuloProdutos, "Ferramentas")

// The macro's suffix is only a label for the preprocessor. The class name and the key in each row
// are what reach the code, so they are spelled out in full.
#define VELKOR_PERMISSOES_MOVESTOQUE(X) \
    X(TPermissaoMovEstoque, Incluir, ModuloMovimentacaoEstoque, "Incluir") \
    X(TPermissaoMovEstoque, Excluir, ModuloMovimentacaoEstoque, "Excluir") \
    X(TPermissaoMovEstoque, Alterar, ModuloMovimentacaoEstoque, "Alterar") \
    X(TPermissaoMovEstoque, Visualizar, ModuloMovimentacaoEstoque, "Visualizar") \
    X(TPermissaoMovEstoque, Exibir, ModuloMovimentacaoEstoque, "Exibir") \
    X(TPermissaoMovEstoque, Filtros, ModuloMovimentacaoEstoque, "Filtros") \
    X(TPermissaoMovEstoque, Imprimir, ModuloMovimentacaoEstoque, "Imprimir") \
    X(TPermissaoMovEstoque, Ferramentas, ModuloMovimentacaoEstoque, "Ferramentas")

#define VELKOR_PERMISSOES_REFEICAO(X) \
    X(TPermissaoRefeicao, Incluir, ModuloRefeicoes, "Incluir") \
    X(TPermissaoRefeicao, Excluir, ModuloRefeicoes, "Excluir") \
    X(TPermissaoRefeicao, Alterar, ModuloRefeicoes, "Alterar") \
    X(TPermissaoRefeicao, Visualizar, ModuloRefeicoes, "Visualizar") \
    X(TPermissaoRefeicao, Exibir, ModuloRefeicoes, "Exibir") \
    X(TPermissaoRefeicao, Filtros, ModuloRefeicoes, "Filtros") \
    X(TPermissaoRefeicao, Imprimir, ModuloRefeicoes, "Imprimir") \
    X(TPermissaoRefeicao, Ferramentas, ModuloRefeicoes, "Ferramentas")

// The log of actions has no row for adding, changing or deleting.
#define VELKOR_PERMISSOES_ACAO(X) \
    X(TPermissaoAcao, Exibir, ModuloLogAcoes, "Exibir") \
    X(TPermissaoAcao, Filtros, ModuloLogAcoes, "Filtros") \
    X(TPermissaoAcao, Imprimir, ModuloLogAcoes, "Imprimir") \
    X(TPermissaoAcao, Ferramentas, ModuloLogAcoes, "Ferramentas")

// Joins the groups for the expansions that need the whole table. A group missing here would still
// have its class, but its methods would have no body, so calls to them would fail to link, and
// Checagens would not list them.
#define VELKOR_PERMISSOES(X) \
    VELKOR_PERMISSOES_CALENDARIO(X) \
    VELKOR_PERMISSOES_CURSO(X) \
    VELKOR_PERMISSOES_SERIE(X) \
    VELKOR_PERMISSOES_ESCOLA(X) \
    VELKOR_PERMISSOES_SERVIDOR(X) \
    VELKOR_PERMISSOES_TURMA(X) \
    VELKOR_PERMISSOES_ALUNO(X) \
    VELKOR_PERMISSOES_HISTORICO(X) \
    VELKOR_PERMISSOES_TRANSFERENCIA(X) \
    VELKOR_PERMISSOES_ATA(X) \
    VELKOR_PERMISSOES_LIVRO(X) \
    VELKOR_PERMISSOES_PRODUTO(X) \
    VELKOR_PERMISSOES_MOVESTOQUE(X) \
    VELKOR_PERMISSOES_REFEICAO(X) \
    VELKOR_PERMISSOES_ACAO(X)

// Only the method name is used here; the other columns are accepted so that one row fits every
// expansion. The row X(TPermissaoAta, Alterar, ModuloAtas, "Alterar") becomes static bool
// Alterar();
#define VELKOR_DECLARA_CHECAGEM(Grupo, Operacao, Chave, Texto) static bool Operacao();

// The methods are static, so a window asks without creating an object, and their addresses fit the
// plain function pointer in TChecagem.
class TPermissaoCalendario {
public:
    VELKOR_PERMISSOES_CALENDARIO(VELKOR_DECLARA_CHECAGEM)
};

// The first column of each row must name the class that expands the group: the body is defined as
// Grupo::Operacao, and a row naming another class would define a method which that class may not
// declare.
class TPermissaoCurso {
public:
    VELKOR_PERMISSOES_CURSO(VELKOR_DECLARA_CHECAGEM)
};

// Method names need to be unique only within a class. Incluir can appear in many groups, but twice
// in one group is a compile error.
class TPermissaoSerie {
public:
    VELKOR_PERMISSOES_SERIE(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoEscola {
public:
    VELKOR_PERMISSOES_ESCOLA(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoServidor {
public:
    VELKOR_PERMISSOES_SERVIDOR(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoTurma {
public:
    VELKOR_PERMISSOES_TURMA(VELKOR_DECLARA_CHECAGEM)
};

// For example, TPermissaoAluno::Matricular() asks for ModuloAlunos with "Matricular", while
// LancarNotas() asks for ModuloFerramentas with "Lançar notas".
class TPermissaoAluno {
public:
    VELKOR_PERMISSOES_ALUNO(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoHistorico {
public:
    VELKOR_PERMISSOES_HISTORICO(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoTransferencia {
public:
    VELKOR_PERMISSOES_TRANSFERENCIA(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoAta {
public:
    VELKOR_PERMISSOES_ATA(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoLivro {
public:
    VELKOR_PERMISSOES_LIVRO(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoProduto {
public:
    VELKOR_PERMISSOES_PRODUTO(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoMovEstoque {
public:
    VELKOR_PERMISSOES_MOVESTOQUE(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoRefeicao {
public:
    VELKOR_PERMISSOES_REFEICAO(VELKOR_DECLARA_CHECAGEM)
};

class TPermissaoAcao {
public:
    VELKOR_PERMISSOES_ACAO(VELKOR_DECLARA_CHECAGEM)
};

#undef VELKOR_DECLARA_CHECAGEM

namespace Permissoes {

// One row of the table as data. VELKOR_LISTA_CHECAGEM fills it by position, so the order of these
// fields must match the order of its braces.
struct TChecagem {
    // This and Operacao point to string literals made by the preprocessor's # operator; they last
    // for the whole run and must not be freed.
    const char* Grupo;     // "TPermissaoAluno"
    const char* Operacao;  // "Matricular"
    // Together with Acao this forms the pair that the check asks about; the two names above only
    // identify the method.
    EnModulos::Valores Chave;
    QString Acao;          // "Matricular"
    // Calling it asks the access control at that moment. The list stores the function and not an
    // answer, so it stays valid when the logged user changes.
    bool (*Checar)();
};

// Every named check, group by group, in the order the groups declare them.
const std::vector<TChecagem>& Checagens();

}
