#pragma once

#include <QString>
#include <optional>

#include "ui/print/record_print.h"

class QFont;
class QWidget;

namespace ampacity {

// The print module, loaded the first time it is asked for and kept for the rest of the run.
// It lies beside the program, or in the program's private library folder once installed.
class PrintModule {
 public:
  // None when the module cannot be found or loaded.
  static const PrintModule* Get();

  PrintOutcome printWithDialog(QWidget* parent, const QString& title, const QString& text,
                               const QFont& font) const {
    return printWithDialog_(parent, title, text, font);
  }
  PrintOutcome printToPdf(const QString& path, const QString& title, const QString& text,
                          const QFont& font) const {
    return printToPdf_(path, title, text, font);
  }

 private:
  static std::optional<PrintModule> Load();
  PrintModule(PrintWithDialogFunction withDialog, PrintToPdfFunction toPdf)
      : printWithDialog_(withDialog), printToPdf_(toPdf) {}

  PrintWithDialogFunction printWithDialog_;
  PrintToPdfFunction printToPdf_;
};

}  // namespace ampacity
