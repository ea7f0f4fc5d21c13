#include "tests/support/heard_events.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace ampacity::test {
namespace {

QList<HeardEvent>& Heard() {
  static QList<HeardEvent> heard;
  return heard;
}

void Hear(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  Heard().append({event->object(), event->type(),
                  iface ? iface->text(QAccessible::Name) : QString(),
                  iface ? iface->text(QAccessible::Value) : QString()});
}

}  // namespace

HeardEvents::HeardEvents() {
  // The offscreen platform has no bridge to a screen reader, only the stand-in every platform
  // has; switching it on is what a bridge does when a screen reader starts.
  QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
  if (!platform || !platform->accessibility()) qFatal("this platform has no accessibility");
  platform->accessibility()->setActive(true);
  QAccessible::installUpdateHandler(&Hear);
  clear();
}

HeardEvents::~HeardEvents() {
  QAccessible::installUpdateHandler(nullptr);
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
  clear();
}

void HeardEvents::clear() {
  Heard().clear();
}

QList<HeardEvent> HeardEvents::about(const QObject* object, QAccessible::Event type) const {
  QList<HeardEvent> found;
  for (const HeardEvent& event : Heard()) {
    if (event.object == object && (type == QAccessible::InvalidEvent || event.type == type)) {
      found << event;
    }
  }
  return found;
}

}  // namespace ampacity::test
