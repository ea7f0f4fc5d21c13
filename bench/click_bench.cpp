// The window's answer to a click, with its timers running as in use.
//
//   click_bench display N     N clicks on the ambient and the material button: the time from
//                             each click to the first paint of the display that holds the new
//                             state's own text (median, range)
//   click_bench material N    peak resident memory before and after N material clicks, each
//                             one painted
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/support/expected_display.h"
#include "tests/support/peak_memory.h"
#include "ui/ampacity_window.h"
#include "ui/interface_language.h"

namespace {

using namespace ampacity;

// Stops the clock at the first paint of the display that shows the expected text.
struct TruePaint : QObject {
  QLineEdit* display = nullptr;
  QString expected;
  QElapsedTimer clock;
  qint64 paintedAtNs = -1;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == display && event->type() == QEvent::Paint && paintedAtNs < 0 &&
        display->text() == expected) {
      paintedAtNs = clock.nsecsElapsed();
    }
    return false;
  }
};

void PrintSpread(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const double median =
      ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
  std::printf("%s_click_to_text_ms=%.2f min=%.2f max=%.2f clicks=%zu\n", what, median, ms.front(),
              ms.back(), ms.size());
}

int ClickToText(AmpacityWindow& window, int clicks) {
  auto* sizes = window.findChild<QComboBox*>("ComWS");
  auto* display = window.findChild<QLineEdit*>("CorectAmpacity");
  // A conductor factor keeps the display shown whatever the ambient step.
  QTest::mouseClick(window.findChild<QPushButton*>("NoOfWCmd"), Qt::LeftButton);
  sizes->setCurrentIndex(12);
  QTest::qWait(120);

  TruePaint paint;
  paint.display = display;
  display->installEventFilter(&paint);
  std::mt19937 random(20261220);
  for (const char* name : {"AmbCmnd", "MaterCmnd"}) {
    auto* button = window.findChild<QPushButton*>(name);
    std::vector<double> ms;
    for (int i = 0; i < clicks; ++i) {
      // Anywhere between two ticks, as a user's click falls.
      QTest::qWait(std::uniform_int_distribution<int>(60, 110)(random));
      paint.paintedAtNs = -1;
      paint.clock.start();
      QTest::mouseClick(button, Qt::LeftButton);
      paint.expected = test::ExpectedDisplayText(window.state(), sizes->currentIndex());
      while (paint.paintedAtNs < 0 && paint.clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      }
      if (paint.paintedAtNs < 0) {
        std::fprintf(stderr, "%s: no paint with %s within 1 s\n", name, qPrintable(paint.expected));
        return 1;
      }
      ms.push_back(paint.paintedAtNs / 1e6);
    }
    PrintSpread(name, ms);
  }
  return 0;
}

int MaterialMemory(AmpacityWindow& window, long clicks) {
  auto* button = window.findChild<QPushButton*>("MaterCmnd");
  for (int i = 0; i < 200; ++i) {
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  const long before = test::PeakResidentKb();
  for (long i = 0; i < clicks; ++i) {
    QTest::mouseClick(button, Qt::LeftButton);
    // The repaint the click scheduled.
    QCoreApplication::processEvents();
  }
  const long after = test::PeakResidentKb();
  std::printf("material_clicks=%ld peak_rss_before_kb=%ld peak_rss_after_kb=%ld growth_kb=%ld\n",
              clicks, before, after, after - before);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InstallTranslations();
  const std::string mode = argc > 1 ? argv[1] : "display";
  const long count = argc > 2 ? std::atol(argv[2]) : 25;
  AmpacityWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 2;
  // Clicks reach the window whether or not the window manager has made it active.
  window.activateWindow();
  (void)QTest::qWaitForWindowActive(&window, 1000);
  if (mode == "material") return MaterialMemory(window, count);
  return ClickToText(window, static_cast<int>(count));
}
