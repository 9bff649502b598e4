/*
 * Gives the generic handler guard an interface in terms of EmailClient records. Calls go straight
 * to the base class, with entries turned into records on the way out and back again on the way in,
 * and the object holds no data of its own. The signals mirror the base class's.
 */
#pragma once

#include "core/handlers/HandlerManager.h"

namespace kestrune {

// Guards the default e-mail client: the handler of mailto.
class EmailClientManager : public HandlerManager
{
    Q_OBJECT

public:
    explicit EmailClientManager(const HandlerManagerDependencies &deps, QObject *parent = nullptr);

    // Keys, tables, texts and events of the mail-client twin.
    static HandlerManagerConfig configuration();

    QList<EmailClient> installedEmailClients() const { return toRecords<EmailClient>(installedHandlers()); }
    std::optional<EmailClient> currentDefaultEmailClient() const { return toRecord<EmailClient>(currentDefault()); }
    bool isChangingEmailClient() const { return isChanging(); }
    bool emailClientChangeTimedOut() const { return changeTimedOut(); }

    std::optional<EmailClient> targetDefaultEmailClient() const { return toRecord<EmailClient>(target()); }
    // Passing nothing removes the stored target, and checks then stop before comparing or
    // alerting.
    void setTargetDefaultEmailClient(const std::optional<EmailClient> &client) { setTarget(toEntry(client)); }
    qint64 emailChangeCount() const { return changeCount(); }
    void setEmailChangeCount(qint64 count) { setChangeCount(count); }
    std::optional<QDateTime> lastEmailChange() const { return lastChange(); }
    void setLastEmailChange(const std::optional<QDateTime> &when) { setLastChange(when); }

    void detectInstalledEmailClients() { detectInstalled(); }
    void updateCurrentDefaultEmailClient() { updateCurrentDefault(); }
    // Only starts the request. The write runs on a worker and is then confirmed by polling, so
    // success or failure shows later through the state getters and signals.
    void setDefaultEmailClient(const EmailClient &client) { setDefault(HandlerEntry::fromRecord(client)); }
    // Ends the waiting; a write already handed to the worker is not taken back.
    void cancelEmailClientChange() { cancelChange(); }

Q_SIGNALS:
    void installedEmailClientsChanged();
    void currentDefaultEmailClientChanged();
    void isChangingEmailClientChanged();
    void emailClientChangeTimedOutChanged();
};

} // namespace kestrune
