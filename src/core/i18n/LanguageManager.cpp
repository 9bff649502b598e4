#include "core/i18n/LanguageManager.h"

#include "core/CaseTable.h"
#include "core/Settings.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace kestrune {

namespace {

// The context every table's messages are filed under (tools/i18n.py).
constexpr const char kContext[] = "Kestrune";
constexpr std::chrono::milliseconds kReloadDelay{50};

struct LanguageInfo
{
    AppLanguage value;
    const char16_t *raw; // the code
    const char16_t *displayName;
};

constexpr std::array<LanguageInfo, 10> kLanguages{{
    {AppLanguage::English, u"en", u"English"},
    {AppLanguage::German, u"de", u"Deutsch"},
    {AppLanguage::Spanish, u"es", u"Español"},
    {AppLanguage::French, u"fr", u"Français"},
    {AppLanguage::Dutch, u"nl", u"Nederlands"},
    {AppLanguage::Chinese, u"zh", u"中文"},
    {AppLanguage::Japanese, u"ja", u"日本語"},
    {AppLanguage::Italian, u"it", u"Italiano"},
    {AppLanguage::Polish, u"pl", u"Polski"},
    {AppLanguage::Portuguese, u"pt", u"Português"},
}};

const LanguageInfo &infoFor(AppLanguage language)
{
    return rowOf(kLanguages, language, kLanguages.front());
}

} // namespace

QString languageCode(AppLanguage language)
{
    return QString::fromUtf16(infoFor(language).raw);
}

QString languageDisplayName(AppLanguage language)
{
    return QString::fromUtf16(infoFor(language).displayName);
}

std::optional<AppLanguage> appLanguageFromCode(const QString &code)
{
    return caseFromRaw(kLanguages, code);
}

QList<AppLanguage> allAppLanguages()
{
    return allCases(kLanguages);
}

// ---------------------------------------------------------------------------

LocalizationBundle::LocalizationBundle(QString tableCode)
    : m_tableCode(std::move(tableCode))
    , m_translator(std::make_unique<QTranslator>())
{
}

namespace {

// Loads the embedded table of one of the ten languages. The code has been
// checked against the ten, so it can safely name a resource.
bool loadTable(QTranslator &translator, AppLanguage language)
{
    const QString path = QStringLiteral(":/i18n/kestrune_") + languageCode(language) + QStringLiteral(".qm");
    // An exact check first: QTranslator would otherwise try shortened names.
    return QFile::exists(path) && translator.load(path);
}

} // namespace

std::shared_ptr<const LocalizationBundle> LocalizationBundle::forLanguage(const QString &code, Console &console)
{
    // Only a known code ever becomes part of a resource name; anything else
    // (another system language, a damaged saved value) goes to the fallback.
    if (const auto language = appLanguageFromCode(code)) {
        std::shared_ptr<LocalizationBundle> bundle(new LocalizationBundle(code));
        if (loadTable(*bundle->m_translator, *language)) {
            console.printLine(QStringLiteral("✅ Bundle found for: ") + code);
            return bundle;
        }
    }

    console.printLine(QStringLiteral("⚠️ Bundle NOT found for: ") + Console::sanitized(code)
                      + QStringLiteral(", using main bundle"));
    std::shared_ptr<LocalizationBundle> fallback(new LocalizationBundle(languageCode(AppLanguage::English)));
    // Without even the English table every key shows as itself.
    loadTable(*fallback->m_translator, AppLanguage::English);
    return fallback;
}

QString LocalizationBundle::text(const QString &key) const
{
    const QByteArray source = key.toUtf8();
    const QString found = m_translator->translate(kContext, source.constData());
    return found.isEmpty() ? key : found;
}

// ---------------------------------------------------------------------------

LanguageManager &LanguageManager::shared()
{
    static LanguageManager *instance = [] {
        Services &s = services();
        if (!s.settings || !s.console || !s.clock)
            qFatal("LanguageManager::shared() used before the services were installed");
        return new LanguageManager(*s.settings, *s.console, *s.clock, QLocale::system().uiLanguages());
    }();
    return *instance;
}

LanguageManager::LanguageManager(SettingsStore &settings, Console &console, Clock &clock,
                                 const QStringList &preferredLanguages)
    : m_settings(settings)
    , m_console(console)
    , m_clock(clock)
{
    const QString systemCode = preferredLanguages.isEmpty() ? QStringLiteral("en") : preferredLanguages.first().left(2);
    const QString saved = m_settings.get(settings::appLanguage).value_or(systemCode);

    // Set directly: starting up is not a change, so nothing is written back
    // and a value we do not know stays as the user's file has it.
    m_currentLanguage = appLanguageFromCode(saved).value_or(AppLanguage::English);
    m_bundle = LocalizationBundle::forLanguage(saved, m_console);
    m_console.printLine(QStringLiteral("🌍 Language initialized: ") + Console::sanitized(saved));
}

LanguageManager::~LanguageManager() = default;

void LanguageManager::setCurrentLanguage(AppLanguage language)
{
    // No comparison with the old value: choosing the current language again
    // still saves it and reloads its table.
    m_currentLanguage = language;
    m_settings.set(settings::appLanguage, languageCode(m_currentLanguage));
    Q_EMIT currentLanguageChanged(m_currentLanguage);
    Q_EMIT changed();

    m_clock.callLater(kReloadDelay, this, [this] {
        // The language of this moment: a later choice within the delay wins.
        m_bundle = LocalizationBundle::forLanguage(languageCode(m_currentLanguage), m_console);
        Q_EMIT bundleChanged();
        Q_EMIT changed();
        m_console.printLine(QStringLiteral("🌍 Language changed to: ") + languageCode(m_currentLanguage));
    });
}

QString LanguageManager::localizedString(const QString &key) const
{
    return m_bundle->text(key);
}

} // namespace kestrune
