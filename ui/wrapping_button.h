#pragma once

#include <QPushButton>
#include <QStringList>

class QTextLayout;

namespace ampacity {

// A push button whose caption wraps onto more lines at ordinary blanks (never at a no-break
// space), as classic tall buttons do. text() stays the exact caption; only drawing wraps.
// Enter and keypad Enter press it as Space does, down on the press and clicked on the
// release, as on Windows; no button is the default, so Enter has no other use.
class WrappingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

  // Where the caption is drawn, and the lines it is drawn as.
  QRect captionArea() const;
  QStringList captionLines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void layOutCaption(QTextLayout& layout) const;
};

}  // namespace ampacity
