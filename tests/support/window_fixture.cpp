#include "tests/support/window_fixture.h"

#include <QCoreApplication>
#include <QWheelEvent>

namespace {

struct FirstPaint : QObject {
  explicit FirstPaint(QWidget& window) { window.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return false;
  }
  bool seen = false;
};

}  // namespace

WindowFixture::WindowFixture(bool show) : window(new ampacity::AmpacityWindow) {
  auto find = [this](auto*& control, const char* name) {
    control = window->findChild<std::remove_reference_t<decltype(*control)>*>(name);
    if (!control) qFatal("no control named %s", name);
  };
  find(ComWS, "ComWS");
  find(ComAM, "ComAM");
  find(CorectAmpacity, "CorectAmpacity");
  find(Frame1, "Frame1");
  find(Frame2, "Frame2");
  find(MaterCmnd, "MaterCmnd");
  find(CondCmnd, "CondCmnd");
  find(TempCmnd, "TempCmnd");
  find(AmbCmnd, "AmbCmnd");
  find(NoOfWCmd, "NoOfWCmd");
  find(ExitCmd, "ExitCmd");
  find(AboutCmd, "AboutCmd");
  find(Timer1, "Timer1");
  find(Timer2, "Timer2");
  for (QTimer* timer : {Timer1, Timer2}) {
    QObject::connect(timer, &QTimer::timeout, [this] {
      ++ticks;
      if (Timer1->isActive() && Timer2->isActive()) bothTimersRan = true;
    });
  }
  other.resize(100, 100);
  if (show) {
    FirstPaint painted(*window);
    window->show();
    if (!activate()) qFatal("the window did not become active");
    // What follows the first frame (what screen readers are told, the keys) runs as soon as
    // the event loop is free, as in a user's session, before anything a test does.
    if (!QTest::qWaitFor([&] { return painted.seen; })) qFatal("the window never painted");
    QCoreApplication::processEvents();
  }
}

bool WindowFixture::activate() {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window.get());
}

bool WindowFixture::deactivate() {
  other.show();
  other.activateWindow();
  return QTest::qWaitForWindowActive(&other) && !window->isActiveWindow();
}

void WindowFixture::pointer(QEvent::Type enterOrLeave) {
  QEvent event(enterOrLeave);
  QApplication::sendEvent(window.get(), &event);
}

void WindowFixture::wheel(QWidget* over, int delta) {
  const QPointF at = over->rect().center();
  QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(over, &event);
}

bool WindowFixture::tick() {
  QTimer* running = Timer1->isActive() ? Timer1 : Timer2;
  if (!ampacity::test::SendTick(*running)) return false;
  QCoreApplication::processEvents();
  return true;
}
