#pragma once

class QTimer;

namespace ampacity::test {

// One tick of a running timer, delivered at once as the event loop would deliver it, less
// the wait. A stopped timer ignores it, as it would ignore time. True when it ticked.
bool SendTick(QTimer& timer);

}  // namespace ampacity::test
