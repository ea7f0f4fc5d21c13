#pragma once

#include <QFont>
#include <QStringList>

namespace ampacity {

// The font the window is laid out for: MS Sans Serif 8.25 pt where it exists, else the
// nearest sans-serif with its narrow metrics.
QFont ClassicFont();

// The same font asked for as plain Qt asks for a family it may lack: by the classic name, with
// the families made with its metrics as substitutes. Dearer to find where the name is missing.
QFont ClassicFontByName();

// The classic family first, then the families made with its metrics.
const QStringList& ClassicFamilies();

}  // namespace ampacity
