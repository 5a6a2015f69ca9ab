#pragma once
// The program's entry, in the order the program always starts: splash,
// settings, the main logic object (connection, schema check, settings kept
// in the database, establishment, main window), the focus manager, then the
// message loop.
class QApplication;

// Every module built so far, registered with the dispatcher.
void RegistrarModulos();
// Runs the program; answers the process's exit code.
int ExecutarVelkor(QApplication& app);
