#pragma once

#include <QLineEdit>

namespace ampacity {

// The one-line corrected-ampacity display. The user may type into it or copy from it; the
// next poll overwrites what was typed. A drop-down arrow would only take room from the text.
class DisplayField : public QLineEdit {
 public:
  explicit DisplayField(QWidget* parent = nullptr);

  // Leaves the field (and any selection the user made in it) alone when nothing changed.
  void showText(const QString& text);
};

}  // namespace ampacity
