// The windows of the school module, as its logic opens them: the school
// search.
#include "ClsDialogos.h"
#include "UntLGEscolas.h"
#include "UntUILocalizarEscolas.h"

#include <QDialog>

std::unique_ptr<TEscola> TLGEscolas::AbrirBusca(const TBusca& busca, std::unique_ptr<TListaEscolas>* varias,
                                                QWidget* pai)
{
    TUILocalizarEscolas dialogo(*this, busca.Multipla, busca.CarregarListas, m_condicaoBusca, pai);
    dialogo.SetTitulo(busca.Titulo);
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return nullptr;
    if (varias)
        *varias = dialogo.TomarEscolas();
    return dialogo.TomarEscola();
}
