// The window's behaviour driven through its real controls: load, list synchronisation and
// the five condition buttons.
#include <QAbstractItemView>
#include <QTest>

#include "core/ampacity_tables.h"
#include "core/codes.h"
#include "tests/support/expected_display.h"
#include "tests/support/window_fixture.h"
#include "ui/interface_language.h"

using ampacity::ToQString;
namespace {

using ampacity::Installation;
using ampacity::Insulation;
using ampacity::Material;
using ampacity::test::ToQStringList;

QStringList ColumnLabels(Material mater, Installation cond, Insulation temp) {
  return ToQStringList(ampacity::AmpacityLabels(*ampacity::LookupColumn(mater, cond, temp)));
}

const QColor kDarkRed(128, 0, 0);
const QColor kDarkBlue(0, 0, 192);

// The two lists, their open lists, and the display, all in one colour.
bool TextColourIs(const WindowFixture& ui, const QColor& colour) {
  for (const QWidget* field :
       {static_cast<QWidget*>(ui.ComWS), static_cast<QWidget*>(ui.ComAM),
        static_cast<QWidget*>(ui.ComWS->view()), static_cast<QWidget*>(ui.ComAM->view()),
        static_cast<QWidget*>(ui.CorectAmpacity)}) {
    if (field->palette().color(QPalette::Text) != colour) return false;
  }
  return true;
}

}  // namespace

class WindowBehaviourTest : public QObject {
  Q_OBJECT

 private slots:
  // As the program does before it makes the window; CMakeLists runs the suite on an English
  // and on a German desktop, which both get English.
  void initTestCase() { ampacity::InstallTranslations(); }

  void loadLeavesTheStartUpState() {
    WindowFixture ui(false);
    // Before any tick: the ampacity list has no selection, the display its placeholder.
    QCOMPARE(ui.window->windowTitle(), QStringLiteral("CEC Ampacity Table 2"));
    QCOMPARE(ui.entries(ui.ComWS), ToQStringList(ampacity::StartUpSizeLabels()));
    QCOMPARE(ui.ComWS->currentIndex(), 0);
    QCOMPARE(ui.entries(ui.ComAM),
             ColumnLabels(Material::Copper, Installation::RacewayOrCable, Insulation::Rated60));
    QCOMPARE(ui.ComAM->currentIndex(), -1);
    QCOMPARE(ui.display(), ToQString("=15A (I \u00D7 1 \u00D7 1)"));
    QVERIFY(ui.CorectAmpacity->isHidden());
    QCOMPARE(ui.Frame1->title(), ToQString("For 30\u00B0C Ambient Temp."));
    QCOMPARE(ui.Frame2->title(), QStringLiteral("Correction factors"));
    QCOMPARE(ui.MaterCmnd->text(), QStringLiteral("CU"));
    QCOMPARE(ui.CondCmnd->text(), ToQString("Raceway or\u00A0Cable"));
    QCOMPARE(ui.TempCmnd->text(), ToQString("Insulation 60\u00B0C"));
    QCOMPARE(ui.AmbCmnd->text(), ToQString("Ambient 30\u00B0C "));
    QCOMPARE(ui.NoOfWCmd->text(), ToQString("Wires\u00A0# 1-3"));
    QCOMPARE(ui.ExitCmd->text(), QStringLiteral("Exit"));
    QCOMPARE(ui.AboutCmd->text(), QStringLiteral("A b o u t"));
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(!ui.Timer2->isActive());
    QCOMPARE(ui.Timer1->interval(), 50);
    QCOMPARE(ui.Timer2->interval(), 50);

    ui.window->show();
    QVERIFY(QTest::qWaitForWindowActive(ui.window.get()));
    QCOMPARE(QApplication::focusWidget(), ui.ComWS);
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComAM->currentIndex(), 0);
    QCOMPARE(ui.ComAM->currentText(), QStringLiteral("     15 A"));
    QCOMPARE(ui.display(), ToQString("=15 A  (I \u00D7 1 \u00D7 1)"));
    QVERIFY(ui.CorectAmpacity->isHidden());
    QVERIFY(ui.exactlyOneTimerRuns());
  }

  void typicalRunFrom4AwgTo40Degrees() {
    WindowFixture ui;
    ui.ComWS->setCurrentIndex(5);  // 4 AWG
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComAM->currentIndex(), 5);
    QCOMPARE(ui.ComAM->currentText(), QStringLiteral("     70 A"));
    QCOMPARE(ui.display(), ToQString("=70 A  (I \u00D7 1 \u00D7 1)"));
    QVERIFY(ui.CorectAmpacity->isHidden());

    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    QCOMPARE(ui.AmbCmnd->text(), ToQString("Ambient 40\u00B0C"));
    QVERIFY(ui.CorectAmpacity->isVisible());
    QCOMPARE(ui.Frame2->title(), QStringLiteral("Table 5A applied"));
    QCOMPARE(QApplication::focusWidget(), ui.ComWS);
    QVERIFY(ui.tick());
    QCOMPARE(ui.display(), ToQString("=57.4 A  (I \u00D7 0.82 \u00D7 1)"));
    QCOMPARE(ui.window->state().CorectAmp, 57.4);
  }

  // The chain of clicks from start-up: what each button names, and the display's new text
  // and the ampacity row right after each click, before any tick.
  void conditionButtonsInSequence() {
    WindowFixture ui;
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    QCOMPARE(ui.display(), ToQString("=12.3 A  (I \u00D7 0.82 \u00D7 1)"));

    QTest::mouseClick(ui.NoOfWCmd, Qt::LeftButton);
    QCOMPARE(ui.NoOfWCmd->text(), ToQString("Wires\u00A0# 4-6"));
    QCOMPARE(ui.display(), ToQString("=9.84 A  (I \u00D7 0.82 \u00D7 0.8)"));

    QTest::mouseClick(ui.CondCmnd, Qt::LeftButton);
    QCOMPARE(ui.CondCmnd->text(), QStringLiteral("Free Air"));
    QCOMPARE(ui.NoOfWCmd->text(), QStringLiteral("1 Wire"));
    QCOMPARE(ui.window->windowTitle(), QStringLiteral("CEC Ampacity Table 1"));
    QCOMPARE(ui.ComAM->currentText(), QStringLiteral("     20 A"));
    QCOMPARE(ui.display(), ToQString("=16.4 A  (I \u00D7 0.82 \u00D7 1)"));

    QTest::mouseClick(ui.TempCmnd, Qt::LeftButton);
    QCOMPARE(ui.TempCmnd->text(), ToQString("Insulation 75\u00B0C"));
    QCOMPARE(ui.AmbCmnd->text(), ToQString("Ambient 30\u00B0C"));
    QCOMPARE(ui.window->windowTitle(), QStringLiteral("CEC Ampacity Table 1"));
    QCOMPARE(ui.entries(ui.ComAM),
             ColumnLabels(Material::Copper, Installation::FreeAir, Insulation::Rated75));
    QCOMPARE(ui.ComAM->currentText(), QStringLiteral("    20 A"));
    QCOMPARE(ui.display(), ToQString("=20 A  (I \u00D7 1 \u00D7 1)"));

    QTest::mouseClick(ui.NoOfWCmd, Qt::LeftButton);
    QCOMPARE(ui.NoOfWCmd->text(), QStringLiteral("2 Wires"));
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComAM->currentText(), QStringLiteral("    20 A"));
    QVERIFY(!ui.bothTimersRan);
  }

  // What the correction side shows after clicks from start-up, at once: Frame2's caption,
  // the display's visibility and its text. The rows named "mended" are where the
  // installation and insulation buttons used to leave a caption naming a table no longer
  // applied, or the display up with both factors at 1.
  void correctionSideTellsTheTruth_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("frame2");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    const QString times = QString(QChar(0x00D7));
    auto text = [&](const char* amps, const char* amb, const char* wires) {
      return QStringLiteral("=%1 A  (I %2 %3 %2 %4)").arg(amps, times, amb, wires);
    };
    QTest::newRow("ambient 40 \u00B0C")
        << QStringList{"AmbCmnd"} << "Table 5A applied" << true << text("12.3", "0.82", "1");
    QTest::newRow("ambient 40 \u00B0C, wires 4-6")
        << QStringList{"AmbCmnd", "NoOfWCmd"} << "Tables 5A and 5C applied" << true
        << text("9.84", "0.82", "0.8");
    QTest::newRow("ambient 40 \u00B0C, wires 4-6, free air: the ambient stays")
        << QStringList{"AmbCmnd", "NoOfWCmd", "CondCmnd"} << "Table 5A applied" << true
        << text("16.4", "0.82", "1");
    QTest::newRow("wires 4-6, insulation 75 \u00B0C: the conductors stay")
        << QStringList{"NoOfWCmd", "TempCmnd"} << "Table 5C applied" << true
        << text("12", "1", "0.8");
    QTest::newRow("mended: ambient 40 \u00B0C, insulation: no table, display hidden")
        << QStringList{"AmbCmnd", "TempCmnd"} << "Correction Factors" << false
        << text("15", "1", "1");
    QTest::newRow("mended: ambient 40 \u00B0C, wires 4-6, insulation: only Table 5C")
        << QStringList{"AmbCmnd", "NoOfWCmd", "TempCmnd"} << "Table 5C applied" << true
        << text("12", "1", "0.8");
    QTest::newRow("mended: ambient, wires, free air, insulation: no table, display hidden")
        << QStringList{"AmbCmnd", "NoOfWCmd", "CondCmnd", "TempCmnd"} << "Correction Factors"
        << false << text("20", "1", "1");
    QTest::newRow("mended: wires 4-6, free air: display hidden")
        << QStringList{"NoOfWCmd", "CondCmnd"} << "Correction Factors" << false
        << text("20", "1", "1");
    QTest::newRow("mended: free air, 2 wires, raceway: display hidden")
        << QStringList{"CondCmnd", "NoOfWCmd", "CondCmnd"} << "Correction Factors" << false
        << text("15", "1", "1");
    QTest::newRow("mended: insulation at start-up names no table")
        << QStringList{"TempCmnd"} << "Correction Factors" << false << text("15", "1", "1");
  }

  void correctionSideTellsTheTruth() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, frame2);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    WindowFixture ui;
    QVERIFY(ui.tick());
    const int ticksBefore = ui.ticks;
    for (const QString& name : clicks) {
      QTest::mouseClick(ui.window->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    QCOMPARE(ui.ticks, ticksBefore);
    QCOMPARE(ui.Frame2->title(), frame2);
    QCOMPARE(ui.CorectAmpacity->isVisible(), shown);
    QCOMPARE(ui.display(), text);
    QCOMPARE(ui.ComAM->currentIndex(), ui.ComWS->currentIndex());
    // The next tick finds nothing to change.
    QVERIFY(ui.tick());
    QCOMPARE(ui.display(), text);
  }

  // Every paint of the display after a click shows the state the click made, never the one
  // before it, with the poll's timers running as in use.
  void noPaintShowsAStaleValue_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("ambient: a factor") << "AmbCmnd";
    QTest::newRow("conductors: a factor") << "NoOfWCmd";
    QTest::newRow("material: the column and the row") << "MaterCmnd";
    QTest::newRow("installation: the column and a factor") << "CondCmnd";
    QTest::newRow("insulation: the column and a factor") << "TempCmnd";
  }

  void noPaintShowsAStaleValue() {
    QFETCH(QString, button);
    WindowFixture ui;
    ui.ComWS->setCurrentIndex(12);  // 4/0 AWG
    // Both factors below 1, so the display stays shown whatever one click resets.
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    QTest::mouseClick(ui.NoOfWCmd, Qt::LeftButton);
    QVERIFY(ui.tick());
    QVERIFY(QTest::qWaitForWindowExposed(ui.window.get()));

    struct PaintedTexts : QObject {
      QLineEdit* display = nullptr;
      QStringList texts;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) texts << display->text();
        return false;
      }
    } painted;
    painted.display = ui.CorectAmpacity;
    ui.CorectAmpacity->installEventFilter(&painted);
    const QString before = ui.display();
    QTest::mouseClick(ui.window->findChild<QPushButton*>(button), Qt::LeftButton);
    QCoreApplication::processEvents();

    const QString expected =
        ampacity::test::ExpectedDisplayText(ui.window->state(), ui.ComWS->currentIndex());
    QVERIFY(expected != before);
    QVERIFY(!painted.texts.isEmpty());
    for (const QString& text : painted.texts) QCOMPARE(text, expected);
  }

  void conductorButtonCyclesAndHidesTheDisplayAtOne() {
    WindowFixture ui;
    const QStringList expected = {ToQString("Wires\u00A0# 4-6"), ToQString("Wires\u00A0# 7-24"),
                                  ToQString("Wires\u00A0# 25-42"),
                                  ToQString("Wires\u00A0# over 43"), ToQString("Wires\u00A0# 1-3")};
    for (int i = 0; i < expected.size(); ++i) {
      QTest::mouseClick(ui.NoOfWCmd, Qt::LeftButton);
      QCOMPARE(ui.NoOfWCmd->text(), expected[i]);
      QCOMPARE(ui.CorectAmpacity->isVisible(), i < 4);
    }
    QCOMPARE(ui.Frame2->title(), QStringLiteral("Correction Factors"));
  }

  void materialSwitchKeepsTheSize_data() {
    QTest::addColumn<int>("copperIndex");
    QTest::addColumn<int>("aluminumIndex");
    QTest::addColumn<QString>("aluminumSize");
    QTest::addColumn<int>("backIndex");
    QTest::addColumn<QString>("backSize");
    QTest::newRow("14 AWG becomes 12 AWG") << 0 << 0 << "     12 AWG" << 1 << "     12 AWG";
    QTest::newRow("4/0 AWG") << 12 << 11 << "   4/0 AWG" << 12 << "   4/0 AWG";
  }

  void materialSwitchKeepsTheSize() {
    QFETCH(int, copperIndex);
    QFETCH(int, aluminumIndex);
    QFETCH(QString, aluminumSize);
    QFETCH(int, backIndex);
    QFETCH(QString, backSize);
    WindowFixture ui;
    ui.ComWS->setCurrentIndex(copperIndex);
    QVERIFY(ui.tick());

    QTest::mouseClick(ui.MaterCmnd, Qt::LeftButton);
    QCOMPARE(ui.MaterCmnd->text(), QStringLiteral("AL"));
    QCOMPARE(ui.window->windowTitle(), QStringLiteral("CEC Ampacity Table 4"));
    QCOMPARE(ui.ComWS->count(), 24);
    QCOMPARE(ui.entries(ui.ComWS), ToQStringList(ui.window->state().SizeLabels));
    QCOMPARE(ui.ComWS->currentIndex(), aluminumIndex);
    QCOMPARE(ui.ComWS->currentText(), aluminumSize);
    QVERIFY(TextColourIs(ui, kDarkBlue));
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComAM->currentIndex(), aluminumIndex);
    QCOMPARE(ui.ComAM->currentText(),
             ColumnLabels(Material::Aluminum, Installation::RacewayOrCable, Insulation::Rated60)
                 .at(aluminumIndex));

    QTest::mouseClick(ui.MaterCmnd, Qt::LeftButton);
    QCOMPARE(ui.MaterCmnd->text(), QStringLiteral("CU"));
    QCOMPARE(ui.window->windowTitle(), QStringLiteral("CEC Ampacity Table 2"));
    QCOMPARE(ui.ComWS->count(), 25);
    QCOMPARE(ui.ComWS->itemText(0), QStringLiteral("  14 AWG"));
    QCOMPARE(ui.ComWS->currentIndex(), backIndex);
    QCOMPARE(ui.ComWS->currentText(), backSize);
    QVERIFY(TextColourIs(ui, kDarkRed));
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComAM->currentIndex(), backIndex);
    QVERIFY(!ui.bothTimersRan);
  }

  void theFocusedListLeads() {
    WindowFixture ui;
    QTest::mouseClick(ui.TempCmnd, Qt::LeftButton);  // 75°C
    QVERIFY(ui.tick());

    ui.ComAM->setFocus(Qt::MouseFocusReason);
    QVERIFY(ui.Timer2->isActive());
    QVERIFY(!ui.Timer1->isActive());
    ui.ComAM->setCurrentIndex(ui.ComAM->findText(QStringLiteral("   230 A")));
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComWS->currentText(), QStringLiteral("   4/0 AWG"));
    QCOMPARE(ui.display(), ToQString("=230 A  (I \u00D7 1 \u00D7 1)"));

    // Choosing in the list that follows changes nothing until it is focused.
    ui.ComWS->setCurrentIndex(5);
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComWS->currentIndex(), 12);

    ui.ComWS->setFocus(Qt::TabFocusReason);
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(!ui.Timer2->isActive());
    QTest::keyClick(ui.ComWS, Qt::Key_Down);  // 250 MCM
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComAM->currentText(), QStringLiteral("   255 A"));

    // A button click while the ampacity list leads hands the lead back to the size list.
    ui.ComAM->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(!ui.Timer2->isActive());
    QVERIFY(!ui.bothTimersRan);
  }

  // Focusing the ampacity list right after a rebuild, before any tick, keeps the size.
  void ampacityListFocusedRightAfterARebuildKeepsTheSize() {
    WindowFixture ui;
    ui.ComWS->setCurrentIndex(5);  // 4 AWG
    QVERIFY(ui.tick());
    QTest::mouseClick(ui.TempCmnd, Qt::LeftButton);  // rebuilds the ampacity list
    QCOMPARE(ui.ComAM->currentIndex(), 5);
    ui.ComAM->setFocus(Qt::TabFocusReason);
    QVERIFY(ui.Timer2->isActive());
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComWS->currentIndex(), 5);
    QCOMPARE(ui.ComAM->currentText(), QStringLiteral("     85 A"));
    QCOMPARE(ui.display(), ToQString("=85 A  (I \u00D7 1 \u00D7 1)"));
  }

  // A choice made since the last tick survives whatever comes next, before any tick: the
  // pending copy is finished before the lead changes and before a button reads the size.
  void aQuickUserLosesNoChoice_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("Down in the size list, then Tab") << "tab";
    QTest::newRow("Down in the size list, then a click on the ampacity list") << "click ComAM";
    QTest::newRow("Down in the size list, then the material button") << "MaterCmnd";
    QTest::newRow("a pick in the ampacity list, then the ambient button") << "AmbCmnd";
    QTest::newRow("a pick in the ampacity list, then the installation button") << "CondCmnd";
    QTest::newRow("a pick in the ampacity list, then Shift+Tab") << "backtab";
  }

  void aQuickUserLosesNoChoice() {
    QFETCH(QString, then);
    WindowFixture ui;
    ui.ComWS->setCurrentIndex(5);  // 4 AWG
    QVERIFY(ui.tick());
    const bool pickAmpacity = then == "AmbCmnd" || then == "CondCmnd" || then == "backtab";
    if (pickAmpacity) {
      QTest::keyClick(ui.ComWS, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), ui.ComAM);
      QVERIFY(ui.Timer2->isActive());
    }
    QComboBox* picked = pickAmpacity ? ui.ComAM : ui.ComWS;
    // From here on no tick may come between the key presses: stop the clock.
    const int ticksBefore = ui.ticks;
    QTest::keyClick(picked, Qt::Key_Down);  // 3 AWG
    QCOMPARE(picked->currentIndex(), 6);
    if (then == "tab") QTest::keyClick(ui.ComWS, Qt::Key_Tab);
    if (then == "backtab") QTest::keyClick(ui.ComAM, Qt::Key_Backtab);
    if (then == "click ComAM") {
      QTest::mouseClick(ui.ComAM, Qt::LeftButton);
      ui.ComAM->hidePopup();
    }
    if (QWidget* button = ui.window->findChild<QPushButton*>(then)) {
      QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(ui.ticks, ticksBefore);

    // The same size after the material button too, at its new place in the aluminum list.
    const QString size = QStringLiteral("       3 AWG");
    QCOMPARE(ui.ComWS->currentText(), size);
    QVERIFY(ui.tick());
    QCOMPARE(ui.ComWS->currentText(), size);
    QCOMPARE(ui.ComAM->currentIndex(), ui.ComWS->currentIndex());
    QCOMPARE(ui.window->state().WSIndex, ui.ComWS->currentIndex());
    QVERIFY(ui.exactlyOneTimerRuns());
  }

  // What the user types into the display is overwritten; a selection in an unchanged text
  // survives the ticks, so it can be copied.
  void displayIsRewrittenButLeftAloneWhenUnchanged() {
    WindowFixture ui;
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    QVERIFY(ui.tick());
    QLineEdit* edit = ui.CorectAmpacity;
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("999"));
    QCOMPARE(ui.display().right(3), QStringLiteral("999"));
    QVERIFY(ui.tick());
    QCOMPARE(ui.display(), ToQString("=12.3 A  (I \u00D7 0.82 \u00D7 1)"));

    edit->selectAll();
    QVERIFY(ui.tick());
    QVERIFY(ui.tick());
    QCOMPARE(edit->selectedText(), ToQString("=12.3 A  (I \u00D7 0.82 \u00D7 1)"));
  }

  // Ticks that find nothing changed repaint nothing.
  void idleTicksRepaintNothing() {
    WindowFixture ui;
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    QVERIFY(ui.tick());
    QVERIFY(ui.tick());

    struct PaintCounter : QObject {
      int paints = 0;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
      }
    } counter;
    const QList<QWidget*> watched = {ui.ComWS, ui.ComAM, ui.CorectAmpacity, ui.Frame2};
    for (QWidget* widget : watched) widget->installEventFilter(&counter);
    // Focus sits on the size list, which does not blink.
    for (int i = 0; i < 5; ++i) QVERIFY(ui.tick());
    QCOMPARE(counter.paints, 0);
  }
};

QTEST_MAIN(WindowBehaviourTest)
#include "window_behaviour_test.moc"
