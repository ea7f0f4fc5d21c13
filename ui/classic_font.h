#pragma once

#include <QFont>

namespace ampacity {

// The font the window is laid out for: MS Sans Serif 8.25 pt where it exists, else the
// nearest sans-serif with its narrow metrics.
QFont ClassicFont();

}  // namespace ampacity
