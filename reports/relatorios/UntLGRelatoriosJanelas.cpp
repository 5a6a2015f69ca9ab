// The report windows, as the report entry opens them.
#include "UntLGRelatorios.h"

#include "ClsDialogos.h"
#include "ClsLogicaUnica.h"
#include "UntExcecoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGTurmas.h"
#include "UntUIRelatorioAlunosAbaixoMedia.h"
#include "UntUIRelatorioAlunosPendentes.h"
#include "UntUIRelatorioFrequencia.h"
#include "UntUIRelatorioNotasTurma.h"
#include "UntUIRelatorioSituacaoAluno.h"

#include <memory>

namespace {
std::unique_ptr<TUIRelatorio> Janela(EnModulos::Valores modulo, TLGTurmas& turmas, QWidget* pai)
{
    switch (modulo) {
    case EnModulos::ModuloNotasTurma:
        return std::make_unique<TUIRelatorioNotasTurma>(turmas, pai);
    case EnModulos::ModuloAlunosPendentes:
        return std::make_unique<TUIRelatorioAlunosPendentes>(turmas, pai);
    case EnModulos::ModuloFrequencia:
        return std::make_unique<TUIRelatorioFrequencia>(turmas, pai);
    case EnModulos::ModuloAlunosAbaixoMedia:
        return std::make_unique<TUIRelatorioAlunosAbaixoMedia>(turmas, pai);
    case EnModulos::ModuloSituacaoEscolarAlunos:
        return std::make_unique<TUIRelatorioSituacaoAluno>(turmas, pai);
    default:
        return nullptr;
    }
}
}  // namespace

void LGRelatorios::AbrirRelatorio(EnModulos::Valores modulo, QWidget* pai)
{
    // The menu enables the entry by the same permission; a call from
    // anywhere else is checked all the same.
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    if (!controle || !controle->PermiteEntradaMenu(modulo))
        throw PermissaoNegadaException(QStringLiteral("Este usuário não possui permissão para acessar o relatório %1.")
                                           .arg(EnModulos::ToStr(modulo)));
    TUsoLogica<TLGTurmas> turmas;
    const std::unique_ptr<TUIRelatorio> janela = Janela(modulo, *turmas, pai);
    if (janela)
        Dialogos::Executar(janela.get());
}
