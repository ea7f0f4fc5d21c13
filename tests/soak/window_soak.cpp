// Drives the real window with a long seeded run of random user actions and checks, after
// every one, that the window and its state still agree with the core.
//
//   window_soak [--seed N] [--events N] [--fast | --away]
//
// Without --seed a fresh seed is drawn; it is printed first either way, so a failing run can
// be replayed exactly. With --fast the user is quicker than the poll: picks, focus changes and
// clicks follow each other with a tick only now and then, and every choice must survive.
// With --away the same user also leaves the window for another one and comes back, and
// turns the wheel over a list of the window left behind: the poll must sleep exactly while
// no input can reach the window, and no choice may be lost across a sleep.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/ampacity_tables.h"
#include "core/corrected_ampacity.h"
#include "core/correction_factors.h"
#include "tests/support/peak_memory.h"
#include "tests/support/window_fixture.h"

namespace {

using namespace ampacity;

using test::Entries;
using test::ToQStringList;

const CorrectionStep* StepWithFactor(StepList steps, double factor) {
  for (const CorrectionStep& step : steps) {
    if (step.Factor == factor) return &step;
  }
  return nullptr;
}

class Soak {
 public:
  Soak(unsigned seed, bool fast, bool away) : random_(seed), fast_(fast || away), away_(away) {
    tick();
    check(true);
    chosenRow_ = ui_.ComWS->currentIndex();
  }

  void run(long events) {
    for (event_ = 1; event_ <= events; ++event_) {
      clicked_ = false;
      const bool ticked = away_ ? actComingAndGoing() : fast_ ? actQuickly() : act();
      // A condition button brings the lists and the display up to date as a tick would.
      check(ticked || clicked_);
      if (fast_) checkNoChoiceLost(ticked || clicked_);
    }
  }

 private:
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  // One user action; true when it ended with a tick of the poll.
  bool act() {
    const int roll = pick(100);
    lastRoll_ = roll;
    if (QPushButton* button = conditionButton(roll, {8, 16, 24, 36, 48})) {
      clickCondition(button);
    } else if (roll < 49) {
      answerAbout();
    } else if (roll < 55) {
      ui_.ComWS->setFocus(Qt::MouseFocusReason);
    } else if (roll < 61) {
      ui_.ComAM->setFocus(Qt::MouseFocusReason);
    } else if (roll < 69) {
      ui_.ComWS->setCurrentIndex(pick(ui_.ComWS->count()));
    } else if (roll < 77) {
      ui_.ComAM->setCurrentIndex(pick(ui_.ComAM->count()));
    } else if (roll < 81) {
      ui_.CorectAmpacity->setFocus(Qt::MouseFocusReason);
      QTest::keyClicks(ui_.CorectAmpacity, QString::number(pick(1000)));
    } else {
      for (int n = 1 + pick(3); n > 0; --n) tick();
      return true;
    }
    return false;
  }

  // One action of a user quicker than the poll. A pick is made as a user makes it, in the list
  // that has just been focused, so it is the choice that must survive whatever follows.
  bool actQuickly() {
    const int roll = pick(100);
    lastRoll_ = roll;
    if (QPushButton* button = conditionButton(roll, {8, 14, 20, 28, 36})) {
      if (button == ui_.MaterCmnd) {
        CalcState before = state();
        before.WSIndex = chosenRow_;
        chosenRow_ = ToggleMaterial(before).WSIndex;
      }
      clickCondition(button);
    } else if (roll < 37) {
      answerAbout();
    } else if (roll < 45) {
      QTest::keyClick(QApplication::focusWidget(), pick(2) ? Qt::Key_Tab : Qt::Key_Backtab);
    } else if (roll < 65) {
      choose(ui_.ComWS);
    } else if (roll < 85) {
      choose(ui_.ComAM);
    } else if (roll < 90) {
      ui_.CorectAmpacity->setFocus(Qt::MouseFocusReason);
      QTest::keyClicks(ui_.CorectAmpacity, QString::number(pick(1000)));
    } else {
      tick();
      return true;
    }
    return false;
  }

  // Away, a user can only come back or turn the wheel over a list; here, they may leave.
  bool actComingAndGoing() {
    const int roll = pick(100);
    if (!left_) {
      if (roll >= 6) return actQuickly();
      lastRoll_ = roll;
      leave();
    } else if (roll < 30) {
      lastRoll_ = roll;
      QComboBox* list = pick(2) ? ui_.ComWS : ui_.ComAM;
      ui_.wheel(list, pick(2) ? -120 : 120);
      chosenRow_ = list->currentIndex();
      pointerOver_ = true;
    } else {
      lastRoll_ = roll;
      comeBack();
    }
    return false;
  }

  // The pointer goes, and another window takes the keyboard.
  void leave() {
    ui_.pointer(QEvent::Leave);
    if (!ui_.deactivate()) fail("the other window did not become active");
    left_ = true;
    pointerOver_ = false;
  }

  void comeBack() {
    if (!ui_.activate()) fail("the window did not come back");
    left_ = false;
  }

  void choose(QComboBox* list) {
    list->setFocus(Qt::MouseFocusReason);
    if (pick(2)) {
      QTest::keyClick(list, pick(2) ? Qt::Key_Down : Qt::Key_Up);
    } else {
      list->setCurrentIndex(pick(list->count()));
    }
    chosenRow_ = list->currentIndex();
  }

  // The leading list holds the user's last choice at every moment, and after a tick both
  // lists and the state do.
  void checkNoChoiceLost(bool afterTick) {
    if (ui_.asleep()) {
      // The pending copy was made before the poll went to sleep.
      if (ui_.ComWS->currentIndex() != chosenRow_ || ui_.ComAM->currentIndex() != chosenRow_ ||
          state().WSIndex != chosenRow_) {
        fail("the lists do not hold the last choice while the poll sleeps");
      }
      return;
    }
    const QComboBox* leading = ui_.Timer1->isActive() ? ui_.ComWS : ui_.ComAM;
    if (leading->currentIndex() != chosenRow_) fail("the leading list lost the last choice");
    if (afterTick && state().WSIndex != chosenRow_) fail("WSIndex is not the last choice");
  }

  // The condition button a roll falls on, given where each button's share of the rolls ends
  // (material, installation, insulation, ambient, conductors); none past the last.
  QPushButton* conditionButton(int roll, const std::array<int, 5>& shareEnds) const {
    QPushButton* const buttons[] = {ui_.MaterCmnd, ui_.CondCmnd, ui_.TempCmnd, ui_.AmbCmnd,
                                    ui_.NoOfWCmd};
    for (std::size_t i = 0; i < shareEnds.size(); ++i) {
      if (roll < shareEnds[i]) return buttons[i];
    }
    return nullptr;
  }

  // A click on a condition button, and what it leads the soak to expect: the display shown
  // exactly while a factor below 1 is in force, Frame2 naming the tables applied (after every
  // button but the material one, which changes no factor), and the display's text the new
  // state's own at once.
  void clickCondition(QPushButton* button) {
    click(button);
    clicked_ = true;
    const CalcState& s = state();
    displayShown_ = ShowsCorrectedAmpacity(s.AmbFactor, s.NoOfWFactor);
    if (button == ui_.MaterCmnd) return;
    if (const auto caption = AppliedTablesCaption(s.CondCode, s.AmbFactor, s.NoOfWFactor)) {
      appliedTables_ = ToQString(*caption);
    }
  }

  void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  void answerAbout() {
    bool answered = false;
    QTimer::singleShot(0, [&answered] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        answered = true;
        box->button(QMessageBox::Ok)->click();
      }
    });
    click(ui_.AboutCmd);
    if (!answered) fail("the About message did not open");
    if (QApplication::activeModalWidget()) fail("a modal window stayed open");
    // No window manager hands activation back here; a user's next click would.
    if (fast_) {
      if (!ui_.activate()) fail("the window did not become active again");
    }
  }

  void tick() { ui_.tick(); }

  const CalcState& state() const { return ui_.window->state(); }

  void check(bool afterTick) {
    const CalcState& s = state();
    const int sizes = s.MaterCode == Material::Copper ? kCopperSizeCount : kAluminumSizeCount;
    if (static_cast<int>(s.SizeLabels.size()) != sizes) fail("SizeLabels has the wrong length");
    if (Entries(*ui_.ComWS) != ToQStringList(s.SizeLabels)) fail("ComWS differs from SizeLabels");
    const auto column = LookupColumn(s.MaterCode, s.CondCode, s.TempCode);
    if (!column) fail("no column for the state");
    if (Entries(*ui_.ComAM) != ToQStringList(AmpacityLabels(*column)))
      fail("ComAM is not the column");
    if (ui_.window->windowTitle() != ToQString(WindowCaption(*column)))
      fail("the caption names another table");
    if (ui_.Timer1->isActive() && ui_.Timer2->isActive()) fail("both timers run");
    const bool unreachable = left_ && !pointerOver_;
    if (ui_.asleep() != unreachable) {
      fail(unreachable ? "the poll runs while no input can reach the window"
                       : "no timer runs while input can reach the window");
    }
    if (s.WSIndex >= sizes) fail("WSIndex beyond the list");

    const auto ambientSteps = AmbientSteps(s.TempCode);
    const auto conductorSteps = ConductorSteps(s.CondCode);
    const CorrectionStep* ambientStep = StepWithFactor(ambientSteps, s.AmbFactor);
    const CorrectionStep* conductorStep = StepWithFactor(conductorSteps, s.NoOfWFactor);
    if (!ambientStep) fail("AmbFactor is not in the rating's list");
    if (!conductorStep) fail("NoOfWFactor is not in the installation's list");

    if (ui_.MaterCmnd->text() != ToQString(MaterialCaption(s.MaterCode))) fail("material caption");
    if (ui_.CondCmnd->text() != ToQString(InstallationCaption(s.CondCode)))
      fail("installation caption");
    if (ui_.TempCmnd->text() != ToQString(InsulationCaption(s.TempCode)))
      fail("insulation caption");
    const QString ambientCaption = ToQString(ambientStep->Caption);
    // Only the start-up caption of the ambient button carries a trailing blank.
    if (ui_.AmbCmnd->text() != ambientCaption && ui_.AmbCmnd->text() != ambientCaption + ' ') {
      fail("ambient caption");
    }
    if (ui_.NoOfWCmd->text() != ToQString(conductorStep->Caption)) {
      fail("conductor caption");
    }
    if (ui_.CorectAmpacity->isVisible() != displayShown_) fail("display visibility");
    if (ui_.Frame2->title() != appliedTables_) fail("the applied-tables caption");

    if (!afterTick) return;
    if (ui_.ComWS->currentIndex() != ui_.ComAM->currentIndex())
      fail("the lists show different rows");
    if (ui_.ComWS->currentIndex() != s.WSIndex) fail("WSIndex is not the selected row");
    const std::string label =
        ui_.ComAM->currentIndex() >= 0 ? ui_.ComAM->currentText().toStdString() : std::string();
    const double amp = CorrectedAmpacity(label, s.AmbFactor, s.NoOfWFactor);
    if (s.CorectAmp != amp) fail("CorectAmp differs from the core");
    if (ui_.CorectAmpacity->text() !=
        ToQString(CorrectedAmpacityText(amp, s.AmbFactor, s.NoOfWFactor))) {
      fail("the display text differs from the core");
    }
  }

  [[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "soak: FAILED at event %ld (action roll %d): %s\n", event_, lastRoll_,
                 what);
    std::fprintf(stderr, "  ComWS %d, ComAM %d, WSIndex %d, Timer1 %d, Timer2 %d\n",
                 ui_.ComWS->currentIndex(), ui_.ComAM->currentIndex(), state().WSIndex,
                 ui_.Timer1->isActive(), ui_.Timer2->isActive());
    std::fflush(stderr);
    std::_Exit(1);
  }

  WindowFixture ui_;
  std::mt19937 random_;
  bool fast_ = false;
  bool away_ = false;
  // Another window has the keyboard; the pointer is over this one.
  bool left_ = false;
  bool pointerOver_ = false;
  int chosenRow_ = 0;
  long event_ = 0;
  int lastRoll_ = -1;
  bool displayShown_ = false;
  bool clicked_ = false;
  QString appliedTables_ = QStringLiteral("Correction factors");
};

}  // namespace

int main(int argc, char* argv[]) {
  // The offscreen platform warns at every message box that it cannot size windows.
  static const QtMessageHandler defaultHandler = qInstallMessageHandler(nullptr);
  qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QLatin1String("propagateSizeHints")))
          defaultHandler(type, context, text);
      });
  QApplication app(argc, argv);
  unsigned seed = std::random_device{}();
  long events = 20000;
  bool fast = false, away = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fast") == 0) fast = true;
    if (std::strcmp(argv[i], "--away") == 0) away = true;
    if (i + 1 >= argc) continue;
    if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    if (std::strcmp(argv[i], "--events") == 0) events = std::stol(argv[i + 1]);
  }
  const char* mode = away ? " --away" : fast ? " --fast" : "";
  std::printf("soak: seed %u, %ld events%s (replay with --seed %u --events %ld%s)\n", seed, events,
              mode, seed, events, mode);
  std::fflush(stdout);
  Soak soak(seed, fast, away);
  soak.run(events);
  std::printf("soak: %ld passed, 0 failed; peak RSS %ld kB\n", events, test::PeakResidentKb());
  return 0;
}
