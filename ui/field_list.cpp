/*
 * Holds work on the open list until the first opening, runs it in the order given, then drops it.
 * Each paint swaps the widget's palette for an equal one kept earlier, whose key the style already
 * knows.
 */
#include "ui/field_list.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace ampacity {
namespace {

// The two materials' colours, and a theme's worth more.
constexpr std::size_t kKeptPalettes = 4;

}  // namespace

void FieldList::whenFirstOpened(std::function<void(QAbstractItemView&)> prepare) {
  if (opened_) {
    prepare(*view());
  } else {
    prepare_.push_back(std::move(prepare));
  }
}

void FieldList::showPopup() {
  if (!opened_) {
    // Set before the loop, so a callback that registers another runs it at once instead of growing
    // the vector being walked.
    opened_ = true;
    for (const auto& prepare : prepare_) prepare(*view());
    prepare_.clear();
  }
  QComboBox::showPopup();
}

const QPalette& FieldList::paintingPalette() {
  const QPalette& current = palette();
  const auto same = std::find_if(painted_.begin(), painted_.end(), [&](const QPalette& kept) {
    // Palette equality ignores the resolve mask, so it is compared too.
    return kept == current && kept.resolveMask() == current.resolveMask();
  });
  if (same != painted_.end()) return *same;
  // Drops the oldest added, even if recently used: a fifth palette pushes out the first.
  if (painted_.size() == kKeptPalettes) painted_.erase(painted_.begin());
  painted_.push_back(current);
  return painted_.back();
}

// QComboBox's own painting, but with the kept palette.
void FieldList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.palette = paintingPalette();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  if (currentIndex() < 0 && !placeholderText().isEmpty()) {
    // Detaches the option's copy; the kept palette stays unchanged.
    option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = placeholderText();
  }
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace ampacity
