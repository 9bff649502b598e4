/*
 * Keeps at most one QTranslator installed for Qt's own strings, matching the in-app language. The
 * constructor and each language change run follow(), which removes the old table before looking
 * for a new one.
 */
#include "ui/kit/QtTranslations.h"

#include "core/i18n/LanguageManager.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kestrune {

QtTranslations::QtTranslations(LanguageManager &languageManager, QString directory, QObject *parent)
    : QObject(parent)
    , m_languageManager(languageManager)
    , m_directory(directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : std::move(directory))
{
    // On the assignment itself, before the windows are built anew in it.
    connect(&m_languageManager, &LanguageManager::currentLanguageChanged, this, &QtTranslations::follow);
    // The signal reports only later changes; the language already set is picked up here.
    follow();
}

QtTranslations::~QtTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString QtTranslations::loadedFile() const
{
    return m_translator ? m_translator->filePath() : QString();
}

void QtTranslations::follow()
{
    // Removed first, so that each early return below leaves no table of the previous language
    // behind.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const AppLanguage language = m_languageManager.currentLanguage();
    if (language == AppLanguage::English)
        return;
    // The locale finds the table of the language's main country too
    // (qtbase_zh_CN, qtbase_pt_BR).
    auto translator = std::make_unique<QTranslator>();
    // On failure the local translator is freed and loadedFile() stays empty.
    if (!translator->load(QLocale(languageCode(language)), QStringLiteral("qtbase"), QStringLiteral("_"), m_directory))
        return;
    QCoreApplication::installTranslator(translator.get());
    // Moving the pointer leaves the translator at the address just installed.
    m_translator = std::move(translator);
}

} // namespace kestrune
