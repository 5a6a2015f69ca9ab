#pragma once
// The program's entry, in the order the program always starts: Qt's
// Portuguese texts, splash, settings, the focus manager, the main logic object
// (connection, schema check, settings kept in the database, establishment,
// main window), then the message loop.
class QApplication;

// Every module built so far, registered with the dispatcher.
void RegistrarModulos();
// The connection-error window as the data layer's lost-connection handler.
void InstalarAvisoConexaoPerdida();
// Runs the program; answers the process's exit code.
int ExecutarVelkor(QApplication& app);
