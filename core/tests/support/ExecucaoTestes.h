#pragma once
// What every test binary does once its application object exists: dialogs
// answered from the seam's queue or refused (test mode), a Qt warning of an
// item view, a widget or a layout made a failure of the running test, the
// program folder pointed at the built program's (resources, schema scripts,
// packages), and the tests run.
#include <QString>

int ExecutarTestes(int& argc, char** argv);

// The binary's exit status from the tests' result, once its application
// object is gone: a failure too when a warning of a view or widget came
// outside the tests (while the application object was being destroyed).
int ResultadoFinal(int resultado);

// Whether a Qt message is a warning of an item view, a widget or a layout:
// one the tests do not let pass.
bool AvisoDeJanela(const QString& categoria, const QString& texto);
