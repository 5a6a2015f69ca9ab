/*
 * Supplies the school logic with its registration windows: RegistrarCadastroEscolas installs three
 * factories, and each makes a small adapter whose Executar runs one dialog on the caller's object.
 * The dialog lives only for that call, and the result is true only when it was accepted.
 */
#include "UntCadastroEscolas.h"

#include "ClsRegistroModulos.h"
#include "UntLGEscolas.h"
#include "UntUICadastroEquipamentos.h"
#include "UntUICadastroEscolaCurso.h"
#include "UntUICadastroEscolas.h"

#include <QApplication>

namespace {

// A dialog opened from another window belongs to it; the school dialog to
// the main window.
QWidget* Dono()
{
    // Looked up on each call, because the active window changes; it is null when no window of the
    // application is active.
    if (QWidget* ativa = QApplication::activeWindow())
        return ativa;
    return RegistroModulos::JanelaPrincipal();
}

class TCadastroEscola : public ICadastroEscola {
public:
    bool Executar(TEscola& escola, EnAcao::Valores acao) override
    {
        // The logic instance is dereferenced, so it must exist by the time a dialog opens.
        TUICadastroEscolas dialogo(*TLGEscolas::Instancia(), escola, acao, Dono());
        return dialogo.Executar() == QDialog::Accepted;
    }
};

class TCadastroEquipamento : public ICadastroEquipamento {
public:
    bool Executar(TItemVinculoEscola& equipamento, EnAcao::Valores acao) override
    {
        TUICadastroEquipamentos dialogo(equipamento, acao, Dono());
        return dialogo.Executar() == QDialog::Accepted;
    }
};

class TCadastroCursoEscola : public ICadastroCursoEscola {
public:
    bool Executar(TVinculoCursoEscola& vinculo, const TEscola& escola, EnAcao::Valores acao) override
    {
        TUICadastroEscolaCurso dialogo(*TLGEscolas::Instancia(), vinculo, escola, acao, Dono());
        return dialogo.Executar() == QDialog::Accepted;
    }
};

}  // namespace

void RegistrarCadastroEscolas()
{
    // Only the factories are stored here; no adapter or dialog is created until one is called.
    TLGEscolas::SetFabricaCadastro([] { return std::make_unique<TCadastroEscola>(); });
    TLGEscolas::SetFabricaEquipamento([] { return std::make_unique<TCadastroEquipamento>(); });
    TLGEscolas::SetFabricaCursoEscola([] { return std::make_unique<TCadastroCursoEscola>(); });
}
