// Built where Qt has no X11 support: the frame is learnt once the window is shown.
#include "ui/window_placement.h"

namespace ampacity {

QMargins ExpectedFrameMargins(QWidget&) {
  return {};
}

}  // namespace ampacity
