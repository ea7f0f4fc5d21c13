// The record of the lookup: copied as the core writes it, printed on one page through the print
// module, which the window loads only when it first prints.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <string_view>

#include "core/lookup_record.h"
#include "core/lookup_session.h"
#include "tests/support/loaded_library.h"
#include "tests/support/modal_answer.h"
#include "tests/support/window_fixture.h"
#include "ui/interface_language.h"
#include "ui/print_module.h"

using ampacity::ToQString;
using ampacity::test::QtModuleLoaded;

namespace {

// The record the core writes for the start-up lookup after these buttons (as
// WindowFixture::click writes them), with the size at this row.
QString ExpectedRecord(std::string_view clicks, int row) {
  return ToQString(ampacity::LookupRecord(ampacity::test::SessionAfter(clicks, row),
                                          AMPACITY_WEB_APP, ampacity::CoreTranslation()));
}

// What a PDF tool of the system says of the file.
QString Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    return QStringLiteral("%1 failed: %2")
        .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
  const auto match =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
          .match(Run(QStringLiteral("pdfinfo"), {pdf}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The words of a text, whatever its lines and blanks.
QStringList Words(const QString& text) {
  return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

class WindowRecordTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ampacity::InstallTranslations(); }

  // First: nothing before it may have printed.
  void printSupportIsLoadedOnlyToPrint() {
    WindowFixture ui;
    QVERIFY(ui.tick());
    QVERIFY2(!QtModuleLoaded(QStringLiteral("PrintSupport")),
             "the window loaded Qt's print support before anything was printed");
    QVERIFY(ampacity::PrintModule::Get());
    QVERIFY2(QtModuleLoaded(QStringLiteral("PrintSupport")), "the print module did not bring it");
  }

  // The record reflects the row chosen since the last tick; from the keys and from the menu.
  void copyPutsTheCoresRecordOnTheClipboard() {
    WindowFixture ui;
    ui.click("AN");
    QVERIFY(ui.tick());
    ui.ComWS->setCurrentIndex(5);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();

    QTest::keyClick(ui.ComWS, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString expected = ExpectedRecord("AN", 5);
    QCOMPARE(clipboard->text(), expected);
    QCOMPARE(clipboard->mimeData()->formats(), QStringList{"text/plain"});
    QVERIFY(expected.contains(QStringLiteral(AMPACITY_WEB_APP)));
    QCOMPARE(ui.ComAM->currentIndex(), 5);

    // The menu, from the ampacity list leading on another row.
    ui.ComAM->setFocus(Qt::MouseFocusReason);
    ui.ComAM->setCurrentIndex(9);
    clipboard->clear();
    const bool shown = ampacity::test::RightClickAndAnswerMenu(*ui.ComAM, [](QMenu& menu) {
      for (QAction* action : menu.actions()) {
        if (action->objectName() == QLatin1String("CopyLookupAction")) {
          QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        }
      }
    });
    QVERIFY(shown);
    QCOMPARE(clipboard->text(), ExpectedRecord("AN", 9));
    // Copying is no button: the ampacity list still leads.
    QCOMPARE(ui.window->focusWidget(), ui.ComAM);
    QVERIFY(ui.Timer2->isActive());
    QVERIFY(!ui.Timer1->isActive());
  }

  // The module prints without the dialog into a PDF file: one page holding the record's
  // words, also for a text many times as long.
  void recordPrintsOnOnePage_data() {
    QTest::addColumn<int>("copies");
    QTest::addRow("the record") << 1;
    QTest::addRow("a text eight times as long") << 8;
  }

  void recordPrintsOnOnePage() {
    QFETCH(int, copies);
    WindowFixture ui;
    QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
    QVERIFY(ui.tick());
    QString text;
    for (int i = 0; i < copies; ++i) text += ExpectedRecord("A", 0) + "\n";
    const ampacity::PrintModule* module = ampacity::PrintModule::Get();
    QVERIFY2(module, "no print module beside the program");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lookup.pdf"));
    QFont font = ui.window->font();
    font.setPointSize(11);
    QCOMPARE(module->printToPdf(pdf, QStringLiteral("Lookup record"), text, font),
             ampacity::PrintOutcome::Printed);
    // A Windows program cannot run poppler's tools: print_pdf_wine reads these back.
    const QString kept = qEnvironmentVariable("AMPACITY_PRINTED_DIR");
    if (!kept.isEmpty()) {
      const QString name = QDir(kept).filePath(QStringLiteral("record-%1").arg(copies));
      QVERIFY(QFile::copy(pdf, name + ".pdf"));
      QFile textFile(name + ".txt");
      QVERIFY(textFile.open(QIODevice::WriteOnly));
      textFile.write(text.toUtf8());
      return;
    }
    if (QSysInfo::productType() == QLatin1String("windows")) {
      QSKIP("poppler's tools cannot run from a Windows program: print_pdf_wine reads the PDF");
    }
    QCOMPARE(PageCount(pdf), 1);
    QCOMPARE(Words(Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})), Words(text));
  }

  // Ctrl+P opens the system's print dialog, from the module; cancelled, nothing changes.
  void ctrlPOpensThePrintDialog() {
    if (QSysInfo::productType() == QLatin1String("windows")) {
      QSKIP("Windows' print dialog is the system's own, outside Qt's widgets");
    }
    WindowFixture ui;
    ui.ComAM->setFocus(Qt::MouseFocusReason);
    QString kind;
    const bool opened = ampacity::test::ActAndAnswerModal(
        [&] { QTest::keyClick(ui.ComAM, Qt::Key_P, Qt::ControlModifier); },
        [&](QWidget& dialog) {
          kind = dialog.inherits("QPrintDialog")
                     ? QStringLiteral("QPrintDialog")
                     : QString::fromLatin1(dialog.metaObject()->className());
          dialog.close();
        });
    QVERIFY2(opened, "Ctrl+P opened no dialog");
    QCOMPARE(kind, QStringLiteral("QPrintDialog"));
    QVERIFY(!QApplication::activeModalWidget());
    // Without a window manager nothing hands activation back; do it as one would. The
    // ampacity list leads as before.
    QVERIFY(ui.activate());
    QCOMPARE(QApplication::focusWidget(), ui.ComAM);
    QVERIFY(ui.Timer2->isActive());
    QVERIFY(!ui.Timer1->isActive());
  }
};

QTEST_MAIN(WindowRecordTest)
#include "window_record_test.moc"
