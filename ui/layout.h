#pragma once

class QWidget;

namespace ampacity {

// The client area, in twips.
inline constexpr int kClientWidthTwips = 5475;
inline constexpr int kClientHeightTwips = 1245;

// Puts every named child of the window at its place; places are in twips from the top left
// of the control's parent. Ends the program if a control of the layout is missing.
void ApplyLayout(QWidget& window);

}  // namespace ampacity
