#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "placement.h"

namespace ampacity {
namespace {

// Where the client area goes so that the frame lands at the start-up place. Placing the
// client area is exact whether or not the toolkit knows the frame yet.
QRect StartUpGeometry(const QWidget& window, const QMargins& frame) {
  const QScreen* screen = window.screen();
  const QRect screenArea = screen ? screen->geometry() : QRect();
  const int outerWidth = window.width() + frame.left() + frame.right();
  const int outerHeight = window.height() + frame.top() + frame.bottom();
  const WindowPosition place = StartUpPosition(
      PixelsToTwips(outerWidth), PixelsToTwips(outerHeight), PixelsToTwips(screenArea.width()));
  const QPoint frameTopLeft =
      screenArea.topLeft() + QPoint(TwipsToPixels(place.Left), TwipsToPixels(place.Top));
  return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window.size());
}

QMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Watches the first moments after the window is shown: once the window manager has framed
// it, a frame other than the one the placement assumed moves the window once.
class FrameWatcher : public QObject {
 public:
  FrameWatcher(QWidget& window, const QMargins& assumed)
      : QObject(&window), window_(window), assumed_(assumed) {
    window.installEventFilter(this);
    QTimer::singleShot(kWatchMs, this, &QObject::deleteLater);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::Move || type == QEvent::Show || type == QEvent::Expose) {
      const QMargins real = FrameOf(window_);
      if (!real.isNull() && real != assumed_) {
        window_.removeEventFilter(this);
        window_.setGeometry(StartUpGeometry(window_, real));
        deleteLater();
      }
    }
    return false;
  }

 private:
  static constexpr int kWatchMs = 3000;
  QWidget& window_;
  QMargins assumed_;
};

}  // namespace

void ShowAtStartUpPlace(QWidget& window) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    window.show();
    return;
  }
  const QMargins expected = ExpectedFrameMargins(window);
  window.setGeometry(StartUpGeometry(window, expected));
  new FrameWatcher(window, expected);
  window.show();
}

}  // namespace ampacity
