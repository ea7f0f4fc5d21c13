#pragma once

#include <QMargins>

class QWidget;

namespace ampacity {

// Places the window by its start-up rule, near the top right corner of the primary monitor,
// and shows it. The rule needs the outer size, frame included; where the window manager can
// tell the frame before the window is mapped, the window appears at its final place at once,
// and it is corrected once the real frame is known otherwise. When the screens change and the
// window is no longer wholly on them, it goes back to that place. Where windows cannot place
// themselves (Wayland), it is only shown.
void ShowAtStartUpPlace(QWidget& window);

// The window manager's estimate of the frame it will give an unmapped window (X11 only).
QMargins ExpectedFrameMargins(QWidget& window);

}  // namespace ampacity
