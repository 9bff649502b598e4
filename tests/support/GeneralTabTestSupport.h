#pragma once

// The General tab's model on a desktop in memory: both handler managers, an
// update manager on a fake feed, launch at login and the desktop's colour
// preference as fakes, and one trace of settings writes, analytics events
// and console lines in the order they happened.

#include "ShellTestSupport.h"

#include "core/updates/UpdateManager.h"
#include "ui/kit/AppearanceManager.h"
#include "ui/settings/general/GeneralSettingsModel.h"

#include "FakeColorSchemePreference.h"
#include "FakeFeedTransport.h"
#include "FakeLaunchAtLogin.h"
#include "FakeUpdateCollaborators.h"

#include <QStringList>

#include <memory>

namespace kestrune::test {

class GeneralTabEnv : public ShellEnv
{
public:
    FakeFeedTransport transport;
    FakeBrewProbe probe;
    QStringList updaterLog;
    std::unique_ptr<UpdateManager> updates;
    FakeLaunchAtLogin autostart;
    FakeColorSchemePreference desktop;
    std::unique_ptr<AppearanceManager> appearance;
    QStringList preferredLanguages{QStringLiteral("en-US")};
    std::optional<QUrl> donationPage = QUrl(QStringLiteral("https://kestrune.example/donate"));
    QList<QUrl> opened;
    // "write <key>=<value>", "event <name> <key>=<value>, ...", "line <text>".
    QStringList trace;

    GeneralTabEnv()
    {
        QObject::connect(&settings, &SettingsStore::changed, &settings, [this](const QString &key) {
            trace.append(QStringLiteral("write ") + key + QLatin1Char('=')
                         + (settings.contains(key) ? settings.value(key).toString() : QStringLiteral("<removed>")));
        });
        analytics.onRecord = [this](const FakeAnalyticsClient::Event &e) { trace.append(eventText(e)); };
        console.onLine = [this](const QString &line) { trace.append(QStringLiteral("line ") + line); };
    }

    // A Homebrew copy, or not.
    void buildUpdates(bool brew)
    {
        if (brew)
            probe.executable = QStringLiteral("/opt/homebrew/Caskroom/kestrune/1.0/Kestrune/kestrune");
        UpdateManager::Collaborators collaborators{
            transport,
            probe,
            [this]() -> std::unique_ptr<UpdaterController> {
                return std::make_unique<FakeUpdaterController>(updaterLog);
            },
            QUrl(QStringLiteral("https://kestrune.example/app/Kestrune/appcast.xml")),
            QStringLiteral("1.0"),
        };
        updates = std::make_unique<UpdateManager>(settings, console, clock, std::move(collaborators));
    }

    // Managers with neither a target nor a timer, so a reset checks without
    // alerting, unless a test built them already; then what the tab takes.
    GeneralSettingsModel::Dependencies dependencies()
    {
        if (!browser)
            build(HandlerSide{}, HandlerSide{});
        if (!updates)
            buildUpdates(false);
        if (!appearance)
            appearance = std::make_unique<AppearanceManager>(desktop, clock);
        return GeneralSettingsModel::Dependencies{
            settings, console,   clock,       language,           *browser,     *email,     log,
            *updates, autostart, *appearance, preferredLanguages, donationPage, urlOpener()};
    }

    std::unique_ptr<GeneralSettingsModel> buildModel()
    {
        return std::make_unique<GeneralSettingsModel>(dependencies());
    }

    UrlOpener urlOpener()
    {
        return [this](const QUrl &url) { opened.append(url); };
    }

    // The "settings_changed" reports as "<setting>=<value>".
    QStringList settingsChanged() const
    {
        QStringList out;
        for (const auto &e : analytics.named(QStringLiteral("settings_changed")))
            out.append(e.properties.value(QStringLiteral("setting")).toString() + QLatin1Char('=')
                       + e.properties.value(QStringLiteral("value")).toString());
        return out;
    }

    static QString eventText(const FakeAnalyticsClient::Event &e)
    {
        QStringList parts;
        for (auto it = e.properties.cbegin(); it != e.properties.cend(); ++it)
            parts.append(it.key() + QLatin1Char('=') + it.value().toString());
        return QStringLiteral("event ") + e.name + QLatin1Char(' ') + parts.join(QStringLiteral(", "));
    }
};

} // namespace kestrune::test
