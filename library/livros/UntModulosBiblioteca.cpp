#include "UntModulosBiblioteca.h"

#include "ClsRegistroModulos.h"
#include "UntColunasLivros.h"
#include "UntLGLivros.h"

// Opening the module shows the book query window; closing it frees the
// logic object with the window.
void RegistrarModulosBiblioteca()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaLivros());
    TLGLivros::RegistrarLogica(EnModulos::ModuloLivros);
    RegistroModulos::Registrar(EnModulos::ModuloLivros, std::make_unique<THospedeLogica<TLGLivros>>());
}
