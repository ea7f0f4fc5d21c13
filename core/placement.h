#pragma once

namespace ampacity {

// 15 twips to a device-independent pixel (1440 twips to the inch at 96 dpi).
inline constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(int twips);
inline constexpr int PixelsToTwips(int pixels) {
  return pixels * kTwipsPerPixel;
}

struct WindowPosition {
  int Left;
  int Top;
};

// Where the window opens, in twips: as far below the top of the screen as half its outer
// height, and as far from the right edge. Falls back to the corner when that would put it
// off the screen.
WindowPosition StartUpPosition(int outerWidth, int outerHeight, int screenWidth);

}  // namespace ampacity
