#include "platform/IniSettingsStore.h"

#include <QStandardPaths>

namespace kestrune {

QString IniSettingsStore::defaultFilePath()
{
    // GenericConfigLocation is $XDG_CONFIG_HOME (or ~/.config).
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/kestrune/kestrune.conf");
}

IniSettingsStore::IniSettingsStore(QObject *parent)
    : IniSettingsStore(defaultFilePath(), parent)
{
}

IniSettingsStore::IniSettingsStore(const QString &filePath, QObject *parent)
    : SettingsStore(parent)
    , m_settings(filePath, QSettings::IniFormat)
{
}

QVariant IniSettingsStore::value(const QString &key) const
{
    // Another process (or the user) may have edited the file meanwhile.
    m_settings.sync();
    return m_settings.value(key);
}

bool IniSettingsStore::contains(const QString &key) const
{
    m_settings.sync();
    return m_settings.contains(key);
}

void IniSettingsStore::writeValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
}

void IniSettingsStore::removeValue(const QString &key)
{
    m_settings.remove(key);
    m_settings.sync();
}

} // namespace kestrune
