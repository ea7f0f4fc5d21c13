#pragma once

#include <QPushButton>
#include <QStringList>

namespace ampacity {

// A push button whose caption wraps onto more lines at ordinary blanks (never at a no-break
// space), as classic tall buttons do. text() stays the exact caption; only drawing wraps.
class WrappingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

  // Where the caption is drawn, and the lines it is drawn as.
  QRect captionArea() const;
  QStringList captionLines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ampacity
