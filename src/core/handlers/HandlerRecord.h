#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace kestrune {

// One installed application that can handle a protected URL scheme.
// Identity is the bundle identifier (on Linux the desktop-file ID, e.g.
// "firefox-esr.desktop") alone: a target stored long ago still equals the
// record detection builds today for the same application.
//
// The tag keeps browsers and mail clients apart as types; they are never
// compared with each other.
template<typename Tag>
class HandlerRecord
{
public:
    HandlerRecord(QUuid id, QString name, QString bundleIdentifier, std::optional<QString> path,
                  std::optional<QString> version);
    // With a fresh random id.
    HandlerRecord(QString name, QString bundleIdentifier, std::optional<QString> path, std::optional<QString> version);

    const QUuid &id() const { return m_id; }
    const QString &name() const { return m_name; }
    const QString &bundleIdentifier() const { return m_bundleIdentifier; }
    // The desktop file's path.
    const std::optional<QString> &path() const { return m_path; }
    const std::optional<QString> &version() const { return m_version; }
    // "name" or "name (version)".
    QString displayName() const;

    bool operator==(const HandlerRecord &other) const;

    // The stored form: a compact JSON object with "id", "name",
    // "bundleIdentifier" and, when present, "path" and "version".
    QJsonObject toJsonObject() const;
    QByteArray toJson() const;
    // Nothing when a required member is missing or mistyped, or "id" is no UUID.
    static std::optional<HandlerRecord> fromJsonObject(const QJsonObject &object);
    static std::optional<HandlerRecord> fromJson(const QByteArray &json);

private:
    QUuid m_id;
    QString m_name;
    QString m_bundleIdentifier;
    std::optional<QString> m_path;
    std::optional<QString> m_version;
};

struct BrowserTag;
struct EmailClientTag;
using Browser = HandlerRecord<BrowserTag>;
using EmailClient = HandlerRecord<EmailClientTag>;

template<typename Tag>
size_t qHash(const HandlerRecord<Tag> &record, size_t seed = 0)
{
    // Equality is canonical (NFC) equivalence, so the hash must be too.
    return qHash(record.bundleIdentifier().normalized(QString::NormalizationForm_C), seed);
}

extern template class HandlerRecord<BrowserTag>;
extern template class HandlerRecord<EmailClientTag>;

} // namespace kestrune

template<typename Tag>
struct std::hash<kestrune::HandlerRecord<Tag>>
{
    size_t operator()(const kestrune::HandlerRecord<Tag> &r) const noexcept
    {
        return std::hash<QString>{}(r.bundleIdentifier().normalized(QString::NormalizationForm_C));
    }
};
