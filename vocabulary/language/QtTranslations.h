// Qt's own texts (file dialogs, Yes/No buttons) in the user's language, so they match the
// window, which speaks Portuguese.
#pragma once

#include <QLocale>

class QTranslator;

// Installs Qt's translation for `locale` on the running application when the system has it
// (Debian: qt6-translations-l10n). Returns the installed translator, owned by the application,
// or nullptr when there is none for that language.
QTranslator* installQtTranslations(const QLocale& locale = QLocale());
