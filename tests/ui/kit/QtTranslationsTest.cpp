/*
 * Switches the app language at run time and checks that the shortcut texts of the menu bar panel
 * follow, using the translation files that come with Qt. A missing German file fails the test at
 * the start with a hint, since the texts could not match without it.
 */
#include "ui/kit/QtTranslations.h"

#include "core/i18n/LanguageManager.h"
#include "ui/tray/MenuBarPanel.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLibraryInfo>

using namespace kestrune;

namespace {

struct KeyCase
{
    AppLanguage language;
    const char *settings;
    const char *quit;
};

TEST(QtTranslations, ShortcutsAreSpelledInTheInAppLanguageAndFollowIt)
{
    const QDir qt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!qt.exists(QStringLiteral("qtbase_de.qm")))
        FAIL() << "Qt's translations are missing; scripts/install-deps.sh installs qt6-translations-l10n";
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    LanguageManager language(settings, console, clock, {QStringLiteral("en")});
    QtTranslations translations(language);

    // German comes twice, at the start and after Spanish, so that returning to a language used
    // before is covered too.
    for (const KeyCase &c :
         {KeyCase{AppLanguage::German, "Strg+,", "Strg+Q"}, KeyCase{AppLanguage::English, "Ctrl+,", "Ctrl+Q"},
          KeyCase{AppLanguage::Spanish, "Control+,", "Control+Q"}, KeyCase{AppLanguage::German, "Strg+,", "Strg+Q"}}) {
        language.setCurrentLanguage(c.language);
        SCOPED_TRACE(languageCode(c.language).toStdString());
        // At once, before the windows are rebuilt in the new language.
        EXPECT_EQ(panel::settingsShortcutText(), QString::fromUtf8(c.settings));
        EXPECT_EQ(panel::quitShortcutText(), QString::fromUtf8(c.quit));
    }
    for (AppLanguage l : allAppLanguages()) {
        language.setCurrentLanguage(l);
        // Qt's own texts are English, so no file is loaded for that language, while each of the
        // others must have one.
        EXPECT_EQ(translations.loadedFile().isEmpty(), l == AppLanguage::English) << languageCode(l).toStdString();
    }
}

} // namespace
