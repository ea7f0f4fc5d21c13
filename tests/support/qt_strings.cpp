/*
 * Turns core strings and combo box items into QStringLists, order kept, so tests can compare whole
 * lists at once.
 */
#include "tests/support/qt_strings.h"

namespace ampacity::test {

QStringList ToQStringList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << ToQString(text);
  return list;
}

QStringList Entries(const QComboBox& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
  return items;
}

}  // namespace ampacity::test
