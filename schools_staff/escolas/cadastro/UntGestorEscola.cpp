/*
 * Gives the school dialog access to the staff logic for reading, searching and linking a manager.
 * Each operation that needs that logic gets it through Servidores.
 */
#include "UntGestorEscola.h"

#include "ClsServidor.h"
#include "UntExcecoesEscolasServidores.h"
#include "UntLGEscolas.h"
#include "UntLGServidores.h"

namespace GestorEscola {

namespace {
TLGServidores& Servidores()
{
    // The staff logic has to be created before its instance is asked for; if there is still none,
    // the exception replaces a null dereference.
    if (TLGEscolas* escolas = TLGEscolas::Instancia())
        escolas->CriarServidores();
    TLGServidores* servidores = TLGServidores::Instancia();
    if (!servidores)
        throw CadastroIndisponivelException(
            QStringLiteral("O cadastro de servidores não está disponível nesta versão do sistema."));
    return *servidores;
}
}  // namespace

std::unique_ptr<TServidor> Recuperar(qint64 codigo)
{
    if (codigo <= 0)
        return nullptr;
    return Servidores().RecuperarServidor(codigo);
}

std::unique_ptr<TServidor> Localizar(int codigoEscola, QWidget* pai)
{
    return Servidores().LocalizarServidor(codigoEscola, true, QStringLiteral("Localizar servidor"), pai);
}

void RecuperarVinculos(TServidor& servidor, int codigoEscola)
{
    // Emptied first, so that links to other schools do not remain beside those read next.
    servidor.VinculosEscolas()->Limpar();
    Servidores().RecuperarEscolasServidorNaEscola(servidor, codigoEscola);
}

}  // namespace GestorEscola
