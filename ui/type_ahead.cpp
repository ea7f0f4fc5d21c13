#include "ui/type_ahead.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include "ui/field_list.h"

namespace ampacity {
namespace {

// A key that types a character into the search: no shortcut, and a blank only within a search.
QString TypedCharacters(const QKeyEvent& key, bool searching) {
  if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return QString();
  const QString text = key.text();
  if (text.isEmpty() || !text.at(0).isPrint()) return QString();
  if (text.at(0).isSpace() && !searching) return QString();
  return text;
}

}  // namespace

void TypeAhead::Install(FieldList& list) {
  auto* search = new TypeAhead(list);
  list.installEventFilter(search);
  // The open list takes the keys while it is shown.
  list.whenFirstOpened([search](QAbstractItemView& view) { view.installEventFilter(search); });
}

TypeAhead::TypeAhead(FieldList& list) : QObject(&list), list_(list) {}

bool TypeAhead::searching() const {
  return !typed_.isEmpty() && sinceLastKey_.isValid() &&
         sinceLastKey_.elapsed() <= QApplication::keyboardInputInterval();
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const bool searching = this->searching();
  const QString typed = TypedCharacters(*static_cast<QKeyEvent*>(event), searching);
  if (typed.isEmpty()) return false;

  if (!searching) typed_.clear();
  sinceLastKey_.start();
  typed_ += typed;
  int row = firstEntryStartingWith(typed_);
  if (row < 0 && typed_ != typed) {
    typed_ = typed;
    row = firstEntryStartingWith(typed_);
  }
  if (row >= 0) {
    // Asking for the view would make it; only the open list watches besides the list itself.
    choose(row, watched != &list_);
  } else {
    typed_.clear();
  }
  // Qt's own search, from the start of the label, would find nothing better.
  return true;
}

int TypeAhead::firstEntryStartingWith(const QString& text) const {
  for (int row = 0; row < list_.count(); ++row) {
    if (list_.itemText(row).trimmed().startsWith(text, Qt::CaseInsensitive)) return row;
  }
  return -1;
}

void TypeAhead::choose(int row, bool listOpen) {
  if (!listOpen) {
    list_.setCurrentIndex(row);
    return;
  }
  QAbstractItemView* view = list_.view();
  const QModelIndex entry = list_.model()->index(row, list_.modelColumn(), list_.rootModelIndex());
  view->setCurrentIndex(entry);
  view->scrollTo(entry);
}

}  // namespace ampacity
