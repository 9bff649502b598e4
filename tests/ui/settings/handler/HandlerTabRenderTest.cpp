// How the Browser and the Email tab look: every text whole, in all ten
// languages at the default and at an 11 pt desktop font, in the room the
// settings window gives them.

#include "HandlerTabTestSupport.h"
#include "RenderCheck.h"

#include "ui/kit/PlainLabel.h"
#include "ui/kit/TintedButton.h"

#include <QAccessible>
#include <QComboBox>
#include <QScrollArea>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <functional>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// One look of the tab to check. prepare fills settings and registry before e.build() makes the
// manager; act then drives the shown tab to the look and asserts that the part it is about is
// visible. act runs again for each language and font on the same TabEnv, so it must work
// repeatedly.
struct LookState
{
    const char *name;
    std::function<void(TabEnv &)> prepare; // before the manager is built
    std::function<void(TabEnv &)> act;     // once the tab shows
};

const QString kInstalled = QStringLiteral("alpha.desktop");

// Beta is the default, not kInstalled. A state that stores kInstalled as its target therefore has
// a change to ask for, while one that stores beta.desktop is already where it wants to be.
void withHandlers(TabEnv &e)
{
    e.install(kInstalled, QStringLiteral("Alpha Kiwi Browser"));
    e.install(QStringLiteral("beta.desktop"), QStringLiteral("Beta Kiwi Browser"));
    e.makeDefault(QStringLiteral("beta.desktop"));
}

// The list is built on the first call and shared by both tabs' runs. Its prepare and act functions
// capture nothing and work only on the TabEnv passed in, so no state leaks from one run to the
// next.
const std::vector<LookState> &states()
{
    static const std::vector<LookState> s = {
        {"a target that failed to be set, snoozed, with a last change",
         [](TabEnv &e) {
             withHandlers(e);
             // gone.desktop is not among the handlers installed above, so set-now fails within the
             // click and act can look for the failure label straight away.
             e.settings.preset(e.cfg.keys.target.key,
                               e.cfg.encodeRecord(e.entry(QStringLiteral("gone.desktop"), QStringLiteral("Gone"))));
             e.settings.preset(e.cfg.keys.changeCount.key, 1234567);
             e.settings.preset(e.cfg.keys.lastChange.key, e.clock.now().addSecs(-3 * 3600));
             e.settings.preset(e.cfg.keys.monitoringEnabled.key, false);
         },
         [](TabEnv &e) {
             // Snoozing needs a manager, which does not exist yet in prepare, so it is done here.
             e.manager->snoozeMonitoring();
             e.tab->setNowButton()->click();
             ASSERT_TRUE(e.tab->setFailedLabel()->isVisibleTo(e.tab));
         }},
        {"waiting for a change",
         [](TabEnv &e) {
             withHandlers(e);
             e.settings.preset(e.cfg.keys.target.key,
                               e.cfg.encodeRecord(e.entry(kInstalled, QStringLiteral("Alpha Kiwi Browser"))));
             // The refused flag stays unset here: the request has no effect but the change keeps
             // running, which holds the waiting row on screen. With the flag set, as in the
             // refused write below, the change ends instead.
             e.registry.setStatus(RegistryStatus{5, QStringLiteral("refused")});
         },
         [](TabEnv &e) {
             e.tab->setNowButton()->click();
             ASSERT_TRUE(e.tab->waitingRow()->isVisibleTo(e.tab));
         }},
        {"already the default",
         [](TabEnv &e) {
             withHandlers(e);
             e.settings.preset(e.cfg.keys.target.key,
                               e.cfg.encodeRecord(e.entry(QStringLiteral("beta.desktop"), QStringLiteral("Beta"))));
         },
         [](TabEnv &e) { ASSERT_TRUE(e.tab->alreadyDefaultRow()->isVisibleTo(e.tab)); }},
        {"a refused write with the system's reason",
         [](TabEnv &e) {
             withHandlers(e);
             e.settings.preset(e.cfg.keys.target.key,
                               e.cfg.encodeRecord(e.entry(kInstalled, QStringLiteral("Alpha Kiwi Browser"))));
             RegistryStatus refused{1, QStringLiteral("mimeapps.list cannot be read: "
                                                      "/home/someone/.config/mimeapps.list: Key file contains "
                                                      "line “this line has no equals sign” which is not a "
                                                      "key-value pair, group, or comment; not changed")};
             refused.refused = true;
             e.registry.setStatus(refused);
         },
         [](TabEnv &e) {
             e.tab->setNowButton()->click();
             // The refusal may arrive only after click() has returned, and the reason label has
             // nothing to show before that.
             ASSERT_TRUE(waitUntil([&] { return !e.manager->isChanging(); }));
             ASSERT_TRUE(e.tab->setFailedReasonLabel()->isVisibleTo(e.tab));
         }},
        {"nothing installed, no target", [](TabEnv &) {},
         [](TabEnv &e) {
             ASSERT_TRUE(e.tab->noHandlersLabel()->isVisibleTo(e.tab));
             ASSERT_TRUE(e.tab->selectToEnableHint()->isVisibleTo(e.tab));
         }},
    };
    return s;
}

class HandlerTabRenderTest : public ::testing::TestWithParam<Twin>
{};

TEST_P(HandlerTabRenderTest, EveryTextShowsWholeInEveryLanguageAndFontSize)
{
    for (const LookState &state : states()) {
        SCOPED_TRACE(state.name);
        TabEnv e(GetParam());
        state.prepare(e);
        e.build();
        forEachLanguageAndFont(e.language, e.clock, [&](const RenderCase &) {
            HandlerTab &tab = e.show();
            // The width the tab has with its scroll bar, however tall the
            // window: the check sees the whole column at once.
            tab.scrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // This has to come before the height is read, since the rows it reveals add to the
            // size hint.
            state.act(e);
            const int height = tab.scrollArea()->widget()->sizeHint().height();
            const QSize room = tabRoom(e.language);
            // Only the height grows; the width stays what the settings window gives. With a room
            // 600 high and a content of 900 the window becomes 940 high, and with a content of 500
            // it stays at 600.
            e.window->resize(room.width(), std::max(room.height(), height + 40));
            EXPECT_TRUE(showsAllTexts(e.window.get()));

            // The pickers keep their widths.
            const HandlerTabConfig &cfg = tab.config();
            // Under Exactly a picker must have the configured width; otherwise that width is an
            // upper limit. With 200 configured, a picker 180 wide passes only in the second case.
            const auto widthOk = [](QComboBox *picker, int width, HandlerTabConfig::WidthRule rule) {
                return rule == HandlerTabConfig::WidthRule::Exactly ? picker->width() == width
                                                                    : picker->width() <= width;
            };
            // With nothing installed the target picker is hidden behind the empty text, so its
            // width counts only where it shows. The other two pickers are checked in every state.
            if (tab.targetPicker()->isVisibleTo(&tab)) {
                EXPECT_TRUE(widthOk(tab.targetPicker(), cfg.targetPickerWidth, cfg.targetPickerRule))
                    << tab.targetPicker()->width();
            }
            EXPECT_TRUE(widthOk(tab.intervalPicker(), cfg.settingPickerWidth, cfg.settingPickerRule))
                << tab.intervalPicker()->width();
            EXPECT_TRUE(widthOk(tab.snoozePicker(), cfg.settingPickerWidth, cfg.settingPickerRule))
                << tab.snoozePicker()->width();
            e.hide();
            // The waiting state leaves its change running. Ending it here lets the next language
            // or font start from the set-now button again.
            e.manager->cancelChange();
        });
        e.hide();
        // rfind at position 0 tests for a prefix. Only the waiting state starts confirmations: one
        // click in each of ten languages at two font sizes makes 20. The other states must have
        // started none.
        ASSERT_TRUE(e.waitForPollStart(std::string(state.name).rfind("waiting", 0) == 0 ? 20 : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(BothTabs, HandlerTabRenderTest, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace

namespace {

// A name longer than the picker's width is cut with "…" where the box ends,
// not clipped mid-letter by the style, and the whole name is the tool tip;
// a name that fits is shown whole. The same for a stored target that is not
// installed, whose name stands as the placeholder.
TEST_P(HandlerTabRenderTest, ALongTargetNameIsElidedWithItsWholeNameAsToolTip)
{
    const QString longName = QStringLiteral("Kiwi Browser Developer Edition Nightly Build (Wayland, 64-bit)");
    // shown is the name the user should find, whether it comes from the installed entry or only
    // from the stored record.
    const struct
    {
        const char *name;
        QString shown;
        bool installed;
        bool elided;
    } cases[] = {
        {"installed, long", longName, true, true},
        {"installed, short", QStringLiteral("Kiwi"), true, false},
        {"not installed, long", longName, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TabEnv e(GetParam());
        // For the target that is not installed another handler takes its place, because with an
        // empty list the picker would not show at all.
        e.install(c.installed ? QStringLiteral("kiwi.desktop") : QStringLiteral("other.desktop"),
                  c.installed ? c.shown : QStringLiteral("Other"));
        // The record has the ID kiwi.desktop in all three cases. In the last one no installed
        // entry matches it, so the name can only come from the record itself.
        e.settings.preset(e.cfg.keys.target.key, e.cfg.encodeRecord(e.entry(QStringLiteral("kiwi.desktop"), c.shown)));
        e.build();
        HandlerTab &tab = e.show();
        auto *picker = qobject_cast<ElidingComboBox *>(tab.targetPicker());
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->isVisibleTo(&tab));
        EXPECT_LE(picker->width(), tab.config().targetPickerWidth);
        EXPECT_EQ(picker->isElided(), c.elided) << picker->shownText().toStdString();
        if (c.elided) {
            EXPECT_TRUE(picker->shownText().endsWith(QChar(0x2026))) << picker->shownText().toStdString();
            EXPECT_EQ(picker->toolTip(), c.shown);
            // What is drawn fits the box's text field.
            QStyleOptionComboBox option;
            // initFrom takes over the picker's rectangle and state, from which the style works out
            // the text field without frame and arrow. The drawn text is measured against that, not
            // against the full width.
            option.initFrom(picker);
            const QRect field =
                picker->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, picker);
            EXPECT_LE(picker->fontMetrics().horizontalAdvance(picker->shownText()), field.width());
        } else {
            EXPECT_EQ(picker->shownText(), c.shown);
            EXPECT_TRUE(picker->toolTip().isEmpty());
        }
        // A target that is not installed has no current entry, so there is no entry text to
        // compare. For an installed one the cut is in the drawing alone: the entry and the value
        // read by assistive tools keep the full name.
        if (c.installed) {
            EXPECT_EQ(picker->currentText(), c.shown) << "the entry keeps its whole name";
            EXPECT_EQ(QAccessible::queryAccessibleInterface(picker)->text(QAccessible::Value), c.shown);
        }
        e.hide();
    }
}

} // namespace
