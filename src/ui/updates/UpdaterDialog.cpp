/*
 * Shows the outcome of an update check in one window and supplies the controller that runs the
 * check. The controller builds the feed client and the dialog on first use, then gives the client
 * a call-back that hands the result to the dialog. The dialog keeps a state, the result and an
 * optional link, and retranslate() derives the visible texts, symbol and buttons from those. A
 * language change runs the same method, so the window is renewed without another check.
 */
#include "ui/updates/UpdaterDialog.h"

#include "core/BundleVersion.h"
#include "core/HttpsUrl.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "core/updates/ModuleFeedTransport.h"
#include "core/updates/UpdateManager.h"
#include "platform/Services.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrune {

// None shares the Transport path, so a result without a failure kind yields transportError as it
// stands, possibly empty.
QString updateFailureReason(const FeedCheckResult &result, const LanguageManager &languageManager)
{
    switch (result.failure) {
    case FeedCheckResult::Failure::NoData:
        return languageManager.localizedString(LK("updater_failure_no_data"));
    case FeedCheckResult::Failure::Unreadable:
        return languageManager.localizedString(LK("updater_failure_unreadable"));
    case FeedCheckResult::Failure::Transport:
    case FeedCheckResult::Failure::None:
        break;
    }
    return result.transportError;
}

UpdaterDialog::UpdaterDialog(LanguageManager &languageManager, UrlOpener openUrl, QWidget *parent)
    : QDialog(parent)
    , m_languageManager(languageManager)
    , m_openUrl(std::move(openUrl))
{
    setObjectName(QStringLiteral("updaterDialog"));
    setModal(false);
    setWindowModality(Qt::NonModal);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(12);
    // The layout holds the window at its size hint, so it grows and shrinks by itself when the
    // detail line or the link button comes or goes.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    m_symbol = new SymbolView(QStringLiteral("arrow.down.circle.fill"), ThemeColor::Blue, this);
    m_symbol->setFixedSize(48, 48);
    row->addWidget(m_symbol, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    m_headline = new PlainLabel(this);
    m_headline->setObjectName(QStringLiteral("updaterHeadline"));
    m_headline->setTextStyle(TextStyle::Headline, QFont::Bold);
    m_headline->setWordWrap(true);
    m_headline->setFixedWidth(320);
    m_detail = new PlainLabel(this);
    m_detail->setObjectName(QStringLiteral("updaterDetail"));
    m_detail->setTextStyle(TextStyle::Body);
    m_detail->setForeground(ThemeColor::Secondary);
    m_detail->setWordWrap(true);
    m_detail->setFixedWidth(320);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(m_headline);
    texts->addWidget(m_detail);
    texts->addStretch();
    row->addLayout(texts);
    column->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_linkButton = new QPushButton(this);
    m_linkButton->setObjectName(QStringLiteral("updaterLink"));
    // Buttons in a dialog are auto-default, so a focused one would take Enter. Switched off here,
    // Enter stays with Close.
    m_linkButton->setAutoDefault(false);
    connect(m_linkButton, &QPushButton::clicked, this, [this] {
        // Checked again at the moment of use: only https leaves the app.
        if (const auto url = httpsUrl(m_link.toString()); url && m_openUrl)
            m_openUrl(*url);
    });
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("updaterClose"));
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(m_linkButton);
    buttons->addWidget(m_closeButton);
    column->addLayout(buttons);

    connect(&m_languageManager, &LanguageManager::changed, this, &UpdaterDialog::retranslate);
    // Must come last: retranslate() writes to the labels and both buttons without a null check.
    showChecking();
}

void UpdaterDialog::showChecking()
{
    m_state = State::Checking;
    m_result = FeedCheckResult{};
    m_link.clear();
    retranslate();
}

void UpdaterDialog::showResult(const FeedCheckResult &result)
{
    m_result = result;
    m_link.clear();
    // An earlier result may have set this; left true, it would label a download link as release
    // notes.
    m_linkIsReleaseNotes = false;
    switch (result.status) {
    case FeedCheckResult::Status::UpdateAvailable:
        m_state = State::UpdateAvailable;
        // Release notes win over the download page. If httpsUrl() refuses the notes link but
        // accepts the download link, the button opens the download page; if it refuses both,
        // m_link stays empty and retranslate() hides the button.
        if (const auto notes = httpsUrl(result.feed.releaseNotesLink)) {
            m_link = *notes;
            m_linkIsReleaseNotes = true;
        } else if (const auto download = httpsUrl(result.feed.downloadLink)) {
            m_link = *download;
        }
        break;
    case FeedCheckResult::Status::NoUpdate:
        m_state = State::UpToDate;
        break;
    case FeedCheckResult::Status::Failed:
        m_state = State::Failed;
        break;
    }
    retranslate();
}

void UpdaterDialog::retranslate()
{
    const LanguageManager &lm = m_languageManager;
    setWindowTitle(lm.localizedString(LK("updater_title")));
    m_closeButton->setText(lm.localizedString(LK("updater_close_button")));

    QString headline;
    QString detail;
    switch (m_state) {
    case State::Checking:
        headline = lm.localizedString(LK("updater_checking"));
        break;
    case State::UpdateAvailable:
        headline = lm.localizedString(LK("updater_update_available"));
        // The order matters: with 2.1 in the feed and 2.0 running, 2.1 is passed for the first
        // placeholder and 2.0 for the second.
        detail = fillPlaceholders(lm.localizedString(LK("updater_version_info %@ %@")),
                                  {m_result.feed.latestVersion, m_result.runningVersion});
        break;
    case State::UpToDate:
        headline = lm.localizedString(LK("updater_up_to_date"));
        detail = fillPlaceholders(lm.localizedString(LK("updater_current_version %@")), {m_result.runningVersion});
        break;
    case State::Failed:
        headline = lm.localizedString(LK("updater_check_failed"));
        detail = updateFailureReason(m_result, lm);
        break;
    }
    m_headline->setText(headline);
    m_detail->setText(detail);
    // Checking has no detail, and a failure may come without words; hiding the label spares an
    // empty line.
    m_detail->setVisible(!detail.isEmpty());
    m_symbol->setSymbol(m_state == State::Failed ? QStringLiteral("info.circle")
                                                 : QStringLiteral("arrow.down.circle.fill"));
    m_symbol->setSymbolColor(m_state == State::Failed ? ThemeColor::Orange : ThemeColor::Blue);

    m_linkButton->setVisible(!m_link.isEmpty());
    m_linkButton->setText(m_linkIsReleaseNotes ? lm.localizedString(LK("updater_open_release_notes"))
                                               : lm.localizedString(LK("updater_open_download")));
}

// ---------------------------------------------------------------------------

DialogUpdaterController::DialogUpdaterController(LanguageManager &languageManager, Clock &clock,
                                                 FeedTransport &transport, QUrl feedUrl, QString runningVersion,
                                                 UrlOpener openUrl)
    : m_languageManager(languageManager)
    , m_clock(clock)
    , m_transport(transport)
    , m_feedUrl(std::move(feedUrl))
    , m_runningVersion(std::move(runningVersion))
    , m_openUrl(std::move(openUrl))
{
}

// Members go in reverse order of declaration, so the dialog is destroyed before the feed client. A
// call-back arriving in between finds its QPointer null.
DialogUpdaterController::~DialogUpdaterController() = default;

void DialogUpdaterController::startUpdater()
{
    // The client doubles as the started flag, so repeated calls keep the same client and dialog.
    if (m_feedClient)
        return;
    // Quiet: the update manager prints the lines of its own check.
    m_feedClient = std::make_unique<UpdateFeedClient>(m_transport, m_clock, nullptr, m_feedUrl, m_runningVersion);
    m_dialog = std::make_unique<UpdaterDialog>(m_languageManager, m_openUrl);
}

void DialogUpdaterController::checkForUpdates()
{
    startUpdater();
    // Reset before showing, or a reopened window would first appear with the previous result.
    m_dialog->showChecking();
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    // The guarded pointer covers an answer that comes after the dialog is gone. Closing the window
    // merely hides it, so a late result is still stored, but showResult() does not bring the
    // window back.
    QPointer<UpdaterDialog> dialog = m_dialog.get();
    m_feedClient->check([dialog](const FeedCheckResult &result) {
        if (dialog)
            dialog->showResult(result);
    });
}

void installUpdaterDialog()
{
    // The lambda runs when the update manager asks for a controller, and the clock is dereferenced
    // then, so the services must be installed by that time. The static transport is created on the
    // first run and shared by later ones.
    UpdateManager::setSharedControllerFactory([]() -> std::unique_ptr<UpdaterController> {
        // Lives as long as the controller, which the update manager keeps
        // for the life of the process.
        static auto *transport = new ModuleFeedTransport;
        return std::make_unique<DialogUpdaterController>(LanguageManager::shared(), *services().clock, *transport,
                                                         UpdateManager::defaultAppcastUrl(), appVersion());
    });
}

} // namespace kestrune
