#pragma once

#include <functional>

class QWidget;

namespace ampacity {

// Runs work that the window's first frame does not show once that frame is on the screen:
// after the window's first paint, when the painted frame has been handed to the desktop.
// Work for a window that is never shown never runs.
void AfterFirstFrame(QWidget& window, std::function<void()> work);

}  // namespace ampacity
