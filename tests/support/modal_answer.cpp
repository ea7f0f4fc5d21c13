#include "tests/support/modal_answer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace ampacity::test {

bool ClickAndAnswerModal(QWidget& button, const std::function<void(QWidget& modal)>& whileOpen) {
  return ActAndAnswerModal([&button] { QTest::mouseClick(&button, Qt::LeftButton); }, whileOpen);
}

bool ActAndAnswerModal(const std::function<void()>& act,
                       const std::function<void(QWidget& modal)>& whileOpen) {
  bool answered = false;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || answered) return;
    answered = true;
    whileOpen(*modal);
  });
  answer.start();
  QTimer::singleShot(5000, [] {
    if (QWidget* stuck = QApplication::activeModalWidget()) stuck->close();
  });
  act();
  return answered;
}

bool RightClickAndAnswerMenu(QWidget& control, const std::function<void(QMenu& menu)>& whileOpen) {
  bool answered = false;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || answered) return;
    answered = true;
    whileOpen(*menu);
  });
  answer.start();
  QTimer::singleShot(5000, [] {
    if (QWidget* stuck = QApplication::activePopupWidget()) stuck->close();
  });
  const QPoint at = control.rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, control.mapToGlobal(at));
  QApplication::sendEvent(&control, &event);
  return answered;
}

}  // namespace ampacity::test
