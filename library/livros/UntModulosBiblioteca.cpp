#include "UntModulosBiblioteca.h"

#include "ClsRegistroModulos.h"
#include "UntLGLivros.h"

// Opening the module shows the book query window; closing it frees the
// logic object with the window.
void RegistrarModulosBiblioteca()
{
    TLGLivros::RegistrarLogica(EnModulos::ModuloLivros);
    RegistroModulos::Registrar(EnModulos::ModuloLivros, std::make_unique<THospedeLogica<TLGLivros>>());
}
