/*
 * Tests how LanguageManager picks, saves and switches the language of the texts, along with the
 * code and name tables of AppLanguage. At creation a saved code goes before the system's preferred
 * list, and the matching text table is loaded at once. A later choice is stored, saved and
 * signalled immediately, but its table follows 50 ms later through the injected clock. The fixture
 * holds fake settings, console and clock, so tests can look at writes, log lines and pending
 * calls, and move time on by hand.
 */
#include "core/i18n/LanguageManager.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

// Turned into std::string because GoogleTest prints those as readable text when a comparison
// fails.
std::vector<std::string> lines(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &s : list)
        out.push_back(s.toStdString());
    return out;
}

std::string str(const QString &s)
{
    return s.toStdString();
}

// The settings key the manager reads at creation and writes at each choice. Tests preset it to act
// as an earlier run.
const QString kKey = QStringLiteral("app_language");
// A key with different texts in the tables, to see which table is in use.
const QString kTitleKey = QStringLiteral("window_settings_title");

// The fakes are members of the fixture, while a test holds its manager in a local variable. The
// manager is therefore destroyed first and does not outlive what it was given.
class LanguageManagerTest : public ::testing::Test
{
protected:
    std::unique_ptr<LanguageManager> make(const QStringList &preferred)
    {
        return std::make_unique<LanguageManager>(settings, console, clock, preferred);
    }

    // Reads a text straight from a table, past the manager, as the expected value. The separate
    // console keeps the lines of this extra load out of the ones a test compares.
    QString tableText(const QString &code, const QString &key)
    {
        test::FakeConsole quiet;
        return LocalizationBundle::forLanguage(code, quiet)->text(key);
    }

    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
};

// One start of the program. Language, table and log lines are listed separately because they can
// disagree when the code is not supported.
struct CreationCase
{
    const char *name;
    QStringList preferred;
    std::optional<QVariant> saved;
    AppLanguage language;
    const char *table;
    std::vector<std::string> lines;
};

TEST_F(LanguageManagerTest, CreationPicksLanguageAndTableWithoutWriting)
{
    // Take sv-SE: it is cut to sv, no table exists for that, so the English table and
    // AppLanguage::English are used while the log still names sv. The saved "DE" goes the same
    // way, as codes are not folded to lower case. In the damaged value the line break is dropped
    // before logging, so the text stays within one line and can't pass for an entry of its own.
    const std::vector<CreationCase> cases = {
        {"Canadian French system",
         {QStringLiteral("fr-CA"), QStringLiteral("en-US")},
         std::nullopt,
         AppLanguage::French,
         "fr",
         {"✅ Bundle found for: fr", "🌍 Language initialized: fr"}},
        {"Swedish system",
         {QStringLiteral("sv-SE")},
         std::nullopt,
         AppLanguage::English,
         "en",
         {"⚠️ Bundle NOT found for: sv, using main bundle", "🌍 Language initialized: sv"}},
        {"no preferred languages",
         {},
         std::nullopt,
         AppLanguage::English,
         "en",
         {"✅ Bundle found for: en", "🌍 Language initialized: en"}},
        {"script subtag",
         {QStringLiteral("zh-Hans-CN")},
         std::nullopt,
         AppLanguage::Chinese,
         "zh",
         {"✅ Bundle found for: zh", "🌍 Language initialized: zh"}},
        {"saved choice beats the system",
         {QStringLiteral("fr-CA")},
         QVariant(QStringLiteral("pl")),
         AppLanguage::Polish,
         "pl",
         {"✅ Bundle found for: pl", "🌍 Language initialized: pl"}},
        {"codes are case-sensitive",
         {QStringLiteral("de-DE")},
         QVariant(QStringLiteral("DE")),
         AppLanguage::English,
         "en",
         {"⚠️ Bundle NOT found for: DE, using main bundle", "🌍 Language initialized: DE"}},
        {"damaged value never becomes a path or a forged line",
         {QStringLiteral("de-DE")},
         QVariant(QStringLiteral("../../de\n🌍 Language initialized: de")),
         AppLanguage::English,
         "en",
         {"⚠️ Bundle NOT found for: ../../de🌍 Language initialized: de, using main bundle",
          "🌍 Language initialized: ../../de🌍 Language initialized: de"}},
    };

    for (const CreationCase &c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so a saved code or log lines from the row before would
        // otherwise leak into this one.
        settings.clear();
        console.clear();
        if (c.saved)
            settings.preset(kKey, *c.saved);
        // Taken after the preset, so that just the writes made by creating the manager are
        // counted.
        const int writesBefore = settings.writeCount();

        auto manager = make(c.preferred);

        EXPECT_EQ(manager->currentLanguage(), c.language);
        EXPECT_EQ(str(manager->bundle().tableCode()), c.table);
        EXPECT_EQ(lines(console.lines), c.lines);
        // Starting up is not a change: nothing written, nothing scheduled.
        EXPECT_EQ(settings.writeCount(), writesBefore);
        // An unsupported saved code is left as it was, not replaced by the fallback.
        EXPECT_EQ(settings.contains(kKey), c.saved.has_value());
        if (c.saved) {
            EXPECT_EQ(settings.value(kKey), *c.saved);
        }
        // A leftover call would mean that the first table was scheduled like a later change, when
        // it has to be there right after creation.
        EXPECT_EQ(clock.pendingCalls(), 0);
    }
}

TEST_F(LanguageManagerTest, TableOfTheStartingLanguageIsUsed)
{
    // If both tables had the same text for this key, the check below could not tell which one is
    // in use.
    ASSERT_NE(tableText(QStringLiteral("fr"), kTitleKey), tableText(QStringLiteral("en"), kTitleKey));
    auto manager = make({QStringLiteral("fr-CA")});
    EXPECT_EQ(manager->localizedString(kTitleKey), tableText(QStringLiteral("fr"), kTitleKey));
}

TEST_F(LanguageManagerTest, AssigningTheCurrentLanguageStillWritesAndReloads)
{
    // en-GB already starts as English, so even the first assignment below repeats the current
    // language.
    auto manager = make({QStringLiteral("en-GB")});
    QSignalSpy languageSpy(manager.get(), &LanguageManager::currentLanguageChanged);
    QSignalSpy bundleSpy(manager.get(), &LanguageManager::bundleChanged);
    QSignalSpy changedSpy(manager.get(), &LanguageManager::changed);
    console.clear();

    // The second round shows that repeating the choice is not a special case: it writes, signals
    // and reloads again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const int writesBefore = settings.writeCount();
        manager->setCurrentLanguage(AppLanguage::English);

        EXPECT_EQ(settings.writeCount(), writesBefore + 1);
        EXPECT_EQ(settings.stringValue(kKey), QStringLiteral("en"));
        EXPECT_EQ(languageSpy.count(), round);
        // The reload of this round is still pending, so the count is one behind the language
        // signal.
        EXPECT_EQ(bundleSpy.count(), round - 1);

        // 49 ms and then 1 ms more pin the delay to exactly 50 ms: not yet at 49, done at 50.
        clock.advance(49ms);
        EXPECT_EQ(bundleSpy.count(), round - 1) << "reloaded before 0.05 s";
        clock.advance(1ms);
        EXPECT_EQ(bundleSpy.count(), round);
        // changed fires twice per round, once for the language and once for the table, which makes
        // 4 after the second round.
        EXPECT_EQ(changedSpy.count(), 2 * round);
    }
    EXPECT_EQ(lines(console.lines), (std::vector<std::string>{"✅ Bundle found for: en", "🌍 Language changed to: en",
                                                              "✅ Bundle found for: en", "🌍 Language changed to: en"}));
}

TEST_F(LanguageManagerTest, LookupsUseThePreviousTableUntilTheReload)
{
    auto manager = make({QStringLiteral("en-US")});
    const QString english = tableText(QStringLiteral("en"), kTitleKey);
    const QString german = tableText(QStringLiteral("de"), kTitleKey);
    ASSERT_NE(english, german);

    manager->setCurrentLanguage(AppLanguage::German);
    EXPECT_EQ(manager->currentLanguage(), AppLanguage::German);
    // Language and table are out of step here on purpose: German is current, but texts still come
    // from the English table until the clock reaches 50 ms.
    EXPECT_EQ(manager->localizedString(kTitleKey), english);
    clock.advance(50ms);
    EXPECT_EQ(str(manager->bundle().tableCode()), "de");
    EXPECT_EQ(manager->localizedString(kTitleKey), german);
}

TEST_F(LanguageManagerTest, TwoQuickChoicesBothReloadTheLatest)
{
    auto manager = make({QStringLiteral("en-US")});
    QSignalSpy bundleSpy(manager.get(), &LanguageManager::bundleChanged);
    console.clear();

    manager->setCurrentLanguage(AppLanguage::German);
    clock.advance(20ms);
    manager->setCurrentLanguage(AppLanguage::Italian);
    // The choices fall at 0 and 20 ms, so the reloads are due at 50 and 70 ms and both have run by
    // 120 ms. The second choice does not cancel the first reload. A reload looks up the language
    // when it runs, not when it was scheduled, so both load Italian and German never appears in
    // the log.
    clock.advance(100ms);

    EXPECT_EQ(bundleSpy.count(), 2);
    EXPECT_EQ(lines(console.lines), (std::vector<std::string>{"✅ Bundle found for: it", "🌍 Language changed to: it",
                                                              "✅ Bundle found for: it", "🌍 Language changed to: it"}));
    EXPECT_EQ(settings.stringValue(kKey), QStringLiteral("it"));
    EXPECT_EQ(str(manager->bundle().tableCode()), "it");
}

TEST_F(LanguageManagerTest, ObserversSeeTheNewLanguageStoredAndSaved)
{
    auto manager = make({QStringLiteral("en-US")});
    // Both start empty, so the checks also fail if the signal never arrives.
    std::optional<AppLanguage> seenByLanguageSignal;
    std::optional<QString> savedAtSignal;
    // The handler reads back from the manager and the settings, not from the signal's argument.
    // This fixes the order: store, save, then signal.
    QObject::connect(manager.get(), &LanguageManager::currentLanguageChanged, manager.get(), [&](AppLanguage) {
        seenByLanguageSignal = manager->currentLanguage();
        savedAtSignal = settings.stringValue(kKey);
    });
    QString tableAtBundleSignal;
    QObject::connect(manager.get(), &LanguageManager::bundleChanged, manager.get(),
                     [&] { tableAtBundleSignal = manager->bundle().tableCode(); });

    manager->setCurrentLanguage(AppLanguage::Japanese);
    // The clock has not moved yet, so the signal must have been sent from within
    // setCurrentLanguage itself.
    EXPECT_EQ(seenByLanguageSignal, AppLanguage::Japanese);
    EXPECT_EQ(savedAtSignal, QStringLiteral("ja"));
    clock.advance(50ms);
    // The signal comes after the table has been replaced, so an observer may look up texts again
    // straight from its handler.
    EXPECT_EQ(str(tableAtBundleSignal), "ja");
}

TEST_F(LanguageManagerTest, MissingKeyShowsAsItselfWithItsPlaceholder)
{
    // The placeholder must come back untouched, as the lookup does not fill in values.
    const QString missing = QStringLiteral("no_such_key_anywhere %lld");
    for (const AppLanguage language : allAppLanguages()) {
        SCOPED_TRACE(str(languageCode(language)));
        settings.clear();
        settings.preset(kKey, languageCode(language));
        // The preferred list is empty, so the saved code alone decides the language. A new manager
        // is made for each language, so its table is loaded at once without moving the clock.
        auto manager = make({});
        EXPECT_EQ(manager->localizedString(missing), missing);
    }
}

TEST_F(LanguageManagerTest, PendingReloadDiesWithTheManager)
{
    auto manager = make({QStringLiteral("en-US")});
    manager->setCurrentLanguage(AppLanguage::Dutch);
    // The manager goes away while its reload is still due. The later advance passes the 50 ms
    // mark, and a call that still ran would work on a destroyed object.
    manager.reset();
    // Drops the lines from creation, so anything found at the end can only have come after the
    // manager was gone.
    console.clear();
    clock.advance(100ms);
    EXPECT_TRUE(console.lines.isEmpty());
}

TEST(AppLanguage, CodesAndNames)
{
    struct Row
    {
        AppLanguage language;
        const char *code;
        const char *name;
    };
    // The rows are in the order the languages are offered in, and the names are written in the
    // language itself. A new language needs a row at the matching position.
    const std::vector<Row> rows = {
        {AppLanguage::English, "en", "English"},  {AppLanguage::German, "de", "Deutsch"},
        {AppLanguage::Spanish, "es", "Español"},  {AppLanguage::French, "fr", "Français"},
        {AppLanguage::Dutch, "nl", "Nederlands"}, {AppLanguage::Chinese, "zh", "中文"},
        {AppLanguage::Japanese, "ja", "日本語"},  {AppLanguage::Italian, "it", "Italiano"},
        {AppLanguage::Polish, "pl", "Polski"},    {AppLanguage::Portuguese, "pt", "Português"},
    };
    const QList<AppLanguage> all = allAppLanguages();
    // Must stop the test on a difference, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(all.size(), static_cast<qsizetype>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].code);
        EXPECT_EQ(all[static_cast<qsizetype>(i)], rows[i].language) << "picker order";
        EXPECT_EQ(str(languageCode(rows[i].language)), rows[i].code);
        EXPECT_EQ(str(languageDisplayName(rows[i].language)), rows[i].name);
        EXPECT_EQ(appLanguageFromCode(QString::fromUtf8(rows[i].code)), rows[i].language);
    }
}

TEST(AppLanguage, OnlyExactCodesAreLanguages)
{
    // No trimming, case folding or cutting at the hyphen happens here. "en-US" is refused,
    // although a preferred "fr-CA" does select French at creation, so the region has to be removed
    // before a code gets this far.
    for (const char *text :
         {"EN", "en-US", "En", "", " en", "en ", "eng", "e", "english", "English", "zh-Hans", "de\n"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(appLanguageFromCode(QString::fromUtf8(text)).has_value());
    }
}

} // namespace
