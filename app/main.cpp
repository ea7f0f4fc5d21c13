#include <QApplication>

#include "ampacity_window.h"
#include "window_placement.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kovrel Ampacity"));
  // Lets desktops match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.kovrel.Ampacity"));
  ampacity::AmpacityWindow window;
  ampacity::ShowAtStartUpPlace(window);
  return QApplication::exec();
}
