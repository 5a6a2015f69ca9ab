#include "UntUIConsultaProdutos.h"

#include "ClsConjuntoDados.h"
#include "ClsCores.h"
#include "ClsMensagem.h"
#include "EnumModulos.h"
#include "EnumVisoes.h"
#include "NxqGradeConsulta.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsConfiguracoes.h"
#include "UntLGProdutos.h"

TUIConsultaProdutos::TUIConsultaProdutos(TLGProdutos& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    TConfiguracaoConsulta c;
    c.Modulo = EnModulos::ToStr(EnModulos::ModuloProdutos);
    c.Titulo = QStringLiteral(" Produtos");
    c.NomeGrade = QStringLiteral("DbgConsultaProdutos");
    c.NomeBarra = QStringLiteral("TbrProdutos");
    c.NomeOrigem = QStringLiteral("PRODUTOS");
    c.CriarColunas = [] { return std::make_unique<TListaColunasProdutos>(); };
    for (const QString& visao : EnVisoesProdutos::Lista())
        c.Visoes.append({visao, QStringLiteral("SELECT * FROM VISPRODUTOS"), {}, {}});
    c.VisaoInicial = configuracoes ? configuracoes->VisaoProdutos() : EnVisoesProdutos::ToStr(0);
    c.TituloOrdem = configuracoes ? configuracoes->CampoProdutos() : QStringLiteral("Código");
    c.DirecaoOrdem = configuracoes ? configuracoes->OrdemProdutos() : QStringLiteral("Crescente");
    c.CampoChave = QStringLiteral("CODIGOPRODUTO");
    c.TemPermissao = &TLGProdutos::TemPermissao;
    c.CorCampoFocado = Cores::CorParaTexto(configuracoes ? configuracoes->CorCampoSelecionado() : Cores::CorFocoPadrao);
    c.AplicarFonteGrid = [](QAbstractItemView* grade) { ControlUtils::AplicarFonteGrid(grade); };
    c.TituloImpressao = QStringLiteral("Produtos");
    c.Dados = &m_logica.Dados();
    Configurar(std::move(c));
}

QVariant TUIConsultaProdutos::CampoAtual(const QString& campo) const
{
    const TConjuntoDados* dados = Grade()->Dados();
    return dados ? dados->Campo(campo) : QVariant();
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
