#include "ui/window_icon.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

// Resources of a static library must be registered by hand, outside any namespace.
static void RegisterIconResource() {
  Q_INIT_RESOURCE(icons);
}

namespace ampacity {
namespace {

// The sizes the build puts into the resource; 32 is the hand-drawn 256-colour picture.
constexpr int kIconSizes[] = {AMPACITY_ICON_SIZES};

}  // namespace

QIcon WindowIcon() {
  RegisterIconResource();
  QIcon icon;
  for (const int size : kIconSizes) {
    const QResource pixels(QStringLiteral(":/icons/kovrel-ampacity-%1.argb").arg(size));
    const QByteArray data = pixels.uncompressedData();
    if (data.size() != size * size * 4) continue;
    // The pixmap copies the pixels; the image only lends them.
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(data.constData()), size,
                                             size, size * 4, QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

}  // namespace ampacity
