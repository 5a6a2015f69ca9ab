#include "UntUIConsultaProdutos.h"

#include "ClsMensagem.h"
#include "UntConfiguracaoConsultas.h"
#include "UntLGProdutos.h"

TUIConsultaProdutos::TUIConsultaProdutos(TLGProdutos& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    setAttribute(Qt::WA_DeleteOnClose);
    TConfiguracaoConsulta c = ConfiguracaoConsultaModulo(EnModulos::ModuloProdutos, &m_logica.Dados());
    c.TemPermissao = &TLGProdutos::TemPermissao;
    Configurar(std::move(c));
}

void TUIConsultaProdutos::ActIncluirExecute()
{
    m_logica.CadastrarProduto(EnAcao::Inclusao, 0, this);
}

void TUIConsultaProdutos::ActAlterarExecute()
{
    m_logica.CadastrarProduto(EnAcao::Alteracao, CampoAtual(QStringLiteral("CODIGOPRODUTO")).toInt(), this);
}

void TUIConsultaProdutos::ActVisualizarExecute()
{
    m_logica.CadastrarProduto(EnAcao::Visualizacao, CampoAtual(QStringLiteral("CODIGOPRODUTO")).toInt(), this);
}

void TUIConsultaProdutos::ActExcluirExecute()
{
    const int codigo = CampoAtual(QStringLiteral("CODIGOPRODUTO")).toInt();
    const QString nome = CampoAtual(QStringLiteral("NOME")).toString();
    if (!TMensagem::Confirmacao(
            QStringLiteral("Tem certeza que deseja %1 '%2'?").arg(QStringLiteral("excluir o produto"), nome),
            Dialogos::BotaoNao))
        return;
    if (m_logica.ProdutoMovimentado(codigo)) {
        TMensagem::Erro(QStringLiteral("O produto não pode ser excluído pois foi movimentado no estoque."));
        return;
    }
    m_logica.ExcluirProduto(codigo);
}
