#include "UntUICadastroPerfil.h"

#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "EnumAcao.h"
#include "UntExcecoesAcesso.h"
#include "UntLGPerfis.h"

#include "ui_UntUICadastroPerfil.h"

TUICadastroPerfil::TUICadastroPerfil(TLGPerfis* logica, QWidget* pai)
    : QDialog(pai),
      m_logica(logica),
      m_perfil(std::make_unique<TPerfil>()),
      m_ui(std::make_unique<Ui::TUICadastroPerfil>())
{
    m_ui->setupUi(this);
    JanelaAcesso::PrepararCabecalho(m_ui->PnlCabecalho, m_ui->LblIcone);
    m_ui->LblAcao->setText(EnAcao::Texto(EnAcao::Inclusao));
    FiltroCampos::PrepararTexto(m_ui->EdtNome, 0);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroPerfil::BtnSalvarClick);
    m_ui->EdtNome->setFocus();
}

TUICadastroPerfil::~TUICadastroPerfil() = default;

void TUICadastroPerfil::BtnSalvarClick()
{
    try {
        m_perfil->SetNome(m_ui->EdtNome->text().trimmed());
        m_logica->PersistirPerfil(*m_perfil);
        m_salvo = true;
        accept();
    } catch (const NomeNaoPreenchidoException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_ui->EdtNome->setFocus();
    } catch (const PerfilExistenteException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_ui->EdtNome->setFocus();
    } catch (const PermissaoNegadaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, QStringLiteral("salvar o perfil"));
    }
}

std::unique_ptr<TPerfil> TUICadastroPerfil::EntregarPerfil()
{
    if (!m_salvo)
        return nullptr;
    m_salvo = false;
    return std::move(m_perfil);
}
