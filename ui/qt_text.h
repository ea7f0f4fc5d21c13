#pragma once

#include <QString>
#include <string_view>

namespace ampacity {

// The core's texts are UTF-8; this is the one way they become Qt's.
inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace ampacity
