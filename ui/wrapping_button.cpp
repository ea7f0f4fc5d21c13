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

// Lines at ordinary blanks only: Qt's word wrap never breaks at a no-break space.
void WrappingButton::layOutCaption(QTextLayout& layout) const {
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  const int width = captionArea().width();
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
  }
  layout.endLayout();
}

QStringList WrappingButton::captionLines() const {
  const QString caption = text();
  QTextLayout layout(caption, font(), this);
  layOutCaption(layout);
  QStringList lines;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    lines << WithoutTrailingBlanks(caption.mid(line.textStart(), line.textLength()));
  }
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
  // The lines are drawn from the layout that wrapped them: laying each out again to draw it
  // would shape its glyphs a second time.
  const QString caption = text();
  QTextLayout layout(caption, font(), this);
  layOutCaption(layout);
  const int lineHeight = fontMetrics().height();
  QRect lineRect(area.left(), area.center().y() - layout.lineCount() * lineHeight / 2 + 1,
                 area.width(), lineHeight);
  painter.setPen(QPen(palette().brush(QPalette::ButtonText), painter.pen().widthF()));
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    // Centred on the line's text as drawn, without its ordinary end blanks.
    const int start = line.textStart();
    const int length = WithoutTrailingBlanks(caption.mid(start, line.textLength())).size();
    const qreal advance = line.cursorToX(start + length) - line.cursorToX(start);
    const qreal height = line.ascent() + line.descent();
    const QPointF at(lineRect.left() + (lineRect.width() - advance) / 2 - line.x(),
                     lineRect.top() + (lineRect.height() - height) / 2 - line.y());
    const bool fits = advance <= lineRect.width() && height <= lineRect.height();
    if (!fits) {
      painter.save();
      painter.setClipRect(lineRect, Qt::IntersectClip);
    }
    line.draw(&painter, at);
    if (!fits) painter.restore();
    lineRect.translate(0, lineHeight);
  }
}

}  // namespace ampacity
