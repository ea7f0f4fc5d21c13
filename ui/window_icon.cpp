#include "ui/window_icon.h"

#include <QSize>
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
    icon.addFile(QStringLiteral(":/icons/kovrel-ampacity-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace ampacity
