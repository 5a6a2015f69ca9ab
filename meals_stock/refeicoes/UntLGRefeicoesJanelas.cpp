// The windows of the meals, as their logic opens them: the query window (its
// closing frees the logic object) and the meal dialog.
#include "ClsTransacaoLogica.h"
#include "UntControlesMerenda.h"
#include "UntLGRefeicoes.h"
#include "UntUICadastroRefeicoes.h"
#include "UntUIConsultaRefeicoes.h"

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
        confirmado = janela.Executar() == QDialog::Accepted;
        if (confirmado)
            unidade.Confirmar();
    }
    AtualizarConsulta();
    return confirmado;
}

TUIConsultaRefeicoes* TLGRefeicoes::JanelaConsulta() const
{
    return m_janela;
}

void TLGRefeicoes::AbrirConsulta()
{
    ConsultaModulo::Abrir<TUIConsultaRefeicoes>(*this, &TLGRefeicoes::m_janela, EnModulos::ModuloRefeicoes);
}

void TLGRefeicoes::FecharJanelaAoLiberar()
{
    // Let go first: closing now must not free this object a second time.
    QWidget* janela = m_janela;
    m_janela = nullptr;
    ControlesMerenda::FecharJanela(janela);
}
