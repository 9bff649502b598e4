#pragma once

#include "core/updates/UpdateFeedClient.h"
#include "core/updates/UpdaterController.h"
#include "ui/kit/UrlOpener.h"

#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QPushButton;

namespace kestrune {

class Clock;
class FeedTransport;
class LanguageManager;
class PlainLabel;
class SymbolView;

// Why a feed check failed, for people: the transport's own words (outside
// text, to be shown plain) or the looked-up text of the failure.
QString updateFailureReason(const FeedCheckResult &result, const LanguageManager &languageManager);

// The updater's one window, never modal: checking, a newer version with a
// way to its release notes or download page, up to date, or why the check
// failed. Everything from the feed is shown as plain text, and only an https
// address can be opened.
class UpdaterDialog : public QDialog
{
    Q_OBJECT

public:
    enum class State { Checking, UpdateAvailable, UpToDate, Failed };

    UpdaterDialog(LanguageManager &languageManager, UrlOpener openUrl, QWidget *parent = nullptr);

    void showChecking();
    void showResult(const FeedCheckResult &result);

    State state() const { return m_state; }
    // The address the link button opens; empty when it is hidden.
    QUrl link() const { return m_link; }

    PlainLabel *headlineLabel() const { return m_headline; }
    PlainLabel *detailLabel() const { return m_detail; }
    QPushButton *linkButton() const { return m_linkButton; }
    QPushButton *closeButton() const { return m_closeButton; }

private:
    void retranslate();

    LanguageManager &m_languageManager;
    UrlOpener m_openUrl;
    State m_state = State::Checking;
    FeedCheckResult m_result;
    QUrl m_link;
    bool m_linkIsReleaseNotes = false;

    SymbolView *m_symbol = nullptr;
    PlainLabel *m_headline = nullptr;
    PlainLabel *m_detail = nullptr;
    QPushButton *m_linkButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

// Our own updater: on a user-initiated check it fetches the update feed and
// shows what it found in its dialog. It never downloads or runs code.
class DialogUpdaterController final : public QObject, public UpdaterController
{
    Q_OBJECT

public:
    DialogUpdaterController(LanguageManager &languageManager, Clock &clock, FeedTransport &transport, QUrl feedUrl,
                            QString runningVersion, UrlOpener openUrl = desktopUrlOpener());
    ~DialogUpdaterController() override;

    void startUpdater() override;
    void checkForUpdates() override;

    bool isStarted() const { return m_feedClient != nullptr; }
    UpdaterDialog *dialog() const { return m_dialog.get(); }

private:
    LanguageManager &m_languageManager;
    Clock &m_clock;
    FeedTransport &m_transport;
    QUrl m_feedUrl;
    QString m_runningVersion;
    UrlOpener m_openUrl;
    std::unique_ptr<UpdateFeedClient> m_feedClient;
    std::unique_ptr<UpdaterDialog> m_dialog;
};

// Makes this updater the one UpdateManager::shared() hands checks to, on the
// shared language manager, the installed clock, the network and the
// configured feed. Call once at start-up, after the services are installed.
void installUpdaterDialog();

} // namespace kestrune
