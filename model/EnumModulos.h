#pragma once
// EnModulos: the code of every module, module group and settings area. The
// code opens a module through the main window's dispatcher; its name is the
// key under which a profile keeps that module's permissions (compared
// upper-cased) and part of the standard texts of the action log.
// Codes 17 to 20 name groups of the side menu; 20 ("Ferramentas") is also
// the key of every module's tools.
#include <QString>

namespace EnModulos {

enum Valores : quint8 {
    NenhumModulo = 0,
    ModuloCalendarios = 1,
    ModuloCursos = 2,
    ModuloEscolas = 3,
    ModuloServidores = 4,
    ModuloCursosEscola = 5,
    ModuloEscolasServidor = 6,
    ModuloTurmas = 7,
    ModuloTurmasAEE = 8,
    ModuloTurmasComplementares = 9,
    ModuloAlunos = 10,
    ModuloUsuarios = 11,
    ModuloSeries = 12,
    ModuloDisciplinas = 13,
    ModuloPeriodosLetivos = 14,
    ModuloNotas = 15,
    ModuloDocumentos = 16,
    ModuloGraficos = 17,
    ModuloRelatorios = 18,
    ModuloCensoEscolar = 19,
    ModuloFerramentas = 20,
    ModuloHistoricos = 21,
    ModuloTransferencias = 22,
    ModuloAtas = 23,
    ModuloDesempenhoAlunos = 24,
    ModuloDesempenhoTurmas = 25,
    ModuloAlunosTurmas = 26,
    ModuloDesempenhoEntreTurmas = 27,
    ModuloDistribuicaoAlunos = 28,
    ModuloRendimentoAlunos = 29,
    ModuloNotasTurma = 30,
    ModuloFrequencia = 31,
    ModuloAlunosPendentes = 32,
    ModuloAlunosAbaixoMedia = 33,
    ModuloSituacaoEscolarAlunos = 34,
    ModuloLivros = 35,
    ModuloProdutos = 36,
    ModuloMovimentacaoEstoque = 37,
    ModuloRefeicoes = 38,
    ModuloCalculoMerenda = 39,
    ModuloCensoInicial = 40,
    ModuloCensoFinal = 41,
    ModuloImportacaoCenso = 42,
    ModuloConfiguracoes = 43,
    ModuloModelosDocumentos = 44,
    ModuloCargos = 45,
    ModuloTiposEventos = 46,
    ModuloLogAcoes = 47,
    ModuloSobre = 48,
    ModuloNotasVersao = 49,
};

// The module's mixed-case name for 1 to 49; the empty text for 0 and above 49.
QString ToStr(Valores modulo);

}  // namespace EnModulos
