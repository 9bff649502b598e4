/*
 * Wraps the generic handler guard in an interface that speaks of Browser records. Getters convert
 * the base class's entries on the way out and setters convert records on the way in; no state is
 * added here. The signals repeat those of the base class.
 */
#pragma once

#include "core/handlers/HandlerManager.h"

namespace kestrune {

// Guards the default web browser: the handler of http and https.
class BrowserManager : public HandlerManager
{
    Q_OBJECT

public:
    explicit BrowserManager(const HandlerManagerDependencies &deps, QObject *parent = nullptr);

    // Keys, tables, texts and events of the browser twin.
    static HandlerManagerConfig configuration();

    QList<Browser> installedBrowsers() const { return toRecords<Browser>(installedHandlers()); }
    std::optional<Browser> currentDefaultBrowser() const { return toRecord<Browser>(currentDefault()); }
    bool isChangingBrowser() const { return isChanging(); }
    bool browserChangeTimedOut() const { return changeTimedOut(); }

    std::optional<Browser> targetDefaultBrowser() const { return toRecord<Browser>(target()); }
    // No browser removes the stored target, after which checks raise no alert.
    void setTargetDefaultBrowser(const std::optional<Browser> &browser) { setTarget(toEntry(browser)); }
    qint64 browserChangeCount() const { return changeCount(); }
    void setBrowserChangeCount(qint64 count) { setChangeCount(count); }
    std::optional<QDateTime> lastBrowserChange() const { return lastChange(); }
    void setLastBrowserChange(const std::optional<QDateTime> &when) { setLastChange(when); }

    void detectInstalledBrowsers() { detectInstalled(); }
    void updateCurrentDefaultBrowser() { updateCurrentDefault(); }
    // Returns before the system default has changed: the outcome shows later in isChangingBrowser
    // and browserChangeTimedOut, or in the base class's change failure when the request is
    // refused.
    void setDefaultBrowser(const Browser &browser) { setDefault(HandlerEntry::fromRecord(browser)); }
    void cancelBrowserChange() { cancelChange(); }

Q_SIGNALS:
    void installedBrowsersChanged();
    void currentDefaultBrowserChanged();
    void isChangingBrowserChanged();
    void browserChangeTimedOutChanged();
};

} // namespace kestrune
