/*
 * Gives each module code its display name from one constant table. The conversion runs one way,
 * from code to name, so whoever needs the code must keep it rather than recover it from the text.
 */
#include "EnumModulos.h"

#include "ClsBaseEnumeracao.h"

namespace EnModulos {

namespace {
// The table is handed out by const reference: callers share a single instance and cannot alter it.
const Enumeracao::TTabela& Tabela()
{
    // These names also serve as permission keys, so a reworded one no longer matches what a
    // profile holds under the old name. They must stay distinct as well, since two modules with
    // the same name would share one key. A new enum value needs its row here, or its name, and
    // with it its key, comes out empty.
    static const Enumeracao::TTabela tabela{
        {ModuloCalendarios, "Calendários escolares"},
        {ModuloCursos, "Cursos"},
        {ModuloEscolas, "Escolas"},
        {ModuloServidores, "Servidores"},
        {ModuloCursosEscola, "Cursos vinculados à escola"},
        {ModuloEscolasServidor, "Escolas vinculadas do servidor"},
        {ModuloTurmas, "Turmas"},
        {ModuloTurmasAEE, "Turmas AEE"},
        {ModuloTurmasComplementares, "Turmas complementares"},
        {ModuloAlunos, "Alunos"},
        {ModuloUsuarios, "Usuários"},
        {ModuloSeries, "Séries"},
        {ModuloDisciplinas, "Disciplinas"},
        {ModuloPeriodosLetivos, "Períodos letivos"},
        {ModuloNotas, "Notas"},
        {ModuloDocumentos, "Documentos"},
        {ModuloGraficos, "Gráficos"},
        {ModuloRelatorios, "Relatórios"},
        {ModuloCensoEscolar, "Censo escolar"},
        {ModuloFerramentas, "Ferramentas"},
        {ModuloHistoricos, "Históricos"},
        {ModuloTransferencias, "Transferências"},
        {ModuloAtas, "Atas de resultados finais"},
        {ModuloDesempenhoAlunos, "Desempenho dos alunos"},
        {ModuloDesempenhoTurmas, "Desempenho das turmas"},
        {ModuloAlunosTurmas, "Alunos X Turmas"},
        {ModuloDesempenhoEntreTurmas, "Desempenho entre turmas"},
        {ModuloDistribuicaoAlunos, "Distribuição de alunos"},
        {ModuloRendimentoAlunos, "Rendimento de alunos"},
        {ModuloNotasTurma, "Notas da turma"},
        {ModuloFrequencia, "Frequência"},
        {ModuloAlunosPendentes, "Alunos pendentes"},
        {ModuloAlunosAbaixoMedia, "Alunos abaixo da média"},
        {ModuloSituacaoEscolarAlunos, "Situação escolar alunos"},
        {ModuloLivros, "Livros e empréstimos"},
        {ModuloProdutos, "Produtos"},
        {ModuloMovimentacaoEstoque, "Movimentação do estoque"},
        {ModuloRefeicoes, "Refeições"},
        {ModuloCalculoMerenda, "Cálculo de merenda"},
        {ModuloCensoInicial, "Geração do arquivo do censo inicial"},
        {ModuloCensoFinal, "Geração do arquivo do censo final"},
        {ModuloImportacaoCenso, "Importação dos dados do censo"},
        {ModuloConfiguracoes, "Configurações"},
        {ModuloModelosDocumentos, "Modelos de documentos"},
        {ModuloCargos, "Cargos"},
        {ModuloTiposEventos, "Tipos de eventos"},
        {ModuloLogAcoes, "Log de ações"},
        {ModuloSobre, "Sobre"},
        {ModuloNotasVersao, "Notas de versão"},
    };
    return tabela;
}
}  // namespace

// NenhumModulo has no row, so 0 gives an empty text, while 15 gives "Notas" and 30 "Notas da
// turma".
QString ToStr(Valores modulo) { return Tabela().Texto(modulo); }

}  // namespace EnModulos
