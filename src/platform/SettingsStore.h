#pragma once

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

    // Raw access. value() is invalid when the key is absent.
    virtual QVariant value(const QString &key) const = 0;
    virtual bool contains(const QString &key) const = 0;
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
    virtual void writeValue(const QString &key, const QVariant &value) = 0;
    virtual void removeValue(const QString &key) = 0;
};

} // namespace kestrune
