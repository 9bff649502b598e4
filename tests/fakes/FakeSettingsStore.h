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
    // What a file store would have on disk: the values as of the last save,
    // and how many saves (rewrites) there were. A write saves at once, unless
    // a transaction holds it back to its end.
    const QMap<QString, QVariant> &saved() const { return m_saved; }
    int saveCount() const { return m_saves; }

protected:
    void writeValue(const QString &key, const QVariant &v) override
    {
        ++m_writes;
        m_values.insert(key, v);
        saveUnlessHeld();
    }
    void removeValue(const QString &key) override
    {
        ++m_writes;
        m_values.remove(key);
        saveUnlessHeld();
    }
    void beginTransaction() override
    {
        if (m_depth++ == 0)
            m_writesAtBegin = m_writes;
    }
    void endTransaction() override
    {
        if (--m_depth == 0 && m_writes != m_writesAtBegin)
            saveUnlessHeld();
    }

private:
    void saveUnlessHeld()
    {
        if (m_depth > 0)
            return;
        m_saved = m_values;
        ++m_saves;
    }

    QMap<QString, QVariant> m_values;
    QMap<QString, QVariant> m_saved;
    int m_writes = 0;
    int m_saves = 0;
    int m_depth = 0;
    int m_writesAtBegin = 0;
};

} // namespace kestrune::test
