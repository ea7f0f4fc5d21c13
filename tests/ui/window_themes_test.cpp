// The lists and the display on light and dark desktops, measured from the rendered pixels.
#include <QAbstractItemView>
#include <QImage>
#include <QMap>
#include <QTest>

#include "tests/support/window_fixture.h"
#include "ui/field_colours.h"

namespace {

// Colours as a dark desktop theme sets them.
QPalette DarkPalette() {
  QPalette dark;
  const QColor face(53, 53, 53);
  for (auto role : {QPalette::Window, QPalette::Button}) dark.setColor(role, face);
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::AlternateBase, face);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, Qt::white);
  }
  dark.setColor(QPalette::Light, QColor(80, 80, 80));
  dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
  dark.setColor(QPalette::Mid, QColor(40, 40, 40));
  dark.setColor(QPalette::Dark, QColor(25, 25, 25));
  dark.setColor(QPalette::Shadow, Qt::black);
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

// The background is the commonest colour of the area; the text, the pixel that stands out
// most from it. Antialiased edges only lower the figure, never raise it.
double RenderedContrast(const QImage& image, const QRect& area) {
  QMap<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    best = std::max(best, ampacity::ContrastRatio(QColor(background), QColor(it.key())));
  }
  return best;
}

// The inside of a widget, clear of its frame and drop-down arrow.
double FieldContrast(QWidget* field) {
  const QImage image = field->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QRect inner(QPoint(3, 3) * ratio,
                    QSize(field->width() * 2 / 3, field->height() - 6) * ratio);
  return RenderedContrast(image, inner);
}

// Every field closed, and the open list's rows that are not selected.
QMap<QString, double> ContrastOfEveryField(WindowFixture& ui) {
  QMap<QString, double> ratios;
  ratios["CorectAmpacity"] = FieldContrast(ui.CorectAmpacity);
  for (QComboBox* list : {ui.ComWS, ui.ComAM}) {
    ratios[list->objectName()] = FieldContrast(list);
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QImage image = view->viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int row = list->currentIndex() == 1 ? 2 : 1;
    const QRect item = view->visualRect(list->model()->index(row, 0));
    const int width = std::min(item.width(), view->viewport()->width()) * 2 / 3;
    const QRect text(item.topLeft() * ratio, QSize(width, item.height()) * ratio);
    ratios[list->objectName() + " open"] = RenderedContrast(image, text);
    list->hidePopup();
  }
  return ratios;
}

// As a desktop's theme switch reaches a running program: the change events are posted.
void SwitchDesktopPalette(const QPalette& palette) {
  QApplication::setPalette(palette);
  QCoreApplication::processEvents();
}

void ShowCorrectedValue(WindowFixture& ui) {
  QTest::mouseClick(ui.AmbCmnd, Qt::LeftButton);
  QVERIFY(ui.tick());
}

}  // namespace

class WindowThemesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setPalette(QApplication::style()->standardPalette()); }

  void lightDesktopKeepsTheButtonFaceBehindTheFields() {
    WindowFixture ui;
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (QWidget* field :
         {static_cast<QWidget*>(ui.ComWS), static_cast<QWidget*>(ui.ComAM),
          static_cast<QWidget*>(ui.ComWS->view()), static_cast<QWidget*>(ui.CorectAmpacity)}) {
      QCOMPARE(field->palette().color(QPalette::Base), face);
      QCOMPARE(field->palette().color(QPalette::Button), face);
    }
  }

  void everyFieldReadsOnLightAndDarkDesktops_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("aluminum");
    QTest::newRow("light, copper") << false << false;
    QTest::newRow("light, aluminum") << false << true;
    QTest::newRow("dark, copper") << true << false;
    QTest::newRow("dark, aluminum") << true << true;
  }

  // The palette is the desktop's before the window is built, as at a real start.
  void everyFieldReadsOnLightAndDarkDesktops() {
    QFETCH(bool, dark);
    QFETCH(bool, aluminum);
    if (dark) QApplication::setPalette(DarkPalette());
    WindowFixture ui;
    if (aluminum) QTest::mouseClick(ui.MaterCmnd, Qt::LeftButton);
    ShowCorrectedValue(ui);
    const QMap<QString, double> ratios = ContrastOfEveryField(ui);
    for (auto it = ratios.cbegin(); it != ratios.cend(); ++it) {
      qInfo("%s %s: %.2f:1", QTest::currentDataTag(), qPrintable(it.key()), it.value());
      QVERIFY2(it.value() >= ampacity::kReadableContrast, qPrintable(it.key()));
    }
    // The text colours stay the material's whatever the background.
    const QColor text = aluminum ? QColor(0, 0, 192) : QColor(128, 0, 0);
    QCOMPARE(ui.CorectAmpacity->palette().color(QPalette::Text), text);
    QCOMPARE(ui.ComAM->view()->palette().color(QPalette::Text), text);
  }

  void aThemeChangeWhileRunningIsFollowed() {
    WindowFixture ui;
    ShowCorrectedValue(ui);
    const QColor lightFace = ui.CorectAmpacity->palette().color(QPalette::Base);

    SwitchDesktopPalette(DarkPalette());
    const QMap<QString, double> ratios = ContrastOfEveryField(ui);
    for (auto it = ratios.cbegin(); it != ratios.cend(); ++it) {
      QVERIFY2(it.value() >= ampacity::kReadableContrast, qPrintable(it.key()));
    }
    QVERIFY(ui.CorectAmpacity->palette().color(QPalette::Base) != QColor(53, 53, 53));

    SwitchDesktopPalette(QApplication::style()->standardPalette());
    QCOMPARE(ui.CorectAmpacity->palette().color(QPalette::Base), lightFace);
    QCOMPARE(ui.ComWS->view()->palette().color(QPalette::Base), lightFace);
  }
};

QTEST_MAIN(WindowThemesTest)
#include "window_themes_test.moc"
