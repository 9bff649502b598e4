#pragma once

#include "core/i18n/LanguageManager.h"

#include <QLabel>

namespace kestrune {

// A label that shows the text of one localisation key in the current in-app
// language and follows every language change.
class LocalizedText : public QLabel
{
    Q_OBJECT

public:
    explicit LocalizedText(const QString &key, QWidget *parent = nullptr,
                           LanguageManager &languageManager = LanguageManager::shared());

    QString key() const { return m_key; }

private:
    void refresh();

    QString m_key;
    LanguageManager &m_languageManager;
};

} // namespace kestrune
