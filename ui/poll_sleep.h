#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace ampacity {

// Tells a window when no input can reach it, so that its poll can sleep, and when input can
// again. Input can reach the window while it is active, while the pointer is over it or one
// of its lists is open, and never while another window blocks it as a modal one. Any input
// that reaches it wakes it at once, before the input is handled.
class PollSleep : public QObject {
 public:
  // reachable(false) when the window becomes unreachable, reachable(true) when it may be
  // used again; either may come more than once in a row.
  PollSleep(QWidget& window, std::function<void(bool reachable)> reachable);
  ~PollSleep() override;

  // hiding: a window on its way out, which no longer counts.
  bool inputCanReach(const QWidget* hiding = nullptr) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void update(const QWidget* hiding = nullptr);
  bool reachesWindow(QObject* receiver) const;

  QWidget& window_;
  std::function<void(bool)> reachable_;
  bool pointerIn_ = false;
};

}  // namespace ampacity
