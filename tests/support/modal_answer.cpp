#include "tests/support/modal_answer.h"

#include <QApplication>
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

}  // namespace ampacity::test
