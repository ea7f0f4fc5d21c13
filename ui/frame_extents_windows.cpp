// Windows gives a window its frame when the native window is made, from the window's style, so
// the frame is known before the window is shown.
#include <QWidget>
#include <QWindow>

#include "ui/window_placement.h"

namespace ampacity {

QMargins ExpectedFrameMargins(QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

}  // namespace ampacity
