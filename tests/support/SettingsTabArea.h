#pragma once

#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/SettingsWindow.h"

#include "FakeClock.h"

#include <QCoreApplication>
#include <QSize>

namespace kestrune::test {

// The room the settings window gives a tab's content at most: the window
// less its narrowest sidebar and the divider beside it.
constexpr QSize kTabArea(SettingsWindow::kWidth - SettingsWindow::kSidebarWidth - 1, SettingsWindow::kHeight);

// The room a tab's content really has in the current language at the
// current font: the sidebar grows for a long title, and the tab gets less.
inline QSize tabRoom(LanguageManager &language)
{
    FakeClock clock;
    SettingsTabSwitcher switcher(clock);
    SettingsWindow window(language, switcher, clock);
    window.show();
    QCoreApplication::processEvents();
    const QSize room = window.currentContent()->size();
    window.hide();
    return room;
}

} // namespace kestrune::test
