#include "ui/about_message.h"

#include <QMessageBox>

#include "core/window_texts.h"
#include "ui/interface_language.h"

namespace ampacity {

QString AboutTitle() {
  return Translated(kAboutTitle);
}

// Each part is translated on its own, so the line feeds between them stay the program's.
QString AboutText() {
  const QString website = Translated(kAboutWebsite).arg(QStringLiteral(AMPACITY_WEBSITE));
  return Translated(kAboutBasis) + "\n\n" + website + "\n\n" + Translated(kAboutTerms) + "\n\n" +
         Translated(kAboutMaker) + "\n";
}

void ShowAboutMessage(QWidget* parent) {
  QMessageBox box(QMessageBox::Information, AboutTitle(), AboutText(), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("AboutMessage"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace ampacity
