#pragma once

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ampacity_window.h"

// The real window, shown and active on the offscreen platform, with its controls found by
// their object names, as a user (or a screen reader) would find them.
struct WindowFixture {
  std::unique_ptr<ampacity::AmpacityWindow> window;
  QComboBox* ComWS = nullptr;
  QComboBox* ComAM = nullptr;
  QLineEdit* CorectAmpacity = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* MaterCmnd = nullptr;
  QPushButton* CondCmnd = nullptr;
  QPushButton* TempCmnd = nullptr;
  QPushButton* AmbCmnd = nullptr;
  QPushButton* NoOfWCmd = nullptr;
  QPushButton* ExitCmd = nullptr;
  QPushButton* AboutCmd = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  int ticks = 0;
  bool bothTimersRan = false;

  // Builds the window; show = false leaves it as the load sequence left it.
  explicit WindowFixture(bool show = true) : window(new ampacity::AmpacityWindow) {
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

  // Lets the next poll tick happen (and only as long as it takes).
  bool tick() {
    const int before = ticks;
    return QTest::qWaitFor([&] { return ticks > before; }, 2000);
  }

  bool exactlyOneTimerRuns() const { return Timer1->isActive() != Timer2->isActive(); }

  QString display() const { return CorectAmpacity->text(); }

  QStringList entries(const QComboBox* list) const {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }
};

inline QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}
