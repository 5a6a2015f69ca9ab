#pragma once
// What the dialog seam showed during a test.
#include <QStringList>

// The texts of the message boxes shown since the last clear, their line
// breaks as \n.
QStringList Mensagens();
