#include "core/placement.h"

#include <gtest/gtest.h>

namespace ampacity {
namespace {

TEST(StartUpPosition, HalfTheHeightDownAndAsFarFromTheRightEdge) {
  const struct {
    int width, height, screen, left, top;
  } cases[] = {
      // 365 x 83 client plus a frame: 5475 x 1245 twips inside, say 5595 x 1605 outside.
      {5595, 1605, 28800, 22403, 802},  // 802.5 -> 802 (even)
      {5595, 1607, 28800, 22401, 804},  // 803.5 -> 804 (even)
      {5475, 1245, 28800, 22703, 622},  // 622.5 -> 622
      {5475, 1244, 28800, 22703, 622},  // exact
      {5595, 1605, 6000, 0, 0},         // narrower than window plus margin
      {5595, 1605, 6396, 0, 0},         // one twip short of fitting
      {5595, 1605, 6397, 0, 802},       // flush with the left edge
      {5595, 1605, 6398, 1, 802},       // just fits
      {5595, 1605, 57600, 51203, 802},  // a 4K screen, beyond a 16-bit coordinate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << c.screen);
    const WindowPosition p = StartUpPosition(c.width, c.height, c.screen);
    EXPECT_EQ(p.Left, c.left);
    EXPECT_EQ(p.Top, c.top);
    if (p.Left > 0) {
      EXPECT_EQ(c.screen - (p.Left + c.width), p.Top);
    }
  }
}

}  // namespace
}  // namespace ampacity
