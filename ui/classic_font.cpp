#include "ui/classic_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace ampacity {

const QStringList& ClassicFamilies() {
  static const QStringList families = {
      QStringLiteral("MS Sans Serif"),   QStringLiteral("Microsoft Sans Serif"),
      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
      QStringLiteral("Arimo"),           QStringLiteral("Nimbus Sans")};
  return families;
}

namespace {

#ifndef Q_OS_WIN
// Names as the font database matches them: in any case, and with or without its maker.
bool IsNamed(const QString& installed, const QString& family) {
  if (!installed.startsWith(family, Qt::CaseInsensitive)) return false;
  return installed.size() == family.size() ||
         QStringView(installed).sliced(family.size()).startsWith(QLatin1String(" ["));
}

// The first installed one, or none (empty).
QString FirstInstalledClassicFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : ClassicFamilies()) {
    for (const QString& name : installed) {
      if (IsNamed(name, family)) return family;
    }
  }
  return QString();
}
#endif

// The classic size and weight, in a sans-serif should the family be missing after all.
QFont AtClassicSize(QFont font) {
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace

QFont ClassicFontByName() {
  const QStringList& families = ClassicFamilies();
  QFont::insertSubstitutions(families.first(), families.mid(1));
  return AtClassicSize(QFont(families.first()));
}

QFont ClassicFont() {
#ifndef Q_OS_WIN
  // Asked for a family it lacks, fontconfig sorts every installed font twice before the
  // substitutes are tried: some 5 M instructions at start-up. The first installed one is asked
  // for instead, so it is found at once.
  static const QString installed = FirstInstalledClassicFamily();
  if (!installed.isEmpty()) return AtClassicSize(QFont(installed));
#endif
  return ClassicFontByName();
}

}  // namespace ampacity
