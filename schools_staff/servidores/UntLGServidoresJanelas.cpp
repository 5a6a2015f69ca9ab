// The windows of the staff module, as its logic opens them: the staff and
// teacher searches.
#include "UntLGServidores.h"

#include "ClsDialogos.h"
#include "UntOrigemDados.h"
#include "UntUILocalizarProfessores.h"
#include "UntUILocalizarServidores.h"

std::unique_ptr<TServidor> TLGServidores::LocalizarServidor(int codigoEscola, bool restringirEscola,
                                                            const QString& titulo, QWidget* pai)
{
    TOrigemDados* origem = PrepararLocalizacaoServidores(codigoEscola, restringirEscola);
    TUILocalizarServidores dialogo(*this, origem->Condicao(), pai);
    dialogo.SetTitulo(titulo);
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return nullptr;
    return dialogo.TomarServidor();
}

std::unique_ptr<TVinculoProfessorTurma> TLGServidores::LocalizarProfessor(int codigoEscola, int codigoTurma,
                                                                          const QString& titulo,
                                                                          EnFuncaoProfessor::ConjuntoValores funcoes,
                                                                          EnTipoTurma::Valores tipoTurma,
                                                                          QWidget* pai)
{
    TOrigemDados* origem = PrepararLocalizacaoProfessores(codigoEscola, codigoTurma, funcoes, tipoTurma);
    TUILocalizarProfessores dialogo(*this, origem->Condicao(), pai);
    dialogo.SetTitulo(titulo);
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return nullptr;
    return dialogo.TomarProfessor();
}
