#pragma once

class QMessageBox;

namespace kestrune {

// Gives a confirmation, message or alert box a sensible least width: Qt
// sizes a box to its shortest lines and makes a narrow tower of a short
// title over a longer message. The width follows the box's font (about 26
// text lines' height), and never exceeds most of the screen; it holds
// whatever texts and buttons the box takes afterwards. Every message box of
// the application goes through here, once, when it is made.
void giveSensibleWidth(QMessageBox *box);

// The least width giveSensibleWidth() gives that box.
int sensibleMessageBoxWidth(const QMessageBox *box);

} // namespace kestrune
