#include "ui/print/record_print.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>
#include <algorithm>

namespace ampacity {
namespace {

constexpr double kMarginMm = 20;

// The text laid out for the printer's resolution and page, its lines unbroken (a link cut in
// two opens nothing) and the whole shrunk where it would not fit: a record is one sheet.
bool PrintOnOnePage(QPrinter& printer, const QString& text, const QFont& font) {
  printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                         QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&printer);
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  QTextOption unbroken;
  unbroken.setWrapMode(QTextOption::NoWrap);
  document.setDefaultTextOption(unbroken);
  document.setPlainText(text);
  const QSizeF size = document.size();
  const double scale = std::min({1.0, page.width() / size.width(), page.height() / size.height()});
  painter.scale(scale, scale);
  document.drawContents(&painter);
  return painter.end();
}

}  // namespace
}  // namespace ampacity

using ampacity::PrintOutcome;

extern "C" Q_DECL_EXPORT PrintOutcome AmpacityPrintWithDialog(QWidget* parent, const QString& title,
                                                              const QString& text,
                                                              const QFont& font) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  QPrintDialog dialog(&printer, parent);
  // One page: no page range to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  return ampacity::PrintOnOnePage(printer, text, font) ? PrintOutcome::Printed
                                                       : PrintOutcome::Failed;
}

extern "C" Q_DECL_EXPORT PrintOutcome AmpacityPrintToPdf(const QString& path, const QString& title,
                                                         const QString& text, const QFont& font) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return ampacity::PrintOnOnePage(printer, text, font) ? PrintOutcome::Printed
                                                       : PrintOutcome::Failed;
}
