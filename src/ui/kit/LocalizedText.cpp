#include "ui/kit/LocalizedText.h"

namespace kestrune {

LocalizedText::LocalizedText(const QString &key, QWidget *parent, LanguageManager &languageManager)
    : PlainLabel(parent)
    , m_key(key)
    , m_languageManager(languageManager)
{
    // A missing key shows as itself, and texts may carry names from outside:
    // PlainLabel never lets either be read as markup.
    connect(&m_languageManager, &LanguageManager::changed, this, &LocalizedText::refresh);
    refresh();
}

void LocalizedText::setKey(const QString &key)
{
    m_key = key;
    refresh();
}

void LocalizedText::refresh()
{
    setText(m_languageManager.localizedString(m_key));
}

} // namespace kestrune
