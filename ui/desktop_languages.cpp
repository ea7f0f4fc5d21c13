#include "ui/desktop_languages.h"

#include <QLocale>

namespace ampacity {

// Qt reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG here, as every program of the desktop does.
QStringList DesktopLanguages() {
  return QLocale::system().uiLanguages();
}

}  // namespace ampacity
