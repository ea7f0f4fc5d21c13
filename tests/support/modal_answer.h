#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace ampacity::test {

// Clicks the button, and once the modal window it opens is up, runs whileOpen on it from
// inside that window's own event loop, as a user would act on it; whileOpen closes it. A
// window still open after five seconds is closed. False when no modal window appeared.
bool ClickAndAnswerModal(QWidget& button, const std::function<void(QWidget& modal)>& whileOpen);
// The same, with the modal window opened by act (a key, say) instead of a click.
bool ActAndAnswerModal(const std::function<void()>& act,
                       const std::function<void(QWidget& modal)>& whileOpen);

// Right-clicks the control, and once the context menu is up, runs whileOpen on it from
// inside the menu's own event loop; whileOpen closes it or picks an entry. A menu still open
// after five seconds is closed. False when no menu appeared.
bool RightClickAndAnswerMenu(QWidget& control, const std::function<void(QMenu& menu)>& whileOpen);

}  // namespace ampacity::test
