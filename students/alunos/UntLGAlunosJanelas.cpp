// The windows of the student module, as its logic opens them: the student
// search.
#include "ClsDialogos.h"
#include "UntLGAlunos.h"
#include "UntUILocalizarAlunos.h"

std::unique_ptr<TAluno> TLGAlunos::AbrirBusca(const QString& titulo, QWidget* pai)
{
    TUILocalizarAlunos dialogo(*this, m_condicaoBusca, pai);
    dialogo.SetTitulo(titulo);
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return nullptr;
    return dialogo.TomarAluno();
}
