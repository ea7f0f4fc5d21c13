/*
 * An event filter owned by the window catches its first paint, queues the work for a later turn of
 * the event loop, then deletes itself.
 */
#include "ui/after_first_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace ampacity {
namespace {

class FirstFrameFollower : public QObject {
 public:
  FirstFrameFollower(QWidget& window, std::function<void()> work)
      : QObject(&window), window_(&window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint) {
      // Later paints no longer reach this filter, so the work is queued only once.
      window_->removeEventFilter(this);
      // The backing store is flushed once the paint returns.
      QTimer::singleShot(0, this, [this] {
        if (window_) work_();
        deleteLater();
      });
    }
    // False lets the paint go on to the window.
    return false;
  }

 private:
  QPointer<QWidget> window_;
  std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> work) {
  // Destroying the window before it paints deletes the follower, and the work with it.
  new FirstFrameFollower(window, std::move(work));
}

}  // namespace ampacity
