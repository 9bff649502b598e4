// The Browser and the Email tab: one view over either handler manager, each
// case run on both.

#include "AccessibleEvents.h"
#include "HandlerTabTestSupport.h"
#include "TableText.h"
#include "WheelTurn.h"

#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Divider.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/RelativeTimeLabel.h"
#include "ui/kit/SwitchToggle.h"
#include "ui/kit/SymbolGroupBox.h"
#include "ui/kit/TintedButton.h"

#include "core/i18n/DateTimeText.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QMessageBox>
#include <QScrollArea>

#include <functional>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

const QString kAlpha = QStringLiteral("alpha.desktop");
const QString kBeta = QStringLiteral("beta.desktop");
// Not installed by any test here; it stands for a stored target whose application is gone.
const QString kGone = QStringLiteral("gone.desktop");
// Both names pass either manager's detection.
const QString kAlphaName = QStringLiteral("Alpha Kiwi Browser");
const QString kBetaName = QStringLiteral("Beta Kiwi Browser");

// Two installed handlers, Alpha the current default.
class Desk : public TabEnv
{
public:
    // The handlers are in place before a manager exists, so a test can still add entries or preset
    // settings before it calls build() or show(). show() alone is enough to get a manager; build()
    // is for tests that need one before the tab appears.
    explicit Desk(const Twin &twin)
        : TabEnv(twin)
    {
        install(kAlpha, kAlphaName);
        install(kBeta, kBetaName);
        makeDefault(kAlpha);
    }

    // Puts the record straight into the store, past the manager's setter, so it counts as no
    // choice of the user. The tests call it before the manager is built, as if it were left from
    // an earlier run.
    void storeTarget(const QString &id, const QString &name)
    {
        settings.preset(cfg.keys.target.key, cfg.encodeRecord(entry(id, name)));
    }
    // Writes of the manager's settings and events from here on (the
    // language manager stores its choice in the same store).
    void startCounting()
    {
        // The key list is copied into the lambda because the connection outlives this call. The
        // previous connection is dropped first; otherwise a second call would count each write
        // twice.
        const QStringList keys = cfg.keys.keys();
        managerWrites = 0;
        QObject::disconnect(counting);
        counting = QObject::connect(&settings, &SettingsStore::changed, &settings, [this, keys](const QString &key) {
            if (keys.contains(key))
                ++managerWrites;
        });
        analytics.clear();
    }
    int writes() const { return managerWrites; }
    // Counts the twin's own set event since startCounting(), which empties the recorded analytics.
    int setEvents() const { return int(analytics.named(twin.setEvent()).size()); }
    // A choice in a picker as a user makes it: the popup's activation.
    static void choose(QComboBox *picker, int index)
    {
        // QComboBox does not emit activated for an index set from code, so it is emitted by hand.
        // Choosing the current index again then still sends activated although nothing in the
        // picker changes, just as a click on the chosen entry does.
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }
    // findText gives -1 for a name that is not in the list, which would clear the picker, so the
    // name must be that of a listed entry.
    void chooseTarget(const QString &name) { choose(tab->targetPicker(), tab->targetPicker()->findText(name)); }
    void changeLanguage(AppLanguage l)
    {
        // The test clock moves only when told to. The 100 ms give work that the language change
        // has put off a chance to run before the caller looks at the tab.
        language.setCurrentLanguage(l);
        clock.advance(100ms);
    }
    std::optional<QString> storedTargetId() const
    {
        // Asks the manager, not the picker or the tab's own selection, so a test can tell what was
        // stored from what is merely shown.
        const std::optional<HandlerEntry> t = manager->target();
        return t ? std::optional<QString>(t->bundleIdentifier) : std::nullopt;
    }
    // Which of the three selection states shows.
    QString status() const
    {
        // The order matters little while one row shows at a time, but the last answer is a
        // fallback: with nothing selected both rows are hidden and the result is still "set now".
        // Use selectionShown() to tell that case apart.
        if (!tab->alreadyDefaultRow()->isVisibleTo(tab))
            return tab->waitingRow()->isVisibleTo(tab) ? QStringLiteral("waiting") : QStringLiteral("set now");
        return QStringLiteral("already default");
    }
    bool selectionShown() const { return tab->bundleIdLabel()->isVisibleTo(tab); }

    int managerWrites = 0;
    QMetaObject::Connection counting;
};

class HandlerTabTest : public ::testing::TestWithParam<Twin>
{
protected:
    const Twin &twin() const { return GetParam(); }
};

// ------------------------------------------------------- setter call counts

struct CountCase
{
    const char *name;
    // True stores Beta as the target before the manager is built, while Alpha stays the system
    // default.
    bool storedTarget;
    std::function<void(Desk &)> act;
    int writes;
    int setEvents;
    // Without a value no target may be left stored, and the picker is then expected to show its
    // "none" entry.
    std::optional<QString> targetAfter;
};

TEST_P(HandlerTabTest, OnlyAUsersChoiceCallsTheTargetSetterAndThenOnce)
{
    // Counting starts after build() but before show(), so a setter call made while the picker is
    // filled would show up as a write. Rows with 0 writes are about that; the rows with a choice
    // tell a new target from the same one again.
    const std::vector<CountCase> cases = {
        {"fresh show with a stored target", true, [](Desk &) {}, 0, 0, kBeta},
        {"fresh show without a target", false, [](Desk &) {}, 0, 0, std::nullopt},
        {"shown afresh a second time", true,
         [](Desk &d) {
             // The second show() fills the pickers anew, which must no more look like a choice
             // than the first did.
             d.hide();
             d.show();
         },
         0, 0, kBeta},
        {"rebuilds after manager changes", true,
         [](Desk &d) {
             // Changes to the default and to the snooze make the tab rebuild without touching the
             // settings that are counted, so the expected number of writes stays 0.
             d.makeDefault(kBeta);
             d.manager->refresh();
             d.manager->snoozeMonitoring();
             d.manager->resetSnooze();
         },
         0, 0, kBeta},
        {"language change", true, [](Desk &d) { d.changeLanguage(AppLanguage::German); }, 0, 0, kBeta},
        {"user chooses another entry", true, [](Desk &d) { d.chooseTarget(kAlphaName); }, 1, 1, kAlpha},
        {"user chooses the first target", false, [](Desk &d) { d.chooseTarget(kBetaName); }, 1, 1, kBeta},
        {"user chooses the chosen entry again", true, [](Desk &d) { d.chooseTarget(kBetaName); }, 0, 0, kBeta},
        {"user chooses none", true, [](Desk &d) { Desk::choose(d.tab->targetPicker(), 0); }, 1, 0, std::nullopt},
    };
    for (const CountCase &c : cases) {
        SCOPED_TRACE(c.name);
        Desk d(twin());
        if (c.storedTarget)
            d.storeTarget(kBeta, kBetaName);
        d.build();
        d.startCounting();
        d.show();
        c.act(d);
        EXPECT_EQ(d.writes(), c.writes);
        // Clearing the target is a write without an event: "user chooses none" expects 1 and 0,
        // while choosing another entry expects 1 and 1.
        EXPECT_EQ(d.setEvents(), c.setEvents);
        EXPECT_EQ(d.storedTargetId(), c.targetAfter);
        // The picker shows what is stored.
        const QString shown = d.tab->targetPicker()->currentText();
        EXPECT_EQ(shown,
                  c.targetAfter ? (*c.targetAfter == kAlpha ? kAlphaName : kBetaName) : d.text(HandlerTabText::None));
    }
}

struct ControlCase
{
    const char *name;
    std::function<void(HandlerTab &)> act;
    // Enum settings are read as their raw text, such as "daily" or "4hours", so that one QVariant
    // comparison serves both switches and pickers.
    std::function<QVariant(HandlerManager &)> read;
    // Has to differ from the value the setting starts with. The switches start on, so one click
    // must give false.
    QVariant expected;
};

TEST_P(HandlerTabTest, EachControlCallsItsSetterOnceWithTheNewValue)
{
    const std::vector<ControlCase> cases = {
        {"monitoring switch", [](HandlerTab &t) { t.monitoringSwitch()->click(); },
         [](HandlerManager &m) { return QVariant(m.monitoringEnabled()); }, false},
        {"interval picker",
         [](HandlerTab &t) {
             // The picker lists the intervals in the order of allCheckIntervals(), so the position
             // there is the index to choose.
             Desk::choose(t.intervalPicker(), int(allCheckIntervals().indexOf(CheckInterval::Daily)));
         },
         [](HandlerManager &m) { return QVariant(toRawValue(m.checkInterval())); }, QStringLiteral("daily")},
        {"login switch", [](HandlerTab &t) { t.loginSwitch()->click(); },
         [](HandlerManager &m) { return QVariant(m.checkOnLogin()); }, false},
        {"wake switch", [](HandlerTab &t) { t.wakeSwitch()->click(); },
         [](HandlerManager &m) { return QVariant(m.checkOnWake()); }, false},
        {"unlock switch", [](HandlerTab &t) { t.unlockSwitch()->click(); },
         [](HandlerManager &m) { return QVariant(m.checkOnUnlock()); }, false},
        {"snooze picker",
         [](HandlerTab &t) {
             Desk::choose(t.snoozePicker(), int(allSnoozeDurations().indexOf(SnoozeDuration::FourHours)));
         },
         [](HandlerManager &m) { return QVariant(toRawValue(m.snoozeDuration())); }, QStringLiteral("4hours")},
    };
    for (const ControlCase &c : cases) {
        SCOPED_TRACE(c.name);
        Desk d(twin());
        // Without a target the monitoring switch is disabled and click() would do nothing, so one
        // is stored for all the cases.
        d.storeTarget(kBeta, kBetaName);
        d.show();
        // Counting begins after the tab is shown, which leaves only the writes of the control
        // itself.
        d.startCounting();
        c.act(*d.tab);
        EXPECT_EQ(d.writes(), 1);
        EXPECT_EQ(c.read(*d.manager), c.expected);
    }
    // Choosing what a picker already shows is no change.
    Desk d(twin());
    d.show();
    d.startCounting();
    // choose() emits activated even for the current index, so the 0 expected below cannot come
    // from a signal that was never sent; the value has to be recognised as unchanged.
    Desk::choose(d.tab->intervalPicker(), d.tab->intervalPicker()->currentIndex());
    Desk::choose(d.tab->snoozePicker(), d.tab->snoozePicker()->currentIndex());
    EXPECT_EQ(d.writes(), 0);
}

// ----------------------------------------------------------------- target

TEST_P(HandlerTabTest, AStoredTargetIsShownAsTheChosenEntryByItsIdAlone)
{
    Desk d(twin());
    // The stored name differs from the installed one. If the picker matched by name, it would not
    // find Beta.
    d.storeTarget(kBeta, QStringLiteral("An older name"));
    HandlerTab &tab = d.show();
    EXPECT_EQ(tab.targetPicker()->currentText(), kBetaName);
    EXPECT_TRUE(d.selectionShown());
    EXPECT_EQ(tab.bundleIdLabel()->text(), fillPlaceholders(d.text(HandlerTabText::BundleId), {kBeta}));
    // The ID line and the status belong to the selection, Beta, whereas the system default is
    // still Alpha; that is why set-now is offered.
    EXPECT_EQ(d.status(), QStringLiteral("set now"));
    // The "none" entry comes first, then the installed list in order.
    ASSERT_EQ(tab.targetPicker()->count(), 3);
    EXPECT_EQ(tab.targetPicker()->itemText(0), d.text(HandlerTabText::None));
    EXPECT_EQ(tab.targetPicker()->itemText(1), kAlphaName);
    EXPECT_EQ(tab.targetPicker()->itemText(2), kBetaName);
}

TEST_P(HandlerTabTest, AStoredTargetThatIsNotInstalledStaysStoredAndShown)
{
    Desk d(twin());
    d.storeTarget(kGone, QStringLiteral("Gone App"));
    d.build();
    d.startCounting();
    // Index 0 would mean that the user chose "none", and a later activation could then be taken
    // for a cleared target; -1 leaves the choice open.
    HandlerTab &tab = d.show();
    // No entry looks chosen, not even "none"; the stored name stands in.
    EXPECT_EQ(tab.targetPicker()->currentIndex(), -1);
    EXPECT_EQ(tab.targetPicker()->placeholderText(), QStringLiteral("Gone App"));
    EXPECT_TRUE(d.selectionShown());
    EXPECT_EQ(tab.bundleIdLabel()->text(), fillPlaceholders(d.text(HandlerTabText::BundleId), {kGone}));
    EXPECT_EQ(d.status(), QStringLiteral("set now"));
    // A missing application is no failure until the user asks for the change; the label belongs to
    // an attempt.
    EXPECT_FALSE(tab.setFailedLabel()->isVisibleTo(&tab));

    // Rebuilds keep it.
    d.manager->refresh();
    d.changeLanguage(AppLanguage::Italian);
    EXPECT_EQ(d.storedTargetId(), kGone);
    EXPECT_EQ(d.writes(), 0);

    // Set now is refused at once and says so where the button is.
    tab.setNowButton()->click();
    EXPECT_EQ(d.status(), QStringLiteral("set now"));
    EXPECT_TRUE(tab.setFailedLabel()->isVisibleTo(&tab));
    EXPECT_EQ(tab.setFailedLabel()->text(), d.text(HandlerTabText::SetFailed));
    // The empty call list shows that the attempt ended before anything was asked of the registry.
    EXPECT_TRUE(d.registry.setCalls().isEmpty());
}

TEST_P(HandlerTabTest, ChoosingNoneHidesTheIdLineAndTheStatus)
{
    Desk d(twin());
    d.storeTarget(kBeta, kBetaName);
    HandlerTab &tab = d.show();
    ASSERT_TRUE(d.selectionShown());
    Desk::choose(tab.targetPicker(), 0);
    EXPECT_FALSE(d.selectionShown());
    EXPECT_FALSE(tab.setNowButton()->isVisibleTo(&tab));
    EXPECT_FALSE(d.storedTargetId().has_value());
    // The tab's own selection and the manager's stored target are separate values, and both must
    // be gone after "none".
    EXPECT_EQ(tab.selection(), std::nullopt);
}

TEST_P(HandlerTabTest, WithNoHandlerInstalledOnlyTheEmptyTextAndDescriptionShow)
{
    // A bare TabEnv is used because Desk would install two handlers. The stored target makes the
    // case harder: its ID line and set-now button must stay hidden although a target is stored.
    TabEnv e(twin());
    e.settings.preset(e.cfg.keys.target.key, e.cfg.encodeRecord(e.entry(kBeta, kBetaName)));
    e.build();
    // Counts writes of any key, not only the manager's, so merely showing the tab may not touch
    // the store at all.
    const int before = e.settings.writeCount();
    HandlerTab &tab = e.show();
    EXPECT_TRUE(tab.noHandlersLabel()->isVisibleTo(&tab));
    EXPECT_EQ(tab.noHandlersLabel()->text(), e.text(HandlerTabText::NoHandlers));
    EXPECT_TRUE(tab.noHandlersLabel()->font().italic());
    EXPECT_FALSE(tab.targetPicker()->isVisibleTo(&tab));
    EXPECT_FALSE(tab.bundleIdLabel()->isVisibleTo(&tab));
    EXPECT_FALSE(tab.setNowButton()->isVisibleTo(&tab));
    EXPECT_FALSE(tab.currentNameLabel()->isVisibleTo(&tab));
    EXPECT_EQ(e.settings.writeCount(), before);

    tab.refreshButton()->click();
    ASSERT_TRUE(tab.isRefreshAlertShown());
    // An empty scan still raises the alert, with 0 as the number found.
    EXPECT_EQ(tab.refreshAlert()->informativeText(),
              fillPlaceholders(e.text(HandlerTabText::RefreshAlertMessage), {QStringLiteral("0")}));
    tab.refreshAlert()->close();
}

// ------------------------------------------------------- selection status

struct StatusCase
{
    const char *name;
    QString currentDefault; // empty: none
    bool changing;
    // Compared with what Desk::status() returns, so it has to be one of its three texts.
    const char *expected;
};

// The cases pair each default with and without a running change to fix the order of precedence:
// being the default wins over waiting, and waiting wins over set-now.
TEST_P(HandlerTabTest, SelectionStatusTakesTheFirstCaseThatHolds)
{
    const std::vector<StatusCase> cases = {
        {"selected is the default", kBeta, false, "already default"},
        {"selected is the default while a change runs", kBeta, true, "already default"},
        {"another default, a change runs", kAlpha, true, "waiting"},
        {"another default", kAlpha, false, "set now"},
        // A default with no desktop entry is never the selected one.
        {"an unknown default", QStringLiteral("orphan.desktop"), false, "set now"},
        {"an unknown default while a change runs", QStringLiteral("orphan.desktop"), true, "waiting"},
    };
    for (const StatusCase &c : cases) {
        SCOPED_TRACE(c.name);
        Desk d(twin());
        d.storeTarget(kBeta, kBetaName);
        if (c.currentDefault == QStringLiteral("orphan.desktop")) {
            // makeDefault() is for handlers that are installed. A default without a desktop entry
            // has to be put in for each scheme directly, which replaces the Alpha that Desk has
            // set.
            for (const QString &s : d.twin.schemes())
                d.registry.setDefaultWithoutEntry(s, c.currentDefault);
        } else {
            d.makeDefault(c.currentDefault);
        }
        // A request that never takes hold keeps the change running.
        d.registry.setStatus(RegistryStatus{5, QStringLiteral("refused")});
        d.build();
        HandlerTab &tab = d.show();
        if (c.changing) {
            // The change asks for Alpha although Beta is selected. Waiting therefore follows from
            // the manager being busy, not from a request for the selected handler.
            d.manager->setDefault(d.entry(kAlpha, kAlphaName));
            ASSERT_TRUE(d.manager->isChanging());
        }
        EXPECT_EQ(d.status().toStdString(), c.expected);
        // The line with the current default's name shows for the orphan default too, which has no
        // desktop entry to take a name from.
        EXPECT_TRUE(tab.currentNameLabel()->isVisibleTo(&tab));
        d.manager->cancelChange();
        // The confirmation starts some time after the request, even when the change has been
        // cancelled. Waiting for it here keeps it from arriving after the desk is gone; cases
        // without a change expect none.
        ASSERT_TRUE(d.waitForPollStart(c.changing ? 1 : 0));
    }
}

// "Already default" is the manager's rule: another ID of the program that
// holds the default is that application, and set-now is not offered.
TEST_P(HandlerTabTest, AlreadyDefaultAsksTheManagersRule)
{
    for (const twoids::Case &c : twoids::cases()) {
        SCOPED_TRACE(c.name);
        TabEnv e(twin());
        twoids::install(e.registry, twin());
        e.makeDefault(c.current);
        e.settings.preset(e.cfg.keys.target.key, e.cfg.encodeRecord(e.entry(c.target, twoids::kKiwiName)));
        HandlerTab &tab = e.show();
        // The row and the button exclude each other, so exactly one of the two shows for the
        // selected target. c.targetCurrent says whether c.target counts as the same program as
        // c.current.
        EXPECT_EQ(tab.alreadyDefaultRow()->isVisibleTo(&tab), c.targetCurrent);
        EXPECT_EQ(tab.setNowButton()->isVisibleTo(&tab), !c.targetCurrent);
    }
}

TEST_P(HandlerTabTest, SetNowWaitsWithAStopButtonAndEndsAlreadyDefault)
{
    Desk d(twin());
    d.storeTarget(kBeta, kBetaName);
    HandlerTab &tab = d.show();
    tab.setNowButton()->click();
    EXPECT_EQ(d.status(), QStringLiteral("waiting"));
    EXPECT_TRUE(tab.busyIndicator()->isAnimating());
    EXPECT_EQ(tab.busyIndicator()->accessibleName(), d.text(HandlerTabText::WaitingPrompt));
    // The clock may be advanced only after the confirmation has started. A second spent earlier
    // would pass before anything is there to measure it, and the status would stay "waiting".
    ASSERT_TRUE(d.waitForPollStart());
    d.clock.advance(1s);
    // The registry takes the change in this test, so the check one second later finds Beta as the
    // default and ends the wait.
    EXPECT_EQ(d.status(), QStringLiteral("already default"));
    EXPECT_FALSE(tab.busyIndicator()->isAnimating());
    EXPECT_EQ(tab.currentNameLabel()->text(), kBetaName);
}

TEST_P(HandlerTabTest, StopEndsTheWaitAndARunOutRequestSaysSo)
{
    Desk d(twin());
    d.storeTarget(kBeta, kBetaName);
    // The request has no effect and does not count as refused, so the wait ends only by the stop
    // button or by running out of time.
    d.registry.setStatus(RegistryStatus{5, QStringLiteral("refused")});
    HandlerTab &tab = d.show();

    tab.setNowButton()->click();
    ASSERT_EQ(d.status(), QStringLiteral("waiting"));
    tab.stopButton()->click();
    EXPECT_EQ(d.status(), QStringLiteral("set now"));
    EXPECT_FALSE(d.manager->isChanging());
    // Stopping is the user's own decision and must not be reported as a failure.
    EXPECT_FALSE(tab.setFailedLabel()->isVisibleTo(&tab));
    ASSERT_TRUE(d.waitForPollStart());

    tab.setNowButton()->click();
    // The number is a running total for the desk: the first attempt, stopped above, counts as one
    // start and this attempt as the second.
    ASSERT_TRUE(d.waitForPollStart(2));
    // At 59 seconds the request still waits, and one more second ends it, so the limit is pinned
    // at 60 seconds from the start of the confirmation.
    d.clock.advance(59s);
    EXPECT_EQ(d.status(), QStringLiteral("waiting"));
    d.clock.advance(1s);
    EXPECT_EQ(d.status(), QStringLiteral("set now"));
    EXPECT_TRUE(tab.setFailedLabel()->isVisibleTo(&tab));

    // The failure is about that handler only.
    d.chooseTarget(kAlphaName);
    EXPECT_EQ(d.status(), QStringLiteral("already default"));
    // Alpha was the default and hid the failure line in any case. Moving the default to Beta
    // brings Alpha back to "set now", where a failure wrongly kept from Beta would be visible.
    d.makeDefault(kBeta);
    d.manager->refresh();
    EXPECT_EQ(d.status(), QStringLiteral("set now"));
    EXPECT_FALSE(tab.setFailedLabel()->isVisibleTo(&tab));
}

TEST_P(HandlerTabTest, TheWaitAndAFailureAreToldToScreenReadersWithTheButtons)
{
    Desk d(twin());
    d.storeTarget(kBeta, kBetaName);
    d.registry.setStatus(RegistryStatus{5, QStringLiteral("refused")});
    HandlerTab &tab = d.show();
    // Recording starts after the tab has been shown, so that descriptions set during the first
    // display are not mixed with those of the attempt.
    AccessibleEvents events;

    tab.setNowButton()->click();
    ASSERT_EQ(d.status(), QStringLiteral("waiting"));
    // The waiting row replaces the set-now button, so the news is attached to the stop button.
    // value(0) gives an empty text when nothing was announced, and the comparison then fails
    // without reading past the list.
    EXPECT_EQ(events.descriptionsOf(tab.stopButton()).value(0), d.text(HandlerTabText::WaitingPrompt));
    ASSERT_TRUE(d.waitForPollStart());
    d.clock.advance(60s);
    ASSERT_EQ(d.status(), QStringLiteral("set now"));
    // The event shows that the failure was announced; the description checked next shows that it
    // can still be read later, when the user returns to the button.
    EXPECT_TRUE(events.descriptionsOf(tab.setNowButton()).contains(d.text(HandlerTabText::SetFailed)));
    EXPECT_EQ(tab.setNowButton()->accessibleDescription(), d.text(HandlerTabText::SetFailed));
    // The waiting text has to leave the stop button with the wait, or the next attempt would set
    // the same text again with no change to announce.
    EXPECT_EQ(tab.stopButton()->accessibleDescription(), QString());

    // A new attempt takes the failure away.
    tab.setNowButton()->click();
    EXPECT_EQ(tab.setNowButton()->accessibleDescription(), QString());
}

TEST_P(HandlerTabTest, ARefusedWriteSaysSoAtOnceWithTheSystemsReason)
{
    Desk d(twin());
    d.storeTarget(kBeta, kBetaName);
    RegistryStatus refused{1,
                           QStringLiteral("mimeapps.list cannot be read: /home/x/.config/mimeapps.list; not changed")};
    // With this flag the request ends as soon as the answer is in. Other tests leave it unset to
    // keep a change running.
    refused.refused = true;
    d.registry.setStatus(refused);
    HandlerTab &tab = d.show();
    tab.setNowButton()->click();
    // The answer is not there yet when click() returns, so the test waits until the manager has
    // taken it in.
    ASSERT_TRUE(waitUntil([&] { return !d.manager->isChanging(); }));
    EXPECT_EQ(d.status(), QStringLiteral("set now"));
    EXPECT_TRUE(tab.setFailedLabel()->isVisibleTo(&tab));
    ASSERT_TRUE(tab.setFailedReasonLabel()->isVisibleTo(&tab));
    EXPECT_EQ(tab.setFailedReasonLabel()->text(), refused.message);
    // The message holds a path and words from outside the program; as plain text nothing in it can
    // be read as markup.
    EXPECT_EQ(tab.setFailedReasonLabel()->textFormat(), Qt::PlainText);
    // Only the end is compared, which allows the general failure text to stand in front of the
    // reason.
    EXPECT_TRUE(tab.setNowButton()->accessibleDescription().endsWith(refused.message)) << "a screen reader hears why";
    // A refused write has nothing to confirm, so the line that marks the start of a confirmation
    // must be missing from the console.
    EXPECT_FALSE(d.console.contains(d.twin.pollStartLine()));

    // Another choice is not what failed.
    d.chooseTarget(kAlphaName);
    EXPECT_FALSE(tab.setFailedLabel()->isVisibleTo(&tab));
    EXPECT_FALSE(tab.setFailedReasonLabel()->isVisibleTo(&tab));
}

// The picker stays in use while a change runs: the waiting row is about the
// manager's request, whichever entry is chosen meanwhile.
TEST_P(HandlerTabTest, ThePickerCanBeUsedWhileAChangeRuns)
{
    Desk d(twin());
    d.storeTarget(kBeta, kBetaName);
    // A request that never takes hold keeps the change running.
    d.registry.setStatus(RegistryStatus{5, QStringLiteral("no effect")});
    HandlerTab &tab = d.show();
    tab.setNowButton()->click();
    ASSERT_TRUE(d.manager->isChanging());
    EXPECT_TRUE(tab.targetPicker()->isEnabled());

    d.startCounting();
    d.chooseTarget(kAlphaName);
    EXPECT_EQ(d.storedTargetId(), kAlpha);
    EXPECT_EQ(d.writes(), 1);
    // Alpha is the default all along, and that comes before waiting in the status, although the
    // change to Beta still runs.
    EXPECT_EQ(d.status(), QStringLiteral("already default"));
    d.chooseTarget(kBetaName);
    // Back on Beta the waiting row returns by itself: choosing another entry did not cancel the
    // request.
    EXPECT_EQ(d.status(), QStringLiteral("waiting"));
    EXPECT_TRUE(tab.targetPicker()->isEnabled());
    d.manager->cancelChange();
    ASSERT_TRUE(d.waitForPollStart());
}

// Each button calls its one operation of the manager and writes no setting:
// set-now does not store the target again, reset-snooze leaves monitoring
// as it is.
TEST_P(HandlerTabTest, EachButtonDoesItsOneThingAndWritesNoSetting)
{
    struct ButtonCase
    {
        const char *name;
        // Brings the tab to a state in which the button shows. It runs before counting starts, so
        // its own effects are not charged to the button.
        std::function<void(Desk &)> before;
        std::function<TintedButton *(HandlerTab &)> button;
        std::function<bool(Desk &)> done;
        // The stop case has 1 as well, from the set-now click in its before step.
        int polls; // confirmations the case starts
    };
    const std::vector<ButtonCase> cases = {
        {"set now", [](Desk &) {}, [](HandlerTab &t) { return t.setNowButton(); },
         [](Desk &d) { return d.manager->isChanging(); }, 1},
        {"stop", [](Desk &d) { d.tab->setNowButton()->click(); }, [](HandlerTab &t) { return t.stopButton(); },
         [](Desk &d) { return !d.manager->isChanging() && d.console.contains(d.twin.cancelLine()); }, 1},
        {"reset snooze", [](Desk &d) { d.manager->snoozeMonitoring(); },
         [](HandlerTab &t) { return t.resetSnoozeButton(); }, [](Desk &d) { return !d.manager->isSnoozed(); }, 0},
        {"refresh", [](Desk &) {}, [](HandlerTab &t) { return t.refreshButton(); },
         [](Desk &d) { return d.tab->isRefreshAlertShown(); }, 0},
    };
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(c.name);
        Desk d(twin());
        d.storeTarget(kBeta, kBetaName);
        // The request must have no effect, or the change could finish and take the stop button
        // away before it is clicked.
        d.registry.setStatus(RegistryStatus{5, QStringLiteral("no effect")});
        HandlerTab &tab = d.show();
        c.before(d);
        TintedButton *button = c.button(tab);
        ASSERT_TRUE(button->isVisibleTo(&tab));
        d.startCounting();
        button->click();
        EXPECT_TRUE(c.done(d));
        EXPECT_EQ(d.writes(), 0);
        EXPECT_EQ(d.setEvents(), 0);
        EXPECT_EQ(d.storedTargetId(), kBeta);
        EXPECT_TRUE(d.manager->monitoringEnabled());
        // The alert exists only in the refresh case and is closed so that it does not stay open
        // into the next one.
        if (tab.refreshAlert())
            tab.refreshAlert()->close();
        // Ends the change that the set-now case leaves running; in the other cases none is running
        // any more.
        d.manager->cancelChange();
        ASSERT_TRUE(d.waitForPollStart(c.polls));
    }
}

// The target picker is at most 300 wide in the Browser tab and 250 in the
// Email tab, the interval and snooze pickers at most 200 and 200; a long
// name reaches the cap and goes no further.
TEST_P(HandlerTabTest, ThePickersKeepTheirWidthsWhateverTheNames)
{
    struct Cap
    {
        int width;
        // True when the minimum width equals the cap too, so the picker cannot get narrower. The
        // Email tab's target picker is 250 wide in any case, while the one in the Browser tab may
        // be anything up to 300.
        bool exact;
    };
    const Cap target = twin().browser ? Cap{300, false} : Cap{250, true};
    const Cap setting = twin().browser ? Cap{200, false} : Cap{200, true};
    Desk d(twin());
    // Eighty wide letters make the entry far wider than either cap, so the picker would outgrow it
    // if the limit did not hold.
    d.install(QStringLiteral("long.desktop"), QStringLiteral("Kiwi Browser ") + QString(80, QLatin1Char('W')));
    HandlerTab &tab = d.show();
    const std::pair<QComboBox *, Cap> pickers[] = {
        {tab.targetPicker(), target}, {tab.intervalPicker(), setting}, {tab.snoozePicker(), setting}};
    for (const auto &[picker, cap] : pickers) {
        SCOPED_TRACE(picker->metaObject()->className());
        EXPECT_EQ(picker->maximumWidth(), cap.width);
        // Compares two yes-or-no values: a minimum equal to the cap is required where exact is set
        // and ruled out where it is not.
        EXPECT_EQ(picker->minimumWidth() == cap.width, cap.exact);
        EXPECT_LE(picker->width(), cap.width);
    }
    // With the long name even the picker that may be narrower is pushed to its cap, so both tabs
    // expect equality.
    EXPECT_EQ(tab.targetPicker()->width(), target.width);
}

// -------------------------------------------------------------- refresh

TEST_P(HandlerTabTest, RefreshRescansThenAlertsWithTheCountItFound)
{
    Desk d(twin());
    HandlerTab &tab = d.show();
    // Installed after the tab is shown, so the manager still lists two handlers until the button
    // makes it scan again. An alert with the old count would say 2.
    d.install(QStringLiteral("gamma.desktop"), QStringLiteral("Gamma Kiwi Browser"));
    d.makeDefault(QStringLiteral("gamma.desktop"));
    tab.refreshButton()->click();
    ASSERT_TRUE(tab.isRefreshAlertShown());
    QMessageBox *alert = tab.refreshAlert();
    EXPECT_EQ(alert->textFormat(), Qt::PlainText);
    EXPECT_EQ(alert->windowTitle(), d.text(HandlerTabText::RefreshAlertTitle));
    EXPECT_EQ(alert->informativeText(),
              fillPlaceholders(d.text(HandlerTabText::RefreshAlertMessage), {QStringLiteral("3")}));
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->buttons().first()->text(), d.text(HandlerTabText::RefreshAlertButton));
    EXPECT_EQ(tab.currentNameLabel()->text(), QStringLiteral("Gamma Kiwi Browser"));
    // Three handlers and the "none" entry.
    EXPECT_EQ(tab.targetPicker()->count(), 4);

    // The alert outlives rebuilds; its button closes it.
    d.manager->refresh();
    d.changeLanguage(AppLanguage::French);
    ASSERT_TRUE(tab.isRefreshAlertShown());
    alert->buttons().first()->click();
    // Gives events posted by the closing a turn before the tab is asked about its alert.
    QApplication::processEvents();
    EXPECT_FALSE(tab.isRefreshAlertShown());
}

// ---------------------------------------------------- statistics and monitoring

TEST_P(HandlerTabTest, CountAndLastChangeInTheSystemLocale)
{
    Desk d(twin());
    HandlerTab &tab = d.show();
    EXPECT_EQ(tab.changeCountLabel()->text(), QStringLiteral("0"));
    EXPECT_FALSE(tab.lastChangeRow()->isVisibleTo(&tab));

    const QDateTime when = d.clock.now().addSecs(-3 * 60 - 20);
    // Set on the manager while the tab is on screen: the labels have to follow its changes without
    // being shown afresh.
    d.manager->setChangeCount(1234567);
    d.manager->setLastChange(when);
    const QLocale system = QLocale::system();
    EXPECT_EQ(tab.changeCountLabel()->text(), countText(1234567, system));
    ASSERT_TRUE(tab.lastChangeRow()->isVisibleTo(&tab));
    EXPECT_EQ(tab.lastChangeRelativeLabel()->textLocale(), system);
    EXPECT_EQ(tab.lastChangeRelativeLabel()->dateTime(), when);
    EXPECT_TRUE(tab.lastChangeRelativeLabel()->isTicking());
    EXPECT_EQ(tab.lastChangeDateLabel()->text(), shortDateTimeText(when, system));

    // Not the in-app language.
    const QString relative = tab.lastChangeRelativeLabel()->text();
    // The clock moves 100 ms with the language. From 3 minutes 20 seconds that crosses no full
    // minute, so a different text could come only from the language.
    d.changeLanguage(AppLanguage::Japanese);
    EXPECT_EQ(tab.lastChangeRelativeLabel()->text(), relative);

    d.manager->resetCounters();
    EXPECT_EQ(tab.changeCountLabel()->text(), QStringLiteral("0"));
    EXPECT_FALSE(tab.lastChangeRow()->isVisibleTo(&tab));
}

// "None detected" stands where the name of the current default would.
TEST_P(HandlerTabTest, NoneDetectedStandsInForAMissingDefault)
{
    struct Case
    {
        const char *name;
        // Prepares the registry before the manager is built, so the tab shows the case from the
        // start.
        std::function<void(TabEnv &)> desk;
        bool hasDefault;
    };
    const std::vector<Case> cases = {
        {"nothing installed", [](TabEnv &) {}, false},
        // Listed as a known handler, but the default of no scheme.
        {"installed, default of nothing",
         [](TabEnv &e) { e.install(e.cfg.knownIds.first(), QStringLiteral("Known Kiwi Browser"), false); }, false},
        {"a default",
         [](TabEnv &e) {
             e.install(kAlpha, kAlphaName);
             e.makeDefault(kAlpha);
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TabEnv e(twin());
        c.desk(e);
        HandlerTab &tab = e.show();
        PlainLabel *none = nullptr;
        // The label is found by its text among the children of the status section. findChildren
        // also returns hidden widgets, so it is found in the case with a default too, where it
        // must be hidden.
        for (PlainLabel *l : tab.section(0)->findChildren<PlainLabel *>()) {
            if (l->text() == e.text(HandlerTabText::NoneDetected))
                none = l;
        }
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->isVisibleTo(&tab), !c.hasDefault);
        EXPECT_EQ(none->foreground(), ThemeColor::Secondary);
        EXPECT_EQ(tab.currentNameLabel()->isVisibleTo(&tab), c.hasDefault);
        if (c.hasDefault) {
            EXPECT_EQ(tab.currentNameLabel()->text(), kAlphaName);
        }
    }
}

// The divider over the last change and the one over the snoozed row show
// with their rows only, between the rows they separate.
TEST_P(HandlerTabTest, TheDividersShowWithTheRowsTheySeparate)
{
    // Gives null unless the section has exactly one divider, so the checks for null below catch a
    // missing divider as well as a second one.
    const auto dividerIn = [](SymbolGroupBox *section) {
        const QList<Divider *> all = section->findChildren<Divider *>();
        return all.size() == 1 ? all.first() : nullptr;
    };
    // The widgets may have different parents, so their positions are compared only after mapping
    // them to the section both are in.
    const auto y = [](QWidget *w, QWidget *in) { return w->mapTo(in, QPoint(0, 0)).y(); };
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "last change and snooze" : "neither");
        Desk d(twin());
        if (shown) {
            // The manager is needed before the tab is shown here, to have both rows there from the
            // first layout.
            d.build();
            d.manager->setLastChange(d.clock.now());
            d.manager->snoozeMonitoring();
        }
        HandlerTab &tab = d.show();
        // Sections are numbered from the top: 2 is statistics, 3 monitoring and 5 snooze.
        Divider *statistics = dividerIn(tab.section(2));
        Divider *snooze = dividerIn(tab.section(5));
        ASSERT_NE(statistics, nullptr);
        ASSERT_NE(snooze, nullptr);
        EXPECT_EQ(statistics->isVisibleTo(&tab), shown);
        EXPECT_EQ(snooze->isVisibleTo(&tab), shown);
        // The monitoring section's divider is always there.
        ASSERT_NE(dividerIn(tab.section(3)), nullptr);
        EXPECT_TRUE(dividerIn(tab.section(3))->isVisibleTo(&tab));
        if (shown) {
            QWidget *box = tab.section(2);
            // Positions mean something only for rows that are laid out, so the order is checked
            // when they show.
            EXPECT_LT(y(tab.changeCountLabel(), box), y(statistics, box));
            EXPECT_LT(y(statistics, box), y(tab.lastChangeRow(), box));
            box = tab.section(5);
            EXPECT_LT(y(tab.snoozePicker(), box), y(snooze, box));
            EXPECT_LT(y(snooze, box), y(tab.snoozedRow(), box));
        }
    }
}

// The expected columns follow two independent rules: the switch is enabled with a target, and the
// hint shows without one; the interval picker and the three event switches follow the monitoring
// setting alone, even without a target.
struct EnableCase
{
    const char *name;
    bool target;
    bool monitoring;
    bool switchEnabled;
    bool hint;
    bool dependentsEnabled;
};

TEST_P(HandlerTabTest, WhatIsDisabledFollowsTargetAndMonitoring)
{
    const std::vector<EnableCase> cases = {
        {"first launch: on, no target", false, true, false, true, true},
        {"no target, off", false, false, false, true, false},
        {"target, off", true, false, true, false, false},
        {"target, on", true, true, true, false, true},
    };
    for (const EnableCase &c : cases) {
        SCOPED_TRACE(c.name);
        Desk d(twin());
        if (c.target)
            d.storeTarget(kBeta, kBetaName);
        d.settings.preset(d.cfg.keys.monitoringEnabled.key, c.monitoring);
        // Daily and a wake switch that is off both differ from the defaults, so a disabled control
        // that fell back to its default would be noticed. The unlock switch is left at its
        // default, on.
        d.settings.preset(d.cfg.keys.checkInterval.key, QStringLiteral("daily"));
        d.settings.preset(d.cfg.keys.checkOnWake.key, false);
        HandlerTab &tab = d.show();
        EXPECT_EQ(tab.monitoringSwitch()->isChecked(), c.monitoring);
        EXPECT_EQ(tab.monitoringSwitch()->isEnabled(), c.switchEnabled);
        EXPECT_EQ(tab.selectToEnableHint()->isVisibleTo(&tab), c.hint);
        EXPECT_EQ(tab.intervalPicker()->isEnabled(), c.dependentsEnabled);
        for (SwitchToggle *s : {tab.loginSwitch(), tab.wakeSwitch(), tab.unlockSwitch()})
            EXPECT_EQ(s->isEnabled(), c.dependentsEnabled);
        // Snoozing depends on neither target nor monitoring.
        EXPECT_TRUE(tab.snoozePicker()->isEnabled());
        // Disabled controls still show the stored values.
        EXPECT_EQ(tab.intervalPicker()->currentText(),
                  d.language.localizedString(displayNameKey(CheckInterval::Daily)));
        EXPECT_FALSE(tab.wakeSwitch()->isChecked());
        EXPECT_TRUE(tab.unlockSwitch()->isChecked());
    }
}

TEST_P(HandlerTabTest, ChoosingAndClearingATargetEnablesAndDisablesTheSwitchOnly)
{
    Desk d(twin());
    // Preset to off, so that the click further down turns monitoring on.
    d.settings.preset(d.cfg.keys.monitoringEnabled.key, false);
    HandlerTab &tab = d.show();
    ASSERT_FALSE(tab.monitoringSwitch()->isEnabled());
    d.chooseTarget(kAlphaName);
    EXPECT_TRUE(tab.monitoringSwitch()->isEnabled());
    EXPECT_FALSE(tab.selectToEnableHint()->isVisibleTo(&tab));
    tab.monitoringSwitch()->click();
    EXPECT_TRUE(d.manager->monitoringEnabled());
    EXPECT_TRUE(tab.intervalPicker()->isEnabled());
    Desk::choose(tab.targetPicker(), 0);
    // Without a target the switch can no longer be used, but the setting is kept: it stays checked
    // and the manager still has monitoring on, ready for the next target.
    EXPECT_FALSE(tab.monitoringSwitch()->isEnabled());
    EXPECT_TRUE(tab.monitoringSwitch()->isChecked());
    EXPECT_TRUE(d.manager->monitoringEnabled());
}

TEST_P(HandlerTabTest, TheSnoozedRowShowsWhileSnoozedAndItsButtonEndsIt)
{
    Desk d(twin());
    HandlerTab &tab = d.show();
    EXPECT_FALSE(tab.snoozedRow()->isVisibleTo(&tab));
    d.manager->snoozeMonitoring();
    ASSERT_TRUE(tab.snoozedRow()->isVisibleTo(&tab));
    EXPECT_EQ(tab.resetSnoozeButton()->text(), d.text(HandlerTabText::ResetSnooze));
    // The duration can be changed during a snooze.
    EXPECT_TRUE(tab.snoozePicker()->isEnabled());
    tab.resetSnoozeButton()->click();
    EXPECT_FALSE(d.manager->isSnoozed());
    EXPECT_FALSE(tab.snoozedRow()->isVisibleTo(&tab));
}

TEST_P(HandlerTabTest, EveryChoiceIsMadeThroughAScreenReadersActions)
{
    Desk d(twin());
    HandlerTab &tab = d.show();
    const int beta = tab.targetPicker()->findText(kBetaName);
    // The target is chosen first because the monitoring switch further down can be operated only
    // once there is one.
    actAccessibly(tab.targetPicker(), beta);
    EXPECT_EQ(d.storedTargetId(), kBeta);
    actAccessibly(tab.intervalPicker(), int(allCheckIntervals().indexOf(CheckInterval::Daily)));
    EXPECT_EQ(d.manager->checkInterval(), CheckInterval::Daily);
    actAccessibly(tab.snoozePicker(), int(allSnoozeDurations().indexOf(SnoozeDuration::FourHours)));
    EXPECT_EQ(d.manager->snoozeDuration(), SnoozeDuration::FourHours);
    const bool wake = d.manager->checkOnWake();
    actAccessibly(tab.wakeSwitch());
    // Compared with the value read just before, so the check holds whatever the default is.
    EXPECT_EQ(d.manager->checkOnWake(), !wake);
    actAccessibly(tab.monitoringSwitch());
    EXPECT_FALSE(d.manager->monitoringEnabled());
    actAccessibly(tab.setNowButton());
    QTest::qWait(150); // a press is animated
    // Either outcome is fine here, as the change may already have been confirmed; what counts is
    // that the press reached the manager.
    EXPECT_TRUE(d.manager->isChanging() || d.status() == QStringLiteral("already default"));
    ASSERT_TRUE(d.waitForPollStart());
}

TEST_P(HandlerTabTest, TheKeyboardStaysOnThePageWhenResetSnoozeHidesItsRow)
{
    Desk d(twin());
    HandlerTab &tab = d.show();
    // Keyboard focus goes only to widgets in the active window, so the test stops here if the
    // window does not become active.
    d.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.window.get()));
    d.manager->snoozeMonitoring();
    tab.resetSnoozeButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tab.resetSnoozeButton(), Qt::Key_Return);
    ASSERT_FALSE(d.manager->isSnoozed());
    // The key press hides the focused button together with its row, and Qt then has to move the
    // focus elsewhere. Were it lost or sent to the top, a keyboard user would have to find the
    // place again.
    EXPECT_EQ(QApplication::focusWidget(), tab.snoozePicker()) << "the control before it, the last one left";
}

// ------------------------------------------------------ texts and language

TEST_P(HandlerTabTest, SectionsCarryTheirTitlesAndSymbolsInOrder)
{
    Desk d(twin());
    HandlerTab &tab = d.show();
    // The position in this list is the section's number, the same one other tests pass to
    // section().
    const std::vector<std::pair<HandlerTabText, QString>> expected = {
        {HandlerTabText::StatusTitle, QStringLiteral("info.circle")},
        {HandlerTabText::TargetTitle, twin().browser ? QStringLiteral("globe") : QStringLiteral("envelope")},
        {HandlerTabText::StatisticsTitle, QStringLiteral("chart.bar")},
        {HandlerTabText::MonitoringTitle, QStringLiteral("eye")},
        {HandlerTabText::EventMonitoringTitle, QStringLiteral("bolt")},
        {HandlerTabText::SnoozeTitle, QStringLiteral("moon.zzz")},
    };
    // The loop reads expected by the tab's own section count, so the sizes must match before it
    // starts.
    ASSERT_EQ(tab.sectionCount(), int(expected.size()));
    for (int i = 0; i < tab.sectionCount(); ++i) {
        EXPECT_EQ(tab.section(i)->title(), d.text(expected[size_t(i)].first));
        EXPECT_EQ(tab.section(i)->symbol(), expected[size_t(i)].second);
    }
}

TEST_P(HandlerTabTest, ALanguageChangeRetitlesEverythingAndKeepsTheSelection)
{
    Desk d(twin());
    d.storeTarget(kBeta, kBetaName);
    HandlerTab &tab = d.show();
    // A choice the tab keeps although it is no longer what the manager holds.
    d.chooseTarget(kAlphaName);
    d.changeLanguage(AppLanguage::German);
    EXPECT_EQ(tab.section(0)->title(), d.text(HandlerTabText::StatusTitle));
    // d.text() follows the current language, so the line above would also hold if the language had
    // not changed at all. Comparing with the English table rules that out.
    EXPECT_NE(tab.section(0)->title(), tableText(QStringLiteral("en"), d.tabCfg.key(HandlerTabText::StatusTitle)));
    EXPECT_EQ(tab.targetPicker()->itemText(0), d.text(HandlerTabText::None));
    EXPECT_EQ(tab.setNowButton()->text(), d.text(HandlerTabText::SetNow));
    EXPECT_EQ(tab.intervalPicker()->itemText(0), d.language.localizedString(displayNameKey(CheckInterval::None)));
    EXPECT_EQ(tab.monitoringSwitch()->accessibleName(), d.text(HandlerTabText::EnableMonitoring));
    EXPECT_EQ(tab.targetPicker()->currentText(), kAlphaName);
    // The entries are rebuilt with the new texts; the selection must come through by its ID, not
    // by the index it happened to have.
    EXPECT_EQ(tab.selection()->bundleIdentifier, kAlpha);
}

TEST_P(HandlerTabTest, NamesFromDesktopEntriesAreShownAsPlainText)
{
    Desk d(twin());
    // As rich text the tags would vanish and the entity would turn into a single character. text()
    // returns the source in either format, so the format itself is checked as well.
    const QString markup = QStringLiteral("<b>Bold</b> Kiwi Browser &amp;");
    d.install(QStringLiteral("markup.desktop"), markup);
    d.makeDefault(QStringLiteral("markup.desktop"));
    d.storeTarget(QStringLiteral("markup.desktop"), markup);
    HandlerTab &tab = d.show();
    EXPECT_EQ(tab.currentNameLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(tab.currentNameLabel()->text(), markup);
    EXPECT_EQ(tab.bundleIdLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(tab.targetPicker()->currentText(), markup);
}

TEST(HandlerTabTexts, EveryKeyOfBothTabsIsInEveryTable)
{
    const std::pair<HandlerTabConfig, QString> tabs[] = {{HandlerTabConfig::browser(), QStringLiteral("browser_")},
                                                         {HandlerTabConfig::email(), QStringLiteral("email_")}};
    for (const auto &[cfg, prefix] : tabs) {
        QStringList keys = cfg.allKeys();
        // One key for each text, and removeDuplicates(), which returns how many it removed, must
        // find no key used twice.
        EXPECT_EQ(keys.size(), allHandlerTabTexts().size());
        EXPECT_EQ(keys.removeDuplicates(), 0);
        for (AppLanguage language : allAppLanguages()) {
            const QString code = languageCode(language);
            for (const QString &key : keys) {
                SCOPED_TRACE(code.toStdString() + " " + key.toStdString());
                // A text equal to its own key is taken to mean that the table has no entry for it.
                EXPECT_NE(tableText(code, key), key);
                EXPECT_TRUE(key.startsWith(prefix));
            }
        }
    }
    // These keys differ between the tabs in more than the prefix, so they are spelled out; a rule
    // that only swaps the prefix would give a wrong name.
    EXPECT_EQ(HandlerTabConfig::browser().key(HandlerTabText::NoHandlers), QStringLiteral("browser_no_browsers"));
    EXPECT_EQ(HandlerTabConfig::email().key(HandlerTabText::NoHandlers), QStringLiteral("email_no_clients"));
    EXPECT_EQ(HandlerTabConfig::email().key(HandlerTabText::SetFailed), QStringLiteral("email_set_failed"));
}

// ------------------------------------------------------------- keyboard

TEST_P(HandlerTabTest, EveryControlIsReachedByTabAndNamed)
{
    Desk d(twin());
    // Beta is not the default, so the set-now button shows, and the snooze below brings up its
    // reset button. Without them two of the controls could not be reached.
    d.storeTarget(kBeta, kBetaName);
    d.build();
    d.manager->snoozeMonitoring();
    HandlerTab &tab = d.show();
    d.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.window.get()));

    // Listed in the order Tab should visit them. The stop button is left out since it shows only
    // while a change runs.
    const QList<QWidget *> controls = {
        tab.refreshButton(), tab.targetPicker(), tab.setNowButton(), tab.monitoringSwitch(), tab.intervalPicker(),
        tab.loginSwitch(),   tab.wakeSwitch(),   tab.unlockSwitch(), tab.snoozePicker(),     tab.resetSnoozeButton()};
    QList<QWidget *> reached;
    tab.refreshButton()->setFocus(Qt::TabFocusReason);
    // The limit ends the loop when a control cannot be reached. It leaves room for other widgets
    // on the way, which are passed over, and a control counts only at its first visit.
    for (int i = 0; i < 30 && reached.size() < controls.size(); ++i) {
        QWidget *f = QApplication::focusWidget();
        if (f && controls.contains(f) && !reached.contains(f))
            reached.append(f);
        QTest::keyClick(f, Qt::Key_Tab);
    }
    // Equal lists mean that nothing was missed and also that the order is right.
    EXPECT_EQ(reached, controls);
    for (QWidget *w : controls) {
        SCOPED_TRACE(w->metaObject()->className());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty());
    }
}

TEST_P(HandlerTabTest, KeysOperateTheControlsWithOneSetterCallEach)
{
    Desk d(twin());
    d.storeTarget(kBeta, kBetaName);
    HandlerTab &tab = d.show();
    d.startCounting();

    tab.wakeSwitch()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tab.wakeSwitch(), Qt::Key_Space);
    EXPECT_FALSE(d.manager->checkOnWake());
    EXPECT_EQ(d.writes(), 1);

    // Arrow keys on a closed picker move its choice.
    tab.targetPicker()->setFocus(Qt::TabFocusReason);
    // The entries are "none", Alpha and Beta, so one step up from Beta at index 2 lands on Alpha
    // at index 1 and is stored like a choice from the open list.
    QTest::keyClick(tab.targetPicker(), Qt::Key_Up);
    EXPECT_EQ(d.storedTargetId(), kAlpha);
    // The total since counting started: one write from the switch and one from the picker.
    EXPECT_EQ(d.writes(), 2);

    tab.setNowButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tab.setNowButton(), Qt::Key_Space);
    EXPECT_TRUE(d.manager->isChanging() || d.status() == QStringLiteral("already default"));
    ASSERT_TRUE(d.waitForPollStart());
}

TEST_P(HandlerTabTest, TheWheelOverAPickerScrollsThePageAndChangesNothing)
{
    Desk d(twin());
    d.storeTarget(kBeta, kBetaName);
    HandlerTab &tab = d.show();
    d.startCounting();
    // A fatal failure inside the helper would end only the helper; the macro ends this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(expectTheWheelScrollsPastPickers(
        tab.scrollArea(), {tab.targetPicker(), tab.intervalPicker(), tab.snoozePicker()}));
    EXPECT_EQ(d.writes(), 0);
    EXPECT_EQ(d.storedTargetId(), kBeta);
}

// Runs each test once with either twin. The twin's name becomes the end of the test name, so the
// names must differ and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothTabs, HandlerTabTest, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace
