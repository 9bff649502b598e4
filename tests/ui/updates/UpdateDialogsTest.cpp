/*
 * Exercises the two ways an update is shown: the sheet for an available version, and the updater's
 * dialog that reads a feed itself. UpdateDialogs supplies a language manager on fake settings,
 * console and clock; Updater adds a controller with a fake transport and a list of opened links.
 * An updater test calls check(), then answer(), which feeds the newest request and lets the clock
 * deliver the result to the dialog. Much of the checking concerns text from outside: versions,
 * links and errors must appear literally, and only https links may reach the opener.
 */
#include "ui/updates/UpdateAvailableView.h"
#include "ui/updates/UpdaterDialog.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeFeedTransport.h"
#include "FakeSettingsStore.h"
#include "core/i18n/LanguageManager.h"
#include "core/updates/BrewInstallProbe.h"
#include "core/updates/UpdateManager.h"
#include "platform/Services.h"
#include "ui/kit/PlainLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

class UpdateDialogs : public testing::Test
{
protected:
    // Looks the text up in the views' own language manager, so expectations follow the current
    // language and need no copied wording.
    QString text(const char *key) const { return language.localizedString(QString::fromUtf8(key)); }
    // Renders the HTML as Qt would and returns what a reader sees, so markup that took effect
    // vanishes and literal characters remain.
    static QString plainTextOf(const QString &html)
    {
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText();
    }

    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    // Declared after the settings, console and clock it is built on, since members are constructed
    // in the order of their declaration.
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
};

} // namespace

// --- The update-available sheet ---------------------------------------------

TEST_F(UpdateDialogs, SheetWithoutHomebrewHoldsOnlyIconTitleMessageAndLater)
{
    UpdateAvailableView view(language, clock, QStringLiteral("2.1"), false);
    EXPECT_EQ(view.brewSection(), nullptr);
    EXPECT_EQ(view.copyButton(), nullptr);
    // Covers buttons that the two accessors above would not reveal.
    EXPECT_TRUE(view.findChildren<QToolButton *>().isEmpty());
    EXPECT_EQ(view.laterButton()->text(), text("update_later_button"));
    EXPECT_EQ(view.width(), 440);
    // findChildren searches the whole tree, so a stray label nested anywhere would raise the
    // count.
    const QStringList labels = [&] {
        QStringList out;
        for (const QLabel *label : view.findChildren<QLabel *>())
            out.append(label->text());
        return out;
    }();
    EXPECT_TRUE(labels.contains(text("update_available_title")));
    EXPECT_EQ(labels.size(), 2); // title and message
}

TEST_F(UpdateDialogs, SheetMessageFormatsTheTextButNotTheVersion)
{
    // The English text sets the version in bold.
    ASSERT_TRUE(text("update_available_message").contains(QStringLiteral("**%@**")));
    // The later samples hold a Markdown link, an HTML link and several emphasis marks. Each would
    // turn into formatting if the version were put into the text before that text is formatted.
    for (const QString &version :
         {QStringLiteral("2.1"), QStringLiteral("[2.1](https://evil.example/x)"),
          QStringLiteral("<a href=\"https://evil.example\">2.1</a>"), QStringLiteral("*2.1* `x` ~~y~~ _z_")}) {
        UpdateAvailableView view(language, clock, version, false);
        const QString html = view.messageLabel()->text();
        EXPECT_EQ(view.messageLabel()->textFormat(), Qt::RichText);
        EXPECT_FALSE(html.contains(QStringLiteral("<a "))) << version.toStdString();
        // The single bold tag comes from the ** in the translated text. A version such as "*2.1*
        // `x`" must add no tag of its own.
        EXPECT_EQ(html.count(QStringLiteral("<b>")), 1) << version.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("<i>")) || html.contains(QStringLiteral("<code>"))
                     || html.contains(QStringLiteral("<s>")))
            << version.toStdString();
        // The expected text drops the ** of the message and inserts the version unchanged, so
        // "[2.1](…)" must still show its brackets and its address to the reader.
        QString expected = text("update_available_message");
        expected.replace(QStringLiteral("**%@**"), version);
        EXPECT_EQ(plainTextOf(html), expected);
    }
}

TEST_F(UpdateDialogs, SheetForHomebrewShowsTheCommand)
{
    UpdateAvailableView view(language, clock, QStringLiteral("2.1"), true);
    ASSERT_NE(view.brewSection(), nullptr);
    const auto *command = view.findChild<QLabel *>(QStringLiteral("brewCommand"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("brew upgrade kestrune"));
    // Plain text keeps the label from interpreting the command, and the selection flag below lets
    // the user copy it by hand as well.
    EXPECT_EQ(command->textFormat(), Qt::PlainText);
    EXPECT_TRUE(command->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(view.copyButton()->toolTip(), text("update_copy_command"));
    QStringList labels;
    // Searches only inside the Homebrew section, so the hints must belong to it and not merely be
    // somewhere on the sheet.
    for (const QLabel *label : view.brewSection()->findChildren<QLabel *>())
        labels.append(label->text());
    EXPECT_TRUE(labels.contains(text("update_brew_hint")));
    EXPECT_TRUE(labels.contains(text("update_brew_command_hint")));
}

TEST_F(UpdateDialogs, TheKeyboardGoesFromCopyToLaterAndTheCopyButtonIsNamed)
{
    UpdateAvailableView view(language, clock, QStringLiteral("2.1"), true);
    view.show();
    // Focus and key handling depend on an active window, so the test cannot go on without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QAccessibleInterface *copy = QAccessible::queryAccessibleInterface(view.copyButton());
    EXPECT_EQ(copy->text(QAccessible::Name), text("update_copy_command"));

    // The message holds no link: it is no Tab stop that would show nothing.
    QList<QWidget *> stops;
    QWidget *w = view.nextInFocusChain();
    // The focus chain is a ring that leads back to the view. The limit of 50 ends the walk even if
    // the view is never met again.
    for (int i = 0; i < 50 && w != &view; ++i, w = w->nextInFocusChain()) {
        // Counts what Tab would really stop at: the widget must be visible and its policy must
        // include the Tab bit.
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            stops.append(w);
    }
    EXPECT_EQ(stops, (QList<QWidget *>{view.copyButton(), view.laterButton()}));
    view.copyButton()->setFocus(Qt::TabFocusReason);
    // Return on the focused button has to copy, so the command can be reached without a mouse.
    QTest::keyClick(view.copyButton(), Qt::Key_Return);
    EXPECT_TRUE(view.isCopied());
}

TEST_F(UpdateDialogs, CopyPutsExactlyTheCommandOnTheClipboardAndTicksForTwoSeconds)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of this object in setMimeData(), so the test does not delete
    // it.
    auto *earlier = new QMimeData;
    earlier->setText(QStringLiteral("earlier"));
    // The earlier content carries HTML as well as text. If any of it survived the copy, a
    // rich-text editor could paste "earlier" and not the command.
    earlier->setHtml(QStringLiteral("<b>earlier</b>"));
    clipboard->setMimeData(earlier);

    UpdateAvailableView view(language, clock, QStringLiteral("2.1"), true);
    EXPECT_FALSE(view.isCopied());
    view.copyButton()->click();
    EXPECT_TRUE(view.isCopied());
    // The property mirrors isCopied() on the button itself, and both must change together.
    EXPECT_TRUE(view.copyButton()->property("copied").toBool());
    ASSERT_NE(clipboard->mimeData(), nullptr);
    EXPECT_EQ(clipboard->text(), QStringLiteral("brew upgrade kestrune"));
    EXPECT_FALSE(clipboard->mimeData()->hasHtml());

    // A second copy 1 s later does not prolong the tick.
    clock.advance(1s);
    // The first click was at 0 and this one is at 1000 ms. The tick still shows at 1999 and is
    // gone at 2000, counted from the first click.
    view.copyButton()->click();
    clock.advance(999ms);
    EXPECT_TRUE(view.isCopied());
    clock.advance(1ms);
    EXPECT_FALSE(view.isCopied());
    EXPECT_FALSE(view.copyButton()->property("copied").toBool());
    // Now at 3000 ms, two seconds after the second click: nothing may switch the state again.
    clock.advance(1s);
    EXPECT_FALSE(view.isCopied());
}

TEST_F(UpdateDialogs, LaterAndEscapeDismiss)
{
    // Both ways out are tried on two views. Without a callback the view hides itself; with one it
    // only reports.
    for (const bool useEscape : {false, true}) {
        UpdateAvailableView view(language, clock, QStringLiteral("2.1"), false);
        view.show();
        ASSERT_TRUE(view.isVisible());
        if (useEscape)
            QTest::keyClick(&view, Qt::Key_Escape);
        else
            view.laterButton()->click();
        EXPECT_FALSE(view.isVisible()) << (useEscape ? "escape" : "later");

        int dismissed = 0;
        UpdateAvailableView presented(language, clock, QStringLiteral("2.1"), false, [&] { ++dismissed; });
        presented.show();
        if (useEscape)
            QTest::keyClick(&presented, Qt::Key_Escape);
        else
            presented.laterButton()->click();
        // Exactly one report per dismissal, so a presenter that closes the sheet in its callback
        // does so once.
        EXPECT_EQ(dismissed, 1);
        EXPECT_TRUE(presented.isVisible()) << "the presenter's call-back closes it";
    }
}

TEST_F(UpdateDialogs, SheetLinksGoToTheOpenerOnlyWhenHttps)
{
    QList<QUrl> opened;
    UpdateAvailableView view(language, clock, QStringLiteral("2.1"), false, {},
                             [&](const QUrl &url) { opened.append(url); });
    // The signal is emitted directly because the message itself contains no link to click. The
    // first two addresses differ only in their scheme, which alone decides that the second is
    // refused.
    for (const char *link : {"https://kestrune.example/notes", "http://kestrune.example/notes", "javascript:alert(1)",
                             "file:///etc/passwd", "mailto:someone@example.org"})
        Q_EMIT view.messageLabel()->linkActivated(QString::fromLatin1(link));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://kestrune.example/notes"))});
}

TEST_F(UpdateDialogs, SheetFollowsTheLanguage)
{
    UpdateAvailableView view(language, clock, QStringLiteral("2.1"), true);
    const QString english = view.laterButton()->text();
    language.setCurrentLanguage(AppLanguage::German);
    // Gives the language change the time it needs on the fake clock before the views follow.
    clock.advance(100ms);
    EXPECT_EQ(view.laterButton()->text(), language.localizedString(QStringLiteral("update_later_button")));
    // Guards the line above: if the German text were missing and fell back to English, equality
    // alone would still pass.
    EXPECT_NE(view.laterButton()->text(), english);
}

// --- The updater and its dialog -----------------------------------------------

namespace {

class Updater : public UpdateDialogs
{
protected:
    // "1.0" is the version that feeds are compared with, so 2.0 is offered and 1.0 is up to date.
    // The last argument records links where a browser would otherwise open.
    DialogUpdaterController controller{language,
                                       clock,
                                       transport,
                                       QUrl(QStringLiteral("https://kestrune.example/app/Kestrune/appcast.xml")),
                                       QStringLiteral("1.0"),
                                       [this](const QUrl &url) { opened.append(url); }};
    FakeFeedTransport transport;
    QList<QUrl> opened;

    // Starts the updater before asking it to check. Several tests call this repeatedly, so a
    // second start must do no harm.
    void check()
    {
        controller.startUpdater();
        controller.checkForUpdates();
    }
    void answer(const QByteArray &body)
    {
        // Answers the newest request, so check() must have made one before this is called.
        transport.respondWithBody(transport.requests.size() - 1, body);
        // Advancing by nothing still runs work that is due now. Without it the dialog would not
        // yet have the result.
        clock.advance(0ms);
    }
    static QByteArray feedWith(const QByteArray &item)
    {
        // One item in a bare frame. The sparkle prefix is never declared, so the feed reader has
        // to accept it without a namespace.
        return "<rss><channel><item>" + item + "</item></channel></rss>";
    }
};

} // namespace

TEST_F(Updater, ChecksTheFeedInANonModalDialog)
{
    EXPECT_FALSE(controller.isStarted());
    check();
    UpdaterDialog *dialog = controller.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->state(), UpdaterDialog::State::Checking);
    EXPECT_EQ(dialog->headlineLabel()->text(), text("updater_checking"));
    // Fatal, because the next statement reads the first request.
    ASSERT_EQ(transport.requests.size(), 1u);
    EXPECT_EQ(transport.requests[0]->url.toString(),
              QStringLiteral("https://kestrune.example/app/Kestrune/appcast.xml"));

    // The item has both release notes and a download. 2.0 is newer than 1.0, and the notes must
    // win as the target of the button.
    answer(feedWith("<sparkle:shortVersionString>2.0</sparkle:shortVersionString>"
                    "<sparkle:releaseNotesLink>https://kestrune.example/notes/2.0</sparkle:releaseNotesLink>"
                    "<enclosure url=\"https://kestrune.example/dl/2.0\"/>"));
    EXPECT_EQ(dialog->state(), UpdaterDialog::State::UpdateAvailable);
    EXPECT_EQ(dialog->headlineLabel()->text(), text("updater_update_available"));
    EXPECT_TRUE(dialog->detailLabel()->text().contains(QStringLiteral("2.0")));
    EXPECT_TRUE(dialog->detailLabel()->text().contains(QStringLiteral("1.0")));
    EXPECT_TRUE(dialog->linkButton()->isVisible());
    EXPECT_EQ(dialog->linkButton()->text(), text("updater_open_release_notes"));
    dialog->linkButton()->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://kestrune.example/notes/2.0"))});
    // The updater's own check is quiet; the update manager prints its lines.
    EXPECT_TRUE(console.startingWith(QStringLiteral("📦")).isEmpty());
}

TEST_F(Updater, OffersTheDownloadPageWhenThereAreNoReleaseNotes)
{
    check();
    // The notes link is plain http and counts as absent, so the button falls back to the https
    // download with the label that fits it.
    answer(feedWith("<sparkle:shortVersionString>2.0</sparkle:shortVersionString>"
                    "<sparkle:releaseNotesLink>http://kestrune.example/notes</sparkle:releaseNotesLink>"
                    "<enclosure url=\"https://kestrune.example/dl/2.0\"/>"));
    EXPECT_EQ(controller.dialog()->linkButton()->text(), text("updater_open_download"));
    controller.dialog()->linkButton()->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://kestrune.example/dl/2.0"))});
}

TEST_F(Updater, OpensNothingButHttps)
{
    // Besides other schemes the list has an https address without a host and an empty one; a
    // correct scheme alone is not enough.
    for (const char *link : {"http://kestrune.example/x", "javascript:alert(1)", "file:///etc/passwd",
                             "kestrune://settings", "https:///nohost", ""}) {
        check();
        // The same link serves as notes and as download, so there is nothing acceptable to fall
        // back to.
        answer(feedWith("<sparkle:shortVersionString>2.0</sparkle:shortVersionString><sparkle:releaseNotesLink>"
                        + QByteArray(link) + "</sparkle:releaseNotesLink><enclosure url=\"" + QByteArray(link)
                        + "\"/>"));
        // A bad link costs only the button: the new version is still announced.
        EXPECT_EQ(controller.dialog()->state(), UpdaterDialog::State::UpdateAvailable);
        EXPECT_FALSE(controller.dialog()->linkButton()->isVisible()) << link;
        // click() also works on a hidden button, so this shows that the handler itself opens
        // nothing and does not rely on the button being out of sight.
        controller.dialog()->linkButton()->click();
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Updater, ShowsFeedTextAsPlainText)
{
    check();
    // There is no short version here, so the version comes from the enclosure's attribute. The
    // entities decode to "<b>9</b>.2", which counts as newer than 1.0 and must be shown with its
    // tags as characters.
    answer(feedWith("<enclosure sparkle:version=\"&lt;b&gt;9&lt;/b&gt;.2\"/>"));
    EXPECT_EQ(controller.dialog()->state(), UpdaterDialog::State::UpdateAvailable);
    EXPECT_EQ(controller.dialog()->detailLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(controller.dialog()->detailLabel()->text().contains(QStringLiteral("<b>9</b>.2")));
}

TEST_F(Updater, SaysWhenUpToDate)
{
    check();
    // An equal version is not an update: the feed's 1.0 against the installed 1.0.
    answer(feedWith("<sparkle:shortVersionString>1.0</sparkle:shortVersionString>"));
    EXPECT_EQ(controller.dialog()->state(), UpdaterDialog::State::UpToDate);
    EXPECT_EQ(controller.dialog()->headlineLabel()->text(), text("updater_up_to_date"));
    EXPECT_TRUE(controller.dialog()->detailLabel()->text().contains(QStringLiteral("1.0")));
    EXPECT_FALSE(controller.dialog()->linkButton()->isVisible());
}

TEST_F(Updater, SaysWhyTheCheckFailed)
{
    struct Case
    {
        // Receives the transport and the index of the request to answer, so each case can fail in
        // its own way.
        std::function<void(FakeFeedTransport &, size_t)> answer;
        QString detail;
    };
    // The three failures are an error of the transport, whose words are passed on unchanged, an
    // empty response, and a body that is not well-formed because its <p> is never closed.
    const std::vector<Case> cases{
        {[](FakeFeedTransport &t, size_t i) { t.respondWithError(i, QStringLiteral("<b>Host</b> not found")); },
         QStringLiteral("<b>Host</b> not found")},
        {[](FakeFeedTransport &t, size_t i) { t.respond(i, FeedResponse{}); }, text("updater_failure_no_data")},
        {[](FakeFeedTransport &t, size_t i) { t.respondWithBody(i, "<html><p>oops</html>"); },
         text("updater_failure_unreadable")},
    };
    for (const Case &c : cases) {
        // Each round starts a new check in the same controller, so a failed state must not block
        // the next attempt.
        check();
        c.answer(transport, transport.requests.size() - 1);
        clock.advance(0ms);
        UpdaterDialog *dialog = controller.dialog();
        EXPECT_EQ(dialog->state(), UpdaterDialog::State::Failed);
        EXPECT_EQ(dialog->headlineLabel()->text(), text("updater_check_failed"));
        // Compared as a whole, so the tags around "Host" must arrive unaltered. The plain text
        // format keeps them from being rendered.
        EXPECT_EQ(dialog->detailLabel()->text(), c.detail);
        EXPECT_EQ(dialog->detailLabel()->textFormat(), Qt::PlainText);
        EXPECT_FALSE(dialog->linkButton()->isVisible());
    }
}

TEST_F(Updater, ANewCheckReplacesTheOneInFlight)
{
    check();
    check();
    ASSERT_EQ(transport.requests.size(), 2u);
    // The first request is really cancelled, not merely ignored when its answer arrives.
    EXPECT_TRUE(transport.requests[0]->cancelled);
    EXPECT_EQ(controller.dialog()->state(), UpdaterDialog::State::Checking);
    // answer() picks the second request, and the dialog must accept its result although the first
    // never got one.
    answer(feedWith("<sparkle:shortVersionString>1.0</sparkle:shortVersionString>"));
    EXPECT_EQ(controller.dialog()->state(), UpdaterDialog::State::UpToDate);
}

TEST_F(Updater, HandOverFromTheUpdateManagerShowsTheDialog)
{
    // The manager as the shared one is built, with this updater behind it.
    class NoBrew final : public BrewInstallProbe
    {
        QString resolvedExecutablePath() const override { return QStringLiteral("/usr/bin/kestrune"); }
        // No path exists for this probe, so no Homebrew installation can be found and the update
        // goes to the updater.
        bool exists(const QString &) const override { return false; }
    } probe;
    // The manager's own check uses this transport and the updater's uses the fixture's, so the two
    // requests can be answered separately.
    FakeFeedTransport managerFeed;
    // Only an observer: the manager receives the unique_ptr, so this pointer is valid no longer
    // than the manager keeps the updater.
    DialogUpdaterController *made = nullptr;
    UpdateManager manager(settings, console, clock,
                          UpdateManager::Collaborators{
                              managerFeed, probe,
                              [&]() -> std::unique_ptr<UpdaterController> {
                                  auto c = std::make_unique<DialogUpdaterController>(
                                      language, clock, transport, QUrl(QStringLiteral("https://kestrune.example/a")),
                                      QStringLiteral("1.0"), [](const QUrl &) {});
                                  made = c.get();
                                  return c;
                              },
                              QUrl(QStringLiteral("https://kestrune.example/a")), QStringLiteral("1.0")});
    manager.checkAutomaticallyAndPresentIfAvailable();
    // This answers the manager's check, not the updater's. The offered 2.0 against 1.0 is what
    // makes it hand over.
    managerFeed.respondWithBody(0, feedWith("<sparkle:shortVersionString>2.0</sparkle:shortVersionString>"));
    clock.advance(0ms);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->dialog(), nullptr);
    EXPECT_TRUE(made->dialog()->isVisible());
    // Goes to the fixture's transport, where the only request is the one made by the updater
    // behind the manager. The fixture's own controller has not checked in this test.
    answer(feedWith("<sparkle:shortVersionString>2.0</sparkle:shortVersionString>"));
    EXPECT_EQ(made->dialog()->state(), UpdaterDialog::State::UpdateAvailable);
    // The manager also notes the version it has offered, here 2.0, in the settings.
    EXPECT_EQ(settings.stringValue(QStringLiteral("updateSnoozeVersion")), QStringLiteral("2.0"));
}
