// The poll sleeps while no input can reach the window, and wakes with the list that led.
#include <QTest>

#include "tests/support/modal_answer.h"
#include "tests/support/window_fixture.h"

namespace {

// The window as a user leaves it: behind another window, or with the pointer over it.
struct SleepFixture : WindowFixture {
  // The offscreen platform puts the pointer over the window as it shows it.
  bool leaveBehind() {
    pointer(QEvent::Leave);
    return deactivate();
  }

  void wheelDown(QWidget* over) { wheel(over, -120); }

  bool listsAgree() const {
    return ComWS->currentIndex() == ComAM->currentIndex() &&
           window->state().WSIndex == ComWS->currentIndex();
  }

  // Leads with the size list, or with the ampacity list.
  QTimer* lead(bool sizeList) {
    (sizeList ? ComWS : ComAM)->setFocus(Qt::MouseFocusReason);
    return sizeList ? Timer1 : Timer2;
  }
};

}  // namespace

class WindowSleepTest : public QObject {
  Q_OBJECT

 private slots:
  void sleepsBehindAnotherWindowAndWakesWithTheLeader_data() {
    QTest::addColumn<bool>("sizeListLeads");
    QTest::newRow("the size list leads") << true;
    QTest::newRow("the ampacity list leads") << false;
  }

  void sleepsBehindAnotherWindowAndWakesWithTheLeader() {
    QFETCH(bool, sizeListLeads);
    SleepFixture ui;
    QTimer* leader = ui.lead(sizeListLeads);
    QComboBox* leading = sizeListLeads ? ui.ComWS : ui.ComAM;
    QVERIFY(ui.tick());
    // A choice the poll has not copied yet when the window loses the user.
    leading->setCurrentIndex(7);
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);  // back to the size list, display shown
    if (!sizeListLeads) leader = ui.lead(false);
    leading->setCurrentIndex(9);

    QVERIFY(ui.leaveBehind());
    QVERIFY(ui.asleep());
    QVERIFY(!ui.tick());
    QCOMPARE(ui.ComWS->currentIndex(), 9);
    QVERIFY(ui.listsAgree());
    const QString display = ui.display();
    QCOMPARE(display, ampacity::ToQString("=102.5 A  (I \u00D7 0.82 \u00D7 1)"));

    QVERIFY(ui.activate());
    QVERIFY(leader->isActive());
    QVERIFY(ui.exactlyOneTimerRuns());
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComWS->currentIndex(), 9);
    QVERIFY(ui.listsAgree());
    QCOMPARE(ui.display(), display);
    QVERIFY(!ui.bothTimersRan);
  }

  // The pointer over the window is input that may come: awake, active or not.
  void pointerOverAnInactiveWindowKeepsThePollRunning() {
    SleepFixture ui;
    ui.lead(false);
    ui.pointer(QEvent::Enter);
    QVERIFY(ui.deactivate());
    QVERIFY(ui.Timer2->isActive());
    QVERIFY(!ui.Timer1->isActive());

    ui.pointer(QEvent::Leave);
    QVERIFY(ui.asleep());
    ui.pointer(QEvent::Enter);
    QVERIFY(ui.Timer2->isActive());
    QVERIFY(!ui.Timer1->isActive());
    ui.ComAM->setCurrentIndex(4);
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComWS->currentIndex(), 4);
    QVERIFY(!ui.bothTimersRan);
  }

  void anOpenListKeepsThePollRunning() {
    SleepFixture ui;
    QVERIFY(ui.leaveBehind());
    QVERIFY(ui.asleep());

    ui.ComWS->showPopup();
    QVERIFY(QApplication::activePopupWidget());
    QVERIFY(ui.Timer1->isActive());
    ui.ComWS->setCurrentIndex(3);
    ui.ComWS->hidePopup();
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(ui.asleep());
    QVERIFY(ui.listsAgree());
    QCOMPARE(ui.ComAM->currentIndex(), 3);
  }

  // The toolkit gives a list the focus when a wheel turns it, but tells an inactive window's
  // list nothing: the list it turns leads all the same.
  void wheelOverAnInactiveWindowWakesThePoll_data() {
    QTest::addColumn<bool>("sizeListLeads");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("sizeListLeadsAfter");
    QTest::addColumn<int>("row");
    QTest::newRow("the size list, leading") << true << "ComWS" << true << 6;
    QTest::newRow("the ampacity list, following") << true << "ComAM" << false << 6;
    QTest::newRow("the size list, following") << false << "ComWS" << true << 6;
    QTest::newRow("a button: nothing turns") << false << "TempCmnd" << false << 5;
  }

  void wheelOverAnInactiveWindowWakesThePoll() {
    QFETCH(bool, sizeListLeads);
    QFETCH(QString, over);
    QFETCH(bool, sizeListLeadsAfter);
    QFETCH(int, row);
    SleepFixture ui;
    ui.lead(sizeListLeads);
    (sizeListLeads ? ui.ComWS : ui.ComAM)->setCurrentIndex(5);
    QVERIFY(ui.leaveBehind());
    QVERIFY(ui.asleep());

    ui.wheelDown(ui.window->findChild<QWidget*>(over));
    QCOMPARE(ui.Timer1->isActive(), sizeListLeadsAfter);
    QCOMPARE(ui.Timer2->isActive(), !sizeListLeadsAfter);
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComWS->currentIndex(), row);
    QVERIFY(ui.listsAgree());
    QVERIFY(!ui.bothTimersRan);
  }

  // The About box is modal: nothing reaches the lists while it is open, even with the pointer
  // over them. Closed, it hands the lead to the size list, as every button does.
  void asleepWhileTheAboutBoxIsOpen() {
    SleepFixture ui;
    ui.lead(false);
    ui.pointer(QEvent::Enter);
    ui.ComAM->setCurrentIndex(8);  // not copied yet

    bool asleepInBox = false, asleepWithPointer = false, agreedInBox = false;
    const bool sawBox = ampacity::test::ClickAndAnswerModal(*ui.AboutCmd, [&](QWidget& box) {
      asleepInBox = ui.asleep();
      agreedInBox = ui.listsAgree() && ui.ComWS->currentIndex() == 8;
      ui.pointer(QEvent::Leave);
      ui.pointer(QEvent::Enter);
      asleepWithPointer = ui.asleep();
      box.close();
    });

    QVERIFY2(sawBox, "the About message never appeared");
    QVERIFY(asleepInBox);
    QVERIFY(agreedInBox);
    QVERIFY(asleepWithPointer);
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(!ui.Timer2->isActive());
    QVERIFY(ui.activate());
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComAM->currentIndex(), 8);
    QVERIFY(ui.listsAgree());
    QVERIFY(!ui.bothTimersRan);
  }
};

QTEST_MAIN(WindowSleepTest)
#include "window_sleep_test.moc"
