#pragma once

// One handler tab on a desktop in memory, for either twin.

#include "ui/settings/handler/HandlerTab.h"

#include "HandlerManagerTestSupport.h"
#include "SettingsTabArea.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace kestrune::test {

inline HandlerTabConfig tabConfig(const Twin &twin)
{
    return twin.browser ? HandlerTabConfig::browser() : HandlerTabConfig::email();
}

class TabEnv : public ManagerEnv
{
public:
    explicit TabEnv(const Twin &twin)
        : ManagerEnv(twin)
        , tabCfg(tabConfig(twin))
    {
        // A user who has run the program before; no timer runs unless a test
        // asks for one.
        settled(std::nullopt, CheckInterval::None);
    }

    HandlerTabConfig tabCfg;
    std::unique_ptr<QWidget> window;
    HandlerTab *tab = nullptr;

    // Builds the manager (unless built), then the tab in a window of the
    // size the settings window gives its content in the current language
    // and font, shown as the window shows a tab.
    HandlerTab &show()
    {
        if (!manager)
            build();
        window = std::make_unique<QWidget>();
        window->resize(tabRoom(language));
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new HandlerTab(*manager, tabCfg, language, clock);
        layout->addWidget(tab);
        window->show();
        QApplication::processEvents();
        return *tab;
    }
    void hide()
    {
        window.reset();
        tab = nullptr;
    }

    QString text(HandlerTabText t) const { return language.localizedString(tabCfg.key(t)); }
};

} // namespace kestrune::test
