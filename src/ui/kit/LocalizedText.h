#pragma once

#include "core/i18n/LanguageManager.h"
#include "ui/kit/PlainLabel.h"

namespace kestrune {

// A label that shows the text of one localisation key in the current in-app
// language and follows every language change. A plain label: never markup,
// with the text styles and theme colours of PlainLabel.
class LocalizedText : public PlainLabel
{
    Q_OBJECT

public:
    explicit LocalizedText(const QString &key, QWidget *parent = nullptr,
                           LanguageManager &languageManager = LanguageManager::shared());

    QString key() const { return m_key; }
    // Shows another key's text from now on.
    void setKey(const QString &key);

private:
    void refresh();

    QString m_key;
    LanguageManager &m_languageManager;
};

} // namespace kestrune
