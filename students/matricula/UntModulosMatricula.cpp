/*
 * Hands the installation of the enrolment windows over to JanelasMatricula.
 */
#include "UntModulosMatricula.h"

#include "UntLGMatriculaJanelas.h"

void RegistrarModulosMatricula()
{
    JanelasMatricula::Instalar();
}
