#include "ui/field_colours.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ampacity {
namespace {

// The face of classic 3D controls: light enough for dark red and dark blue alike.
const QColor kLightFieldBackground(0xD4, 0xD0, 0xC8);

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FieldBackground(const QPalette& desktop, const QColor& copperText,
                       const QColor& aluminumText) {
  const QColor face = desktop.color(QPalette::Button);
  const bool readable = ContrastRatio(face, copperText) >= kReadableContrast &&
                        ContrastRatio(face, aluminumText) >= kReadableContrast;
  return readable ? face : kLightFieldBackground;
}

void ColourField(QWidget& field, const QPalette& desktop, const QColor& background,
                 const QColor& text) {
  // A fresh copy of the desktop's palette each time, so no colour of an earlier theme stays.
  QPalette palette = desktop;
  palette.setColor(QPalette::Base, background);
  // The closed lists are drawn as buttons and the open ones' rows as menu items, on these
  // roles; where the face is the desktop's, they stay the desktop's.
  if (background != desktop.color(QPalette::Button)) {
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Window, background);
  }
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  field.setPalette(palette);
}

}  // namespace ampacity
