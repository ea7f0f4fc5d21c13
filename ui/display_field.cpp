#include "display_field.h"

namespace ampacity {

DisplayField::DisplayField(QWidget* parent) : QLineEdit(parent) {
  setCursor(Qt::ForbiddenCursor);
}

void DisplayField::showText(const QString& text) {
  if (this->text() != text) {
    setText(text);
    // Show the value, not the tail of the line.
    setCursorPosition(0);
  }
}

}  // namespace ampacity
