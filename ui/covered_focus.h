#pragma once

#include <QFocusFrame>
#include <QPixmap>

namespace ampacity {

// Lets the keyboard focus be seen on a control that another one covers. While the covered
// control has focus and its cover is shown, a picture of the covered control, focus and all,
// is painted over the cover, so a keyboard user sees the button the focus is on; neither
// control moves in the stacking or the tab order, and clicks still go to the cover. A focus
// frame, so screen readers and the tab chain pass it by.
class CoveredFocus : public QFocusFrame {
 public:
  // Parented to the window that holds both controls, above everything in it.
  CoveredFocus(QWidget& covered, QWidget& cover, QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  QWidget& covered_;
  QWidget& cover_;
  QPixmap picture_;
};

}  // namespace ampacity
