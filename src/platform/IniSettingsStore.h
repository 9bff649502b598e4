#pragma once

#include "platform/SettingsStore.h"

#include <QSettings>

namespace kestrune {

// The real preferences: an INI file, by default
// $XDG_CONFIG_HOME/kestrune/kestrune.conf. Synced after every write.
class IniSettingsStore final : public SettingsStore
{
    Q_OBJECT

public:
    // The default location under the user's configuration folder.
    explicit IniSettingsStore(QObject *parent = nullptr);
    // A given file, for tests and tools.
    explicit IniSettingsStore(const QString &filePath, QObject *parent = nullptr);

    QVariant value(const QString &key) const override;
    bool contains(const QString &key) const override;
    QString filePath() const { return m_settings.fileName(); }

    static QString defaultFilePath();

protected:
    void writeValue(const QString &key, const QVariant &value) override;
    void removeValue(const QString &key) override;

private:
    mutable QSettings m_settings;
};

} // namespace kestrune
