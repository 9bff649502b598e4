#pragma once

#include "platform/SettingsStore.h"

#include <QMap>

namespace kestrune::test {

// Preferences in memory. Values keep the type they were written with.
class FakeSettingsStore final : public SettingsStore
{
    Q_OBJECT

public:
    using SettingsStore::SettingsStore;

    QVariant value(const QString &key) const override { return m_values.value(key); }
    bool contains(const QString &key) const override { return m_values.contains(key); }

    // Puts a value in place without a change signal, as another program would.
    void preset(const QString &key, const QVariant &v) { m_values.insert(key, v); }
    QStringList keys() const { return m_values.keys(); }
    void clear() { m_values.clear(); }
    int writeCount() const { return m_writes; }

protected:
    void writeValue(const QString &key, const QVariant &v) override
    {
        ++m_writes;
        m_values.insert(key, v);
    }
    void removeValue(const QString &key) override
    {
        ++m_writes;
        m_values.remove(key);
    }

private:
    QMap<QString, QVariant> m_values;
    int m_writes = 0;
};

} // namespace kestrune::test
