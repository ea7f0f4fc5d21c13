// The About message and Exit, driven through the real buttons.
#include <QMessageBox>
#include <QTest>

#include "tests/support/modal_answer.h"
#include "tests/support/window_fixture.h"
#include "ui/about_message.h"
#include "ui/interface_language.h"

// Clicks the real About and Exit buttons, each in its own WindowFixture, and checks the message,
// the focus and timers afterwards, and the end of the event loop. The About test only compares the
// box with AboutText(); aboutTextToTheByte checks that text itself, so the two together cover what
// the user reads. Qt Test calls initTestCase before the other slots, so the translations are
// installed before a window exists.
class WindowDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // As the program does before it makes the window; CMakeLists runs the suite on an English
  // and on a German desktop, which both get English.
  void initTestCase() { ampacity::InstallTranslations(); }

  void aboutShowsTheMessageAndHandsFocusBack() {
    WindowFixture ui;
    ui.ComAM->setFocus(Qt::MouseFocusReason);  // the ampacity list leads before

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    // The callback only records and clicks OK. A failing QCOMPARE in here would return from the
    // lambda alone, so the checks wait until the call is over.
    const bool answered = ampacity::test::ClickAndAnswerModal(*ui.AboutCmd, [&](QWidget& modal) {
      auto* box = qobject_cast<QMessageBox*>(&modal);
      if (!box) {
        modal.close();
        return;
      }
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->buttons();
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });

    QVERIFY2(answered, "the About message never appeared");
    QVERIFY2(!QApplication::activeModalWidget(), "a modal window is still open");
    QCOMPARE(title, QStringLiteral("About Kovrel"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(text, ampacity::AboutText());
    // The window's own focusWidget() holds even while the window is inactive; the application-wide
    // one needs it active.
    QCOMPARE(ui.window->focusWidget(), ui.ComWS);
    // Without a window manager nothing hands activation back; do it as one would.
    QVERIFY(ui.activate());
    QCOMPARE(QApplication::focusWidget(), ui.ComWS);
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(!ui.Timer2->isActive());
  }

  void aboutTextToTheByte() {
    const QString text = ampacity::AboutText();
    QCOMPARE(text.count(QLatin1Char('\n')), 7);
    QVERIFY(!text.contains(QLatin1Char('\r')));
    // Seven line feeds give eight parts, the last one empty because the text ends in a line feed.
    const QStringList parts = text.split(QLatin1Char('\n'));
    // paragraph, blank, site, blank, terms, blank, maker, end
    QCOMPARE(parts.size(), 8);
    for (int blank : {1, 3, 5, 7}) QVERIFY(parts[blank].isEmpty());
    QVERIFY(parts[0].contains(ampacity::ToQString("2002\u00A0Canadian Electrical Code, Part I")));
    QVERIFY(parts[0].contains(QStringLiteral("Tables 1 to 4 and 5A to 5C")));
    QVERIFY(parts[0].contains(QStringLiteral("the Code prevails")));
    QVERIFY(parts[2].contains(QStringLiteral("https://kovrel.example/software")));
    QVERIFY(parts[2].contains(QStringLiteral("download more software")));
    QCOMPARE(parts[4], QStringLiteral("This is free software under the MIT License, provided "
                                      "\"as is\", without warranty of any kind."));
    QVERIFY(parts[6].contains(QStringLiteral("Kovrel")));
  }

  void exitEndsTheProgramWithoutAnotherTick() {
    WindowFixture ui;
    QVERIFY(ui.tick());
    // Stays -1 if the click never returns, which tells that case from zero ticks.
    int ticksAfterExit = -1;
    // Waits for exec() below, since quitting has no effect before the loop runs.
    QTimer::singleShot(0, [&] {
      QTest::mouseClick(ui.ExitCmd, Qt::LeftButton);
      ticksAfterExit = 0;
      connect(ui.Timer1, &QTimer::timeout, [&] { ++ticksAfterExit; });
      connect(ui.Timer2, &QTimer::timeout, [&] { ++ticksAfterExit; });
    });
    // If Exit fails to end the loop, code 2 fails the comparison after five seconds instead of
    // hanging the suite.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(ticksAfterExit, 0);
    QVERIFY(!ui.Timer1->isActive());
    QVERIFY(!ui.Timer2->isActive());
  }
};

QTEST_MAIN(WindowDialogsTest)
#include "window_dialogs_test.moc"
