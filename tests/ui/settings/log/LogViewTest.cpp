/*
 * Drives a LogView through its widgets, with a fake clock, settings store, console and save
 * dialog, and checks what the list, the exported file and the accessibility tree then hold.
 * Entries go into the LogManager; the view takes a copy when shown or refreshed, its filter
 * narrows that copy, and an export writes the narrowed entries once the dialog answers. Time moves
 * when a test advances the clock. Rows are laid out over several turns of the event loop, so a
 * test that measures or grabs them calls layOut first. Deferred deletions are delivered by hand.
 */
#include "ui/settings/log/LogView.h"

#include "core/handlers/ChangeLog.h"
#include "core/handlers/ChangeLogExport.h"
#include "core/i18n/DateTimeText.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "core/i18n/RelativeTime.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SegmentedPicker.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/TabButton.h"
#include "ui/settings/log/ChangeLogList.h"
#include "ui/settings/log/ChangeLogListModel.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "FileSizeLimit.h"
#include "LogListTestSupport.h"
#include "SettingsTabArea.h"
#include "StoredLog.h"
#include "TableText.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

// Looks the text up in the English table, the language the fixture's LanguageManager is given, so
// that expectations follow the table and not a copy of its wording.
QString tableText(const QString &key)
{
    return test::tableText(QStringLiteral("en"), key);
}

// A file that cannot be opened gives a marker rather than empty bytes; otherwise a missing export
// would pass the test that expects an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll();
}

// The save dialog as a test drives it: remembers what it was asked and
// answers when the test says so.
struct FakeSaveDialog
{
    int opened = 0;
    // Becomes null when the view that asked is deleted, so a test can compare it without holding a
    // dangling pointer.
    QPointer<QWidget> parent;
    QString proposedName;
    std::function<void(const QString &)> chosen;

    // The returned function captures this, so the FakeSaveDialog must outlive every view given it.
    // It stores the callback and returns at once, as a dialog that does not block would.
    SaveFileChooser chooser()
    {
        return [this](QWidget *p, const QString &name, std::function<void(const QString &)> done) {
            ++opened;
            parent = p;
            proposedName = name;
            chosen = std::move(done);
        };
    }
    void confirm(const QString &path)
    {
        ASSERT_TRUE(chosen) << "the dialog was not opened";
        // The callback is taken out and the slot emptied before the call: one that opened the
        // dialog again would keep its new callback, and a second confirm without a new export
        // fails the check above.
        auto done = std::move(chosen);
        chosen = nullptr;
        done(path);
    }
};

class LogViewTest : public ::testing::Test
{
protected:
    // Records a change a given number of seconds after the previous one.
    void record(ChangeLogType type, const QString &from, const QString &to)
    {
        // The step is fixed at ten seconds, so no two recorded entries share a timestamp and their
        // order is never a tie.
        clock.advance(10s);
        if (type == ChangeLogType::Browser)
            log.logBrowserChange(from, to);
        else
            log.logEmailChange(from, to);
    }

    // The view is not shown yet, so it has not read the log; tests use this to set another size or
    // to check the state before showing.
    std::unique_ptr<LogView> makeView()
    {
        auto view = std::make_unique<LogView>(log, language, console, clock, dialog.chooser());
        view->resize(550, 500);
        return view;
    }

    // Showing makes the view read the log, so entries must be recorded before this call, or
    // fetched later with a refresh.
    std::unique_ptr<LogView> showView()
    {
        auto view = makeView();
        view->show();
        return view;
    }

    // The messages the list's items show, top to bottom.
    static QStringList shownMessages(const LogView &view)
    {
        QStringList out;
        const ChangeLogListModel *model = view.listModel();
        for (int row = 0; row < model->rowCount(); ++row)
            out.append(model->index(row).data().toString());
        return out;
    }

    // Counts the model's rows, that is the entries left by the filter, whether or not they are
    // scrolled into view.
    static int shownCount(const LogView &view) { return view.listModel()->rowCount(); }

    static QStringList messagesOf(const QList<ChangeLogEntry> &entries)
    {
        QStringList out;
        for (const ChangeLogEntry &e : entries)
            out.append(e.message);
        return out;
    }

    // Builds one export line by hand, in the form [date and time] KIND: message, with the time in
    // the local zone and the system locale's medium format. The result has no line end; the tests
    // join lines themselves.
    static QString expectedLine(const ChangeLogEntry &e, const char *kind)
    {
        return QLatin1Char('[') + mediumDateTimeText(e.timestamp.toLocalTime(), QLocale::system())
               + QStringLiteral("] ") + QLatin1String(kind) + QStringLiteral(": ") + e.message;
    }

    // The three fakes stand before the managers built from them, since members are constructed in
    // this order and destroyed in reverse. Presets made after construction still reach the log,
    // because it reads the store when asked.
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    LogManager log{settings, console, clock};
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
    FakeSaveDialog dialog;
};

TEST_F(LogViewTest, ShowsTheLogNewestFirstWithEachKindsSymbolAndTheMessageAsStored)
{
    record(ChangeLogType::Browser, QStringLiteral("Alpha"), QStringLiteral("Beta"));
    // Text that looks like markup: the tags and the &amp; must appear letter for letter, neither
    // rendered nor decoded.
    record(ChangeLogType::Email, QStringLiteral("Post"), QStringLiteral("<b>Quill</b> &amp;"));
    clock.advance(3min);
    auto view = showView();
    ASSERT_TRUE(test::layOut(*view->list()));

    ASSERT_EQ(shownCount(*view), 2);
    EXPECT_TRUE(view->list()->isVisible());
    EXPECT_FALSE(view->emptyState()->isVisible());
    struct Want
    {
        QString message;
        ThemeColor colour, otherColour;
    };
    // Newest first, so the mail entry recorded second is row 0. Each row also names the other
    // kind's colour, which must be absent from its symbol.
    const Want want[] = {
        {QStringLiteral("Email client changed from Post to <b>Quill</b> &amp;"), ThemeColor::Green, ThemeColor::Blue},
        {QStringLiteral("Browser changed from Alpha to Beta"), ThemeColor::Blue, ThemeColor::Green},
    };
    // One picture serves both rows; rowGeometry gives its rectangles in the viewport's
    // coordinates, which are also the picture's.
    const QImage shot = view->list()->viewport()->grab().toImage();
    const QPalette &palette = view->list()->palette();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QModelIndex index = view->listModel()->index(i);
        const ChangeLogEntry &entry = view->listModel()->entry(i);
        EXPECT_EQ(index.data().toString(), want[i].message);
        EXPECT_EQ(index.data(ChangeLogListModel::DateTimeRole).toString(),
                  shortDateTimeText(entry.timestamp.toLocalTime(), QLocale::system()));
        // The expected text comes from the same function, locale and clock as the row's, so the
        // check holds under whatever system locale the tests run.
        EXPECT_EQ(index.data(ChangeLogListModel::RelativeTimeRole).toString(),
                  relativeTimeText(entry.timestamp, clock.now(), QLocale::system()));
        const auto geometry = view->list()->rowGeometry(i);
        ASSERT_TRUE(geometry);
        EXPECT_TRUE(test::hasColour(shot, geometry->symbol, theme::color(want[i].colour, palette)));
        EXPECT_FALSE(test::hasColour(shot, geometry->symbol, theme::color(want[i].otherColour, palette)));
        // The tolerance here is 2 instead of the default 24, since a card's background differs
        // little from other neutral greys.
        EXPECT_TRUE(test::hasColour(shot, geometry->card, theme::color(ThemeColor::ControlBackground, palette), 2));
    }
}

TEST_F(LogViewTest, TheRelativeTimesFollowTheClockWhileShown)
{
    // Once both are recorded, this entry is 20 min 10 s old and the mail entry 0 s, so the two
    // rows start with different texts.
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    clock.advance(20min);
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    auto view = showView();
    ASSERT_TRUE(test::layOut(*view->list()));
    const ChangeLogListModel &model = *view->listModel();
    // Reads the model anew at each call. The matching lambda below computes the text from the
    // entry's timestamp and the clock at that moment.
    const auto shownRelative = [&](int row) {
        return model.index(row).data(ChangeLogListModel::RelativeTimeRole).toString();
    };
    const auto expected = [&](int row) {
        return relativeTimeText(model.entry(row).timestamp, clock.now(), QLocale::system());
    };
    EXPECT_EQ(shownRelative(0), expected(0));
    EXPECT_TRUE(model.isTicking());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The steps add up: row 0 is 1 s, 46 s, 2 min 46 s and then 1 h 2 min 46 s old. Each age must
    // read differently from the one before, which the last comparison in the loop requires.
    const std::chrono::milliseconds steps[] = {1s, 45s, 2min, 1h};
    for (const auto step : steps) {
        SCOPED_TRACE(step.count());
        const QString before = shownRelative(0);
        changed.clear();
        clock.advance(step);
        EXPECT_EQ(shownRelative(0), expected(0));
        EXPECT_EQ(shownRelative(1), expected(1));
        EXPECT_NE(shownRelative(0), before);
        // The list is told, so that it draws the new text.
        EXPECT_FALSE(changed.isEmpty());
    }

    // Hiding stops the ticking, so three hours pass without an update; showing the view again must
    // bring the texts up to date at once, without waiting for a tick.
    view->hide();
    EXPECT_FALSE(model.isTicking()) << "no timer while hidden";
    clock.advance(3h);
    view->show();
    EXPECT_TRUE(model.isTicking());
    EXPECT_EQ(shownRelative(0), expected(0));
}

TEST_F(LogViewTest, AFullLogShowsEveryEntryInOrderAndTheEndIsReachedByKeyboard)
{
    // Fills the store to the cap directly instead of recording each entry; the list must then show
    // them in the order getAllLogs gives.
    settings.preset(LogManager::logsKey(),
                    test::storedLog(test::manyEntries(LogManager::kMaxLogs, clock.now().addSecs(-10))));
    auto view = showView();
    // Keyboard focus goes to widgets of the active window, so the view is activated before the
    // list is given focus.
    QApplication::setActiveWindow(view.get());
    ChangeLogList *list = view->list();
    ASSERT_TRUE(test::layOut(*list));
    const QList<ChangeLogEntry> all = log.getAllLogs();
    ASSERT_EQ(shownCount(*view), LogManager::kMaxLogs);
    for (int i = 0; i < LogManager::kMaxLogs; ++i)
        ASSERT_EQ(view->listModel()->entry(i).id, all[i].id) << i;

    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_End);
    // Lets the scrolling and any layout still pending settle before positions are read.
    QCoreApplication::processEvents();
    const QModelIndex last = view->listModel()->index(LogManager::kMaxLogs - 1);
    EXPECT_EQ(list->currentIndex(), last);
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(last))) << "the last entry is in view";
    EXPECT_GT(list->verticalScrollBar()->value(), 0);

    // The wheel (here up, back from the end) moves the list as far as it
    // moves a settings page.
    std::unique_ptr<QScrollArea> page(newScrollPage(nullptr));
    // An angle of 120 is one notch, and a positive one scrolls up, so the value falls and the
    // difference is taken as before minus after. With 3 wheel lines and a single step of 20, for
    // example, the list must move 60.
    const int before = list->verticalScrollBar()->value();
    QWheelEvent notch(QPointF(50, 50), list->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list->viewport(), &notch);
    EXPECT_EQ(before - list->verticalScrollBar()->value(),
              QApplication::wheelScrollLines() * page->verticalScrollBar()->singleStep());

    // A new filter starts at the top.
    view->setFilterType(LogFilterType::Email);
    ASSERT_TRUE(test::layOut(*list));
    // Relies on manyEntries making half of its entries e-mail changes.
    EXPECT_EQ(shownCount(*view), LogManager::kMaxLogs / 2);
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(view->listModel()->index(0))));
}

TEST_F(LogViewTest, TheFilterNarrowsTheHeldEntriesWithoutReadingAgain)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    record(ChangeLogType::Browser, QStringLiteral("B"), QStringLiteral("C"));
    auto view = showView();
    EXPECT_EQ(view->filterType(), LogFilterType::All);

    // Recorded after the tab read the log: not shown by any filter.
    record(ChangeLogType::Email, QStringLiteral("Q"), QStringLiteral("R"));
    struct Case
    {
        int segment;
        LogFilterType filter;
        QStringList messages;
    };
    // The three entries read at showing are expected, never the fourth. The segments are clicked
    // in the order 1, 2, 0, so each click changes the filter and the last one shows that narrowing
    // dropped nothing.
    const Case cases[] = {
        {1,
         LogFilterType::Browser,
         {QStringLiteral("Browser changed from B to C"), QStringLiteral("Browser changed from A to B")}},
        {2, LogFilterType::Email, {QStringLiteral("Email client changed from P to Q")}},
        {0,
         LogFilterType::All,
         {QStringLiteral("Browser changed from B to C"), QStringLiteral("Email client changed from P to Q"),
          QStringLiteral("Browser changed from A to B")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.segment);
        QTest::mouseClick(view->filterPicker()->segment(c.segment), Qt::LeftButton);
        EXPECT_EQ(view->filterType(), c.filter);
        EXPECT_EQ(shownMessages(*view), c.messages);
        // filteredLogs is what the view would export; it must agree with the rows on screen.
        EXPECT_EQ(messagesOf(view->filteredLogs()), c.messages);
    }
}

TEST_F(LogViewTest, EmptyStatesForNoLogAndForAFilterThatMatchesNothing)
{
    auto empty = showView();
    EXPECT_TRUE(empty->emptyState()->isVisible());
    EXPECT_FALSE(empty->list()->isVisible());
    EXPECT_EQ(shownCount(*empty), 0);
    EXPECT_EQ(empty->emptyState()->findChild<PlainLabel *>(QStringLiteral("logEmptyTitle"))->text(),
              tableText(QStringLiteral("log_empty_title")));
    EXPECT_EQ(empty->emptyState()->findChild<PlainLabel *>(QStringLiteral("logEmptyDescription"))->text(),
              tableText(QStringLiteral("log_empty_description")));
    // The buttons stay usable with nothing to show: new entries may be waiting for Refresh, and an
    // export of no entries writes an empty file.
    for (QPushButton *b : {empty->refreshButton(), empty->exportButton(), empty->clearButton()})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    empty.reset();

    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    auto view = showView();
    // The log holds one browser entry, so this filter matches nothing and the empty state appears
    // although the log is not empty.
    view->setFilterType(LogFilterType::Email);
    EXPECT_TRUE(view->emptyState()->isVisible());
    view->setFilterType(LogFilterType::All);
    EXPECT_FALSE(view->emptyState()->isVisible());
    EXPECT_TRUE(view->list()->isVisible());
    EXPECT_EQ(shownCount(*view), 1);
}

TEST_F(LogViewTest, ReadsWhenShownAndOnRefreshOnly)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    // Building the view reads nothing even though the log already has an entry; the read comes
    // with show.
    auto view = makeView();
    EXPECT_EQ(shownCount(*view), 0) << "not on screen yet";
    view->show();
    EXPECT_EQ(shownCount(*view), 1);

    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    EXPECT_EQ(shownCount(*view), 1) << "the log publishes nothing";
    // Refreshing under the browser filter must still fetch the mail entry: it appears as soon as
    // the filter returns to All.
    view->setFilterType(LogFilterType::Browser);
    QTest::mouseClick(view->refreshButton(), Qt::LeftButton);
    EXPECT_EQ(view->filterType(), LogFilterType::Browser) << "Refresh keeps the filter";
    view->setFilterType(LogFilterType::All);
    EXPECT_EQ(shownMessages(*view), (QStringList{QStringLiteral("Email client changed from P to Q"),
                                                 QStringLiteral("Browser changed from A to B")}));

    // The tab shown again is a new view: filter back at All, the log read anew.
    view->setFilterType(LogFilterType::Email);
    view.reset();
    auto again = showView();
    EXPECT_EQ(again->filterType(), LogFilterType::All);
    EXPECT_EQ(shownCount(*again), 2);
}

TEST_F(LogViewTest, ClearAsksWithoutBlockingAndClearsTheWholeLogOnlyOnYes)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    auto view = showView();
    // With this filter one of the two entries is shown, so the test can tell clearing the log from
    // clearing the visible rows.
    view->setFilterType(LogFilterType::Browser);

    // The refusal comes first, because agreeing empties the log and would leave nothing to check.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        QTest::mouseClick(view->clearButton(), Qt::LeftButton);
        QMessageBox *box = view->openAlert();
        ASSERT_NE(box, nullptr) << "the click returned with the question on screen";
        EXPECT_EQ(box->parentWidget(), view.get());
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), tableText(QStringLiteral("log_clear_confirm_title")));
        EXPECT_EQ(box->informativeText(), tableText(QStringLiteral("log_clear_confirm_message")));
        // Buttons are found by their text, since their order in a message box depends on the
        // platform's style.
        const QList<QAbstractButton *> buttons = box->buttons();
        QAbstractButton *yes = nullptr, *no = nullptr;
        for (QAbstractButton *b : buttons) {
            if (b->text() == tableText(QStringLiteral("log_clear_confirm_button")))
                yes = b;
            if (b->text() == tableText(QStringLiteral("log_clear_cancel_button")))
                no = b;
        }
        ASSERT_TRUE(yes && no);
        (confirm ? yes : no)->click();
        // The test runs no event loop, so a box that deletes itself later is destroyed here; until
        // then openAlert could still find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(view->openAlert(), nullptr);
        if (!confirm) {
            EXPECT_EQ(log.getAllLogs().size(), 2);
            // The filter still stands after a refusal: one row shown, two entries stored.
            EXPECT_EQ(shownCount(*view), 1);
            EXPECT_FALSE(console.contains(QStringLiteral("🗑️ All logs cleared")));
        } else {
            EXPECT_TRUE(log.getAllLogs().isEmpty()) << "the e-mail entry goes too";
            EXPECT_TRUE(view->emptyState()->isVisible());
            EXPECT_TRUE(console.contains(QStringLiteral("🗑️ All logs cleared")));
        }
    }
}

TEST_F(LogViewTest, AViewDeletedWithItsQuestionOpenLeavesTheLogAlone)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    auto view = showView();
    view->clearLogs();
    // A QPointer turns null when the box is destroyed, so the check after the reset reads no freed
    // memory.
    QPointer<QMessageBox> box = view->openAlert();
    ASSERT_FALSE(box.isNull());
    view.reset();
    EXPECT_TRUE(box.isNull()) << "the question goes with its view";
    EXPECT_EQ(log.getAllLogs().size(), 1);
}

TEST_F(LogViewTest, ExportWritesTheShownEntriesByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    record(ChangeLogType::Email, QStringLiteral("Q"), QStringLiteral("Ünïcode ✉"));
    record(ChangeLogType::Email, QStringLiteral("R"), QStringLiteral("S"));
    // Newest first: 0 is R to S, 1 is Q to Ünïcode, 2 is A to B and 3 is P to Q. The cases below
    // use these indexes, so the e-mail filter gives 0, 1 and 3.
    const QList<ChangeLogEntry> all = log.getAllLogs();
    auto view = showView();

    struct Case
    {
        LogFilterType filter;
        QList<int> entries; // indexes into the log, newest first
        QStringList kinds;
    };
    const Case cases[] = {
        {LogFilterType::Email, {0, 1, 3}, {QStringLiteral("EMAIL"), QStringLiteral("EMAIL"), QStringLiteral("EMAIL")}},
        {LogFilterType::Browser, {2}, {QStringLiteral("BROWSER")}},
        {LogFilterType::All,
         {0, 1, 2, 3},
         {QStringLiteral("EMAIL"), QStringLiteral("EMAIL"), QStringLiteral("BROWSER"), QStringLiteral("EMAIL")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.filter));
        view->setFilterType(c.filter);
        QTest::mouseClick(view->exportButton(), Qt::LeftButton);
        // Every pass writes to the same file. The browser pass writes one line over the three of
        // the pass before, so text left over from a longer export would show.
        const QString path = dir.filePath(QStringLiteral("export.txt"));
        dialog.confirm(path);
        QStringList lines;
        for (int i = 0; i < c.entries.size(); ++i)
            lines.append(expectedLine(all[c.entries[i]], c.kinds[i].toLatin1().constData()));
        const QByteArray bytes = readAll(path);
        // One blank line separates entries and nothing follows the last one, so a single entry is
        // exported as one line without a line end.
        EXPECT_EQ(bytes, lines.join(QStringLiteral("\n\n")).toUtf8());
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
        EXPECT_FALSE(bytes.endsWith('\n'));
    }
    EXPECT_EQ(dialog.opened, 3);
    EXPECT_EQ(dialog.parent, view.get());
    // The last pass used the All filter, so the file still holds the entry with letters outside
    // ASCII, which must have been written as UTF-8.
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("export.txt"))).contains("Ünïcode ✉"));
}

TEST_F(LogViewTest, ExportTakesTheListAsItStandsWhenTheUserConfirms)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    auto view = showView();
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    ASSERT_TRUE(test::writeFile(path, "an older, longer export that must go entirely\n\n\n"));

    // The dialog opens while All is chosen, but the filter changes before the answer. The file
    // must hold the one browser entry, so the entries are taken at confirmation and not when the
    // dialog opened.
    view->exportLogs();
    // The tab stays usable while the dialog is open.
    view->setFilterType(LogFilterType::Browser);
    dialog.confirm(path);
    EXPECT_EQ(readAll(path), expectedLine(log.getAllLogs().first(), "BROWSER").toUtf8()) << "replaced whole";

    // No entries: an empty file.
    view->setFilterType(LogFilterType::All);
    log.clearAllLogs();
    // The view keeps its own entries after the log is cleared; without this refresh the export
    // would still write the old ones.
    view->refreshLogs();
    view->exportLogs();
    dialog.confirm(path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readAll(path), QByteArray());

    // The view gone before the answer (another tab was chosen): the export
    // holds what it showed last.
    record(ChangeLogType::Email, QStringLiteral("R"), QStringLiteral("S"));
    view->refreshLogs();
    const QString later = dir.filePath(QStringLiteral("later.txt"));
    view->exportLogs();
    // The callback now runs without its view, so it must not reach into the deleted object, and
    // the entry shown last must still be written.
    view.reset();
    dialog.confirm(later);
    EXPECT_EQ(readAll(later), expectedLine(log.getAllLogs().first(), "EMAIL").toUtf8());
}

TEST_F(LogViewTest, TheSaveDialogOutlivesATabSwitchAndALanguageChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    SettingsTabSwitcher switcher{clock};
    SettingsWindow window(language, switcher, clock);
    // The factory returns a new LogView each time the tab's content is built, here with the real
    // file dialog instead of the fake. It captures this, and the fixture outlives the window.
    window.setTabContentFactory(SettingsTab::Log,
                                [this] { return new LogView(log, language, console, clock, fileDialogSaveChooser()); });
    window.show();

    // Two ways to lose the tab's content while the dialog is open: choosing another tab and
    // rebuilding the content in place.
    const struct
    {
        const char *name;
        std::function<void()> leave;
    } cases[] = {
        {"a click on another tab", [&] { QTest::mouseClick(window.tabButton(SettingsTab::General), Qt::LeftButton); }},
        {"a language change", [&] { window.rebuildContent(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the Log tab back for the second case, as the first ends on General.
        window.setSelectedTab(QStringLiteral("log"));
        QPointer<LogView> view = qobject_cast<LogView *>(window.currentContent());
        ASSERT_FALSE(view.isNull());
        view->setFilterType(LogFilterType::Browser);
        QTest::mouseClick(view->exportButton(), Qt::LeftButton);
        // Searched from the window, because the dialog must belong to something that outlives the
        // tab.
        QPointer<QFileDialog> saveDialog = window.findChild<QFileDialog *>();
        ASSERT_FALSE(saveDialog.isNull());
        EXPECT_TRUE(saveDialog->isVisible());

        c.leave();
        // The old content may be deleted later rather than at once, so pending deletions are
        // carried out before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(view.isNull()) << "the tab was replaced";
        ASSERT_FALSE(saveDialog.isNull()) << "the dialog went with the tab";
        EXPECT_TRUE(saveDialog->isVisible());

        // The case name becomes a file name without a suffix, for example a-language-change. The
        // dialog adds .txt itself, which is why the file read back has that ending.
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        saveDialog->setDirectory(dir.path());
        saveDialog->selectFile(QFileInfo(path).fileName());
        // accept is a protected slot of QFileDialog, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(saveDialog, "accept");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(saveDialog.isNull());
        EXPECT_EQ(readAll(path + QStringLiteral(".txt")), expectedLine(log.getAllLogs().first(), "BROWSER").toUtf8())
            << "the entries the tab showed";
    }
}

TEST_F(LogViewTest, TheProposedNameHoldsNoSlash)
{
    auto view = showView();
    view->exportLogs();
    const QDate today = clock.now().date();
    // The expected name is computed from the fake clock's date, not from today's, so the test
    // gives the same result on any day.
    EXPECT_EQ(dialog.proposedName,
              changeLogExportFileName(tableText(QStringLiteral("log_export_filename")), today, QLocale::system()));
    EXPECT_FALSE(dialog.proposedName.contains(QLatin1Char('/')));

    struct Case
    {
        const char *locale;
        const char *prefix;
        const char *name;
    };
    // Slashes become dashes wherever they come from: the British date 14/03/2026 gives 14-03-2026,
    // and the prefix a/b gives a-b. The dots of the German date are kept.
    const Case cases[] = {
        {"en_US", "Kestrune-Log", "Kestrune-Log-3-14-26.txt"},
        {"en_GB", "Kestrune-Log", "Kestrune-Log-14-03-2026.txt"},
        {"de_DE", "Kestrune-Protokoll", "Kestrune-Protokoll-14.03.26.txt"},
        {"en_US", "a/b", "a-b-3-14-26.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        // Checks that the locale data does write slashes in the short date; if it did not, the
        // case would pass without testing the replacement. The German case is exempt, as its date
        // has dots.
        EXPECT_TRUE(locale.toString(QDate(2026, 3, 14), QLocale::ShortFormat).contains(QLatin1Char('/'))
                    || QLatin1String(c.locale) == QLatin1String("de_DE"));
        EXPECT_EQ(changeLogExportFileName(QString::fromUtf8(c.prefix), QDate(2026, 3, 14), locale),
                  QString::fromUtf8(c.name));
    }
}

TEST_F(LogViewTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Five entries make an export of some hundred bytes, well over the size limit set below.
    for (int i = 0; i < 5; ++i)
        record(ChangeLogType::Browser, QStringLiteral("Alpha Browser"), QStringLiteral("Beta Browser"));
    auto view = showView();
    const QByteArray old = "the previous export";
    const QString existing = dir.filePath(QStringLiteral("existing.txt"));
    ASSERT_TRUE(test::writeFile(existing, old));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
    // A device that is always full, made here rather than taking /dev/full:
    // an export that replaced its target would remove the device.
    const QString fullDevice = dir.filePath(QStringLiteral("full-device"));
    // Making a device node usually needs root. Where mknod fails, the case gets an empty path and
    // is skipped with a note, and the device check at the end is left out too.
    const bool haveDevice = ::mknod(QFile::encodeName(fullDevice).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0;

    struct Case
    {
        const char *name;
        QString path;
        bool limitSize;
        QString reason; // in the system's words; empty: any but "Unknown error"
    };
    // The first two failures have a known errno, so the alert must carry the system's own text for
    // it. For the two folder cases the reason may be worded in another way, as long as it is not
    // the unknown error.
    const Case cases[] = {
        {"a file larger than allowed", existing, true, qt_error_string(EFBIG)},
        {"a full device", haveDevice ? fullDevice : QString(), false, qt_error_string(ENOSPC)},
        {"a folder of that name", dir.filePath(QStringLiteral("folder.txt")), false, {}},
        {"a folder that does not exist", dir.filePath(QStringLiteral("missing/log.txt")), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path.isEmpty()) {
            std::cout << "not checked here (no device could be made): " << c.name << std::endl;
            continue;
        }
        // Emptied for each case, so that exactly one failure line can be expected below.
        console.clear();
        view->exportLogs();
        {
            // The limit is held in this block alone, around the write, and is gone before the
            // checks. Its value is the old file's 19 bytes plus 4, so 23: the new export starts
            // but cannot be finished.
            std::optional<test::FileSizeLimit> limit;
            if (c.limitSize) {
                limit.emplace(old.size() + 4);
                ASSERT_TRUE(limit->ok());
            }
            dialog.confirm(c.path);
        }
        QMessageBox *box = view->openAlert();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), tableText(QStringLiteral("log_export_failed_title")));
        const QString message = tableText(QStringLiteral("log_export_failed_message %@"));
        EXPECT_TRUE(box->informativeText().startsWith(message.left(message.indexOf(QStringLiteral("%@")))));
        // The table text holds the two-character placeholder %@. Text longer than the template
        // without it means that a reason was put in its place.
        EXPECT_GT(box->informativeText().size(), message.size() - 2) << "with the reason";
        EXPECT_FALSE(box->informativeText().contains(QStringLiteral("Unknown error")));
        if (!c.reason.isEmpty()) {
            EXPECT_TRUE(box->informativeText().contains(c.reason)) << box->informativeText().toStdString();
        }
        const QStringList lines = console.startingWith(QStringLiteral("❌ Log export failed: "));
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.first().contains(c.path));
        box->buttons().first()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(view->openAlert(), nullptr);
    }
    if (haveDevice) {
        // An export that wrote a temporary file and renamed it over the target would leave a
        // regular file here, or nothing.
        struct stat info
        {};
        ASSERT_EQ(::stat(QFile::encodeName(fullDevice).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device is still there";
    }
    EXPECT_EQ(readAll(existing), old) << "the old file is untouched";
    // Hidden files are listed as well, since a temporary file may begin with a dot. The folder and
    // the device do not count as files for this filter, so one name remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("existing.txt")})
        << "no temporary file left behind";
}

// Every control of the tab is a named button in the accessibility tree.
void collectButtons(QAccessibleInterface *node, QMap<QString, QAccessible::Role> &out)
{
    // Ends the recursion: an accessible parent may return null for a child.
    if (!node)
        return;
    // The segments may be exposed as check boxes or radio buttons rather than plain buttons, so
    // all three roles are taken. The map is keyed by name, so controls with the same name become
    // one entry.
    if (node->role() == QAccessible::Button || node->role() == QAccessible::CheckBox
        || node->role() == QAccessible::RadioButton)
        out.insert(node->text(QAccessible::Name), node->role());
    for (int i = 0; i < node->childCount(); ++i)
        collectButtons(node->child(i), out);
}

TEST_F(LogViewTest, EveryControlIsNamedAndWorksFromTheKeyboard)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    auto view = showView();
    QApplication::setActiveWindow(view.get());

    QMap<QString, QAccessible::Role> named;
    collectButtons(QAccessible::queryAccessibleInterface(view.get()), named);
    for (const char *key :
         {"log_filter_all", "log_filter_browser", "log_filter_email", "log_refresh", "log_export", "log_clear"})
        EXPECT_TRUE(named.contains(tableText(QString::fromLatin1(key)))) << key;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view->filterPicker())->text(QAccessible::Name),
              tableText(QStringLiteral("log_filter_label")));

    // Tab reaches the chosen segment and each button; the arrow keys move
    // between the segments, as in a group of radio buttons; Space works each.
    QList<QWidget *> controls{view->filterPicker()->segment(0), view->refreshButton(), view->exportButton(),
                              view->clearButton(), view->list()};
    QSet<QWidget *> reached;
    // Starts at the chosen segment and presses Tab twelve times, more than the five controls
    // expected, so there is room for other focus stops between them. Each widget is noted before
    // Tab moves on.
    view->filterPicker()->segment(0)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12; ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget *c : controls)
        EXPECT_TRUE(reached.contains(c)) << c->metaObject()->className() << " " << c->objectName().toStdString();

    // Two steps to the right, from segment 0 through 1 to 2. The second key goes to whatever has
    // the focus, so it also shows that the first one moved it.
    QTest::keyClick(view->filterPicker()->segment(0), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), view->filterPicker()->segment(2));
    EXPECT_EQ(view->filterType(), LogFilterType::Email);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), view->filterPicker()->segment(2)) << "the last segment stays";
    // The key is sent straight to the segment, whether or not it has the focus, and must choose it
    // as a click does.
    QTest::keyClick(view->filterPicker()->segment(0), Qt::Key_Space);
    EXPECT_EQ(view->filterType(), LogFilterType::All);
    QTest::keyClick(view->filterPicker()->segment(2), Qt::Key_Space);
    EXPECT_EQ(view->filterType(), LogFilterType::Email);
    EXPECT_EQ(shownCount(*view), 1);
    QTest::keyClick(view->exportButton(), Qt::Key_Space);
    EXPECT_EQ(dialog.opened, 1);
    QTest::keyClick(view->clearButton(), Qt::Key_Space);
    ASSERT_NE(view->openAlert(), nullptr);
    // Escape must act as the cancel button, so both entries remain, including the one the e-mail
    // filter hides.
    QTest::keyClick(view->openAlert(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->openAlert(), nullptr);
    EXPECT_EQ(log.getAllLogs().size(), 2) << "Escape is Cancel";
}

TEST_F(LogViewTest, AssistiveTechnologyReadsAListWithAnItemPerEntryAndTheArrowsMoveBetweenThem)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    record(ChangeLogType::Browser, QStringLiteral("B"), QStringLiteral("C"));
    auto view = showView();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(test::layOut(*view->list()));

    // Qt builds the accessible object for the list on request; this is the tree that screen
    // readers walk.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view->list());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), tableText(QStringLiteral("tab_log")));
    EXPECT_TRUE(list->state().focusable);
    // Exactly one child per entry: headers, the scroll bars or other helpers must not be counted
    // among the items.
    ASSERT_EQ(list->childCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface *item = list->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        const ChangeLogEntry &entry = view->listModel()->entry(i);
        const QString name = item->text(QAccessible::Name);
        // What the row shows, in the order it shows it.
        EXPECT_EQ(name, entry.message + QStringLiteral(", ")
                            + relativeTimeText(entry.timestamp, clock.now(), QLocale::system()) + QStringLiteral(", ")
                            + shortDateTimeText(entry.timestamp.toLocalTime(), QLocale::system()));
        names.append(name);
    }

    // Tab brings the focus to the first entry; the arrows move it.
    view->list()->setFocus(Qt::TabFocusReason);
    // Asks the accessible list which child has the focus, and gives a plain marker when there is
    // none, so a failure prints something readable.
    const auto focused = [&]() -> QString {
        QAccessibleInterface *child = list->focusChild();
        return child ? child->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    EXPECT_EQ(focused(), names[0]);
    // From entry 0 the expected path is 1, 2, 2, 1, 0: the second Down reaches the last entry, the
    // third stays there, and Home returns to the top.
    const struct
    {
        Qt::Key key;
        int entry;
    } moves[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Home, 0}};
    for (const auto &m : moves) {
        QTest::keyClick(view->list(), m.key);
        EXPECT_EQ(focused(), names[m.entry]) << m.key;
        // The focus that assistive technology sees and the list's own current index must move
        // together.
        EXPECT_EQ(view->list()->currentIndex().row(), m.entry);
    }
}

TEST_F(LogViewTest, TheCurrentEntryShowsAFocusRingForKeyboardFocusOnly)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    auto view = showView();
    QApplication::setActiveWindow(view.get());
    ChangeLogList *list = view->list();
    ASSERT_TRUE(test::layOut(*list));
    const QColor accent = theme::color(ThemeColor::Accent, list->palette());
    // The ring runs along the card's edge; the top edge holds nothing else.
    const auto ringShown = [&](int row) {
        QCoreApplication::processEvents();
        const QRect card = list->rowGeometry(row)->card;
        const QRect topEdge(card.left() + 12, card.top(), card.width() - 24, 2);
        return test::hasColour(list->viewport()->grab().toImage(), topEdge, accent, 40);
    };

    EXPECT_FALSE(ringShown(0)) << "no focus";
    list->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(list->hasKeyboardFocus());
    EXPECT_TRUE(ringShown(0));
    EXPECT_FALSE(ringShown(1));
    // The ring must leave the old row as well as appear on the new one, so both rows are checked.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_FALSE(ringShown(0));
    EXPECT_TRUE(ringShown(1));

    // A click moves the focus without a ring; a key brings it back.
    view->refreshButton()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(ringShown(1));
    // Row 1 was current, so the click on row 0 moves the current entry and gives the list the
    // focus, yet no ring may appear. The Down key after it goes from row 0 to row 1 and shows the
    // ring there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowGeometry(0)->card.center());
    EXPECT_TRUE(list->hasFocus());
    EXPECT_FALSE(ringShown(0));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(ringShown(1));
}

TEST_F(LogViewTest, AnUnbrokenLongWordWrapsInsideTheTab)
{
    const QString word =
        QStringLiteral("Averyveryverylongunbrokennameofamailclientthatgoesonandonandonforeverandeveraaaaaab");
    // Guards the premise: a shorter word might fit its line and would then test nothing.
    ASSERT_EQ(word.size(), 83);
    record(ChangeLogType::Email, QStringLiteral("Post"), word);
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    auto view = makeView();
    // The size of the settings window's tab area replaces the usual 550 by 500, since the wrapping
    // has to work at the width users get.
    view->resize(test::kTabArea);
    view->show();
    ChangeLogList *list = view->list();
    ASSERT_TRUE(test::layOut(*list));

    // The list, its scroll bar and every card stay inside the tab.
    EXPECT_LE(list->geometry().right(), view->rect().right());
    // The bar takes its width from the viewport, so the cards below are checked against the room
    // that is left beside it.
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "nothing lies beside the list";
    EXPECT_TRUE(test::drawsEntriesWhole(*list));
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const auto g = list->rowGeometry(row);
        ASSERT_TRUE(g);
        EXPECT_TRUE(list->viewport()->rect().contains(g->card));
        // How long ago keeps its place on the right.
        EXPECT_TRUE(test::hasInk(list->viewport()->grab().toImage(), g->relativeTime,
                                 theme::color(ThemeColor::ControlBackground, list->palette())));
    }
    // Row 1 is the long one, as the short browser change was recorded after it.
    const auto longRow = list->rowGeometry(1);
    EXPECT_GT(QFontMetrics(theme::font(TextStyle::Body)).horizontalAdvance(word), longRow->message.width())
        << "the word is wider than its line";
    // At least two lines high, so the word was broken and not cut off or shortened.
    EXPECT_GE(longRow->message.height(), 2 * QFontMetrics(theme::font(TextStyle::Body)).height());
}

TEST_F(LogViewTest, AMessageWrapsAgainWhenItsRelativeTimeGrowsLonger)
{
    // The message's room beside "1 second ago" and beside "59 seconds ago".
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    clock.advance(1s);
    auto view = showView();
    ChangeLogList *list = view->list();
    ASSERT_TRUE(test::layOut(*list));
    // The entry is 1 s old here and 59 s old after the next advance. The longer relative time
    // takes room from the message, and the two widths bound the text built below.
    const int wide = list->rowGeometry(0)->message.width();
    clock.advance(58s);
    ASSERT_TRUE(test::layOut(*list));
    const int narrow = list->rowGeometry(0)->message.width();
    ASSERT_LT(narrow, wide);

    // A message that fits the wider room on one line and not the narrower.
    const auto *delegate = static_cast<const ChangeLogEntryDelegate *>(list->itemDelegate());
    // Measured for the list as paint device, so the widths match its resolution.
    const QFontMetrics metrics(delegate->messageFont(), list);
    QString message = QStringLiteral("Browser changed from A to B");
    // Adds one letter at a time until the text is more than 2 pixels wider than the narrow room.
    // The assertion after the loop makes sure that it still fits the wide room with 2 to spare.
    while (metrics.horizontalAdvance(message) <= narrow + 2)
        message += QLatin1Char('x');
    ASSERT_LT(metrics.horizontalAdvance(message), wide - 2);
    // An older entry below it, to be moved down.
    settings.preset(LogManager::logsKey(),
                    test::storedLog({{ChangeLogType::Browser, message, clock.now().addSecs(-1)},
                                     {ChangeLogType::Email, QStringLiteral("Email client changed from P to Q"),
                                      clock.now().addDays(-3)}}));
    // The stored entries are read now, with the long message 1 s old again, so it starts in the
    // wide room on one line.
    view->refreshLogs();
    ASSERT_TRUE(test::layOut(*list));
    const int oneLine = list->rowGeometry(0)->message.height();
    EXPECT_LT(oneLine, 2 * metrics.height());

    // The age goes from 1 s to 59 s and the room shrinks to the narrow width. The row must be
    // measured again, and the entry below must move down, or drawsEntriesWhole finds one lying
    // over the other.
    clock.advance(58s);
    ASSERT_TRUE(test::layOut(*list));
    EXPECT_GE(list->rowGeometry(0)->message.height(), 2 * metrics.height()) << "wrapped";
    EXPECT_TRUE(test::drawsEntriesWhole(*list));
}

TEST_F(LogViewTest, ATickThatChangesNoHeightLeavesTheLayoutAlone)
{
    settings.preset(LogManager::logsKey(), test::storedLog(test::manyEntries(200, clock.now().addSecs(-10))));
    auto view = showView();
    ChangeLogList *list = view->list();
    ASSERT_TRUE(test::layOut(*list));
    // With the view at the end, the last row has a place on screen that a fresh layout would
    // disturb.
    list->scrollToBottom();
    QCoreApplication::processEvents();
    // These indexes stay usable through the tick as long as the model changes data and does not
    // reset itself.
    const QModelIndex first = view->listModel()->index(0);
    const QModelIndex last = view->listModel()->index(199);
    const QRect firstBefore = list->visualRect(first);
    const QRect lastBefore = list->visualRect(last);
    const QString before = first.data(ChangeLogListModel::RelativeTimeRole).toString();

    clock.advance(1s);
    // Two premises: the text did change, from 10 s to 11 s of age, and the row kept its height.
    // Without the first, an unchanged layout would prove nothing.
    ASSERT_NE(first.data(ChangeLogListModel::RelativeTimeRole).toString(), before);
    ASSERT_EQ(list->visualRect(first).height(), firstBefore.height());
    // Laid out again, the list would show its first rows only, for a few
    // turns of the event loop, and the rest blank.
    EXPECT_EQ(list->visualRect(last), lastBefore);
}

TEST_F(LogViewTest, ControlCharactersInStoredEntriesAreShownAndExportedCleaned)
{
    // Written by another program: the log itself never stores these.
    const QDateTime when = clock.now().addSecs(-60);
    // Writes straight to the store, past the log's own recording, so the raw characters are there
    // when the entries are read.
    settings.preset(
        LogManager::logsKey(),
        test::storedLog(
            {{ChangeLogType::Browser,
              QStringLiteral("Browser changed from Bad\u001b[31mName\u0007 to Line\nBreak\r\nHere"), when},
             {ChangeLogType::Email, QStringLiteral("Email client\u0000 changed\u2028again"), when.addSecs(-1)}}));
    // Escape, bell and NUL vanish, so the colour code leaves its visible part [31m. A line break
    // becomes one space, and so do the pair \r\n and the separator U+2028.
    const QStringList clean{QStringLiteral("Browser changed from Bad[31mName to Line Break Here"),
                            QStringLiteral("Email client changed again")};
    auto view = showView();
    ASSERT_TRUE(test::layOut(*view->list()));
    EXPECT_EQ(shownMessages(*view), clean);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view->list());
    EXPECT_TRUE(list->child(0)->text(QAccessible::Name).startsWith(clean[0]));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    view->exportLogs();
    dialog.confirm(path);
    const QList<ChangeLogEntry> all = log.getAllLogs();
    // Copies keep the stored timestamps and take the cleaned messages, so the expected lines
    // differ from the stored entries in their text alone.
    ChangeLogEntry first = all[0], second = all[1];
    first.message = clean[0];
    second.message = clean[1];
    EXPECT_EQ(readAll(path),
              (expectedLine(first, "BROWSER") + QStringLiteral("\n\n") + expectedLine(second, "EMAIL")).toUtf8());
}

TEST(LogExportDialogTest, TheDesktopDialogSavesPlainTextWithoutBlocking)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QWidget parent;
    parent.show();
    // Collects each path handed on, so the test sees both a missing call and a repeated one.
    QStringList chosen;
    fileDialogSaveChooser()(&parent, QStringLiteral("Kestrune-Log-3-14-26.txt"),
                            [&](const QString &path) { chosen.append(path); });
    // Returned at once, with the dialog on screen.
    auto *dialog = parent.findChild<QFileDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Not modal, so the settings window stays usable while the dialog is open.
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(dialog->mimeTypeFilters(), QStringList{QStringLiteral("text/plain")});
    EXPECT_TRUE(chosen.isEmpty());

    // Cancelled: nothing chosen, and the dialog goes away.
    QPointer<QFileDialog> cancelled = dialog;
    // Rejecting must not call the callback, and the dialog must delete itself; the deferred
    // deletion is delivered on the next line.
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cancelled.isNull());
    EXPECT_TRUE(chosen.isEmpty());

    // Confirmed: the chosen path is handed on.
    fileDialogSaveChooser()(&parent, QStringLiteral("log.txt"), [&](const QString &path) { chosen.append(path); });
    // The first dialog is already destroyed, so this search can find just the new one.
    dialog = parent.findChild<QFileDialog *>();
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(dir.path());
    dialog->selectFile(QStringLiteral("log.txt"));
    QMetaObject::invokeMethod(dialog, "accept");
    // One path in all: the cancelled dialog added nothing, and the confirmed one called back once.
    // The name already ends in .txt, so no second suffix is added.
    EXPECT_EQ(chosen, QStringList{dir.filePath(QStringLiteral("log.txt"))});
}

} // namespace
