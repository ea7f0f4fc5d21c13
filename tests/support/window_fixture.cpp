#include "tests/support/window_fixture.h"

#include <QCoreApplication>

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
  if (show) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qFatal("the window did not become active");
  }
}

bool WindowFixture::tick() {
  QTimer* running = Timer1->isActive() ? Timer1 : Timer2;
  if (!ampacity::test::SendTick(*running)) return false;
  QCoreApplication::processEvents();
  return true;
}
