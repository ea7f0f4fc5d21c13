#include "ui/accessibility.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <utility>

#include "core/spoken_name.h"
#include "ui/after_first_frame.h"
#include "ui/qt_text.h"

namespace ampacity {
namespace {

// Kept on the widgets themselves: which of this file's interfaces a widget gets, and the
// role a button's spoken name starts with.
constexpr char kSpokenAsProperty[] = "ampacity.spokenAs";
constexpr char kSpokenRoleProperty[] = "ampacity.spokenRole";

enum class SpokenAs { Window = 1, List, ReadOut };

QString WithoutAligningBlanks(const QString& label) {
  return label.trimmed();
}

// What the interfaces of this file have in common, so that one made by Qt can be told apart.
class Spoken {
 public:
  virtual ~Spoken() = default;
};

class WindowInterface : public QAccessibleWidget, public Spoken {
 public:
  explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// A text that is only read, never edited or selected: a list's entry.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString readText() const = 0;

  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return readText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(readText().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }
};

// A drop-down list as Qt presents one, but named by its accessible name, with its entry as
// value and as text (the text is where screen readers on Linux look for a combo box's value
// when its name is not the entry).
class ListInterface : public QAccessibleWidget, public ReadOnlyText, public Spoken {
 public:
  explicit ListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The one child is the open list, as in Qt's own interface, so its items have a parent.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == list()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return readText();
    return QAccessibleWidget::text(type);
  }
  QString readText() const override { return WithoutAligningBlanks(list()->currentText()); }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = list()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (list()->view()->isVisible()) {
      list()->hidePopup();
    } else {
      list()->showPopup();
    }
  }
};

// The number a read-out shows first ("=57.4 A  (I × 0.82 × 1)" shows 57.4), with a decimal
// point or comma; 0 when it shows none.
double ShownNumber(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && !text.at(start).isDigit()) ++start;
  qsizetype end = start;
  while (end < text.size() && text.at(end).isDigit()) ++end;
  const bool separator = end + 1 < text.size() &&
                         (text.at(end) == QLatin1Char('.') || text.at(end) == QLatin1Char(',')) &&
                         text.at(end + 1).isDigit();
  if (separator) {
    for (++end; end < text.size() && text.at(end).isDigit();) ++end;
  }
  QString number = text.mid(start, end - start);
  return number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A one-line field that the program writes and the user may select and copy from. Its value
// interface is what lets a change of text reach screen readers on Linux as a change of value.
class ReadOutInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleValueInterface,
                         public Spoken {
 public:
  explicit ReadOutInterface(QLineEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return field()->text();
    return QAccessibleWidget::text(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  // Text.
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index == 0 && field()->hasSelectedText()) {
      *startOffset = field()->selectionStart();
      *endOffset = field()->selectionEnd();
    }
  }
  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int) override { field()->deselect(); }
  void setSelection(int, int startOffset, int endOffset) override {
    field()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    return field()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(field()->text().size()); }
  // The display never scrolls its line (its font shrinks to fit), so a character lies where
  // the text before it ends.
  QRect characterRect(int offset) const override {
    const QString line = field()->text();
    if (offset < 0 || offset >= line.size()) return QRect();
    const QFontMetrics metrics = field()->fontMetrics();
    const QRect contents = field()->contentsRect().marginsRemoved(field()->textMargins());
    const int lineMargin = 2;  // QLineEdit's own, on each side of the line
    const QRect character(
        contents.left() + lineMargin + metrics.horizontalAdvance(line.left(offset)),
        contents.top() + (contents.height() - metrics.height()) / 2,
        metrics.horizontalAdvance(line.at(offset)), metrics.height());
    return QRect(field()->mapToGlobal(character.topLeft()), character.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int) override { field()->setCursorPosition(startIndex); }
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }

  // Value: the number shown. Nobody sets it from outside: its range is the value itself.
  QVariant currentValue() const override { return ShownNumber(field()->text()); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return currentValue(); }
  QVariant minimumValue() const override { return currentValue(); }
  QVariant minimumStepSize() const override { return 0.0; }
};

QAccessibleInterface* SpokenInterface(const QString&, QObject* object) {
  const QVariant spokenAs = object ? object->property(kSpokenAsProperty) : QVariant();
  if (!spokenAs.isValid()) return nullptr;
  switch (static_cast<SpokenAs>(spokenAs.toInt())) {
    case SpokenAs::Window:
      return new WindowInterface(static_cast<QWidget*>(object));
    case SpokenAs::List:
      return new ListInterface(static_cast<QComboBox*>(object));
    case SpokenAs::ReadOut:
      return new ReadOutInterface(static_cast<QLineEdit*>(object));
  }
  return nullptr;
}

void Mark(QWidget& widget, SpokenAs spokenAs) {
  QAccessible::installFactory(&SpokenInterface);
  widget.setProperty(kSpokenAsProperty, static_cast<int>(spokenAs));
  // Qt may already have made its own interface for the widget (it makes one the first time a
  // widget changes, a name set or an entry added) and keeps it; that one makes way.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
  if (made && !dynamic_cast<Spoken*>(made)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

// Announces the window's new caption: Qt tells screen readers of no change of window title.
class CaptionWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange) {
      QAccessibleEvent nameChanged(watched, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&nameChanged);
    }
    return false;
  }
};

// The open list's items are spoken by their accessible text where they have one.
void SpeakEntriesWithoutBlanks(QComboBox& list) {
  QAbstractItemModel* model = list.model();
  auto speak = [model, &list](const QModelIndex& parent, int first, int last) {
    // The rows are new: whoever shows them reads them all anyway, and a change signal for
    // each would make the list redo its size for every row.
    const QSignalBlocker quiet(model);
    for (int row = first; row <= last; ++row) {
      const QModelIndex index = model->index(row, list.modelColumn(), parent);
      model->setData(index, WithoutAligningBlanks(index.data().toString()), Qt::AccessibleTextRole);
    }
  };
  speak(list.rootModelIndex(), 0, model->rowCount(list.rootModelIndex()) - 1);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, &list, speak);
}

// Tells screen readers once: when one starts listening or after the first frame.
class TellOnce : public QObject, public QAccessible::ActivationObserver {
 public:
  TellOnce(QWidget& window, std::function<void()> tell) : QObject(&window), tell_(std::move(tell)) {
    QAccessible::installActivationObserver(this);
  }
  ~TellOnce() override { QAccessible::removeActivationObserver(this); }

  void accessibilityActiveChanged(bool active) override {
    if (active) tell();
  }
  void tell() {
    if (!tell_) return;
    const std::function<void()> work = std::move(tell_);
    tell_ = nullptr;
    work();
    deleteLater();
  }

 private:
  std::function<void()> tell_;
};

}  // namespace

void TellScreenReadersInTime(QWidget& window, std::function<void()> tell) {
  if (QAccessible::isActive()) return tell();
  QPointer<TellOnce> once = new TellOnce(window, std::move(tell));
  AfterFirstFrame(window, [once] {
    if (once) once->tell();
  });
}

void SpeakAsWindow(QWidget& window) {
  Mark(window, SpokenAs::Window);
  window.installEventFilter(new CaptionWatch(&window));
}

void SpeakAsList(QComboBox& list) {
  Mark(list, SpokenAs::List);
  SpeakEntriesWithoutBlanks(list);
}

void SpeakAsReadOut(QLineEdit& display) {
  Mark(display, SpokenAs::ReadOut);
}

void AnnounceNewValue(QLineEdit& display) {
  QAccessibleValueChangeEvent valueChanged(&display, display.text());
  QAccessible::updateAccessibility(&valueChanged);
}

void SetSpokenRole(QPushButton& button, const QString& role) {
  button.setProperty(kSpokenRoleProperty, role);
  // A button without its caption yet is named when it gets one.
  if (!button.text().isEmpty()) button.setAccessibleName(SpokenName(role, button.text()));
}

void ShowCaption(QPushButton& button, const QString& caption) {
  const QVariant role = button.property(kSpokenRoleProperty);
  if (role.isValid()) button.setAccessibleName(SpokenName(role.toString(), caption));
  button.setText(caption);
}

QString SpokenName(const QString& role, const QString& caption) {
  return ToQString(ampacity::SpokenName(role.toStdString(), caption.toStdString()));
}

}  // namespace ampacity
