#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace ampacity {

class FieldList;

// Chooses an entry of a drop-down list by the first characters of its label, typed in quick
// succession, as Qt's own search does but past the blanks that align the labels ("4" finds
// "     4 AWG"). The first entry that begins with what was typed is chosen; with the list
// closed it becomes the list's entry at once, with the list open it is highlighted and Enter
// takes it, as with the arrow keys. A pause longer than the desktop's keyboard interval, or a
// character that leads nowhere, starts the search anew. Within a search a blank is typed like
// any other character ("1 " finds "1 AWG", not "14 AWG"); it cannot start one, so Space still
// opens a closed list.
class TypeAhead : public QObject {
 public:
  // The search belongs to the list and lives as long as it.
  static void Install(FieldList& list);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TypeAhead(FieldList& list);

  // The first entry whose label, less its leading blanks, begins with the text; -1 if none.
  int firstEntryStartingWith(const QString& text) const;
  void choose(int row, bool listOpen);
  // Whether the keys typed so far found an entry, and the next one comes soon enough.
  bool searching() const;

  FieldList& list_;
  QString typed_;
  QElapsedTimer sinceLastKey_;
};

}  // namespace ampacity
