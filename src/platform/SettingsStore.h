#pragma once

#include "platform/Setting.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace kestrune {

// The user's persistent preferences, one value per key. Every write goes
// through here so that observers learn of it and nothing is lost at logout.
//
// Readers say what they expect: a value stored as text may come back where a
// number or flag was written (INI files keep no types), so the typed readers
// convert the way a preferences store would.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SettingsStore() override = default;

    // The writes made while one lives reach the disk together, in one
    // rewrite, when the outermost one ends; reads and change signals see each
    // write at once. One change that spans several keys is then stored whole
    // or not at all, and costs one rewrite of the file.
    class Transaction
    {
    public:
        explicit Transaction(SettingsStore &store)
            : m_store(store)
        {
            m_store.beginTransaction();
        }
        ~Transaction() { m_store.endTransaction(); }
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;

    private:
        SettingsStore &m_store;
    };

    // Raw access. value() is invalid when the key is absent.
    virtual QVariant value(const QString &key) const = 0;
    virtual bool contains(const QString &key) const = 0;
    // The value as the store itself holds it, before any decoding (for a
    // file, the text written there), to keep a value that does not decode;
    // by default the value.
    virtual QVariant storedForm(const QString &key) const { return value(key); }
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Typed readers: absent or unconvertible values give the fallback.
    bool boolValue(const QString &key, bool fallback = false) const;
    qint64 intValue(const QString &key, qint64 fallback = 0) const;
    double doubleValue(const QString &key, double fallback = 0.0) const;
    // Absent unless the stored value is text.
    std::optional<QString> stringValue(const QString &key) const;
    // Absent unless the stored value is a byte string (data, not text).
    std::optional<QByteArray> dataValue(const QString &key) const;
    // Absent unless the stored value is a point in time.
    std::optional<QDateTime> dateValue(const QString &key) const;

    // By declaration: absent or unconvertible values read as the default.
    bool get(const Setting<bool> &s) const { return boolValue(s.key, s.defaultValue); }
    qint64 get(const Setting<qint64> &s) const { return intValue(s.key, s.defaultValue); }
    double get(const Setting<double> &s) const { return doubleValue(s.key, s.defaultValue); }
    QString get(const Setting<QString> &s) const { return stringValue(s.key).value_or(s.defaultValue); }
    std::optional<QString> get(const Setting<std::optional<QString>> &s) const { return stringValue(s.key); }
    std::optional<QByteArray> get(const Setting<std::optional<QByteArray>> &s) const { return dataValue(s.key); }
    std::optional<QDateTime> get(const Setting<std::optional<QDateTime>> &s) const { return dateValue(s.key); }
    template<typename E>
    E get(const CodedSetting<E> &s) const
    {
        const std::optional<QString> raw = stringValue(s.key);
        if (!raw)
            return s.defaultValue;
        return s.fromRaw(*raw).value_or(s.defaultValue);
    }

    void set(const Setting<bool> &s, bool v) { setBool(s.key, v); }
    void set(const Setting<qint64> &s, qint64 v) { setInt(s.key, v); }
    void set(const Setting<double> &s, double v) { setDouble(s.key, v); }
    void set(const Setting<QString> &s, const QString &v) { setString(s.key, v); }
    void set(const Setting<std::optional<QString>> &s, const std::optional<QString> &v) { setOrRemove(s.key, v); }
    void set(const Setting<std::optional<QByteArray>> &s, const std::optional<QByteArray> &v) { setOrRemove(s.key, v); }
    void set(const Setting<std::optional<QDateTime>> &s, const std::optional<QDateTime> &v) { setOrRemove(s.key, v); }
    template<typename E>
    void set(const CodedSetting<E> &s, E v)
    {
        setString(s.key, s.toRaw(v));
    }

    // Writes the declared default (removes an optional one), so that a reset
    // takes its values from the one declaration the reads use.
    template<typename T>
    void reset(const Setting<T> &s)
    {
        set(s, s.defaultValue);
    }
    template<typename E>
    void reset(const CodedSetting<E> &s)
    {
        set(s, s.defaultValue);
    }

    template<typename T>
    void remove(const Setting<T> &s)
    {
        remove(s.key);
    }
    template<typename E>
    void remove(const CodedSetting<E> &s)
    {
        remove(s.key);
    }

    // Typed writers, for symmetry with the readers.
    void setBool(const QString &key, bool v) { setValue(key, v); }
    void setInt(const QString &key, qint64 v) { setValue(key, v); }
    void setDouble(const QString &key, double v) { setValue(key, v); }
    void setString(const QString &key, const QString &v) { setValue(key, v); }
    void setData(const QString &key, const QByteArray &v) { setValue(key, v); }
    void setDate(const QString &key, const QDateTime &v) { setValue(key, v); }

Q_SIGNALS:
    // Emitted after every write or removal through this store, also when the
    // value did not change.
    void changed(const QString &key);

protected:
    template<typename T>
    void setOrRemove(const QString &key, const std::optional<T> &v)
    {
        if (v)
            setValue(key, QVariant::fromValue(*v));
        else
            remove(key);
    }

    virtual void writeValue(const QString &key, const QVariant &value) = 0;
    virtual void removeValue(const QString &key) = 0;
    // A store that saves each write at once holds them back from the first
    // begin to the matching end, and saves them then.
    virtual void beginTransaction() {}
    virtual void endTransaction() {}
};

} // namespace kestrune
