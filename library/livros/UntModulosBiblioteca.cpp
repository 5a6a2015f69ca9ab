#include "UntModulosBiblioteca.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasLivros.h"
#include "UntLGLivros.h"

namespace {
// Opening the module shows the book query window; closing it frees the
// logic object with the window.
class THospedeLivros : public THospedeModulo {
public:
    void Abrir() override { TLGLivros::Criar()->AbrirConsulta(); }
    void Fechar(EnModulos::Valores) override { TLGLivros::Liberar(); }
};
}  // namespace

void RegistrarModulosBiblioteca()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaLivros());
    RegistroLogicas::Registrar(EnModulos::ModuloLivros,
                               {[] { TLGLivros::Criar(); }, [] { return TLGLivros::Instancia() != nullptr; },
                                [] { TLGLivros::Liberar(); }});
    RegistroModulos::Registrar(EnModulos::ModuloLivros, std::make_unique<THospedeLivros>());
}
