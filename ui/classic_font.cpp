#include "ui/classic_font.h"

#include <QStringList>

namespace ampacity {

// Substitutes, unlike asking for each family in turn, cost no font-database lookups of their
// own at start-up.
QFont ClassicFont() {
  const QString family = QStringLiteral("MS Sans Serif");
  QFont::insertSubstitutions(
      family, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
               QStringLiteral("Arial"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")});
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace ampacity
