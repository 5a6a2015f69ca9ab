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
    // Until the student query window exists, the side menu opens the student
    // search, from which a student is included, altered or viewed in the
    // registration window.
    RegistroModulos::Registrar(EnModulos::ModuloAlunos,
                               std::make_unique<THospedeSimples>(
                                   [] {
                                       TLGAlunos* logica = TLGAlunos::Criar();
                                       logica->LocalizarAluno(false);
                                   },
                                   [](EnModulos::Valores) { TLGAlunos::Liberar(); }));
    TLGAlunos::RegistrarLogica(EnModulos::ModuloAlunos);
}
