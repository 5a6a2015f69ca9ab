#include "UntModulosCalendarios.h"

#include "ClsRegistroModulos.h"
#include "UntColunasCalendarios.h"
#include "UntLGCalendarios.h"

namespace {
class THospedeCalendarios : public THospedeModulo {
public:
    void Abrir() override { TLGCalendarios::Criar().AbrirConsulta(); }
    // Closing the window frees the logic; without a window, it is freed here.
    void Fechar(EnModulos::Valores) override
    {
        TLGCalendarios* logica = TLGCalendarios::Instancia();
        if (!logica)
            return;
        if (!logica->FecharConsulta())
            TLGCalendarios::Liberar();
    }
};
}

void RegistrarModulosCalendarios()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaCalendarios());
    RegistroModulos::Registrar(EnModulos::ModuloCalendarios, std::make_unique<THospedeCalendarios>());
}
