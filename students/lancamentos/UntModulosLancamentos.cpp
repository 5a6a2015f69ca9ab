/*
 * Plugs the class grade window in as a function pointer and the student's grade entry as an
 * object.
 */
#include "UntModulosLancamentos.h"

#include "IntServicosAlunos.h"
#include "IntServicosTurmas.h"
#include "UntLGLancamentosJanelas.h"

namespace {
class TLancamentoNotasPrograma : public ILancamentoNotasAluno {
public:
    bool LancarNotasAluno(TAluno& aluno) override { return LancamentosJanelas::LancarNotasAluno(aluno); }
};
}  // namespace

void RegistrarModulosLancamentos()
{
    JanelasTurmasExternas::Definir(EnJanelaTurma::LancarNotasTurma, &LancamentosJanelas::AbrirNotasTurma);
    // Static because its address is handed over and must stay valid after this call.
    static TLancamentoNotasPrograma lancamento;
    LancamentoNotasAluno::Definir(&lancamento);
}
