#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace kestrune {

class LanguageManager;

// Qt's own texts (the key names of a shortcut such as "Strg+Q", the
// standard buttons and text menus) in the in-app language: Qt's table for
// that language, from the system's Qt translations, is installed for the
// application and replaced at once on each change of the language.
// Without a table for it (English, or none installed) Qt speaks English.
class QtTranslations : public QObject
{
    Q_OBJECT

public:
    // directory: where Qt's tables are; empty means the system's.
    explicit QtTranslations(LanguageManager &languageManager, QString directory = QString(), QObject *parent = nullptr);
    ~QtTranslations() override;

    // The table in use, or empty.
    QString loadedFile() const;

private:
    void follow();

    LanguageManager &m_languageManager;
    QString m_directory;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace kestrune
