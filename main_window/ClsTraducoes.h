#pragma once
// Qt's own texts in Brazilian Portuguese: the standard buttons ("Sim",
// "Não", "OK", "Cancelar") and the whole file dialog, its folder type and
// its dates included. The translations come with the system's Qt (Debian
// package qt6-translations-l10n); the few texts they lack are the program's.
class QCoreApplication;

namespace Traducoes {
// Installs Qt's Portuguese translation in the application, makes Brazilian
// Portuguese the default locale (month names, calendars, file types) and has
// every file dialog show its dates in it; false (and Qt's own texts stay in
// English) when the translation is not installed.
bool CarregarQt(QCoreApplication& aplicacao);
}
