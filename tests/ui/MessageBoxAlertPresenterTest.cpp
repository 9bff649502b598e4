/*
 * Checks the presenter that shows change alerts as message boxes, from the text on screen to the
 * single answer each alert gives. A test calls show() with a content and a callback, takes the box
 * from openAlerts(), acts on it as a user would and reads what the callback recorded. Boxes go
 * away through deleteLater, so tests hold them in a QPointer and deliver the deferred deletes
 * themselves before they check that a box is gone. Several tests change things in the middle of an
 * answer, by showing another alert or destroying the presenter from the callback.
 */
#include "ui/MessageBoxAlertPresenter.h"

#include "FakeClock.h"
#include "FakeColorSchemePreference.h"
#include "RenderCheck.h"
#include "ui/kit/AppearanceManager.h"
#include "ui/kit/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace kestrune {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AlertChoice. With it a failure prints the name of the answer instead of raw bytes.
void PrintTo(AlertChoice c, std::ostream *os)
{
    *os << (c == AlertChoice::Primary ? "Primary" : c == AlertChoice::Secondary ? "Secondary" : "Dismissed");
}

namespace test {
namespace {

using namespace std::chrono_literals;

// The button texts hold no ampersand, so tests can compare them with a button's raw text without
// escaping.
const AlertContent kPlain{QStringLiteral("Browser changed"), QStringLiteral("Firefox was replaced by Chromium."),
                          QStringLiteral("Change back"), QStringLiteral("Keep Chromium")};

// Records the answers a callback receives.
struct Answers
{
    // Kept as a list, not as the last value, so that a second or a missing answer shows.
    QList<AlertChoice> got;
    std::function<void(AlertChoice)> callback()
    {
        // The returned function keeps a pointer to this object, which therefore must not be moved
        // or destroyed while an alert may still answer.
        return [this](AlertChoice c) { got.append(c); };
    }
};

// Gives null both for no open alert and for two or more, so a test for non-null also proves there
// is exactly one.
QMessageBox *onlyBox(const MessageBoxAlertPresenter &presenter)
{
    const QList<QMessageBox *> open = presenter.openAlerts();
    return open.size() == 1 ? open.front() : nullptr;
}

// The box's buttons from left to right as laid out on screen.
QList<QAbstractButton *> buttonsOnScreen(QMessageBox *box)
{
    // The button box does not promise its list in screen order, so the buttons are sorted by the
    // global x of their left edge: one at 40 comes before one at 180. This needs a box that is
    // already laid out.
    QList<QAbstractButton *> buttons = box->findChild<QDialogButtonBox *>()->buttons();
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return buttons;
}

// Turns the escaped text back into what the user sees: "Keep AT&&T" becomes "Keep AT&T". An
// unescaped "AT&T" comes out the same, which is why the tests also check that the button has no
// shortcut.
QString shownButtonText(const QAbstractButton *button)
{
    QString text = button->text();
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

TEST(MessageBoxAlertPresenter, OutsideTextIsShownLiterally)
{
    const AlertContent markup{QStringLiteral("Changed [*] <b>now</b>"),
                              QStringLiteral("<b>Evil</b> & <a href=\"https://x.example\">Co</a> "
                                             "replaced <i>Firefox</i>."),
                              QStringLiteral("Back to <b>Firefox</b>"), QStringLiteral("Keep AT&T <b>Browser</b>")};
    MessageBoxAlertPresenter presenter;
    Answers answers;
    presenter.show(markup, answers.callback());
    QMessageBox *box = onlyBox(presenter);
    ASSERT_NE(box, nullptr);

    EXPECT_EQ(box->text(), markup.message);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // The whole message has to be in the main text, with no part moved to the second label.
    EXPECT_TRUE(box->informativeText().isEmpty());
    // Looks at the labels really present in the box. Exactly one may carry the markup, and it must
    // show it as plain text with no links to follow.
    int labelsWithMessage = 0;
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text().contains(QStringLiteral("<b>"))) {
            ++labelsWithMessage;
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_FALSE(label->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
        }
    }
    EXPECT_EQ(labelsWithMessage, 1);

    ASSERT_NE(box->windowHandle(), nullptr);
    // Read from the native window, because Qt treats "[*]" in a widget's title as the mark for
    // unsaved changes and takes it out of the title shown. Only here does it show whether the text
    // came through whole.
    EXPECT_EQ(box->windowHandle()->title(), markup.title);

    const QList<QAbstractButton *> buttons = buttonsOnScreen(box);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(shownButtonText(buttons[0]), markup.primaryButton);
    EXPECT_EQ(shownButtonText(buttons[1]), markup.secondaryButton);
    // "&T" must not become a mnemonic.
    EXPECT_TRUE(buttons[1]->shortcut().isEmpty());
}

TEST(MessageBoxAlertPresenter, PrimaryComesFirstAndIsTheDefault)
{
    MessageBoxAlertPresenter presenter;
    Answers answers;
    presenter.show(kPlain, answers.callback());
    QMessageBox *box = onlyBox(presenter);
    ASSERT_NE(box, nullptr);

    // The offscreen platform lays buttons out left to right in role order.
    const QList<QAbstractButton *> buttons = buttonsOnScreen(box);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), kPlain.primaryButton);
    EXPECT_EQ(buttons[1]->text(), kPlain.secondaryButton);
    EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()), buttons[0]);
    EXPECT_FALSE(box->iconPixmap().isNull());
    // The box blocks the rest of the application, yet show() itself must not block, which a test
    // further down checks.
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
}

// One way of answering: the label names the case in failures, act performs it on the open box, and
// expected is the one answer it must give.
struct AnswerCase
{
    const char *label;
    std::function<void(QMessageBox *)> act;
    AlertChoice expected;
};

// Doubles each ampersand as Qt buttons need it, so "Name & Co" becomes "Name && Co". Used to find
// a button by its raw text.
QString asButtonTextForTest(const QString &plain)
{
    QString out = plain;
    return out.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Compares with the raw text, so a text holding an ampersand has to be escaped first. Gives null
// if no button matches.
QAbstractButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(MessageBoxAlertPresenter, EachWayOfAnsweringGivesOneAnswer)
{
    // The keys go to the box, not to a button. Return has to reach the default button, and Escape
    // or closing the window must count as dismissed, not as the secondary choice.
    const AnswerCase cases[] = {
        {"primary click", [](QMessageBox *b) { buttonWithText(b, kPlain.primaryButton)->click(); },
         AlertChoice::Primary},
        {"secondary click", [](QMessageBox *b) { buttonWithText(b, kPlain.secondaryButton)->click(); },
         AlertChoice::Secondary},
        {"Return", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); }, AlertChoice::Primary},
        {"Escape", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); }, AlertChoice::Dismissed},
        {"window closed", [](QMessageBox *b) { b->close(); }, AlertChoice::Dismissed},
    };
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.label);
        MessageBoxAlertPresenter presenter;
        Answers answers;
        presenter.show(kPlain, answers.callback());
        // The box is deleted after its answer, so a plain pointer could not be tested further
        // down.
        QPointer<QMessageBox> box = onlyBox(presenter);
        ASSERT_FALSE(box.isNull());
        ASSERT_TRUE(box->isVisible());

        c.act(box);
        EXPECT_EQ(answers.got, QList<AlertChoice>{c.expected});
        EXPECT_TRUE(presenter.openAlerts().isEmpty());

        // Anything after the answer is not a second answer.
        if (box) {
            EXPECT_FALSE(box->isVisible());
            // The hidden box may live on until its deferred delete. Closing it again and sending
            // Escape must not reach the callback a second time.
            box->close();
            QTest::keyClick(box, Qt::Key_Escape);
        }
        // Delivers the deferred delete explicitly, as the test does not return to an event loop
        // that would do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isNull()) << "the answered box is not released";
        EXPECT_EQ(answers.got.size(), 1);
    }
}

TEST(MessageBoxAlertPresenter, ShowReturnsWithoutRunningTheEventLoop)
{
    MessageBoxAlertPresenter presenter;
    Answers answers;
    bool eventLoopRan = false;
    // A timer of zero fires as soon as any event loop runs. If the flag is set when show()
    // returns, the presenter ran a nested loop.
    QTimer::singleShot(0, [&] { eventLoopRan = true; });

    presenter.show(kPlain, answers.callback());

    EXPECT_FALSE(eventLoopRan) << "show() ran an event loop of its own";
    ASSERT_NE(onlyBox(presenter), nullptr);
    EXPECT_TRUE(onlyBox(presenter)->isVisible());
    EXPECT_TRUE(answers.got.isEmpty());
    // Shows that the timer does fire once events are processed, so the earlier false was not an
    // accident.
    QCoreApplication::processEvents();
    EXPECT_TRUE(eventLoopRan);
    EXPECT_TRUE(answers.got.isEmpty()) << "the alert answered itself";
}

TEST(MessageBoxAlertPresenter, AlertsAreAnsweredIndependently)
{
    MessageBoxAlertPresenter presenter;
    Answers first;
    Answers second;
    presenter.show(kPlain, first.callback());
    // Only the title differs. The equal button texts do no harm, as each search is limited to one
    // box.
    AlertContent other = kPlain;
    other.title = QStringLiteral("Mail client changed");
    presenter.show(other, second.callback());
    const QList<QMessageBox *> open = presenter.openAlerts();
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(open[1]->windowTitle(), other.title);

    buttonWithText(open[1], kPlain.secondaryButton)->click();
    EXPECT_TRUE(first.got.isEmpty());
    EXPECT_EQ(second.got, QList<AlertChoice>{AlertChoice::Secondary});
    ASSERT_EQ(presenter.openAlerts().size(), 1);

    // After the second alert has been answered, the front of the list is the first one, so this
    // answer must arrive in the first record only.
    QTest::keyClick(presenter.openAlerts().front(), Qt::Key_Escape);
    EXPECT_EQ(first.got, QList<AlertChoice>{AlertChoice::Dismissed});
    EXPECT_EQ(second.got.size(), 1);
}

TEST(MessageBoxAlertPresenter, DestroyedPresenterClosesItsAlertsWithoutAnswering)
{
    auto presenter = std::make_unique<MessageBoxAlertPresenter>();
    Answers answers;
    presenter->show(kPlain, answers.callback());
    QPointer<QMessageBox> box = onlyBox(*presenter);
    ASSERT_FALSE(box.isNull());

    presenter.reset();
    // Checked before any events are processed: the box has to be gone when the destructor returns,
    // not at some later deferred delete.
    EXPECT_TRUE(box.isNull());
    // Gives anything still queued the chance to run, so a late answer would be caught.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(answers.got.isEmpty());
}

TEST(MessageBoxAlertPresenter, CallbackMayShowTheNextAlert)
{
    MessageBoxAlertPresenter presenter;
    Answers next;
    int calls = 0;
    // Shows a new alert while the first is still giving its answer, so the presenter's list of
    // alerts changes under the running call.
    presenter.show(kPlain, [&](AlertChoice) {
        ++calls;
        presenter.show(kPlain, next.callback());
    });
    QPointer<QMessageBox> first = onlyBox(presenter);
    buttonWithText(first, kPlain.primaryButton)->click();

    EXPECT_EQ(calls, 1);
    // Non-null only if the answered box has left the list and the new one is the sole entry.
    QMessageBox *second = onlyBox(presenter);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(next.got.isEmpty());
}

TEST(MessageBoxAlertPresenter, CallbackMayDestroyThePresenter)
{
    auto presenter = std::make_unique<MessageBoxAlertPresenter>();
    Answers other;
    bool answered = false;
    // The callback destroys the presenter that is calling it. After the callback returns, the
    // presenter's code must not touch its own members.
    presenter->show(kPlain, [&](AlertChoice) {
        answered = true;
        presenter.reset();
    });
    presenter->show(kPlain, other.callback());
    const QList<QMessageBox *> open = presenter->openAlerts();
    ASSERT_EQ(open.size(), 2);
    QPointer<QMessageBox> first = open[0];
    QPointer<QMessageBox> second = open[1];

    buttonWithText(first, kPlain.secondaryButton)->click();
    EXPECT_TRUE(answered);
    EXPECT_EQ(presenter, nullptr);
    // The unanswered box goes at once with the presenter, and its callback stays silent.
    EXPECT_TRUE(second.isNull()) << "the other alert outlived its presenter";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This box was still handling the click when the presenter went, so its deletion is expected
    // only after the deferred deletes have been delivered.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(other.got.isEmpty());
}

TEST(MessageBoxAlertPresenter, UpdateChangesTheOpenBoxInPlace)
{
    MessageBoxAlertPresenter presenter;
    Answers answers;
    const AlertId id = presenter.show(kPlain, answers.callback());
    QPointer<QMessageBox> box = onlyBox(presenter);
    ASSERT_FALSE(box.isNull());
    // Remembered so that a box that is closed and shown again, or moved by the longer text, is
    // noticed.
    const QPoint where = box->pos();

    // Longer than the first text and with an ampersand and markup, so update() has to escape and
    // resize just as show() does.
    const AlertContent later{QStringLiteral("Browser changed"),
                             QStringLiteral("Firefox was replaced by A Browser With A Much Longer Name & <b>Co</b>."),
                             QStringLiteral("Change back"),
                             QStringLiteral("Keep A Browser With A Much Longer Name & Co")};
    presenter.update(id, later);
    ASSERT_EQ(onlyBox(presenter), box.data()) << "a new box instead of the open one";
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->pos(), where);
    EXPECT_EQ(box->text(), later.message);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    const QList<QAbstractButton *> buttons = buttonsOnScreen(box);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(shownButtonText(buttons[0]), later.primaryButton);
    EXPECT_EQ(shownButtonText(buttons[1]), later.secondaryButton);
    EXPECT_TRUE(buttons[1]->shortcut().isEmpty());
    // The longer button text is not cut.
    QCoreApplication::processEvents();
    // The new width is settled only after the events above are processed. A button narrower than
    // its size hint would cut its text.
    EXPECT_GE(buttons[1]->width(), buttons[1]->sizeHint().width());
    EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()), buttons[0]);

    // The answer comes through the first callback, once, for the new text.
    buttonWithText(box, asButtonTextForTest(later.secondaryButton))->click();
    EXPECT_EQ(answers.got, QList<AlertChoice>{AlertChoice::Secondary});

    // An answered or unknown alert is left alone.
    presenter.update(id, kPlain);
    // Only one alert was shown in this test, so this number belongs to none. Both updates must
    // neither open a box nor call the callback.
    presenter.update(id + 100, kPlain);
    EXPECT_TRUE(presenter.openAlerts().isEmpty());
    EXPECT_EQ(answers.got.size(), 1);
}

// The shield is the kit's symbol in the theme's orange, light or dark as
// the appearance is, also when the appearance changes under an open box.
TEST(MessageBoxAlertPresenter, TheShieldTakesTheOrangeOfTheAppearance)
{
    FakeColorSchemePreference desktop;
    FakeClock clock;
    AppearanceManager appearance(desktop, clock);
    // Switches the mode and waits for it: the clock step of zero runs work that is already due,
    // and processEvents() then lets the widgets receive the change.
    const auto apply = [&](AppearanceMode mode) {
        appearance.apply(mode);
        clock.advance(0ms);
        QCoreApplication::processEvents();
    };
    apply(AppearanceMode::Light);
    MessageBoxAlertPresenter presenter;
    Answers answers;
    presenter.show(kPlain, answers.callback());
    QMessageBox *box = onlyBox(presenter);
    ASSERT_NE(box, nullptr);
    // The name Qt itself gives to the icon label of a message box.
    auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(box->iconPixmap().isNull());
    EXPECT_EQ(drawnInkColor(icon), theme::color(ThemeColor::Orange, AppearanceManager::lightPalette()));

    // The same box stays open across the switch, so the symbol has to be drawn anew and not just
    // chosen when the box is made.
    apply(AppearanceMode::Dark);
    EXPECT_EQ(drawnInkColor(icon), theme::color(ThemeColor::Orange, AppearanceManager::darkPalette()));
    // Without two different oranges, the checks above could pass with a symbol that never changed.
    EXPECT_NE(theme::color(ThemeColor::Orange, AppearanceManager::darkPalette()),
              theme::color(ThemeColor::Orange, AppearanceManager::lightPalette()));
    // Leaves the dark mode again, as later tests share the same QApplication.
    apply(AppearanceMode::System);
}

} // namespace
} // namespace test
} // namespace kestrune
