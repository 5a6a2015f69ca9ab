#pragma once
// The school registration windows as the school logic opens them: the
// school dialog, the equipment quantity dialog and the school-course link
// dialog, installed behind the logic's seams (IntCadastroEscola.h) when the
// program registers its modules.
void RegistrarCadastroEscolas();
