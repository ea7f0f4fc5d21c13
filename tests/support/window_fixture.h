#pragma once

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string_view>

#include "core/lookup_session.h"
#include "tests/support/poll_tick.h"
#include "tests/support/qt_strings.h"
#include "ui/ampacity_window.h"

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
  // The window that takes the keyboard away.
  QWidget other;

  // Builds the window; show = false leaves it as the load sequence left it.
  explicit WindowFixture(bool show = true);

  // The next tick of the running timer, at once, then whatever it scheduled (a repaint);
  // false when no timer runs.
  bool tick();

  bool exactlyOneTimerRuns() const { return Timer1->isActive() != Timer2->isActive(); }
  bool asleep() const { return !Timer1->isActive() && !Timer2->isActive(); }

  // The desktop's moves: the window gets the keyboard, or another window takes it; the
  // pointer comes or goes; the wheel turns over a control. False when the desktop did not
  // follow.
  bool activate();
  bool deactivate();
  void pointer(QEvent::Type enterOrLeave);
  void wheel(QWidget* over, int delta);

  QString display() const { return CorectAmpacity->text(); }

  // Clicks the buttons one by one, as the suites' tables write them: M material,
  // C installation, T insulation, A ambient, N conductors.
  void click(std::string_view keys);

  QStringList entries(const QComboBox* list) const { return ampacity::test::Entries(*list); }
};

namespace ampacity::test {

// The core's session after the same clicks as WindowFixture::click, and a tick with the size
// list leading at this row: what the window should show.
LookupSession SessionAfter(std::string_view keys, int sizeRow);

}  // namespace ampacity::test
