// The window from the keyboard alone: choosing a size or an ampacity by typing its first
// characters, with the list closed or open, and a focus that can be seen on the About button
// while the display covers it.
#include <QAbstractItemView>
#include <QFocusFrame>
#include <QSignalSpy>
#include <QTest>

#include "core/ampacity_tables.h"
#include "core/corrected_ampacity.h"
#include "tests/support/modal_answer.h"
#include "tests/support/window_fixture.h"

using ampacity::ToQString;
namespace {

using ampacity::test::ToQStringList;

// Copper, raceway or cable, 60 °C: the start-up column.
QStringList StartUpAmpacities() {
  using namespace ampacity;
  return ToQStringList(AmpacityLabels(
      *LookupColumn(Material::Copper, Installation::RacewayOrCable, Insulation::Rated60)));
}

// What the widget shows in an area, cut from a picture of the whole widget as it is painted
// on screen (a picture of the area alone is painted otherwise).
QImage Picture(QWidget* widget, const QRect& area = QRect()) {
  const QPixmap whole = widget->grab();
  const qreal ratio = whole.devicePixelRatio();
  const QRect cut = area.isNull() ? widget->rect() : area;
  return whole.toImage()
      .copy(QRect(cut.topLeft() * ratio, cut.size() * ratio))
      .convertToFormat(QImage::Format_RGB32);
}

// Keys as a user types them, all within the desktop's keyboard interval.
void Type(QWidget* widget, const QString& keys) {
  for (const QChar key : keys) QTest::keyClick(widget, key.toLatin1());
}

}  // namespace

class WindowKeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  // The premise: Qt's own search matches from the start of a label, so the blanks that
  // align every label defeat it, closed and open.
  void qtsOwnSearchMissesLabelsThatStartWithBlanks() {
    QComboBox plain;
    plain.addItems(ToQStringList(ampacity::StartUpSizeLabels()));
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    Type(&plain, QStringLiteral("4"));
    QCOMPARE(plain.currentIndex(), 0);
    plain.view()->keyboardSearch(QStringLiteral("4"));
    QCOMPARE(plain.view()->currentIndex().row(), 0);
  }

  void typingChoosesTheFirstEntryThatBeginsWithIt_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    const struct {
      const char* list;
      const char* typed;
      int row;
    } cases[] = {
        {"ComWS", "4", 5},      // 4 AWG, not 4/0 AWG or 400 MCM
        {"ComWS", "1/", 9},     // 1/0 AWG
        {"ComWS", "25", 13},    // 250 MCM
        {"ComWS", "10", 2},     // 10 AWG, not 1000 MCM
        {"ComWS", "2000", 24},  // 2000 MCM
        {"ComWS", "1", 0},      // 14 AWG comes first
        {"ComWS", "100", 20},   // 1000 MCM
        {"ComWS", "48", 3},     // nothing begins with 48: the 8 starts anew, 8 AWG
        {"ComWS", "x", 0},      // nothing begins with x: the choice stays
        {"ComAM", "2", 1},      // 20 A
        {"ComAM", "24", 14},    // 240 A
        {"ComAM", "11", 8},     // 110 A
        {"ComAM", "56", 24},    // 560 A
        {"ComAM", "1", 0},      // 15 A
        {"ComWS", "1 ", 8},     // 1 AWG: a blank within a search is typed
        {"ComWS", "1 A", 8},    // 1 AWG
        {"ComWS", "2/", 10},    // 2/0 AWG
        {"ComWS", "2 ", 7},     // 2 AWG
        {"ComWS", "1 x", 8},    // nothing begins with "1 x" or "x": the choice stays
        {"ComAM", "15 ", 0},    // 15 A
        {"ComAM", "14", 10},    // 145 A
    };
    for (const bool open : {false, true}) {
      for (const auto& c : cases) {
        QTest::addRow("%s %s %s", c.list, open ? "open" : "closed", c.typed)
            << c.list << open << c.typed << c.row;
      }
    }
  }

  void typingChoosesTheFirstEntryThatBeginsWithIt() {
    QFETCH(QString, list);
    QFETCH(bool, open);
    QFETCH(QString, typed);
    QFETCH(int, row);
    WindowFixture ui;
    QVERIFY(ui.tick());
    QComboBox* typedInto = list == "ComWS" ? ui.ComWS : ui.ComAM;
    QComboBox* other = typedInto == ui.ComWS ? ui.ComAM : ui.ComWS;
    typedInto->setFocus();
    QCOMPARE(QApplication::focusWidget(), typedInto);
    const QStringList before = ui.entries(typedInto);

    if (open) {
      typedInto->showPopup();
      QVERIFY(typedInto->view()->isVisible());
      Type(typedInto->view(), typed);
      // Open, the list highlights the entry; Enter takes it, as after the arrow keys.
      QCOMPARE(typedInto->view()->currentIndex().row(), row);
      QTest::keyClick(typedInto->view(), Qt::Key_Return);
      QVERIFY(!typedInto->view()->isVisible());
    } else {
      Type(typedInto, typed);
    }
    QCOMPARE(typedInto->currentIndex(), row);
    QCOMPARE(ui.entries(typedInto), before);

    // A choice by typing is a choice like any other: the focused list leads, and the other
    // one and the display follow at the next tick.
    QCOMPARE(other->currentIndex(), 0);
    QVERIFY(ui.tick());
    QCOMPARE(other->currentIndex(), row);
    const QString label = StartUpAmpacities().at(row);
    QCOMPARE(ui.ComAM->currentText(), label);
    QCOMPARE(ui.display(), ToQString(ampacity::CorrectedAmpacityText(
                               ampacity::CorrectedAmpacity(label.toStdString(), 1, 1), 1, 1)));
    QVERIFY(ui.exactlyOneTimerRuns());
  }

  // Every entry of every list, each ampacity column and both size lists, can be chosen by
  // typing its label, closed and open: no label is hidden behind an earlier one it begins
  // with.
  void everyEntryOfEveryListCanBeTyped() {
    using namespace ampacity;
    WindowFixture ui;
    QVERIFY(ui.tick());
    const auto chooseEveryEntry = [&](QComboBox* list) {
      list->setFocus();
      for (const bool open : {false, true}) {
        for (int row = 0; row < list->count(); ++row) {
          // After a key that leads nowhere, each label is a search of its own.
          const QString typed = QLatin1Char('x') + list->itemText(row).trimmed();
          if (open) {
            list->showPopup();
            Type(list->view(), typed);
            QTest::keyClick(list->view(), Qt::Key_Return);
          } else {
            Type(list, typed);
          }
          if (list->currentIndex() != row) {
            QFAIL(qPrintable(
                QStringLiteral("%1 %2 \"%3\" chose row %4")
                    .arg(list->objectName(), open ? "open" : "closed", list->itemText(row))
                    .arg(list->currentIndex())));
          }
        }
      }
    };
    for (int material = 0; material < 2; ++material) {
      for (int installation = 0; installation < 2; ++installation) {
        for (int insulation = 0; insulation < 3; ++insulation) {
          chooseEveryEntry(ui.ComAM);
          QTest::mouseClick(ui.TempCmnd, Qt::LeftButton);
        }
        QTest::mouseClick(ui.CondCmnd, Qt::LeftButton);
      }
      chooseEveryEntry(ui.ComWS);
      QTest::mouseClick(ui.MaterCmnd, Qt::LeftButton);
    }
  }

  void aPauseStartsTheSearchAnew() {
    WindowFixture ui;
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(100);
    Type(ui.ComWS, QStringLiteral("2"));
    QCOMPARE(ui.ComWS->currentIndex(), 7);  // 2 AWG
    QTest::qWait(250);
    Type(ui.ComWS, QStringLiteral("5"));
    QCOMPARE(ui.ComWS->currentIndex(), 17);  // 500 MCM, not 250 MCM
    QApplication::setKeyboardInputInterval(interval);
  }

  void shortcutsAndSpaceAreNotTyped() {
    WindowFixture ui;
    QTest::keyClick(ui.ComWS, Qt::Key_4, Qt::ControlModifier);
    QTest::keyClick(ui.ComWS, Qt::Key_4, Qt::AltModifier);
    QCOMPARE(ui.ComWS->currentIndex(), 0);
    // Space still opens the list when no search runs: at first, after a pause, and after a
    // key that found nothing.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(100);
    for (const QString& before : {QString(), QStringLiteral("4"), QStringLiteral("x")}) {
      Type(ui.ComWS, before);
      if (before == "4") QTest::qWait(250);
      QTest::keyClick(ui.ComWS, Qt::Key_Space);
      QVERIFY2(ui.ComWS->view()->isVisible(), qPrintable(before));
      QTest::keyClick(ui.ComWS->view(), Qt::Key_Escape);
      QVERIFY(!ui.ComWS->view()->isVisible());
    }
    QApplication::setKeyboardInputInterval(interval);
  }

  // The open lists are made when they first open, and typing works in a list never opened.
  void theOpenListsAreMadeOnlyWhenFirstOpened() {
    WindowFixture ui;
    QVERIFY(ui.tick());
    for (QComboBox* list : {ui.ComWS, ui.ComAM}) {
      QVERIFY(list->findChildren<QAbstractItemView*>().isEmpty());
    }
    Type(ui.ComWS, QStringLiteral("1 A"));
    QCOMPARE(ui.ComWS->currentIndex(), 8);
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComAM->currentIndex(), 8);
    QTest::mouseClick(ui.MaterCmnd, Qt::LeftButton);  // the colours change while closed
    for (QComboBox* list : {ui.ComWS, ui.ComAM}) {
      QVERIFY(list->findChildren<QAbstractItemView*>().isEmpty());
    }

    // Opened at last: the open list has the material's colour and its own type-ahead.
    ui.ComWS->setFocus();
    ui.ComWS->showPopup();
    QAbstractItemView* view = ui.ComWS->view();
    QVERIFY(view->isVisible());
    QCOMPARE(view->palette().color(QPalette::Text), QColor(0, 0, 192));
    Type(view, QStringLiteral("2/"));
    QCOMPARE(view->currentIndex().row(), 9);  // 2/0 AWG, the aluminum list has no 14 AWG
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(ui.ComWS->currentText(), QStringLiteral("   2/0 AWG"));
  }

  // Enter and keypad Enter press a focused button as Space does: down on the press, clicked
  // on the release.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("keypad");
    for (const char* name :
         {"MaterCmnd", "CondCmnd", "TempCmnd", "AmbCmnd", "NoOfWCmd", "ExitCmd", "AboutCmd"}) {
      QTest::addRow("%s, Enter", name) << name << false;
      QTest::addRow("%s, keypad Enter", name) << name << true;
    }
  }

  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(bool, keypad);
    WindowFixture ui;
    auto* pressed = ui.window->findChild<QPushButton*>(button);
    // Ending the program is the Exit button's own test; here only its click counts.
    if (pressed == ui.ExitCmd) pressed->disconnect(ui.window.get());
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    const Qt::Key key = keypad ? Qt::Key_Enter : Qt::Key_Return;
    const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
    pressed->setFocus(Qt::TabFocusReason);
    QTest::keyPress(pressed, key, modifiers);
    QVERIFY(pressed->isDown());
    QCOMPARE(clicks.count(), 0);
    if (pressed == ui.AboutCmd) {
      const bool answered =
          ampacity::test::ActAndAnswerModal([&] { QTest::keyRelease(pressed, key, modifiers); },
                                            [](QWidget& modal) { modal.close(); });
      QVERIFY(answered);
    } else {
      QTest::keyRelease(pressed, key, modifiers);
    }
    QVERIFY(!pressed->isDown());
    QCOMPARE(clicks.count(), 1);
  }

  // Tab reaches About under the display; the keyboard user then sees the About button with
  // its focus, painted over the display, while the stacking, the tab order and the mouse stay
  // as they were.
  void focusOnTheCoveredAboutButtonCanBeSeen() {
    WindowFixture ui;
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    QVERIFY(ui.tick());
    QVERIFY(ui.CorectAmpacity->isVisible());
    const QRect about(ui.AboutCmd->mapTo(ui.window.get(), QPoint(0, 0)), ui.AboutCmd->size());
    const QImage displayOnly = Picture(ui.window.get(), about);

    QWidget* focused = ui.ComWS;
    while (focused != ui.AboutCmd) {
      QTest::keyClick(focused, Qt::Key_Tab);
      focused = QApplication::focusWidget();
      QVERIFY(focused != ui.ComWS);
    }
    auto* marker = ui.window->findChild<QFocusFrame*>();
    QVERIFY(marker);
    QVERIFY(marker->isVisible());
    QCOMPARE(marker->geometry(), about);
    QCOMPARE(Picture(ui.window.get(), about), Picture(ui.AboutCmd));
    QVERIFY(Picture(ui.window.get(), about) != displayOnly);

    // The display still lies above About and still takes the clicks there.
    const QObjectList order = ui.window->children();
    QVERIFY(order.indexOf(ui.CorectAmpacity) > order.indexOf(ui.Frame2));
    QCOMPARE(ui.window->childAt(about.center()), ui.CorectAmpacity);

    // Focus gone on, the display shows again as it was.
    QTest::keyClick(ui.AboutCmd, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.ComWS);
    QVERIFY(!marker->isVisible());
    QCOMPARE(Picture(ui.window.get(), about), displayOnly);
  }

  void theCoveredAboutButtonIsSeenGoingDown() {
    WindowFixture ui;
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    ui.AboutCmd->setFocus(Qt::TabFocusReason);
    const QRect about(ui.AboutCmd->mapTo(ui.window.get(), QPoint(0, 0)), ui.AboutCmd->size());
    const QImage up = Picture(ui.window.get(), about);
    // Pressed, not yet released: the release would open the About message.
    QTest::keyPress(ui.AboutCmd, Qt::Key_Space);
    QCoreApplication::processEvents();
    QVERIFY(ui.AboutCmd->isDown());
    QCOMPARE(Picture(ui.window.get(), about), Picture(ui.AboutCmd));
    QVERIFY(Picture(ui.window.get(), about) != up);
  }

  void uncoveredAboutShowsItsOwnFocus() {
    WindowFixture ui;
    QVERIFY(ui.CorectAmpacity->isHidden());
    ui.AboutCmd->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), ui.AboutCmd);
    QVERIFY(!ui.window->findChild<QFocusFrame*>()->isVisible());
  }
};

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
