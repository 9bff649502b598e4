#pragma once

class QWidget;

namespace kestrune {

// Qt lists no window of type Popup among the application's accessible
// children (its menus announce themselves by focus events alone), so a
// screen reader cannot find such a window in the application's tree. A popup
// marked here is listed there while it is shown, after the other windows.
void listPopupForAssistiveTechnology(QWidget *popup);

// Puts the application's accessible object in place. Call it before the
// QApplication is made: a screen reader that is already running asks for that
// object while the application starts, and Qt keeps the first answer.
void installApplicationAccessibility();

} // namespace kestrune
