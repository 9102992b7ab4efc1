#pragma once

#include <QLocale>

namespace Translations {

// Puts the program's texts, and Qt's own for its standard dialogs, into the first of the user's
// interface languages that the program is translated into; replaces what an earlier call put.
// English, the language the texts are written in, needs nothing.
void install(const QLocale& locale = QLocale::system());

} // namespace Translations
