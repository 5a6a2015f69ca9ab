/*
 * Adapts the shared search dialog to staff members: the constructor describes the columns and
 * hands the controls to the base, and the overrides pass the filter, the choice and the opening of
 * the registration on to the staff logic.
 */
#include "UntUILocalizarServidores.h"

#include "ui_UntUILocalizarServidores.h"

TUILocalizarServidores::TUILocalizarServidores(TLGServidores& servidores, const TCondicao& base, QWidget* pai)
    : TUILocalizarRegistro(pai), m_ui(std::make_unique<Ui::TUILocalizarServidores>()), m_logica(servidores),
      m_base(base)
{
    m_ui->setupUi(this);
    TOpcoes opcoes;
    opcoes.CampoCodigo = QStringLiteral("CODIGOSERVIDOR");
    opcoes.Titulos = {{QStringLiteral("CODIGOSERVIDOR"), QStringLiteral("Código")},
                      {QStringLiteral("NOME"), QStringLiteral("Nome")},
                      {QStringLiteral("PROFESSOR"), QStringLiteral("Professor")},
                      {QStringLiteral("VINCULADO"), QStringLiteral("Vinculado")}};
    opcoes.Ocultos = {QStringLiteral("CODIGOSERVIDOR")};
    Ligar({m_ui->LblNomeModulo, m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizarServidores, m_ui->BtnIncluir,
           m_ui->BtnAlterar, m_ui->BtnVisualizar, m_ui->BtnOk, m_ui->BtnCancelar},
          m_logica.OrigemDadosLocalizacao(TLGServidores::kSlotLocalizacao), std::move(opcoes));
}

TUILocalizarServidores::~TUILocalizarServidores() = default;

void TUILocalizarServidores::Filtrar(const QString& texto)
{
    m_logica.FiltrarLocalizacaoServidores(texto, m_base);
}

bool TUILocalizarServidores::Escolher()
{
    // The grid holds only a few columns, so the staff member is read again by code, school links
    // included. The dialog owns the result until TomarServidor moves it out.
    m_servidor = m_logica.RecuperarServidor(CodigoLinha(LinhaAtual()));
    return true;
}

void TUILocalizarServidores::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    m_logica.CadastrarServidor(acao, codigo);
}
