#include "ui/covered_focus.h"

#include <QEvent>
#include <QPainter>

namespace ampacity {

CoveredFocus::CoveredFocus(QWidget& covered, QWidget& cover, QWidget& window)
    : QFocusFrame(&window), covered_(covered), cover_(cover) {
  covered_.installEventFilter(this);
  cover_.installEventFilter(this);
  hide();
}

bool CoveredFocus::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
      follow();
      break;
    // Space shows the button down, and up again: the picture follows once the button has
    // taken the key.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      QMetaObject::invokeMethod(this, &CoveredFocus::follow, Qt::QueuedConnection);
      break;
    default:
      break;
  }
  return false;
}

void CoveredFocus::follow() {
  if (!covered_.hasFocus() || !cover_.isVisible()) {
    hide();
    return;
  }
  setGeometry(QRect(covered_.mapTo(parentWidget(), QPoint(0, 0)), covered_.size()));
  // Taken here, not while painting: a widget drawn from inside another's paint event lands
  // outside it.
  picture_ = covered_.grab();
  raise();
  show();
  update();
}

void CoveredFocus::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), picture_);
}

}  // namespace ampacity
