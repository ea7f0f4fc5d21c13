#include "ui/layout.h"

#include <QRect>
#include <QWidget>

#include "core/placement.h"

namespace ampacity {
namespace {

struct ControlPlace {
  const char* name;
  int left, top, width, height;
};

constexpr ControlPlace kLayout[] = {
    {"Frame1", 0, 0, 2805, 1185},
    {"Frame2", 2880, 0, 2448, 1188},
    {"MaterCmnd", 84, 255, 525, 516},
    {"CondCmnd", 720, 255, 936, 516},
    {"TempCmnd", 1800, 255, 936, 516},
    {"AmbCmnd", 2970, 255, 852, 516},
    {"NoOfWCmd", 3885, 255, 768, 516},
    {"ExitCmd", 4725, 255, 516, 516},
    {"ComWS", 84, 840, 1365, 315},
    {"ComAM", 1560, 840, 1164, 315},
    {"CorectAmpacity", 2970, 840, 2280, 315},
    {"AboutCmd", 84, 840, 2280, 264},  // inside Frame2
};

// Edges are rounded, not sizes, so controls that meet in twips meet in pixels.
QRect PixelRect(const ControlPlace& place) {
  const int left = TwipsToPixels(place.left);
  const int top = TwipsToPixels(place.top);
  return QRect(left, top, TwipsToPixels(place.left + place.width) - left,
               TwipsToPixels(place.top + place.height) - top);
}

}  // namespace

void ApplyLayout(QWidget& window) {
  window.setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
  for (const ControlPlace& place : kLayout) {
    auto* control = window.findChild<QWidget*>(place.name);
    // A renamed or missing control would otherwise sit at (0, 0) without a word.
    if (!control) qFatal("ApplyLayout: the window has no control named %s", place.name);
    control->setGeometry(PixelRect(place));
  }
}

}  // namespace ampacity
