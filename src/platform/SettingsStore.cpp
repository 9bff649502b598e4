/*
 * Turns stored values of uncertain type into the type a caller asks for, and announces every
 * change. The typed readers fetch the value through the virtual value() and choose a conversion by
 * its actual type. Flags and numbers are also read from text; strings, byte data and dates must
 * already have their exact type.
 */
#include "platform/SettingsStore.h"

#include <cmath>

namespace kestrune {

namespace {

// Ignores surrounding blanks and rejects what is not a finite number: " 2.5 " gives 2.5, while
// "nan", "inf" and empty text give nothing.
std::optional<double> numberFromText(const QString &text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    writeValue(key, value);
    // The signal comes after the write, so a directly connected slot that reads the key again does
    // so once writeValue() has returned.
    Q_EMIT changed(key);
}

void SettingsStore::remove(const QString &key)
{
    removeValue(key);
    Q_EMIT changed(key);
}

bool SettingsStore::boolValue(const QString &key, bool fallback) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toLongLong() != 0;
    case QMetaType::Double:
        return v.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString t = v.toString().trimmed().toLower();
        if (t == u"true" || t == u"yes")
            return true;
        if (t == u"false" || t == u"no")
            return false;
        // Other text counts as a flag only if it is a number: "0" is false, "2.5" is true, "maybe"
        // gives the fallback.
        if (const auto n = numberFromText(t))
            return *n != 0.0;
        return fallback;
    }
    default:
        return fallback;
    }
}

qint64 SettingsStore::intValue(const QString &key, qint64 fallback) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        // Casting a double outside the range of qint64 is undefined. The limit lies a little below
        // 2^63, about 9.22e18.
        if (!std::isfinite(d) || std::abs(d) > 9.0e18)
            return fallback;
        return static_cast<qint64>(d);
    }
    case QMetaType::QString: {
        const QString t = v.toString().trimmed();
        bool ok = false;
        // Whole numbers are parsed directly first, since a double would round digits beyond 2^53.
        // "12.7" fails here and is cut to 12 further down.
        const qint64 n = t.toLongLong(&ok);
        if (ok)
            return n;
        if (t.compare(u"true", Qt::CaseInsensitive) == 0)
            return 1;
        if (const auto d = numberFromText(t); d && std::abs(*d) <= 9.0e18)
            return static_cast<qint64>(*d);
        return fallback;
    }
    default:
        return fallback;
    }
}

double SettingsStore::doubleValue(const QString &key, double fallback) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : fallback;
    }
    default:
        return fallback;
    }
}

std::optional<QString> SettingsStore::stringValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> SettingsStore::dataValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QDateTime> SettingsStore::dateValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QDateTime)
        return std::nullopt;
    const QDateTime d = v.toDateTime();
    // A value can have the date type and still hold no valid time; it then counts as absent.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace kestrune
