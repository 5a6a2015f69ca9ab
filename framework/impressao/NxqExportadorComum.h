#pragma once
// What the export writers share: the messages, the progress steps, the
// grid's state kept for the user, and every file written through QSaveFile, so
// that it takes the user's umask (or the permissions of the file it
// replaces) and appears only when complete.
#include "IntProgresso.h"

#include <QString>

#include <functional>

class QSaveFile;
class TGradeSaida;

namespace TExportador::Comum {

extern const QString kLegenda;
extern const QString kPreparando;

// What a writer had to change: characters its format cannot hold, and
// cells cut at the most characters a cell of its format holds.
struct TAlteracoes {
    TAlteracoes(int substituicoes = 0, int celulasCortadas = 0)
        : Substituicoes(substituicoes), CelulasCortadas(celulasCortadas)
    {
    }
    int Substituicoes;
    int CelulasCortadas;
};

// Runs one writer: the progress window from start to end, the grid without
// repainting and back on its first row at the end, and the user told of the
// result: `sucesso` followed by the file name and, when the writer had to
// cut cells or replace characters its format cannot hold (it returns how
// many), a line counting each; or the warning with the error's message
// (nothing for a cancel). True when the file was written.
bool Executar(const TGradeSaida& grade, const QString& arquivo, const QString& sucesso,
              const std::function<TAlteracoes(IProgresso&)>& escrever);

// A text for a format that holds Windows-1252 only: a control character
// other than tab and line breaks is dropped, a
// character outside Windows-1252 becomes its letter without the accent when
// that one is in it, else "?". Each change is added to `substituicoes`.
QString ParaWin1252(const QString& texto, int& substituicoes);
// A control character (other than tab and line breaks) dropped; counted.
QString SemControles(const QString& texto, int& substituicoes);

// Writes the whole file `origem` or raises.
void GravarArquivo(QSaveFile& arquivo, const QString& origem);
// Writes the bytes or raises with the file's error.
void Gravar(QSaveFile& arquivo, const QByteArray& bytes);
// Opens the file for writing or raises.
void Abrir(QSaveFile& arquivo);
// Commits the file in place or raises.
void Confirmar(QSaveFile& arquivo);

}
