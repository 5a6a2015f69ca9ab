#include "UntModulosRelatorios.h"

#include "ClsRegistroModulos.h"
#include "UntLGRelatorios.h"

void RegistrarModulosRelatorios()
{
    for (EnModulos::Valores modulo :
         {EnModulos::ModuloNotasTurma, EnModulos::ModuloFrequencia, EnModulos::ModuloAlunosPendentes, EnModulos::ModuloAlunosAbaixoMedia, EnModulos::ModuloSituacaoEscolarAlunos})
        RegistroModulos::Registrar(modulo, std::make_unique<THospedeSimples>([modulo] {
                                       LGRelatorios::AbrirRelatorio(modulo, RegistroModulos::JanelaPrincipal());
                                   }));
}
