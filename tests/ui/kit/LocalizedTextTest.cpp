/*
 * Checks that labels and window titles follow the language held by a LanguageManager. An assigned
 * language takes effect in two delayed steps on the shared fake clock: the text table is replaced
 * after 50 ms, and a window title is set after 100 ms, when the new table is in place. The tests
 * step the clock to just before and exactly onto these moments. Expected texts are read straight
 * from the language tables, not from the manager under test.
 */
#include "ui/kit/LocalizedText.h"
#include "ui/kit/WindowTitleUpdater.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

// A key with different texts in the tables.
const QString kTitleKey = QStringLiteral("window_settings_title");

// The manager is built from the three fakes, so it is declared after them: members are constructed
// in order of declaration and destroyed in reverse. The language list en-US makes the tests start
// in English.
class LocalizedTextTest : public ::testing::Test
{
protected:
    LocalizedTextTest()
        : manager(settings, console, clock, {QStringLiteral("en-US")})
    {
    }

    // Loads a separate bundle for the language, with a console of its own so that nothing it
    // reports ends up in the fixture's console.
    static QString tableText(const QString &code, const QString &key)
    {
        test::FakeConsole quiet;
        return LocalizationBundle::forLanguage(code, quiet)->text(key);
    }

    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    LanguageManager manager;
};

TEST_F(LocalizedTextTest, FollowsTheLanguageOnceTheTableIsReloaded)
{
    const QString english = tableText(QStringLiteral("en"), kTitleKey);
    const QString german = tableText(QStringLiteral("de"), kTitleKey);
    const QString italian = tableText(QStringLiteral("it"), kTitleKey);
    // If two tables had the same text, a label that never changed would pass the checks below.
    ASSERT_NE(english, german);
    ASSERT_NE(german, italian);

    LocalizedText label(kTitleKey, nullptr, manager);
    EXPECT_EQ(label.text(), english);

    manager.setCurrentLanguage(AppLanguage::German);
    EXPECT_EQ(label.text(), english) << "the table is reloaded only 0.05 s later";
    clock.advance(50ms);
    EXPECT_EQ(label.text(), german);

    manager.setCurrentLanguage(AppLanguage::Italian);
    clock.advance(50ms);
    EXPECT_EQ(label.text(), italian);
}

TEST_F(LocalizedTextTest, ShowsTextsAndMissingKeysAsPlainText)
{
    for (const QString &key : {QStringLiteral("<b>no_such_key</b> %@"), kTitleKey}) {
        LocalizedText label(key, nullptr, manager);
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_EQ(label.text(), manager.localizedString(key));
        EXPECT_EQ(label.key(), key);
    }
    // The loop only compares the label with the manager. This pins the text itself: a missing key
    // is shown as the key, with its tags and placeholder untouched.
    LocalizedText markup(QStringLiteral("<b>no_such_key</b> %@"), nullptr, manager);
    EXPECT_EQ(markup.text(), QStringLiteral("<b>no_such_key</b> %@"));
}

// Adds two top-level windows. The updater is given the inner content widget, not the window, so it
// has to find the window that holds it.
class WindowTitleTest : public LocalizedTextTest
{
protected:
    WindowTitleTest()
    {
        settingsWindow = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(settingsWindow.get());
        content = new QWidget(settingsWindow.get());
        layout->addWidget(content);
        settingsWindow->setWindowTitle(QStringLiteral("untitled"));

        aboutWindow = std::make_unique<QWidget>();
        aboutWindow->setWindowTitle(QStringLiteral("About"));
    }

    // Shows the settings window, then brings the About window to the front,
    // as when the user opens About right after Settings.
    void showBothWithAboutActive()
    {
        settingsWindow->show();
        aboutWindow->show();
        QApplication::setActiveWindow(aboutWindow.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(aboutWindow.get()));
        ASSERT_EQ(QApplication::activeWindow(), aboutWindow.get());
    }

    std::unique_ptr<QWidget> settingsWindow;
    // Owned by settingsWindow as its child, so this pointer is dead once that window is reset.
    QWidget *content = nullptr;
    std::unique_ptr<QWidget> aboutWindow;
};

TEST_F(WindowTitleTest, TitlesTheHostingWindowNotTheActiveOne)
{
    new WindowTitleUpdater(content, kTitleKey, manager, &clock);
    EXPECT_EQ(clock.pendingCalls(), 0) << "nothing before the widget is shown";

    showBothWithAboutActive();
    clock.advance(99ms);
    EXPECT_EQ(settingsWindow->windowTitle(), QStringLiteral("untitled"));
    // 99 + 1 = 100 ms after the widget was shown. The title goes to the settings window although
    // About is the active one.
    clock.advance(1ms);
    EXPECT_EQ(settingsWindow->windowTitle(), tableText(QStringLiteral("en"), kTitleKey));
    EXPECT_EQ(aboutWindow->windowTitle(), QStringLiteral("About"));
}

TEST_F(WindowTitleTest, RetitlesAfterEveryLanguageAssignment)
{
    new WindowTitleUpdater(content, kTitleKey, manager, &clock);
    showBothWithAboutActive();
    clock.advance(100ms);

    manager.setCurrentLanguage(AppLanguage::German);
    // The German table has been loaded since 50 ms, yet the old title stands until its own delay
    // of 100 ms is over.
    clock.advance(99ms);
    EXPECT_EQ(settingsWindow->windowTitle(), tableText(QStringLiteral("en"), kTitleKey));
    clock.advance(1ms);
    EXPECT_EQ(settingsWindow->windowTitle(), tableText(QStringLiteral("de"), kTitleKey));

    // The same language again still retitles.
    settingsWindow->setWindowTitle(QStringLiteral("changed meanwhile"));
    manager.setCurrentLanguage(AppLanguage::German);
    clock.advance(100ms);
    EXPECT_EQ(settingsWindow->windowTitle(), tableText(QStringLiteral("de"), kTitleKey));
    EXPECT_EQ(aboutWindow->windowTitle(), QStringLiteral("About"));
}

TEST_F(WindowTitleTest, MissingKeyTitlesWithTheKey)
{
    const QString key = QStringLiteral("no_such_title_key");
    new WindowTitleUpdater(content, key, manager, &clock);
    settingsWindow->show();
    clock.advance(100ms);
    EXPECT_EQ(settingsWindow->windowTitle(), key);
}

TEST_F(WindowTitleTest, WindowGoneBeforeTheDelayTitlesNothing)
{
    new WindowTitleUpdater(content, kTitleKey, manager, &clock);
    showBothWithAboutActive();
    manager.setCurrentLanguage(AppLanguage::French);
    // Deletes the content widget too, while the title change is still waiting on the clock.
    settingsWindow.reset();
    // Long enough for both the 50 ms reload and the 100 ms title delay, so no call may be left
    // over.
    clock.advance(200ms);
    EXPECT_EQ(aboutWindow->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(clock.pendingCalls(), 0);
}

} // namespace
