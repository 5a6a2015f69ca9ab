#pragma once
// The windows the minutes logic opens, asked through this interface so the
// logic never builds a dialog: the editing form of a record, its discipline
// and student-row dialogs, and the options of a unified print. The module
// installs its windows at registration (UntLGAtasJanelas.cpp); without them
// every call answers false.
#include "EnumAcao.h"
#include "EnumModeloAta.h"

class TAlunoAta;
class TAta;
class TDisciplinaAta;

class IJanelasAtas {
public:
    virtual ~IJanelasAtas() = default;
    // Each shows its window modally; true when it closed with OK.
    virtual bool CadastrarAta(TAta& ata, EnAcao::Valores acao) = 0;
    virtual bool CadastrarDisciplinaAta(TAta& ata, TDisciplinaAta& disciplina, EnAcao::Valores acao) = 0;
    virtual bool CadastrarAlunoAta(TAta& ata, TAlunoAta& aluno, EnAcao::Valores acao) = 0;
    // True when the unified minutes were printed.
    virtual bool OpcoesImpressaoUnificada(TAta& ata, EnModeloAta::Valores modelo, bool previa) = 0;
};
