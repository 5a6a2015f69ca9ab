#include "UntModulosEscolas.h"

#include "ClsRegistroModulos.h"
#include "UntColunasEscolas.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"

void RegistrarModulosEscolas()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaEscolas());
    RegistroModulos::Registrar(EnModulos::ModuloEscolas,
                               std::make_unique<THospedeLogica<TLGEscolas, &TLGEscolas::ExibirConsulta>>());
    TLGEscolas::RegistrarLogica(EnModulos::ModuloEscolas);
    // The school logic creates the course logic it depends on; the courses
    // module may register it itself.
    if (!RegistroLogicas::Registrado(EnModulos::ModuloCursos))
        TLGCursos::RegistrarLogica(EnModulos::ModuloCursos);
}
