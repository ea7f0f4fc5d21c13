#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "core/interface_language.h"
#include "core/message_text.h"

namespace ampacity {

// The first of the desktop's languages, most wanted first, that the program speaks; English
// when it speaks none of them.
InterfaceLanguage LanguageFor(const QStringList& uiLanguages);

// Loads the program's French texts, and Qt's own for its dialog buttons, when the desktop
// asks for French; English needs nothing loaded. Call once, before the window is made.
InterfaceLanguage InstallTranslations();

// A text of the window in the interface language. The English text is the key, so the core's
// captions need nothing from Qt to be translated.
QString Translated(std::string_view english);

// Translated, as the core takes it for the messages and the record it writes.
Translate CoreTranslation();

// What the display writes between the whole and the decimal part of a number.
char DecimalSeparator();

}  // namespace ampacity
