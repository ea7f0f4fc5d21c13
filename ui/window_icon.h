#pragma once

#include <QIcon>

class QWidget;

namespace ampacity {

// The program's icon in every size a desktop asks for, 16 to 256 px; all from the resource
// "icons", none of them drawn at run time.
QIcon WindowIcon();

// Gives a window the icon: at once the sizes a desktop shows beside a window (its title bar,
// task bar and window list, up to 64 px), and the large ones, which only a task switcher
// asks for, once the window's first frame is on the screen. Handing the X server all eight
// sizes before the first frame took longer than anything else the window adds.
void ShowWindowIcon(QWidget& window);

}  // namespace ampacity
