#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QTranslator;

namespace kestrune {

class Clock;
class Console;
class SettingsStore;

// The ten in-app languages, in picker order.
enum class AppLanguage { English, German, Spanish, French, Dutch, Chinese, Japanese, Italian, Polish, Portuguese };

QString languageCode(AppLanguage language);                          // "en", "de", ...
QString languageDisplayName(AppLanguage language);                   // in its own language
std::optional<AppLanguage> appLanguageFromCode(const QString &code); // exact codes only
QList<AppLanguage> allAppLanguages();

// A language's table of texts, looked up by key.
class LocalizationBundle
{
public:
    // The table for a code, or the English table when the code has none.
    // Prints the "Bundle found" / "Bundle NOT found" line.
    static std::shared_ptr<const LocalizationBundle> forLanguage(const QString &code, Console &console);

    // The text of a key, or the key itself when the table lacks it.
    QString text(const QString &key) const;
    // The code of the table actually loaded ("en" for the fallback).
    QString tableCode() const { return m_tableCode; }

private:
    explicit LocalizationBundle(QString tableCode);
    QString m_tableCode;
    std::unique_ptr<QTranslator> m_translator;
};

// The chosen in-app language and its table. Main thread only.
class LanguageManager : public QObject
{
    Q_OBJECT

public:
    // The process-wide instance, built on the installed services and the
    // system's preferred languages on first use.
    static LanguageManager &shared();

    // preferredLanguages: the system's, most preferred first (BCP 47 names).
    LanguageManager(SettingsStore &settings, Console &console, Clock &clock, const QStringList &preferredLanguages);
    ~LanguageManager() override;

    AppLanguage currentLanguage() const { return m_currentLanguage; }
    // Every assignment counts as a change, also of the current language.
    void setCurrentLanguage(AppLanguage language);

    const LocalizationBundle &bundle() const { return *m_bundle; }
    QString localizedString(const QString &key) const;

Q_SIGNALS:
    // After every assignment of the language (the bundle follows 0.05 s later).
    void currentLanguageChanged(kestrune::AppLanguage language);
    // After every reload of the bundle.
    void bundleChanged();
    // After either of the two: views that show texts redraw on this.
    void changed();

private:
    SettingsStore &m_settings;
    Console &m_console;
    Clock &m_clock;
    AppLanguage m_currentLanguage = AppLanguage::English;
    std::shared_ptr<const LocalizationBundle> m_bundle;
};

} // namespace kestrune
