/*
 * Drives the Log tab through its buttons, keys and public methods, over a real LogManager and
 * LanguageManager that stand on fake settings, console and clock. A test usually records changes
 * first and then shows the view, because the view reads the log when shown or refreshed and
 * afterwards works on the entries it holds. Exports pass through a fake save dialog whose answer
 * the test gives later, so what happens between question and answer can be tested. The last test
 * uses the desktop file dialog itself.
 */
#include "ui/settings/log/LogView.h"

#include "core/handlers/ChangeLog.h"
#include "core/handlers/ChangeLogExport.h"
#include "core/i18n/DateTimeText.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/RelativeTimeLabel.h"
#include "ui/kit/SegmentedPicker.h"
#include "ui/kit/SymbolView.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "TableText.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

QString tableText(const QString &key)
{
    return test::tableText(QStringLiteral("en"), key);
}

// Returns a marker for a file that can't be opened, so a missing file is not mistaken for an empty
// one when the result is compared with an empty array.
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
    QPointer<QWidget> parent;
    QString proposedName;
    std::function<void(const QString &)> chosen;

    // The returned function keeps a pointer to this object, so the fake must outlive each view
    // that was given it. In the fixture it is a member while the views are locals of the tests,
    // which gives that order.
    SaveFileChooser chooser()
    {
        return [this](QWidget *p, const QString &name, std::function<void(const QString &)> done) {
            ++opened;
            parent = p;
            proposedName = name;
            chosen = std::move(done);
        };
    }
    // Answers the open dialog once. The callback is moved out and the member cleared before the
    // call, so a second confirm without a new export fails, and the callback could open another
    // dialog without being overwritten afterwards.
    void confirm(const QString &path)
    {
        ASSERT_TRUE(chosen) << "the dialog was not opened";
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
        // Ten seconds between records give each entry its own timestamp, so newest first is a
        // clear order.
        clock.advance(10s);
        if (type == ChangeLogType::Browser)
            log.logBrowserChange(from, to);
        else
            log.logEmailChange(from, to);
    }

    // Makes the view without showing it, for the test that needs the state before the log is read.
    // The size is fixed so that the number of rows in the first batch does not depend on a default
    // size.
    std::unique_ptr<LogView> makeView()
    {
        auto view = std::make_unique<LogView>(log, language, console, clock, dialog.chooser());
        view->resize(550, 500);
        return view;
    }

    std::unique_ptr<LogView> showView()
    {
        auto view = makeView();
        view->show();
        return view;
    }

    // Reads the rows built so far, which for a long log are fewer than the entries that match the
    // filter.
    static QStringList shownMessages(const LogView &view)
    {
        QStringList out;
        for (const ChangeLogEntryRow *row : view.rows())
            out.append(row->entry().message);
        return out;
    }

    static QStringList messagesOf(const QList<ChangeLogEntry> &entries)
    {
        QStringList out;
        for (const ChangeLogEntry &e : entries)
            out.append(e.message);
        return out;
    }

    // Builds the expected export line apart from the export code, from the local time in the
    // system's locale, the kind and the stored message. It ends like "] BROWSER: Browser changed
    // from A to B", with no line break.
    static QString expectedLine(const ChangeLogEntry &e, const char *kind)
    {
        return QLatin1Char('[') + mediumDateTimeText(e.timestamp.toLocalTime(), QLocale::system())
               + QStringLiteral("] ") + QLatin1String(kind) + QStringLiteral(": ") + e.message;
    }

    // Declared first because log and language below are built from these three, and destroyed
    // after them.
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
    record(ChangeLogType::Email, QStringLiteral("Post"), QStringLiteral("<b>Quill</b> &amp;"));
    auto view = showView();

    const QList<ChangeLogEntryRow *> rows = view->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(view->emptyState()->isVisible());
    struct Want
    {
        QString message, symbol;
        ThemeColor colour;
    };
    // Newest first, so the e-mail change recorded second comes at index 0. Its name holds markup
    // and an entity, which must come out as typed and not be rendered.
    const Want want[] = {
        {QStringLiteral("Email client changed from Post to <b>Quill</b> &amp;"), QStringLiteral("envelope"),
         ThemeColor::Green},
        {QStringLiteral("Browser changed from Alpha to Beta"), QStringLiteral("globe"), ThemeColor::Blue},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto *message = rows[i]->findChild<PlainLabel *>(QStringLiteral("entryMessage"));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), want[i].message);
        EXPECT_EQ(message->textFormat(), Qt::PlainText);
        auto *symbol = rows[i]->findChild<SymbolView *>(QStringLiteral("entrySymbol"));
        EXPECT_EQ(symbol->symbol(), want[i].symbol);
        // The theme colour is looked up with the symbol's own palette, so the comparison holds for
        // whatever palette the test runs under.
        EXPECT_EQ(symbol->currentColor(), theme::color(want[i].colour, symbol->palette()));
        const ChangeLogEntry &entry = rows[i]->entry();
        EXPECT_EQ(rows[i]->findChild<PlainLabel *>(QStringLiteral("entryDateTime"))->text(),
                  shortDateTimeText(entry.timestamp.toLocalTime(), QLocale::system()));
        auto *relative = rows[i]->findChild<RelativeTimeLabel *>(QStringLiteral("entryRelativeTime"));
        // The relative label keeps the entry's timestamp itself, while the date label above is
        // compared as text in local time.
        EXPECT_EQ(relative->dateTime(), entry.timestamp);
        EXPECT_FALSE(relative->text().isEmpty());
    }
}

TEST_F(LogViewTest, ALongLogIsBuiltAsItIsScrolled)
{
    for (int i = 0; i < 150; ++i)
        record(ChangeLogType::Browser, QStringLiteral("A%1").arg(i), QStringLiteral("B"));
    auto view = showView();
    // The batch size is taken from the view and not written down here. The test only asks that it
    // lies between 1 and 149.
    const int first = int(view->rows().size());
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 150) << "not all at once";

    QScrollBar *bar = view->findChild<QScrollArea *>(QStringLiteral("logList"))->verticalScrollBar();
    // Scrolling to the end asks for the next batch. Pending events run first so that the bar's
    // maximum covers the rows just added. The limit of 20 rounds turns a list that stops growing
    // into a failed check below instead of an endless loop.
    for (int i = 0; i < 20 && view->rows().size() < 150; ++i) {
        QCoreApplication::processEvents();
        bar->setValue(bar->maximum());
    }
    const QList<ChangeLogEntryRow *> rows = view->rows();
    ASSERT_EQ(rows.size(), 150);
    const QList<ChangeLogEntry> all = log.getAllLogs();
    // Comparing ids in the log's own order finds entries skipped, repeated or swapped where two
    // batches meet.
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(rows[i]->entry().id, all[i].id) << i;

    // A new filter starts at the top with a first batch again.
    view->setFilterType(LogFilterType::Email);
    view->setFilterType(LogFilterType::Browser);
    EXPECT_EQ(view->rows().size(), first);
    EXPECT_EQ(bar->value(), 0);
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
    // The All segment comes last on purpose: getting three messages back after two narrower
    // filters shows that filtering does not drop the held entries. The fourth entry, recorded
    // after the view was shown, must appear in none of the cases.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.segment);
        QTest::mouseClick(view->filterPicker()->segment(c.segment), Qt::LeftButton);
        EXPECT_EQ(view->filterType(), c.filter);
        EXPECT_EQ(shownMessages(*view), c.messages);
        // The rows and the filtered list must agree, since the export is expected to write the
        // filtered entries.
        EXPECT_EQ(messagesOf(view->filteredLogs()), c.messages);
    }
}

TEST_F(LogViewTest, EmptyStatesForNoLogAndForAFilterThatMatchesNothing)
{
    auto empty = showView();
    EXPECT_TRUE(empty->emptyState()->isVisible());
    EXPECT_TRUE(empty->rows().isEmpty());
    EXPECT_EQ(empty->emptyState()->findChild<PlainLabel *>(QStringLiteral("logEmptyTitle"))->text(),
              tableText(QStringLiteral("log_empty_title")));
    EXPECT_EQ(empty->emptyState()->findChild<PlainLabel *>(QStringLiteral("logEmptyDescription"))->text(),
              tableText(QStringLiteral("log_empty_description")));
    // The three buttons stay usable with nothing in the log, so an empty export is possible.
    for (QPushButton *b : {empty->refreshButton(), empty->exportButton(), empty->clearButton()})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    empty.reset();

    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    auto view = showView();
    // The log holds one browser change, so the empty state here comes from the filter and not from
    // an empty log. Returning to All must bring the row back without a refresh.
    view->setFilterType(LogFilterType::Email);
    EXPECT_TRUE(view->emptyState()->isVisible());
    view->setFilterType(LogFilterType::All);
    EXPECT_FALSE(view->emptyState()->isVisible());
    EXPECT_EQ(view->rows().size(), 1);
}

TEST_F(LogViewTest, ReadsWhenShownAndOnRefreshOnly)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    auto view = makeView();
    EXPECT_TRUE(view->rows().isEmpty()) << "not on screen yet";
    view->show();
    EXPECT_EQ(view->rows().size(), 1);

    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    EXPECT_EQ(view->rows().size(), 1) << "the log publishes nothing";
    view->setFilterType(LogFilterType::Browser);
    QTest::mouseClick(view->refreshButton(), Qt::LeftButton);
    EXPECT_EQ(view->filterType(), LogFilterType::Browser) << "Refresh keeps the filter";
    view->setFilterType(LogFilterType::All);
    // The refresh was made under the Browser filter, yet the new e-mail entry appears once the
    // filter is lifted. A refresh therefore reads the whole log and not just the kind being shown.
    EXPECT_EQ(shownMessages(*view), (QStringList{QStringLiteral("Email client changed from P to Q"),
                                                 QStringLiteral("Browser changed from A to B")}));

    // The tab shown again is a new view: filter back at All, the log read anew.
    view->setFilterType(LogFilterType::Email);
    view.reset();
    auto again = showView();
    EXPECT_EQ(again->filterType(), LogFilterType::All);
    EXPECT_EQ(again->rows().size(), 2);
}

TEST_F(LogViewTest, ClearAsksWithoutBlockingAndClearsTheWholeLogOnlyOnYes)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    auto view = showView();
    // With this filter one row is shown while the log holds two entries, so the test can tell
    // clearing the log from clearing the visible list.
    view->setFilterType(LogFilterType::Browser);

    // No comes before yes, because the second round needs the two entries that the first must
    // leave in place.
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
        const QList<QAbstractButton *> buttons = box->buttons();
        QAbstractButton *yes = nullptr, *no = nullptr;
        // The buttons are found by their translated text, so the test does not depend on the order
        // in which the platform's style arranges them.
        for (QAbstractButton *b : buttons) {
            if (b->text() == tableText(QStringLiteral("log_clear_confirm_button")))
                yes = b;
            if (b->text() == tableText(QStringLiteral("log_clear_cancel_button")))
                no = b;
        }
        ASSERT_TRUE(yes && no);
        (confirm ? yes : no)->click();
        // Qt carries out deferred deletions when control returns to the event loop, and none is
        // running here. They are sent by hand so that a closed box is really gone before openAlert
        // is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(view->openAlert(), nullptr);
        if (!confirm) {
            EXPECT_EQ(log.getAllLogs().size(), 2);
            EXPECT_EQ(view->rows().size(), 1);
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
    // A QPointer turns null when its object is destroyed, so it can be asked about the box after
    // the view is gone. A plain pointer would dangle.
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
    // Newest first, the log reads R to S, Q to Ünïcode, A to B, P to Q. The browser change is thus
    // index 2, and the e-mail changes are 0, 1 and 3.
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
        // Each round writes to the same path. The Browser round puts one line where three stood,
        // so bytes left from the earlier export would break the comparison.
        const QString path = dir.filePath(QStringLiteral("export.txt"));
        dialog.confirm(path);
        QStringList lines;
        for (int i = 0; i < c.entries.size(); ++i)
            lines.append(expectedLine(all[c.entries[i]], c.kinds[i].toLatin1().constData()));
        const QByteArray bytes = readAll(path);
        // Entries are parted by one empty line, and none follows the last. Comparing bytes and not
        // text also fixes the encoding as UTF-8.
        EXPECT_EQ(bytes, lines.join(QStringLiteral("\n\n")).toUtf8());
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
        EXPECT_FALSE(bytes.endsWith('\n'));
    }
    EXPECT_EQ(dialog.opened, 3);
    EXPECT_EQ(dialog.parent, view.get());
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
    // The old content ends in line breaks that the new export lacks, so any remainder of it would
    // show in the comparison.
    ASSERT_TRUE(test::writeFile(path, "an older, longer export that must go entirely\n\n\n"));

    view->exportLogs();
    // The tab stays usable while the dialog is open.
    view->setFilterType(LogFilterType::Browser);
    dialog.confirm(path);
    EXPECT_EQ(readAll(path), expectedLine(log.getAllLogs().first(), "BROWSER").toUtf8()) << "replaced whole";

    // No entries: an empty file.
    view->setFilterType(LogFilterType::All);
    log.clearAllLogs();
    // Clearing the log directly does not reach the view, which would still export its held entries
    // without this refresh.
    view->refreshLogs();
    view->exportLogs();
    dialog.confirm(path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readAll(path), QByteArray());

    // The view gone before the answer: nothing is written, nothing breaks.
    const QString later = dir.filePath(QStringLiteral("later.txt"));
    view->exportLogs();
    view.reset();
    // The fake still holds the callback after the view is destroyed, as a dialog answered late
    // would. Calling it must neither touch the view nor create the file.
    dialog.confirm(later);
    EXPECT_FALSE(QFile::exists(later));
}

TEST_F(LogViewTest, TheProposedNameHoldsNoSlash)
{
    auto view = showView();
    view->exportLogs();
    // Today comes from the fake clock, which the view uses too, so the expected name does not
    // change with the real date.
    const QDate today = clock.now().date();
    EXPECT_EQ(dialog.proposedName,
              changeLogExportFileName(tableText(QStringLiteral("log_export_filename")), today, QLocale::system()));
    EXPECT_FALSE(dialog.proposedName.contains(QLatin1Char('/')));

    struct Case
    {
        const char *locale;
        const char *prefix;
        const char *name;
    };
    // Slashes become hyphens in the date and in the prefix alike: 3/14/26 gives 3-14-26, and "a/b"
    // gives "a-b". The German date has dots and passes through unchanged.
    const Case cases[] = {
        {"en_US", "Kestrune-Log", "Kestrune-Log-3-14-26.txt"},
        {"en_GB", "Kestrune-Log", "Kestrune-Log-14-03-2026.txt"},
        {"de_DE", "Kestrune-Protokoll", "Kestrune-Protokoll-14.03.26.txt"},
        {"en_US", "a/b", "a-b-3-14-26.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        // Checks the test's own premise: apart from the German case, the locale's short date must
        // contain a slash, or the replacement would not be exercised.
        EXPECT_TRUE(locale.toString(QDate(2026, 3, 14), QLocale::ShortFormat).contains(QLatin1Char('/'))
                    || QLatin1String(c.locale) == QLatin1String("de_DE"));
        EXPECT_EQ(changeLogExportFileName(QString::fromUtf8(c.prefix), QDate(2026, 3, 14), locale),
                  QString::fromUtf8(c.name));
    }
}

// Makes the next writes of this process fail past a few bytes, as a full
// disk does, also for root (who passes every permission check).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Going over the limit raises SIGXFSZ, whose default action ends the process. It is
        // ignored before the limit is lowered, so that the write fails with an error instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is changed. The hard limit keeps its value, so the destructor can
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the signal's old handling returns, so there is no moment with
        // a low limit and the default action in force.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

TEST_F(LogViewTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int i = 0; i < 5; ++i)
        record(ChangeLogType::Browser, QStringLiteral("Alpha Browser"), QStringLiteral("Beta Browser"));
    auto view = showView();
    const QByteArray old = "the previous export";
    const QString existing = dir.filePath(QStringLiteral("existing.txt"));
    ASSERT_TRUE(test::writeFile(existing, old));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));

    struct Case
    {
        const char *name;
        QString path;
        bool limitSize;
    };
    // Three ways for a write to fail that don't rest on permissions, so they also hold when the
    // tests run as root.
    const Case cases[] = {
        {"disk full", existing, true},
        {"a folder of that name", dir.filePath(QStringLiteral("folder.txt")), false},
        {"a folder that does not exist", dir.filePath(QStringLiteral("missing/log.txt")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        console.clear();
        view->exportLogs();
        {
            // The limit applies to the whole process, so it is kept to this block and ends right
            // after the write, before the checks below produce any output of their own.
            std::optional<FileSizeLimit> limit;
            if (c.limitSize) {
                // The old content is 19 bytes, so the limit is 23. The message of one entry alone
                // has 50 characters, and five entries are exported, so the write is sure to go
                // past it.
                limit.emplace(old.size() + 4);
                ASSERT_TRUE(limit->ok());
            }
            dialog.confirm(c.path);
        }
        QMessageBox *box = view->openAlert();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), tableText(QStringLiteral("log_export_failed_title")));
        // The table text holds a "%@" where the reason goes. The part before it must match
        // exactly, while the reason itself varies with the system and is only required to be
        // there.
        const QString message = tableText(QStringLiteral("log_export_failed_message %@"));
        EXPECT_TRUE(box->informativeText().startsWith(message.left(message.indexOf(QStringLiteral("%@")))));
        // Taking off the two characters of the placeholder gives the length with an empty reason,
        // so anything longer contains one.
        EXPECT_GT(box->informativeText().size(), message.size() - 2) << "with the reason";
        const QStringList lines = console.startingWith(QStringLiteral("❌ Log export failed: "));
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.first().contains(c.path));
        // The box is closed and deleted before the next case, so that openAlert can't hand back
        // the message of the previous failure.
        box->buttons().first()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(view->openAlert(), nullptr);
    }
    EXPECT_EQ(readAll(existing), old) << "the old file is untouched";
    // Hidden files are listed too, as a temporary file may have a name that starts with a dot. The
    // folder made above is left out because only files are asked for.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("existing.txt")})
        << "no temporary file left behind";
}

// Every control of the tab is a named button in the accessibility tree.
void collectButtons(QAccessibleInterface *node, QMap<QString, QAccessible::Role> &out)
{
    if (!node)
        return;
    // Check boxes count as well, since a checkable button may report that role. The map is keyed
    // by name, so two controls with the same name would appear as one.
    if (node->role() == QAccessible::Button || node->role() == QAccessible::CheckBox)
        out.insert(node->text(QAccessible::Name), node->role());
    for (int i = 0; i < node->childCount(); ++i)
        collectButtons(node->child(i), out);
}

TEST_F(LogViewTest, EveryControlIsNamedAndWorksFromTheKeyboard)
{
    record(ChangeLogType::Browser, QStringLiteral("A"), QStringLiteral("B"));
    record(ChangeLogType::Email, QStringLiteral("P"), QStringLiteral("Q"));
    auto view = showView();
    // Keyboard focus belongs to the active window. Without this, focusWidget could be null in the
    // Tab loop below.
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
                              view->clearButton()};
    QSet<QWidget *> reached;
    view->filterPicker()->segment(0)->setFocus(Qt::TabFocusReason);
    // Twelve steps are more than the four controls need, so other focusable widgets may lie in
    // between. The set records what was reached and leaves the order open.
    for (int i = 0; i < 12; ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget *c : controls)
        EXPECT_TRUE(reached.contains(c)) << qobject_cast<QAbstractButton *>(c)->text().toStdString();

    QTest::keyClick(view->filterPicker()->segment(0), Qt::Key_Right);
    // This key goes to whatever has the focus now, so the filter arrives at segment 2 only if the
    // first arrow key moved the focus to segment 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), view->filterPicker()->segment(2));
    EXPECT_EQ(view->filterType(), LogFilterType::Email);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), view->filterPicker()->segment(2)) << "the last segment stays";
    QTest::keyClick(view->filterPicker()->segment(0), Qt::Key_Space);
    EXPECT_EQ(view->filterType(), LogFilterType::All);
    QTest::keyClick(view->filterPicker()->segment(2), Qt::Key_Space);
    EXPECT_EQ(view->filterType(), LogFilterType::Email);
    EXPECT_EQ(view->rows().size(), 1);
    QTest::keyClick(view->exportButton(), Qt::Key_Space);
    EXPECT_EQ(dialog.opened, 1);
    QTest::keyClick(view->clearButton(), Qt::Key_Space);
    ASSERT_NE(view->openAlert(), nullptr);
    // Escape goes to the box itself and must count as the cancel answer, which leaves both entries
    // in the log.
    QTest::keyClick(view->openAlert(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->openAlert(), nullptr);
    EXPECT_EQ(log.getAllLogs().size(), 2) << "Escape is Cancel";
}

TEST(LogExportDialogTest, TheDesktopDialogSavesPlainTextWithoutBlocking)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QWidget parent;
    parent.show();
    QStringList chosen;
    fileDialogSaveChooser()(&parent, QStringLiteral("Kestrune-Log-3-14-26.txt"),
                            [&](const QString &path) { chosen.append(path); });
    // Returned at once, with the dialog on screen.
    auto *dialog = parent.findChild<QFileDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(dialog->mimeTypeFilters(), QStringList{QStringLiteral("text/plain")});
    EXPECT_TRUE(chosen.isEmpty());

    // Cancelled: nothing chosen, and the dialog goes away.
    QPointer<QFileDialog> cancelled = dialog;
    dialog->reject();
    // Deletes the cancelled dialog now. Otherwise the search after the second opening could find
    // the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cancelled.isNull());
    EXPECT_TRUE(chosen.isEmpty());

    // Confirmed: the chosen path is handed on.
    fileDialogSaveChooser()(&parent, QStringLiteral("log.txt"), [&](const QString &path) { chosen.append(path); });
    dialog = parent.findChild<QFileDialog *>();
    ASSERT_NE(dialog, nullptr);
    // The directory is set to the temporary one so that the full path expected below is known.
    dialog->setDirectory(dir.path());
    dialog->selectFile(QStringLiteral("log.txt"));
    // accept is a protected slot of QFileDialog, so it is called by name through the meta-object.
    // Within one thread the call runs at once, and the path can be checked on the next line.
    QMetaObject::invokeMethod(dialog, "accept");
    EXPECT_EQ(chosen, QStringList{dir.filePath(QStringLiteral("log.txt"))});
}

} // namespace
