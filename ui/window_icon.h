#pragma once

#include <QIcon>

namespace ampacity {

// The program's icon in every size a desktop asks for, 16 to 256 px; all from the resource
// "icons", none of them drawn at run time.
QIcon WindowIcon();

}  // namespace ampacity
