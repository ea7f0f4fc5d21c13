#include "ui/wrapping_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

namespace ampacity {
namespace {

// Only ordinary blanks: a no-break space is part of the caption, even at a line's end.
QString WithoutTrailingBlanks(QString line) {
  while (line.endsWith(QLatin1Char(' '))) line.chop(1);
  return line;
}

bool IsEnter(const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  return enter && !(key.modifiers() & ~Qt::KeypadModifier);
}

// The same key as Space, so the button goes down and comes up exactly as it does for Space.
QKeyEvent AsSpace(const QKeyEvent& key) {
  return QKeyEvent(key.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                   key.isAutoRepeat(), key.count());
}

}  // namespace

void WrappingButton::keyPressEvent(QKeyEvent* event) {
  if (!IsEnter(*event)) return QPushButton::keyPressEvent(event);
  QKeyEvent space = AsSpace(*event);
  QPushButton::keyPressEvent(&space);
  event->setAccepted(space.isAccepted());
}

void WrappingButton::keyReleaseEvent(QKeyEvent* event) {
  if (!IsEnter(*event)) return QPushButton::keyReleaseEvent(event);
  QKeyEvent space = AsSpace(*event);
  QPushButton::keyReleaseEvent(&space);
  event->setAccepted(space.isAccepted());
}

QRect WrappingButton::captionArea() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  // Windows' styles keep wide margins inside a button, which leave a short one (About) less
  // than a line of text; there the caption takes the margins too, inside the frame, as
  // classic buttons draw it.
  if (area.height() < fontMetrics().height()) {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect inside = rect().adjusted(frame, frame, -frame, -frame);
    area.setTop(inside.top());
    area.setBottom(inside.bottom());
  }
  return area;
}

QStringList WrappingButton::captionLines() const {
  const QString caption = text();
  QTextLayout layout(caption, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  const int width = captionArea().width();
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << WithoutTrailingBlanks(caption.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines;
}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);

  QRect area = captionArea();
  if (isDown() || isChecked()) {
    area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  const QStringList lines = captionLines();
  const int lineHeight = fontMetrics().height();
  QRect lineRect(area.left(), area.center().y() - lines.size() * lineHeight / 2 + 1, area.width(),
                 lineHeight);
  for (const QString& line : lines) {
    painter.drawItemText(lineRect, Qt::AlignCenter | Qt::TextSingleLine, palette(), isEnabled(),
                         line, QPalette::ButtonText);
    lineRect.translate(0, lineHeight);
  }
}

}  // namespace ampacity
