#include "ui/kit/LocalizedText.h"

namespace kestrune {

LocalizedText::LocalizedText(const QString &key, QWidget *parent, LanguageManager &languageManager)
    : QLabel(parent)
    , m_key(key)
    , m_languageManager(languageManager)
{
    // A missing key shows as itself, and texts may carry names from outside:
    // never let either be read as markup.
    setTextFormat(Qt::PlainText);
    connect(&m_languageManager, &LanguageManager::changed, this, &LocalizedText::refresh);
    refresh();
}

void LocalizedText::refresh()
{
    setText(m_languageManager.localizedString(m_key));
}

} // namespace kestrune
