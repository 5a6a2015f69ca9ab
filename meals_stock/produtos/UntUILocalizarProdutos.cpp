#include "UntUILocalizarProdutos.h"

#include "ClsMensagem.h"
#include "UntLGProdutos.h"
#include "ui_UntUILocalizarProdutos.h"

#include <QHeaderView>

TUILocalizarProdutos::TUILocalizarProdutos(TLGProdutos& logica, const QString& titulo, QWidget* pai)
    : TUILocalizarRegistro(pai), m_ui(std::make_unique<Ui::TUILocalizarProdutos>()), m_logica(logica)
{
    m_ui->setupUi(this);
    m_ui->DbgLocalizar->verticalHeader()->hide();
    TOpcoes opcoes;
    opcoes.CampoCodigo = QStringLiteral("CODIGOPRODUTO");
    opcoes.Titulos = {{QStringLiteral("CODIGOPRODUTO"), QStringLiteral("Código")},
                      {QStringLiteral("NOME"), QStringLiteral("Nome")},
                      {QStringLiteral("GRUPO"), QStringLiteral("Grupo")},
                      {QStringLiteral("MARCA"), QStringLiteral("Marca")}};
    // The product names keep the letters as typed; the grid keeps its own keys.
    opcoes.Maiusculas = false;
    opcoes.TeclasNaGrade = false;
    opcoes.EsperaNoCadastro = false;
    Ligar({m_ui->LblNomeModulo, m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizar, m_ui->BtnIncluir,
           m_ui->BtnAlterar, m_ui->BtnVisualizar, m_ui->BtnOk, m_ui->BtnCancelar},
          m_logica.OrigemDados(TLGProdutos::SlotLocalizar), std::move(opcoes));
    SetTitulo(titulo);
}

TUILocalizarProdutos::~TUILocalizarProdutos() = default;

bool TUILocalizarProdutos::TemPermissao(const QString& acao) const
{
    return TLGProdutos::TemPermissao(acao);
}

void TUILocalizarProdutos::Filtrar(const QString& texto)
{
    m_logica.FiltrarLocalizacao(texto);
}

bool TUILocalizarProdutos::Escolher()
{
    m_produto = m_logica.RecuperarProduto(int(CodigoLinha(LinhaAtual())));
    if (!m_produto) {
        TMensagem::Erro(QStringLiteral("Não foi possível carregar o produto selecionado."));
        return false;
    }
    return true;
}

void TUILocalizarProdutos::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    try {
        m_logica.CadastrarProduto(acao, int(codigo), this);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("cadastrar o produto"));
    }
}
