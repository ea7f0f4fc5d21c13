// Build-time tool: writes an icon's pixels as the window uses them (ARGB32, not premultiplied,
// row after row: what the X server's icon property holds), so that the program shows its icon
// without decoding a PNG or converting a pixel at start-up.
//
//   icon_pixels IN.png OUT.argb
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_pixels IN.png OUT.argb\n");
    return 2;
  }
  const QImage image =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) {
    std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) return 1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
    if (out.write(row, image.width() * 4) != image.width() * 4) return 1;
  }
  return 0;
}
