#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace ampacity {

// Asks for a load: one field, OK and Cancel. OK hands what was typed to findSize, which
// answers nothing once it has moved the lookup, or the message that says why it could not;
// the dialog then shows the message and stays open with what was typed.
class LoadDialog : public QDialog {
 public:
  using FindSize = std::function<std::optional<QString>(const QString& typed)>;

  LoadDialog(QWidget* parent, FindSize findSize);

  void accept() override;

 private:
  FindSize findSize_;
  QLineEdit* LoadEdit = nullptr;
};

}  // namespace ampacity
