// Starts the window, or a baseline, and reports the moment its first frame was painted and
// the peak resident memory at that moment.
//
//   startup_bench [window|bare|text|controls|controls-placed|controls-placed-lookup|poll]
//                 [--stay]
//
// bare: a plain Qt window of the same size; text: the same with one line of text, which
// costs the font set-up that any caption does; controls: a window with the same twelve
// controls, captions, entries and places, in plain Qt widgets and with no logic, shown plainly
// or placed as the program places its window (controls-placed), asking for the classic font as
// plain Qt does, by its name and substitutes; controls-placed-lookup: the same with the
// program's own font lookup, which finds the same font for less; poll: the bare window with an
// empty 50 ms timer, the floor for a window that polls. With --stay it keeps running
// afterwards, for idle measurements. Built for Windows too, where it is timed from outside
// under wine (bench/windows/run) and neither dumps counts nor prints.
#if __has_include(<valgrind/callgrind.h>)
#include <sys/resource.h>
#include <valgrind/callgrind.h>
#define AMPACITY_CALLGRIND 1
#endif

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "core/ampacity_tables.h"
#include "ui/ampacity_window.h"
#include "ui/classic_font.h"
#include "ui/layout.h"
#include "ui/qt_text.h"
#include "ui/window_placement.h"

namespace {

class FirstFrame : public QObject {
 public:
  explicit FirstFrame(bool stay) : stay_(stay) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The backing store is flushed once the paint returns.
      QTimer::singleShot(0, [this] { report(); });
    }
    return false;
  }

 private:
  void report() {
#ifdef AMPACITY_CALLGRIND
    // Under callgrind, what came before the frame goes into a part of its own.
    CALLGRIND_DUMP_STATS_AT("first frame");
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_frame_ns=%lld maxrss_kb=%ld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
#endif
    if (!stay_) QCoreApplication::quit();
  }

  bool stay_;
  bool seen_ = false;
};

// The program's controls as they stand at start, without the program.
std::unique_ptr<QWidget> SameControlsWindow() {
  using namespace ampacity;
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("CEC Ampacity Table 2"));
  auto* frame1 = new QGroupBox(ToQString("For 30\u00B0C Ambient Temp."), window.get());
  auto* frame2 = new QGroupBox(QStringLiteral("Correction factors"), window.get());
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame2->setObjectName(QStringLiteral("Frame2"));
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"MaterCmnd", "CU"},
                 // Broken where the program's buttons wrap them, so they draw the same lines.
                 {"CondCmnd", "Raceway\nor\u00A0Cable"},
                 {"TempCmnd", "Insulation\n60\u00B0C"},
                 {"AmbCmnd", "Ambient\n30\u00B0C"},
                 {"NoOfWCmd", "Wires\u00A0#\n1-3"},
                 {"ExitCmd", "Exit"},
                 {"AboutCmd", "A b o u t"}};
  for (const auto& b : buttons) {
    QWidget* parent = std::strcmp(b.name, "AboutCmd") == 0 ? frame2 : window.get();
    auto* button = new QPushButton(ToQString(b.caption), parent);
    button->setObjectName(QLatin1String(b.name));
  }
  auto* sizes = new QComboBox(window.get());
  sizes->setObjectName(QStringLiteral("ComWS"));
  for (const std::string& label : StartUpSizeLabels()) sizes->addItem(ToQString(label));
  auto* ampacities = new QComboBox(window.get());
  ampacities->setObjectName(QStringLiteral("ComAM"));
  const auto column =
      LookupColumn(Material::Copper, Installation::RacewayOrCable, Insulation::Rated60);
  for (const std::string& label : AmpacityLabels(*column)) ampacities->addItem(ToQString(label));
  auto* display = new QLineEdit(window.get());
  display->setObjectName(QStringLiteral("CorectAmpacity"));
  display->hide();
  ApplyLayout(*window);
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const std::string kind = argc > 1 ? argv[1] : "window";
  const bool stay = argc > 2 && std::strcmp(argv[2], "--stay") == 0;
  FirstFrame firstFrame(stay);
  std::unique_ptr<QWidget> window;
  QTimer poll;
  if (kind == "controls" || kind == "controls-placed" || kind == "controls-placed-lookup") {
    QApplication::setFont(kind == "controls-placed-lookup" ? ampacity::ClassicFont()
                                                           : ampacity::ClassicFontByName());
    window = SameControlsWindow();
    window->installEventFilter(&firstFrame);
    if (kind == "controls") {
      window->show();
    } else {
      ampacity::ShowAtStartUpPlace(*window);
    }
  } else if (kind != "window") {
    window = kind == "text" ? std::make_unique<QLabel>(QStringLiteral("CEC Ampacity Table 2"))
                            : std::make_unique<QWidget>();
    window->resize(365, 83);
    if (kind == "poll") {
      QObject::connect(&poll, &QTimer::timeout, [] {});
      poll.start(50);
    }
    window->installEventFilter(&firstFrame);
    window->show();
  } else {
    QApplication::setFont(ampacity::ClassicFont());  // as the program does
    auto ampacityWindow = std::make_unique<ampacity::AmpacityWindow>();
    ampacityWindow->installEventFilter(&firstFrame);
    ampacity::ShowAtStartUpPlace(*ampacityWindow);
    window = std::move(ampacityWindow);
  }
  return QApplication::exec();
}
