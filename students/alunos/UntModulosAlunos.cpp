/*
 * Registers the student query, installs the links between students and classes and the
 * registration, then publishes the student logic under ModuloAlunos, both hosted and directly.
 */
#include "UntModulosAlunos.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasAlunos.h"
#include "UntLGAlunos.h"
#include "UntServicosAlunosTurmas.h"

void RegistrarModulosAlunos()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaAlunos());
    InstalarServicosAlunosTurmas();
    TLGAlunos::InstalarCadastro();
    RegistroModulos::Registrar(EnModulos::ModuloAlunos, std::make_unique<THospedeLogica<TLGAlunos>>());
    TLGAlunos::RegistrarLogica(EnModulos::ModuloAlunos);
}
