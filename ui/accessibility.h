#pragma once

// What screen readers are told about the window. On Linux, Qt names a combo box by its entry
// and calls a top-level QWidget a "filler"; here each list is named by its role with its entry
// (without the leading blanks) as value, the window is a frame named by its caption, and the
// display is a read-out whose changes of value are announced.

#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ampacity {

// Runs tell, which says what screen readers are told about the window, before any of them
// can read it and no sooner than that needs: at once while one is listening, else once the
// window's first frame is on the screen or the moment one starts listening, whichever comes
// first.
void TellScreenReadersInTime(QWidget& window, std::function<void()> tell);

// The window, announced as a frame with its caption; a new caption is announced too.
void SpeakAsWindow(QWidget& window);

// A drop-down list named by its accessible name, with its entry as value. Entries are spoken
// without the blanks that align them; their text stays as it is.
void SpeakAsList(QComboBox& list);

// A one-line read-out named by its accessible name, with its text as value.
void SpeakAsReadOut(QLineEdit& display);
// Tells screen readers that the program has just written a new text into the read-out.
void AnnounceNewValue(QLineEdit& display);

// The role a button's spoken name starts with ("Conductor material").
void SetSpokenRole(QPushButton& button, const QString& role);
// Sets the caption and the spoken name together, the name first, so that every change of name
// a screen reader is told of carries the new choice.
void ShowCaption(QPushButton& button, const QString& caption);

// What a button with this role and caption is called: "Conductor material: CU", with no-break
// spaces as blanks, no blanks at the ends and a blank between a number and its degree sign
// ("Ambient 40 °C"). A caption that only spells the role ("Exit", "A b o u t") is not said
// twice.
QString SpokenName(const QString& role, const QString& caption);

}  // namespace ampacity
