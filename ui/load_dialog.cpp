#include "ui/load_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "core/window_texts.h"
#include "ui/interface_language.h"

namespace ampacity {

LoadDialog::LoadDialog(QWidget* parent, FindSize findSize)
    : QDialog(parent), findSize_(std::move(findSize)) {
  setObjectName(QStringLiteral("SizeForLoadDialog"));
  setWindowTitle(Translated(kSizeForLoadTitle));

  LoadEdit = new QLineEdit(this);
  LoadEdit->setObjectName(QStringLiteral("LoadEdit"));
  LoadEdit->setAccessibleName(Translated(kLoadFieldName));
  // Wide enough that a title bar, in its larger and bolder font beside its buttons, has room
  // for the whole title.
  LoadEdit->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 2);
  auto* label = new QLabel(Translated(kLoadFieldName), this);
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(LoadEdit);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Translated(kOkCaption));
  buttons->button(QDialogButtonBox::Cancel)->setText(Translated(kCancelCaption));
  connect(buttons, &QDialogButtonBox::accepted, this, &LoadDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &LoadDialog::reject);

  auto* layout = new QFormLayout(this);
  layout->addRow(label, LoadEdit);
  layout->addRow(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  LoadEdit->setFocus();
}

void LoadDialog::accept() {
  const std::optional<QString> problem = findSize_(LoadEdit->text());
  if (!problem) {
    QDialog::accept();
    return;
  }
  // The message may quote what was typed: it is shown as it stands, never as markup.
  QMessageBox box(QMessageBox::Warning, windowTitle(), *problem, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("LoadMessage"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
  LoadEdit->setFocus();
  LoadEdit->selectAll();
}

}  // namespace ampacity
