#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "core/placement.h"

namespace ampacity {
namespace {

// Where the client area goes so that the frame lands at the start-up place on the primary
// monitor. Placing the client area is exact whether or not the toolkit knows the frame yet.
QRect StartUpGeometry(const QWidget& window, const QMargins& frame) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect screenArea = screen ? screen->geometry() : QRect();
  const int outerWidth = window.width() + frame.left() + frame.right();
  const int outerHeight = window.height() + frame.top() + frame.bottom();
  const WindowPosition place = StartUpPosition(
      PixelsToTwips(outerWidth), PixelsToTwips(outerHeight), PixelsToTwips(screenArea.width()));
  const QPoint frameTopLeft =
      screenArea.topLeft() + QPoint(TwipsToPixels(place.Left), TwipsToPixels(place.Top));
  return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window.size());
}

// Once the window manager has framed the shown window, a frame other than the one the
// placement assumed moves the window once. The frame is looked at when the window is exposed
// or moved, and on a short poll besides: the manager may tell it by a property or a
// reparenting that reaches the toolkit as no event at all.
class FrameWatcher : public QObject {
 public:
  FrameWatcher(QWidget& window, const QMargins& assumed)
      : QObject(&window), window_(window), assumed_(assumed) {
    window.windowHandle()->installEventFilter(this);
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &FrameWatcher::Check);
    poll->start(kPollMs);
    // A manager that gives no frame at all leaves nothing to correct.
    QTimer::singleShot(kWatchMs, this, &QObject::deleteLater);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose || event->type() == QEvent::Move) Check();
    return false;
  }

 private:
  void Check() {
    QWindow* handle = window_.windowHandle();
    if (done_ || !handle || !handle->isExposed()) return;
    const QMargins real = handle->frameMargins();
    if (real.isNull()) return;
    done_ = true;
    handle->removeEventFilter(this);
    if (real != assumed_) window_.setGeometry(StartUpGeometry(window_, real));
    deleteLater();
  }

  static constexpr int kPollMs = 20;
  static constexpr int kWatchMs = 10000;
  QWidget& window_;
  QMargins assumed_;
  bool done_ = false;
};

// Screens change while the program runs: a laptop leaves its dock, a monitor is unplugged,
// the primary one is resized. A window no longer wholly on the screens goes back to its
// start-up place on the primary one; a window still wholly on them stays where the user put
// it.
class ScreenWatcher : public QObject {
 public:
  explicit ScreenWatcher(QWidget& window) : QObject(&window), window_(window) {
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
      Watch(screen);
      Recheck();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenWatcher::Recheck);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenWatcher::Recheck);
    for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
  }

 private:
  void Watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &ScreenWatcher::Recheck);
  }

  // One change often comes as several signals (a screen removed, another made primary);
  // the window is looked at once they have all arrived.
  void Recheck() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, &ScreenWatcher::PlaceIfStranded);
  }

  void PlaceIfStranded() {
    pending_ = false;
    if (!window_.isVisible() || window_.isMinimized()) return;
    QRegion screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens += screen->geometry();
    if (screens.isEmpty() || QRegion(window_.frameGeometry()).subtracted(screens).isEmpty()) {
      return;
    }
    const QWindow* handle = window_.windowHandle();
    window_.setGeometry(StartUpGeometry(window_, handle ? handle->frameMargins() : QMargins()));
  }

  QWidget& window_;
  bool pending_ = false;
};

}  // namespace

void ShowAtStartUpPlace(QWidget& window) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    window.show();
    return;
  }
  window.winId();  // the native window the watcher listens to
  const QMargins expected = ExpectedFrameMargins(window);
  window.setGeometry(StartUpGeometry(window, expected));
  new FrameWatcher(window, expected);
  new ScreenWatcher(window);
  window.show();
}

}  // namespace ampacity
