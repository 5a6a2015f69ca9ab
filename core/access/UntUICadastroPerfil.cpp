/*
 * Registers a new profile from a single name field and hands the saved object to the caller.
 * BtnSalvarClick copies the name into m_perfil and has m_logica persist it; refusals arrive as
 * exceptions and leave the dialog open. After a successful save the caller collects the profile
 * with EntregarPerfil, which gives it away once.
 */
#include "UntUICadastroPerfil.h"

#include "ClsFiltroCampos.h"
#include "ClsJanelaAcesso.h"
#include "ClsMensagem.h"
#include "EnumAcao.h"
#include "UntExcecoesAcesso.h"
#include "UntLGPerfis.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TUICadastroPerfil::TUICadastroPerfil(TLGPerfis* logica, QWidget* pai)
    : QDialog(pai), m_logica(logica), m_perfil(std::make_unique<TPerfil>())
{
    setObjectName(QStringLiteral("TUICadastroPerfil"));
    setWindowTitle(QStringLiteral("Cadastro de perfil"));
    setModal(true);

    m_edtNome = new QLineEdit(this);
    m_edtNome->setObjectName(QStringLiteral("EdtNome"));
    FiltroCampos::PrepararTexto(m_edtNome, 100);
    auto* campos = new QFormLayout;
    campos->addRow(JanelaAcesso::RotuloObrigatorio(QStringLiteral("Nome:"), this), m_edtNome);

    const auto botoes = JanelaAcesso::BotoesSalvarCancelar(this, QStringLiteral("Cancelar"));
    // Only Save is connected here; BotoesSalvarCancelar has already tied Cancel to reject().
    connect(botoes.salvar, &QPushButton::clicked, this, &TUICadastroPerfil::BtnSalvarClick);

    auto* layout = JanelaAcesso::Topo(this, QStringLiteral("Cadastro de Perfil"), EnAcao::Texto(EnAcao::Inclusao));
    layout->addLayout(campos);
    layout->addLayout(botoes.linha);
    m_edtNome->setFocus();
}

TUICadastroPerfil::~TUICadastroPerfil() = default;

void TUICadastroPerfil::BtnSalvarClick()
{
    try {
        m_perfil->SetNome(m_edtNome->text().trimmed());
        m_logica->PersistirPerfil(*m_perfil);
        // Set only after PersistirPerfil returns, so a refused or cancelled profile is never
        // handed over.
        m_salvo = true;
        accept();
    } catch (const NomeNaoPreenchidoException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_edtNome->setFocus();
    } catch (const PerfilExistenteException& e) {
        TMensagem::Aviso(e.Mensagem());
        m_edtNome->setFocus();
    } catch (const PermissaoNegadaException& e) {
        TMensagem::Aviso(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}

std::unique_ptr<TPerfil> TUICadastroPerfil::EntregarPerfil()
{
    if (!m_salvo)
        return nullptr;
    // Clearing the flag makes a second call return null. Ownership passes to the caller and
    // m_perfil becomes empty, so the dialog must not save again afterwards.
    m_salvo = false;
    return std::move(m_perfil);
}
