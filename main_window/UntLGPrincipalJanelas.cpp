// The main window, as the main logic object opens and updates it.
#include "UntLGPrincipal.h"

#include "ClsRegistroModulos.h"
#include "UntUIPrincipal.h"

void TLGPrincipal::AbrirJanelaPrincipal()
{
    m_janela = new TUIPrincipal();
    m_janela->setAttribute(Qt::WA_DeleteOnClose);
    RegistroModulos::SetJanelaPrincipal(m_janela);
    m_janela->show();
}

void TLGPrincipal::AtualizarJanelaPrincipal()
{
    if (!m_janela)
        return;
    m_janela->AplicarPermissoes();
    m_janela->AtualizarStatus(NomeUsuarioLogado());
}

QWidget* TLGPrincipal::Pai() const
{
    return m_janela;
}
