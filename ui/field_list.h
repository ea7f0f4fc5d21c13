#pragma once

#include <QComboBox>
#include <QPalette>
#include <functional>
#include <vector>

class QAbstractItemView;

namespace ampacity {

// A drop-down list of the window.
// - Its open list is made only when it first opens: what it needs (colours, the type-ahead)
//   is handed over then, not at start-up.
// - It paints with one palette object for each set of colours it has shown. The style caches
//   pictures of the closed list under the palette object's key; a fresh palette at every
//   change of material would leave a new set behind each time.
class FieldList : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // Runs on the open list just before it first shows, or at once if it has shown already.
  void whenFirstOpened(std::function<void(QAbstractItemView&)> prepare);
  // The open list once it has been made ready, else null.
  QAbstractItemView* openedView() const { return opened_ ? view() : nullptr; }

  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QPalette& paintingPalette();

  std::vector<std::function<void(QAbstractItemView&)>> prepare_;
  bool opened_ = false;
  std::vector<QPalette> painted_;
};

}  // namespace ampacity
