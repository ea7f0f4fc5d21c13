#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>

namespace ampacity::test {

// One accessibility event as a screen reader would have met it: what the object was called
// and what value it had at the moment the event arrived.
struct HeardEvent {
  const QObject* object = nullptr;
  QAccessible::Event type = QAccessible::InvalidEvent;
  QString name;
  QString value;
};

// Turns accessibility on as a screen reader would (Qt sends no event while none listens) and
// records every event from then on, in place of the platform's delivery.
class HeardEvents {
 public:
  HeardEvents();
  ~HeardEvents();
  HeardEvents(const HeardEvents&) = delete;
  HeardEvents& operator=(const HeardEvents&) = delete;

  void clear();
  // The events about one object, optionally of one type only.
  QList<HeardEvent> about(const QObject* object,
                          QAccessible::Event type = QAccessible::InvalidEvent) const;
};

}  // namespace ampacity::test
