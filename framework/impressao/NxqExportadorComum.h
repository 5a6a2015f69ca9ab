#pragma once
// What the export writers share: the messages, the progress steps, the
// grid's state kept for the user, and the temporary file put in place.
#include "IntProgresso.h"

#include <QString>

#include <functional>

class QSaveFile;
class TGradeSaida;

namespace TExportador::Comum {

extern const QString kLegenda;
extern const QString kPreparando;

// Runs one writer: the progress window from start to end, the grid without
// repainting and back on its first row at the end, and the user told of the
// result: `sucesso` followed by the file name, or the warning with the
// error's message (nothing for a cancel). True when the file was written.
bool Executar(const TGradeSaida& grade, const QString& arquivo, const QString& sucesso,
              const std::function<void(IProgresso&)>& escrever);

// The file in place of `destino` (any older one replaced), or an exception.
void SubstituirArquivo(const QString& origem, const QString& destino);
// Writes the bytes or raises with the file's error.
void Gravar(QSaveFile& arquivo, const QByteArray& bytes);
// Opens the file for writing or raises.
void Abrir(QSaveFile& arquivo);
// Commits the file in place or raises.
void Confirmar(QSaveFile& arquivo);

}
