#include <windows.h>

#include <vector>

#include "ui/desktop_languages.h"

namespace ampacity {

// The user's Windows display languages, as Windows lists them. Not
// QLocale::system().uiLanguages(): Qt puts first the locale named by LANG where one is set
// (Git for Windows' and MSYS shells set it), and Windows programs do not follow it.
QStringList DesktopLanguages() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
    return {};
  std::vector<wchar_t> names(size);
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  // One name after another, each ended by a null, the whole list by a second one.
  QStringList languages;
  for (const wchar_t* name = names.data(); *name != L'\0'; name += wcslen(name) + 1)
    languages.append(QString::fromWCharArray(name));
  return languages;
}

}  // namespace ampacity
