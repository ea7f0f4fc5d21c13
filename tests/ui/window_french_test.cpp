// The window on a French desktop (see CMakeLists): every caption of every state, the display
// with the decimal comma, the About message and Qt's own button, all in Canadian French.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QXmlStreamReader>
#include <iterator>

#include "core/ampacity_tables.h"
#include "core/calc_state.h"
#include "core/correction_factors.h"
#include "tests/support/modal_answer.h"
#include "tests/support/window_fixture.h"
#include "ui/about_message.h"
#include "ui/interface_language.h"
#include "ui/wrapping_button.h"

using ampacity::InterfaceLanguage;
using ampacity::ToQString;
using ampacity::Translated;

namespace {

// What the window shows in one state.
struct Shown {
  // One letter per press, played in order on a freshly built window, so "CAN" changes the
  // installation, then the ambient, then the conductors.
  const char* clicks;  // M material, C installation, T insulation, A ambient, N conductors
  const char* material;
  const char* installation;
  const char* insulation;
  const char* ambient;
  const char* conductors;
  const char* frame2;
  const char* title;
};

// The blanks inside "60 °C", "Fils :", "1 à 3" and "ou câble" are no-break spaces.
#define RACEWAY "Canalis. ou\u00A0c\u00E2ble"
#define FREE_AIR "\u00C0 l'air libre"
#define FACTORS "Facteurs de correction"
// The # turns the argument into a literal and the compiler joins the neighbours, so TITLE(2) reads
// "Courant admissible, tableau 2 du CCÉ". The argument has to be the bare number, not a variable.
#define TITLE(n) "Courant admissible, tableau " #n " du CC\u00C9"
#define INS(t) "Isolant " #t "\u00A0\u00B0C"
#define AMB(t) "Ambiante " #t "\u00A0\u00B0C"
// WIRES(1, 3) gives "Fils : 1 à 3"; the open-ended last step has no upper bound and so gets its
// own macro below.
#define WIRES(from, to) "Fils\u00A0: " #from "\u00A0\u00E0\u00A0" #to
#define WIRES_43_AND_OVER "Fils\u00A0: 43\u00A0et\u00A0+"

// Texts are compared exactly, so the trailing blanks count: the ambient caption ends in one at
// start-up, but not once the ambient has gone round to 30 again ("AAAAA") or the insulation has
// been pressed ("T"). The title follows material and installation: 2 and 1 for copper, 4 and 3 for
// aluminum. The frame title names 5A for an ambient correction, 5C for conductors in a raceway and
// 5B for conductors in free air.
const Shown kStates[] = {
    {"", "CU", RACEWAY, INS(60), AMB(30) " ", WIRES(1, 3), FACTORS, TITLE(2)},
    {"A", "CU", RACEWAY, INS(60), AMB(40), WIRES(1, 3), "Tableau 5A appliqu\u00E9", TITLE(2)},
    {"AAAA", "CU", RACEWAY, INS(60), AMB(55), WIRES(1, 3), "Tableau 5A appliqu\u00E9", TITLE(2)},
    {"AAAAA", "CU", RACEWAY, INS(60), AMB(30), WIRES(1, 3), FACTORS, TITLE(2)},
    {"N", "CU", RACEWAY, INS(60), AMB(30) " ", WIRES(4, 6), "Tableau 5C appliqu\u00E9", TITLE(2)},
    {"NN", "CU", RACEWAY, INS(60), AMB(30) " ", WIRES(7, 24), "Tableau 5C appliqu\u00E9", TITLE(2)},
    {"NNN", "CU", RACEWAY, INS(60), AMB(30) " ", WIRES(25, 42), "Tableau 5C appliqu\u00E9",
     TITLE(2)},
    {"NNNN", "CU", RACEWAY, INS(60), AMB(30) " ", WIRES_43_AND_OVER, "Tableau 5C appliqu\u00E9",
     TITLE(2)},
    {"NNNNN", "CU", RACEWAY, INS(60), AMB(30) " ", WIRES(1, 3), FACTORS, TITLE(2)},
    {"AN", "CU", RACEWAY, INS(60), AMB(40), WIRES(4, 6), "Tabl. 5A et 5C appliqu\u00E9s", TITLE(2)},
    {"C", "CU", FREE_AIR, INS(60), AMB(30) " ", "1 fil", FACTORS, TITLE(1)},
    {"CN", "CU", FREE_AIR, INS(60), AMB(30) " ", "2 fils", "Tableau 5B appliqu\u00E9", TITLE(1)},
    {"CNN", "CU", FREE_AIR, INS(60), AMB(30) " ", "3 fils ", "Tableau 5B appliqu\u00E9", TITLE(1)},
    {"CNNN", "CU", FREE_AIR, INS(60), AMB(30) " ", "4 fils", "Tableau 5B appliqu\u00E9", TITLE(1)},
    {"CAN", "CU", FREE_AIR, INS(60), AMB(40), "2 fils", "Tabl. 5A et 5B appliqu\u00E9s", TITLE(1)},
    {"T", "CU", RACEWAY, INS(75), AMB(30), WIRES(1, 3), FACTORS, TITLE(2)},
    {"TT", "CU", RACEWAY, INS(90), AMB(30), WIRES(1, 3), FACTORS, TITLE(2)},
    {"TTT", "CU", RACEWAY, INS(60), AMB(30), WIRES(1, 3), FACTORS, TITLE(2)},
    {"TAAAAAA", "CU", RACEWAY, INS(75), AMB(70), WIRES(1, 3), "Tableau 5A appliqu\u00E9", TITLE(2)},
    {"TTAAAAAAA", "CU", RACEWAY, INS(90), AMB(75), WIRES(1, 3), "Tableau 5A appliqu\u00E9",
     TITLE(2)},
    {"TTAAAAAAAA", "CU", RACEWAY, INS(90), AMB(80), WIRES(1, 3), "Tableau 5A appliqu\u00E9",
     TITLE(2)},
    {"M", "AL", RACEWAY, INS(60), AMB(30) " ", WIRES(1, 3), FACTORS, TITLE(4)},
    {"MC", "AL", FREE_AIR, INS(60), AMB(30) " ", "1 fil", FACTORS, TITLE(3)},
};

// Every text of the core that the window shows, in English.
QStringList CoreCaptions() {
  using namespace ampacity;
  // Repeated captions are left in; checking one twice changes nothing. The loops go over the
  // core's own arrays, so a new material, step or insulation is picked up without a change here.
  QStringList captions;
  for (Material m : kMaterials) captions << ToQString(MaterialCaption(m));
  for (Installation c : kInstallations) {
    captions << ToQString(InstallationCaption(c));
    // The conductor steps depend on the installation: ranges such as 1 to 3 in a raceway, single
    // counts in free air.
    for (const NoOfWStep& step : ConductorSteps(c)) captions << ToQString(step.Caption);
    for (Insulation t : kInsulations) {
      // The dereference relies on a column existing for each material, installation and
      // insulation; a combination without one would have to be skipped here.
      captions << ToQString(WindowCaption(*LookupColumn(Material::Copper, c, t)))
               << ToQString(WindowCaption(*LookupColumn(Material::Aluminum, c, t)));
    }
    // A factor of 1 means no correction, so the two loops try neither, conductors only, ambient
    // only and both. A pair without a caption adds nothing to the list.
    for (double amb : {1.0, 0.5}) {
      for (double wires : {1.0, 0.5}) {
        if (const auto caption = AppliedTablesCaption(c, amb, wires)) {
          captions << ToQString(*caption);
        }
      }
    }
  }
  // The ambient steps depend on the insulation, since a higher rating allows higher ambients: 75
  // °C insulation goes up to 70 °C and 90 °C insulation up to 80 °C in kStates.
  for (Insulation t : kInsulations) {
    captions << ToQString(InsulationCaption(t));
    for (const AmbStep& step : AmbientSteps(t)) captions << ToQString(step.Caption);
  }
  return captions;
}

// One message of the catalogue: the English text, what tells it from another alike, and its
// French.
struct CatalogueMessage {
  // Context, source and comment together form the key under which Qt looks a translation up; the
  // same English may have different French under another key.
  QString context;
  QString source;
  // Empty when the message has no comment; the lookup then passes a null pointer instead.
  QString comment;
  QString translation;
  // False when the translation element carries a type, which is how a TS file marks an unfinished
  // or dropped entry.
  bool finished = true;
};

// Every message of the catalogue the program's French is compiled from, as the test's
// resource holds it (see CMakeLists).
QList<CatalogueMessage> CatalogueMessages() {
  // An unreadable resource gives an empty list, which the caller treats as a failure, so a lost
  // catalogue cannot pass as one without mistakes.
  QFile file(QStringLiteral(":/catalogue/kovrel-ampacity_fr.ts"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<CatalogueMessage> messages;
  // Kept outside the loop because a context is named once, ahead of all its messages.
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    // End tags, blanks and comments are skipped; the elements that matter are recognised by their
    // start tag.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      // Starts a message under the current context. The branches below fill in the last message of
      // the list, so they depend on this one having run first.
      messages.append({context, {}, {}, {}, true});
    } else if (name == u"source") {
      messages.last().source = xml.readElementText();
    } else if (name == u"comment") {
      messages.last().comment = xml.readElementText();
    } else if (name == u"translation") {
      // The attributes must be read before the text: readElementText moves the reader on to the
      // end tag, where there are no attributes left.
      messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      messages.last().translation = xml.readElementText();
    }
  }
  // The loop also ends on malformed XML, so a partly read catalogue is thrown away rather than
  // checked as if it were whole.
  return xml.hasError() ? QList<CatalogueMessage>{} : messages;
}

// The texts French writes as English does: the metal codes, the metre and its ohms, the
// circuit, the page's OK, the program's name, the notice's close button and the version.
QStringList SameInFrench() {
  // Entries are matched whole and exactly. Only add a text here when its French really is the
  // same, because the catalogue tests then accept it unchanged.
  return {"CU",
          "AL",
          "m",
          ToQString("\u03A9/km"),
          "Circuit",
          "OK",
          "Kovrel Ampacity",
          ToQString("\u00D7"),
          "Version %1"};
}

}  // namespace

// Each test builds its own window, so none depends on the clicks of another; what they share is
// the translation installed once at the start. A slot ending in _data supplies the rows for the
// slot of the same name.
class WindowFrenchTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before the other tests, and Qt Test skips them all if it fails, so a desktop in another
  // language shows up as one clear failure instead of many wrong captions.
  void initTestCase() { QCOMPARE(ampacity::InstallTranslations(), InterfaceLanguage::French); }

  void startUpTextsInFrench() {
    WindowFixture ui;
    QCOMPARE(ui.Frame1->title(), ToQString("Pour temp. ambiante de 30\u00A0\u00B0C"));
    QCOMPARE(ui.Frame2->title(), ToQString(FACTORS));
    QCOMPARE(ui.ExitCmd->text(), QStringLiteral("Sortir"));
    QCOMPARE(ui.AboutCmd->text(), ToQString("\u00C0  p r o p o s"));
    QCOMPARE(ui.ComAM->accessibleName(), QStringLiteral("Courant admissible"));
    // Screen readers hear the role and the choice in French, no-break spaces as blanks.
    QCOMPARE(ui.NoOfWCmd->accessibleName(), ToQString("Nombre de conducteurs: Fils : 1 \u00E0 3"));
    QCOMPARE(ui.TempCmnd->accessibleName(),
             ToQString("Temp\u00E9rature nominale de l'isolant: Isolant 60 \u00B0C"));
    // The visible caption is spaced out letter by letter, which a screen reader would stumble
    // over, so the accessible name is the plain wording.
    QCOMPARE(ui.AboutCmd->accessibleName(), ToQString("\u00C0 propos"));
    QCOMPARE(ui.CorectAmpacity->accessibleName(),
             QStringLiteral("Courant admissible corrig\u00E9"));
    // The lists keep the trade's sizes and units, as in English.
    QCOMPARE(ui.entries(ui.ComWS), ampacity::test::ToQStringList(ampacity::StartUpSizeLabels()));
    // The leading blanks align the labels and are part of the text; they must match too.
    QCOMPARE(ui.ComWS->itemText(13), QStringLiteral("   250 MCM"));
    QCOMPARE(ui.ComAM->itemText(0), QStringLiteral("     15 A"));
  }

  void everyStateReadsInFrench_data() {
    QTest::addColumn<int>("state");
    for (int i = 0; i < int(std::size(kStates)); ++i) {
      // Only the index travels through the test table, as Shown is not a type QFETCH knows. The
      // row name quotes the clicks, so a failure reads: after "AN".
      QTest::addRow("after \"%s\"", kStates[i].clicks) << i;
    }
  }

  void everyStateReadsInFrench() {
    QFETCH(int, state);
    const Shown& shown = kStates[state];
    WindowFixture ui;
    ui.click(shown.clicks);
    QCOMPARE(ui.MaterCmnd->text(), ToQString(shown.material));
    QCOMPARE(ui.CondCmnd->text(), ToQString(shown.installation));
    QCOMPARE(ui.TempCmnd->text(), ToQString(shown.insulation));
    QCOMPARE(ui.AmbCmnd->text(), ToQString(shown.ambient));
    QCOMPARE(ui.NoOfWCmd->text(), ToQString(shown.conductors));
    QCOMPARE(ui.Frame2->title(), ToQString(shown.frame2));
    QCOMPARE(ui.window->windowTitle(), ToQString(shown.title));
  }

  // The no-break spaces keep a number with its unit and a range whole on its line.
  void captionsWrapBetweenWordsAndNumbers() {
    WindowFixture ui;
    const struct {
      QPushButton* button;
      const char* caption;
      QStringList lines;
    } cases[] = {
        {ui.CondCmnd, RACEWAY, {"Canalis.", ToQString("ou\u00A0c\u00E2ble")}},
        {ui.TempCmnd, INS(90), {"Isolant", ToQString("90\u00A0\u00B0C")}},
        {ui.AmbCmnd, AMB(80), {"Ambiante", ToQString("80\u00A0\u00B0C")}},
        {ui.NoOfWCmd, WIRES(1, 3), {ToQString("Fils\u00A0:"), ToQString("1\u00A0\u00E0\u00A03")}},
        {ui.NoOfWCmd,
         WIRES_43_AND_OVER,
         {ToQString("Fils\u00A0:"), ToQString("43\u00A0et\u00A0+")}},
    };
    for (const auto& c : cases) {
      // The fixture hands out plain QPushButtons; the cast is unchecked and holds only while these
      // controls are WrappingButtons.
      auto* button = static_cast<ampacity::WrappingButton*>(c.button);
      // Sets the caption directly, so the wrapping is measured at the button's real width without
      // clicking through to that state.
      button->setText(ToQString(c.caption));
      QCOMPARE(button->captionLines(), c.lines);
    }
  }

  // A caption added to the core in English only would show up untranslated in French.
  void everyCoreCaptionHasItsFrenchText() {
    for (const QString& english : CoreCaptions()) {
      // A text without a translation comes back in English, so an unchanged result means missing
      // French unless the text is listed as the same in both.
      const QString french = Translated(english.toStdString());
      QVERIFY2(french != english || SameInFrench().contains(english), qPrintable(english));
    }
  }

  // lupdate keeps a message for every text marked in the sources (scripts/lint): each has its
  // French, finished, and the program's translator gives it.
  void everyTextOfTheCatalogueHasItsFrench() {
    const QList<CatalogueMessage> messages = CatalogueMessages();
    // Without this check an empty list would skip the loop and the test would pass having compared
    // nothing.
    QVERIFY2(!messages.isEmpty(), "the catalogue could not be read");
    for (const CatalogueMessage& message : messages) {
      const QByteArray source = message.source.toUtf8();
      QVERIFY2(message.finished && !message.translation.isEmpty(), source.constData());
      QVERIFY2(message.translation != message.source || SameInFrench().contains(message.source),
               source.constData());
      // Asks the running program for the text by its full key and compares it with the catalogue,
      // which also catches compiled French that has fallen behind its source.
      QCOMPARE(QCoreApplication::translate(
                   message.context.toUtf8().constData(), source.constData(),
                   message.comment.isEmpty() ? nullptr : message.comment.toUtf8().constData()),
               message.translation);
    }
  }

  void displayWritesTheDecimalComma() {
    WindowFixture ui;
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    // The display is refreshed by the window's polling timer, not by the click, so the text is
    // read after the next tick.
    QVERIFY(ui.tick());
    // One press takes the ambient to 40 °C, factor 0,82: 15 A × 0,82 = 12,3 A.
    QCOMPARE(ui.display(), ToQString("=12,3 A  (I \u00D7 0,82 \u00D7 1)"));
    QTest::mouseClick(ui.NoOfWCmd, Qt::LeftButton);
    QVERIFY(ui.tick());
    // The conductors go to 4 to 6, factor 0,8: 15 × 0,82 × 0,8 = 9,84.
    QCOMPARE(ui.display(), ToQString("=9,84 A  (I \u00D7 0,82 \u00D7 0,8)"));
    ui.ComWS->setCurrentIndex(24);  // 2000 MCM, 560 A
    QVERIFY(ui.tick());
    // 560 × 0,82 × 0,8 = 367,36, shown as 367,4: the larger value keeps one decimal where 9,84
    // keeps two.
    QCOMPARE(ui.display(), ToQString("=367,4 A  (I \u00D7 0,82 \u00D7 0,8)"));
    QCOMPARE(ampacity::DecimalSeparator(), ',');
  }

  // Same parts as in English; the one no-break space keeps the edition with its year, and the
  // quotes and apostrophes stay straight.
  void aboutTextInFrench() {
    QCOMPARE(ampacity::AboutTitle(), ToQString("\u00C0 propos de Kovrel"));
    const QString text = ampacity::AboutText();
    QCOMPARE(text.count(QLatin1Char('\n')), 7);
    QVERIFY(!text.contains(QLatin1Char('\r')));
    const QStringList parts = text.split(QLatin1Char('\n'));
    // Must come before the indexing below: QCOMPARE leaves the test on failure, so a shorter text
    // is not read past its end.
    QCOMPARE(parts.size(), 8);
    // Blank lines separate the four paragraphs; the empty part 7 means the text ends with a line
    // break.
    for (int blank : {1, 3, 5, 7}) QVERIFY(parts[blank].isEmpty());
    QVERIFY(parts[0].contains(
        ToQString("du Code canadien de l'\u00E9lectricit\u00E9, Premi\u00E8re partie, "
                  "\u00E9dition\u00A02002, tableaux 1 \u00E0 4 et 5A \u00E0 5C.")));
    QVERIFY(parts[0].endsWith(ToQString("le Code pr\u00E9vaut.")));
    QCOMPARE(parts[2], ToQString("Visitez notre site Web \u00E0 l'adresse "
                                 "https://kovrel.example/software pour t\u00E9l\u00E9charger "
                                 "d'autres logiciels."));
    QCOMPARE(parts[4], ToQString("Ce logiciel est libre, sous licence MIT, fourni \"tel quel\", "
                                 "sans garantie d'aucune sorte."));
    QCOMPARE(parts[6], ToQString("Kovrel Ampacity est con\u00E7u par Kovrel."));
    QCOMPARE(text.count(QChar(0x00A0)), 1);
    for (char16_t curly : {u'\u2019', u'\u00AB', u'\u00BB', u'\u201C', u'\u201D'}) {
      QVERIFY(!text.contains(QChar(curly)));
    }
  }

  void aboutBoxAndQtsOwnButtonInFrench() {
    WindowFixture ui;
    QString title, text, ok;
    // The texts are copied out while the box is open and compared afterwards, because a failing
    // QCOMPARE inside the lambda would return from the lambda alone.
    const bool answered = ampacity::test::ClickAndAnswerModal(*ui.AboutCmd, [&](QWidget& modal) {
      auto* box = qobject_cast<QMessageBox*>(&modal);
      if (!box) {
        // Any other modal has to be closed, or its event loop would keep the test waiting.
        modal.close();
        return;
      }
      title = box->windowTitle();
      text = box->text();
      ok = box->button(QMessageBox::Ok)->text();
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });

    QVERIFY2(answered, "the About message never appeared");
    QCOMPARE(title, ampacity::AboutTitle());
    QCOMPARE(text, ampacity::AboutText());
    // French writes OK as English does; Qt's French shows in its other buttons.
    QCOMPARE(ok, QStringLiteral("OK"));
    QCOMPARE(ok, QCoreApplication::translate("QPlatformTheme", "OK"));
    // OK cannot tell the languages apart, so two buttons whose French differs prove that Qt's own
    // translation is loaded.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Close"), QStringLiteral("Fermer"));
  }

  // The context menu and the load dialog in French, the load read with the decimal comma,
  // the message and the record in French.
  void contextMenuLoadAndRecordInFrench() {
    WindowFixture ui;
    QStringList entries;
    QString title, label, field, cancel, message;
    const bool shown = ampacity::test::RightClickAndAnswerMenu(*ui.ComWS, [&](QMenu& menu) {
      for (QAction* action : menu.actions()) entries << action->text();
      // Three levels nest here: the menu's first entry opens the dialog, and a refused load opens
      // a message box on top of it. Each handler must close or answer its own level so that the
      // one outside can go on.
      ampacity::test::ActAndAnswerModal(
          [&] {
            // value(0) yields a null action for an empty menu, where operator[] would be out of
            // range.
            QTest::mouseClick(&menu, Qt::LeftButton, {},
                              menu.actionGeometry(menu.actions().value(0)).center());
          },
          [&](QWidget& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("LoadEdit"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            auto* text = dialog.findChild<QLabel*>();
            // Stops before a missing child is used; the dialog is closed so the test goes on and
            // fails on the empty texts below.
            if (!edit || !buttons || !text) {
              dialog.close();
              return;
            }
            title = dialog.windowTitle();
            label = text->text();
            field = edit->accessibleName();
            cancel = buttons->button(QDialogButtonBox::Cancel)->text();
            // A load of 0 is refused, which brings up the message whose French is checked below.
            QTest::keyClicks(edit, QStringLiteral("0"));
            ampacity::test::ActAndAnswerModal(
                [&] { QTest::keyClick(edit, Qt::Key_Return); },
                [&](QWidget& box) {
                  // The box is closed whatever its type; if it is no message box, the text stays
                  // empty and the comparison below fails.
                  if (auto* messageBox = qobject_cast<QMessageBox*>(&box))
                    message = messageBox->text();
                  box.close();
                });
            // The dialog is still open after the refusal. setText replaces the 0, where more
            // typing would add to it.
            edit->setText(QStringLiteral("62,5"));
            QTest::keyClick(edit, Qt::Key_Return);
          });
    });
    QVERIFY(shown);
    QCOMPARE(entries, (QStringList{ToQString("Plus petit calibre pour une charge\u2026"),
                                   QStringLiteral("Copier la consultation"),
                                   ToQString("Imprimer la consultation\u2026")}));
    QCOMPARE(title, QStringLiteral("Plus petit calibre pour une charge"));
    QCOMPARE(label, QStringLiteral("Charge (A)"));
    QCOMPARE(field, QStringLiteral("Charge (A)"));
    QCOMPARE(cancel, QStringLiteral("Annuler"));
    QCOMPARE(message, ToQString("La charge doit \u00EAtre sup\u00E9rieure \u00E0 0\u00A0A."));
    QVERIFY(!QApplication::activeModalWidget());
    // 62,5 has to be read as sixty-two and a half. Taken as 625 it would exceed even the 560 A of
    // 2000 MCM, and 4 AWG could not be the answer.
    QCOMPARE(ui.ComWS->currentText().trimmed(), QStringLiteral("4 AWG"));

    // Without a window manager nothing hands activation back; do it as one would.
    QVERIFY(ui.activate());
    // Ctrl+Shift+C copies the record from the focused size list, which is why the window must be
    // active again first.
    QTest::keyClick(ui.ComWS, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString record = QGuiApplication::clipboard()->text();
    // The whole record is the failure message, so a mismatch shows what was copied.
    QVERIFY2(record.contains(ToQString("Code canadien de l'\u00E9lectricit\u00E9")),
             qPrintable(record));
    QVERIFY2(record.contains(QStringLiteral("4 AWG")), qPrintable(record));
  }
};

// Creates the QApplication before the test object, as widgets need one. The moc file is included
// below because a Q_OBJECT class declared in a .cpp needs its generated code in the same
// translation unit.
QTEST_MAIN(WindowFrenchTest)
#include "window_french_test.moc"
