/*
 * Searches Linux's list of this process's mapped files for the module's library name, bounded by
 * the slash and ".so".
 */
#include "tests/support/loaded_library.h"

#include <QFile>

namespace ampacity::test {

bool QtModuleLoaded(const QString& module) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
  return QString::fromLocal8Bit(maps.readAll())
      .contains(QStringLiteral("/libQt6%1.so").arg(module));
}

}  // namespace ampacity::test
