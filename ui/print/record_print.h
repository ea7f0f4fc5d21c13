#pragma once

// What the print module offers the window. The module alone links Qt's print support, so the
// program loads that only the first time the user prints.

class QFont;
class QString;
class QWidget;

namespace ampacity {

enum class PrintOutcome { Printed, Cancelled, Failed };

// Shows the system's print dialog over parent and, once the user accepts it, prints text on
// one page; title names the print job.
using PrintWithDialogFunction = PrintOutcome (*)(QWidget* parent, const QString& title,
                                                 const QString& text, const QFont& font);
// Prints text on one page into a PDF file at path, with no dialog.
using PrintToPdfFunction = PrintOutcome (*)(const QString& path, const QString& title,
                                            const QString& text, const QFont& font);

// The module's exported names of the two functions.
inline constexpr char kPrintWithDialogSymbol[] = "AmpacityPrintWithDialog";
inline constexpr char kPrintToPdfSymbol[] = "AmpacityPrintToPdf";

}  // namespace ampacity
