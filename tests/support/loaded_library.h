#pragma once

#include <QString>

namespace ampacity::test {

// Whether Qt's library of this module ("PrintSupport") is loaded into this process.
bool QtModuleLoaded(const QString& module);

}  // namespace ampacity::test
