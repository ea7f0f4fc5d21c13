/*
 * Asks Windows for the DLL's handle by name, which finds only modules already loaded and loads
 * none.
 */
#include <windows.h>

#include "tests/support/loaded_library.h"

namespace ampacity::test {

bool QtModuleLoaded(const QString& module) {
  const QString dll = QStringLiteral("Qt6%1.dll").arg(module);
  return GetModuleHandleW(reinterpret_cast<const wchar_t*>(dll.utf16())) != nullptr;
}

}  // namespace ampacity::test
