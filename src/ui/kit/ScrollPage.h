#pragma once

class QScrollArea;
class QWidget;

namespace kestrune {

// The frameless area a settings tab's page scrolls in, up and down only. It
// is no Tab stop of its own: Tab goes to the controls on the page, and the
// area scrolls to keep the focused one in view.
QScrollArea *newScrollPage(QWidget *parent);

} // namespace kestrune
