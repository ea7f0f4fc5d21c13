#include "tests/support/modal_answer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace ampacity::test {
namespace {

// Acts, and once a window that open finds is up, runs whileOpen on it from inside that
// window's own event loop. One still open after five seconds is closed, so a test that never
// answers fails instead of hanging.
bool ActAndAnswer(const std::function<void()>& act, const std::function<QWidget*()>& open,
                  const std::function<void(QWidget& window)>& whileOpen) {
  bool answered = false;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* window = open();
    if (!window || answered) return;
    answered = true;
    whileOpen(*window);
  });
  answer.start();
  // Gone with the watcher: a later call's window is that call's to close.
  QTimer::singleShot(5000, &answer, [open] {
    if (QWidget* stuck = open()) stuck->close();
  });
  act();
  return answered;
}

}  // namespace

bool ClickAndAnswerModal(QWidget& button, const std::function<void(QWidget& modal)>& whileOpen) {
  return ActAndAnswerModal([&button] { QTest::mouseClick(&button, Qt::LeftButton); }, whileOpen);
}

bool ActAndAnswerModal(const std::function<void()>& act,
                       const std::function<void(QWidget& modal)>& whileOpen) {
  return ActAndAnswer(act, &QApplication::activeModalWidget, whileOpen);
}

bool RightClickAndAnswerMenu(QWidget& control, const std::function<void(QMenu& menu)>& whileOpen) {
  const auto rightClick = [&control] {
    const QPoint at = control.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &event);
  };
  const auto openMenu = []() -> QWidget* {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  };
  return ActAndAnswer(rightClick, openMenu,
                      [&whileOpen](QWidget& menu) { whileOpen(static_cast<QMenu&>(menu)); });
}

}  // namespace ampacity::test
