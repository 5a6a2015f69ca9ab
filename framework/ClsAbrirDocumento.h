#pragma once
// Opening a document or a web address with the desktop's default program.
// Only documents are ever opened: a program, a script or a launcher is
// refused, so that nothing kept in the database or typed by a user can be
// run by opening it.
#include "UntExcecoes.h"

#include <QString>
#include <QUrl>

#include <functional>

class QIODevice;

VELKOR_EXCECAO(DocumentoNaoPermitidoException)

namespace MorUtils {

// Opens the file or the http/https/mailto address with its default program;
// false when the desktop could not open it (no program for the type, or the
// opener failed or did not answer in time), so the caller can show it some
// other way. A file that is not a document, or an address of another scheme,
// raises DocumentoNaoPermitidoException; a file that does not exist raises
// ArquivoNaoEncontradoException.
bool AbrirDocumento(const QString& arquivoOuEndereco);
// Opens a web address the settings name (help, release notes); when the
// desktop cannot, says so with the address, so the user can open it by hand.
void AbrirEndereco(const QString& endereco);

// True when the file may be opened: not a program, script, library or
// launcher, by its name and by its content.
bool EhDocumento(const QString& arquivo);

// Restores a compressed attachment into a new file of a unique name in the
// temporary folder, with the extension of `nomeOriginal` and no execute
// permission, and gives its path. A name that is not a document is refused
// before anything is written.
QString RestaurarArquivoTemporario(QIODevice& fluxo, const QString& nomeOriginal);
// Restores the attachment as above and opens it (the opener's answer is not
// given: see AbrirDocumento to check it).
QString AbrirArquivoRestaurado(QIODevice& fluxo, const QString& nomeOriginal);

}

namespace AbridorDocumentos {
// Who opens the checked address; by default the desktop services. Tests
// install one of their own so no program is started. Returns false when the
// desktop could not open it.
using TAbridor = std::function<bool(const QUrl&)>;
void Definir(TAbridor abridor);
void Restaurar();

// The desktop's own opener. On a free desktop it is xdg-open, run and waited
// for at most `limiteMs`: its exit code says whether a program took the
// document, and an xdg-open with no handler that never returns counts as a
// failure (it is left to end by itself: it may yet be a browser). Elsewhere,
// or without xdg-open, Qt's desktop services.
bool AbrirNoDesktop(const QUrl& url, int limiteMs = 8000);
}
