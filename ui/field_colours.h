#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace ampacity {

// WCAG 2 contrast ratio of two opaque colours, from 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast at which the lists' and the display's text still reads (WCAG 2 AA).
inline constexpr double kReadableContrast = 4.5;

// The background of the lists and the display: the desktop's button face, the nearest thing
// Qt has to the classic scroll-bar grey, unless either material's text colour would not read
// on it (dark themes); then a light grey, so both stay readable and switching material never
// changes the background.
QColor FieldBackground(const QPalette& desktop, const QColor& copperText,
                       const QColor& aluminumText);

// Gives a field the desktop's palette with that background and text colour.
void ColourField(QWidget& field, const QPalette& desktop, const QColor& background,
                 const QColor& text);

}  // namespace ampacity
