// Drives the real window with a long seeded run of random user actions and checks, after
// every one, that the window and its state still agree with the core.
//
//   window_soak [--seed N] [--events N] [--fast]
//
// Without --seed a fresh seed is drawn; it is printed first either way, so a failing run can
// be replayed exactly. With --fast the user is quicker than the poll: picks, focus changes and
// clicks follow each other with a tick only now and then, and every choice must survive.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ampacity_tables.h"
#include "ampacity_window.h"
#include "corrected_ampacity.h"
#include "correction_factors.h"

namespace {

using namespace ampacity;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

const CorrectionStep* StepWithFactor(const std::vector<CorrectionStep>& steps, double factor) {
  for (const CorrectionStep& step : steps) {
    if (step.Factor == factor) return &step;
  }
  return nullptr;
}

QStringList Entries(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

QStringList ToQt(const std::vector<std::string>& labels) {
  QStringList list;
  for (const std::string& label : labels) list << Q(label);
  return list;
}

class Soak {
 public:
  Soak(unsigned seed, bool fast) : random_(seed), fast_(fast) {
    window_.show();
    window_.activateWindow();
    if (!QTest::qWaitForWindowActive(&window_)) fail("the window did not become active");
    find(ComWS_, "ComWS");
    find(ComAM_, "ComAM");
    find(display_, "CorectAmpacity");
    find(frame2_, "Frame2");
    find(material_, "MaterCmnd");
    find(installation_, "CondCmnd");
    find(insulation_, "TempCmnd");
    find(ambient_, "AmbCmnd");
    find(conductors_, "NoOfWCmd");
    find(about_, "AboutCmd");
    find(timer1_, "Timer1");
    find(timer2_, "Timer2");
    tick();
    check(true);
    chosenRow_ = ComWS_->currentIndex();
  }

  void run(long events) {
    for (event_ = 1; event_ <= events; ++event_) {
      const bool ticked = fast_ ? actQuickly() : act();
      check(ticked);
      if (fast_) checkNoChoiceLost(ticked);
    }
  }

 private:
  template <typename T>
  void find(T*& control, const char* name) {
    control = window_.findChild<T*>(name);
    if (!control) fail(name);
  }

  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  // One user action; true when it ended with a tick of the poll.
  bool act() {
    const int roll = pick(100);
    lastRoll_ = roll;
    if (roll < 8) {
      click(material_);
    } else if (roll < 16) {
      click(installation_);
      expectAppliedTables();
    } else if (roll < 24) {
      click(insulation_);
    } else if (roll < 36) {
      click(ambient_);
      displayShown_ = ShowsCorrectedAmpacity(state().AmbFactor, state().NoOfWFactor);
      expectAppliedTables();
    } else if (roll < 48) {
      click(conductors_);
      displayShown_ = ShowsCorrectedAmpacity(state().AmbFactor, state().NoOfWFactor);
      expectAppliedTables();
    } else if (roll < 49) {
      answerAbout();
    } else if (roll < 55) {
      ComWS_->setFocus(Qt::MouseFocusReason);
    } else if (roll < 61) {
      ComAM_->setFocus(Qt::MouseFocusReason);
    } else if (roll < 69) {
      ComWS_->setCurrentIndex(pick(ComWS_->count()));
    } else if (roll < 77) {
      ComAM_->setCurrentIndex(pick(ComAM_->count()));
    } else if (roll < 81) {
      display_->setFocus(Qt::MouseFocusReason);
      QTest::keyClicks(display_, QString::number(pick(1000)));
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
    if (roll < 8) {
      CalcState before = state();
      before.WSIndex = chosenRow_;
      chosenRow_ = ToggleMaterial(before).WSIndex;
      click(material_);
    } else if (roll < 14) {
      click(installation_);
      expectAppliedTables();
    } else if (roll < 20) {
      click(insulation_);
    } else if (roll < 28) {
      click(ambient_);
      displayShown_ = ShowsCorrectedAmpacity(state().AmbFactor, state().NoOfWFactor);
      expectAppliedTables();
    } else if (roll < 36) {
      click(conductors_);
      displayShown_ = ShowsCorrectedAmpacity(state().AmbFactor, state().NoOfWFactor);
      expectAppliedTables();
    } else if (roll < 37) {
      answerAbout();
    } else if (roll < 45) {
      QTest::keyClick(QApplication::focusWidget(), pick(2) ? Qt::Key_Tab : Qt::Key_Backtab);
    } else if (roll < 65) {
      choose(ComWS_);
    } else if (roll < 85) {
      choose(ComAM_);
    } else if (roll < 90) {
      display_->setFocus(Qt::MouseFocusReason);
      QTest::keyClicks(display_, QString::number(pick(1000)));
    } else {
      tick();
      return true;
    }
    return false;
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
    const QComboBox* leading = timer1_->isActive() ? ComWS_ : ComAM_;
    if (leading->currentIndex() != chosenRow_) fail("the leading list lost the last choice");
    if (afterTick && state().WSIndex != chosenRow_) fail("WSIndex is not the last choice");
  }

  // Only these buttons name the applied tables; the others leave the caption as it was.
  void expectAppliedTables() {
    const CalcState& s = state();
    if (const auto caption = AppliedTablesCaption(s.CondCode, s.AmbFactor, s.NoOfWFactor)) {
      appliedTables_ = Q(*caption);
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
    click(about_);
    if (!answered) fail("the About message did not open");
    if (QApplication::activeModalWidget()) fail("a modal window stayed open");
    // No window manager hands activation back here; a user's next click would.
    if (fast_) {
      window_.activateWindow();
      if (!QTest::qWaitForWindowActive(&window_)) fail("the window did not become active again");
    }
  }

  // The poll as the event loop delivers it, without waiting out the interval. A stopped
  // timer has no id and ignores the event, as it would ignore time.
  void tick() {
    for (QTimer* timer : {timer1_, timer2_}) {
      if (!timer->isActive()) continue;
      QTimerEvent event(timer->timerId());
      QCoreApplication::sendEvent(timer, &event);
    }
  }

  const CalcState& state() const { return window_.state(); }

  void check(bool afterTick) {
    const CalcState& s = state();
    const int sizes = s.MaterCode == kCopper ? kCopperSizeCount : kAluminumSizeCount;
    if (static_cast<int>(s.SizeLabels.size()) != sizes) fail("SizeLabels has the wrong length");
    if (Entries(ComWS_) != ToQt(s.SizeLabels)) fail("ComWS differs from SizeLabels");
    const auto column = LookupColumn(s.MaterCode, s.CondCode, s.TempCode);
    if (!column) fail("no column for the state");
    if (Entries(ComAM_) != ToQt(AmpacityLabels(*column))) fail("ComAM is not the column");
    if (window_.windowTitle() != Q(WindowCaption(*column))) fail("the caption names another table");
    if (timer1_->isActive() == timer2_->isActive()) fail("not exactly one timer runs");
    if (s.WSIndex >= sizes) fail("WSIndex beyond the list");

    const auto ambientSteps = AmbientSteps(s.TempCode);
    const auto conductorSteps = ConductorSteps(s.CondCode);
    const CorrectionStep* ambientStep = StepWithFactor(ambientSteps, s.AmbFactor);
    const CorrectionStep* conductorStep = StepWithFactor(conductorSteps, s.NoOfWFactor);
    if (!ambientStep) fail("AmbFactor is not in the rating's list");
    if (!conductorStep) fail("NoOfWFactor is not in the installation's list");

    if (material_->text() != Q(MaterialCaption(s.MaterCode))) fail("material caption");
    if (installation_->text() != Q(InstallationCaption(s.CondCode))) fail("installation caption");
    if (insulation_->text() != Q(InsulationCaption(s.TempCode))) fail("insulation caption");
    const QString ambientCaption = QString::fromUtf8(ambientStep->Caption);
    // Only the start-up caption of the ambient button carries a trailing blank.
    if (ambient_->text() != ambientCaption && ambient_->text() != ambientCaption + ' ') {
      fail("ambient caption");
    }
    if (conductors_->text() != QString::fromUtf8(conductorStep->Caption)) {
      fail("conductor caption");
    }
    if (display_->isVisible() != displayShown_) fail("display visibility");
    if (frame2_->title() != appliedTables_) fail("the applied-tables caption");

    if (!afterTick) return;
    if (ComWS_->currentIndex() != ComAM_->currentIndex()) fail("the lists show different rows");
    if (ComWS_->currentIndex() != s.WSIndex) fail("WSIndex is not the selected row");
    const std::string label =
        ComAM_->currentIndex() >= 0 ? ComAM_->currentText().toStdString() : std::string();
    const double amp = CorrectedAmpacity(label, s.AmbFactor, s.NoOfWFactor);
    if (s.CorectAmp != amp) fail("CorectAmp differs from the core");
    if (display_->text() != Q(CorrectedAmpacityText(amp, s.AmbFactor, s.NoOfWFactor))) {
      fail("the display text differs from the core");
    }
  }

  [[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "soak: FAILED at event %ld (action roll %d): %s\n", event_, lastRoll_,
                 what);
    std::fprintf(stderr, "  ComWS %d, ComAM %d, WSIndex %d, Timer1 %d, Timer2 %d\n",
                 ComWS_->currentIndex(), ComAM_->currentIndex(), state().WSIndex,
                 timer1_->isActive(), timer2_->isActive());
    std::fflush(stderr);
    std::_Exit(1);
  }

  AmpacityWindow window_;
  std::mt19937 random_;
  bool fast_ = false;
  int chosenRow_ = 0;
  long event_ = 0;
  int lastRoll_ = -1;
  bool displayShown_ = false;
  QString appliedTables_ = QStringLiteral("Correction factors");
  QComboBox* ComWS_ = nullptr;
  QComboBox* ComAM_ = nullptr;
  QLineEdit* display_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QPushButton* material_ = nullptr;
  QPushButton* installation_ = nullptr;
  QPushButton* insulation_ = nullptr;
  QPushButton* ambient_ = nullptr;
  QPushButton* conductors_ = nullptr;
  QPushButton* about_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* timer2_ = nullptr;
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
  bool fast = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fast") == 0) fast = true;
    if (i + 1 >= argc) continue;
    if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    if (std::strcmp(argv[i], "--events") == 0) events = std::stol(argv[i + 1]);
  }
  const char* mode = fast ? " --fast" : "";
  std::printf("soak: seed %u, %ld events%s (replay with --seed %u --events %ld%s)\n", seed, events,
              mode, seed, events, mode);
  std::fflush(stdout);
  Soak soak(seed, fast);
  soak.run(events);
  std::printf("soak: %ld passed, 0 failed\n", events);
  return 0;
}
