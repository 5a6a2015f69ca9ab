#pragma once
// Qt's own texts in Brazilian Portuguese: the standard buttons ("Sim",
// "Não", "OK", "Cancelar") and the whole file dialog. The translations come
// with the system's Qt (Debian package qt6-translations-l10n).
class QCoreApplication;

namespace Traducoes {
// Installs Qt's Portuguese translation in the application; false (and the
// program goes on in Qt's English) when the translation is not installed.
bool CarregarQt(QCoreApplication& aplicacao);
}
