#pragma once

#include "ui/settings/SettingsWindow.h"

#include <QSize>

namespace kestrune::test {

// The room the settings window gives a tab's content: the window less its
// sidebar and the divider beside it.
constexpr QSize kTabArea(SettingsWindow::kWidth - SettingsWindow::kSidebarWidth - 1, SettingsWindow::kHeight);

} // namespace kestrune::test
