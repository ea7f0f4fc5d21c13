#include <QApplication>

#include "ampacity_window.h"
#include "window_placement.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kovrel Ampacity"));
  ampacity::AmpacityWindow window;
  ampacity::ShowAtStartUpPlace(window);
  return QApplication::exec();
}
