/*
 * Converts twips to pixels and works out the window's opening position.
 */
#include "core/placement.h"

#include "core/corrected_ampacity.h"

namespace ampacity {

int TwipsToPixels(int twips) {
  return static_cast<int>(RoundHalfEven(static_cast<double>(twips) / kTwipsPerPixel));
}

WindowPosition StartUpPosition(int outerWidth, int outerHeight, int screenWidth) {
  const int top = static_cast<int>(RoundHalfEven(outerHeight / 2.0));
  // Outer 4000 by 3000 on a 15360 wide screen gives left 9860.
  const int left = screenWidth - outerWidth - top;
  if (top < 0 || left < 0) return {0, 0};
  return {left, top};
}

}  // namespace ampacity
