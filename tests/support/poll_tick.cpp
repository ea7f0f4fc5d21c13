/*
 * Sends the timer a timer event carrying its own id, since a QTimer ignores other ids.
 */
#include "tests/support/poll_tick.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

namespace ampacity::test {

bool SendTick(QTimer& timer) {
  if (!timer.isActive()) return false;
  QTimerEvent event(timer.timerId());
  QCoreApplication::sendEvent(&timer, &event);
  return true;
}

}  // namespace ampacity::test
