#include "ui/about_message.h"

#include <QMessageBox>

#include "ui/interface_language.h"

namespace ampacity {

QString AboutTitle() {
  return Translated("About Kovrel");
}

// Each part is translated on its own, so the line feeds between them stay the program's.
QString AboutText() {
  const QString basis = Translated(
      "The ampacities and correction factors shown here come from the 2002\u00A0Canadian "
      "Electrical Code, Part I, Tables 1 to 4 and 5A to 5C. Where this program and the Code "
      "differ, the Code prevails.");
  const QString website = Translated("Visit our web site at %1 to download more software.")
                              .arg(QStringLiteral(AMPACITY_WEBSITE));
  const QString terms = Translated(
      "This is free software under the MIT License, provided \"as is\", without warranty of "
      "any kind.");
  const QString maker = Translated("Kovrel Ampacity is made by Kovrel.");
  return basis + "\n\n" + website + "\n\n" + terms + "\n\n" + maker + "\n";
}

void ShowAboutMessage(QWidget* parent) {
  QMessageBox box(QMessageBox::Information, AboutTitle(), AboutText(), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("AboutMessage"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace ampacity
