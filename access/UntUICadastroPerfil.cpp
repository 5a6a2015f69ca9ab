/*
 * Collects the name of a new profile, saves it through the profile logic and keeps the saved
 * object until the caller takes it. Persistir sets m_salvo after a successful save, and
 * EntregarPerfil relies on that flag.
 */
#include "UntUICadastroPerfil.h"

#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "UntExcecoesAcesso.h"
#include "UntLGPerfis.h"

#include "ui_UntUICadastroPerfil.h"

TUICadastroPerfil::TUICadastroPerfil(TLGPerfis* logica, QWidget* pai)
    : TUICadastro(EnAcao::Inclusao, QStringLiteral("salvar o perfil"), pai),
      m_logica(logica),
      m_perfil(std::make_unique<TPerfil>()),
      m_ui(std::make_unique<Ui::TUICadastroPerfil>())
{
    m_ui->setupUi(this);
    JanelaAcesso::PrepararCabecalho(m_ui->PnlCabecalho, m_ui->LblIcone);
    FiltroCampos::PrepararTexto(m_ui->EdtNome, 0);
    // The logic checks the name; its refusals leave the name to correct.
    SetFecharAoFalhar(false);
    RecusaFocar<NomeNaoPreenchidoException>(m_ui->EdtNome);
    RecusaFocar<PerfilExistenteException>(m_ui->EdtNome);
    RecusaFocar<PermissaoNegadaException>(nullptr);
}

TUICadastroPerfil::~TUICadastroPerfil() = default;

void TUICadastroPerfil::EntidadeParaControles()
{
    m_ui->EdtNome->setFocus();
}

void TUICadastroPerfil::ControlesParaEntidade()
{
    m_perfil->SetNome(m_ui->EdtNome->text().trimmed());
}

bool TUICadastroPerfil::Persistir()
{
    m_logica->PersistirPerfil(*m_perfil);
    // Reached only when PersistirPerfil raised nothing, so a refused name never marks the profile
    // as saved.
    m_salvo = true;
    return true;
}

// Gives up ownership and clears the flag, so a second call returns null. The dialog must not be
// saved again afterwards, because m_perfil is then empty.
std::unique_ptr<TPerfil> TUICadastroPerfil::EntregarPerfil()
{
    if (!m_salvo)
        return nullptr;
    m_salvo = false;
    return std::move(m_perfil);
}
