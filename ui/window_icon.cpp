#include "ui/window_icon.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <QWidget>
#include <iterator>

#include "ui/after_first_frame.h"

// Resources of a static library must be registered by hand, outside any namespace.
static void RegisterIconResource() {
  Q_INIT_RESOURCE(icons);
}

namespace ampacity {
namespace {

// The sizes the build puts into the resource; 32 is the hand-drawn 256-colour picture.
constexpr int kIconSizes[] = {AMPACITY_ICON_SIZES};
// The largest size a desktop shows beside a window rather than in a task switcher.
constexpr int kLargestBesideWindow = 64;

QIcon IconUpTo(int largest) {
  RegisterIconResource();
  QIcon icon;
  for (const int size : kIconSizes) {
    if (size > largest) continue;
    const QResource pixels(QStringLiteral(":/icons/kovrel-ampacity-%1.argb").arg(size));
    const QByteArray data = pixels.uncompressedData();
    if (data.size() != size * size * 4) continue;
    // The pixels stay in the resource, in the format the X server's icon property takes, so
    // handing them over copies them once and converts nothing.
    const QImage image(reinterpret_cast<const uchar*>(data.constData()), size, size, size * 4,
                       QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
  }
  return icon;
}

}  // namespace

QIcon WindowIcon() {
  return IconUpTo(kIconSizes[std::size(kIconSizes) - 1]);
}

void ShowWindowIcon(QWidget& window) {
  window.setWindowIcon(IconUpTo(kLargestBesideWindow));
  AfterFirstFrame(window, [&window] { window.setWindowIcon(WindowIcon()); });
}

}  // namespace ampacity
