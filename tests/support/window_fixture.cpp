/*
 * Builds the real window, finds its controls by object name and drives it with synthetic input, so
 * that tests need not wait for its timers. When it shows the window, the constructor returns only
 * after activation, the first paint and the work queued behind that paint. click and SessionAfter
 * share one key table, so the same string of keys drives the window's buttons and the core's
 * session, and the two results can be compared.
 */
#include "tests/support/window_fixture.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <utility>

#include "ui/interface_language.h"

namespace {

// Has to be installed before show(), or the first paint could pass unseen. Returning false lets
// the window still handle each event.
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
  // The class searched for comes from the member passed in, so a child with the right name but
  // another class also ends in qFatal.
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
      // Checked at each timeout of either timer and never reset, so a single overlap stays visible
      // to the end of the test.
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
  // The pixel delta stays empty; delta is the angle in eighths of a degree, so 120 is one notch of
  // a common wheel.
  QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(over, &event);
}

bool WindowFixture::tick() {
  // With both timers stopped this picks Timer2, and SendTick then returns false.
  QTimer* running = Timer1->isActive() ? Timer1 : Timer2;
  if (!ampacity::test::SendTick(*running)) return false;
  QCoreApplication::processEvents();
  return true;
}

namespace {

struct ButtonKey {
  char Key;
  QPushButton* WindowFixture::*Button;
  ampacity::Command Command;
};

constexpr ButtonKey kButtonKeys[] = {
    {'M', &WindowFixture::MaterCmnd, ampacity::Command::Material},
    {'C', &WindowFixture::CondCmnd, ampacity::Command::Installation},
    {'T', &WindowFixture::TempCmnd, ampacity::Command::Insulation},
    {'A', &WindowFixture::AmbCmnd, ampacity::Command::Ambient},
    {'N', &WindowFixture::NoOfWCmd, ampacity::Command::Conductors},
};

const ButtonKey& ButtonFor(char key) {
  for (const ButtonKey& button : kButtonKeys) {
    if (button.Key == key) return button;
  }
  qFatal("no button for the key %c", key);
}

}  // namespace

void WindowFixture::click(std::string_view keys) {
  for (const char key : keys) QTest::mouseClick(this->*ButtonFor(key).Button, Qt::LeftButton);
}

namespace ampacity::test {

LookupSession SessionAfter(std::string_view keys, int sizeRow) {
  LookupSession session = StartSession(DecimalSeparator());
  for (const char key : keys) session = Click(std::move(session), ButtonFor(key).Command);
  return Tick(std::move(session), LeadingList::Sizes, sizeRow);
}

}  // namespace ampacity::test
