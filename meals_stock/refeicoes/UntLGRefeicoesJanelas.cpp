// The windows of the meals, as their logic opens them: the meal dialog.
#include "ClsDialogos.h"
#include "ClsTransacaoLogica.h"
#include "UntLGRefeicoes.h"
#include "UntUICadastroRefeicoes.h"

bool TLGRefeicoes::CadastrarRefeicao(EnAcao::Valores acao, int codigo, QWidget* pai)
{
    bool confirmado = false;
    {
        TTransacaoLogica unidade(kTransacao);
        // A record that cannot be read opens empty, as an inclusion would.
        std::unique_ptr<TRefeicao> refeicao = RecuperarRefeicao(acao == EnAcao::Inclusao ? 0 : codigo);
        if (!refeicao)
            refeicao = std::make_unique<TRefeicao>();
        TUICadastroRefeicoes janela(*this, *refeicao, acao, pai);
        confirmado = Dialogos::Executar(&janela) == QDialog::Accepted;
        if (confirmado)
            unidade.Confirmar();
    }
    AtualizarConsulta();
    return confirmado;
}
