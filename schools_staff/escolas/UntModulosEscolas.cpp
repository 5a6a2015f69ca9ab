#include "UntModulosEscolas.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasEscolas.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"

namespace {
class THospedeEscolas : public THospedeModulo {
public:
    // With the window already open only the logic objects the schools
    // depend on are made sure of (Criar does that in both cases).
    void Abrir() override
    {
        TLGEscolas* logica = TLGEscolas::Criar();
        if (!logica->JanelaConsulta())
            logica->ExibirConsulta();
    }
    // Closing the window frees the logic; without a window, it is freed here.
    void Fechar(EnModulos::Valores) override
    {
        TLGEscolas* logica = TLGEscolas::Instancia();
        if (logica && !logica->FecharConsulta())
            TLGEscolas::Liberar();
    }
};
}  // namespace

void RegistrarModulosEscolas()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaEscolas());
    RegistroModulos::Registrar(EnModulos::ModuloEscolas, std::make_unique<THospedeEscolas>());
    RegistroLogicas::Registrar(EnModulos::ModuloEscolas, {[] { TLGEscolas::Criar(); },
                                                          [] { return TLGEscolas::Instancia() != nullptr; },
                                                          [] { TLGEscolas::Liberar(); }});
    // The school logic creates the course logic it depends on; the courses
    // module may register it itself.
    if (!RegistroLogicas::Registrado(EnModulos::ModuloCursos))
        RegistroLogicas::Registrar(EnModulos::ModuloCursos, {[] { TLGCursos::Criar(); },
                                                             [] { return TLGCursos::Instancia() != nullptr; },
                                                             [] { TLGCursos::Liberar(); }});
}
