#pragma once

#include <QStringList>

namespace ampacity {

// The languages the desktop asks programs to speak, most wanted first.
QStringList DesktopLanguages();

}  // namespace ampacity
